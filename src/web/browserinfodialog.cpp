/*
 * Edits one BrowserEntry in a fixed-size form: name, program location, a radio group for the kind,
 * and an editable command template. The constructor fills the fields from the entry and keeps a
 * copy of it, and entry() returns that copy with the edited fields written over it. Each kind
 * radio button carries its kind string in a dynamic "kind" property, which kindButton, selectKind,
 * showDdeLabel and entry() read. The "..." button runs a file dialog and passes the chosen path to
 * takeLocation. That function recognises the browser from the file name and fills in the kind,
 * plus the name and command when they are empty.
 */
#include "web/browserinfodialog.h"

#include "command/actionenv.h"
#include "command/appstate.h"
#include "platform/dialogrunner.h"
#include "platform/messages.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr const char *DdeAvailable = "DDE Available";
// Tooltip on the DDE label, which is shown for the kinds that offer DDE.
constexpr const char *DdeNote =
    "Browsers of this kind could be driven by DDE on Windows; here every browser is started by its command line.";

/// The options of the "Browser" frame: caption and the kind each stands for.
struct KindOption {
    const char *caption;
    const char *kind;
};
// The radio buttons appear top to bottom in this order. Each kind string becomes both the
// object-name suffix and the "kind" property.
constexpr KindOption KindOptions[] = {{"N&etscape", browserlist::KindNetscape},
                                      {"MSIE &2", browserlist::KindMsie2},
                                      {"MSIE &3+", browserlist::KindMsie3},
                                      {"&Other", browserlist::KindOther}};

#ifdef Q_OS_WIN
// On Windows, programs are picked out by their .exe extension.
constexpr const char *ProgramFilter = "Program (*.exe)";
constexpr const char *AllFilesFilter = "All Files (*.*)";
#else
// Programs here have no extension; the filter shows executable files only.
constexpr const char *ProgramFilter = "Program (*)";
constexpr const char *AllFilesFilter = "All Files (*)";
#endif

}  // namespace

BrowserInfoDialog::BrowserInfoDialog(ActionEnv &env, const BrowserEntry &entry, QWidget *parent)
    : QDialog(parent), m_env(env), m_entry(entry)
{
    setObjectName(QStringLiteral("Addbrowser"));
    setWindowTitle(QString::fromLatin1(Caption));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    m_name = new QLineEdit(entry.name, this);
    m_name->setObjectName(QStringLiteral("txtName"));
    auto *nameLabel = new QLabel(tr("&Name :"), this);
    nameLabel->setBuddy(m_name);

    m_location = new QLineEdit(entry.location, this);
    m_location->setObjectName(QStringLiteral("txtLocation"));
    m_location->setMinimumWidth(280);
    auto *locationLabel = new QLabel(tr("&Location :"), this);
    locationLabel->setBuddy(m_location);
    auto *browse = new QPushButton(QStringLiteral("..."), this);
    browse->setObjectName(QStringLiteral("cmdBrowse"));
    browse->setAutoDefault(false);
    // The width is the text width of four dots plus 16 pixels, so the button stays narrow whatever
    // the font.
    browse->setFixedWidth(browse->fontMetrics().horizontalAdvance(QStringLiteral("....")) + 16);
    connect(browse, &QPushButton::clicked, this, &BrowserInfoDialog::chooseLocation);

    auto *kindFrame = new QGroupBox(tr("Browser"), this);
    auto *kindLayout = new QVBoxLayout(kindFrame);
    m_kinds = new QButtonGroup(this);
    for (const KindOption &option : KindOptions) {
        auto *button = new QRadioButton(tr(option.caption), kindFrame);
        // For example, the MSIE3 option gets the object name optMSIE3 and the property value
        // MSIE3.
        button->setObjectName(QStringLiteral("opt") + QString::fromLatin1(option.kind));
        button->setProperty("kind", QString::fromLatin1(option.kind));
        m_kinds->addButton(button);
        kindLayout->addWidget(button);
    }
    m_ddeLabel = new QLabel(tr(DdeAvailable), this);
    m_ddeLabel->setObjectName(QStringLiteral("lblDde"));
    m_ddeLabel->setToolTip(tr(DdeNote));
    // buttonToggled fires for the button turned off and for the one turned on, so the label is
    // refreshed after every change of kind.
    connect(m_kinds, &QButtonGroup::buttonToggled, this, [this] { showDdeLabel(); });

    m_command = new QComboBox(this);
    m_command->setObjectName(QStringLiteral("cboCommand"));
    m_command->setEditable(true);
    m_command->addItems({QString::fromLatin1(browserlist::UrlTemplate), QString::fromLatin1(browserlist::PathTemplate)});
    // setEditText keeps the stored template even when it matches neither preset item.
    m_command->setEditText(entry.commandTemplate);
    auto *commandLabel = new QLabel(tr("Co&mmand :"), this);
    commandLabel->setBuddy(m_command);

    auto *done = new QPushButton(tr("&Done"), this);
    done->setObjectName(QStringLiteral("cmdDone"));
    done->setDefault(true);
    connect(done, &QPushButton::clicked, this, &QDialog::accept);
    auto *cancel = new QPushButton(tr("&Cancel"), this);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto *help = new QPushButton(tr("&Help"), this);
    help->setObjectName(QStringLiteral("cmdHelp"));
    help->setEnabled(false);

    auto *fields = new QGridLayout;
    fields->addWidget(nameLabel, 0, 0);
    fields->addWidget(m_name, 0, 1, 1, 2);
    fields->addWidget(locationLabel, 1, 0);
    fields->addWidget(m_location, 1, 1);
    fields->addWidget(browse, 1, 2);
    fields->addWidget(commandLabel, 2, 0);
    fields->addWidget(m_command, 2, 1, 1, 2);
    auto *kindColumn = new QVBoxLayout;
    kindColumn->addWidget(kindFrame);
    kindColumn->addWidget(m_ddeLabel);
    kindColumn->addStretch(1);
    auto *upper = new QHBoxLayout;
    upper->addLayout(fields, 1);
    upper->addLayout(kindColumn);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(done);
    buttons->addWidget(cancel);
    buttons->addWidget(help);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(upper);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The explicit showDdeLabel call covers an entry whose kind checks no button. No toggle fires
    // then, and the label would otherwise stay visible.
    selectKind(entry.kind);
    showDdeLabel();
}

QRadioButton *BrowserInfoDialog::kindButton(const QString &kind) const
{
    // Searches the four buttons by their property. Returns null for an empty or unknown kind.
    for (QAbstractButton *button : m_kinds->buttons())
        if (button->property("kind").toString() == kind)
            return static_cast<QRadioButton *>(button);
    return nullptr;
}

void BrowserInfoDialog::selectKind(const QString &kind)
{
    if (QRadioButton *button = kindButton(kind)) {
        button->setChecked(true);
    } else if (QAbstractButton *checked = m_kinds->checkedButton()) {
        // An empty kind selects no option at all.
        m_kinds->setExclusive(false);
        checked->setChecked(false);
        m_kinds->setExclusive(true);
    }
}

void BrowserInfoDialog::showDdeLabel()
{
    const QAbstractButton *checked = m_kinds->checkedButton();
    const QString kind = checked ? checked->property("kind").toString() : QString();
    // The label shows only for NETSCAPE and MSIE3, the same two kinds that offersDde in
    // browseractions accepts.
    m_ddeLabel->setVisible(kind == QLatin1String(browserlist::KindNetscape)
                           || kind == QLatin1String(browserlist::KindMsie3));
}

BrowserEntry BrowserInfoDialog::entry() const
{
    BrowserEntry e = m_entry;
    e.name = m_name->text();
    e.location = m_location->text();
    // A stored kind that matched no option therefore comes back as the same text it was loaded
    // with.
    if (const QAbstractButton *checked = m_kinds->checkedButton())
        e.kind = checked->property("kind").toString();
    e.commandTemplate = m_command->currentText();
    return e;
}

void BrowserInfoDialog::chooseLocation()
{
    // absolutePath gives the folder that holds the current location. When the field is empty or
    // that folder is missing, /usr/bin is used if it exists, otherwise the document folder.
    QString start = QFileInfo(m_location->text()).absolutePath();
    if (m_location->text().isEmpty() || !QFileInfo(start).isDir())
        start = QFileInfo::exists(QStringLiteral("/usr/bin")) ? QStringLiteral("/usr/bin") : m_env.state.documentFolder;
    QFileDialog dialog(this, QString::fromLatin1(LocationTitle), start);
    dialog.setObjectName(QStringLiteral("CMDialog1"));
    // Outside interactive message mode, Qt's own file dialog is used instead of the native one.
    dialog.setOption(QFileDialog::DontUseNativeDialog, m_env.messages.mode() != Messages::Mode::Interactive);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    const QString programs = QString::fromLatin1(ProgramFilter);
    dialog.setNameFilters({programs, QString::fromLatin1(AllFilesFilter)});
#ifndef Q_OS_WIN
    // Directories stay listed so the user can move between folders. Under the program filter, the
    // Executable flag keeps only files with execute permission; choosing All Files drops that
    // flag.
    const QDir::Filters all = QDir::AllEntries | QDir::NoDotAndDotDot | QDir::AllDirs;
    dialog.setFilter(all | QDir::Executable);
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, programs, all](const QString &filter) {
        dialog.setFilter(filter == programs ? all | QDir::Executable : all);
    });
#endif
    if (m_env.dialogs.run(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    // toNativeSeparators turns forward slashes into backslashes only on Windows.
    takeLocation(QDir::toNativeSeparators(dialog.selectedFiles().first()));
}

void BrowserInfoDialog::takeLocation(const QString &path)
{
    m_location->setText(path);
    // OTHER is selected first, so an unrecognised path ends as OTHER instead of keeping the
    // previous kind.
    selectKind(QString::fromLatin1(browserlist::KindOther));
    const browserlist::Recognised known = browserlist::recognise(path);
    // Only a recognised program overrides the kind, and the name is filled only when empty, so a
    // typed name survives. For example, /usr/bin/firefox-esr gives kind OTHER and, if the name is
    // empty, the name Firefox.
    if (!known.kind.isEmpty()) {
        selectKind(known.kind);
        if (m_name->text().isEmpty())
            m_name->setText(known.name);
    }
    // An empty command gets the file URL template.
    if (m_command->currentText().isEmpty())
        m_command->setEditText(QString::fromLatin1(browserlist::UrlTemplate));
}
