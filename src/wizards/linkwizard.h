#pragma once

#include "dialogs/wizarddialog.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

/// The Link Wizard: an A HREF link around the selected text; its result is
/// the link in the preferred tag case.
class LinkWizard : public WizardDialog
{
    Q_OBJECT
public:
    static constexpr const char *Caption = "Link Wizard";
    static constexpr const char *InternalMarker = "( Internal )";
    /// The product's home page, the target of "Link to US!".
    static constexpr const char *HomePage = "http://www.vornic.example/html97/";

    explicit LinkWizard(ActionEnv &env, QWidget *parent = nullptr);

private:
    QString linkHtml() const;
    void updateInternalMarker();
    void chooseLocalAnchor();

    QLineEdit *m_url = nullptr;
    QLabel *m_internal = nullptr;
    QLineEdit *m_name = nullptr;
    QComboBox *m_target = nullptr;
    QPlainTextEdit *m_text = nullptr;
};
