#pragma once

#include "dialogs/wizarddialog.h"

#include <optional>

class QListWidget;
class QListWidgetItem;

/// "Choose A Local Anchor": the named anchors of the active document; its
/// result is the chosen "#name" (no slot is written: the dialogs that open it
/// take the answer).
class LocalAnchorDialog : public WizardDialog
{
    Q_OBJECT
public:
    static constexpr const char *Caption = "Choose A Local Anchor";

    explicit LocalAnchorDialog(ActionEnv &env, QWidget *parent = nullptr);

    /// Runs the chooser: the chosen entry ("#name"), or nothing when cancelled.
    static std::optional<QString> choose(ActionEnv &env, QWidget *parent);

private:
    void chooseSelected();

    QListWidget *m_list = nullptr;
};
