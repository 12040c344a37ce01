/*
 * Gives the page wizards shortcuts over WizardDialog and the ActionEnv: the application state and
 * tag-case setting, buttons appended to a layout row with their click handlers, and colour and
 * file pickers run through the environment's dialog service.
 */
#include "wizards/pagewizarddialog.h"

#include "command/actionenv.h"
#include "command/appstate.h"
#include "document/locallink.h"
#include "platform/commondialogs.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QPushButton>

PageWizardDialog::PageWizardDialog(ActionEnv &env, const WizardProfile &profile, QWidget *parent)
    : WizardDialog(env, profile, parent)
{
}

AppState &PageWizardDialog::state() const { return env().state; }

bool PageWizardDialog::uppercaseTags() const { return env().state.settings.uppercaseTags; }

void PageWizardDialog::watchTyping(QComboBox *combo)
{
    // Every change to the combo's edit text, one per keystroke, marks the dialog changed.
    connect(combo, &QComboBox::editTextChanged, this, [this] { markChanged(); });
}

QPushButton *PageWizardDialog::addButton(QBoxLayout *row, const QString &caption, std::function<void()> handler)
{
    QPushButton *button = makeButton(caption, "");
    // The handler is moved into the slot lambda, which keeps it for as long as the connection
    // lives.
    connect(button, &QPushButton::clicked, this, [handler = std::move(handler)] { handler(); });
    row->addWidget(button);
    return button;
}

QPushButton *PageWizardDialog::addHelpButton(QBoxLayout *row)
{
    QPushButton *button = makeHelpButton();
    row->addWidget(button);
    return button;
}

QPushButton *PageWizardDialog::addCancelButton(QBoxLayout *row)
{
    QPushButton *button = makeCancelButton();
    row->addWidget(button);
    return button;
}

std::optional<QColor> PageWizardDialog::pickColour(const QColor &initial)
{
    return commondialogs::pickColour(env().dialogs, this, initial);
}

QString PageWizardDialog::pickFilePath(const QString &title, const QString &folder, const QString &pipeFilter)
{
    return commondialogs::openFileName(env().dialogs, this, title, folder, pipeFilter);
}

QString PageWizardDialog::pickFileLink(const QString &title, const QString &folder, const QString &pipeFilter)
{
    const QString path = pickFilePath(title, folder, pipeFilter);
    // A cancelled pick gives an empty path and so an empty link; otherwise the path becomes an
    // encoded URL according to the local-link settings.
    return path.isEmpty() ? QString() : localPathToUrl(path, env().state.settings, LocalLinkForm::Encoded);
}
