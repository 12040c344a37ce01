/*
 * Shows the help pages of one folder in a text browser, beside a topic list that is built once
 * from every page's headings and filtered as the user types. The `help` functions check that the
 * requested page exists, find the window among the main window's children or create it, and show
 * the target. When help is asked for from a modal dialog, the window is placed beside the dialog
 * and reparented to it, so that it stays usable. An event filter on that dialog hands the window
 * on to the next modal dialog, or back to its home, when the dialog hides.
 */
#include "shell/helpwindow.h"

#include "platform/paths.h"
#include "shell/application.h"
#include "shell/mainwindow.h"
#include "shell/windowrules.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <algorithm>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace {
// Also the smallest size `showBeside` asks for, and the width below which the splitter favours the
// page.
constexpr QSize DefaultSize(860, 600);
constexpr int SideWidth = 220;  // the topic search beside the page
}  // namespace

// `helpFolder` must end in a separator: page paths are built as `helpFolder + page`, as
// `help::folder` provides. Topics are gathered once here, so pages added to the folder later are
// not searchable until a new window is made.
HelpWindow::HelpWindow(const QString &helpFolder, QWidget *parent) : QWidget(parent, Qt::Window), m_folder(helpFolder)
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QString::fromLatin1(Caption));

    m_browser = new QTextBrowser(this);
    m_browser->setObjectName(QStringLiteral("HelpBrowser"));
    // Lets relative targets such as "page.html#id" resolve inside the help folder.
    m_browser->setSearchPaths({helpFolder});
    m_browser->setOpenExternalLinks(true);

    auto *contents = new QPushButton(tr("&Contents"), this);
    auto *back = new QPushButton(tr("&Back"), this);
    auto *forward = new QPushButton(tr("&Forward"), this);
    // Both start disabled; the browser's history signals below enable them as pages are visited.
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(contents, &QPushButton::clicked, this,
            [this] { showTarget(QString::fromLatin1(helptopics::ContentsPage)); });
    connect(back, &QPushButton::clicked, m_browser, &QTextBrowser::backward);
    connect(forward, &QPushButton::clicked, m_browser, &QTextBrowser::forward);
    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, forward, &QPushButton::setEnabled);

    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("HelpSearch"));
    m_search->setPlaceholderText(tr("Search for help on..."));
    m_topics = new QListWidget(this);
    m_topics->setObjectName(QStringLiteral("HelpTopics"));
    connect(m_search, &QLineEdit::textChanged, this, &HelpWindow::fillTopics);
    // The item's user data holds the "page#id" target stored by `fillTopics`.
    connect(m_topics, &QListWidget::itemActivated, this,
            [this](QListWidgetItem *item) { showTarget(item->data(Qt::UserRole).toString()); });
    // Enter opens the first listed topic, the alphabetically first match. It does nothing when no
    // topic matches.
    connect(m_search, &QLineEdit::returnPressed, this, [this] {
        if (m_topics->count() > 0)
            showTarget(m_topics->item(0)->data(Qt::UserRole).toString());
    });

    // Every heading with an id in the pages is a search topic.
    const QStringList pages = QDir(helpFolder).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
    for (const QString &page : pages) {
        QFile f(helpFolder + page);
        if (QFileInfo(f.fileName()).isFile() && f.open(QIODevice::ReadOnly))
            m_allTopics += helptopics::parseTopics(QString::fromUtf8(f.readAll()), page);
    }
    // Orders titles alphabetically across all pages without regard to case. `std::sort` is not
    // stable, so topics with equal titles may come in any order.
    std::sort(m_allTopics.begin(), m_allTopics.end(), [](const helptopics::Topic &a, const helptopics::Topic &b) {
        return a.title.compare(b.title, Qt::CaseInsensitive) < 0;
    });
    // An empty key matches every topic, so the list starts full.
    fillTopics(QString());

    auto *side = new QWidget(this);
    auto *sideLayout = new QVBoxLayout(side);
    sideLayout->setContentsMargins(0, 0, 0, 0);
    sideLayout->addWidget(new QLabel(tr("Search for help on:"), side));
    sideLayout->addWidget(m_search);
    sideLayout->addWidget(m_topics, 1);

    m_splitter = new QSplitter(this);
    m_splitter->addWidget(side);
    m_splitter->addWidget(m_browser);
    m_splitter->setStretchFactor(1, 1);
    // At the default width of 860, this gives 220 to the search side and 640 to the page.
    m_splitter->setSizes({SideWidth, DefaultSize.width() - SideWidth});

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(contents);
    buttons->addWidget(back);
    buttons->addWidget(forward);
    buttons->addStretch(1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(m_splitter, 1);
    resize(DefaultSize);
}

// Rebuilds the list on every keystroke; `clear()` deletes the previous items.
void HelpWindow::fillTopics(const QString &key)
{
    m_topics->clear();
    for (const helptopics::Topic &t : helptopics::filterTopics(m_allTopics, key)) {
        auto *item = new QListWidgetItem(t.title, m_topics);
        item->setData(Qt::UserRole, t.target);
    }
}

void HelpWindow::showTarget(const QString &target)
{
    m_browser->setSource(QUrl(target));
}

// Clearing a non-empty field already refills the list through `textChanged`. The explicit call
// covers a field that was already empty.
void HelpWindow::startSearch()
{
    m_search->clear();
    fillTopics(QString());
    m_search->setFocus();
}

// The window is watched and reparented before it is measured. `border` is the dialog's frame minus
// its client size; for example, a 420x330 frame around 400x300 gives 20x30. That border is added
// to this window's wanted size and minimum width, then taken off again when resizing. The dialog
// may be moved to the anchor place that `sideBySide` returns.
void HelpWindow::showBeside(QWidget *dialog, QWidget *home)
{
    m_home = home;
    watchDialog(dialog);
    belongTo(dialog);
    const QScreen *screen = dialog->screen();
    if (!screen)
        return;
    // The dialog's frame stands for this window's, which is not known before it is shown.
    const QRect dialogFrame = dialog->frameGeometry();
    const QSize border = dialogFrame.size() - dialog->size();
    const windowrules::SideBySide places = windowrules::sideBySide(
        dialogFrame, size().expandedTo(DefaultSize) + border, minimumSizeHint().width() + border.width(),
        screen->availableGeometry());
    dialog->move(places.anchor.topLeft());
    resize(places.window.size() - border);
    move(places.window.topLeft());
    // A narrowed window gives the page most of its width.
    if (width() < DefaultSize.width())
        m_splitter->setSizes({width() / 3, width() - width() / 3});
}

// Moves the filter from the previous dialog to the new one. Passing the same dialog again does
// nothing, and a null dialog only stops watching.
void HelpWindow::watchDialog(QWidget *dialog)
{
    if (m_dialog == dialog)
        return;
    if (m_dialog)
        m_dialog->removeEventFilter(this);
    m_dialog = dialog;
    if (dialog)
        dialog->installEventFilter(this);
}

// A null owner or the current parent leaves the window as it is. Passing the window's own flags
// keeps it a top-level window instead of a child drawn inside the owner. The saved geometry and
// visibility are restored because reparenting hides the window.
void HelpWindow::belongTo(QWidget *owner)
{
    if (!owner || parentWidget() == owner)
        return;
    // A new parent hides the window and may move it.
    const bool shown = isVisible();
    const QRect place = geometry();
    setParent(owner, windowFlags());
    setGeometry(place);
    if (shown)
        show();
}

// Only a hide the program itself causes counts. A modal widget that is the closing dialog itself,
// or one inside this help window, is not taken as the next owner. With no other modal dialog, the
// window returns to `m_home`; if that has gone, `belongTo` gets null and leaves the parent
// unchanged.
bool HelpWindow::eventFilter(QObject *watched, QEvent *event)
{
    // A closing dialog hides before it goes: the help window stays open, with
    // the modal dialog still open under it or else with its home.
    if (watched == m_dialog && event->type() == QEvent::Hide && !event->spontaneous()) {
        QWidget *next = QApplication::activeModalWidget();
        if (next == watched || (next && isAncestorOf(next)))
            next = nullptr;
        watchDialog(next);
        belongTo(next ? next : m_home.data());
    }
    return QWidget::eventFilter(watched, event);
}

namespace help {

QString folder(Application &app)
{
    return paths::withTrailingSeparator(app.state().programFolder + QString::fromLatin1(helptopics::FolderName));
}

// Finds the window by object name anywhere under the main window; null when there is no main
// window or no help window.
HelpWindow *window(Application &app)
{
    return app.mainWindow() ? app.mainWindow()->findChild<HelpWindow *>(QStringLiteral("HelpWindow")) : nullptr;
}

// Only the page part before '#' is checked on disk, so a missing anchor still opens the page. An
// empty caption resets the title to the default, so a caption set by an earlier call does not
// carry over.
bool showTarget(Application &app, const QString &target, const QString &caption)
{
    const QString dir = folder(app);
    const QString page = target.section(u'#', 0, 0);
    if (!QFileInfo(dir + page).isFile()) {
        app.messages().show(QString::fromLatin1(NotFound), QMessageBox::Ok, QMessageBox::Information,
                            QString::fromLatin1(NotFoundTitle));
        return false;
    }
    HelpWindow *w = window(app);
    if (!w)
        w = new HelpWindow(dir, app.mainWindow());
    w->setWindowTitle(caption.isEmpty() ? QString::fromLatin1(HelpWindow::Caption) : caption);
    w->showTarget(target);
    // Asked from a modal dialog (a wizard's "Help"), it opens beside the dialog.
    if (QWidget *modal = QApplication::activeModalWidget(); modal && modal != w && !w->isAncestorOf(modal))
        w->showBeside(modal, app.mainWindow());
    w->show();
    w->raise();
    w->activateWindow();
    return true;
}

bool showContents(Application &app) { return showTarget(app, QString::fromLatin1(helptopics::ContentsPage)); }

bool showContext(Application &app, int context) { return showTarget(app, helptopics::pageForContext(context)); }

bool showUsingHelp(Application &app) { return showTarget(app, QString::fromLatin1(helptopics::UsingHelpPage)); }

// When the contents page cannot be shown, the search is not started and false is returned.
bool showSearch(Application &app)
{
    if (!showContents(app))
        return false;
    window(app)->startSearch();
    return true;
}

bool showReleaseNotes(Application &app)
{
    return showTarget(app, QString::fromLatin1(helptopics::ReleaseNotesPage), QString::fromLatin1(TextReaderCaption));
}

}  // namespace help
