#pragma once

#include <QDialog>

struct ActionEnv;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

/// The Replace dialog: Replace All over the current pane in the direction
/// the dialog shows (All Document from the top).
class ReplaceDialog : public QDialog
{
    Q_OBJECT
public:
    static constexpr const char *Caption = "Replace";

    ReplaceDialog(ActionEnv &env, const QString &initialText, QWidget *parent = nullptr);

    void reject() override;

private:
    void replaceAllClicked();
    void updateReplaceAll();
    void keepChoices();

    ActionEnv &m_env;
    QComboBox *m_what = nullptr;
    QLineEdit *m_with = nullptr;
    QCheckBox *m_matchCase = nullptr;
    QRadioButton *m_up = nullptr;
    QRadioButton *m_down = nullptr;
    QRadioButton *m_all = nullptr;
    QPushButton *m_replaceAll = nullptr;
};
