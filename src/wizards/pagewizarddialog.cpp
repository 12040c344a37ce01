#include "wizards/pagewizarddialog.h"

#include "command/actionenv.h"
#include "command/appstate.h"
#include "command/insertion.h"
#include "platform/dialogrunner.h"
#include "platform/messages.h"

#include <QAbstractSlider>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

const char *const PictureFilter =
    "All Picture Types|*.gif;*.bmp;*.ico;*.jpg;*.mov;*.avi;*.iff;*.cdr;*.cgm;*.clp;*.cut;*.dib;*.drw;*.dxf;*.gem;*.hgl;"
    "*.img;*.jif;*.lbm;*.mac;*.msp;*.pdm;*.pcd;*.pcx;*.pgm;*.pic;*.png;*.ppm;*.psd;*.ras;*.raw;*.rle;*.tga;*.tif;*.wmf;"
    "*.wpg|All Files (*.*)|*.*";
const char *const WebDocumentFilter =
    "All Web Documents (*.htm,*.html)|*.htm;*.html|PC HTML (*.htm)|*.htm|UNIX HTML (*.html)|*.html|MINI HTML "
    "(*.h)|*.h|HTML+ (*.xbm)|*.xbm|Text (*.txt)|*.txt|Template Files (*.tpl)|*.tpl|All Files (*.*)|*.*";

namespace {
constexpr const char *CancelTitle = "Are you sure ?";
constexpr const char *PreviewCaption = "Code Preview";
constexpr const char *NoHelp = "No Help File Found!";
constexpr const char *NoHelpTitle = "STOP!";
constexpr int PreviewLimit = 60000;

QStringList nameFilters(const QString &pipeFilter)
{
    const QStringList parts = pipeFilter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        filters << parts.at(i) + QStringLiteral(" (") + QString(parts.at(i + 1)).replace(QLatin1Char(';'), QLatin1Char(' '))
                       + QLatin1Char(')');
    return filters;
}
}  // namespace

PageWizardDialog::PageWizardDialog(ActionEnv &env, const Traits &traits, QWidget *parent)
    : QDialog(parent), m_env(env), m_traits(traits)
{
    setWindowTitle(QString::fromUtf8(traits.caption));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    if (traits.loadMarker)
        env.state.wizardResult = QString::fromUtf8(traits.loadMarker);
}

AppState &PageWizardDialog::state() const { return m_env.state; }

bool PageWizardDialog::uppercaseTags() const { return m_env.state.settings.uppercaseTags; }

void PageWizardDialog::reject()
{
    if (m_traits.cancelQuestion && m_changed
        && m_env.messages.show(QString::fromUtf8(m_traits.cancelQuestion), QMessageBox::Yes | QMessageBox::No,
                               QMessageBox::Question, QString::fromLatin1(CancelTitle))
               != QMessageBox::Yes)
        return;
    if (m_traits.cancelMarker)
        m_env.state.wizardResult = QString::fromUtf8(m_traits.cancelMarker);
    QDialog::reject();
}

void PageWizardDialog::watch(QLineEdit *edit)
{
    connect(edit, &QLineEdit::textChanged, this, [this] { m_changed = true; });
}

void PageWizardDialog::watch(QComboBox *combo)
{
    connect(combo, &QComboBox::currentTextChanged, this, [this] { m_changed = true; });
}

void PageWizardDialog::watch(QAbstractButton *button)
{
    connect(button, &QAbstractButton::toggled, this, [this] { m_changed = true; });
}

void PageWizardDialog::watch(QAbstractSlider *slider)
{
    connect(slider, &QAbstractSlider::valueChanged, this, [this] { m_changed = true; });
}

void PageWizardDialog::watch(QPlainTextEdit *edit)
{
    connect(edit, &QPlainTextEdit::textChanged, this, [this] { m_changed = true; });
}

QPushButton *PageWizardDialog::addButton(QBoxLayout *row, const QString &caption, std::function<void()> handler)
{
    auto *button = new QPushButton(caption, this);
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, [handler = std::move(handler)] { handler(); });
    row->addWidget(button);
    return button;
}

QPushButton *PageWizardDialog::addHelpButton(QBoxLayout *row)
{
    return addButton(row, tr("&Help"), [this] { showHelp(); });
}

QPushButton *PageWizardDialog::addCancelButton(QBoxLayout *row)
{
    return addButton(row, tr("&Cancel"), [this] { reject(); });
}

std::optional<QColor> PageWizardDialog::pickColour(const QColor &initial)
{
    QColorDialog dialog(initial, this);
    if (m_env.dialogs.run(dialog) != QDialog::Accepted)
        return std::nullopt;
    return dialog.selectedColor();
}

QString PageWizardDialog::pickFilePath(const QString &title, const QString &folder, const QString &pipeFilter)
{
    QFileDialog dialog(this, title, folder);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(nameFilters(pipeFilter));
    if (m_env.dialogs.run(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
}

QString PageWizardDialog::pickFileLink(const QString &title, const QString &folder, const QString &pipeFilter)
{
    return pickFilePath(title, folder, pipeFilter);
}

void PageWizardDialog::showCodePreview()
{
    AppState &s = m_env.state;
    insertion::normaliseSlots(s);
    QDialog preview(this);
    preview.setWindowTitle(QString::fromLatin1(PreviewCaption));
    preview.setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto *layout = new QVBoxLayout(&preview);
    auto *text = new QPlainTextEdit(&preview);
    text->setReadOnly(true);
    text->setLineWrapMode(QPlainTextEdit::NoWrap);
    text->setPlainText((s.wizardResult + s.wizardMiddleText + s.wizardClosingPart).left(PreviewLimit));
    layout->addWidget(text);
    auto *close = new QPushButton(tr("&CLOSE"), &preview);
    connect(close, &QPushButton::clicked, &preview, &QDialog::accept);
    layout->addWidget(close, 0, Qt::AlignRight);
    s.wizardResult.clear();
    s.wizardMiddleText.clear();
    s.wizardClosingPart.clear();
    preview.resize(520, 320);
    m_env.dialogs.run(preview);
}

void PageWizardDialog::showHelp()
{
    m_env.messages.show(QString::fromLatin1(NoHelp), QMessageBox::Ok, QMessageBox::Information,
                        QString::fromLatin1(NoHelpTitle));
}
