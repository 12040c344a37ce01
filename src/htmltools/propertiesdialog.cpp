/*
 * Builds the document properties dialog. The constructor scans the given text once under a busy
 * pointer, keeps the report, image and link lists as members for printing, and shows four tabs:
 * the report, the images, the links and the tags. Print and Done stay disabled until the whole
 * dialog is built; print asks for a printer and sends the printout, built from the kept members.
 */
#include "htmltools/propertiesdialog.h"

#include "command/actionenv.h"
#include "command/appstate.h"
#include "command/busypointer.h"
#include "output/printing.h"
#include "htmltools/properties.h"
#include "htmltools/taglistmodel.h"
#include "platform/messages.h"
#include "output/printsetup.h"

#include <QDateTime>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QStringListModel>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
constexpr const char *FileLabel = "File : ";
constexpr const char *TotalLabel = "Total : ";
// The report box shows this many characters of this many lines (the report has 29) without scrolling.
constexpr int ReportColumns = 72;
constexpr int ReportRows = 30;

// Asks for a fixed-pitch, typewriter-style font, so the report's columns line up.
QFont fixedFont()
{
    QFont f(QStringLiteral("Monospace"));
    f.setStyleHint(QFont::TypeWriter);
    f.setFixedPitch(true);
    return f;
}

void setBackground(QWidget *w, const QColor &colour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, colour);
    // The text is set to black so it stays readable on the chosen background whatever the theme.
    p.setColor(QPalette::Text, Qt::black);
    w->setPalette(p);
}

/// A list tab: the list above "Total : " and its count in white on red.
QWidget *listTab(const QString &name, QAbstractItemModel *model, const QColor &colour, QWidget *parent)
{
    auto *page = new QWidget(parent);
    auto *list = new QListView(page);
    list->setObjectName(name);
    list->setUniformItemSizes(true);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setFont(fixedFont());
    list->setModel(model);
    // The list takes ownership of the model, so each tab is given a new one.
    model->setParent(list);
    setBackground(list, colour);
    // The total is read once, when the tab is built.
    auto *count = new QLabel(QString::number(model->rowCount()), page);
    count->setObjectName(name + QStringLiteral("Total"));
    count->setAutoFillBackground(true);
    QPalette p = count->palette();
    p.setColor(QPalette::Window, Qt::red);
    p.setColor(QPalette::WindowText, Qt::white);
    count->setPalette(p);
    count->setMinimumWidth(60);
    count->setContentsMargins(4, 1, 4, 1);
    auto *totalLabel = new QLabel(QString::fromLatin1(TotalLabel), page);
    totalLabel->setBuddy(list);
    auto *totalRow = new QHBoxLayout;
    totalRow->addStretch();
    totalRow->addWidget(totalLabel);
    totalRow->addWidget(count);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(list);
    layout->addLayout(totalRow);
    return page;
}
}  // namespace

PropertiesDialog::PropertiesDialog(ActionEnv &env, const QString &caption, const QString &text, QWidget *parent)
    : QDialog(parent), m_env(env), m_caption(caption)
{
    setObjectName(QStringLiteral("frmStats"));
    setWindowTitle(QString::fromLatin1(Caption));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto *print = new QPushButton(tr("&Print"), this);
    print->setObjectName(QStringLiteral("cmdPrint"));
    // Disabled while the dialog is built; Help stays disabled throughout.
    print->setEnabled(false);
    print->setAutoDefault(false);
    auto *help = new QPushButton(tr("&Help"), this);
    help->setObjectName(QStringLiteral("cmdHelp"));
    help->setEnabled(false);
    help->setAutoDefault(false);
    auto *done = new QPushButton(tr("&Done"), this);
    done->setObjectName(QStringLiteral("cmdDone"));
    QFont bold = done->font();
    bold.setBold(true);
    done->setFont(bold);
    done->setDefault(true);
    done->setEnabled(false);

    const properties::CaptionParts parts = properties::splitCaption(caption, QDir::separator());
    BusyPointer busy(env.documents);
    // Not const: its tags are moved into the tags model below.
    properties::Scan scan = properties::scan(text);
    m_report = properties::report(scan, parts);
    m_images = scan.images;
    m_links = scan.links;

    auto *tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("tabStats"));
    auto *general = new QWidget(tabs);
    auto *fileLabel = new QLabel(QString::fromLatin1(FileLabel) + parts.fileName, general);
    fileLabel->setObjectName(QStringLiteral("lblFile"));
    auto *reportBox = new QPlainTextEdit(general);
    reportBox->setObjectName(QStringLiteral("txtReport"));
    reportBox->setReadOnly(true);
    reportBox->setLineWrapMode(QPlainTextEdit::NoWrap);
    reportBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    reportBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    reportBox->setFont(fixedFont());
    setBackground(reportBox, Qt::yellow);
    QString shown = m_report;
    // The box shows "\n" line ends, while m_report keeps CR LF for the printout.
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    reportBox->setPlainText(shown);
    fileLabel->setBuddy(reportBox);
    // Room for the whole report and lines as wide as a long folder path.
    const QFontMetrics metrics(reportBox->font());
    const int scrollBar = reportBox->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, reportBox);
    const int frame = 2 * (reportBox->frameWidth() + int(reportBox->document()->documentMargin()));
    reportBox->setMinimumSize(metrics.horizontalAdvance(QString(ReportColumns, u'M')) + scrollBar + frame,
                              ReportRows * metrics.lineSpacing() + scrollBar + frame);
    auto *generalLayout = new QVBoxLayout(general);
    generalLayout->addWidget(fileLabel);
    generalLayout->addWidget(reportBox);

    tabs->addTab(general, tr("General Information"));
    tabs->addTab(listTab(QStringLiteral("lstGraphics"), new QStringListModel(m_images), Qt::white, tabs),
                 tr("Graphics Used"));
    tabs->addTab(listTab(QStringLiteral("lstLinks"), new QStringListModel(m_links), Qt::cyan, tabs),
                 tr("Links Used"));
    tabs->addTab(listTab(QStringLiteral("lstTags"), new TagListModel(text, std::move(scan.tags)), Qt::green, tabs),
                 tr("Tags Used"));
    // Opens on the fourth tab, Tags Used.
    tabs->setCurrentIndex(3);
    tabs->setMinimumSize(520, 380);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(print);
    buttons->addWidget(help);
    buttons->addWidget(done);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addLayout(buttons);
    // The dialog takes its layout's size hint and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    print->setEnabled(true);
    done->setEnabled(true);
    busy.end();
    connect(print, &QPushButton::clicked, this, &PropertiesDialog::print);
    connect(done, &QPushButton::clicked, this, &QDialog::accept);
}

void PropertiesDialog::print()
{
    QPrinter printer(QPrinter::HighResolution);
    // The printer takes the stored print setup before the user picks; a cancelled choice prints
    // nothing.
    printing::applySetup(printer, m_env.state.part<PrintSetup>());
    const auto choice = printing::choose(m_env, printer, false);
    if (!choice)
        return;
    // Failures of this printout are not reported, but a batch run fails with one.
    QString reason;
    const bool sent = printing::sendJobs(
        m_env.state.part<PrintSetup>(), printer, choice->copies,
        [this] { return properties::printout(m_report, m_images, m_links, m_caption, QDateTime::currentDateTime()); },
        &reason);
    if (!sent && m_env.documents.isBatch())
        m_env.messages.showFailure(printing::failureText(reason));
}
