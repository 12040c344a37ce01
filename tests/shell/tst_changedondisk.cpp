// A file changed or deleted by another program while it is open: the question
// on activation, reloading, and Save that never overwrites unasked.
#include "../testsupport.h"

#include "document/diskcheck.h"
#include "document/documentfiles.h"

#include <QtTest>

class TestChangedOnDisk : public QObject
{
    Q_OBJECT
private slots:
    // QtTest runs init before every test function and every data row, so settings kept by one case
    // in the user store cannot change what the next case's application starts with.
    void init() { testsupport::clearUserStore(); }
    void saveAsksBeforeOverwrite_data();
    void saveAsksBeforeOverwrite();
    void activationAsksToReload_data();
    void activationAsksToReload();
    void reloadReadsLineEndsAnew_data();
    void reloadReadsLineEndsAnew();
    void deletedFileIsReported();
    void activatingAnotherDocumentChecks();
    void batchNeverOverwrites();
};

namespace {
// The member order matters: dir is declared before path, so the temporary directory exists before
// filePath builds the file's name inside it; swapping the two lines would call filePath on an
// unbuilt QTemporaryDir.
struct Fixture {
    QTemporaryDir dir;
    QString path = dir.filePath("page.htm");
};

// backupOnSave is turned off before the open, so the saves in these tests depend only on the file
// and the answers queued. The result is whatever document is active after OPEN}, which callers
// check for null.
DocumentWindow *openFile(Application &app, const QString &path)
{
    app.state().settings.backupOnSave = false;
    app.runCommand(QStringLiteral("OPEN}") + path);
    return app.activeDocument();
}
}  // namespace

// Each row gives the answer queued for the overwrite question, the bytes expected on disk after
// the save, and the modified flag expected afterwards. The NoButton row queues nothing, so the
// expected bytes show that the default button keeps the other program's file.
void TestChangedOnDisk::saveAsksBeforeOverwrite_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QByteArray>("onDisk");
    QTest::addColumn<bool>("modified");
    QTest::newRow("no keeps the other program's file") << int(QMessageBox::No) << QByteArray("changed elsewhere")
                                                       << true;
    QTest::newRow("yes overwrites") << int(QMessageBox::Yes) << QByteArray("mine") << false;
    QTest::newRow("return keeps the other program's file") << int(QMessageBox::NoButton)
                                                           << QByteArray("changed elsewhere") << true;
}

// The file is opened as "original", edited to "mine" and then changed on disk behind the document,
// so the save must notice the change. For example, the "yes overwrites" row leaves "mine" on disk
// and an unmodified document.
void TestChangedOnDisk::saveAsksBeforeOverwrite()
{
    QFETCH(int, answer);
    QFETCH(QByteArray, onDisk);
    QFETCH(bool, modified);
    Fixture f;
    QVERIFY(testsupport::writeAll(f.path, "original"));
    auto app = testsupport::makeApp();
    DocumentWindow *doc = openFile(*app, f.path);
    QVERIFY(doc);
    doc->currentPane()->setText(QStringLiteral("mine"));
    QVERIFY(testsupport::writeAll(f.path, "changed elsewhere"));
    if (answer != QMessageBox::NoButton)  // none: the box's default button
        app->messages().queueAnswer(QMessageBox::StandardButton(answer));
    app->runCommand(QStringLiteral("SAVECURRENTPAD"));
    QCOMPARE(testsupport::readAll(f.path), onDisk);
    QCOMPARE(doc->isModified(), modified);
    // Exactly one message is shown whatever the answer, and it is the changed-on-disk question.
    QCOMPARE(app->messages().shownTexts().size(), 1);
    QVERIFY(app->messages().shownTexts().first().startsWith(QLatin1String(DocumentFiles::ChangedOnDisk)));

    // Unchanged since (saved or declined): a second save asks nothing new.
    if (!modified) {
        // After a Yes the file on disk is what was saved, so this second save finds no new change
        // and the message count stays at one.
        app->runCommand(QStringLiteral("SAVECURRENTPAD"));
        QCOMPARE(app->messages().shownTexts().size(), 1);
    }
}

// Each row gives whether the document is edited first, the answer to the reload question, the text
// the pane must hold afterwards, and the note the question must end with. The file is written with
// a bare LF, yet the reloaded pane is expected to hold "new\r\ntext".
void TestChangedOnDisk::activationAsksToReload_data()
{
    QTest::addColumn<bool>("editFirst");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("note");
    QTest::newRow("unmodified, reload") << false << int(QMessageBox::Yes) << "new\r\ntext" << diskcheck::KeepsChanges;
    QTest::newRow("modified, reload drops edits") << true << int(QMessageBox::Yes) << "new\r\ntext"
                                                  << diskcheck::DropsChanges;
    QTest::newRow("modified, keep edits") << true << int(QMessageBox::No) << "edited" << diskcheck::DropsChanges;
}

void TestChangedOnDisk::activationAsksToReload()
{
    QFETCH(bool, editFirst);
    QFETCH(int, answer);
    QFETCH(QString, text);
    QFETCH(QString, note);
    Fixture f;
    QVERIFY(testsupport::writeAll(f.path, "old"));
    auto app = testsupport::makeApp();
    DocumentWindow *doc = openFile(*app, f.path);
    QVERIFY(doc);
    if (editFirst)
        doc->currentPane()->setText(QStringLiteral("edited"));
    // The other program's write comes after the open, so the check below sees a file that differs
    // from the one loaded.
    QVERIFY(testsupport::writeAll(f.path, "new\ntext"));
    app->messages().queueAnswer(QMessageBox::StandardButton(answer));
    // Activation: the application becoming active or the focus moving checks the active document.
    diskcheck::checkDocument(app->env(), app->activeDocument());
    QCOMPARE(app->messages().shownTexts().size(), 1);
    const QString question = app->messages().shownTexts().first();
    // The question starts with ChangedText followed at once by the document's full path.
    QVERIFY(question.startsWith(QLatin1String(diskcheck::ChangedText) + f.path));
    QVERIFY(question.endsWith(note));
    QCOMPARE(doc->currentPane()->text(), text);
    // Yes reloads and leaves the document unmodified, while No keeps "edited" and the modified
    // flag.
    QCOMPARE(doc->isModified(), answer == QMessageBox::No);

    // The same change is asked about once.
    diskcheck::checkDocument(app->env(), doc);
    // The second check on the same document asks nothing, because this change has already been
    // asked about.
    QCOMPARE(app->messages().shownTexts().size(), 1);
}

// Each row gives the bytes first opened, the bytes the other program writes, and the bytes
// expected after typing X at the start and saving. In every row the saved bytes are the written
// bytes with X in front, so the line ends a save writes come from the reloaded file and not from
// the first one.
void TestChangedOnDisk::reloadReadsLineEndsAnew_data()
{
    QTest::addColumn<QByteArray>("opened");
    QTest::addColumn<QByteArray>("written");
    QTest::addColumn<QByteArray>("saved");
    QTest::newRow("mixed, then lf") << QByteArray("a\r\nb\nc\rd\r\n") << QByteArray("one\ntwo\nthree\nfour\n")
                                    << QByteArray("Xone\ntwo\nthree\nfour\n");
    QTest::newRow("lf, then mixed") << QByteArray("a\nb\nc\n") << QByteArray("one\r\ntwo\rthree\nfour")
                                    << QByteArray("Xone\r\ntwo\rthree\nfour");
    QTest::newRow("cr lf, then cr") << QByteArray("a\r\nb\r\n") << QByteArray("one\rtwo\rthree\r")
                                    << QByteArray("Xone\rtwo\rthree\r");
}

void TestChangedOnDisk::reloadReadsLineEndsAnew()
{
    QFETCH(QByteArray, opened);
    QFETCH(QByteArray, written);
    QFETCH(QByteArray, saved);
    Fixture f;
    QVERIFY(testsupport::writeAll(f.path, opened));
    auto app = testsupport::makeApp();
    DocumentWindow *doc = openFile(*app, f.path);
    QVERIFY(doc);
    QVERIFY(testsupport::writeAll(f.path, written));
    app->messages().queueAnswer(QMessageBox::Yes);
    diskcheck::checkDocument(app->env(), doc);
    // The reload clears the modified flag, so the typed X below is the only edit.
    QVERIFY(!doc->isModified());
    // One character typed on the first line; every other line is as the file has it.
    doc->currentPane()->setSelStart(0);
    // keyClicks sends real key events, so the X goes through the pane's normal typing path at
    // caret position 0.
    QTest::keyClicks(doc->currentPane(), "X");
    app->runCommand(QStringLiteral("SAVECURRENTPAD"));
    QCOMPARE(app->messages().shownTexts().size(), 1);  // the reload question only
    // For example, in "lf, then mixed" the file first opened has LF only. After the reload and the
    // save, the file keeps CR LF, CR and LF in their places and still has no final line end.
    QCOMPARE(testsupport::readAll(f.path), saved);
}

void TestChangedOnDisk::deletedFileIsReported()
{
    Fixture f;
    QVERIFY(testsupport::writeAll(f.path, "old"));
    auto app = testsupport::makeApp();
    DocumentWindow *doc = openFile(*app, f.path);
    QVERIFY(doc);
    // The removal must succeed, or the check below would find the file still there.
    QVERIFY(QFile::remove(f.path));
    diskcheck::checkDocument(app->env(), doc);
    QCOMPARE(app->messages().shownTexts().size(), 1);
    QVERIFY(app->messages().shownTexts().first().startsWith(QLatin1String(diskcheck::DeletedText)));
    // The report about the deleted file leaves the text in the pane as it was.
    QCOMPARE(doc->currentPane()->text(), QStringLiteral("old"));
    // Saving writes the file again, without a question.
    app->runCommand(QStringLiteral("SAVECURRENTPAD"));
    QCOMPARE(testsupport::readAll(f.path), QByteArray("old"));
    // The count is still one, because a file that is absent from disk gives no overwrite question.
    QCOMPARE(app->messages().shownTexts().size(), 1);
}

// Unlike the other cases, here the check is reached through activateDocument rather than by
// calling checkDocument directly.
void TestChangedOnDisk::activatingAnotherDocumentChecks()
{
    Fixture f;
    QVERIFY(testsupport::writeAll(f.path, "old"));
    auto app = testsupport::makeApp();
    app->mainWindow()->activateWindow();
    DocumentWindow *doc = openFile(*app, f.path);
    QVERIFY(doc);
    // A second document takes over as the active one, so activating doc later is a real change of
    // the active document.
    DocumentWindow *other = testsupport::newDocumentWithText(*app, QStringLiteral("x"));
    // Pending events run first, so the switch to the second document has settled before the file
    // changes on disk.
    app->letEventsRun();
    QVERIFY(testsupport::writeAll(f.path, "changed"));
    app->messages().queueAnswer(QMessageBox::Yes);
    app->activateDocument(doc);
    // QTRY_COMPARE keeps processing events until the question appears or the timeout ends, since
    // the check may run from an event after the activation.
    QTRY_COMPARE(app->messages().shownTexts().size(), 1);
    QCOMPARE(doc->currentPane()->text(), QStringLiteral("changed"));
    // other exists only to hold the second document, and Q_UNUSED keeps the compiler from warning
    // about it.
    Q_UNUSED(other);
}

void TestChangedOnDisk::batchNeverOverwrites()
{
    Fixture f;
    QVERIFY(testsupport::writeAll(f.path, "original"));
    // The application is built directly in Batch mode rather than through makeApp, and no answer
    // is queued for the question.
    Application app(Application::Mode::Batch);
    app.mainWindow()->show();
    DocumentWindow *doc = openFile(app, f.path);
    QVERIFY(doc);
    doc->currentPane()->setText(QStringLiteral("mine"));
    QVERIFY(testsupport::writeAll(f.path, "changed elsewhere"));
    app.runCommand(QStringLiteral("SAVECURRENTPAD"));
    // Without an answer, the batch save leaves the other program's bytes on disk and the document
    // still modified.
    QCOMPARE(testsupport::readAll(f.path), QByteArray("changed elsewhere"));
    QVERIFY(doc->isModified());
    // last() is used instead of a count, and the check only requires that the final message is the
    // changed-on-disk one.
    QVERIFY(app.messages().shownTexts().last().startsWith(QLatin1String(DocumentFiles::ChangedOnDisk)));
}

QTEST_MAIN(TestChangedOnDisk)
#include "tst_changedondisk.moc"
