/*
 * Shows the stored browsers from BrowserState and lets the user view the waiting preview copy,
 * launch, add, edit or delete a browser, and set the DDE option. Every action reads the selection
 * through selectedIndex, which maps a list row straight onto BrowserState::entries. That mapping
 * holds only because fillList rebuilds the rows after each change to the entries. Add, edit and
 * delete change the entries in place, save them with browsers::saveBrowserList and refill. View
 * Now records the browser as lastBrowser, shows the page and closes the dialog.
 */
#include "web/browsersdialog.h"

#include "command/actionenv.h"
#include "command/appstate.h"
#include "command/keywords.h"
#include "output/previewcopy.h"
#include "platform/dialogrunner.h"
#include "platform/messages.h"
#include "web/browseractions.h"
#include "web/browserinfodialog.h"
#include "web/browserlist.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr const char *DdeCaption = "&Use DDE if Available ( Auto Re-Load )";
constexpr const char *DdeNote = "There is no DDE on this platform: the browser is always started "
                                "with its command line, and a running browser opens the page anew.";
}  // namespace

BrowsersDialog::BrowsersDialog(ActionEnv &env, QWidget *parent) : QDialog(parent), m_env(env)
{
    setObjectName(QStringLiteral("Browsers"));
    setWindowTitle(QString::fromLatin1(Caption));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("List1"));
    m_list->setMinimumSize(220, 180);
    auto *listLabel = new QLabel(tr("&Browsers :"), this);
    listLabel->setBuddy(m_list);

    m_dde = new QCheckBox(tr(DdeCaption), this);
    m_dde->setObjectName(QStringLiteral("chkDde"));
    m_dde->setToolTip(tr(DdeNote));
    m_dde->setChecked(env.state.settings.useDdePreview);
    // Connected to clicked rather than toggled, so the setChecked above does not write the setting
    // back. Each user click stores the new value and runs the Savesetup command.
    connect(m_dde, &QCheckBox::clicked, this, [this](bool on) {
        m_env.state.settings.useDdePreview = on;
        m_env.run(QString::fromLatin1(kw::Savesetup));
    });

    // Every button has autoDefault off, so Enter triggers only the button made default explicitly,
    // View Now.
    auto button = [this](const QString &caption, const char *name) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        return b;
    };
    m_viewNow = button(tr("&View Now !"), "cmdView");
    m_viewNow->setDefault(true);
    QPushButton *launchButton = button(tr("&Launch"), "cmdLaunch");
    QPushButton *add = button(tr("&Add"), "cmdAdd");
    QPushButton *edit = button(tr("&Edit"), "cmdEdit");
    QPushButton *remove = button(tr("&Delete"), "cmdDelete");
    QPushButton *done = button(tr("&Done"), "cmdDone");
    QPushButton *help = button(tr("&Help"), "cmdHelp");
    help->setEnabled(false);
    connect(m_viewNow, &QPushButton::clicked, this, &BrowsersDialog::viewNow);
    connect(launchButton, &QPushButton::clicked, this, &BrowsersDialog::launch);
    connect(add, &QPushButton::clicked, this, &BrowsersDialog::addBrowser);
    connect(edit, &QPushButton::clicked, this, &BrowsersDialog::editBrowser);
    connect(remove, &QPushButton::clicked, this, &BrowsersDialog::deleteBrowser);
    connect(done, &QPushButton::clicked, this, &QDialog::accept);
    // A double-click views only while View Now is shown, that is while a preview copy is waiting;
    // otherwise it does nothing.
    connect(m_list, &QListWidget::itemDoubleClicked, this, [this] {
        if (!m_viewNow->isHidden())
            viewNow();
    });

    auto *left = new QVBoxLayout;
    left->addWidget(listLabel);
    left->addWidget(m_list, 1);
    left->addWidget(m_dde);
    auto *right = new QVBoxLayout;
    for (QPushButton *b : {m_viewNow, launchButton, add, edit, remove})
        right->addWidget(b);
    right->addStretch(1);
    right->addWidget(done);
    right->addWidget(help);
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(right);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // View Now is hidden when PreviewState holds no path, which also turns off the double-click
    // shortcut.
    m_viewNow->setHidden(env.state.part<previewcopy::PreviewState>().path.isEmpty());
    fillList();
}

// Rows are added in entry order, so row n is entries[n]. The first row becomes current when any
// entry exists; with none, nothing is current.
void BrowsersDialog::fillList()
{
    m_list->clear();
    for (const BrowserEntry &e : m_env.state.part<BrowserState>().entries)
        m_list->addItem(e.name);
    if (m_list->count() > 0)
        m_list->setCurrentRow(0);
}

int BrowsersDialog::selectedIndex() const
{
    const int row = m_list->currentRow();
    // A row counts only when it lies inside the entries and its item is actually selected, since a
    // row can be current without being selected. With three entries, a selected row 2 gives 2 and
    // row 3 gives -1.
    if (row < 0 || row >= m_env.state.part<BrowserState>().entries.size() || !m_list->currentItem()->isSelected())
        return -1;
    return row;
}

void BrowsersDialog::viewNow()
{
    const int index = selectedIndex();
    if (index < 0) {
        m_env.messages.show(QString::fromLatin1(NothingSelected));
        return;
    }
    // The entry is copied before it is stored as lastBrowser and passed on.
    const BrowserEntry entry = m_env.state.part<BrowserState>().entries[index];
    m_env.state.part<BrowserState>().lastBrowser = entry;
    browsers::showInBrowser(m_env, entry);
    accept();
}

void BrowsersDialog::launch()
{
    const int index = selectedIndex();
    if (index < 0) {
        m_env.messages.show(QString::fromLatin1(NothingSelected));
        return;
    }
    // Unlike View Now, launching leaves the dialog open and does not change lastBrowser.
    browsers::launchBrowser(m_env, m_env.state.part<BrowserState>().entries[index], {});
}

void BrowsersDialog::addBrowser()
{
    // The info dialog starts from a blank entry; cancelling it changes nothing.
    BrowserInfoDialog dialog(m_env, BrowserEntry{}, this);
    if (m_env.dialogs.run(dialog) != QDialog::Accepted)
        return;
    // When browserlist::add refuses the entry the message is shown, and the list is still saved
    // and refilled.
    if (!browserlist::add(m_env.state.part<BrowserState>().entries, dialog.entry()))
        m_env.messages.show(QString::fromLatin1(TooMany));
    browsers::saveBrowserList(m_env);
    fillList();
}

void BrowsersDialog::editBrowser()
{
    const int index = selectedIndex();
    if (index < 0) {
        m_env.messages.show(QString::fromLatin1(NothingToEdit));
        return;
    }
    // The info dialog edits a copy of the entry, which is written back at the same index only when
    // the dialog is accepted.
    BrowserInfoDialog dialog(m_env, m_env.state.part<BrowserState>().entries[index], this);
    if (m_env.dialogs.run(dialog) != QDialog::Accepted)
        return;
    m_env.state.part<BrowserState>().entries[index] = dialog.entry();
    browsers::saveBrowserList(m_env);
    fillList();
}

void BrowsersDialog::deleteBrowser()
{
    const int index = selectedIndex();
    if (index < 0) {
        m_env.messages.show(QString::fromLatin1(NothingSelected));
        return;
    }
    const auto answer = m_env.messages.show(QString::fromLatin1(DeleteQuestion), QMessageBox::Yes | QMessageBox::No,
                                            QMessageBox::Question, QString::fromLatin1(DeleteTitle));
    if (answer != QMessageBox::Yes)
        return;
    // Row and entry indices match, so this drops exactly the selected browser. The refill then
    // makes the first row current.
    m_env.state.part<BrowserState>().entries.removeAt(index);
    fillList();
    browsers::saveBrowserList(m_env);
}
