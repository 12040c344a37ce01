#pragma once

#include "wizards/pagewizarddialog.h"
#include "wizards/rulegenerator.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

/// The horizontal rule dialog: collects RuleOptions; its result is the HR tag.
class RuleDialog : public PageWizardDialog
{
    Q_OBJECT
public:
    explicit RuleDialog(ActionEnv &env, QWidget *parent = nullptr);

    RuleOptions options() const;

private:
    QLineEdit *m_width;
    QRadioButton *m_percent;
    QRadioButton *m_pixels;
    QComboBox *m_alignment;
    QComboBox *m_thickness;
    QCheckBox *m_noShade;
};
