// Nothing lost, nothing crashes: texts shown as plain text, whole characters
// under the caret, document paths and the backup copy, save errors, files that
// are not regular files, and the batch exit status.
#include "../testsupport.h"

#include "document/documentfiles.h"

#include <QLabel>
#include <QProcess>
#include <QtTest>

#include <csignal>
#include <cstring>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

// Each slot checks one way that text, files or settings could be lost or the program could stop;
// init clears the user store before each one.
class TestRobustness : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void messageIsPlainText();
    void caretKeepsSurrogatePairs_data();
    void caretKeepsSurrogatePairs();
    void relativePathMadeAbsolute();
    void fileNamedUntitledIsSaved();
    void backupReplacesLinkWithDocumentPermissions();
    void backupFailureStillSavesDocument();
    void partialWriteNamesSystemError();
    void fifoSettingsFileIsSkipped();
    void batchUnopenableFileFails();
};

namespace {
const QString Emoji = QString::fromUtf8("\xF0\x9F\x98\x80");  // one character, two UTF-16 units

// Opens through the OPEN command, the same path a typed command takes, and returns whichever
// document is active afterwards.
DocumentWindow *openFile(Application &app, const QString &path)
{
    app.runCommand(QStringLiteral("OPEN}") + path);
    return app.activeDocument();
}
}  // namespace

void TestRobustness::init() { testsupport::clearUserStore(); }

// A MESSAGE whose text holds markup must show that markup as literal characters.
void TestRobustness::messageIsPlainText()
{
    auto app = testsupport::makeApp();
    testsupport::newDocumentWithText(*app, QStringLiteral("x"));
    app->runCommand(QStringLiteral("MESSAGE}<b>Save</b>"));
    bool found = false;
    // Every label that shows the text is checked, so any single one drawn as rich text fails the
    // test.
    for (QLabel *label : app->mainWindow()->findChildren<QLabel *>()) {
        if (label->text().contains(QLatin1String("<b>Save</b>"))) {
            found = true;
            QCOMPARE(label->textFormat(), Qt::PlainText);
        }
    }
    QVERIFY(found);
}

// The start text "a" + emoji + "b" has four UTF-16 units: a at 0, the pair at 1–2, b at 3. The
// first row moves right to 1, then right to 3, skipping the whole pair. The third moves left from
// 4 to 3, then to 1. The last puts the caret at 2, inside the pair, and typing lands at 1.
void TestRobustness::caretKeepsSurrogatePairs_data()
{
    QTest::addColumn<int>("caret");
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<QString>("text");
    const QString e = Emoji;
    QTest::newRow("right twice then type") << 0 << QStringList{"CURSOR}RIGHT", "CURSOR}RIGHT", "TYPE}x"}
                                           << "a" + e + "xb";
    QTest::newRow("delete after one step") << 0 << QStringList{"CURSOR}RIGHT", "DELETE"} << "ab";
    QTest::newRow("left from the end twice") << 4 << QStringList{"CURSOR}LEFT", "CURSOR}LEFT", "TYPE}x"}
                                             << "ax" + e + "b";
    QTest::newRow("caret inside pair snaps back") << 2 << QStringList{"TYPE}x"} << "ax" + e + "b";
}

void TestRobustness::caretKeepsSurrogatePairs()
{
    QFETCH(int, caret);
    QFETCH(QStringList, commands);
    QFETCH(QString, text);
    auto app = testsupport::makeApp();
    DocumentWindow *doc = testsupport::newDocumentWithText(*app, "a" + Emoji + "b");
    doc->currentPane()->setFocus();
    doc->currentPane()->setSelStart(caret);
    for (const QString &c : commands)
        app->runCommand(c);
    QCOMPARE(doc->currentPane()->text(), text);

    // A selection never ends inside the pair either.
    doc->currentPane()->setText("a" + Emoji + "b");
    // A length of 1 from position 1 would hold only the high surrogate, so the selection grows to
    // both units.
    doc->currentPane()->select(1, 1);
    QCOMPARE(doc->currentPane()->selText().size(), qsizetype(2));
    // A selection starting at 2 begins inside the pair; its first unit must not be the low half.
    doc->currentPane()->select(2, 1);
    QVERIFY(!doc->currentPane()->selText().at(0).isLowSurrogate());
}

void TestRobustness::relativePathMadeAbsolute()
{
    QTemporaryDir dir;
    QVERIFY(testsupport::writeAll(dir.filePath("rel.htm"), "old"));
    const QString before = QDir::currentPath();
    // The working folder is changed so the bare name resolves, and it is put back straight after
    // opening so later steps cannot depend on it.
    QDir::setCurrent(dir.path());
    auto app = testsupport::makeApp();
    DocumentWindow *doc = openFile(*app, QStringLiteral("rel.htm"));
    QDir::setCurrent(before);
    QVERIFY(doc);
    // The caption holds the absolute native path, which is why the later save still reaches the
    // file after the working folder has changed back.
    QCOMPARE(doc->caption(), QDir::toNativeSeparators(dir.filePath("rel.htm")));
    doc->currentPane()->setText(QStringLiteral("new"));
    app->runCommand(QStringLiteral("SAVECURRENTPAD"));
    QCOMPARE(testsupport::readAll(dir.filePath("rel.htm")), QByteArray("new"));
}

// A real file whose name is "Untitled.htm" must count as a named document and save in place; new
// documents are still untitled.
void TestRobustness::fileNamedUntitledIsSaved()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Untitled.htm");
    QVERIFY(testsupport::writeAll(path, "old"));
    auto app = testsupport::makeApp();
    DocumentWindow *doc = openFile(*app, path);
    QVERIFY(doc && !doc->isUntitled());
    doc->currentPane()->setText(QStringLiteral("new"));
    app->runCommand(QStringLiteral("SAVECURRENTPAD"));
    QCOMPARE(testsupport::readAll(path), QByteArray("new"));
    QVERIFY(!doc->isModified());
    QVERIFY(app->newDocument()->isUntitled());
}

void TestRobustness::backupReplacesLinkWithDocumentPermissions()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("page.htm");
    const QString victim = dir.filePath("victim.txt");
    QVERIFY(testsupport::writeAll(path, "old"));
    QVERIFY(testsupport::writeAll(victim, "keep me"));
    // Owner-only permissions, so the test can check that the backup copies them and is not
    // readable by others.
    QVERIFY(QFile(path).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    // The backup name is a symbolic link to another file; saving must replace the link and leave
    // the linked file alone.
    QVERIFY(QFile::link(victim, path + ".bak"));
    auto app = testsupport::makeApp();
    app->state().settings.backupOnSave = true;
    DocumentWindow *doc = openFile(*app, path);
    QVERIFY(doc);
    doc->currentPane()->setText(QStringLiteral("new"));
    app->runCommand(QStringLiteral("SAVECURRENTPAD"));
    QCOMPARE(testsupport::readAll(victim), QByteArray("keep me"));
    const QFileInfo backup(path + ".bak");
    QVERIFY(!backup.isSymLink());
    QCOMPARE(testsupport::readAll(backup.filePath()), QByteArray("old"));
    QCOMPARE(backup.permissions(), QFileInfo(path).permissions());
    QVERIFY(!(backup.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther)));
    // Three entries: the page, victim.txt and the backup. QDir::System also lists links, so any
    // extra file left behind by the backup step would raise the count.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::System).size(), 3);  // no temporary left
}

void TestRobustness::backupFailureStillSavesDocument()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("page.htm");
    QVERIFY(testsupport::writeAll(path, "old"));
    // A folder with content at the backup name, so making the backup fails while the document save
    // itself can still succeed.
    QVERIFY(QDir(dir.path()).mkpath("page.htm.bak/inside"));  // a folder cannot be replaced by the copy
    auto app = testsupport::makeApp();
    app->state().settings.backupOnSave = true;
    DocumentWindow *doc = openFile(*app, path);
    QVERIFY(doc);
    doc->currentPane()->setText(QStringLiteral("new"));
    app->runCommand(QStringLiteral("SAVECURRENTPAD"));
    QCOMPARE(testsupport::readAll(path), QByteArray("new"));
    QVERIFY(!doc->isModified());
    // Exactly one message, the backup warning; the document save itself reports nothing.
    QCOMPARE(app->messages().shownTexts().size(), 1);
    QVERIFY(app->messages().shownTexts().first().contains(QLatin1String("saved, but its backup copy")));
}

// The file size limit is 4096 bytes while the text is 200000 characters, so the write stops early.
// SIGXFSZ is ignored so that the write returns EFBIG and the process is not killed.
void TestRobustness::partialWriteNamesSystemError()
{
    // A file size limit makes the write stop part way, as a full disk does.
    QTemporaryDir dir;
    const QString path = dir.filePath("page.htm");
    QVERIFY(testsupport::writeAll(path, "old"));
    auto app = testsupport::makeApp();
    app->state().settings.backupOnSave = false;
    DocumentWindow *doc = openFile(*app, path);
    QVERIFY(doc);
    doc->currentPane()->setText(QString(200000, u'x'));
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    small.rlim_cur = 4096;
    setrlimit(RLIMIT_FSIZE, &small);
    app->runCommand(QStringLiteral("SAVECURRENTPAD"));
    // The old limit is restored before the checks, since a failed QCOMPARE returns at once.
    setrlimit(RLIMIT_FSIZE, &old);
    // The file keeps its old bytes and the document stays modified, and the only message is the
    // system text for EFBIG.
    QCOMPARE(testsupport::readAll(path), QByteArray("old"));
    QVERIFY(doc->isModified());
    QCOMPARE(app->messages().shownTexts(), QStringList{QString::fromLocal8Bit(std::strerror(EFBIG))});
}

// Puts a FIFO where the settings file should be; the test passes if LOADSETUP returns at all.
void TestRobustness::fifoSettingsFileIsSkipped()
{
    auto app = testsupport::makeApp();
    const QString settings = app->state().programFolder + QStringLiteral("setupinfo.ini");
    QFile::remove(settings);
    QCOMPARE(::mkfifo(QFile::encodeName(settings).constData(), 0600), 0);
    app->runCommand(QStringLiteral("LOADSETUP"));  // would block in open() on the FIFO
    QFile::remove(settings);
}

// Runs the real program in batch mode in a separate process, with a private home folder and a file
// that does not exist. It must exit with 1 and name that file on standard error.
void TestRobustness::batchUnopenableFileFails()
{
    QTemporaryDir dir;
    QVERIFY(testsupport::writeAll(dir.filePath("m.qms"), "TYPE}x\r\n"));
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VORNIC_HOME"), dir.path() + "/home/");
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(dir.path());
    p.start(QStringLiteral(VORNIC_BINARY), {"--batch", "m.qms", "missing.htm"});
    // Up to a minute for the child process; a timeout fails here, before the exit code is checked.
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(p.exitCode(), 1);
    QVERIFY(QString::fromLocal8Bit(p.readAllStandardError()).contains(QLatin1String("missing.htm")));
}

QTEST_MAIN(TestRobustness)
#include "tst_robustness.moc"
