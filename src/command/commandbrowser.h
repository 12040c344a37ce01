#pragma once

#include <QDialog>
#include <QStringList>
#include <optional>

struct ActionEnv;
class QLineEdit;
class QListWidget;

/// The command browser "QMS Commands": lists the commands of commands.dat
/// with their sub-commands and helps to assemble a command string.
class CommandBrowser : public QDialog
{
    Q_OBJECT
public:
    static constexpr const char *CancelMarker = "&*&^**&**&";
    static constexpr const char *Caption = "QMS Commands";
    static constexpr const char *NotFound = "Commands.dat Not Found";

    explicit CommandBrowser(ActionEnv &env, QWidget *parent = nullptr);

    /// Reads commands.dat of the program folder into the lists; false when it cannot be read.
    bool load();
    QString command() const;

private:
    void pickCommand(int row);
    void append(const QString &text);
    void chooseFile();
    void finish(bool ok);

    ActionEnv &m_env;
    QStringList m_syntaxes;  // the hidden list, one syntax line per command
    QListWidget *m_commands = nullptr;
    QListWidget *m_sub1 = nullptr;
    QListWidget *m_sub2 = nullptr;
    QLineEdit *m_command = nullptr;
};

/// What the command browser answered.
struct CommandPick {
    /// The assembled command after OK; nothing after Cancel or the close box,
    /// or when the browser could not open.
    std::optional<QString> command;
    /// What the command that opened the browser leaves in wizardResult: the
    /// command after OK, else the cancel marker; nothing when the browser did
    /// not open.
    std::optional<QString> answer;
};

/// Opens the command browser modally. Without commands.dat it says so and
/// answers nothing. Writes no shared slot.
CommandPick browseCommands(ActionEnv &env);
