#pragma once

#include "dialogs/wizarddialog.h"

class QLineEdit;

/// "Insert An Anchor": asks for an anchor name and hands it back in upper
/// case in wizardResult (its cancel marker when cancelled; the caller puts
/// the marker there before opening it).
class AnchorDialog : public WizardDialog
{
    Q_OBJECT
public:
    static constexpr const char *Caption = "Insert An Anchor";
    static constexpr const char *Prompt =
        "Please enter an name for your your new anchor.  Make sure it's a unique anchor name or you may have "
        "problems jumping to it.";
    static constexpr const char *BrowseTitle = "Anchor ?";

    explicit AnchorDialog(ActionEnv &env, QWidget *parent = nullptr);

private:
    QLineEdit *m_name = nullptr;
};
