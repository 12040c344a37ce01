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
    void staleTemporariesOfTheTargetOnly();

private:
    /// Opens \a path, replaces its text with \a text and saves; the message shown, if any.
    QString saveOver(Application &app, const QString &path, const QString &text);
    /// A small tmpfs at \a folder (read-only when asked); false with the reason when not allowed here.
    bool mountTmpfs(const QString &folder, QString *reason);

    QTemporaryDir m_dir;
    QStringList m_mounts;
};

namespace {
const char ChildFlag[] = "--save-child";
const QByteArray OldText = "<p>the old page</p>\r\n";
const QByteArray OldBackup = "<p>the page before</p>\r\n";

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
    QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    names.removeAll(QStringLiteral("page.htm"));
    names.removeAll(QStringLiteral("page.htm.bak"));
    return names;
}

const char SaveAgainFlag[] = "--save-again";
const QByteArray SavedAgain = "<p>saved again</p>\r\n";

/// The editor that gets killed: opens the page, puts 10 MB of new text in and
/// saves; the disk stalls 5 MB into the first file written that is larger
/// (the backup copy where there are \a noHardLinks and the old page is, else the page).
int runChild(const QString &path, bool noHardLinks)
{
    auto app = testsupport::makeApp();
    app->state().settings.backupOnSave = true;
    app->runCommand(QStringLiteral("OPEN}") + path);
    DocumentWindow *doc = app->activeDocument();
    if (!doc)
        return 3;
    doc->currentPane()->setText(QString::fromLatin1(page("new", 10 * 1024 * 1024)));
    doc->markModified();
    documentfile::setWriteFault({5 * 1024 * 1024, 0,
                                 [] {
                                     std::printf("writing\n");
                                     std::fflush(stdout);
                                     for (;;)
                                         ::pause();
                                 },
                                 noHardLinks});
    app->runCommand(QStringLiteral("SAVECURRENTPAD"));
    return 0;
}

const char WriterFlag[] = "--writer";

/// A later editor: writes the file at \a path each time a line comes on its
/// standard input, and says how it went.
int runWriter(const QString &path)
{
    std::printf("ready\n");
    std::fflush(stdout);
    char line[64];
    while (std::fgets(line, sizeof line, stdin)) {
        std::printf(documentfile::writeAtomically(path, "new", nullptr) ? "written\n" : "failed\n");
        std::fflush(stdout);
    }
    return 0;
}

/// The next editor, started after the kill: saves the page once more.
int saveAgain(const QString &path)
{
    auto app = testsupport::makeApp();
    app->state().settings.backupOnSave = true;
    app->runCommand(QStringLiteral("OPEN}") + path);
    DocumentWindow *doc = app->activeDocument();
    if (!doc)
        return 3;
    doc->currentPane()->setText(QString::fromLatin1(SavedAgain));
    app->runCommand(QStringLiteral("SAVECURRENTPAD"));
    return app->messages().shown().isEmpty() && !doc->isModified() ? 0 : 4;
}
}  // namespace

void TestSaveFaults::init()
{
    QVERIFY(m_dir.isValid());
    testsupport::clearUserStore();
}

void TestSaveFaults::cleanup()
{
    documentfile::setWriteFault({});
    for (const QString &m : std::as_const(m_mounts))
        ::umount2(QFile::encodeName(m).constData(), MNT_DETACH);
    m_mounts.clear();
}

bool TestSaveFaults::mountTmpfs(const QString &folder, QString *reason)
{
    if (::geteuid() != 0) {
        *reason = QStringLiteral("mounting a tmpfs needs root");
        return false;
    }
    QDir().mkpath(folder);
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
    if (!doc || doc->caption() != path)
        return QStringLiteral("(not opened)");
    doc->currentPane()->setText(text);
    doc->markModified();
    app.runCommand(QStringLiteral("SAVECURRENTPAD"));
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
    QCOMPARE(strays(folder), QStringList());
}

void TestSaveFaults::readOnlyFolder()
{
    const QString folder = m_dir.filePath("locked");
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + "/page.htm";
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
    QVERIFY(QDir(folder).removeRecursively());
    app->runCommand(QStringLiteral("SAVECURRENTPAD"));
    QVERIFY(!app->messages().shown().isEmpty());
    QCOMPARE(app->messages().shown().last().text, QStringLiteral("No such file or directory"));
    QVERIFY(doc->isModified());
    QCOMPARE(doc->caption(), path);
    QVERIFY(!QFileInfo::exists(folder));
}

void TestSaveFaults::killedWhileSaving_data()
{
    QTest::addColumn<int>("oldMegabytes");
    QTest::addColumn<bool>("noHardLinks");
    QTest::addColumn<bool>("linkLeft");  // the old page's second name is left for its backup
    QTest::newRow("while the page is written") << 1 << false << true;
    QTest::newRow("while the backup is copied") << 6 << true << false;
    QTest::newRow("while the page is written after the copy") << 1 << true << false;
}

void TestSaveFaults::killedWhileSaving()
{
    QFETCH(int, oldMegabytes);
    QFETCH(bool, noHardLinks);
    QFETCH(bool, linkLeft);
    const QString folder = m_dir.filePath(QStringLiteral("kill%1%2").arg(oldMegabytes).arg(noHardLinks));
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + "/page.htm";
    const QByteArray old = page("old", oldMegabytes * 1024 * 1024);
    QVERIFY(testsupport::writeAll(path, old));
    QVERIFY(testsupport::writeAll(path + ".bak", OldBackup));

    QProcess child;
    child.setProcessChannelMode(QProcess::SeparateChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QString::fromLatin1(ChildFlag), path, QString::number(noHardLinks)});
    QVERIFY(child.waitForStarted());
    QByteArray out;
    QTRY_VERIFY_WITH_TIMEOUT((out += child.readAllStandardOutput()).contains("writing")
                                 || child.state() == QProcess::NotRunning,
                             60000);
    QVERIFY2(out.contains("writing"), child.readAllStandardError().constData());
    ::kill(pid_t(child.processId()), SIGKILL);
    QVERIFY(child.waitForFinished(10000));

    // Each file is whole, as it was: the backup copy becomes the earlier page
    // only once the new page is in place.
    QCOMPARE(testsupport::readAll(path), old);
    QCOMPARE(testsupport::readAll(path + ".bak"), OldBackup);
    // What the killed save left (temporary files the system could not keep
    // nameless) is known for the editor's own.
    QStringList backups;
    for (const QString &name : strays(folder)) {
        QVERIFY2(documentfile::isTemporaryOf(name, "page.htm") || documentfile::isTemporaryOf(name, "page.htm.bak"),
                 qPrintable(name));
        if (documentfile::isTemporaryOf(name, "page.htm.bak"))
            backups << name;
    }
    if (linkLeft) {
        QCOMPARE(backups.size(), 1);
        QCOMPARE(testsupport::readAll(folder + u'/' + backups.first()), old);
    }

    // The next editor's save of the page removes them.
    QProcess next;
    next.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(SaveAgainFlag), path});
    QVERIFY(next.waitForFinished(60000));
    QCOMPARE(next.exitCode(), 0);
    QCOMPARE(testsupport::readAll(path), SavedAgain);
    QCOMPARE(testsupport::readAll(path + ".bak"), old);
    QCOMPARE(strays(folder), QStringList());
}

void TestSaveFaults::staleTemporariesOfTheTargetOnly()
{
    const QString folder = m_dir.filePath("stale");
    QVERIFY(QDir().mkpath(folder));
    auto make = [&folder](const QString &name) { return testsupport::writeAll(folder + u'/' + name, "x"); };
    const QStringList removed{"page.htm.vornic-save.nmtVPz", "page.htm.vornic-save.QwErTy"};
    const QStringList kept{
        "page.htm.nmtVPz",                  // named as before: cannot be told from another program's
        "page.htm.bak.vornic-save.LfxRFp",  // another target's
        "other.htm.vornic-save.nmtVPz",
        "page.htm.vornic-save.nmtVPzz",
    };
    for (const QString &name : removed + kept)
        QVERIFY(make(name));
    // Only regular files: not a folder, not a link (nor what it points to).
    QVERIFY(QDir(folder).mkdir("page.htm.vornic-save.Folder"));
    QVERIFY(QFile::link(folder + "/other.htm.vornic-save.nmtVPz", folder + "/page.htm.vornic-save.LinkAb"));
    const QString page = folder + "/page.htm";
    QVERIFY(make("page.htm"));
    QVERIFY(QFile::setPermissions(page, QFile::ReadOwner));

    // All of these were made before the writer began; one more is made after.
    QTest::qWait(50);  // file times come from a clock that can lag a few milliseconds
    QProcess writer;
    writer.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(WriterFlag), page});
    QVERIFY(writer.waitForStarted());
    QByteArray out;
    QTRY_VERIFY_WITH_TIMEOUT((out += writer.readAllStandardOutput()).contains("ready"), 20000);
    QTest::qWait(50);
    const QString fresh = QStringLiteral("page.htm.vornic-save.Fresh1");  // a save going on
    QVERIFY(make(fresh));
    auto write = [&writer] {
        writer.write("\n");
        QByteArray reply;
        while (!reply.endsWith('\n') && writer.waitForReadyRead(20000))
            reply += writer.readAllStandardOutput();
        return reply;
    };

    // The page is read-only: a save that fails removes nothing.
    QCOMPARE(write(), QByteArray("failed\n"));
    for (const QString &name : removed)
        QVERIFY(QFile::exists(folder + u'/' + name));
    QVERIFY(QFile::setPermissions(page, QFile::ReadOwner | QFile::WriteOwner));
    QCOMPARE(write(), QByteArray("written\n"));
    writer.closeWriteChannel();
    QVERIFY(writer.waitForFinished(10000));

    QStringList expected = kept;
    expected << fresh << "page.htm"
             << "page.htm.vornic-save.Folder"
             << "page.htm.vornic-save.LinkAb";
    expected.sort();
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::System | QDir::NoDotAndDotDot, QDir::Name),
             expected);
}

int main(int argc, char *argv[])
{
    QApplication qapp(argc, argv);
    if (argc > 3 && qstrcmp(argv[1], ChildFlag) == 0)
        return runChild(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toInt());
    if (argc > 2 && qstrcmp(argv[1], SaveAgainFlag) == 0)
        return saveAgain(QString::fromLocal8Bit(argv[2]));
    if (argc > 2 && qstrcmp(argv[1], WriterFlag) == 0)
        return runWriter(QString::fromLocal8Bit(argv[2]));
    TestSaveFaults test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_savefaults.moc"
