#pragma once

#include "dialogs/wizarddialog.h"

class QListWidget;

/// "Date and Time": the current date and time in twenty forms; its result is
/// the chosen text (TIMEDATE writes it, or the cancel marker, into wizardResult).
class TimeDateDialog : public WizardDialog
{
    Q_OBJECT
public:
    static constexpr const char *Caption = "Date and Time";
    static constexpr const char *CancelMarker = "&^^&^&&^&&^";

    explicit TimeDateDialog(ActionEnv &env, QWidget *parent = nullptr);

    /// Runs the dialog: the chosen text, or nothing when cancelled.
    static std::optional<QString> run(ActionEnv &env);

private:
    void choose();

    QListWidget *m_list = nullptr;
};
