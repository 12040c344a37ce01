/*
 * Builds the Insert An Anchor dialog on WizardDialog: a wrapped prompt, a name field with a browse
 * picker filtered by the default extension, and OK, Help and Cancel. OK and Enter in the field
 * both end the dialog with the typed name in upper case.
 */
#include "wizards/anchordialog.h"

#include "command/actionenv.h"
#include "command/appstate.h"
#include "dialogs/urlpickerbuttons.h"
#include "dialogs/wizardservices.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Only the caption, object name and help context are set, and normalise is turned off; the other
// profile fields keep their defaults.
WizardProfile anchorProfile()
{
    WizardProfile profile;
    profile.caption = AnchorDialog::Caption;
    profile.objectName = "Anchor";
    profile.helpContext = wizardservices::AnchorHelp;
    profile.normalise = false;
    return profile;
}
}  // namespace

AnchorDialog::AnchorDialog(ActionEnv &env, QWidget *parent) : WizardDialog(env, anchorProfile(), parent)
{
    auto *prompt = new QLabel(QString::fromLatin1(Prompt), this);
    prompt->setWordWrap(true);
    prompt->setFixedWidth(360);
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("Text1"));
    auto *nameLabel = new QLabel(tr("&Name :"), this);
    nameLabel->setBuddy(m_name);
    auto *pickers = new UrlPickerButtons(env, m_name, UrlPickerButtons::BrowseButton, this);
    pickers->setBrowse(QString::fromLatin1(BrowseTitle),
                       wizardservices::defaultExtensionFilter(env.state.settings.defaultExtension));

    QPushButton *ok = makeButton(tr("&OK"), "cmdOK", true);
    QPushButton *help = makeHelpButton();
    QPushButton *cancel = makeCancelButton();

    auto *nameRow = new QHBoxLayout;
    nameRow->addWidget(nameLabel);
    nameRow->addWidget(m_name, 1);
    nameRow->addWidget(pickers);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(help);
    buttons->addWidget(cancel);
    auto *main = new QVBoxLayout(this);
    main->addWidget(prompt);
    main->addLayout(nameRow);
    main->addLayout(buttons);
    main->setSizeConstraint(QLayout::SetFixedSize);

    // One lambda serves both triggers, so both give the same result: typing top gives TOP.
    auto finish = [this] { finishWith(m_name->text().toUpper()); };
    connect(ok, &QPushButton::clicked, this, finish);
    // Enter in the name field is OK; the key goes no further.
    connect(m_name, &QLineEdit::returnPressed, this, finish);
    // finishLoad runs once every widget and connection is in place.
    finishLoad();
}
