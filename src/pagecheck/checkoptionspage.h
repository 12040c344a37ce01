#pragma once

#include "options/optionsdialog.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class UserStore;

/// The "Check Page" page of the Options dialog: which markup warnings the
/// check shows and its accessibility checks, kept in the per-user store.
class CheckOptionsPage : public OptionsPage
{
    Q_OBJECT
public:
    static constexpr const char *Caption = "Check Page";

    CheckOptionsPage(UserStore &store, QWidget *parent = nullptr);
    void save() override;

private:
    UserStore &m_store;
    QCheckBox *m_showWarnings = nullptr;
    QComboBox *m_accessibility = nullptr;
    QLineEdit *m_hidden = nullptr;
};
