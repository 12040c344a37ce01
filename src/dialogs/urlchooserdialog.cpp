/*
 * Lists the stored URLs from the UrlList part of the application state, copies the picked entry's
 * URL into an editable field, and returns that field's text when Done is pressed. Selection
 * changes, clicks and double-clicks all go through showEntry, which fills the field. chooseUrl
 * closes the dialog only when the field is not empty. pick() runs the dialog and returns result(),
 * with no value on cancel.
 */
#include "dialogs/urlchooserdialog.h"

#include "command/actionenv.h"
#include "command/appstate.h"
#include "platform/dialogrunner.h"
#include "dialogs/urllist.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
WizardProfile chooserProfile()
{
    WizardProfile profile;
    profile.caption = UrlChooserDialog::Caption;
    profile.objectName = "PICKURL";
    // The URL goes back exactly as it stands in the field.
    profile.normalise = false;
    return profile;
}
}  // namespace

UrlChooserDialog::UrlChooserDialog(ActionEnv &env, QWidget *parent) : WizardDialog(env, chooserProfile(), parent)
{
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("List1"));
    m_list->setMinimumSize(420, 200);
    // Each line carries its own entry's URL, so a line always gives the entry it shows.
    const UrlList &urls = env.state.part<UrlList>();
    for (const UrlEntry &e : urls.entries) {
        // Free slots are skipped, so a row number need not match its entry index.
        if (e.url.isEmpty())
            continue;
        auto *item = new QListWidgetItem(urllist::chooserLine(e), m_list);
        item->setData(Qt::UserRole, e.url);
    }
    m_url = new QLineEdit(this);
    m_url->setObjectName(QStringLiteral("Text1"));
    auto *urlLabel = new QLabel(tr("&URL :"), this);
    urlLabel->setBuddy(m_url);

    QPushButton *doneButton = makeButton(tr("&Done"), "cmdDone", true);
    doneButton->setDefault(true);
    QPushButton *cancel = makeCancelButton();
    QPushButton *help = makeHelpButton();

    auto *urlRow = new QHBoxLayout;
    urlRow->addWidget(urlLabel);
    urlRow->addWidget(m_url, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(doneButton);
    buttons->addWidget(cancel);
    buttons->addWidget(help);
    auto *main = new QVBoxLayout(this);
    main->addWidget(m_list, 1);
    main->addLayout(urlRow);
    main->addLayout(buttons);
    main->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_list, &QListWidget::currentItemChanged, this, [this](QListWidgetItem *item) { showEntry(item); });
    // Clicking the row that is already current emits no currentItemChanged, so this connection is
    // what restores the field after the user has typed over it.
    connect(m_list, &QListWidget::itemClicked, this, &UrlChooserDialog::showEntry);
    connect(m_list, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) {
        // The field is filled first, so chooseUrl sees this row's URL.
        showEntry(item);
        chooseUrl();
    });
    connect(doneButton, &QPushButton::clicked, this, &UrlChooserDialog::chooseUrl);
    finishLoad();
}

void UrlChooserDialog::showEntry(QListWidgetItem *item)
{
    // A null item arrives when the list loses its current row.
    if (item)
        m_url->setText(item->data(Qt::UserRole).toString());
}

void UrlChooserDialog::chooseUrl()
{
    // Done with an empty field leaves the dialog open, so only Cancel ends it without a URL.
    if (m_url->text().isEmpty())
        return;
    finishWith(m_url->text());
}

std::optional<QString> UrlChooserDialog::pick(ActionEnv &env, QWidget *parent)
{
    UrlChooserDialog dialog(env, parent);
    env.dialogs.run(dialog);
    return dialog.result();
}
