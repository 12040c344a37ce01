#pragma once

#include "wizards/bgsoundgenerator.h"
#include "wizards/pagewizarddialog.h"

class QComboBox;
class QLineEdit;

/// The background sound dialog: collects BgSoundOptions; its result is the BGSOUND tag.
class BgSoundDialog : public PageWizardDialog
{
    Q_OBJECT
public:
    explicit BgSoundDialog(ActionEnv &env, QWidget *parent = nullptr);

    BgSoundOptions options() const;

private:
    QLineEdit *m_file;
    QComboBox *m_loop;
};
