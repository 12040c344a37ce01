/*
 * Shows the anchor names that linkgen::scanAnchors finds in the current editor pane's text, and
 * hands the chosen one back through finishWith. The constructor builds the widgets, fills the list
 * under a busy pointer, wires OK and double-click, and then calls finishLoad. choose() builds the
 * dialog, runs it and returns result(), which is empty when the dialog is cancelled.
 */
#include "dialogs/localanchordialog.h"

#include "command/actionenv.h"
#include "command/appstate.h"
#include "command/busypointer.h"
#include "document/editorpane.h"
#include "platform/dialogrunner.h"
#include "dialogs/linkgen.h"
#include "dialogs/wizardservices.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
WizardProfile localAnchorProfile()
{
    WizardProfile profile;
    profile.caption = LocalAnchorDialog::Caption;
    profile.objectName = "Internal";
    profile.helpContext = wizardservices::LocalAnchorHelp;
    // The anchor text goes back exactly as listed, with no tag-case normalising.
    profile.normalise = false;
    return profile;
}
}  // namespace

LocalAnchorDialog::LocalAnchorDialog(ActionEnv &env, QWidget *parent) : WizardDialog(env, localAnchorProfile(), parent)
{
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("List1"));
    m_list->setMinimumSize(260, 180);
    auto *label = new QLabel(tr("&Anchors :"), this);
    label->setBuddy(m_list);
    QPushButton *ok = makeButton(tr("&OK"), "cmdOK", true);
    ok->setDefault(true);
    QPushButton *help = makeHelpButton();
    QPushButton *cancel = makeCancelButton();

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(help);
    buttons->addWidget(cancel);
    auto *main = new QVBoxLayout(this);
    main->addWidget(label);
    main->addWidget(m_list, 1);
    main->addLayout(buttons);
    main->setSizeConstraint(QLayout::SetFixedSize);

    // The busy pointer covers only the scan. When there is no current pane, the list stays empty.
    BusyPointer busy(env.documents);
    if (EditorPane *pane = env.documents.currentPane())
        m_list->addItems(linkgen::scanAnchors(pane->text()));
    busy.end();

    connect(ok, &QPushButton::clicked, this, &LocalAnchorDialog::chooseSelected);
    connect(m_list, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem *item) { finishWith(item->text()); });
    finishLoad();
}

void LocalAnchorDialog::chooseSelected()
{
    // With a single entry, OK takes it even when the user selected nothing.
    if (m_list->count() == 1)
        m_list->setCurrentRow(0);
    QListWidgetItem *item = m_list->currentItem();
    // With nothing selected, OK still closes with Accepted, and the result is an empty string
    // rather than no value.
    finishWith(item && item->isSelected() ? item->text() : QString());
}

std::optional<QString> LocalAnchorDialog::choose(ActionEnv &env, QWidget *parent)
{
    LocalAnchorDialog dialog(env, parent);
    env.dialogs.run(dialog);
    return dialog.result();
}
