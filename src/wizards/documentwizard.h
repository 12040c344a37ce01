#pragma once

#include "wizards/colourschemes.h"
#include "wizards/documentwizardtext.h"
#include "dialogs/wizarddialog.h"

#include <array>

class EditorPane;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QSlider;
class QTabWidget;

/// The document wizard: the page's title, META text, background and five
/// colours, read from the active document and written back into it on OK;
/// its result is the rewritten page.
class DocumentWizard : public WizardDialog
{
    Q_OBJECT
public:
    static constexpr const char *Caption = "Document Wizard";
    static constexpr const char *CancelQuestion = "Quit Document Wizard and lose all changes ?";
    static constexpr const char *LongPageQuestion = "This may take a while .. are you sure ?";
    static constexpr const char *SureTitle = "Are you sure ?";
    static constexpr const char *SchemesMissing = "Using Default values";
    static constexpr const char *SchemesMissingTitle = "Setup File Not Found";
    static constexpr const char *UserDefined = "User Defined";
    static constexpr int LongPage = 8000;
    static constexpr int HelpContext = 108;

    DocumentWizard(ActionEnv &env, EditorPane *pane, QWidget *parent = nullptr);

    /// What OK would write.
    DocumentFacts facts() const;
    /// The colour being edited (0 background … 4 active link).
    int editing() const { return m_editing; }
    void selectColour(int index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void loadSchemes();
    void saveScheme();
    void readPage();
    void showColours();
    void storeSliders();
    void sliderMoved();
    void showReadout();
    void chooseColour();
    void normal();
    void restore();
    void schemeChosen(int index);
    void accept() override;

    EditorPane *m_pane;
    QTabWidget *m_tabs = nullptr;
    QLineEdit *m_title = nullptr;
    QPlainTextEdit *m_meta = nullptr;
    QLineEdit *m_background = nullptr;
    QCheckBox *m_fixed = nullptr;
    QFrame *m_preview = nullptr;
    std::array<QLabel *, 4> m_samples{};
    QLabel *m_editingCaption = nullptr;
    std::array<QSlider *, 3> m_sliders{};
    QFrame *m_swatch = nullptr;
    QLabel *m_readout = nullptr;
    QCheckBox *m_hex = nullptr;
    QCheckBox *m_bold = nullptr;
    QComboBox *m_schemeList = nullptr;
    QList<ColourScheme> m_schemes;
    PageColours m_colours;
    int m_editing = 0;
    bool m_loading = false;
};

namespace documentwizard {

/// Replaces the whole text of \a pane with \a text as one undo step.
void replaceWholeText(EditorPane &pane, const QString &text);

}  // namespace documentwizard
