#pragma once

#include "dialogs/wizarddialog.h"

class QListWidget;

/// "Date and Time": the current date and time in twenty forms; the chosen
/// text in wizardResult, or the cancel marker.
class TimeDateDialog : public WizardDialog
{
    Q_OBJECT
public:
    static constexpr const char *Caption = "Date and Time";
    static constexpr const char *CancelMarker = "&^^&^&&^&&^";

    explicit TimeDateDialog(ActionEnv &env, QWidget *parent = nullptr);

    /// Runs the dialog; the result is in wizardResult.
    static void run(ActionEnv &env);

private:
    void choose();

    QListWidget *m_list = nullptr;
};
