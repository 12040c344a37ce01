// The editor's second start with the allocator's start-up settings: the new
// start has them from its first instruction, the program's own environment
// (and so that of the programs it starts) is the user's again, and the
// user's own allocator settings, the opt-out and valgrind are left alone.
// And large blocks mapped on their own only while a page is read.
#include "platform/allocator.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QtTest>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {
constexpr const char *ChildOption = "--allocator-child";

/// The child's report, one per line: whether it was started anew (the
/// environment it was started with, as the kernel recorded it, holds the mark
/// of a new start), the GLIBC_TUNABLES it sees now, and whether the mark is
/// still in its environment.
int runChild(char **argv)
{
    restartWithTunedAllocator(argv);
    bool startedAnew = false;
    QFile environ(QStringLiteral("/proc/self/environ"));
    if (environ.open(QIODevice::ReadOnly))
        for (const QByteArray &entry : environ.readAll().split('\0'))
            startedAnew = startedAnew || entry.startsWith("VORNIC_ALLOCATOR_RESTARTED=");
    const char *now = std::getenv("GLIBC_TUNABLES");
    const char *mark = std::getenv("VORNIC_ALLOCATOR_RESTARTED");
    std::printf("%s\n%s\n%s\n", startedAnew ? "anew" : "once", now ? now : "-", mark ? "marked" : "clean");
    return 0;
}
}  // namespace

class TestAllocatorRestart : public QObject
{
    Q_OBJECT
private slots:
    void restart_data();
    void restart();
    void largeBlocksMappedWhileItLives();
};

void TestAllocatorRestart::restart_data()
{
    QTest::addColumn<QString>("variable");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("tuned");
    QTest::addColumn<QString>("seenAfter");
    QTest::newRow("no settings: started anew, nothing left") << QString() << QString() << true << "-";
    QTest::newRow("other tunables: kept, and given back")
        << "GLIBC_TUNABLES" << "glibc.rtld.optional_static_tls=1024" << true << "glibc.rtld.optional_static_tls=1024";
    QTest::newRow("the user's allocator settings stand")
        << "GLIBC_TUNABLES" << "glibc.malloc.arena_max=2" << false << "glibc.malloc.arena_max=2";
    QTest::newRow("opted out") << "VORNIC_NO_ALLOCATOR_TUNING" << "1" << false << "-";
    // Named only: the loader skips a library that is not there.
    QTest::newRow("under valgrind") << "LD_PRELOAD" << "/nonexistent/vgpreload_memcheck-amd64-linux.so" << false << "-";
}

void TestAllocatorRestart::restart()
{
#if !defined(__GLIBC__) || !defined(__linux__)
    QSKIP("glibc on Linux only");
#endif
    QFETCH(QString, variable);
    QFETCH(QString, value);
    QFETCH(bool, tuned);
    QFETCH(QString, seenAfter);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("GLIBC_TUNABLES"));
    env.remove(QStringLiteral("VORNIC_NO_ALLOCATOR_TUNING"));
    env.remove(QStringLiteral("LD_PRELOAD"));
    if (!variable.isEmpty())
        env.insert(variable, value);
    QProcess child;
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(ChildOption)});
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitCode(), 0);
    const QList<QByteArray> lines = child.readAllStandardOutput().split('\n');
    QVERIFY(lines.size() >= 3);
    QCOMPARE(lines[0], QByteArray(tuned ? "anew" : "once"));
    QCOMPARE(QString::fromUtf8(lines[1]), seenAfter);
    QCOMPARE(lines[2], QByteArray("clean"));
}

void TestAllocatorRestart::largeBlocksMappedWhileItLives()
{
#if !defined(__GLIBC__)
    QSKIP("glibc only");
#else
    if (qEnvironmentVariableIsSet("VORNIC_NO_ALLOCATOR_TUNING") || qgetenv("GLIBC_TUNABLES").contains("glibc.malloc."))
        QSKIP("the allocator is the user's");
    tuneAllocator();
    // Larger than the heap's free room (the reserve for huge pages among it),
    // smaller than the threshold tuneAllocator() sets; never touched.
    constexpr size_t Block = size_t(300) << 20;
    const size_t mappedBefore = mallinfo2().hblkhd;
    {
        LargeBlocksMapped mapped(32L << 20);
        void *block = std::malloc(Block);
        QVERIFY(block);
        QVERIFY(mallinfo2().hblkhd >= mappedBefore + Block);  // a mapping of its own
        std::free(block);
    }
    // Afterwards such a block comes from the heap again.
    void *block = std::malloc(Block);
    QVERIFY(block);
    QCOMPARE(mallinfo2().hblkhd, mappedBefore);
    std::free(block);
#endif
}

int main(int argc, char **argv)
{
    if (argc > 1 && std::strcmp(argv[1], ChildOption) == 0)
        return runChild(argv);
    QCoreApplication app(argc, argv);
    TestAllocatorRestart test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_allocatorrestart.moc"
