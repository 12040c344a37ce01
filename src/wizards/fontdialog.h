#pragma once

#include "wizards/fontgenerator.h"
#include "wizards/pagewizarddialog.h"

class EditorPane;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QSlider;

/// The font wizard: FONT, style and background tags around the selected text.
/// OK leaves the opening part, the text and the closing part in the shared
/// slots (wizardResult, wizardSelection, wizardClosingPart).
class FontDialog : public PageWizardDialog
{
    Q_OBJECT
public:
    /// \a pane holds the selection to wrap; may be nullptr.
    FontDialog(ActionEnv &env, EditorPane *pane, QWidget *parent = nullptr);

    FontOptions options() const;
    QLabel *example() const { return m_example; }
    /// Sets the text colour sliders (as the colour dialog does).
    void setTextColour(const QColor &colour);
    /// Sets the background colour (as the colour dialog does).
    void setBackground(const QColor &colour);

private:
    void buildParts();
    void refreshExample();
    void changeFace();

    EditorPane *m_pane;
    QComboBox *m_size;
    QCheckBox *m_bold;
    QCheckBox *m_italic;
    QCheckBox *m_underline;
    QCheckBox *m_emphasized;
    QCheckBox *m_strong;
    QCheckBox *m_blinking;
    QCheckBox *m_superscript;
    QCheckBox *m_subscript;
    QCheckBox *m_big;
    QCheckBox *m_small;
    QLineEdit *m_face;
    QSlider *m_red;
    QSlider *m_green;
    QSlider *m_blue;
    QFrame *m_swatch;
    QString m_background;
    QLabel *m_example;
    QPlainTextEdit *m_text;
};

/// WIZARD}FONT: the wizard, then its parts around the text in place of the
/// selection (the text selected again when "Keep Selected Text" is on).
void runFontWizard(ActionEnv &env);
