/*
 * The Command dialog offers an editable combo that lists the command history and starts on the
 * last command. Run Command keeps the text and accepts. QMS opens the command browser, which may
 * fill the combo and leave an answer. Save as Macro writes the whole history as a macro file.
 * askForCommand shows the dialog, copies any browser answer into wizardResult even after Cancel,
 * and then runs the kept command through the dispatcher.
 */
#include "command/commanddialog.h"

#include "command/actionenv.h"
#include "command/appstate.h"
#include "command/commandbrowser.h"
#include "command/dispatcher.h"
#include "command/keywords.h"
#include "command/macrodialog.h"
#include "command/macrofiles.h"
#include "platform/dialogrunner.h"
#include "platform/messages.h"

#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// %1 is the macro file name; this is asked only when that file already exists in the program
// folder.
constexpr const char *ReplaceQuestion = "Replace the Macro `%1` ?";
constexpr const char *NothingToSave = "No Commands to Save";
// The count of skipped commands goes in front of this text, and it is shown only after the file
// was written.
constexpr const char *LeftOut = " command(s) holding a line break were left out of the Macro";
}  // namespace

CommandDialog::CommandDialog(ActionEnv &env, QWidget *parent) : QDialog(parent), m_env(env)
{
    setObjectName(QStringLiteral("Cmand"));
    setWindowTitle(QString::fromLatin1(Caption));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto *label = new QLabel(tr("C&ommand"), this);
    m_combo = new QComboBox(this);
    m_combo->setObjectName(QStringLiteral("Combo1"));
    m_combo->setEditable(true);
    // NoInsert stops typed text from being added as an item, so the list stays exactly the
    // history.
    m_combo->setInsertPolicy(QComboBox::NoInsert);
    m_combo->setMinimumWidth(380);
    m_combo->setMaxVisibleItems(15);
    label->setBuddy(m_combo);
    m_combo->addItems(env.state.commandHistory);
    // This is set after addItems, so the last command replaces the first history item that an
    // editable combo would otherwise show.
    m_combo->setEditText(env.state.lastCommand);

    auto button = [this](const QString &caption, const char *name) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        // No button is auto-default, so only Run, made default below, answers Enter.
        b->setAutoDefault(false);
        return b;
    };
    QPushButton *qms = button(tr("&QMS"), "cmdQMS");
    QPushButton *run = button(tr("&Run Command"), "cmdRun");
    run->setDefault(true);
    QPushButton *save = button(tr("&Save as Macro..."), "cmdSaveMacro");
    QPushButton *cancel = button(tr("&Cancel"), "cmdCancel");

    auto *commandRow = new QHBoxLayout;
    commandRow->addWidget(label);
    commandRow->addWidget(m_combo, 1);
    commandRow->addWidget(qms);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(save);
    buttons->addStretch();
    buttons->addWidget(run);
    buttons->addWidget(cancel);
    auto *main = new QVBoxLayout(this);
    main->addLayout(commandRow);
    main->addLayout(buttons);

    connect(run, &QPushButton::clicked, this, &CommandDialog::runCommand);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(qms, &QPushButton::clicked, this, &CommandDialog::browse);
    // Save always takes the whole history, not the text now in the combo.
    connect(save, &QPushButton::clicked, this, [this] { saveHistoryAsMacro(m_env, m_env.state.commandHistory); });
}

void CommandDialog::runCommand()
{
    const QString text = m_combo->currentText();
    // This refuses to nest a second Command dialog: a case-insensitive match on the first eight
    // characters catches "command?" and "COMMAND?}x" alike.
    if (text.left(8).compare(QLatin1String(kw::CommandAsk), Qt::CaseInsensitive) == 0) {
        m_env.messages.show(QString::fromLatin1(AlreadyAsking));
        return;
    }
    m_command = text;
    // The command only runs once askForCommand sees the dialog closed, never while it is still
    // open.
    accept();
}

void CommandDialog::browse()
{
    const CommandPick pick = browseCommands(m_env);
    // Only a browser that gave an answer replaces m_answer, so a later browse with no answer keeps
    // the earlier one.
    if (pick.answer)
        m_answer = pick.answer;
    if (pick.command)
        m_combo->setEditText(*pick.command);
}

void askForCommand(ActionEnv &env)
{
    CommandDialog dialog(env, env.documents.dialogParent());
    const bool accepted = env.dialogs.run(dialog) == QDialog::Accepted;
    // The answer is copied before the accepted check, so it reaches wizardResult even when the
    // dialog was cancelled.
    if (dialog.answer())
        env.state.wizardResult = *dialog.answer();
    // Cancel or an empty text runs nothing; a blank but non-empty text goes on, and runCommand
    // drops it.
    if (!accepted || dialog.command().isEmpty())
        return;
    // This goes through Dispatcher::runCommand, which records the command in the history like any
    // other.
    env.run(dialog.command());
}

QString saveHistoryAsMacro(ActionEnv &env, const QStringList &commands)
{
    int skipped = 0;
    // fromHistory reports through the pointer how many commands it left out; an empty result means
    // nothing can be saved.
    const QString text = macrofiles::fromHistory(commands, &skipped);
    if (text.isEmpty()) {
        env.messages.show(QString::fromLatin1(NothingToSave));
        return {};
    }
    const QString answer =
        env.messages.input(QString::fromLatin1(MacroDialog::NewPrompt), QString::fromLatin1(MacroDialog::NewTitle),
                           QString::fromLatin1(MacroDialog::NewDefault));
    // An empty answer from the input box counts as Cancel.
    if (answer.isEmpty())
        return {};
    if (!macrofiles::isPlainFileName(answer)) {
        env.messages.show(QString::fromLatin1(MacroDialog::BadName) + answer);
        return {};
    }
    const QString name = macrofiles::newMacroName(answer);
    // The folder and the name are joined with no separator added, so programFolder has to end in
    // one.
    const QString path = env.state.programFolder + name;
    // An existing file is replaced only after a Yes; any other answer returns an empty text and
    // writes nothing.
    if (QFileInfo::exists(path)
        && env.messages.show(QString::fromLatin1(ReplaceQuestion).arg(name), QMessageBox::Yes | QMessageBox::No,
                             QMessageBox::Question, QString::fromLatin1(MacroDialog::DeleteTitle))
               != QMessageBox::Yes)
        return {};
    QString error;
    if (!macrofiles::write(path, text, &error)) {
        env.messages.show(error, QMessageBox::Ok, QMessageBox::Warning);
        return {};
    }
    if (skipped > 0)
        env.messages.show(QString::number(skipped) + QString::fromLatin1(LeftOut));
    return name;
}

void registerCommandLineActions(ActionEnv &env)
{
    // The lambda holds env by reference, so env must outlive the dispatcher's use of it; the
    // context is left untouched, so runCommand answers false for COMMAND?.
    env.dispatcher.setAction(QString::fromLatin1(kw::CommandAsk), [&env](CommandContext &) { askForCommand(env); });
}
