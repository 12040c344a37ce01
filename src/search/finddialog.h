#pragma once

#include <QDialog>

struct ActionEnv;
class QCheckBox;
class QComboBox;
class QPushButton;
class QRadioButton;

/// The Find dialog (frmFind): "&Find" runs one search step on the current
/// pane and leaves the dialog open; closing it keeps the text and the case
/// choice in the shared search state.
class FindDialog : public QDialog
{
    Q_OBJECT
public:
    static constexpr const char *Caption = "Find";

    /// \a initialText fills the combo box (the selection or the search text).
    FindDialog(ActionEnv &env, const QString &initialText, QWidget *parent = nullptr);

    void done(int result) override;

private:
    void findClicked();

    ActionEnv &m_env;
    QComboBox *m_what = nullptr;
    QCheckBox *m_matchCase = nullptr;
    QRadioButton *m_up = nullptr;
    QRadioButton *m_down = nullptr;
    QPushButton *m_find = nullptr;
};
