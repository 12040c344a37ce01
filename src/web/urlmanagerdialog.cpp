/*
 * Edits the stored URL list through a working copy held as the list widget's lines, each formatted
 * by urllist::managerLine. Add, edit, delete, import and clear change only those lines. Save
 * Changes turns them back into the state's UrlList through urllist::fromManagerLines, writes
 * urls.dat and accepts. Cancel or the close box discards the lines after a question.
 */
#include "web/urlmanagerdialog.h"

#include "command/actionenv.h"
#include "command/appstate.h"
#include "command/busypointer.h"
#include "storage/documentfile.h"
#include "document/documentfiles.h"
#include "platform/commondialogs.h"
#include "platform/messages.h"
#include "web/addurldialog.h"
#include "web/urlactions.h"
#include "dialogs/urllist.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

UrlManagerDialog::UrlManagerDialog(ActionEnv &env, QWidget *parent) : QDialog(parent), m_env(env)
{
    setObjectName(QStringLiteral("URLMNGR"));
    setWindowTitle(QString::fromLatin1(Caption));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto *frame = new QGroupBox(tr("Stored URL`s"), this);
    m_list = new QListWidget(frame);
    m_list->setObjectName(QStringLiteral("List1"));
    m_list->setMinimumSize(440, 260);
    auto *frameLayout = new QVBoxLayout(frame);
    frameLayout->addWidget(m_list);
    // Entries with an empty URL are left out of the working copy.
    for (const UrlEntry &e : env.state.part<UrlList>().entries)
        if (!e.url.isEmpty())
            m_list->addItem(urllist::managerLine(e));

    // A null slot leaves the button unconnected, as for the disabled Help button.
    auto button = [this](const QString &caption, const char *name, void (UrlManagerDialog::*slot)()) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        if (slot)
            connect(b, &QPushButton::clicked, this, slot);
        return b;
    };
    auto *column = new QVBoxLayout;
    column->addWidget(button(tr("&Add A New URL"), "cmdAdd", &UrlManagerDialog::addUrl));
    column->addWidget(button(tr("&Edit"), "cmdEdit", &UrlManagerDialog::editUrl));
    column->addWidget(button(tr("&Delete"), "cmdDelete", &UrlManagerDialog::deleteUrl));
    column->addWidget(button(tr("&Import links or bookmarks"), "cmdImport", &UrlManagerDialog::importLinks));
    column->addWidget(button(tr("&Clear All"), "cmdClear", &UrlManagerDialog::clearAll));
    column->addStretch();
    column->addWidget(button(tr("&Save Changes"), "cmdSave", &UrlManagerDialog::save));
    // Cancel goes through the overridden reject, so it asks before discarding.
    column->addWidget(button(tr("&Cancel"), "cmdCancel", &UrlManagerDialog::reject));
    QPushButton *help = button(tr("&Help"), "cmdHelp", nullptr);
    help->setEnabled(false);
    column->addWidget(help);

    auto *main = new QHBoxLayout(this);
    main->addWidget(frame, 1);
    main->addLayout(column);
    main->setSizeConstraint(QLayout::SetFixedSize);

    // A double-click edits the current, selected line.
    connect(m_list, &QListWidget::itemDoubleClicked, this, &UrlManagerDialog::editUrl);
}

QStringList UrlManagerDialog::lines() const
{
    QStringList all;
    for (int i = 0; i < m_list->count(); ++i)
        all << m_list->item(i)->text();
    return all;
}

// True only for Yes; every other result counts as no.
bool UrlManagerDialog::ask(const char *question, const char *title)
{
    return m_env.messages.show(QString::fromLatin1(question), QMessageBox::Yes | QMessageBox::No,
                               QMessageBox::Question, QString::fromLatin1(title))
           == QMessageBox::Yes;
}

void UrlManagerDialog::addUrl()
{
    if (const auto entry = AddUrlDialog::ask(m_env, UrlEntry{}, this))
        m_list->addItem(urllist::managerLine(*entry));
}

void UrlManagerDialog::editUrl()
{
    QListWidgetItem *item = m_list->currentItem();
    if (!item || !item->isSelected())
        return;
    // The line is parsed back into an entry to prefill the dialog; a cancelled dialog leaves the
    // line as it was.
    if (const auto entry = AddUrlDialog::ask(m_env, urllist::parseManagerLine(item->text()), this)) {
        item->setText(urllist::managerLine(*entry));
        m_list->setCurrentItem(item);
    }
}

void UrlManagerDialog::deleteUrl()
{
    QListWidgetItem *item = m_list->currentItem();
    if (!item || !item->isSelected() || !ask(DeleteQuestion, QuestionTitle))
        return;
    // takeItem removes the item without deleting it, so the unique_ptr takes ownership and frees
    // it at the end of the scope.
    const std::unique_ptr<QListWidgetItem> removed(m_list->takeItem(m_list->row(item)));
}

void UrlManagerDialog::clearAll()
{
    if (ask(ClearQuestion, ClearTitle))
        m_list->clear();
}

void UrlManagerDialog::importLinks()
{
    const QString path = commondialogs::openFileName(m_env.dialogs, this, QString::fromLatin1(ImportTitle),
                                                     m_env.state.documentFolder,
                                                     DocumentFiles::filterText(m_env.state.settings.defaultExtension));
    // An empty path imports nothing.
    if (!path.isEmpty())
        importFile(path);
}

bool UrlManagerDialog::importFile(const QString &path)
{
    QString text;
    if (!documentfile::readData(path, &text)) {
        m_env.messages.show(QString::fromLatin1(DocumentFiles::CannotOpen) + path);
        return false;
    }
    // The busy pointer lasts until the function returns, so it covers the whole import loop.
    // Import does not check the entry limit; save does.
    BusyPointer busy(m_env.documents);
    for (const UrlEntry &link : urllist::importLinks(text))
        m_list->addItem(urllist::managerLine(link));
    return true;
}

void UrlManagerDialog::save()
{
    const QStringList all = lines();
    // The limit is checked on the lines before anything changes. With too many lines the dialog
    // stays open and both the stored list and the file stay as they were.
    if (all.size() > UrlList::MaxEntries) {
        m_env.messages.show(QString::fromLatin1(TooMany).arg(UrlList::MaxEntries));
        return;
    }
    m_env.state.part<UrlList>() = urllist::fromManagerLines(m_env.state.part<UrlList>(), all);
    // The state is replaced first, so the file is written from the new list.
    urlactions::saveUrlList(m_env);
    accept();
}

void UrlManagerDialog::reject()
{
    // A manager never shown (a headless run cancelling it) has nothing to lose.
    if (!isVisible() || ask(QuitQuestion, QuestionTitle))
        QDialog::reject();
}
