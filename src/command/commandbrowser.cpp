/*
 * Builds the modal command browser and fills it from the catalogue file in the program folder.
 * load() puts each entry's name in the command list and keeps its syntax line at the same index in
 * m_syntaxes, so picking row n parses syntax n. Picking a command replaces the edit line with its
 * keyword and refills both sub-command lists. Double-clicks, the brace button and the file button
 * only append to the edit line. browseCommands() runs the dialog through the dialog runner and
 * turns the outcome into a CommandPick.
 */
#include "command/commandbrowser.h"

#include "command/actionenv.h"
#include "command/appstate.h"
#include "command/commandcatalogue.h"
#include "command/filechooser.h"
#include "command/macrofiles.h"
#include "platform/dialogrunner.h"
#include "platform/messages.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr const char *SyntaxHint = "Syntax = QMSCommand}SubCommand1}SubCommand2";
constexpr const char *FileTitle = "File ?";
// Appended after the Default entry built in chooseFile(). Labels and patterns alternate between
// bars, so the string must start with the bar that ends the default pattern.
constexpr const char *FixedFilters =
    "|Applications (*.exe,*.bat,*.com)|*.exe;*.bat;*.com|All Web Documents (*.htm,*.html)|*.htm;*.html"
    "|PC HTML (*.htm)|*.htm|UNIX HTML (*.html)|*.html|MINI HTML (*.h)|*.h|HTML+ (*.xbm)|*.xbm"
    "|Text (*.txt)|*.txt|Template Files (*.tpl)|*.tpl|All Files (*.*)|*.*";

// The label becomes the list's buddy, so its ampersand shortcut moves the focus to the list.
QListWidget *listWithLabel(const QString &name, const QString &caption, QWidget *parent, QVBoxLayout *into)
{
    auto *label = new QLabel(caption, parent);
    auto *list = new QListWidget(parent);
    list->setObjectName(name);
    label->setBuddy(list);
    into->addWidget(label);
    into->addWidget(list);
    return list;
}
}  // namespace

CommandBrowser::CommandBrowser(ActionEnv &env, QWidget *parent) : QDialog(parent), m_env(env)
{
    setObjectName(QStringLiteral("QMS"));
    setWindowTitle(QString::fromLatin1(Caption));
    // Only a title and a close box; closing goes through reject(), which browseCommands() treats
    // like Cancel.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto *left = new QVBoxLayout;
    m_commands = listWithLabel(QStringLiteral("lstCommands"), tr("Commands &Available"), this, left);
    m_commands->setMinimumSize(260, 260);
    auto *right = new QVBoxLayout;
    m_sub1 = listWithLabel(QStringLiteral("lstSub1"), tr("Sub Command &1 (Dbl Click)"), this, right);
    m_sub2 = listWithLabel(QStringLiteral("lstSub2"), tr("Sub Command &2 (Dbl Click)"), this, right);
    m_sub1->setMinimumWidth(200);
    m_sub2->setMaximumHeight(60);

    auto *commandLabel = new QLabel(tr("&QMS Command"), this);
    m_command = new QLineEdit(this);
    m_command->setObjectName(QStringLiteral("txtCommand"));
    commandLabel->setBuddy(m_command);
    auto *brace = new QPushButton(QStringLiteral("}"), this);
    brace->setObjectName(QStringLiteral("cmdBrace"));
    auto *file = new QPushButton(QStringLiteral("..."), this);
    file->setObjectName(QStringLiteral("cmdFile"));
    // Neither small button becomes the default when it has the focus, so Enter still reaches OK.
    for (QPushButton *b : {brace, file}) {
        b->setAutoDefault(false);
        b->setFixedWidth(32);
    }

    auto *ok = new QPushButton(tr("&OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setDefault(true);
    auto *cancel = new QPushButton(tr("&Cancel"), this);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    cancel->setAutoDefault(false);
    auto *help = new QPushButton(tr("&Help"), this);
    help->setObjectName(QStringLiteral("cmdHelp"));
    // Help has no handler connected and stays disabled.
    help->setEnabled(false);

    auto *lists = new QHBoxLayout;
    lists->addLayout(left, 3);
    lists->addLayout(right, 2);
    auto *commandRow = new QHBoxLayout;
    commandRow->addWidget(commandLabel);
    commandRow->addWidget(m_command, 1);
    commandRow->addWidget(brace);
    commandRow->addWidget(file);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(new QLabel(QString::fromLatin1(SyntaxHint), this));
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addWidget(help);
    auto *main = new QVBoxLayout(this);
    main->addLayout(lists);
    main->addLayout(commandRow);
    main->addLayout(buttons);

    // Both the row change and a click call pickCommand. Clicking the row that is already current
    // emits no currentRowChanged, but the click still resets the edit line to the bare keyword.
    connect(m_commands, &QListWidget::currentRowChanged, this, &CommandBrowser::pickCommand);
    connect(m_commands, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { pickCommand(m_commands->row(item)); });
    // An alternative is appended as it stands; the user adds the "}" separators with the brace
    // button.
    for (QListWidget *sub : {m_sub1, m_sub2})
        connect(sub, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) { append(item->text()); });
    connect(brace, &QPushButton::clicked, this, [this] { append(QStringLiteral("}")); });
    connect(file, &QPushButton::clicked, this, &CommandBrowser::chooseFile);
    connect(ok, &QPushButton::clicked, this, [this] { finish(true); });
    connect(cancel, &QPushButton::clicked, this, [this] { finish(false); });
}

bool CommandBrowser::load()
{
    // Everything is cleared first, so a second load does not add to the earlier entries, and a
    // failed read leaves the lists empty.
    m_commands->clear();
    m_sub1->clear();
    m_sub2->clear();
    m_syntaxes.clear();
    m_command->clear();
    QString text;
    if (!macrofiles::read(m_env.state.programFolder + QString::fromLatin1(commandcatalogue::FileName), &text))
        return false;
    // Names and syntaxes are added in step, which keeps list row i and m_syntaxes[i] the same
    // entry.
    for (const commandcatalogue::Entry &entry : commandcatalogue::parse(text)) {
        m_commands->addItem(entry.name);
        m_syntaxes << entry.syntax;
    }
    return true;
}

QString CommandBrowser::command() const { return m_command->text(); }

void CommandBrowser::pickCommand(int row)
{
    // Ignores -1, which is reported when no row is current, and any row without a syntax line.
    if (row < 0 || row >= m_syntaxes.size())
        return;
    const commandcatalogue::Syntax syntax = commandcatalogue::parseSyntax(m_syntaxes[row]);
    m_sub1->clear();
    m_sub2->clear();
    // The edit line is replaced, not appended to, so anything built for the previous command is
    // lost.
    m_command->setText(syntax.keyword);
    m_sub1->addItems(syntax.subCommands1);
    m_sub2->addItems(syntax.subCommands2);
}

void CommandBrowser::append(const QString &text) { m_command->setText(m_command->text() + text); }

void CommandBrowser::chooseFile()
{
    const QString pattern = m_env.state.settings.defaultExtension;
    // The default extension setting is both the label and the pattern of the first filter. A
    // chosen path is appended with no separator before it.
    const QString filter = QStringLiteral("Default (") + pattern + ")|" + pattern + QString::fromLatin1(FixedFilters);
    if (const auto path =
            chooseFileToOpen(m_env, QString::fromLatin1(FileTitle), m_env.state.programFolder, filter))
        append(*path);
}

void CommandBrowser::finish(bool ok) { ok ? accept() : reject(); }

CommandPick browseCommands(ActionEnv &env)
{
    CommandBrowser browser(env, env.documents.dialogParent());
    // Without a readable catalogue the dialog is never shown.
    if (!browser.load()) {
        env.messages.show(QString::fromLatin1(CommandBrowser::NotFound));
        return {};
    }
    // Closing the window counts as Cancel.
    if (env.dialogs.run(browser) != QDialog::Accepted)
        return {std::nullopt, QString::fromUtf8(CommandBrowser::CancelMarker)};
    // After OK both fields hold the same text, even when the edit line is empty.
    return {browser.command(), browser.command()};
}
