#pragma once

#include "dialogs/wizarddialog.h"

class QLineEdit;

/// "Base": builds a BASE tag from a link and a target; its result is the tag
/// in the preferred tag case.
class BaseDialog : public WizardDialog
{
    Q_OBJECT
public:
    static constexpr const char *Caption = "Base";

    explicit BaseDialog(ActionEnv &env, QWidget *parent = nullptr);

private:
    QString html() const;

    QLineEdit *m_link = nullptr;
    QLineEdit *m_target = nullptr;
};
