// The side bar: its two modes, file patterns, opening and dragging files.
#include "../testsupport.h"

#include "document/locallink.h"
#include "shell/sidebar.h"

#include <QDrag>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QtTest>

// Each test gets a new application from init, with HTML and art folders that hold a fixed set of
// files, and the side bar shown in HTML mode.
class TestSideBar : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void modesColoursAndPatterns();
    void defaultExtensionJoinsTheFixedPatterns();
    void doubleClickOpensInHtmlModeOnly();
    void quickClickStartsNoDrag();
    void heldPressDragsTheLinkOntoAPane();
    void artModeDragsAnImageTag();

private:
    // Writes "x" into each named file; a failed write returns only from this helper.
    void makeFiles(const QString &folder, const QStringList &names);
    // First exact text match in the current list, or nullptr when the name is not listed.
    QListWidgetItem *item(const QString &name) const;
    /// Delivers a drag's data to a pane the way a drop does.
    static void dropOnto(EditorPane *pane, QDrag &drag);

    // Replaced in every init and released in cleanup, so no window or document carries over
    // between tests.
    std::unique_ptr<Application> m_app;
    // Borrowed from the main window, so it is valid only while m_app lives.
    SideBar *m_bar = nullptr;
    // One folder for the whole test object: init writes the same files into it again before each
    // test.
    QTemporaryDir m_dir;
};

void TestSideBar::init()
{
    m_app = testsupport::makeApp();
    m_bar = m_app->mainWindow()->sideBar();
    QVERIFY(m_bar);
    Settings &s = m_app->state().settings;
    // Homes end in a separator because file paths are built by appending names, as makeFiles does.
    s.htmlHome = m_dir.filePath(QStringLiteral("html")) + QDir::separator();
    s.artHome = m_dir.filePath(QStringLiteral("art")) + QDir::separator();
    QDir().mkpath(s.htmlHome);
    QDir().mkpath(s.artHome);
    // A mix chosen so some names match the HTML patterns in other letter case (about.HTML) and
    // some do not (logo.gif, page.shtml).
    makeFiles(s.htmlHome, {"index.htm", "about.HTML", "notes.txt", "logo.gif", "page.shtml", "x.h"});
    makeFiles(s.artHome, {"logo.gif", "photo.JPG", "readme.txt"});
    m_app->mainWindow()->setPanelVisible(MainWindow::Panel::SideBar, true);
    m_bar->setMode(SideBar::Mode::Html);
    // Item rectangles and mouse events are only meaningful once the window is exposed and the list
    // is visible.
    QVERIFY(QTest::qWaitForWindowExposed(m_app->mainWindow()));
    QTRY_VERIFY(m_bar->fileList()->viewport()->isVisible());
}

void TestSideBar::cleanup() { m_app.reset(); }

void TestSideBar::makeFiles(const QString &folder, const QStringList &names)
{
    for (const QString &name : names)
        QVERIFY(testsupport::writeAll(folder + name, "x"));
}

QListWidgetItem *TestSideBar::item(const QString &name) const
{
    const auto found = m_bar->fileList()->findItems(name, Qt::MatchExactly);
    return found.isEmpty() ? nullptr : found.first();
}

// Item texts in list order, so the comparisons check both which files are listed and their sorted
// order.
static QStringList listed(QListWidget *list)
{
    QStringList names;
    for (int i = 0; i < list->count(); ++i)
        names << list->item(i)->text();
    return names;
}

void TestSideBar::modesColoursAndPatterns()
{
    QCOMPARE(m_bar->mode(), SideBar::Mode::Html);
    QCOMPARE(m_bar->modeButton()->text(), QStringLiteral("ART"));
    QCOMPARE(m_bar->folderButton()->text(), QStringLiteral("Folder"));
    QCOMPARE(m_bar->fileList()->palette().color(QPalette::Base), QColor(255, 255, 0));
    // The matching is case-insensitive ("about.HTML" is listed), and "logo.gif" and "page.shtml"
    // are left out.
    QCOMPARE(m_bar->pattern(), QStringLiteral("*.htm;*.html;*.htm;*.html;*.h;*.xbm;*.txt"));
    QCOMPARE(listed(m_bar->fileList()), (QStringList{"about.HTML", "index.htm", "notes.txt", "x.h"}));

    // The mode button shows the mode it switches to, and the list background colour tells the two
    // modes apart.
    QTest::mouseClick(m_bar->modeButton(), Qt::LeftButton);
    QCOMPARE(m_bar->mode(), SideBar::Mode::Art);
    QCOMPARE(m_bar->modeButton()->text(), QStringLiteral("HTML"));
    QCOMPARE(m_bar->fileList()->palette().color(QPalette::Base), QColor(0, 255, 0));
    QVERIFY(m_bar->pattern().startsWith(QLatin1String("*.gif;*.bmp;*.ico;*.jpg;")));
    QVERIFY(m_bar->pattern().endsWith(QLatin1String(";*.wmf;*.wpg")));
    // readme.txt is left out because no art pattern matches it.
    QCOMPARE(listed(m_bar->fileList()), (QStringList{"logo.gif", "photo.JPG"}));

    QTest::mouseClick(m_bar->modeButton(), Qt::LeftButton);
    QCOMPARE(m_bar->modeButton()->text(), QStringLiteral("ART"));
    QCOMPARE(m_bar->fileList()->palette().color(QPalette::Base), QColor(255, 255, 0));
}

void TestSideBar::defaultExtensionJoinsTheFixedPatterns()
{
    // An extension that is not among the fixed patterns; after refreshSideBar reads the settings
    // again, page.shtml appears in its sorted place.
    m_app->state().settings.defaultExtension = QStringLiteral("*.shtml");
    refreshSideBar(*m_app);
    QCOMPARE(listed(m_bar->fileList()), (QStringList{"about.HTML", "index.htm", "notes.txt", "page.shtml", "x.h"}));
}

void TestSideBar::doubleClickOpensInHtmlModeOnly()
{
    QListWidget *list = m_bar->fileList();
    QListWidgetItem *index = item(QStringLiteral("index.htm"));
    QVERIFY(index);
    const QPoint pos = list->visualItemRect(index).center();
    // A double click as the window system delivers it: a click, then the second press.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, pos);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, pos);
    QVERIFY(!m_app->state().commandHistory.isEmpty());
    // A double click in HTML mode runs OPEN} with the full path from the HTML home, so the command
    // history records it.
    QCOMPARE(m_app->state().commandHistory.last(),
             QStringLiteral("OPEN}") + m_app->state().settings.htmlHome + QStringLiteral("index.htm"));
    QCOMPARE(m_app->openDocumentCount(), 1);

    // In art mode the same gesture must run no command and open no document.
    m_bar->setMode(SideBar::Mode::Art);
    const int before = int(m_app->state().commandHistory.size());
    const QPoint artPos = list->visualItemRect(list->item(0)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, artPos);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, artPos);
    QCOMPARE(m_app->state().commandHistory.size(), before);
    QCOMPARE(m_app->openDocumentCount(), 1);
}

// A press starts the drag timer; a release after a third of DragStartMs stops it. Waiting twice
// the delay afterwards shows that no drag starts late.
void TestSideBar::quickClickStartsNoDrag()
{
    int drags = 0;
    // Counts the drags instead of running them.
    m_bar->setDragExecutor([&](QDrag &) { ++drags; });
    QListWidget *list = m_bar->fileList();
    const QPoint pos = list->visualItemRect(item(QStringLiteral("index.htm"))).center();
    QTest::mousePress(list->viewport(), Qt::LeftButton, {}, pos);
    QVERIFY(m_bar->isDragTimerRunning());
    QTest::qWait(SideBar::DragStartMs / 3);
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, pos);
    QVERIFY(!m_bar->isDragTimerRunning());
    QTest::qWait(SideBar::DragStartMs * 2);
    QCOMPARE(drags, 0);
}

// The enter event must be accepted, as a real drag needs, before the drop is sent with the same
// data.
void TestSideBar::dropOnto(EditorPane *pane, QDrag &drag)
{
    QWidget *target = pane->viewport();
    const QPoint at = target->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, drag.mimeData(), Qt::LeftButton, {});
    QCoreApplication::sendEvent(target, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(at), Qt::CopyAction, drag.mimeData(), Qt::LeftButton, {});
    QCoreApplication::sendEvent(target, &drop);
}

void TestSideBar::heldPressDragsTheLinkOntoAPane()
{
    Settings &s = m_app->state().settings;
    s.localFileReference = 0;
    s.addFileScheme = true;
    s.convertBackslashes = true;
    DocumentWindow *doc = testsupport::newDocumentWithText(*m_app, QStringLiteral("see here"));
    EditorPane *pane = doc->currentPane();
    // Start 4, length 4 selects "here" in "see here".
    pane->select(4, 4);

    // A real QDrag cannot run offscreen: the executor hands its data to the pane as a drop does.
    bool dragged = false;
    m_bar->setDragExecutor([&](QDrag &drag) {
        dragged = true;
        QVERIFY(drag.mimeData()->hasFormat(QString::fromLatin1(EditorPane::TagDragMimeType)));
        dropOnto(pane, drag);
    });
    QListWidget *list = m_bar->fileList();
    const QPoint pos = list->visualItemRect(item(QStringLiteral("index.htm"))).center();
    QTest::mousePress(list->viewport(), Qt::LeftButton, {}, pos);
    // The expected URL comes from the same conversion the side bar uses, so only the form of the
    // tag is under test here.
    const QString url = localPathToUrl(s.htmlHome + QStringLiteral("index.htm"), s, LocalLinkForm::Text);
    // The tag text is stored at press time, before the drag timer has run out.
    QCOMPARE(m_app->state().dragOpenText, QStringLiteral("<A HREF=\"") + url + QStringLiteral("\">index.htm</A>"));
    QCOMPARE(m_app->state().dragCloseText, QString());
    // The drag starts only once the timer runs out while the button is still held, so the release
    // comes after it.
    QTRY_VERIFY_WITH_TIMEOUT(dragged, 1000);
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, pos);
    QVERIFY(url.startsWith(QLatin1String("file:///")));
    // The selection is replaced by the link followed by the formerly selected text.
    QVERIFY2(pane->text().startsWith(QStringLiteral("see <a href=\"") + url + QStringLiteral("\">index.htm</a>here"))
                 || pane->text().startsWith(QStringLiteral("see <A HREF=\"") + url + QStringLiteral("\">index.htm</A>here")),
             qPrintable(pane->text()));
}

void TestSideBar::artModeDragsAnImageTag()
{
    Settings &s = m_app->state().settings;
    s.localFileReference = 1;  // file name only
    m_bar->setMode(SideBar::Mode::Art);
    DocumentWindow *doc = testsupport::newDocumentWithText(*m_app, QString());
    m_bar->setDragExecutor([&](QDrag &drag) { dropOnto(doc->currentPane(), drag); });
    QListWidget *list = m_bar->fileList();
    const QPoint pos = list->visualItemRect(item(QStringLiteral("logo.gif"))).center();
    QTest::mousePress(list->viewport(), Qt::LeftButton, {}, pos);
    // Setting 1 gives the bare file name; the stored tag uses capital letters.
    QCOMPARE(m_app->state().dragOpenText, QStringLiteral("<IMG SRC=\"logo.gif\">"));
    // Compared in lower case because the pane may change the case of the tag when it inserts it.
    QTRY_COMPARE_WITH_TIMEOUT(doc->currentPane()->text().toLower(), QStringLiteral("<img src=\"logo.gif\">"), 1000);
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, pos);
}

QTEST_MAIN(TestSideBar)
#include "tst_sidebar.moc"
