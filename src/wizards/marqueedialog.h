#pragma once

#include "wizards/marqueegenerator.h"
#include "wizards/pagewizarddialog.h"

class EditorPane;
class QComboBox;
class QFrame;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QSlider;

/// The marquee wizard: a MARQUEE element around the selected text; its result
/// is the element (WIZARD}MARQUEE puts it in place of the pane's selection).
class MarqueeDialog : public PageWizardDialog
{
    Q_OBJECT
public:
    /// \a pane holds the selection the text starts from; may be nullptr.
    MarqueeDialog(ActionEnv &env, EditorPane *pane, QWidget *parent = nullptr);

    MarqueeOptions options() const;

private:
    struct ColourSliders {
        QSlider *red;
        QSlider *green;
        QSlider *blue;
        QFrame *swatch;
        QColor colour() const;
        void set(const QColor &colour) const;
    };
    QGroupBox *colourGroup(const QString &title, const QColor &start, const QString (&captions)[3], ColourSliders &sliders);
    static void paint(const ColourSliders &sliders);

    EditorPane *m_pane;
    QPlainTextEdit *m_text;
    QRadioButton *m_alignNone;
    QRadioButton *m_alignTop;
    QRadioButton *m_alignMiddle;
    QRadioButton *m_alignBottom;
    QComboBox *m_behavior;
    QComboBox *m_loop;
    QRadioButton *m_left;
    QRadioButton *m_right;
    QLineEdit *m_step;
    QLineEdit *m_delay;
    QLineEdit *m_height;
    QLineEdit *m_width;
    QRadioButton *m_pixels;
    QRadioButton *m_percent;
    QLineEdit *m_hspace;
    QLineEdit *m_vspace;
    ColourSliders m_back{};
    ColourSliders m_fore{};
};

