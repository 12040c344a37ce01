/*
 * Builds the options dialog: five fixed tabs plus one page for each entry registered in
 * OptionsPages, all filled from the settings and written back only by Save Setup. The constructor
 * first runs the Loadsetup command and ensureHomes, so the widgets show what the settings file
 * holds and usable home folders; fill then copies every setting in. Colours are edited in
 * m_colours, a working copy, and each label shows its entry. saveSetup copies the widgets and
 * colours back into the settings, the user store and the tool pages, then runs Savesetup.
 * registerOptionsActions binds the Options and FolderAsk commands.
 */
#include "options/optionsdialog.h"

#include "options/editingaidsettings.h"

#include "command/actionenv.h"
#include "command/appstate.h"
#include "command/dispatcher.h"
#include "command/keywords.h"
#include "document/documentwindow.h"
#include "options/folderchooser.h"
#include "options/homefolders.h"
#include "output/pageview.h"
#include "platform/dialogrunner.h"
#include "platform/userstore.h"
#include "platform/colourvalue.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// One colour row: its caption and the Settings member it edits, reached through the member pointer
// in fill, resetColours and saveSetup.
struct ColourRow {
    const char *caption;
    ColourValue Settings::*setting;
};
// The row order is the colour index everywhere: the label, the COL button, the m_colours slot and
// the FirstBackgroundColour split all go by it.
constexpr ColourRow ColourRows[OptionsDialog::ColourCount] = {
    {"Tags", &Settings::tagColour},
    {"Container", &Settings::containerColour},
    {"Error", &Settings::errorColour},
    {"Normal", &Settings::normalColour},
    {"Comment", &Settings::commentColour},
    {"Pulldown Back", &Settings::pulldownBackColour},
    {"Pulldown Highlight", &Settings::pulldownHighlightColour},
    {"Pulldown Pressed", &Settings::pulldownPressedColour},
};

/// A label naming the field beside it, with its mnemonic going to that field.
QLabel *buddyLabel(const QString &text, QWidget *buddy, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

// Each radio button's id is its position in captions, so checkedId gives the stored setting value
// directly.
QButtonGroup *optionGroup(QGroupBox *box, const QStringList &captions)
{
    auto *group = new QButtonGroup(box);
    auto *layout = new QVBoxLayout(box);
    for (int i = 0; i < captions.size(); ++i) {
        auto *option = new QRadioButton(captions[i], box);
        group->addButton(option, i);
        layout->addWidget(option);
    }
    return group;
}

void select(QButtonGroup *group, int id)
{
    // An id with no button checks nothing; the buttons then stay unchecked and checkedId later
    // gives -1.
    if (QAbstractButton *b = group->button(id))
        b->setChecked(true);
}

}  // namespace

OptionsDialog::OptionsDialog(ActionEnv &env, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_env(env)
{
    setObjectName(QStringLiteral("frmOptions"));
    setWindowTitle(QString::fromLatin1(Caption));

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("SSTab1"));
    m_tabs->addTab(tagsPage(), tr("Tags"));
    m_tabs->addTab(editorPage(), tr("Editor"));
    m_tabs->addTab(startupPage(), tr("Start-up"));
    m_tabs->addTab(foldersPage(), tr("Folders"));
    m_tabs->addTab(coloursPage(), tr("Colors"));
    // Tool pages follow the five built-in tabs in registration order and are kept in m_toolPages
    // so saveSetup can save each one.
    for (const OptionsPages::Entry &entry : m_env.state.part<OptionsPages>().entries) {
        m_toolPages << entry.make(m_env, m_tabs);
        m_tabs->addTab(m_toolPages.last(), entry.caption);
    }

    auto *buttons = new QDialogButtonBox(this);
    auto *save = buttons->addButton(tr("&Save Setup"), QDialogButtonBox::AcceptRole);
    auto *help = buttons->addButton(tr("&Help"), QDialogButtonBox::HelpRole);
    buttons->addButton(tr("&Cancel"), QDialogButtonBox::RejectRole);
    save->setDefault(true);
    // Save Setup goes to saveSetup, which writes everything and then closes the dialog itself;
    // Cancel closes without writing.
    connect(buttons, &QDialogButtonBox::accepted, this, &OptionsDialog::saveSetup);
    connect(buttons, &QDialogButtonBox::rejected, this, &OptionsDialog::reject);
    connect(help, &QPushButton::clicked, this, [this] { m_env.documents.showHelpTopic(HelpContext); });

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The dialog shows what the file holds now.
    m_env.run(QString::fromLatin1(kw::Loadsetup));
    // The home folders are checked before fill, so the fields show the folders actually used;
    // ensureHomes also changes the process's current folder.
    homefolders::ensureHomes(m_env.state);
    fill();
}

QCheckBox *OptionsDialog::check(const QString &caption, bool checked, QWidget *parent)
{
    auto *box = new QCheckBox(caption, parent);
    box->setChecked(checked);
    return box;
}

QWidget *OptionsDialog::tagsPage()
{
    auto *page = new QWidget(m_tabs);
    auto *frame5 = new QGroupBox(page);
    m_extension = new QLineEdit(frame5);
    m_extension->setObjectName(QStringLiteral("txtDefaultExtension"));
    auto *toDefault = new QPushButton(tr("&Default to `*.htm;*.html`"), frame5);
    // The default only goes into the field; it reaches the settings on Save Setup.
    connect(toDefault, &QPushButton::clicked, this,
            [this] { m_extension->setText(QString::fromLatin1(DefaultExtension)); });
    auto *extRow = new QGridLayout(frame5);
    extRow->addWidget(buddyLabel(tr("Default E&xtension :"), m_extension, frame5), 0, 0);
    extRow->addWidget(m_extension, 0, 1);
    extRow->addWidget(toDefault, 1, 1);

    auto *conversion = new QGroupBox(tr("Local file conversion settings : "), page);
    auto *conversionLayout = new QVBoxLayout(conversion);
    m_reference = new QButtonGroup(conversion);
    // Ids 0, 1 and 2 are the values stored in localFileReference.
    const QStringList references{tr("&Full Refrence"), tr("File&name only"), tr("&Best Trim (Reletive)")};
    for (int i = 0; i < references.size(); ++i) {
        auto *option = new QRadioButton(references[i], conversion);
        m_reference->addButton(option, i);
        conversionLayout->addWidget(option);
    }
    m_convertBackslashes = check(tr("Con&vert \\ to /"), false, conversion);
    m_addFileScheme = check(tr("&Add `file:///`"), false, conversion);
    conversionLayout->addWidget(m_convertBackslashes);
    conversionLayout->addWidget(m_addFileScheme);

    m_centerWithParagraph = check(tr("&Use `<P ALIGN=CENTER>` instead of `<CENTER>`"), false, page);
    m_uppercaseTags = check(tr("U&ppercase Tags"), false, page);

    auto *layout = new QVBoxLayout(page);
    layout->addWidget(frame5);
    layout->addWidget(conversion);
    layout->addWidget(m_centerWithParagraph);
    layout->addWidget(m_uppercaseTags);
    layout->addStretch();
    return page;
}

QWidget *OptionsDialog::editorPage()
{
    auto *page = new QWidget(m_tabs);
    m_keepSelectedText = check(tr("&Keep Selected Text"), false, page);
    m_wordWrap = check(tr("&Word Wrap ?"), false, page);
    m_backupOnSave = check(tr("&Backup Files When Saving"), false, page);
    m_fixedNamePreview = check(tr("F&ixed Name Browser Preview"), false, page);
    m_useDdePreview = check(tr("Use &DDE in Browser Preview"), false, page);
    auto *names = new QGroupBox(tr("Filenames saved as ? "), page);
    // Ids 0 to 2 are the values stored in filenameCase.
    m_filenameCase = optionGroup(names, {tr("&Any Case"), tr("&Uppercase"), tr("&Lowercase")});

    auto *layout = new QVBoxLayout(page);
    for (QWidget *w : std::initializer_list<QWidget *>{m_keepSelectedText, m_wordWrap, m_backupOnSave,
                                                       m_fixedNamePreview, m_useDdePreview, names})
        layout->addWidget(w);
    // Kept in the per-user store, not in the settings file.
    m_runPageScripts = check(tr(RunPageScripts), false, page);
    layout->addWidget(m_runPageScripts);
    m_colourAsYouType = check(tr(ColourAsYouType), false, page);
    layout->addWidget(m_colourAsYouType);
    layout->addStretch();
    return page;
}

QWidget *OptionsDialog::startupPage()
{
    auto *page = new QWidget(m_tabs);
    m_showStartupRequest = check(tr("Show Startup &Request"), false, page);
    m_maximizeEditor = check(tr("Maximize &Editor On Startup"), false, page);
    m_maximizePadOnStartup = check(tr("Maximize &Pad On Startup"), false, page);
    m_maximizePadOnNewPage = check(tr("Maximize Pad On &New Page"), false, page);
    m_showTips = check(tr("&Display Tips at Startup"), false, page);
    auto *layout = new QVBoxLayout(page);
    for (QWidget *w : std::initializer_list<QWidget *>{m_showStartupRequest, m_maximizeEditor, m_maximizePadOnStartup,
                                                       m_maximizePadOnNewPage, m_showTips})
        layout->addWidget(w);
    layout->addStretch();
    return page;
}

QWidget *OptionsDialog::foldersPage()
{
    auto *page = new QWidget(m_tabs);
    auto *grid = new QGridLayout(page);
    m_userEmail = new QLineEdit(page);
    m_userEmail->setObjectName(QStringLiteral("txtUserEmail"));
    m_htmlHome = new QLineEdit(page);
    m_htmlHome->setObjectName(QStringLiteral("txtHtmlHome"));
    m_artHome = new QLineEdit(page);
    m_artHome->setObjectName(QStringLiteral("txtArtHome"));
    // Wide enough for about 45 average characters.
    for (QLineEdit *e : {m_userEmail, m_htmlHome, m_artHome})
        e->setMinimumWidth(fontMetrics().averageCharWidth() * 45);

    // Makes the "..." button for one home; html picks the button's name and which home chooseHome
    // sets.
    auto folderButton = [this, page](bool html) {
        auto *b = new QPushButton(QStringLiteral("..."), page);
        b->setObjectName(html ? QStringLiteral("cmdHtmlHome") : QStringLiteral("cmdArtHome"));
        b->setAccessibleName(html ? tr("Choose the HTML home") : tr("Choose the art home"));
        // Fits the text plus 16 pixels of padding.
        b->setFixedWidth(b->fontMetrics().horizontalAdvance(QStringLiteral("...")) + 16);
        connect(b, &QPushButton::clicked, this, [this, html] { chooseHome(html); });
        return b;
    };
    grid->addWidget(buddyLabel(tr("User &E-Mail :"), m_userEmail, page), 0, 0);
    grid->addWidget(m_userEmail, 0, 1);
    grid->addWidget(buddyLabel(tr("HT&ML Home :"), m_htmlHome, page), 1, 0);
    grid->addWidget(m_htmlHome, 1, 1);
    grid->addWidget(folderButton(true), 1, 2);
    grid->addWidget(buddyLabel(tr("&Art Home :"), m_artHome, page), 2, 0);
    grid->addWidget(m_artHome, 2, 1);
    grid->addWidget(folderButton(false), 2, 2);

    // The arguments after the program name, joined by spaces; with none, the line shows CleanRun.
    const QStringList args = QCoreApplication::arguments().mid(1);
    const QString commandLine = args.isEmpty() ? QString::fromLatin1(CleanRun) : args.join(u' ');
    const QList<QPair<QString, QString>> facts{{tr("Launch Folder :"), m_env.state.programFolder},
                                               {tr("Command Line :"), commandLine},
                                               {tr("Current Home :"), m_env.state.documentFolder}};
    int row = 3;
    for (const auto &fact : facts) {
        auto *value = new QLabel(fact.second, page);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        // The values are named lblFact0 to lblFact2 in row order.
        value->setObjectName(QStringLiteral("lblFact%1").arg(row - 3));
        grid->addWidget(new QLabel(fact.first, page), row, 0);
        grid->addWidget(value, row, 1, 1, 2);
        ++row;
    }
    // Stretch below the last row keeps the fields at the top.
    grid->setRowStretch(row, 1);
    return page;
}

QWidget *OptionsDialog::coloursPage()
{
    auto *page = new QWidget(m_tabs);
    auto *frame = new QGroupBox(tr("Colors"), page);
    auto *grid = new QGridLayout(frame);
    for (int i = 0; i < ColourCount; ++i) {
        auto *label = new QLabel(tr(ColourRows[i].caption), frame);
        label->setObjectName(QStringLiteral("lblColour%1").arg(i));
        label->setAutoFillBackground(true);
        // Sized for the longest caption plus 24 pixels, so every swatch has the same width.
        label->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("Pulldown Highlight")) + 24);
        label->setMargin(3);
        label->setCursor(Qt::PointingHandCursor);
        // The filter lets a click on the swatch open the picker, just as its COL button does.
        label->installEventFilter(this);
        auto *col = new QPushButton(QStringLiteral("COL"), frame);
        col->setAccessibleName(QStringLiteral("COL ") + QString::fromLatin1(ColourRows[i].caption));
        connect(col, &QPushButton::clicked, this, [this, i] { pickColour(i); });
        m_colourLabels[size_t(i)] = label;
        // Four rows per column pair: index 5 goes to row 1, with its label in column 2 and its
        // button in column 3; row 4 is left for the check box and the reset button.
        const int r = i % 4;
        const int c = (i / 4) * 2;
        grid->addWidget(label, r, c);
        grid->addWidget(col, r, c + 1);
    }
    m_smartColour = check(tr("Smar&t Colour"), false, frame);
    auto *reset = new QPushButton(tr("&Reset Colors"), frame);
    connect(reset, &QPushButton::clicked, this, &OptionsDialog::resetColours);
    grid->addWidget(m_smartColour, 4, 0, 1, 2);
    grid->addWidget(reset, 4, 2, 1, 2);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(frame);
    layout->addStretch();
    return page;
}

void OptionsDialog::fill()
{
    const Settings &s = m_env.state.settings;
    m_extension->setText(s.defaultExtension);
    select(m_reference, s.localFileReference);
    m_convertBackslashes->setChecked(s.convertBackslashes);
    m_addFileScheme->setChecked(s.addFileScheme);
    m_centerWithParagraph->setChecked(s.centerWithParagraph);
    m_uppercaseTags->setChecked(s.uppercaseTags);
    m_keepSelectedText->setChecked(s.keepSelectedText);
    m_showStartupRequest->setChecked(s.showStartupRequest);
    m_fixedNamePreview->setChecked(s.fixedNamePreview);
    m_useDdePreview->setChecked(s.useDdePreview);
    m_maximizeEditor->setChecked(s.maximizeEditorOnStartup);
    m_maximizePadOnStartup->setChecked(s.maximizePadOnStartup);
    m_maximizePadOnNewPage->setChecked(s.maximizePadOnNewPage);
    m_wordWrap->setChecked(s.wordWrap);
    m_showTips->setChecked(s.showTipsAtStartup);
    m_backupOnSave->setChecked(s.backupOnSave);
    select(m_filenameCase, s.filenameCase);
    m_userEmail->setText(s.userEmail);
    m_htmlHome->setText(s.htmlHome);
    m_artHome->setText(s.artHome);
    for (int i = 0; i < ColourCount; ++i) {
        // Copies through the member pointer into the working copy; the settings are not touched
        // until saveSetup.
        m_colours[size_t(i)] = s.*ColourRows[i].setting;
        showColour(i);
    }
    m_smartColour->setChecked(s.smartColour);
    m_runPageScripts->setChecked(PageView::scriptsAllowed(m_env.userStore));
    m_colourAsYouType->setChecked(m_env.state.part<EditingAidSettings>().colourAsYouType);
    // Remembered so that saveSetup rewraps the open documents only when the user changed this
    // setting.
    m_wordWrapAtOpening = s.wordWrap;
}

void OptionsDialog::showColour(int index)
{
    QLabel *label = m_colourLabels[size_t(index)];
    const QColor colour = colourvalue::toQColor(m_colours[size_t(index)]);
    QPalette pal = label->palette();
    // Rows before FirstBackgroundColour are text colours, shown as coloured text on white; the
    // rest are background colours, shown as a coloured fill with black text.
    if (index < FirstBackgroundColour) {
        pal.setColor(QPalette::WindowText, colour);
        pal.setColor(QPalette::Window, Qt::white);
    } else {
        pal.setColor(QPalette::Window, colour);
        pal.setColor(QPalette::WindowText, Qt::black);
    }
    label->setPalette(pal);
}

bool OptionsDialog::eventFilter(QObject *watched, QEvent *event)
{
    // A mouse release on a colour label opens its picker and consumes the event; anything else
    // goes to the base filter.
    if (event->type() == QEvent::MouseButtonRelease) {
        for (int i = 0; i < ColourCount; ++i) {
            if (watched == m_colourLabels[size_t(i)]) {
                pickColour(i);
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void OptionsDialog::pickColour(int index)
{
    QColorDialog dialog(colourvalue::toQColor(m_colours[size_t(index)]), this);
    dialog.setObjectName(QStringLiteral("CMDialog1"));
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    // Cancel or an invalid colour keeps the working copy as it was.
    if (m_env.dialogs.run(dialog) != QDialog::Accepted || !dialog.selectedColor().isValid())
        return;
    m_colours[size_t(index)] = colourvalue::fromQColor(dialog.selectedColor());
    showColour(index);
}

void OptionsDialog::resetColours()
{
    // A default-constructed Settings supplies the default colours.
    const Settings defaults;
    Settings &s = m_env.state.settings;
    for (int i = 0; i < ColourCount; ++i) {
        // Unlike pickColour, this writes the defaults straight into the settings, so they stay in
        // memory even if the dialog is then cancelled.
        s.*ColourRows[i].setting = defaults.*ColourRows[i].setting;
        m_colours[size_t(i)] = defaults.*ColourRows[i].setting;
        showColour(i);
    }
}

void OptionsDialog::chooseHome(bool html)
{
    // Runs the FolderAsk command with }HTML or }ART appended; the action registered for it below
    // sets that home, through the chooser when no folder is given.
    m_env.run(QString::fromLatin1(kw::FolderAsk) + (html ? QStringLiteral("}HTML") : QStringLiteral("}ART")));
    // The side bar lists the folder that may just have changed.
    if (QWidget *main = m_env.documents.dialogParent())
        QMetaObject::invokeMethod(main, "sideBarRefreshRequested");
    // Only the field of the chosen home is refreshed; the other field keeps whatever the user
    // typed.
    homefolders::ensureHomes(m_env.state);
    const Settings &s = m_env.state.settings;
    (html ? m_htmlHome : m_artHome)->setText(html ? s.htmlHome : s.artHome);
}

void OptionsDialog::saveSetup()
{
    Settings &s = m_env.state.settings;
    // The homes are written before ensureHomes, so the typed folders are tried, and one that
    // cannot be entered becomes the program folder.
    s.artHome = m_artHome->text();
    s.htmlHome = m_htmlHome->text();
    homefolders::ensureHomes(m_env.state);
    // With no option checked, checkedId gives -1, which is stored as 0.
    s.localFileReference = std::max(0, m_reference->checkedId());
    s.convertBackslashes = m_convertBackslashes->isChecked();
    s.addFileScheme = m_addFileScheme->isChecked();
    s.centerWithParagraph = m_centerWithParagraph->isChecked();
    s.uppercaseTags = m_uppercaseTags->isChecked();
    s.keepSelectedText = m_keepSelectedText->isChecked();
    s.showStartupRequest = m_showStartupRequest->isChecked();
    s.fixedNamePreview = m_fixedNamePreview->isChecked();
    s.useDdePreview = m_useDdePreview->isChecked();
    s.maximizeEditorOnStartup = m_maximizeEditor->isChecked();
    s.maximizePadOnStartup = m_maximizePadOnStartup->isChecked();
    s.maximizePadOnNewPage = m_maximizePadOnNewPage->isChecked();
    s.wordWrap = m_wordWrap->isChecked();
    s.showTipsAtStartup = m_showTips->isChecked();
    s.backupOnSave = m_backupOnSave->isChecked();
    s.filenameCase = std::max(0, m_filenameCase->checkedId());
    s.smartColour = m_smartColour->isChecked();
    s.defaultExtension = settingsfile::normaliseExtension(m_extension->text());
    s.userEmail = m_userEmail->text();
    for (int i = 0; i < ColourCount; ++i)
        s.*ColourRows[i].setting = m_colours[size_t(i)];
    // Runs after s.wordWrap holds the new value, and only when it differs from the value at
    // opening.
    if (s.wordWrap != m_wordWrapAtOpening) {
        for (DocumentWindow *doc : m_env.documents.openDocuments())
            doc->applyWordWrap();
    }
    PageView::setScriptsAllowed(m_env.userStore, m_runPageScripts->isChecked());
    // change saves the aids to the user store and runs their applied callback, so it is called
    // only when the flag actually changed.
    if (EditingAidSettings &aids = m_env.state.part<EditingAidSettings>();
        aids.colourAsYouType != m_colourAsYouType->isChecked()) {
        aids.colourAsYouType = m_colourAsYouType->isChecked();
        aids.change(m_env.userStore);
    }
    // Each tool page writes its own values.
    for (OptionsPage *page : std::as_const(m_toolPages))
        page->save();
    // Savesetup writes the settings now held in memory; accept then closes the dialog.
    m_env.run(QString::fromLatin1(kw::Savesetup));
    accept();
}

void showOptions(ActionEnv &env)
{
    OptionsDialog dialog(env, env.documents.dialogParent());
    env.dialogs.run(dialog);
}

namespace {
/// FOLDER?}HTML and FOLDER?}ART: set a home folder from the command or the chooser.
void chooseHomeFolder(ActionEnv &env, CommandContext &c)
{
    AppState &state = env.state;
    Settings &s = state.settings;
    // Any second field other than HTML, compared without case, picks ArtHome; folder refers into
    // the settings, so assigning to it sets the home.
    QString &folder = c.fields.f2().compare(QLatin1String("HTML"), Qt::CaseInsensitive) == 0 ? s.htmlHome : s.artHome;
    homefolders::ensureHomes(state);
    // A folder given as the third field is taken as it is: no chooser, no later ensureHomes, and
    // wizardResult left unchanged.
    if (!c.fields.f3().isEmpty()) {
        folder = c.fields.f3();
        env.documents.setBusy(false);
        return;
    }
    // The chooser starts in the current home.
    const std::optional<QString> chosen = chooseFolder(env, folder);
    // A caller can tell a cancel from a choice by the cancel marker in wizardResult.
    state.wizardResult = chosen.value_or(QString::fromLatin1(FolderChooser::CancelMarker));
    env.documents.setBusy(false);
    // Cancelling leaves the home unchanged.
    if (!chosen)
        return;
    folder = *chosen;
    env.documents.setBusy(false);
    // The chosen folder is then entered, or replaced by the program folder if it cannot be
    // entered.
    homefolders::ensureHomes(state);
}
}  // namespace

void registerOptionsActions(ActionEnv &env)
{
    // The Options action ignores the command context.
    env.dispatcher.setAction(QString::fromLatin1(kw::Options), [&env](CommandContext &) { showOptions(env); });
    env.dispatcher.setAction(QString::fromLatin1(kw::FolderAsk),
                             [&env](CommandContext &c) { chooseHomeFolder(env, c); });
}
