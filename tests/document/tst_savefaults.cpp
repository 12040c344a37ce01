// Saves that fail half way: a full disk, a read-only folder or file, a folder
// deleted under an open document, an editor killed while writing a 10 MB page.
// The old file is always whole, the backup copy right, the message names the
// cause, and the document stays modified.
#include "../testsupport.h"

#include "storage/documentfile.h"
#include "document/documentfiles.h"

#include <QProcess>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <sys/mount.h>
#include <unistd.h>

// Each slot puts an old page, and usually a backup beside it, into a folder of its own, saves new
// text over it through the OPEN} and SAVECURRENTPAD commands, and then checks four things: the
// message shown, that the document is still modified, the bytes on disk, and any left-over files.
// init clears the user store before each test. cleanup runs after each test, so a write fault or a
// mount set by one test never reaches the next.
class TestSaveFaults : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void fullDisk_data();
    void fullDisk();
    void readOnlyFolder();
    void readOnlyFile();
    void folderDeletedUnderOpenDocument();
    void killedWhileSaving_data();
    void killedWhileSaving();

private:
    /// Opens \a path, replaces its text with \a text and saves; the message shown, if any.
    QString saveOver(Application &app, const QString &path, const QString &text);
    /// A small tmpfs at \a folder (read-only when asked); false with the reason when not allowed here.
    bool mountTmpfs(const QString &folder, QString *reason);

    // The temporary folder shared by all tests. Each test works in its own sub-folder or file name
    // inside it.
    QTemporaryDir m_dir;
    // Folders mounted by mountTmpfs. cleanup detaches them and then empties the list.
    QStringList m_mounts;
};

namespace {
// main compares argv[1] with this flag. When it matches, the process runs runChild instead of the
// tests, so killedWhileSaving can start this same binary as the editor it kills.
const char ChildFlag[] = "--save-child";
const QByteArray OldText = "<p>the old page</p>\r\n";
const QByteArray OldBackup = "<p>the page before</p>\r\n";

// Builds numbered paragraphs until the size is reached, so the result is at least size bytes and
// at most one line more. For example, page("new", 1) is "<p>new 0</p>\r\n", 14 bytes. The output
// is deterministic, so the parent can rebuild the child's 10 MB text byte for byte.
QByteArray page(const char *word, qint64 size)
{
    QByteArray out;
    out.reserve(size + 64);
    for (int n = 0; out.size() < size; ++n)
        out += "<p>" + QByteArray(word) + ' ' + QByteArray::number(n) + "</p>\r\n";
    return out;
}

/// Files in \a folder other than the page and its backup (left-over temporaries).
QStringList strays(const QString &folder)
{
    // QDir::Hidden is included so a dot-named temporary still counts as a stray.
    QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    names.removeAll(QStringLiteral("page.htm"));
    names.removeAll(QStringLiteral("page.htm.bak"));
    return names;
}

/// The editor that gets killed: opens the page, puts 10 MB of new text in and
/// saves; the disk stalls half way through file number \a stallIn (1 the page, 2 its backup).
int runChild(const QString &path, int stallIn)
{
    // Returns 3 when the page does not open. The parent then sees the child end without printing
    // "writing", and shows its stderr.
    auto app = testsupport::makeApp();
    app->state().settings.backupOnSave = true;
    app->runCommand(QStringLiteral("OPEN}") + path);
    DocumentWindow *doc = app->activeDocument();
    if (!doc)
        return 3;
    doc->currentPane()->setText(QString::fromLatin1(page("new", 10 * 1024 * 1024)));
    doc->markModified();
    int files = 0;
    // The callback counts its calls and returns on each call before number stallIn. With stallIn
    // 2, the page's call passes and the stall comes in the backup's call.
    documentfile::setWriteFault({5 * 1024 * 1024, 0, [stallIn, &files] {
                                     if (++files < stallIn)
                                         return;
                                     // stdout to a pipe is buffered, so without the flush the
                                     // parent might never see the word before the kill.
                                     std::printf("writing\n");
                                     std::fflush(stdout);
                                     // Waits forever, so only SIGKILL ends the child, partway
                                     // through its write.
                                     for (;;)
                                         ::pause();
                                 }});
    // Reached, and 0 returned, only if the fault never fires.
    app->runCommand(QStringLiteral("SAVECURRENTPAD"));
    return 0;
}
}  // namespace

void TestSaveFaults::init()
{
    QVERIFY(m_dir.isValid());
    testsupport::clearUserStore();
}

void TestSaveFaults::cleanup()
{
    // An empty fault turns off the write failure that fullDisk or runChild set.
    documentfile::setWriteFault({});
    for (const QString &m : std::as_const(m_mounts))
        ::umount2(QFile::encodeName(m).constData(), MNT_DETACH);
    m_mounts.clear();
}

bool TestSaveFaults::mountTmpfs(const QString &folder, QString *reason)
{
    // Only root may mount. The caller turns a false return into QSKIP with this reason.
    if (::geteuid() != 0) {
        *reason = QStringLiteral("mounting a tmpfs needs root");
        return false;
    }
    QDir().mkpath(folder);
    // A 256 KB tmpfs is too small for the 1 MB page that fullDisk writes, so the save runs out of
    // space.
    if (::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=256k") != 0) {
        *reason = QStringLiteral("mount -t tmpfs is not allowed here: ") + QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    m_mounts << folder;
    return true;
}

QString TestSaveFaults::saveOver(Application &app, const QString &path, const QString &text)
{
    app.state().settings.backupOnSave = true;
    app.runCommand(QStringLiteral("OPEN}") + path);
    DocumentWindow *doc = app.activeDocument();
    // The caption check makes sure the document in front is the one just opened. "(not opened)"
    // then fails every message comparison.
    if (!doc || doc->caption() != path)
        return QStringLiteral("(not opened)");
    doc->currentPane()->setText(text);
    doc->markModified();
    app.runCommand(QStringLiteral("SAVECURRENTPAD"));
    // Returns the last message shown, or an empty string when none was shown.
    return app.messages().shown().isEmpty() ? QString() : app.messages().shown().last().text;
}

void TestSaveFaults::fullDisk_data()
{
    QTest::addColumn<bool>("tmpfs");
    QTest::newRow("write failure from the disk") << false;
    QTest::newRow("a full tmpfs") << true;
}

void TestSaveFaults::fullDisk()
{
    QFETCH(bool, tmpfs);
    const QString folder = m_dir.filePath(tmpfs ? "tmpfs" : "disk");
    QVERIFY(QDir().mkpath(folder));
    if (tmpfs) {
        QString reason;
        if (!mountTmpfs(folder, &reason))
            QSKIP(qPrintable(reason));
    } else {
        // Without tmpfs, the injected fault fails the write with ENOSPC after 4096 bytes, well
        // inside the 1 MB text.
        documentfile::setWriteFault({4096, ENOSPC, {}});
    }
    const QString path = folder + "/page.htm";
    QVERIFY(testsupport::writeAll(path, OldText));
    QVERIFY(testsupport::writeAll(path + ".bak", OldBackup));
    auto app = testsupport::makeApp();
    const QString message = saveOver(*app, path, QString::fromLatin1(page("new", 1024 * 1024)));
    QCOMPARE(message, QStringLiteral("No space left on device"));
    QVERIFY(app->activeDocument()->isModified());
    QCOMPARE(testsupport::readAll(path), OldText);
    QCOMPARE(testsupport::readAll(path + ".bak"), OldBackup);
    // An empty list means the save left no temporary file behind after failing.
    QCOMPARE(strays(folder), QStringList());
}

void TestSaveFaults::readOnlyFolder()
{
    const QString folder = m_dir.filePath("locked");
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + "/page.htm";
    // Permission bits do not stop root, so root gets a tmpfs that is remounted read-only. The save
    // then fails with EROFS instead of EACCES.
    const bool root = ::geteuid() == 0;
    QString expected = QStringLiteral("Permission denied");
    if (root) {
        // Root writes into any folder: a read-only file system stands in for it.
        QString reason;
        if (!mountTmpfs(folder, &reason))
            QSKIP(qPrintable(reason));
    }
    QVERIFY(testsupport::writeAll(path, OldText));
    QVERIFY(testsupport::writeAll(path + ".bak", OldBackup));
    if (root) {
        // The remount comes only after the old page and backup have been written into the tmpfs.
        QVERIFY(::mount(nullptr, QFile::encodeName(folder).constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0);
        expected = QStringLiteral("Read-only file system");
    } else {
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    }
    auto app = testsupport::makeApp();
    const QString message = saveOver(*app, path, QStringLiteral("<p>new</p>"));
    if (!root)
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(message, expected);
    QVERIFY(app->activeDocument()->isModified());
    QCOMPARE(testsupport::readAll(path), OldText);
    QCOMPARE(testsupport::readAll(path + ".bak"), OldBackup);
}

void TestSaveFaults::readOnlyFile()
{
    const QString path = m_dir.filePath("readonly.htm");
    QVERIFY(testsupport::writeAll(path, OldText));
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    auto app = testsupport::makeApp();
    // Refused even for root, who could replace it: the user marked it read-only.
    const QString message = saveOver(*app, path, QStringLiteral("<p>new</p>"));
    QCOMPARE(message, QStringLiteral("Permission denied"));
    QVERIFY(app->activeDocument()->isModified());
    QCOMPARE(testsupport::readAll(path), OldText);
    // The save is refused before any backup is made, and the file keeps all its write bits off.
    QVERIFY(!QFile::exists(path + ".bak"));
    QCOMPARE(QFileInfo(path).permissions() & (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther), 0);
}

void TestSaveFaults::folderDeletedUnderOpenDocument()
{
    const QString folder = m_dir.filePath("gone");
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + "/page.htm";
    QVERIFY(testsupport::writeAll(path, OldText));
    auto app = testsupport::makeApp();
    app->runCommand(QStringLiteral("OPEN}") + path);
    DocumentWindow *doc = app->activeDocument();
    QVERIFY(doc);
    doc->currentPane()->setText(QStringLiteral("<p>typed after the folder went</p>"));
    doc->markModified();
    // The folder is removed only after the document is open and edited, so the save finds neither
    // the folder nor the file.
    QVERIFY(QDir(folder).removeRecursively());
    app->runCommand(QStringLiteral("SAVECURRENTPAD"));
    QVERIFY(!app->messages().shown().isEmpty());
    QCOMPARE(app->messages().shown().last().text, QStringLiteral("No such file or directory"));
    QVERIFY(doc->isModified());
    // The failed save leaves the document on the same path and does not create the folder again.
    QCOMPARE(doc->caption(), path);
    QVERIFY(!QFileInfo::exists(folder));
}

void TestSaveFaults::killedWhileSaving_data()
{
    QTest::addColumn<int>("stallIn");
    QTest::newRow("while the page is written") << 1;
    QTest::newRow("while its backup is written") << 2;
}

void TestSaveFaults::killedWhileSaving()
{
    QFETCH(int, stallIn);
    const QString folder = m_dir.filePath(QStringLiteral("kill%1").arg(stallIn));
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + "/page.htm";
    // The old page is 1 MB of "old" lines, so a torn write would show as a size or content
    // mismatch.
    const QByteArray old = page("old", 1024 * 1024);
    QVERIFY(testsupport::writeAll(path, old));
    QVERIFY(testsupport::writeAll(path + ".bak", OldBackup));

    QProcess child;
    child.setProcessChannelMode(QProcess::SeparateChannels);
    // The child gets the flag, the page's path and the file number to stall in, the three
    // arguments main checks for.
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(ChildFlag), path, QString::number(stallIn)});
    QVERIFY(child.waitForStarted());
    QByteArray out;
    // The output is collected across polls until "writing" appears. The wait also stops early if
    // the child exits, and gives up after 60 seconds.
    QTRY_VERIFY_WITH_TIMEOUT((out += child.readAllStandardOutput()).contains("writing")
                                 || child.state() == QProcess::NotRunning,
                             60000);
    QVERIFY2(out.contains("writing"), child.readAllStandardError().constData());
    ::kill(pid_t(child.processId()), SIGKILL);
    QVERIFY(child.waitForFinished(10000));

    // Each file is whole: the old page and backup, or (killed during the backup)
    // the new page and the old backup.
    const QByteArray now = testsupport::readAll(path);
    // A stall in the page means the page was never replaced. A stall in the backup, the second
    // file, means the full new 10 MB page was already in place.
    if (stallIn == 1)
        QCOMPARE(now, old);
    else
        QCOMPARE(now, page("new", 10 * 1024 * 1024));
    QCOMPARE(testsupport::readAll(path + ".bak"), OldBackup);
}

int main(int argc, char *argv[])
{
    QApplication qapp(argc, argv);
    // This needs at least the flag, a path and a stall number after the program name.
    if (argc > 3 && qstrcmp(argv[1], ChildFlag) == 0)
        return runChild(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toInt());
    TestSaveFaults test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_savefaults.moc"
