#pragma once

#include <QDialog>
#include <optional>

struct ActionEnv;
class QPlainTextEdit;

/// The Macro Editor: edits the macro \a name of the program folder, starting
/// from \a text (the file's text, CR LF line ends), and saves it there.
class MacroEditor : public QDialog
{
    Q_OBJECT
public:
    static constexpr const char *CancelMarker = "<--``3234";
    static constexpr const char *Caption = "Macro Editor";
    static constexpr const char *FramePrefix = "Macro - ";

    MacroEditor(ActionEnv &env, const QString &name, const QString &text, QWidget *parent = nullptr);

    QPlainTextEdit *textBox() const { return m_text; }
    /// Writes the text to the file; on failure shows the platform's error
    /// text and returns false (the editor stays open with the text).
    bool save();
    /// What the command that opened the editor leaves in wizardResult: the
    /// cancel marker after Cancel or the close box, else the answer of the
    /// last command browser opened from here; nothing when neither happened.
    const std::optional<QString> &answer() const { return m_answer; }

private:
    void insertCommand();

    ActionEnv &m_env;
    QString m_name;
    QPlainTextEdit *m_text = nullptr;
    std::optional<QString> m_answer;
};
