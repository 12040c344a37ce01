#pragma once

#include "web/browserlist.h"

#include <QDialog>

struct ActionEnv;
class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

/// The Browser Information dialog (Addbrowser): name, program, kind and
/// command template of one browser. Ends accepted on "&Done".
class BrowserInfoDialog : public QDialog
{
    Q_OBJECT
public:
    static constexpr const char *Caption = "Browser Information";
    static constexpr const char *LocationTitle = "Browser Location ?";

    BrowserInfoDialog(ActionEnv &env, const BrowserEntry &entry, QWidget *parent = nullptr);

    /// The entry as the fields now describe it (the kind unchanged when no option is selected).
    BrowserEntry entry() const;

    /// "...": the program chosen in a file dialog, with its kind and name recognised.
    void chooseLocation();
    /// Applies a chosen program path as "..." does after the file dialog.
    void takeLocation(const QString &path);

    QLineEdit *nameEdit() const { return m_name; }
    QLineEdit *locationEdit() const { return m_location; }
    QComboBox *commandBox() const { return m_command; }
    QLabel *ddeLabel() const { return m_ddeLabel; }
    QRadioButton *kindButton(const QString &kind) const;

private:
    void selectKind(const QString &kind);
    void showDdeLabel();

    ActionEnv &m_env;
    BrowserEntry m_entry;
    QLineEdit *m_name = nullptr;
    QLineEdit *m_location = nullptr;
    QComboBox *m_command = nullptr;
    QLabel *m_ddeLabel = nullptr;
    QButtonGroup *m_kinds = nullptr;
};
