// CHECKPAGE in the window: the check in a worker thread, the Problems panel
// with its rows and summary, the caret put on a problem (also in a line kept
// in chunks), stepping with Alt+Down and Alt+Up, the panel following the
// active document and marking a changed page, the word menu, and cancelling.
#include "../dialogscript.h"
#include "../testsupport.h"
#include "problemsfixture.h"

#include "pagecheck/checkpageactions.h"
#include "pagecheck/hunspellspeller.h"
#include "pagecheck/pagecheckrunner.h"
#include "pagecheck/problemsmodel.h"
#include "pagecheck/problemspanel.h"

#include <QDockWidget>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTreeView>
#include <QtTest>

namespace {
QStringList panelRows(const ProblemsPanel &panel)
{
    QStringList rows;
    for (const pagecheck::Problem &p : panel.model()->problems())
        rows << QStringLiteral("%1:%2 %3: %4")
                    .arg(p.line)
                    .arg(p.column)
                    .arg(QLatin1String(pagecheck::severityName(p.severity)), p.message);
    return rows;
}

int rowOf(const ProblemsPanel &panel, const QString &row) { return int(panelRows(panel).indexOf(row)); }

/// The CR LF offset of LINE:COLUMN in \a text (CR LF lines, columns within the BMP).
int offsetOf(const QString &text, int line, int column)
{
    qsizetype at = 0;
    for (int l = 1; l < line; ++l)
        at = text.indexOf(QStringLiteral("\r\n"), at) + 2;
    return int(at) + column - 1;
}
}  // namespace

class TestProblemsPanel : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void checkFillsThePanel();
    void doubleClickAndEnterPutTheCaret();
    void altDownAndUpStep();
    void followsTheActiveDocument();
    void changedPageIsMarked();
    void longLineInChunks();
    void wordMenu();
    void hideAKindOfWarning();
    void escapeCancels();
    void realPage();

private:
    PageCheckRunner &runner() { return pagecheck::runner(m_app->env()); }
    ProblemsPanel &panel() { return *runner().panel(); }
    QDockWidget *dock() { return m_app->mainWindow()->findChild<QDockWidget *>(QStringLiteral("dockProblems")); }
    DocumentWindow *open(const QString &path);
    void checkAndWait();

    std::unique_ptr<Application> m_app;
};

void TestProblemsPanel::init()
{
    m_app = testsupport::makeApp();
    if (!runner().dictionaries().english())
        QSKIP("no English dictionary (apt-get install -y hunspell-en-us)");
}

void TestProblemsPanel::cleanup()
{
    m_app.reset();
    QFile::remove(pagecheck::HunspellDictionaries::defaultUserWords());
    testsupport::clearUserStore();
}

DocumentWindow *TestProblemsPanel::open(const QString &path)
{
    m_app->runCommand(QStringLiteral("OPEN}") + path);
    return m_app->activeDocument();
}

void TestProblemsPanel::checkAndWait()
{
    m_app->runCommand(QStringLiteral("CHECKPAGE"));
    QTRY_VERIFY_WITH_TIMEOUT(!runner().isRunning(), 20000);
}

void TestProblemsPanel::checkFillsThePanel()
{
    QVERIFY(dock() && dock()->isHidden());
    open(problemsfixture::page());
    m_app->runCommand(QStringLiteral("CHECKPAGE"));
    QVERIFY(dock()->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!runner().isRunning(), 20000);
    QCOMPARE(panelRows(panel()), problemsfixture::rows());
    QCOMPARE(panel().summary(), problemsfixture::summary());
    QVERIFY(!panel().isStale());
    QCOMPARE(dock()->windowTitle(), QStringLiteral("Problems"));
    // The dock sits under the documents.
    QCOMPARE(m_app->mainWindow()->dockWidgetArea(dock()), Qt::BottomDockWidgetArea);
}

void TestProblemsPanel::doubleClickAndEnterPutTheCaret()
{
    DocumentWindow *doc = open(problemsfixture::page());
    checkAndWait();
    const QString text = doc->currentPane()->text();
    QTreeView *list = panel().list();
    QVERIFY(QTest::qWaitForWindowExposed(m_app->mainWindow()));
    QCoreApplication::processEvents();
    // Row 6: the missing image at 9:11.
    const QModelIndex image = panel().model()->index(6, ProblemsModel::MessageColumn);
    list->scrollTo(image);
    const QPoint at = list->visualRect(image).center();
    // As the system delivers a double-click: a click, then the double-click's own press.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    QCOMPARE(doc->currentPane()->selStart(), offsetOf(text, 9, 11));
    QCOMPARE(doc->currentPane()->selLength(), 0);
    QVERIFY(doc->currentPane()->hasFocus() || !QApplication::focusWidget());
    // Enter on row 12: the unknown element at 12:16.
    list->setFocus();
    list->setCurrentIndex(panel().model()->index(12, ProblemsModel::MessageColumn));
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(doc->currentPane()->selStart(), offsetOf(text, 12, 16));
}

void TestProblemsPanel::altDownAndUpStep()
{
    DocumentWindow *doc = open(problemsfixture::page());
    checkAndWait();
    EditorPane *pane = doc->currentPane();
    const QString text = pane->text();
    pane->setFocus();
    QTest::keyClick(pane, Qt::Key_Down, Qt::AltModifier);
    QCOMPARE(panel().currentRow(), 0);
    QCOMPARE(pane->selStart(), offsetOf(text, 7, 9));
    QTest::keyClick(pane, Qt::Key_Down, Qt::AltModifier);
    QTest::keyClick(pane, Qt::Key_Down, Qt::AltModifier);
    QCOMPARE(panel().currentRow(), 2);
    QCOMPARE(pane->selStart(), offsetOf(text, 8, 27));
    QTest::keyClick(pane, Qt::Key_Up, Qt::AltModifier);
    QCOMPARE(panel().currentRow(), 1);
    QCOMPARE(pane->selStart(), offsetOf(text, 8, 1));
    QVERIFY(!doc->isModified());  // the keys moved the caret, they typed nothing
    // The panel's arrows do the same; the last row stays the last.
    panel().setCurrentRow(panel().model()->rowCount() - 1);
    testsupport::click(panel(), "cmdNext");
    QCOMPARE(panel().currentRow(), panel().model()->rowCount() - 1);
    testsupport::click(panel(), "cmdPrevious");
    QCOMPARE(panel().currentRow(), panel().model()->rowCount() - 2);
}

void TestProblemsPanel::followsTheActiveDocument()
{
    DocumentWindow *checked = open(problemsfixture::page());
    checkAndWait();
    DocumentWindow *other = testsupport::newDocumentWithText(*m_app, QStringLiteral("<p>x</p>"));
    QTRY_COMPARE(runner().shownDocument(), other);
    QCOMPARE(panel().model()->rowCount(), 0);
    QCOMPARE(panel().summary(), QString());
    m_app->activateDocument(checked);
    QTRY_COMPARE(runner().shownDocument(), checked);
    QCOMPARE(panelRows(panel()), problemsfixture::rows());
    // A row puts the caret in its own document, which becomes the active one.
    m_app->activateDocument(other);
    QTRY_COMPARE(runner().shownDocument(), other);
    m_app->activateDocument(checked);
    QTRY_COMPARE(runner().shownDocument(), checked);
    runner().goTo(6);
    QCOMPARE(m_app->activeDocument(), checked);
}

void TestProblemsPanel::changedPageIsMarked()
{
    DocumentWindow *doc = open(problemsfixture::page());
    checkAndWait();
    // Colouring changes no text: the result stands.
    m_app->runCommand(QStringLiteral("COLTEXT"));
    QVERIFY(!panel().isStale());
    QCOMPARE(panel().model()->rowCount(), problemsfixture::rows().size());
    doc->currentPane()->setSelStart(0);
    m_app->runCommand(QStringLiteral("TYPE}<!-- x -->"));
    QVERIFY(panel().isStale());
    QCOMPARE(panel().model()->rowCount(), 0);
    QCOMPARE(panel().summary(), problemsfixture::summary());
    QVERIFY(panel().findChild<QLabel *>(QStringLiteral("lblStale"))->isVisibleTo(&panel()));
    QCOMPARE(panel().findChild<QLabel *>(QStringLiteral("lblStale"))->text(), QStringLiteral("page changed since the check"));
    // The mark follows the document and goes with the next check.
    testsupport::newDocumentWithText(*m_app, QStringLiteral("x"));
    QTRY_VERIFY(!panel().isStale());
    m_app->activateDocument(doc);
    QTRY_VERIFY(panel().isStale());
    checkAndWait();
    QVERIFY(!panel().isStale());
    QCOMPARE(panel().model()->rowCount(), problemsfixture::rows().size());
}

void TestProblemsPanel::longLineInChunks()
{
    // A 10,000-character line, which the pane keeps in chunks: the place of a
    // problem near its end is found in the document's own offsets.
    QTemporaryDir dir;
    const QString line = problemsfixture::longLine(QStringLiteral("<img src=\"gone.png\" alt=\"x\"> recieve</p>"));
    const QString page = QStringLiteral("<!DOCTYPE html>\r\n<html lang=\"en\"><head><title>Long</title></head><body>\r\n")
                       + line + QStringLiteral("\r\n</body></html>\r\n");
    QVERIFY(testsupport::writeAll(dir.filePath("long.html"), page.toUtf8()));
    DocumentWindow *doc = open(dir.filePath("long.html"));
    QVERIFY(doc->currentPane()->hasChunks());
    checkAndWait();
    const int img = int(line.indexOf(u"<img")) + 1;
    QCOMPARE(panelRows(panel()), (QStringList{QStringLiteral("3:%1 error: broken link \"gone.png\": no such file").arg(img + 10),
                                              QStringLiteral("3:%1 warning: unknown word \"recieve\"").arg(img + 29)}));
    runner().goTo(1);
    EditorPane *pane = doc->currentPane();
    QCOMPARE(pane->selStart(), offsetOf(page, 3, img + 29));
    QCOMPARE(pane->text().mid(pane->selStart(), 7), QStringLiteral("recieve"));
}

void TestProblemsPanel::wordMenu()
{
    QTemporaryDir dir;
    for (const char *name : {"problems.html", "other.html", "img/logo.png"}) {
        QVERIFY(QDir(dir.path()).mkpath("img"));
        QVERIFY(QFile::copy(problemsfixture::site() + u'/' + QLatin1String(name), dir.filePath(QLatin1String(name))));
    }
    DocumentWindow *doc = open(dir.filePath("problems.html"));
    QCOMPARE(panelRows(panel()).size(), 0);
    checkAndWait();
    // A markup row that is no warning, and a link, have no menu.
    QVERIFY(!runner().rowMenu(12, &panel()));
    QVERIFY(!runner().rowMenu(6, &panel()));
    // "recieve": the dictionary's suggestions replace the word at its first place.
    std::unique_ptr<QMenu> menu(runner().rowMenu(3, &panel()));
    QVERIFY(menu);
    QAction *receive = nullptr;
    QStringList captions;
    for (QAction *a : menu->actions()) {
        captions << a->text();
        if (a->text() == u"receive")
            receive = a;
    }
    QVERIFY2(receive, qPrintable(captions.join(u'|')));
    QCOMPARE(captions.last(), QStringLiteral("Add to dictionary"));
    receive->trigger();
    const QString text = doc->currentPane()->text();
    QCOMPARE(text.mid(offsetOf(text, 8, 30), 18), QStringLiteral("receive mail and r"));
    QVERIFY(text.contains(QStringLiteral("and recieve calls")));
    QCOMPARE(m_app->state().commandHistory.last(), QStringLiteral("TYPE}receive"));
    QVERIFY(panel().isStale());
    // "Add to dictionary": the word leaves the list now and stays known.
    checkAndWait();
    const int cafe = rowOf(panel(), QStringLiteral("12:4 warning: unknown word \"Café\""));
    QVERIFY(cafe >= 0);
    menu.reset(runner().rowMenu(cafe, &panel()));
    QVERIFY(menu);
    menu->actions().last()->trigger();
    QVERIFY(!panelRows(panel()).contains(QStringLiteral("12:4 warning: unknown word \"Café\"")));
    QVERIFY(panel().summary().endsWith(QStringLiteral("1 word")));
    QVERIFY(testsupport::readAll(pagecheck::HunspellDictionaries::defaultUserWords()).contains("Café"));
    checkAndWait();
    QVERIFY(!panelRows(panel()).contains(QStringLiteral("12:4 warning: unknown word \"Café\"")));
}

void TestProblemsPanel::hideAKindOfWarning()
{
    open(problemsfixture::page());
    checkAndWait();
    std::unique_ptr<QMenu> menu(runner().rowMenu(2, &panel()));  // inserting implicit <b>
    QVERIFY(menu);
    QCOMPARE(menu->actions().size(), 1);
    menu->actions().first()->trigger();
    QVERIFY(panelRows(panel()).filter(QStringLiteral("inserting implicit")).isEmpty());
    QCOMPARE(panel().summary(), QStringLiteral("1 error, 5 warnings, 3 broken links, 2 words"));
    // Kept for the next checks, in the per-user store.
    QCOMPARE(pagecheck::MarkupSettings::load(m_app->userStore()).hiddenReports, QStringList{"INSERTING_TAG"});
    checkAndWait();
    QCOMPARE(panel().summary(), QStringLiteral("1 error, 5 warnings, 3 broken links, 2 words"));
}

void TestProblemsPanel::escapeCancels()
{
    // A page long enough for the check to take a while: the progress shows
    // in the status bar, and Esc stops it.
    const QString page = QString::fromUtf8(testsupport::readAll(problemsfixture::page()));
    QString big;
    while (big.size() < 6 * 1024 * 1024)
        big += page;
    testsupport::newDocumentWithText(*m_app, big);
    m_app->runCommand(QStringLiteral("CHECKPAGE"));
    QVERIFY(runner().isRunning());
    auto *progress = m_app->mainWindow()->findChild<QProgressBar *>(QStringLiteral("prgCheckPage"));
    QVERIFY(progress);
    QTRY_VERIFY_WITH_TIMEOUT(progress->isVisible() || !runner().isRunning(), 10000);
    if (!runner().isRunning())
        QSKIP("the check ended before its progress showed");
    QVERIFY(panel().findChild<QWidget *>(QStringLiteral("cmdCancel"))->isVisible());
    QTest::keyClick(m_app->mainWindow(), Qt::Key_Escape);
    QVERIFY(!runner().isRunning());
    QVERIFY(!progress->isVisible());
    QCOMPARE(panel().summary(), QStringLiteral("The check was cancelled"));
    QCOMPARE(panel().model()->rowCount(), 0);
    // The window stayed usable meanwhile, and a new check runs to its end.
    testsupport::newDocumentWithText(*m_app, QStringLiteral("<!DOCTYPE html><html><head><title>T</title></head><body><p>x</p></body></html>"));
    checkAndWait();
    QCOMPARE(panel().summary(), QStringLiteral("0 errors, 0 warnings, 0 broken links, 0 words"));
}

void TestProblemsPanel::realPage()
{
    // A page of Debian's python3.11-doc as the user sees it; with
    // $VORNIC_SCREENSHOTS set, a picture of the window goes there for a look by eye.
    const QString page = QStringLiteral("/usr/share/doc/python3.11/html/library/bisect.html");
    if (!QFile::exists(page))
        QSKIP("page not installed (apt-get install -y python3.11-doc)");
    m_app->mainWindow()->resize(1100, 760);
    open(page);
    checkAndWait();
    QVERIFY(panel().model()->rowCount() > 0);
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d+ errors?, \\d+ warnings?, \\d+ broken links?, \\d+ words?$"))
                 .match(panel().summary())
                 .hasMatch(),
             qPrintable(panel().summary()));
    runner().goTo(3);
    const QString shots = qEnvironmentVariable("VORNIC_SCREENSHOTS");
    if (!shots.isEmpty()) {
        QCoreApplication::processEvents();
        QVERIFY(m_app->mainWindow()->grab().save(shots + QStringLiteral("/problems-panel.png")));
    }
}

QTEST_MAIN(TestProblemsPanel)
#include "tst_problemspanel.moc"
