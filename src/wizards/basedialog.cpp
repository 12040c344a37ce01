/*
 * Builds the Base dialog on WizardDialog: a link field with stored-URL and URL-wizard pickers, and
 * a target field. Done ends the dialog with the BASE tag that linkgen::generateBase builds from
 * both fields. Preview shows the same tag, so what is previewed is what Done returns.
 */
#include "wizards/basedialog.h"

#include "dialogs/linkgen.h"
#include "dialogs/urlpickerbuttons.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Only the caption and object name are set; the rest of the profile keeps its default values.
WizardProfile baseProfile()
{
    WizardProfile profile;
    profile.caption = BaseDialog::Caption;
    profile.objectName = "Base";
    return profile;
}
}  // namespace

BaseDialog::BaseDialog(ActionEnv &env, QWidget *parent) : WizardDialog(env, baseProfile(), parent)
{
    m_link = new QLineEdit(this);
    m_link->setObjectName(QStringLiteral("Text1"));
    m_link->setMinimumWidth(300);
    auto *linkLabel = new QLabel(tr("Li&nk To"), this);
    linkLabel->setBuddy(m_link);
    auto *pickers = new UrlPickerButtons(env, m_link, UrlPickerButtons::StoredUrlButton | UrlPickerButtons::UrlWizardButton,
                                         this);
    m_target = new QLineEdit(this);
    m_target->setObjectName(QStringLiteral("Text2"));
    auto *targetLabel = new QLabel(tr("&Target"), this);
    targetLabel->setBuddy(m_target);

    QPushButton *doneButton = makeButton(tr("&Done"), "cmdDone", true);
    // Done is the default button, so Enter in either field finishes the dialog.
    doneButton->setDefault(true);
    QPushButton *preview = makeButton(tr("&Preview"), "cmdPreview");
    QPushButton *help = makeHelpButton();
    QPushButton *cancel = makeCancelButton();

    auto *fields = new QGridLayout;
    fields->addWidget(linkLabel, 0, 0);
    fields->addWidget(m_link, 0, 1);
    fields->addWidget(pickers, 0, 2);
    fields->addWidget(targetLabel, 1, 0);
    fields->addWidget(m_target, 1, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(doneButton);
    buttons->addWidget(preview);
    buttons->addWidget(help);
    buttons->addWidget(cancel);
    auto *main = new QVBoxLayout(this);
    main->addLayout(fields);
    main->addLayout(buttons);
    main->setSizeConstraint(QLayout::SetFixedSize);

    connect(doneButton, &QPushButton::clicked, this, [this] { finishWith(html()); });
    connect(preview, &QPushButton::clicked, this, [this] { showPreview(html()); });
    finishLoad();
}

// The tag is rebuilt from the fields on each call, so it always matches their current text.
QString BaseDialog::html() const { return linkgen::generateBase({m_link->text(), m_target->text()}); }
