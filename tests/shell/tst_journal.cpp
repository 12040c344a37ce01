// The recovery journal: an editor killed with unsaved documents offers them
// back at the next start, byte for byte; saved or closed documents leave none.
#include "../testsupport.h"

#include "document/documentfiles.h"
#include "document/journal.h"

#include <QProcess>
#include <QtTest>

#include <csignal>
#include <cstdio>
#include <sys/stat.h>

class TestJournal : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void killedEditorOffersDocumentsBack();
    void savedOrClosedDocumentLeavesNoJournal();
    void testRunsKeepNone();
    void recoveredDocumentRemembersItsFile_data();
    void recoveredDocumentRemembersItsFile();
    void folderIsPrivate();
};

namespace {
// Mixes non-ASCII characters, markup and CR LF pairs, so recovery must bring the text back byte
// for byte rather than with line ends or encoding normalised.
const QString UntitledText = QString::fromUtf8("first \xF0\x9F\x98\x80\r\n<b>caf\xC3\xA9</b>\r\n");
// Keeps CR LF pairs and an empty line although its document is given LF line ends, so the journal
// must store the text apart from the format.
const QString NamedText = QStringLiteral("second\r\n\r\nend");
// Argument by which main tells the child run of this binary, the one that gets killed, from the
// test run.
const char ChildFlag[] = "--journal-child";
// No process has this id (it is above the kernel's largest): its journals are orphans.
constexpr qint64 DeadPid = 2147483646;

// Counts only the *.jnl files directly in the journal folder; other names and subfolders are not
// counted.
int journalCount()
{
    return QDir(journal::folder()).entryList({QStringLiteral("*.jnl")}, QDir::Files).size();
}

// The file is never created: the named document only needs the path, which comes back as its
// caption.
QString namedPath() { return QDir::tempPath() + QStringLiteral("/vornic-journal-named.htm"); }

/// The editor that gets killed: two modified documents, journals on.
int runChild()
{
    // Journals stay off in test mode until install is called with true, as testRunsKeepNone relies
    // on.
    auto app = testsupport::makeApp();
    journal::install(app->env(), true);
    DocumentWindow *a = app->newDocument();
    a->currentPane()->setText(UntitledText);
    a->markModified();
    DocumentWindow *b = app->newDocument();
    b->setFilePath(namedPath());
    b->setFormat({TextEncoding::Windows1252, false, LineEnd::Lf});
    b->currentPane()->setText(NamedText);
    b->markModified();
    // Polls for at most 200 × 50 ms = 10 s until both journals exist; on timeout it still prints
    // ready, and the parent's count of 2 then fails.
    for (int i = 0; i < 200 && journalCount() < 2; ++i)
        QTest::qWait(50);
    // The parent looks for this word on standard output; the flush matters because a piped stdout
    // is block-buffered and the word could otherwise stay in the buffer.
    std::printf("ready\n");
    std::fflush(stdout);
    // Stays alive with both documents modified so the parent can kill it; the return is reached
    // only if no kill comes within 60 s.
    QTest::qWait(60000);
    return 0;
}
}  // namespace

// Runs before each test function, so every journal count starts from an empty folder;
// folderIsPrivate expects journal::folder() to make the folder again.
void TestJournal::init()
{
    testsupport::clearUserStore();
    QDir(journal::folder()).removeRecursively();
}

void TestJournal::killedEditorOffersDocumentsBack()
{
    QProcess child;
    // Starts this same binary with ChildFlag, so main runs runChild instead of the tests.
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(ChildFlag)});
    QVERIFY(child.waitForStarted());
    QByteArray out;  // collected: the macro evaluates its condition more than once
    // Stops waiting once the child has printed ready or has exited; in the second case the count
    // below fails instead of the wait running to its 20 s.
    QTRY_VERIFY_WITH_TIMEOUT((out += child.readAllStandardOutput()).contains("ready")
                                 || child.state() == QProcess::NotRunning,
                             20000);
    // Both journals must be on disk before the kill, since SIGKILL cannot be caught and the child
    // writes nothing more.
    QCOMPARE(journalCount(), 2);
    ::kill(pid_t(child.processId()), SIGKILL);
    QVERIFY(child.waitForFinished(5000));

    // The next start, in this process.
    auto app = testsupport::makeApp();
    // makeApp may open documents of its own; only those after this count are the recovered ones.
    const int before = app->openDocuments().size();
    app->messages().queueAnswer(QMessageBox::Yes);
    journal::offerRecovery(app->env(), true);
    // One question covers both journals, so exactly one message is expected.
    QCOMPARE(app->messages().shownTexts().size(), 1);
    QVERIFY(app->messages().shownTexts().first().startsWith(QLatin1String(journal::RecoverText)));
    const QList<DocumentWindow *> docs = app->openDocuments();
    QCOMPARE(docs.size(), before + 2);
    QStringList texts;
    // The order of recovery is not assumed; each document is checked by whether it has a file
    // name.
    for (DocumentWindow *d : docs.mid(before)) {
        QVERIFY(d->isModified());
        if (d->isUntitled()) {
            QCOMPARE(d->currentPane()->text(), UntitledText);
        } else {
            QCOMPARE(d->caption(), namedPath());
            QCOMPARE(d->currentPane()->text(), NamedText);
            // Encoding, BOM flag and line end come back along with the text, as runChild set them.
            QCOMPARE(d->format(), (DocumentFormat{TextEncoding::Windows1252, false, LineEnd::Lf}));
        }
        texts << d->currentPane()->text();
    }
    // Without this, two untitled documents holding the first text would pass the loop.
    QVERIFY(texts.contains(UntitledText) && texts.contains(NamedText));
    QCOMPARE(journalCount(), 0);  // taken back: not offered again
}

void TestJournal::savedOrClosedDocumentLeavesNoJournal()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("page.htm");
    // The file starts as old, so the final read proves that the save wrote new.
    QVERIFY(testsupport::writeAll(path, "old"));
    auto app = testsupport::makeApp();
    journal::install(app->env(), true);
    app->state().settings.backupOnSave = false;
    // The field after the } is the path, opened without a file dialog.
    app->runCommand(QStringLiteral("OPEN}") + path);
    DocumentWindow *doc = app->activeDocument();
    QVERIFY(doc);
    doc->currentPane()->setText(QStringLiteral("new"));
    doc->markModified();
    // Journals are written some time after a change, so the count is polled for up to 6 s rather
    // than checked at once.
    QTRY_COMPARE_WITH_TIMEOUT(journalCount(), 1, 6000);
    app->runCommand(QStringLiteral("SAVECURRENTPAD"));
    // Saving removes the journal, so nothing is left to recover.
    QTRY_COMPARE_WITH_TIMEOUT(journalCount(), 0, 6000);
    QCOMPARE(testsupport::readAll(path), QByteArray("new"));

    DocumentWindow *other = testsupport::newDocumentWithText(*app, QString());
    other->currentPane()->setText(QStringLiteral("dropped"));
    other->markModified();
    QTRY_COMPARE_WITH_TIMEOUT(journalCount(), 1, 6000);
    app->messages().queueAnswer(QMessageBox::No);  // do not save
    QVERIFY(app->closeDocument(other));
    // Closing without saving drops the journal as well.
    QTRY_COMPARE_WITH_TIMEOUT(journalCount(), 0, 6000);
}

void TestJournal::testRunsKeepNone()
{
    auto app = testsupport::makeApp();  // test mode: no journal unless turned on
    DocumentWindow *doc = testsupport::newDocumentWithText(*app, QString());
    doc->currentPane()->setText(QStringLiteral("x"));
    doc->markModified();
    // Gives any delayed journal write 2.5 s to appear before asserting that none did.
    QTest::qWait(2500);
    QCOMPARE(journalCount(), 0);
}

void TestJournal::recoveredDocumentRemembersItsFile_data()
{
    QTest::addColumn<bool>("olderJournal");
    QTest::addColumn<bool>("changedOutside");
    // saved is what page.htm holds after the save: a file changed after the journal keeps the
    // outside text, because the save's default answer writes nothing; an older journal has no
    // record of the file, so no question is asked.
    QTest::addColumn<QByteArray>("saved");
    QTest::newRow("changed by another program") << false << true << QByteArray("outside");
    QTest::newRow("unchanged") << false << false << QByteArray("recovered");
    QTest::newRow("journal of an older editor") << true << false << QByteArray("recovered");
}

void TestJournal::recoveredDocumentRemembersItsFile()
{
    QFETCH(bool, olderJournal);
    QFETCH(bool, changedOutside);
    QFETCH(QByteArray, saved);
    QTemporaryDir dir;
    const QString path = dir.filePath("page.htm");
    QVERIFY(testsupport::writeAll(path, "original"));
    // Named with DeadPid so offerRecovery finds a journal whose process no longer runs.
    const QString orphan = journal::folder() + QStringLiteral("/%1-1").arg(DeadPid) + journal::Suffix;
    if (olderJournal) {
        // Version 2: name, encoding, BOM, line end and text, nothing of the file.
        QByteArray bytes(journal::MagicV2);
        QDataStream out(&bytes, QIODevice::Append);
        // Pins the stream format so the bytes do not change with the newest Qt version the test is
        // built with.
        out.setVersion(QDataStream::Qt_6_4);
        out << path << int(TextEncoding::Utf8) << false << int(LineEnd::CrLf) << QStringLiteral("recovered");
        QVERIFY(testsupport::writeAll(orphan, bytes));
    } else {
        // The journal of an editor with the file open and edited, as a kill leaves it.
        auto before = testsupport::makeApp();
        journal::install(before->env(), true);
        before->runCommand(QStringLiteral("OPEN}") + path);
        DocumentWindow *doc = before->activeDocument();
        QVERIFY(doc);
        doc->currentPane()->setText(QStringLiteral("recovered"));
        // Not marked modified by hand: setting the text alone must start the journal.
        QTRY_COMPARE_WITH_TIMEOUT(journalCount(), 1, 6000);
        const QString kept = QDir(journal::folder()).entryInfoList({QStringLiteral("*.jnl")}).first().filePath();
        // The copy under the dead id is what the next start recovers.
        QVERIFY(QFile::copy(kept, orphan));
    }
    // Changing the file after the journal was written is what the save must notice.
    if (changedOutside)
        QVERIFY(testsupport::writeAll(path, "outside"));

    auto app = testsupport::makeApp();
    app->state().settings.backupOnSave = false;
    app->messages().queueAnswer(QMessageBox::Yes);  // recover
    journal::offerRecovery(app->env(), true);
    DocumentWindow *doc = app->activeDocument();
    QVERIFY(doc);
    QCOMPARE(doc->caption(), path);
    QCOMPARE(doc->currentPane()->text(), QStringLiteral("recovered"));
    QVERIFY(doc->isModified());
    app->runCommand(QStringLiteral("SAVECURRENTPAD"));  // no answer queued: the question's default
    QCOMPARE(testsupport::readAll(path), saved);
    const QStringList shown = app->messages().shownTexts();
    // The first message is the recovery question; the second, only when the file changed, warns
    // that it changed on disk and names the path.
    QCOMPARE(shown.size(), changedOutside ? 2 : 1);
    if (changedOutside)
        QVERIFY(shown.last().startsWith(QLatin1String(DocumentFiles::ChangedOnDisk) + path));
    // The default answer leaves the text unsaved, so the document stays modified.
    QCOMPARE(doc->isModified(), changedOutside);
}

void TestJournal::folderIsPrivate()
{
    // Permission bits of dir, or -1 when stat fails, as it does for a folder that does not exist.
    const auto mode = [](const QString &dir) {
        struct stat st {};
        return ::stat(QFile::encodeName(dir).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
    };
    // With umask 022 a plain mkdir gives 0755, so the 0700 checked below shows that folder() sets
    // the mode itself.
    const mode_t mask = ::umask(022);
    const QString dir = journal::folder();
    ::umask(mask);
    QVERIFY(!dir.isEmpty());
    QCOMPARE(mode(dir), 0700);
    // Made wider by an earlier editor: narrowed again.
    QVERIFY(::chmod(QFile::encodeName(dir).constData(), 0755) == 0);
    // A second call returns the same path and narrows the mode again.
    QCOMPARE(journal::folder(), dir);
    QCOMPARE(mode(dir), 0700);
}

int main(int argc, char *argv[])
{
    // QApplication comes first; the names below then hold for the child run as well.
    QApplication qapp(argc, argv);
    // The names makeApp gives, so the journal folder is known before any application exists.
    QApplication::setOrganizationName(QStringLiteral("VornicTest"));
    QApplication::setApplicationName(QStringLiteral("vornic-html97-test"));
    // The child stops here and never runs the tests.
    if (argc > 1 && qstrcmp(argv[1], ChildFlag) == 0)
        return runChild();
    TestJournal test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_journal.moc"
