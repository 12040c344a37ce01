#pragma once

#include "dialogs/wizarddialog.h"

class QLineEdit;

/// "Insert An Anchor": asks for an anchor name; its result is the name in
/// upper case (ANCHOR? writes it, or the cancel marker, into wizardResult).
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
