#include "shell/helpwindow.h"

#include "platform/paths.h"
#include "shell/application.h"
#include "shell/mainwindow.h"

#include <QDir>
#include <algorithm>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

HelpWindow::HelpWindow(const QString &helpFolder, QWidget *parent) : QWidget(parent, Qt::Window), m_folder(helpFolder)
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QString::fromLatin1(Caption));

    m_browser = new QTextBrowser(this);
    m_browser->setObjectName(QStringLiteral("HelpBrowser"));
    m_browser->setSearchPaths({helpFolder});
    m_browser->setOpenExternalLinks(true);

    auto *contents = new QPushButton(tr("&Contents"), this);
    auto *back = new QPushButton(tr("&Back"), this);
    auto *forward = new QPushButton(tr("&Forward"), this);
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
    connect(m_topics, &QListWidget::itemActivated, this,
            [this](QListWidgetItem *item) { showTarget(item->data(Qt::UserRole).toString()); });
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
    std::sort(m_allTopics.begin(), m_allTopics.end(), [](const helptopics::Topic &a, const helptopics::Topic &b) {
        return a.title.compare(b.title, Qt::CaseInsensitive) < 0;
    });
    fillTopics(QString());

    auto *side = new QWidget(this);
    auto *sideLayout = new QVBoxLayout(side);
    sideLayout->setContentsMargins(0, 0, 0, 0);
    sideLayout->addWidget(new QLabel(tr("Search for help on:"), side));
    sideLayout->addWidget(m_search);
    sideLayout->addWidget(m_topics, 1);

    auto *splitter = new QSplitter(this);
    splitter->addWidget(side);
    splitter->addWidget(m_browser);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({220, 620});

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(contents);
    buttons->addWidget(back);
    buttons->addWidget(forward);
    buttons->addStretch(1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(splitter, 1);
    resize(860, 600);
}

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

void HelpWindow::startSearch()
{
    m_search->clear();
    fillTopics(QString());
    m_search->setFocus();
}

namespace help {

QString folder(Application &app)
{
    return paths::withTrailingSeparator(app.state().programFolder + QString::fromLatin1(helptopics::FolderName));
}

HelpWindow *window(Application &app)
{
    return app.mainWindow() ? app.mainWindow()->findChild<HelpWindow *>(QStringLiteral("HelpWindow")) : nullptr;
}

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
    w->show();
    w->raise();
    w->activateWindow();
    return true;
}

bool showContents(Application &app) { return showTarget(app, QString::fromLatin1(helptopics::ContentsPage)); }

bool showContext(Application &app, int context) { return showTarget(app, helptopics::pageForContext(context)); }

bool showUsingHelp(Application &app) { return showTarget(app, QString::fromLatin1(helptopics::UsingHelpPage)); }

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
