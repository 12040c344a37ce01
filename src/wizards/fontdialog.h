#pragma once

#include "wizards/fontgenerator.h"
#include "wizards/pagewizarddialog.h"

#include <optional>

class EditorPane;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QSlider;

/// What the font wizard puts in place of the selection: the text between an
/// opening and a closing part.
struct FontWrap {
    QString opening;
    QString text;  // line breaks as CR LF
    QString closing;
};

/// The font wizard: FONT, style and background tags around the selected text.
/// OK empties the pane's selection and answers with the parts and the text;
/// Quick answers with plain FONT tags around the text.
class FontDialog : public PageWizardDialog
{
    Q_OBJECT
public:
    /// \a pane holds the selection to wrap; may be nullptr.
    FontDialog(ActionEnv &env, EditorPane *pane, QWidget *parent = nullptr);

    /// Runs the wizard on the selection of \a pane: its answer, nothing when cancelled.
    static std::optional<FontWrap> run(ActionEnv &env, EditorPane *pane);

    /// The answer of OK or Quick; nothing when cancelled or closed without one.
    const std::optional<FontWrap> &wrap() const { return m_wrap; }

    FontOptions options() const;
    QLabel *example() const { return m_example; }
    /// Sets the text colour sliders (as the colour dialog does).
    void setTextColour(const QColor &colour);
    /// Sets the background colour (as the colour dialog does).
    void setBackground(const QColor &colour);

private:
    /// The text field with the pane's CR LF line breaks.
    QString paneText() const;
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
    std::optional<FontWrap> m_wrap;
};
