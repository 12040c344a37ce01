#pragma once

#include <QDialog>

struct ActionEnv;
class QPlainTextEdit;

/// The Macro Editor: edits the macro named by wizardSelection, starting from
/// the text in wizardResult, and saves it into the program folder.
class MacroEditor : public QDialog
{
    Q_OBJECT
public:
    static constexpr const char *CancelMarker = "<--``3234";
    static constexpr const char *Caption = "Macro Editor";
    static constexpr const char *FramePrefix = "Macro - ";

    explicit MacroEditor(ActionEnv &env, QWidget *parent = nullptr);

    QPlainTextEdit *textBox() const { return m_text; }
    /// Writes the text to the file; on failure shows the platform's error
    /// text and returns false (the editor stays open with the text).
    bool save();

private:
    void insertCommand();

    ActionEnv &m_env;
    QString m_name;
    QPlainTextEdit *m_text = nullptr;
};
