// Find and Replace in Files as the user meets it: the command and its dialog,
// the results panel, open documents searched and changed in their panes,
// files on disk changed with the save's own writer, and a batch run.
#include "../batchsupport.h"
#include "../dialogscript.h"
#include "../testsupport.h"

#include "storage/documentfile.h"
#include "findinfiles/findinfilesactions.h"
#include "findinfiles/replacefilesdialog.h"
#include "findinfiles/resultspanel.h"
#include "options/folderchooser.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Root of the installed Python HTML pages; resultsPanelOnThePythonPages skips itself when this is
// not a folder.
constexpr const char *PythonPages = "/usr/share/doc/python3.11/html";

// Finds a dialog widget by object name. Q_ASSERT_X stops a debug build with the missing name, but
// it is compiled out when QT_NO_DEBUG is set, so there a wrong name comes back as a null pointer.
template <class T>
T *child(QDialog &d, const char *name)
{
    T *w = d.findChild<T *>(QLatin1String(name));
    Q_ASSERT_X(w, "child", name);
    return w;
}

/// Fills the Find in Files dialog and presses \a button.
testsupport::DialogScript::Step fill(const QString &what, const QString &folder, const char *button,
                                     const QString &with = QString(), bool ignoreTags = false)
{
    // The lambda captures by value because the step runs later, when the command opens the dialog
    // and fill's arguments are gone. It sets all four fields each time, so a Find All step with
    // the default \a with clears the replace text and unticks Ignore Tags rather than keeping the
    // last run's values.
    return [=](QDialog &d) {
        child<QComboBox>(d, "cboFind")->setEditText(what);
        child<QLineEdit>(d, "txtReplace")->setText(with);
        child<QLineEdit>(d, "txtFolder")->setText(folder);
        child<QCheckBox>(d, "chkIgnoreTags")->setChecked(ignoreTags);
        testsupport::click(d, button);
    };
}

// Creates the parent folders first, so nested paths such as "sub/b.htm" can be written; the result
// is only writeAll's.
bool write(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    return testsupport::writeAll(path, bytes);
}

/// Every occurrence of \a what in the web pages below \a folder, found the simplest way.
qsizetype simpleCount(const QString &folder, const QString &what)
{
    // Reads each file from disk as UTF-8 and counts case-insensitively, in subfolders too, so it
    // matches the tool only where every open document's pane text equals its file on disk.
    qsizetype count = 0;
    QDirIterator it(folder, {QStringLiteral("*.htm"), QStringLiteral("*.html")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        count += QString::fromUtf8(testsupport::readAll(it.next())).count(what, Qt::CaseInsensitive);
    return count;
}
}  // namespace

class TestFindInFiles : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void dialogStartsFromTheActiveDocument();
    void folderButtonOpensTheFolderChooser();
    void badPatternKeepsTheDialogOpen();
    void openDocumentIsSearchedInItsPane();
    void replaceAllInFilesAndWindows();
    void batchRunListsTheMatches();
    void resultsPanelOnThePythonPages();

private:
    // Looked up through the application's environment on every call, so it always refers to the
    // current m_app.
    FindInFiles &tool() { return findinfiles::tool(m_app->env()); }
    /// FINDINFILES with the dialog filled in by \a step; waits for the run's end.
    void runFilled(const testsupport::DialogScript::Step &step, const testsupport::DialogScript::Step &confirm = {});

    // Both are made fresh in init for every test; cleanup resets the application before the
    // temporary folder is removed.
    std::unique_ptr<Application> m_app;
    std::unique_ptr<QTemporaryDir> m_temp;
    QDir m_dir;
};

void TestFindInFiles::init()
{
    m_temp = std::make_unique<QTemporaryDir>();
    m_dir = QDir(m_temp->path());
    m_app = testsupport::makeApp();
    m_app->state().settings.htmlHome = m_dir.path() + u'/';
}

void TestFindInFiles::cleanup()
{
    m_app.reset();
    m_temp.reset();
}

void TestFindInFiles::runFilled(const testsupport::DialogScript::Step &step,
                                const testsupport::DialogScript::Step &confirm)
{
    // The script answers dialogs in the order they open: \a step for Find in Files, then \a
    // confirm, if given, for the dialog that follows it.
    testsupport::DialogScript script(m_app->dialogs());
    script.then(step);
    if (confirm)
        script.then(confirm);
    // The spy exists before the command runs. wait() only sees signals emitted after it starts, so
    // a run that ends inside runCommand is accepted through count() == 1.
    QSignalSpy ended(&tool(), &FindInFiles::runEnded);
    m_app->runCommand(QStringLiteral("FINDINFILES"));
    QVERIFY(ended.wait(20000) || ended.count() == 1);
    // Fails if a step was never reached, for example when the confirm dialog did not open.
    QVERIFY(script.allUsed());
}

void TestFindInFiles::dialogStartsFromTheActiveDocument()
{
    m_app->state().settings.defaultExtension = QStringLiteral("*.txt");
    const QString folder = m_dir.filePath("site");
    QVERIFY(write(folder + "/page.htm", "<p>some words</p>\n"));
    m_app->runCommand(QStringLiteral("OPEN}") + folder + "/page.htm");
    // Offset 3 skips "<p>", and length 4 covers "some"; the dialog is expected to take this
    // selection as Find What.
    m_app->currentPane()->select(3, 4);  // "some"

    QString shownFolder, patterns, what;
    bool subFolders = false;
    testsupport::DialogScript script(m_app->dialogs());
    script.then([&](QDialog &d) {
        QCOMPARE(d.windowTitle(), QStringLiteral("Find in Files"));
        shownFolder = child<QLineEdit>(d, "txtFolder")->text();
        patterns = child<QLineEdit>(d, "txtPatterns")->text();
        what = child<QComboBox>(d, "cboFind")->currentText();
        subFolders = child<QCheckBox>(d, "chkSubFolders")->isChecked();
        testsupport::click(d, "cmdFindAll");
    });
    QSignalSpy ended(&tool(), &FindInFiles::runEnded);
    m_app->runCommand(QStringLiteral("FINDINFILES"));
    QVERIFY(ended.wait(10000));
    // With a document active, the folder is the document's own, with a trailing slash.
    QCOMPARE(shownFolder, folder + u'/');
    QCOMPARE(patterns, QStringLiteral("*.txt;*.htm;*.html"));
    QCOMPARE(what, QStringLiteral("some"));
    QVERIFY(subFolders);
    // "some" occurs once in page.htm, so one hit; the results dock must also be shown.
    QCOMPARE(tool().results().hitCount(), 1);
    QVERIFY(tool().dock()->isVisible());
    QCOMPARE(tool().dock()->windowTitle(), QStringLiteral("Search Results"));

    // Without a document: the HTML home folder; the last text searched is in the list.
    m_app->runCommand(QStringLiteral("CLOSECURRENTPAD"));
    QStringList history;
    // The same script object is reused; its first step was used up by the first command.
    script.then([&](QDialog &d) {
        shownFolder = child<QLineEdit>(d, "txtFolder")->text();
        auto *combo = child<QComboBox>(d, "cboFind");
        for (int i = 0; i < combo->count(); ++i)
            history << combo->itemText(i);
        // Cancel starts no run, so there is no spy to wait for here.
        testsupport::click(d, "cmdCancel");
    });
    m_app->runCommand(QStringLiteral("FINDINFILES"));
    QCOMPARE(shownFolder, m_dir.path() + u'/');
    QCOMPARE(history, QStringList{"some"});
}

void TestFindInFiles::folderButtonOpensTheFolderChooser()
{
    const QString other = m_dir.filePath("other");
    QVERIFY(QDir().mkpath(other));
    QString chosen, afterCancel;
    testsupport::DialogScript script(m_app->dialogs());
    // Each Browse click opens a FolderChooser, answered by the next step: the first accepts with
    // other, the second rejects. Cancelling must leave the folder text as the first chooser set
    // it.
    script
        .then([&](QDialog &d) {
            testsupport::click(d, "cmdBrowse");
            chosen = child<QLineEdit>(d, "txtFolder")->text();
            testsupport::click(d, "cmdBrowse");
            afterCancel = child<QLineEdit>(d, "txtFolder")->text();
            testsupport::click(d, "cmdCancel");
        })
        .then([&](QDialog &d) {
            // The cast relies on this step being the second dialog opened, which is the chooser.
            static_cast<FolderChooser &>(d).setFolder(other);
            d.accept();
        })
        .then([](QDialog &d) { d.reject(); });
    m_app->runCommand(QStringLiteral("FINDINFILES"));
    // opened() records the dialog names in order: the Find in Files dialog, then the chooser once
    // per Browse click.
    QCOMPARE(script.opened(), (QStringList{"frmFindInFiles", "ChoseFolder", "ChoseFolder"}));
    QCOMPARE(chosen, other + u'/');
    QCOMPARE(afterCancel, other + u'/');
}

void TestFindInFiles::badPatternKeepsTheDialogOpen()
{
    bool stillOpen = false;
    testsupport::DialogScript script(m_app->dialogs());
    script.then([&](QDialog &d) {
        // With Regex ticked, an unclosed group is not a valid pattern; Find All must report it and
        // leave the dialog open.
        child<QComboBox>(d, "cboFind")->setEditText(QStringLiteral("(unclosed"));
        child<QCheckBox>(d, "chkRegex")->setChecked(true);
        testsupport::click(d, "cmdFindAll");
        stillOpen = d.result() != QDialog::Accepted;
        // The same folder check: a folder that is not there.
        child<QCheckBox>(d, "chkRegex")->setChecked(false);
        child<QLineEdit>(d, "txtFolder")->setText(m_dir.filePath("missing"));
        testsupport::click(d, "cmdFindAll");
        // Both checks must hold: the bad pattern and the missing folder each keep the dialog from
        // being accepted.
        stillOpen = stillOpen && d.result() != QDialog::Accepted;
        testsupport::click(d, "cmdCancel");
    });
    m_app->runCommand(QStringLiteral("FINDINFILES"));
    QVERIFY(stillOpen);
    const QStringList shown = m_app->messages().shownTexts();
    // Exactly two messages, one for each failed click, in the order the clicks were made.
    QCOMPARE(shown.size(), 2);
    QVERIFY2(shown[0].startsWith(QLatin1String(textsearch::BadPatternPrefix)) && shown[0].contains("(at character 10)"),
             qPrintable(shown[0]));
    QCOMPARE(shown[1], QLatin1String(FindInFilesDialog::NoFolder) + m_dir.filePath("missing"));
    // Neither click started a run, so no job exists.
    QVERIFY(!tool().job());
}

void TestFindInFiles::openDocumentIsSearchedInItsPane()
{
    const QString a = m_dir.filePath("a.htm");
    const QString b = m_dir.filePath("sub/b.htm");
    // On disk a.htm holds one "word", but its pane gets three unsaved ones; b uses CR LF and has
    // two matches on its second line.
    QVERIFY(write(a, "<p>word on disk</p>\n"));
    QVERIFY(write(b, "first line\r\nthe <b>word</b> and a word\r\n"));
    m_app->runCommand(QStringLiteral("OPEN}") + a);
    DocumentWindow *docA = m_app->activeDocument();
    docA->currentPane()->setText(QStringLiteral("word\r\nnot saved: word, word"));
    QVERIFY(docA->isModified());

    runFilled(fill(QStringLiteral("word"), m_dir.path(), "cmdFindAll"));
    const ResultsModel &results = tool().results();
    QCOMPARE(results.fileCount(), 2);
    QCOMPARE(results.file(0).path, a);
    QVERIFY(results.file(0).fromPane);
    QCOMPARE(results.file(0).hits.size(), 3);
    QCOMPARE(results.file(0).hits[2].line, 2);
    QCOMPARE(results.file(1).hits.size(), 2);
    // 3 + 2 = 5 matches in 2 files.
    QCOMPARE(tool().panel()->statusText(), QStringLiteral("5 matches in 2 files (2 files searched)"));
    // The rows: each file, then its matches with their lines.
    QListView *view = tool().panel()->view();
    QCOMPARE(view->model()->rowCount(), 7);
    QCOMPARE(view->model()->index(5, 0).data().toString(), QStringLiteral("2: the <b>word</b> and a word"));

    // Enter on the second match of b opens b with that match selected.
    view->setCurrentIndex(view->model()->index(6, 0));
    view->setFocus();
    // QTRY_VERIFY, because opening b from the view need not finish inside the key press.
    QTest::keyClick(view, Qt::Key_Return);
    QTRY_VERIFY(m_app->activeDocument() && m_app->activeDocument()->caption() == b);
    EditorPane *pane = m_app->currentPane();
    QCOMPARE(pane->selText(), QStringLiteral("word"));
    // The selection start is the length of the text before b's second "word", with each CR LF
    // counted as two characters.
    QCOMPARE(pane->selStart(), QStringLiteral("first line\r\nthe <b>word</b> and a ").size());
    // A match of the open document brings its window back, its pane's match selected.
    tool().openResult(0, 1);
    QCOMPARE(m_app->activeDocument(), docA);
    QCOMPARE(docA->currentPane()->selStart(), QStringLiteral("word\r\nnot saved: ").size());
    QCOMPARE(docA->currentPane()->selLength(), 4);

    // One match in one file is counted as one.
    runFilled(fill(QStringLiteral("first"), m_dir.path(), "cmdFindAll"));
    QCOMPARE(tool().panel()->statusText(), QStringLiteral("1 match in 1 file (2 files searched)"));
}

void TestFindInFiles::replaceAllInFilesAndWindows()
{
    // Backups are on, so saving the closed file must leave a backup beside it.
    m_app->state().settings.backupOnSave = true;
    const QString open = m_dir.filePath("open.htm");
    const QString closed = m_dir.filePath("closed.htm");
    const QString later = m_dir.filePath("later.htm");
    const QString unticked = m_dir.filePath("unticked.htm");
    const QByteArray closedBytes("\xEF\xBB\xBF<p title=\"cat\">cat</p>\r\nconcat cat\ncat\r\n");
    QVERIFY(write(open, "cat\n"));
    QVERIFY(write(closed, closedBytes));
    QVERIFY(write(later, "<p>cat</p>\n"));
    QVERIFY(write(unticked, "cat\n"));
    m_app->runCommand(QStringLiteral("OPEN}") + open);
    EditorPane *pane = m_app->currentPane();
    pane->setText(QStringLiteral("a cat\r\n<cat>\r\ncat and cat, the longest line"));
    m_app->messages().clearShown();

    QStringList listed;
    // Ignore Tags is ticked, so "<cat>" in the pane and title="cat" in closed.htm must stay.
    // Matches are not whole words: "concat" counts. That gives closed 4, later 1, open 3 and
    // unticked 1, as listed.
    runFilled(fill(QStringLiteral("cat"), m_dir.path(), "cmdReplaceAll", QStringLiteral("dog"), true),
              [&](QDialog &d) {
                  QCOMPARE(d.windowTitle(), QStringLiteral("Replace in Files"));
                  auto *list = child<QListWidget>(d, "lstFiles");
                  for (int i = 0; i < list->count(); ++i)
                      listed << list->item(i)->text();
                  static_cast<ReplaceFilesDialog &>(d).setTicked(3, false);
                  // Another program changes a file after the search.
                  QVERIFY(write(later, "<p>cat!</p>\n"));
                  testsupport::click(d, "cmdReplace");
              });
    // Each entry is the path followed by its match count in brackets.
    QCOMPARE(listed, (QStringList{closed + " (4)", later + " (1)", open + " (3)", unticked + " (1)"}));

    // The open document changed in its pane, as one undo step, not saved.
    QCOMPARE(pane->text(), QStringLiteral("a dog\r\n<cat>\r\ndog and dog, the longest line"));
    // The open document is changed only in its pane; its file keeps the old bytes.
    QCOMPARE(QString::fromUtf8(testsupport::readAll(open)), QStringLiteral("cat\n"));
    // One undo restores the whole text, so the three replacements form a single step.
    pane->undo();
    QCOMPARE(pane->text(), QStringLiteral("a cat\r\n<cat>\r\ncat and cat, the longest line"));
    // The closed file: only the words outside tags, every other byte as it was.
    QCOMPARE(testsupport::readAll(closed), QByteArray("\xEF\xBB\xBF<p title=\"cat\">dog</p>\r\ncondog dog\ndog\r\n"));
    QVERIFY(QFile::exists(closed + documentfile::BackupSuffix));
    QCOMPARE(testsupport::readAll(later), QByteArray("<p>cat!</p>\n"));
    // The unticked file is neither changed nor backed up.
    QCOMPARE(testsupport::readAll(unticked), QByteArray("cat\n"));
    QVERIFY(!QFile::exists(unticked + documentfile::BackupSuffix));

    const QStringList shown = m_app->messages().shownTexts();
    QCOMPARE(shown.size(), 1);
    const QStringList lines = shown[0].split(QStringLiteral("\r\n"));
    // Total 3 in the pane plus 4 in closed.htm gives 7 in 2 files. The later lines list the
    // changed open documents, the backups and the skipped changed files, joined by CR LF.
    QCOMPARE(lines.first(), QStringLiteral("Replaced 7 matches in 2 files."));
    QVERIFY2(lines.contains(QLatin1String(FindInFiles::ChangedOpen)) && lines.contains(open), qPrintable(shown[0]));
    QVERIFY2(lines.contains(QLatin1String(FindInFiles::Backups)) && lines.contains(closed + ".bak"), qPrintable(shown[0]));
    QVERIFY2(lines.contains(QLatin1String(FindInFiles::SkippedChanged)) && lines.contains(later), qPrintable(shown[0]));
}

void TestFindInFiles::batchRunListsTheMatches()
{
    QTemporaryDir dir;
    QVERIFY(write(dir.filePath("site/a.htm"), "<p class=\"x\">one</p>\r\n<P CLASS=y>two</P>\r\n"));
    QVERIFY(write(dir.filePath("site/sub/b.html"), "no\nclass=\"z\"\n"));
    QVERIFY(write(dir.filePath("site/c.txt"), "class=\n"));
    // The script holds only the command. The answers file fills the dialog by its labels and names
    // the button to press.
    QVERIFY(write(dir.filePath("find.qms"), "FINDINFILES\r\n"));
    const QByteArray site = dir.filePath("site").toUtf8();
    QVERIFY(write(dir.filePath("find.ans"), "[Find in Files]\nFind What = class=\nFolder = " + site
                                                + "\nFile Patterns = *.htm;*.html\nSub-folders = on\npress = Find All\n"));
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The child runs without this test's platform setting and with its own home folder inside the
    // temporary folder.
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.insert(QStringLiteral("VORNIC_HOME"), dir.filePath("home") + u'/');
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(dir.path());
    p.start(QStringLiteral(VORNIC_BINARY), {"--batch", "find.qms", "--answers", "find.ans"});
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(p.exitCode(), 0);
    const QString a = dir.filePath("site/a.htm");
    const QString b = dir.filePath("site/sub/b.html");
    // Each match is printed as path:line:column: line text, with lines and columns from 1; "class"
    // starts at column 4 after "<p ".
    QCOMPARE(QString::fromUtf8(p.readAllStandardOutput()),
             a + ":1:4: <p class=\"x\">one</p>\n" + a + ":2:4: <P CLASS=y>two</P>\n" + b + ":2:1: class=\"z\"\n");

    // Replace All from the same dialog, confirmed and summed up in the batch run's own way.
    QVERIFY(write(dir.filePath("replace.ans"), "[Find in Files]\nFind What = class=\nReplace With = id=\n"
                                               "Folder = " + site + "\nMatch Case = on\npress = Replace All\n"
                                               "[Replace in Files]\npress = Replace\n"
                                               "[Vornic HTML 97]\npress = OK\n"));
    const auto run = batchsupport::runBatch(dir.path(), {"find.qms", "--answers", "replace.ans"});
    QCOMPARE(run.exitCode, 0);
    // The summary is looked for in the run's errors text.
    QVERIFY2(run.errors.contains(QLatin1String("Replaced 2 matches in 2 files.")), qPrintable(run.errors));
    // Only the lowercase match changes; the CR LF endings are kept.
    QCOMPARE(testsupport::readAll(a), QByteArray("<p id=\"x\">one</p>\r\n<P CLASS=y>two</P>\r\n"));
    QCOMPARE(testsupport::readAll(b), QByteArray("no\nid=\"z\"\n"));
}

void TestFindInFiles::resultsPanelOnThePythonPages()
{
    // Skipped, not failed, when the pages are missing.
    if (!QFileInfo(QLatin1String(PythonPages)).isDir())
        QSKIP("pages not installed (apt-get install -y python3.11-doc)");
    m_app->mainWindow()->resize(1100, 760);
    // One of the pages open: it is searched in its pane, as it stands there.
    m_app->runCommand(QStringLiteral("OPEN}") + QLatin1String(PythonPages) + QStringLiteral("/library/bisect.html"));
    runFilled(fill(QStringLiteral("class="), QLatin1String(PythonPages), "cmdFindAll"));
    const SearchTally &t = tool().job()->tally();
    // At least 500 files: the run must have walked the whole tree, not a few pages.
    QVERIFY(t.files >= 500);
    QCOMPARE(t.hits, simpleCount(QLatin1String(PythonPages), QStringLiteral("class=")));
    // The model holds every hit the job counted.
    QCOMPARE(tool().results().hitCount(), t.hits);
    QListView *view = tool().panel()->view();
    // Only picks the row that is selected in the screenshot.
    view->setCurrentIndex(view->model()->index(2, 0));
    const QString folder = qEnvironmentVariable("VORNIC_SCREENSHOTS");
    // The screenshot is taken only when VORNIC_SCREENSHOTS names a folder.
    if (!folder.isEmpty())
        m_app->mainWindow()->grab().save(folder + QStringLiteral("/findinfiles-results.png"));
}

// QTEST_MAIN, not the GUI-less form, because these tests create dialogs, panes and a main window.
QTEST_MAIN(TestFindInFiles)
#include "tst_findinfiles.moc"
