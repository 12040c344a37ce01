#pragma once

// What every benchmark shares: the corpus made by bench/make-corpus.sh, one
// timing helper giving medians, the resident memory and one report line.

#include "platform/allocator.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <initializer_list>
#include <vector>

namespace benchsupport {

/// Median wall-clock and thread CPU time of several runs. The machine is shared,
/// so the CPU time of this thread is the steadier figure.
struct Timing {
    double wallMs = 0;
    double cpuMs = 0;
};

inline double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

inline double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

/// Runs \a work \a runs times, \a prepare untimed before each run; medians.
inline Timing measure(int runs, const std::function<void()> &work, const std::function<void()> &prepare = {})
{
    std::vector<double> wall;
    std::vector<double> cpu;
    for (int i = 0; i < runs; ++i) {
        if (prepare)
            prepare();
        QElapsedTimer t;
        const double c0 = threadCpuMs();
        t.start();
        work();
        wall.push_back(double(t.nsecsElapsed()) / 1e6);
        cpu.push_back(threadCpuMs() - c0);
    }
    return {median(wall), median(cpu)};
}

/// A memory figure of this process from /proc/self/status in KiB, "VmRSS"
/// (resident now) or "VmHWM" (the peak); -1 where /proc cannot be read.
inline long statusKib(const QByteArray &field)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').first().toLong();
    return -1;
}

/// The same in whole MiB.
inline long statusMb(const QByteArray &field)
{
    const long kib = statusKib(field);
    return kib < 0 ? -1 : kib / 1024;
}

/// Resident memory of this process in MiB (-1 where /proc cannot be read).
inline long residentMb() { return statusMb("VmRSS"); }
/// The most this process has had resident, in MiB.
inline long peakResidentMb() { return statusMb("VmHWM"); }
/// Resident memory in MiB, to the KiB (-1 where /proc cannot be read).
inline double residentMib()
{
    const long kib = statusKib("VmRSS");
    return kib < 0 ? -1 : double(kib) / 1024.0;
}

/// One figure: what, the median wall-clock and CPU times, and the target.
inline void report(const QByteArray &what, const Timing &t, const char *target = "-")
{
    std::printf("%-58s wall %8.1f ms  cpu %8.1f ms  (target %s)\n", what.constData(), t.wallMs, t.cpuMs, target);
    std::fflush(stdout);
}

/// A figure that is not a time.
inline void reportValue(const QByteArray &what, double value, const char *unit, const char *target = "-")
{
    std::printf("%-58s %10.1f %-5s (target %s)\n", what.constData(), value, unit, target);
    std::fflush(stdout);
}

/// The corpus folder: VORNIC_BENCH_CORPUS, else "corpus" beside the bench/ folder of the build.
/// Made absolute on first use, since the application moves the current folder.
inline QString corpusFolder()
{
    static const QString folder = [] {
        const QByteArray env = qgetenv("VORNIC_BENCH_CORPUS");
        const QString path = env.isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/../corpus")
                                           : QString::fromLocal8Bit(env);
        return QFileInfo(path).absoluteFilePath();
    }();
    return folder;
}

/// Exits with a hint unless every corpus file in \a names is there.
inline void requireCorpus(std::initializer_list<const char *> names)
{
    for (const char *name : names) {
        if (!QFile::exists(corpusFolder() + u'/' + QLatin1String(name))) {
            std::fprintf(stderr, "No corpus file %s in %s: run bench/make-corpus.sh (or bench/run.sh)\n", name,
                         qPrintable(corpusFolder()));
            std::exit(1);
        }
    }
}

/// The text of corpus file \a name (UTF-8); exits with a hint when it is missing.
inline QString corpusText(const char *name)
{
    QFile f(corpusFolder() + u'/' + QLatin1String(name));
    if (!f.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "No corpus file %s: run bench/make-corpus.sh (or bench/run.sh)\n",
                     qPrintable(f.fileName()));
        std::exit(1);
    }
    return QString::fromUtf8(f.readAll());
}

}  // namespace benchsupport
