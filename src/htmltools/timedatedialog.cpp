/*
 * Shows a tool window listing the current date and time in the forms that datetimeformats::entries
 * gives for the system locale, and returns the text the user picks. The constructor fills the list
 * once, selects its first row and wires OK, Enter and double click to choose. choose hands the
 * current row's text to finishWith. run builds the dialog over the documents' dialog parent, runs
 * it through env.dialogs and returns what the wizard base holds as its result.
 */
#include "htmltools/timedatedialog.h"

#include "command/actionenv.h"
#include "htmltools/datetimeformats.h"
#include "platform/dialogrunner.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
WizardProfile timeDateProfile()
{
    WizardProfile profile;
    profile.caption = TimeDateDialog::Caption;
    profile.objectName = "frmTimeDate";
    profile.normalise = false;
    return profile;
}
}  // namespace

TimeDateDialog::TimeDateDialog(ActionEnv &env, QWidget *parent) : WizardDialog(env, timeDateProfile(), parent)
{
    setWindowFlags(windowFlags() | Qt::Tool);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("List1"));
    QPalette p = m_list->palette();
    p.setColor(QPalette::Base, Qt::yellow);
    p.setColor(QPalette::Text, Qt::black);
    m_list->setPalette(p);
    // The times are read once, when the dialog is built, and do not advance while it is open.
    m_list->addItems(datetimeformats::entries(QDateTime::currentDateTime(), QLocale::system()));
    // Row 0 is current from the start, so OK alone picks the first form.
    m_list->setCurrentRow(0);
    // Every entry in view, without a scroll bar.
    m_list->setMinimumSize(m_list->sizeHintForColumn(0) + 40,
                           m_list->sizeHintForRow(0) * m_list->count() + 2 * m_list->frameWidth() + 4);

    QPushButton *ok = makeButton(tr("&OK"), "cmdOK", true);
    QPushButton *cancel = makeCancelButton();
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto *main = new QVBoxLayout(this);
    main->addWidget(m_list, 1);
    main->addLayout(buttons);
    // A fixed-size constraint ties the window to its layout's size hint, so the list's minimum
    // size sets the window size.
    main->setSizeConstraint(QLayout::SetFixedSize);

    connect(ok, &QPushButton::clicked, this, &TimeDateDialog::choose);
    // Enter in the list and a double click both choose.
    connect(m_list, &QListWidget::itemActivated, this, &TimeDateDialog::choose);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &TimeDateDialog::choose);
    m_list->setFocus();
    finishLoad();
}

void TimeDateDialog::choose()
{
    // With no current item (an empty list) nothing happens and the dialog stays open.
    if (QListWidgetItem *item = m_list->currentItem())
        finishWith(item->text());
}

std::optional<QString> TimeDateDialog::run(ActionEnv &env)
{
    TimeDateDialog dialog(env, env.documents.dialogParent());
    env.dialogs.run(dialog);
    return dialog.result();
}
