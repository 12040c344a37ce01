// Program folder, seeding of shipped data files, paths and twips.
#include "platform/paths.h"
#include "platform/programfolder.h"
#include "platform/userstore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

class TestPlatform : public QObject
{
    Q_OBJECT
private slots:
    void programFolderFromEnvironment();
    void seedingNeverOverwrites();
    void folderPart_data();
    void folderPart();
    void twipsRoundTrip();
    void userStoreNeverOpensAFifo();
};

void TestPlatform::programFolderFromEnvironment()
{
    QTemporaryDir dir;
    // "new/home" does not exist inside the fresh temporary folder, so resolve must create it, not
    // just find it.
    const QString home = dir.filePath("new/home");
    qputenv("VORNIC_HOME", home.toLocal8Bit());
    const QString folder = programfolder::resolve();
    QVERIFY(folder.endsWith(QDir::separator()));
    QVERIFY(QFileInfo(folder).isDir());
    // cleanPath removes the trailing separator, so the two paths can be compared.
    QCOMPARE(QDir::cleanPath(folder), QDir::cleanPath(home));
}

void TestPlatform::seedingNeverOverwrites()
{
    QTemporaryDir shipped;
    QTemporaryDir target;
    QVERIFY(QDir().mkpath(shipped.filePath("help")));
    // One file sits in a subfolder, to check that seeding copies folders as well as top-level
    // files.
    for (const char *name : {"Tags.dat", "help/index.html"}) {
        QFile f(shipped.filePath(QString::fromLatin1(name)));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("shipped");
    }
    {
        // The file is opened in its own block so that it is closed, and its content written,
        // before seeding runs.
        QFile mine(target.filePath("Tags.dat"));
        QVERIFY(mine.open(QIODevice::WriteOnly));
        mine.write("user's own");
    }
    programfolder::seed(target.path(), shipped.path());
    QFile tags(target.filePath("Tags.dat"));
    QVERIFY(tags.open(QIODevice::ReadOnly));
    // The user's file keeps its content, even though a shipped file of the same name exists.
    QCOMPARE(tags.readAll(), QByteArray("user's own"));
    QVERIFY(QFile::exists(target.filePath("help/index.html")));
}

void TestPlatform::folderPart_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name");
    // folderPart keeps the trailing separator and gives an empty string when there is no folder.
    // fileNamePart is empty when the path ends in a separator.
    QTest::newRow("file") << "/web/a.htm" << "/web/" << "a.htm";
    QTest::newRow("no folder") << "a.htm" << "" << "a.htm";
    QTest::newRow("folder only") << "/web/" << "/web/" << "";
}

void TestPlatform::folderPart()
{
    QFETCH(QString, path);
    QFETCH(QString, folder);
    QFETCH(QString, name);
    QCOMPARE(paths::folderPart(path), folder);
    QCOMPARE(paths::fileNamePart(path), name);
    // This check does not depend on the row.
    QCOMPARE(paths::withTrailingSeparator(QStringLiteral("/web")), QStringLiteral("/web/"));
}

void TestPlatform::twipsRoundTrip()
{
    // 1500 twips give 100 pixels by default, so a pixel is 15 twips; at 1440 twips per inch that
    // is 96 dots per inch. At 192 dpi the same 1500 twips give 1500 × 192 / 1440 = 200.
    QCOMPARE(twips::toPixels(1500), 100);
    QCOMPARE(twips::toPixels(1500, 192.0), 200);
    QCOMPARE(twips::fromPixels(100), 1500);
}

void TestPlatform::userStoreNeverOpensAFifo()
{
    QTemporaryDir config;
    // The old value is kept so it can be put back at the end. Pointing XDG_CONFIG_HOME at a
    // temporary folder makes UserStore write its file there.
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    UserStore store;
    store.setValue(QStringLiteral("Recent Files"), QStringLiteral("RecentFile1"), QStringLiteral("a.htm"));
    QCOMPARE(store.sectionValues(QStringLiteral("Recent Files")), QStringList{"a.htm"});
    const QString file = config.filePath("DUVIZOR/DUVIZOR.conf");
    QVERIFY(QFile::exists(file));
    // A FIFO in the file's place: start-up must not wait on it.
    QVERIFY(QFile::remove(file));
    // The FIFO is made after the store has already written once, so the store cannot rely on
    // having opened the file earlier.
    QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
    // Opening a FIFO with no writer would block. The read must give the default instead.
    QCOMPARE(store.value(QStringLiteral("Version"), QStringLiteral("VER"), QStringLiteral("none")), QStringLiteral("none"));
    // The value written before is expected to be gone once the file is a FIFO.
    QCOMPARE(store.sectionValues(QStringLiteral("Recent Files")), QStringList());
    store.setValue(QStringLiteral("Version"), QStringLiteral("VER"), QStringLiteral("1"));
    // Writing must leave the FIFO in place, not replace it with a regular file.
    QVERIFY(!QFileInfo(file).isFile());
    qputenv("XDG_CONFIG_HOME", saved);
}

QTEST_GUILESS_MAIN(TestPlatform)
#include "tst_platform.moc"
