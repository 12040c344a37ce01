#pragma once

#include <QDialog>
#include <optional>

struct ActionEnv;
class CustomIconPanel;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

/// The Custom Button editor: caption, icon, action and command of the current
/// custom button; "Save Changes" stores them and writes the settings file.
class CustomButtonEditor : public QDialog
{
    Q_OBJECT
public:
    static constexpr const char *Caption = "Custom Button";
    static constexpr const char *Heading = "Custom button";
    static constexpr const char *CommandCaption = "C&ommand";
    static constexpr const char *MacroCaption = "Macro &Location";
    static constexpr const char *MacroTitle = "Macro ?";
    static constexpr const char *MacroFilter = "Vornic HTML Macros|*.qms;*.mcr;*.mac";

    explicit CustomButtonEditor(ActionEnv &env, QWidget *parent = nullptr);

    int action() const;
    int chosenIcon() const { return m_icon; }
    /// Stores the fields into the record and writes the settings file.
    void saveChanges();
    /// What the command that opened the editor leaves in wizardResult: the
    /// last macro file or command browser answer picked here; nothing when
    /// neither was opened (a file dialog cancelled leaves nothing either).
    const std::optional<QString> &answer() const { return m_answer; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showAction();
    void chooseIcon(int index);
    void chooseMacro();
    void browseCommands();

    ActionEnv &m_env;
    int m_number;
    int m_icon;
    QLineEdit *m_description = nullptr;
    QToolButton *m_iconBox = nullptr;
    QLabel *m_iconLabel = nullptr;
    CustomIconPanel *m_icons = nullptr;
    QRadioButton *m_actions[3] = {};
    QLabel *m_commandLabel = nullptr;
    QLineEdit *m_command = nullptr;
    QPushButton *m_qms = nullptr;
    QPushButton *m_file = nullptr;
    std::optional<QString> m_answer;
};
