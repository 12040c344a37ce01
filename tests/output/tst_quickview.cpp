// The quick view: the document window's quick-view tab and the Quick View
// window, on the viewer this build runs with (built a second time on the
// WebEngine viewer when the build has it).
#include "../testsupport.h"

#include "storage/documentfile.h"
#include "output/pageview.h"
#include "output/previewcopy.h"
#include "output/quickview.h"
#include "output/quickviewwindow.h"
#ifdef VORNIC_TEST_WEBENGINE
#include "output/webengine/webpageview.h"
#endif

#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include <sys/stat.h>

namespace {

// Every wait on the viewer uses this limit, because loads, title labels and page painting all
// finish asynchronously.
constexpr int LoadTimeoutMs = 30000;

/// Copies a folder tree.
bool copyTree(const QString &from, const QString &to)
{
    QDir source(from);
    // Subfolders are copied recursively and files are copied one by one. The first mkpath or copy
    // that fails returns false at once and leaves a partial tree behind. QFile::copy also fails
    // when the target already exists.
    if (!QDir().mkpath(to))
        return false;
    for (const QFileInfo &info : source.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString target = to + u'/' + info.fileName();
        if (info.isDir() ? !copyTree(info.filePath(), target) : !QFile::copy(info.filePath(), target))
            return false;
    }
    return true;
}

/// How many pixels of \a image are close to pure red.
int redPixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // A pixel counts as red when its red channel is above 200 and its green and blue are
            // below 60, which allows for the viewer's scaling and blending. The bool adds 0 or 1.
            count += c.red() > 200 && c.green() < 60 && c.blue() < 60;
        }
    return count;
}

/// Saves a picture of \a widget into $VORNIC_SCREENSHOTS when set (for a look by eye).
void keepScreenshot(QWidget *widget, const QString &name)
{
    const QString folder = qEnvironmentVariable("VORNIC_SCREENSHOTS");
    // Nothing is written unless the variable is set, so normal runs leave no picture files.
    if (!folder.isEmpty())
        widget->grab().save(folder + u'/' + name + QStringLiteral(".png"));
}

}  // namespace

class TestQuickView : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void tabShowsThePageWithItsImages();
    void tabLabelTexts_data();
    void tabLabelTexts();
    void untitledPreviewGoesToTheProgramFolder();
    void realPageInItsOwnFolder();
    void quickViewWindow();
    void homePageWindow();
    void copiesArePrivateAndGoWithTheirWindow();

private:
    DocumentWindow *savedDocument(const QString &name, const QString &text);
    // init rebuilds both members and cleanup drops them, so each test function starts with an
    // empty user store, a fresh application and its own temporary folder.
    std::unique_ptr<Application> m_app;
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestQuickView::init()
{
    testsupport::clearUserStore();
    m_app = testsupport::makeApp();
    m_dir = std::make_unique<QTemporaryDir>();
}

void TestQuickView::cleanup()
{
    // The application is destroyed first, while the folder that holds its preview copies still
    // exists.
    m_app.reset();
    m_dir.reset();
}

DocumentWindow *TestQuickView::savedDocument(const QString &name, const QString &text)
{
    DocumentWindow *doc = testsupport::newDocumentWithText(*m_app, text);
    // Giving the document a path in the temporary folder is what makes the quick-view copy land
    // beside it, where relative image links resolve.
    doc->setFilePath(QDir::toNativeSeparators(m_dir->path() + u'/' + name));
    return doc;
}

void TestQuickView::tabShowsThePageWithItsImages()
{
    QImage red(60, 60, QImage::Format_RGB32);
    red.fill(Qt::red);
    QVERIFY(red.save(m_dir->path() + "/red.png"));
    DocumentWindow *doc = savedDocument("page.htm", "<html><head><title>Red</title></head>"
                                                    "<body><img src=\"red.png\" width=60 height=60></body></html>");
    // The window is shown and given a size so that grab() of the page view has painted pixels to
    // count.
    doc->parentWidget()->showNormal();
    doc->parentWidget()->resize(700, 500);

    // Index 1 is the quick-view tab. The label shows the constructing text at once, so it is
    // checked before any event processing, and the title arrives later.
    doc->tabStrip()->setCurrentIndex(1);
    QLabel *label = doc->quickViewLabel();
    QCOMPARE(label->text(), QStringLiteral("Constructing Quick View Web Page"));
    QTRY_COMPARE_WITH_TIMEOUT(label->text(), QStringLiteral("Vornic HTML 97 Quick Display of `Red`"), LoadTimeoutMs);
    // The view loads this copy beside the document, not the document itself. Its object name is
    // checked as well.
    const QString copy = m_dir->path() + "/!P$10002.htm";
    QVERIFY(QFile::exists(copy));
    QCOMPARE(quickview::pageView(*doc)->url(), QUrl::fromLocalFile(copy));
    QCOMPARE(quickview::pageView(*doc)->objectName(), QStringLiteral("Webster1"));
    // The image beside the document shows in the page.
    QTRY_VERIFY_WITH_TIMEOUT(redPixels(quickview::pageView(*doc)->grab().toImage()) > 1000, LoadTimeoutMs);

    // Each visit writes a fresh copy and removes the earlier one.
    doc->tabStrip()->setCurrentIndex(0);
    // Leaving the tab for index 0 and coming back makes a second visit.
    doc->tabStrip()->setCurrentIndex(1);
    // The removed copy is checked only after the new one exists, so that check does not race the
    // write of the new copy.
    QTRY_VERIFY(QFile::exists(m_dir->path() + "/!P$10003.htm"));
    QVERIFY(!QFile::exists(copy));
}

void TestQuickView::tabLabelTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("label");
    // A missing title and an empty title both give the no-title label. A real title goes between
    // backquotes, with entities decoded (&amp; becomes &) and non-ASCII kept; that page declares
    // UTF-8.
    QTest::newRow("no title") << "<html><body><p>x</p></body></html>"
                              << "Vornic HTML 97 Quick Display -- No Title Available";
    QTest::newRow("empty title") << "<html><head><title></title></head><body>x</body></html>"
                                 << "Vornic HTML 97 Quick Display -- No Title Available";
    QTest::newRow("title with non-ASCII") << "<html><head><meta charset=\"utf-8\"><title>Caf\u00e9 &amp; more</title>"
                                             "</head><body>x</body></html>"
                                          << "Vornic HTML 97 Quick Display of `Caf\u00e9 & more`";
}

void TestQuickView::tabLabelTexts()
{
    QFETCH(QString, text);
    QFETCH(QString, label);
    DocumentWindow *doc = savedDocument("page.htm", text);
    doc->tabStrip()->setCurrentIndex(1);
    QTRY_COMPARE_WITH_TIMEOUT(doc->quickViewLabel()->text(), label, LoadTimeoutMs);
}

void TestQuickView::untitledPreviewGoesToTheProgramFolder()
{
    // With fixedNamePreview set, a document with no file path gets its copy in the program folder
    // under a fixed name instead of a numbered one. programFolder is joined without a slash, so it
    // must end in one.
    m_app->state().settings.fixedNamePreview = true;
    DocumentWindow *doc = testsupport::newDocumentWithText(*m_app, "<title>T</title>");
    doc->tabStrip()->setCurrentIndex(1);
    QCOMPARE(m_app->state().part<previewcopy::PreviewState>().path, m_app->state().programFolder + "!P$prevw.htm");
    QVERIFY(QFile::exists(m_app->state().part<previewcopy::PreviewState>().path));
}

void TestQuickView::realPageInItsOwnFolder()
{
    const QString docs = QStringLiteral("/usr/share/doc/python3.11/html");
    // The test depends on documentation installed on the machine and skips itself when that is not
    // there.
    if (!QFile::exists(docs + "/library/turtle.html"))
        QSKIP("python3.11-doc is not installed");
    // The page with the folders its links and images point into.
    for (const char *folder : {"library", "_images", "_static"})
        QVERIFY(copyTree(docs + u'/' + QLatin1String(folder), m_dir->path() + u'/' + QLatin1String(folder)));
    // Only the folders the page points into are copied. The page sits one level down, and its copy
    // must land in library/ beside it.
    const QString page = m_dir->path() + "/library/turtle.html";
    const documentfile::ReadResult read = documentfile::readFile(page);
    QCOMPARE(read.error, documentfile::ReadError::None);
    DocumentWindow *doc = savedDocument("library/turtle.html", read.text);
    doc->setFormat(read.format);
    doc->parentWidget()->showNormal();
    doc->parentWidget()->resize(900, 700);

    doc->tabStrip()->setCurrentIndex(1);
    QTRY_COMPARE_WITH_TIMEOUT(doc->quickViewLabel()->text(),
                              QStringLiteral("Vornic HTML 97 Quick Display of `turtle \u2014 Turtle graphics \u2014 "
                                             "Python 3.11.2 documentation`"),
                              LoadTimeoutMs);
    QVERIFY(QFile::exists(m_dir->path() + "/library/!P$10002.htm"));
    QTest::qWait(1500);  // lets the viewer paint the images
    keepScreenshot(doc->parentWidget(), QStringLiteral("quickview-tab"));
}

void TestQuickView::quickViewWindow()
{
    // QUICKVIEW is run on the document just created, so the returned pointer is not kept.
    savedDocument("page.htm", "<title>Window</title><p>in the window</p>");
    QString title;
    QUrl loaded;
    bool closeIsDefault = false;
    bool settled = false;
    // The script replaces the modal run of the next dialog. The window exists only during this
    // call, so everything is read inside it and passed out through the captured locals. Clicking
    // Close ends the dialog, and its result becomes the dialog's result.
    m_app->dialogs().setScript([&](QDialog &d) {
        auto &window = dynamic_cast<QuickViewWindow &>(d);
        title = window.windowTitle();
        closeIsDefault = window.closeButton()->isDefault();
        settled = QTest::qWaitFor([&] { return !window.view()->isLoading(); }, LoadTimeoutMs);
        loaded = window.view()->url();
        window.closeButton()->click();
        return window.result();
    });
    m_app->runCommand("QUICKVIEW");
    // The Quick View window is titled Browser, has Close as its default button and shows the same
    // kind of numbered copy beside the document as the tab does. No message was shown along the
    // way.
    QCOMPARE(title, QStringLiteral("Browser"));
    QVERIFY(settled);
    QVERIFY(closeIsDefault);
    QCOMPARE(loaded, QUrl::fromLocalFile(m_dir->path() + "/!P$10002.htm"));
    QVERIFY(m_app->messages().shownTexts().isEmpty());
}

void TestQuickView::homePageWindow()
{
    const QUrl page = QUrl::fromLocalFile(m_dir->path() + "/start.htm");
    const QUrl home = QUrl::fromLocalFile(m_dir->path() + "/home.htm");
    testsupport::writeAll(page.toLocalFile(), "<title>Start</title>");
    testsupport::writeAll(home.toLocalFile(), "<title>Home</title>");
    QString before;
    QString after;
    // One load before the icon click and one after it, so 2 means neither load timed out.
    int settled = 0;  // loads that finished in time
    m_app->dialogs().setScript([&](QDialog &d) {
        auto &window = dynamic_cast<QuickViewWindow &>(d);
        // The script takes the place of exec, so the window is shown here before it is clicked.
        window.show();
        settled += QTest::qWaitFor([&] { return !window.view()->isLoading(); }, LoadTimeoutMs) ? 1 : 0;
        before = window.view()->title();
        // The icon at the top left opens the product's home page.
        QWidget *icon = window.findChild<QWidget *>("Image1");
        QTest::mouseClick(icon, Qt::LeftButton);
        settled += QTest::qWaitFor([&] { return !window.view()->isLoading(); }, LoadTimeoutMs) ? 1 : 0;
        after = window.view()->title();
        return int(QDialog::Accepted);
    });
    // page is opened in the window, and home is the address the top-left icon goes to. That is why
    // the titles read Start before the click and Home after it.
    quickview::openUrlWindow(m_app->env(), page, home);
    QCOMPARE(settled, 2);
    QCOMPARE(before, QStringLiteral("Start"));
    QCOMPARE(after, QStringLiteral("Home"));
}

void TestQuickView::copiesArePrivateAndGoWithTheirWindow()
{
    // Under a 022 mask a newly created file would be readable by group and others. An owner-only
    // copy of the private page therefore shows that the copy takes the document's permissions. The
    // old mask is restored before the application ends.
    const mode_t mask = ::umask(022);
    const QString page = m_dir->path() + "/private.htm";
    QVERIFY(testsupport::writeAll(page, "<title>Private</title>"));
    const QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner;
    QVERIFY(QFile::setPermissions(page, ownerOnly));
    const QFile::Permissions everyone =
        QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
    const QString open = m_dir->path() + "/open.htm";
    QVERIFY(testsupport::writeAll(open, "<title>Open</title>"));
    QVERIFY(QFile::setPermissions(open, everyone));
    auto permissions = [](const QString &path) {
        // The ReadUser, WriteUser and ExeUser bits depend on who runs the test, not on the file.
        // They are masked off, so only the owner, group and other bits are compared.
        return QFileInfo(path).permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
    };

    // The Quick View window: its copy takes the document's permissions and goes when it closes.
    m_app->runCommand(QStringLiteral("OPEN}") + page);
    DocumentWindow *doc = m_app->activeDocument();
    QVERIFY(doc);
    QString shown;
    QFile::Permissions shownPermissions;
    m_app->dialogs().setScript([&](QDialog &d) {
        shown = dynamic_cast<QuickViewWindow &>(d).view()->url().toLocalFile();
        shownPermissions = permissions(shown);
        return int(QDialog::Accepted);
    });
    m_app->runCommand("QUICKVIEW");
    QCOMPARE(shown, m_dir->path() + "/!P$10002.htm");
    QCOMPARE(shownPermissions, ownerOnly);
    // By the time the command returns, the window is gone and so is its copy.
    QVERIFY(!QFile::exists(shown));

    // The quick-view tab: the same, and its copy goes when the document closes.
    doc->tabStrip()->setCurrentIndex(1);
    // The tab's copy follows the same rule. closeDocument must succeed, and it takes the copy with
    // it.
    const QString tabCopy = m_app->state().part<previewcopy::PreviewState>().path;
    QCOMPARE(permissions(tabCopy), ownerOnly);
    QVERIFY(m_app->closeDocument(doc));
    QVERIFY(!QFile::exists(tabCopy));

    // A copy of a page that others may read is readable by them too; the copies
    // still on disk go when the run ends.
    m_app->runCommand(QStringLiteral("OPEN}") + open);
    QVERIFY(m_app->activeDocument());
    m_app->activeDocument()->tabStrip()->setCurrentIndex(1);
    const QString openCopy = m_app->state().part<previewcopy::PreviewState>().path;
    QCOMPARE(permissions(openCopy), everyone);
    ::umask(mask);
    // Ending the application removes the copy still on disk. After that only the two pages the
    // test wrote are left, so no preview copy of any name remains.
    m_app.reset();
    QVERIFY(!QFile::exists(openCopy));
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), (QStringList{"open.htm", "private.htm"}));
}

#ifdef VORNIC_TEST_WEBENGINE
int main(int argc, char *argv[])
{
    // WebEngine needs shared OpenGL contexts set before the QApplication exists.
    // installWebEnginePageView then makes the quick view use the WebEngine viewer, so the same
    // tests run against it.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    installWebEnginePageView();
    TestQuickView test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#else
QTEST_MAIN(TestQuickView)
#endif
#include "tst_quickview.moc"
