#pragma once

#include "wizards/newdocumentgenerator.h"
#include "dialogs/wizarddialog.h"

class QCheckBox;
class QLineEdit;

/// The new-document setup: which skeleton tags a new page starts with. OK
/// answers with the skeleton and its caret, Blank with an empty page, Cancel
/// with nothing (NEWSETUP writes the text, or the cancel marker, into wizardResult).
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
    /// The page OK or Blank made, nothing when cancelled.
    std::optional<NewDocumentPage> page() const;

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
