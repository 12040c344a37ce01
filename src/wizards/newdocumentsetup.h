#pragma once

#include "wizards/newdocumentgenerator.h"
#include "dialogs/wizarddialog.h"

class QCheckBox;
class QLineEdit;

/// The new-document setup: which skeleton tags a new page starts with. OK
/// leaves the skeleton in wizardResult and its caret in caret(); Blank an
/// empty page; Cancel its marker.
class NewDocumentSetup : public WizardDialog
{
    Q_OBJECT
public:
    static constexpr const char *Caption = "New Document Setup";
    static constexpr const char *CancelQuestion = "Cancel New Document ?";
    static constexpr int HelpContext = 107;

    explicit NewDocumentSetup(ActionEnv &env, QWidget *parent = nullptr);

    NewDocumentOptions options() const;
    /// Where the caret goes in the new page (0-based CR LF offset).
    int caret() const { return m_caret; }

private:
    QCheckBox *m_html = nullptr;
    QCheckBox *m_body = nullptr;
    QCheckBox *m_head = nullptr;
    QCheckBox *m_date = nullptr;
    QCheckBox *m_address = nullptr;
    QCheckBox *m_netscape = nullptr;
    QLineEdit *m_title = nullptr;
    QLineEdit *m_base = nullptr;
    QLineEdit *m_comments = nullptr;
    int m_caret = 0;
};
