#pragma once

#include "wizards/embedgenerator.h"
#include "wizards/pagewizarddialog.h"

class QLineEdit;

/// The embedded-document dialog: collects EmbedOptions; its result is the EMBED tag.
class EmbedDialog : public PageWizardDialog
{
    Q_OBJECT
public:
    explicit EmbedDialog(ActionEnv &env, QWidget *parent = nullptr);

    EmbedOptions options() const;

private:
    QLineEdit *m_file;
    QLineEdit *m_width;
    QLineEdit *m_height;
};
