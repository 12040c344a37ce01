/*
 * Builds the Find in Files dialog from an initial choice and a list of earlier find texts, keeps
 * both run buttons enabled only while the find text is non-empty, and reads the widgets back into
 * a FindInFilesChoice. Find All and Replace All both go through finish, which compiles the search
 * options and checks the folder before accepting. If either check fails, a warning is shown, focus
 * moves to the field at fault and the dialog stays open. The action is stored only when both
 * checks pass, so choice() after Accepted carries the button that ended the dialog.
 */
#include "findinfiles/findinfilesdialog.h"

#include "command/actionenv.h"
#include "platform/messages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

FindInFilesDialog::FindInFilesDialog(ActionEnv &env, const FindInFilesChoice &initial, const QStringList &history,
                                     FolderChooser chooseFolder, QWidget *parent)
    : QDialog(parent), m_env(env), m_chooseFolder(std::move(chooseFolder))
{
    setObjectName(QStringLiteral("frmFindInFiles"));
    setWindowTitle(QString::fromLatin1(Caption));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    m_what = new QComboBox(this);
    m_what->setObjectName(QStringLiteral("cboFind"));
    m_what->setEditable(true);
    // NoInsert keeps the list to the history passed in: typing a text and pressing Enter does not
    // add it as an item.
    m_what->setInsertPolicy(QComboBox::NoInsert);
    m_what->addItems(history);
    // This runs after addItems because adding the first item to an empty combo box makes it
    // current. Without this line the find text would start as the first history entry rather than
    // the initial choice's text.
    m_what->setCurrentText(initial.options.what);
    m_what->setMinimumWidth(320);
    auto *whatLabel = new QLabel(tr("Fi&nd What :"), this);
    whatLabel->setBuddy(m_what);

    m_with = new QLineEdit(initial.replacement, this);
    m_with->setObjectName(QStringLiteral("txtReplace"));
    auto *withLabel = new QLabel(tr("&Replace With :"), this);
    withLabel->setBuddy(m_with);

    // The folder is shown with native separators. choice() hands it back trimmed but not
    // converted, so the caller gets it in whatever separator form the field holds.
    m_folder = new QLineEdit(QDir::toNativeSeparators(initial.folder), this);
    m_folder->setObjectName(QStringLiteral("txtFolder"));
    auto *folderLabel = new QLabel(tr("F&older :"), this);
    folderLabel->setBuddy(m_folder);
    auto *browse = new QPushButton(QStringLiteral("..."), this);
    browse->setObjectName(QStringLiteral("cmdBrowse"));
    browse->setAutoDefault(false);
    // The width fits four dots plus 16 pixels of padding, so the button stays narrow beside the
    // folder field.
    browse->setFixedWidth(browse->fontMetrics().horizontalAdvance(QStringLiteral("....")) + 16);
    // Without a chooser the button is disabled, since browse calls m_chooseFolder unconditionally
    // and an empty std::function would throw.
    browse->setEnabled(bool(m_chooseFolder));

    m_patterns = new QLineEdit(initial.patterns, this);
    m_patterns->setObjectName(QStringLiteral("txtPatterns"));
    auto *patternsLabel = new QLabel(tr("File &Patterns :"), this);
    patternsLabel->setBuddy(m_patterns);

    // Each check box is named, ticked from the initial choice and owned by the dialog.
    auto check = [this](const QString &caption, const char *name, bool on) {
        auto *box = new QCheckBox(caption, this);
        box->setObjectName(QString::fromLatin1(name));
        box->setChecked(on);
        return box;
    };
    m_subFolders = check(tr("Sub-&folders"), "chkSubFolders", initial.subFolders);
    m_matchCase = check(tr("Match &Case"), "chkCase", initial.options.matchCase);
    m_wholeWord = check(tr("&Whole Word"), "chkWholeWord", initial.options.wholeWord);
    m_regex = check(tr("Regular E&xpression"), "chkRegex", initial.options.regex);
    m_ignoreTags = check(tr("&Ignore Tags"), "chkIgnoreTags", initial.options.ignoreTags);

    m_findAll = new QPushButton(tr("Find &All"), this);
    m_findAll->setObjectName(QStringLiteral("cmdFindAll"));
    // Enter anywhere in the dialog presses Find All. The other buttons turn autoDefault off so
    // that giving them focus does not change what Enter does.
    m_findAll->setDefault(true);
    m_replaceAll = new QPushButton(tr("Replace A&ll"), this);
    m_replaceAll->setObjectName(QStringLiteral("cmdReplaceAll"));
    m_replaceAll->setAutoDefault(false);
    auto *cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    cancel->setAutoDefault(false);
    auto *help = new QPushButton(tr("&Help"), this);
    help->setObjectName(QStringLiteral("cmdHelp"));
    help->setAutoDefault(false);

    auto *options = new QGridLayout;
    options->addWidget(m_subFolders, 0, 0);
    options->addWidget(m_matchCase, 1, 0);
    options->addWidget(m_wholeWord, 2, 0);
    options->addWidget(m_regex, 0, 1);
    options->addWidget(m_ignoreTags, 1, 1);
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(m_findAll);
    buttons->addWidget(m_replaceAll);
    buttons->addWidget(cancel);
    buttons->addWidget(help);
    buttons->addStretch();

    auto *grid = new QGridLayout(this);
    grid->addWidget(whatLabel, 0, 0);
    grid->addWidget(m_what, 0, 1, 1, 2);
    grid->addWidget(withLabel, 1, 0);
    grid->addWidget(m_with, 1, 1, 1, 2);
    grid->addWidget(folderLabel, 2, 0);
    grid->addWidget(m_folder, 2, 1);
    grid->addWidget(browse, 2, 2);
    grid->addWidget(patternsLabel, 3, 0);
    grid->addWidget(m_patterns, 3, 1, 1, 2);
    grid->addLayout(options, 4, 0, 1, 3);
    grid->addLayout(buttons, 0, 3, 5, 1);
    // The dialog takes exactly the layout's size hint, which goes with the fixed-size window flag
    // set above.
    grid->setSizeConstraint(QLayout::SetFixedSize);

    // Called once before the connection so that the buttons start right for the initial find text.
    // After that, each edit of the combo's text updates them.
    updateButtons();
    connect(m_what, &QComboBox::editTextChanged, this, &FindInFilesDialog::updateButtons);
    // The buttons never accept directly: finish validates first, so a bad pattern or folder keeps
    // the dialog open.
    connect(m_findAll, &QPushButton::clicked, this, [this] { finish(FindInFilesChoice::Action::FindAll); });
    connect(m_replaceAll, &QPushButton::clicked, this, [this] { finish(FindInFilesChoice::Action::ReplaceAll); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, [this] { m_env.documents.showHelpTopic(HelpContext); });
    connect(browse, &QPushButton::clicked, this, &FindInFilesDialog::browse);
}

void FindInFilesDialog::updateButtons()
{
    // Only emptiness is tested here; whether the text compiles as a pattern is left to finish.
    const bool any = !m_what->currentText().isEmpty();
    m_findAll->setEnabled(any);
    m_replaceAll->setEnabled(any);
}

void FindInFilesDialog::browse()
{
    // An empty result means the chooser was cancelled, so the folder field keeps what it had.
    const QString chosen = m_chooseFolder(m_folder->text());
    if (!chosen.isEmpty())
        m_folder->setText(chosen);
}

FindInFilesChoice FindInFilesDialog::choice() const
{
    FindInFilesChoice c;
    c.action = m_action;
    c.options.what = m_what->currentText();
    c.options.matchCase = m_matchCase->isChecked();
    c.options.wholeWord = m_wholeWord->isChecked();
    c.options.regex = m_regex->isChecked();
    c.options.ignoreTags = m_ignoreTags->isChecked();
    c.replacement = m_with->text();
    // Only the folder is trimmed. The find text, replacement and patterns are kept exactly as
    // typed, so spaces in them count.
    c.folder = m_folder->text().trimmed();
    c.patterns = m_patterns->text();
    c.subFolders = m_subFolders->isChecked();
    return c;
}

void FindInFilesDialog::finish(FindInFilesChoice::Action action)
{
    const FindInFilesChoice c = choice();
    QString error;
    // The compiled result is used only as a pass or fail test here. On failure, error holds the
    // message that is shown.
    if (!textsearch::Matcher::compile(c.options, &error)) {
        m_env.messages.show(error, QMessageBox::Ok, QMessageBox::Warning);
        m_what->setFocus();
        return;
    }
    // An empty folder fails before the file system is asked. The message is NoFolder followed by
    // the trimmed text, e.g. "The folder does not exist: work/src" for "work/src ".
    if (c.folder.isEmpty() || !QFileInfo(c.folder).isDir()) {
        m_env.messages.show(QString::fromLatin1(NoFolder) + c.folder, QMessageBox::Ok, QMessageBox::Warning);
        m_folder->setFocus();
        return;
    }
    // The action is recorded only after both checks pass, just before accept.
    m_action = action;
    accept();
}
