#pragma once

#include <QDialog>
#include <functional>
#include <optional>
#include <utility>

struct ActionEnv;
class QListWidget;

/// The Macro dialog: lists the macros of the program folder and runs,
/// creates, edits and deletes them.
class MacroDialog : public QDialog
{
    Q_OBJECT
public:
    /// RunMacro(full path), supplied by the caller.
    using RunMacro = std::function<void(const QString &path)>;

    static constexpr const char *Caption = "Macro";
    static constexpr const char *Frame = "Available Macros";
    static constexpr const char *NoMacroSelected = "No Macros Selected";
    static constexpr const char *NewPrompt = "Please enter the new Macro`s Name / Description";
    static constexpr const char *NewTitle = "Macro Name ?";
    static constexpr const char *NewDefault = "New Macro";
    static constexpr const char *BadName = "A Macro name can't hold a folder: ";
    static constexpr const char *CannotOpen = "Can't open file: ";
    static constexpr const char *DeleteQuestion = "Delete Macro Forever ?";
    static constexpr const char *DeleteTitle = "Are you sure ?";
    static constexpr const char *CannotDelete = "Can`t Delete `";

    MacroDialog(ActionEnv &env, RunMacro runMacro, QWidget *parent = nullptr);

    /// What the dialog's steps leave for the macro language: in wizardResult
    /// the text handed to the editor (empty for a new macro), the editor's
    /// cancel marker or a command browser's answer; in wizardSelection the
    /// macro's name. Each holds the last step's, nothing when no step wrote it.
    struct Answers {
        std::optional<QString> result;
        std::optional<QString> selection;
    };
    /// The answers not yet taken; taking them clears them.
    Answers takeAnswers() { return std::exchange(m_answers, {}); }

    QListWidget *fileList() const { return m_files; }
    void refresh();

    void runSelected();
    void newMacro();
    void editSelected();
    void deleteSelected();

private:
    QString selectedName() const;
    void openEditor(const QString &name, const QString &text);

    ActionEnv &m_env;
    RunMacro m_runMacro;
    QListWidget *m_files = nullptr;
    Answers m_answers;
};

/// Opens the Macro dialog modally; its answers go into wizardResult and
/// wizardSelection before a macro it runs starts, and when it closes.
void showMacroDialog(ActionEnv &env, const MacroDialog::RunMacro &runMacro);
/// The Macro dialog whose Run runs the chosen macro (Tools menu "Macro
/// Scripts", start-up choice "Run A Macro").
void openMacroDialog(ActionEnv &env);
/// Registers MACROS?.
void registerMacroDialogActions(ActionEnv &env);
