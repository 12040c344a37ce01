#pragma once

#include "dialogs/wizarddialog.h"

#include <optional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

/// The URL Wizard: a URL put together from a resource type and its parts; its
/// result is the URL as it stands in the field, not case-normalised.
class UrlWizard : public WizardDialog
{
    Q_OBJECT
public:
    static constexpr const char *Caption = "URL Wizard";
    static constexpr const char *FileTitle = "File URL ?";

    explicit UrlWizard(ActionEnv &env, QWidget *parent = nullptr);

    /// Runs the wizard: the URL, or nothing when cancelled.
    static std::optional<QString> ask(ActionEnv &env, QWidget *parent);

private:
    void assemble();
    void chooseLocalAnchor();

    QListWidget *m_type = nullptr;
    QLabel *m_serverLabel = nullptr;
    QLineEdit *m_server = nullptr;
    QLineEdit *m_port = nullptr;
    QLineEdit *m_dir = nullptr;
    QLineEdit *m_file = nullptr;
    QLineEdit *m_anchor = nullptr;
    QPushButton *m_local = nullptr;
    QLineEdit *m_url = nullptr;
    QList<QWidget *> m_pathFields;  // hidden for the mail and news types
};
