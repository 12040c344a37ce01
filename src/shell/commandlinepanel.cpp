/*
 * Shows the dispatcher's command history as a list that follows every historyChanged signal,
 * beside buttons that run the command dialog, turn the panel off or save the history as a macro.
 * syncHistory keeps the list rows in step with state.commandHistory one for one, which is why
 * rerun and entriesToSave can index the history by list row. The m_syncing and m_userSelection
 * flags tell the selection made by syncing apart from one the user makes, so a save honours only
 * the user's range.
 */
#include "shell/commandlinepanel.h"

#include "command/actionenv.h"
#include "command/appstate.h"
#include "command/commanddialog.h"
#include "command/dispatcher.h"
#include "command/keywords.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

namespace {
constexpr int VisibleRows = 5;
}  // namespace

CommandLinePanel::CommandLinePanel(ActionEnv &env, QWidget *parent) : QWidget(parent), m_env(env)
{
    setObjectName(QStringLiteral("CommandLinePanel"));
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("List1"));
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Every entry is one line of one font: laying out the list then measures
    // one entry, not all of them for every command a macro runs.
    m_list->setUniformItemSizes(true);
    m_list->setAccessibleName(tr("Command history"));
    QPalette p = m_list->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::Base, Qt::black);
        p.setColor(group, QPalette::Text, Qt::white);
    }
    m_list->setPalette(p);

    auto button = [this](const QString &caption, const char *name) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    QPushButton *run = button(tr("Run"), "cmdRun");
    QPushButton *off = button(tr("OFF"), "cmdOff");
    QPushButton *save = button(tr("Save as Macro..."), "cmdSaveMacro");

    auto *buttons = new QVBoxLayout;
    buttons->addWidget(run);
    buttons->addWidget(off);
    buttons->addWidget(save);
    buttons->addStretch();
    auto *main = new QHBoxLayout(this);
    main->setContentsMargins(2, 2, 2, 4);
    main->addWidget(m_list, 1);
    main->addLayout(buttons);
    // A few lines of history, and never less than the buttons beside them
    // (measured with the style the buttons will be shown in).
    for (QPushButton *b : {run, off, save})
        b->ensurePolished();
    buttons->invalidate();
    // Five text lines plus the frame and 4 pixels, or the buttons' height plus 4, whichever is
    // larger; a 15-pixel line with a 1-pixel frame gives 81.
    m_list->setFixedHeight(qMax(m_list->fontMetrics().height() * VisibleRows + 2 * m_list->frameWidth() + 4,
                                buttons->sizeHint().height() + 4));

    connect(run, &QPushButton::clicked, this, [this] { m_env.run(QString::fromLatin1(kw::CommandAsk)); });
    connect(off, &QPushButton::clicked, this,
            [this] { m_env.run(QString::fromLatin1(kw::Commandline) + QStringLiteral("}OFF")); });
    connect(save, &QPushButton::clicked, this, &CommandLinePanel::saveAsMacro);
    // A double click sets the chosen entry as the last command and then goes through the same
    // CommandAsk run as the Run button.
    connect(m_list, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) { rerun(m_list->row(item)); });
    connect(m_list, &QListWidget::itemSelectionChanged, this, [this] {
        // Selection changes made by syncHistory itself do not count as the user's.
        if (!m_syncing)
            m_userSelection = true;
    });

    connect(&env.dispatcher, &Dispatcher::historyChanged, this, &CommandLinePanel::syncHistory);
    syncHistory();
}

CommandLinePanel::~CommandLinePanel() = default;

void CommandLinePanel::syncHistory()
{
    const QStringList &history = m_env.state.commandHistory;
    m_syncing = true;
    // Commands arrive one at a time: append the newest and drop what fell off
    // the front, rather than rebuilding the list for every command of a macro.
    const int count = m_list->count();
    // Compares n list rows starting at listFrom with the history entries starting at historyFrom.
    auto listMatches = [&](int listFrom, int historyFrom, int n) {
        for (int i = 0; i < n; ++i)
            if (m_list->item(listFrom + i)->text() != history[historyFrom + i])
                return false;
        return true;
    };
    // The history grew by one and the old rows are unchanged: list [a,b] and history [a,b,c] just
    // append c.
    if (count + 1 == history.size() && listMatches(0, 0, count)) {
        m_list->addItem(history.last());
    } else if (count == history.size() && count > 0 && listMatches(1, 0, count - 1)) {
        // takeItem gives the item to the caller, and the unique_ptr deletes it.
        const std::unique_ptr<QListWidgetItem> dropped(m_list->takeItem(0));
        m_list->addItem(history.last());
    } else if (count != history.size() || !listMatches(0, 0, count)) {
        m_list->clear();
        m_list->addItems(history);
    }
    if (m_list->count() > 0) {
        m_list->setCurrentRow(m_list->count() - 1, QItemSelectionModel::ClearAndSelect);
        if (isVisible())  // a hidden panel scrolls when it is shown
            m_list->scrollToBottom();
    }
    // Selecting the newest row replaced any earlier selection, so no user selection is left.
    m_userSelection = false;
    m_syncing = false;
}

void CommandLinePanel::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Makes up for the scroll that syncHistory skips while the panel is hidden.
    m_list->scrollToBottom();
}

QStringList CommandLinePanel::entriesToSave() const
{
    const QStringList &history = m_env.state.commandHistory;
    const QModelIndexList selected = m_list->selectionModel()->selectedRows();
    if (!m_userSelection || selected.isEmpty())
        return history;
    int first = m_list->count();
    int last = -1;
    for (const QModelIndex &index : selected) {
        first = qMin(first, index.row());
        last = qMax(last, index.row());
    }
    // Takes the whole run from the lowest to the highest selected row, the unselected rows between
    // them included; selecting rows 2 and 5 saves history rows 2 to 5.
    return history.mid(first, last - first + 1);
}

void CommandLinePanel::saveAsMacro() { saveHistoryAsMacro(m_env, entriesToSave()); }

void CommandLinePanel::rerun(int row)
{
    // Rows are checked against the history, because list rows and history entries are matched by
    // position.
    if (row < 0 || row >= m_env.state.commandHistory.size())
        return;
    m_env.state.lastCommand = m_env.state.commandHistory[row];
    m_env.run(QString::fromLatin1(kw::CommandAsk));
}
