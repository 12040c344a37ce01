#pragma once

#include <QDialog>
#include <QStringList>
#include <optional>

struct ActionEnv;
class QComboBox;

/// The Command dialog: a command typed or picked from the history, run on
/// "Run Command".
class CommandDialog : public QDialog
{
    Q_OBJECT
public:
    static constexpr const char *Caption = "Command";
    static constexpr const char *AlreadyAsking = "All Ready Asking for Command";

    explicit CommandDialog(ActionEnv &env, QWidget *parent = nullptr);

    QComboBox *comboBox() const { return m_combo; }
    /// The command to run once the dialog has closed with Accepted.
    QString command() const { return m_command; }
    /// What the last command browser opened from here leaves in wizardResult
    /// (CommandPick::answer); nothing when none opened.
    const std::optional<QString> &answer() const { return m_answer; }

private:
    void runCommand();
    void browse();

    ActionEnv &m_env;
    QComboBox *m_combo = nullptr;
    QString m_command;
    std::optional<QString> m_answer;
};

/// COMMAND?: opens the Command dialog, leaves the answer of a command browser
/// opened from it in wizardResult, and runs the command it gives.
void askForCommand(ActionEnv &env);

/// "Save as Macro...": asks for a macro name and writes \a commands (history
/// entries, oldest first) as a new ".qms" macro in the program folder.
/// Returns the file name written, or an empty text.
QString saveHistoryAsMacro(ActionEnv &env, const QStringList &commands);

/// Registers COMMAND?.
void registerCommandLineActions(ActionEnv &env);
