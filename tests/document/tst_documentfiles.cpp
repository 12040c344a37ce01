// Opening, saving and the recent-file list, through real files and dialogs.
#include "../testsupport.h"

#include "storage/documentfile.h"
#include "document/documentfiles.h"

#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTextBlock>

#include <QFileDialog>
#include <QtTest>

namespace {
// Answers every file dialog with the next queued path (empty: cancel) and
// records the file name each dialog proposed.
struct FileDialogScript {
    // Paths for successive dialogs, taken from the front. An empty entry cancels that dialog.
    QStringList answers;
    // One entry per dialog: the file name it preselected, or an empty string when it proposed
    // nothing or only a folder.
    QStringList proposed;
    // Window title of each dialog, in the order they opened.
    QStringList titles;

    // Every dialog the app opens runs this script instead of being shown. The lambda captures
    // this, so the struct must outlive each dialog opened while it is installed.
    void install(Application &app)
    {
        app.dialogs().setScript([this](QDialog &d) {
            // Every dialog is treated as a QFileDialog, so only file dialogs may open while this
            // script is installed.
            auto &fd = static_cast<QFileDialog &>(d);
            titles << fd.windowTitle();
            const QStringList sel = fd.selectedFiles();
            // A selection of "/some/dir/page.htm" records "page.htm"; a selection that is a
            // folder, or none at all, records an empty string.
            proposed << (sel.isEmpty() || QFileInfo(sel.first()).isDir() ? QString() : QFileInfo(sel.first()).fileName());
            // With no answer queued, or an empty one, the dialog is rejected. An empty answer is
            // consumed, so the next dialog takes the entry after it.
            if (answers.isEmpty() || answers.first().isEmpty()) {
                if (!answers.isEmpty())
                    answers.removeFirst();
                return int(QDialog::Rejected);
            }
            // The queued path becomes the dialog's selection before it is accepted.
            fd.selectFile(answers.takeFirst());
            return int(QDialog::Accepted);
        });
    }
};
}  // namespace

// Drives a whole application from testsupport through its commands, using real files in a
// temporary folder and scripted dialogs.
class TestDocumentFiles : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void openSaveFiveTimesIsByteIdentical();
    void openSaveThroughThePaneIsByteIdentical_data();
    void openSaveThroughThePaneIsByteIdentical();
    void typingKeepsOtherLinesOwnEnds();
    void openLeavesDocumentUnchanged();
    void saveWritesBackupAndClearsModified();
    void backupHoldsThePreviousVersion_data();
    void backupHoldsThePreviousVersion();
    void failedSaveKeepsOldFileAndModified();
    void emptyTextRefused();
    void singleLineBreakWritten();
    void filenameCaseAppliesToName();
    void openErrors();
    void alreadyLoaded_data();
    void alreadyLoaded();
    void dialogShowsEachPatternOnce();
    void openDialogSizeLimit();
    void recentFileOrder();
    void saveAsCancelLeavesRecentList();
    void saveAllAsksForEachUntitled();
    void filterText();

private:
    // Made once for the test object, so every test shares one folder. Tests that reuse a file name
    // overwrite it first.
    QTemporaryDir m_dir;
};

void TestDocumentFiles::init()
{
    QVERIFY(m_dir.isValid());
    // init runs before each test. Clearing the user store keeps one test's stored state from
    // reaching the next.
    testsupport::clearUserStore();
}

void TestDocumentFiles::openSaveFiveTimesIsByteIdentical()
{
    const QByteArray original = "<HTML>\r\n<BODY>caf\xE9 &amp; \xA0nbsp</BODY>\r\n</HTML>";  // Windows-1252, no final break
    const QString path = m_dir.filePath("five.htm");
    QVERIFY(testsupport::writeAll(path, original));
    // Each round builds a fresh application, so nothing kept in memory can hide a change in the
    // bytes. markModified makes the save write even though nothing was edited.
    for (int round = 0; round < 5; ++round) {
        auto app = testsupport::makeApp();
        // "OPEN}" followed by a path opens that path directly, with no dialog.
        app->runCommand(QStringLiteral("OPEN}") + path);
        QVERIFY(app->activeDocument());
        app->activeDocument()->markModified();
        app->runCommand(QStringLiteral("SAVECURRENTPAD"));
        // Any message at all would mean the save complained.
        QVERIFY(app->messages().shown().isEmpty());
    }
    QCOMPARE(testsupport::readAll(path), original);
}

void TestDocumentFiles::openSaveThroughThePaneIsByteIdentical_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // Lone CR, mixed ends, Unicode line and paragraph separators and noncharacters must all pass
    // through the editor pane and back unchanged.
    QTest::newRow("lone cr") << QByteArray("<p>\r</p>\r");
    QTest::newRow("cr and lf") << QByteArray("a\rb\nc\rd\n");
    QTest::newRow("crlf, lf and cr") << QByteArray("a\r\nb\nc\rd");
    QTest::newRow("separators") << QString::fromUtf8("a\u2028b\u2029c\r\n").toUtf8();
    QTest::newRow("noncharacters") << QString::fromUtf8("<p>\uFDD0</p>\uFDD1\n").toUtf8();
    QTest::newRow("utf-16le bom, mixed") << QByteArray("\xFF\xFE" "a\0\r\0b\0\n\0", 10);
    QTest::newRow("utf-8 bom, no final end") << QByteArray("\xEF\xBB\xBF" "a\nb");
}

void TestDocumentFiles::openSaveThroughThePaneIsByteIdentical()
{
    QFETCH(QByteArray, bytes);
    const QString path = m_dir.filePath("identical.htm");
    QVERIFY(testsupport::writeAll(path, bytes));
    auto app = testsupport::makeApp();
    app->runCommand(QStringLiteral("OPEN}") + path);
    DocumentWindow *doc = app->activeDocument();
    QVERIFY(doc);
    doc->markModified();
    app->runCommand(QStringLiteral("SAVECURRENTPAD"));
    QVERIFY(app->messages().shown().isEmpty());
    QCOMPARE(testsupport::readAll(path), bytes);
    // With default settings a save keeps the previous file as path.bak. The content did not
    // change, so both files hold the original bytes.
    QCOMPARE(testsupport::readAll(path + ".bak"), bytes);
    // With Word Wrap switched the pane holds the same lines.
    app->state().settings.wordWrap = !app->state().settings.wordWrap;
    // applyWordWrap reads the flag just flipped in settings, so the pane is laid out again before
    // the second save.
    doc->applyWordWrap();
    doc->markModified();
    app->runCommand(QStringLiteral("SAVECURRENTPAD"));
    QCOMPARE(testsupport::readAll(path), bytes);
}

void TestDocumentFiles::typingKeepsOtherLinesOwnEnds()
{
    const QString path = m_dir.filePath("typed.htm");
    QVERIFY(testsupport::writeAll(path, "a\r\nb\nc\rd\r\n"));
    auto app = testsupport::makeApp();
    app->runCommand(QStringLiteral("OPEN}") + path);
    DocumentWindow *doc = app->activeDocument();
    QVERIFY(doc);
    EditorPane *pane = doc->currentPane();
    QTextCursor c = pane->textCursor();
    // Block 1 is the line "b". Its position plus one puts the cursor just after the b, before that
    // line's LF.
    c.setPosition(pane->document()->findBlockByNumber(1).position() + 1);  // after "b"
    pane->setTextCursor(c);
    QTest::keyClicks(pane, "X");
    QTest::keyClick(pane, Qt::Key_Return);
    QTest::keyClicks(pane, "new");
    QVERIFY(doc->isModified());
    app->runCommand(QStringLiteral("SAVECURRENTPAD"));
    // Worked through: "b" keeps its LF after becoming "bX"; the line started by Return, "new",
    // ends in CRLF; the CR after c and the CRLF after d stay as they were.
    QCOMPARE(testsupport::readAll(path), QByteArray("a\r\nbX\nnew\r\nc\rd\r\n"));
    // Saved again after another edit: the ends written are the ones kept.
    QTest::keyClicks(pane, "!");
    app->runCommand(QStringLiteral("SAVECURRENTPAD"));
    QCOMPARE(testsupport::readAll(path), QByteArray("a\r\nbX\nnew!\r\nc\rd\r\n"));
}

void TestDocumentFiles::openLeavesDocumentUnchanged()
{
    const QString path = m_dir.filePath("a.htm");
    QVERIFY(testsupport::writeAll(path, "<p>x</p>\n"));
    auto app = testsupport::makeApp();
    app->runCommand(QStringLiteral("OPEN}") + path);
    DocumentWindow *doc = app->activeDocument();
    QVERIFY(doc);
    QCOMPARE(doc->caption(), path);
    // The file's bare LF shows as CRLF in the pane text.
    QCOMPARE(doc->currentPane()->text(), QStringLiteral("<p>x</p>\r\n"));
    QVERIFY(!doc->isModified());
    // Status section 2 reads Unchanged or Changed. Loading must count as no edit and must leave no
    // undo step.
    QCOMPARE(app->mainWindow()->statusText(2), QStringLiteral("Unchanged"));
    QVERIFY(!doc->currentPane()->document()->isUndoAvailable());
    QTest::keyClick(doc->currentPane(), Qt::Key_A);
    QVERIFY(doc->isModified());
    QCOMPARE(app->mainWindow()->statusText(2), QStringLiteral("Changed"));
}

void TestDocumentFiles::saveWritesBackupAndClearsModified()
{
    auto app = testsupport::makeApp();
    // newDocumentWithText makes an untitled document, so the save command has to ask for a name.
    DocumentWindow *doc = testsupport::newDocumentWithText(*app, QStringLiteral("<p>hello</p>"));
    doc->markModified();
    FileDialogScript script;
    const QString path = m_dir.filePath("saved.htm");
    script.answers << path;
    script.install(*app);
    app->runCommand(QStringLiteral("SAVECURRENTPAD"));
    QCOMPARE(script.titles, QStringList{"Save Web Document As ?"});
    // A plain save of an untitled document proposes no file name, unlike Save As, which proposes
    // Untitled.htm.
    QCOMPARE(script.proposed, QStringList{QString()});
    QCOMPARE(testsupport::readAll(path), QByteArray("<p>hello</p>"));
    QVERIFY(!QFile::exists(path + ".bak"));  // saved for the first time: nothing to back up
    QCOMPARE(doc->caption(), path);
    QVERIFY(!doc->isModified());

    // With backups off, a save of a titled document goes straight to disk: no further dialog and
    // still no .bak.
    app->state().settings.backupOnSave = false;
    doc->markModified();
    app->runCommand(QStringLiteral("SAVECURRENTPAD"));  // titled: no dialog
    QCOMPARE(script.titles.size(), 1);
    QVERIFY(!QFile::exists(path + ".bak"));
}

void TestDocumentFiles::backupHoldsThePreviousVersion_data()
{
    QTest::addColumn<bool>("noHardLinks");
    QTest::newRow("kept by a hard link") << false;
    QTest::newRow("copied where the file system has no links") << true;
}

void TestDocumentFiles::backupHoldsThePreviousVersion()
{
    QFETCH(bool, noHardLinks);
    // The row decides the last field of the write fault: true makes the save run as it does where
    // the file system has no hard links.
    documentfile::setWriteFault({-1, 0, {}, noHardLinks});
    const QString path = m_dir.filePath("versions.htm");
    QVERIFY(testsupport::writeAll(path, "one\r\n"));
    // Owner-only permissions give the backup a value other than the default to match at the end.
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
    auto app = testsupport::makeApp();
    app->state().settings.backupOnSave = true;
    app->runCommand(QStringLiteral("OPEN}") + path);
    DocumentWindow *doc = app->activeDocument();
    QVERIFY(doc);
    // Versions written so far. After each save the .bak must equal the one before the newest:
    // saving "two" leaves "one\r\n" there, and saving "three" leaves "two\r\n".
    QStringList saved{"one\r\n"};
    for (const char *text : {"two", "three"}) {
        doc->currentPane()->setText(QString::fromLatin1(text) + "\r\n");
        app->runCommand(QStringLiteral("SAVECURRENTPAD"));
        QCOMPARE(testsupport::readAll(path), QByteArray(text) + "\r\n");
        QCOMPARE(testsupport::readAll(path + ".bak"), saved.last().toLatin1());
        saved << QString::fromLatin1(text) + "\r\n";
    }
    // The fault is cleared so that later saves write normally.
    documentfile::setWriteFault({});
    QVERIFY(app->messages().shown().isEmpty());
    // The backup is the earlier file itself: its permissions, and nothing left beside it.
    QCOMPARE(QFileInfo(path + ".bak").permissions(), QFileInfo(path).permissions());
    // Listing Hidden and System files too shows that no temporary file is left beside the document
    // and its backup.
    QCOMPARE(QDir(m_dir.path()).entryList({"versions*"}, QDir::Files | QDir::Hidden | QDir::System),
             (QStringList{"versions.htm", "versions.htm.bak"}));
}

void TestDocumentFiles::failedSaveKeepsOldFileAndModified()
{
    const QString folder = m_dir.filePath("blocked");
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + "/page.htm";
    QVERIFY(testsupport::writeAll(path, "old text"));
    auto app = testsupport::makeApp();
    app->runCommand(QStringLiteral("OPEN}") + path);
    DocumentWindow *doc = app->activeDocument();
    // setText counts as an edit, so the document becomes modified without markModified.
    doc->currentPane()->setText(QStringLiteral("new text"));
    QVERIFY(doc->isModified());
    // The backup's place is taken by a folder: the second write fails after the first.
    app->state().settings.backupOnSave = false;
    QVERIFY(QDir().mkpath(path + "x"));
    // A folder holds the name page.htmx, so writing there fails. The failure must show exactly one
    // message, keep the document modified under its old caption and leave page.htm as it was.
    const bool ok = app->files().writeDocumentFile(doc, path + "x");
    QVERIFY(!ok);
    QCOMPARE(app->messages().shown().size(), 1);
    QVERIFY(!app->messages().shown().first().text.isEmpty());
    QVERIFY(doc->isModified());
    QCOMPARE(doc->caption(), path);
    QCOMPARE(testsupport::readAll(path), QByteArray("old text"));
}

void TestDocumentFiles::emptyTextRefused()
{
    const QString path = m_dir.filePath("keep.htm");
    QVERIFY(testsupport::writeAll(path, "keep me"));
    auto app = testsupport::makeApp();
    app->runCommand(QStringLiteral("OPEN}") + path);
    // Text of spaces only counts as empty. The save is refused with this message, the file keeps
    // its bytes and the document stays modified.
    app->activeDocument()->currentPane()->setText(QStringLiteral("   "));
    app->runCommand(QStringLiteral("SAVECURRENTPAD"));
    QCOMPARE(app->messages().shownTexts(),
             QStringList{"Can not save an empty file!\r\nIf this is not an empty page then Please report this to "
                         + QString::fromLatin1(Application::SupportEmail) + " with error code 12"});
    QCOMPARE(testsupport::readAll(path), QByteArray("keep me"));
    QVERIFY(app->activeDocument()->isModified());
}

void TestDocumentFiles::singleLineBreakWritten()
{
    auto app = testsupport::makeApp();
    DocumentWindow *doc = testsupport::newDocumentWithText(*app, QStringLiteral("\r\n"));
    const QString path = m_dir.filePath("break.htm");
    // writeDocumentFile is called directly with a single CRLF, which must reach the file
    // unchanged, unlike the spaces refused through SAVECURRENTPAD.
    QVERIFY(app->files().writeDocumentFile(doc, path));
    QCOMPARE(testsupport::readAll(path), QByteArray("\r\n"));
}

void TestDocumentFiles::filenameCaseAppliesToName()
{
    auto app = testsupport::makeApp();
    // Mode 2 lowercases only the file name: "Web/Page.HTM" is saved as "Web/page.htm", and the
    // folder keeps its case.
    app->state().settings.filenameCase = 2;
    QVERIFY(QDir().mkpath(m_dir.filePath("Web")));
    DocumentWindow *doc = testsupport::newDocumentWithText(*app, QStringLiteral("x"));
    QVERIFY(app->files().writeDocumentFile(doc, m_dir.filePath("Web/Page.HTM")));
    // Both sides are compared with native separators, so the check holds whichever separator the
    // caption uses.
    const QString expected = QDir::toNativeSeparators(m_dir.filePath("Web/page.htm"));
    QCOMPARE(QDir::toNativeSeparators(doc->caption()), expected);
    QVERIFY(QFile::exists(expected));
    // Mode 1 uppercases the name; mode 0 returns the path untouched.
    QCOMPARE(DocumentFiles::applyFilenameCase(QStringLiteral("/a/b.htm"), 1).right(5), QStringLiteral("B.HTM"));
    QCOMPARE(DocumentFiles::applyFilenameCase(QStringLiteral("/a/B.htm"), 0), QStringLiteral("/a/B.htm"));
}

void TestDocumentFiles::openErrors()
{
    auto app = testsupport::makeApp();
    const QString missing = m_dir.filePath("none.htm");
    app->runCommand(QStringLiteral("OPEN}") + missing);
    const QString binary = m_dir.filePath("pic.htm");
    QVERIFY(testsupport::writeAll(binary, QByteArray("\x89PNG\r\n\x1a\n\0\0\0", 11)));
    app->runCommand(QStringLiteral("OPEN}") + binary);
    // A missing file and a binary file each give their own message, and neither opens a window.
    QCOMPARE(app->messages().shownTexts(),
             (QStringList{"Can't open file: " + missing, "The file is not a text file and was not opened: " + binary}));
    QCOMPARE(app->openDocumentCount(), 0);
    // The refused file is left at its full length by the attempt.
    QCOMPARE(testsupport::readAll(binary).size(), 11);
}

void TestDocumentFiles::alreadyLoaded_data()
{
    // 0 is the editor tab, 1 the quick-view tab. Reopening must come back to whichever one was
    // showing.
    QTest::addColumn<int>("tab");
    QTest::newRow("editor tab") << 0;
    QTest::newRow("quick-view tab") << 1;
}

void TestDocumentFiles::alreadyLoaded()
{
    QFETCH(int, tab);
    const QString path = m_dir.filePath("twice.htm");
    QVERIFY(testsupport::writeAll(path, "x"));
    auto app = testsupport::makeApp();
    // The focus checks below need the main window to be really active.
    QVERIFY(QTest::qWaitForWindowActive(app->mainWindow()));
    app->runCommand(QStringLiteral("OPEN}") + path);
    DocumentWindow *first = app->activeDocument();
    first->tabStrip()->setCurrentIndex(tab);
    // A second document comes to the front, so the second open must bring the first one back.
    app->runCommand(QStringLiteral("NEWPAD"));
    QTRY_VERIFY(app->activeDocument() != first);
    // A real message box, closed as a user would, so that the focus goes where it really does.
    app->messages().setMode(Messages::Mode::Interactive);
    QTimer closer;
    // runCommand does not return while the modal box is open, so a timer closes whatever modal
    // widget is up every 50 ms.
    connect(&closer, &QTimer::timeout, [] {
        if (QWidget *box = QApplication::activeModalWidget())
            box->close();
    });
    closer.start(50);
    app->runCommand(QStringLiteral("OPEN}") + path);
    closer.stop();
    QCOMPARE(app->messages().shownTexts(), QStringList{"Document `" + path + "` already Loaded"});
    // No second window opens for a path that is already loaded.
    QCOMPARE(app->openDocumentCount(), 2);
    // The window comes to the front with the focus, on the tab it showed.
    QCOMPARE(app->activeDocument(), first);
    QCOMPARE(static_cast<QWidget *>(app->mainWindow()->mdiArea()->activeSubWindow()), first->parentWidget());
    QTRY_VERIFY(QApplication::focusWidget() && first->isAncestorOf(QApplication::focusWidget()));
    QCOMPARE(first->tabStrip()->currentIndex(), tab);
    // After a pause, the first window must still be active, so nothing later reactivates the other
    // one.
    QTest::qWait(50);
    QCOMPARE(static_cast<QWidget *>(app->mainWindow()->mdiArea()->activeSubWindow()), first->parentWidget());
}

void TestDocumentFiles::dialogShowsEachPatternOnce()
{
    auto app = testsupport::makeApp();
    QStringList shown;
    app->dialogs().setScript([&](QDialog &d) {
        // The file-type combo is found by its object name; a dialog without it adds nothing.
        if (auto *types = d.findChild<QComboBox *>(QStringLiteral("fileTypeCombo")))
            for (int i = 0; i < types->count(); ++i)
                shown << types->itemText(i);
        return int(QDialog::Rejected);
    });
    app->runCommand(QStringLiteral("OPEN?"));
    // Each filter label appears once, in this order.
    QCOMPARE(shown, (QStringList{"Default (*.htm;*.html)", "All Web Documents (*.htm,*.html)", "PC HTML (*.htm)",
                                 "UNIX HTML (*.html)", "MINI HTML (*.h)", "HTML+ (*.xbm)", "Text (*.txt)",
                                 "Template Files (*.tpl)", "Backup Files (*.bak)", "All Files (*.*)"}));
}

void TestDocumentFiles::openDialogSizeLimit()
{
    const QString big = m_dir.filePath("big.htm");
    {
        QFile f(big);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(f.resize(documentfile::MaxOpenBytes + 1));  // sparse: costs no disk
    }
    auto app = testsupport::makeApp();
    FileDialogScript script;
    script.answers << big;
    script.install(*app);
    app->runCommand(QStringLiteral("OPEN?"));
    QCOMPARE(script.titles, QStringList{"Open Web Document"});
    // A file one byte past MaxOpenBytes is refused with a message, even when it is picked in the
    // dialog.
    QCOMPARE(app->messages().shownTexts(), QStringList{"The file is too large to open."});
    QCOMPARE(app->openDocumentCount(), 0);
    // The chosen file's folder still becomes the document folder, even though the open was
    // refused.
    QCOMPARE(QDir::cleanPath(app->state().documentFolder), QDir::cleanPath(m_dir.path()));
}

void TestDocumentFiles::recentFileOrder()
{
    auto app = testsupport::makeApp();
    FileDialogScript script;
    script.install(*app);
    QStringList paths;
    // Ten files opened through the dialog. The list keeps nine, newest first, so r0 drops off.
    for (int i = 0; i < 10; ++i) {
        paths << QDir::toNativeSeparators(m_dir.filePath(QStringLiteral("r%1.htm").arg(i)));
        QVERIFY(testsupport::writeAll(paths.last(), "x"));
        script.answers << paths.last();
        app->runCommand(QStringLiteral("OPEN?"));
    }
    QStringList expected;
    for (int i = 9; i >= 1; --i)
        expected << paths[i];
    QCOMPARE(app->files().recentFiles(), expected);

    // CLOSEALL and then closing any window left over mean each later open goes through the open
    // path, not the already-loaded message.
    app->runCommand(QStringLiteral("CLOSEALL"));
    for (DocumentWindow *d : app->openDocuments())
        app->closeDocument(d);
    script.answers << expected[2];  // RecentFile3: among the first five, order kept
    app->runCommand(QStringLiteral("OPEN?"));
    QCOMPARE(app->files().recentFiles(), expected);

    for (DocumentWindow *d : app->openDocuments())
        app->closeDocument(d);
    script.answers << expected[6];  // RecentFile7: goes to the head, listed twice
    app->runCommand(QStringLiteral("OPEN?"));
    // expected[6] is r3. It goes to the head and the old first eight follow, giving r3, r9 … r2:
    // r3 sits at index 0 and again at index 7, and r1 falls off.
    QStringList twice = QStringList{expected[6]} + expected.mid(0, 8);
    QCOMPARE(app->files().recentFiles(), twice);

    // Main window's item 0 holds the newest; a document window's item 1 below the separator.
    const auto mainItems = app->mainWindow()->fileMenu()->findChildren<QAction *>(QStringLiteral("mnuRecentFile0"));
    QVERIFY(!mainItems.isEmpty());
    // The action's data holds the path it reopens.
    QCOMPARE(mainItems.first()->data().toString(), expected[6]);
}

void TestDocumentFiles::saveAsCancelLeavesRecentList()
{
    auto app = testsupport::makeApp();
    testsupport::newDocumentWithText(*app, QStringLiteral("x"));
    FileDialogScript script;
    script.answers << QString();
    script.install(*app);
    app->runCommand(QStringLiteral("SAVECURRENTPADAS"));
    // Save As on an untitled document proposes Untitled.htm. Cancelling adds nothing to the recent
    // list and shows no message.
    QCOMPARE(script.proposed, QStringList{"Untitled.htm"});
    QVERIFY(app->files().recentFiles().isEmpty());
    QVERIFY(app->messages().shown().isEmpty());
}

void TestDocumentFiles::saveAllAsksForEachUntitled()
{
    auto app = testsupport::makeApp();
    testsupport::newDocumentWithText(*app, QStringLiteral("one"));
    testsupport::newDocumentWithText(*app, QStringLiteral("two"));
    FileDialogScript script;
    // The first untitled document is named one.htm; the empty answer cancels the second.
    script.answers << m_dir.filePath("one.htm") << QString();
    script.install(*app);
    app->runCommand(QStringLiteral("SAVEALL"));
    // Both dialogs open with no file name proposed.
    QCOMPARE(script.proposed, (QStringList{QString(), QString()}));
    QCOMPARE(testsupport::readAll(m_dir.filePath("one.htm")), QByteArray("one"));
    // Document 2 stays untitled after its dialog was cancelled.
    QVERIFY(app->document(2)->isUntitled());
}

void TestDocumentFiles::filterText()
{
    // The argument fills both the label and the pattern of the Default entry. The fixed entries
    // follow as label|pattern pairs joined by pipes.
    QCOMPARE(DocumentFiles::filterText(QStringLiteral("*.htm;*.html")),
             QStringLiteral("Default (*.htm;*.html)|*.htm;*.html|All Web Documents (*.htm,*.html)|*.htm;*.html|PC HTML "
                            "(*.htm)|*.htm|UNIX HTML (*.html)|*.html|MINI HTML (*.h)|*.h|HTML+ (*.xbm)|*.xbm|Text "
                            "(*.txt)|*.txt|Template Files (*.tpl)|*.tpl|Backup Files (*.bak)|*.bak|All Files (*.*)|*.*"));
}

QTEST_MAIN(TestDocumentFiles)
#include "tst_documentfiles.moc"
