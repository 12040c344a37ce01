// Opening and saving the 10 MB real page through the file layer: decoding
// with the line ends split off, joining them back (uniform and mixed ends,
// after edits) and the atomic write with its sync. Prints medians.
//
// Run: VORNIC_BENCH_CORPUS=build-bench/corpus build-bench/bench/bench_files
#include "benchsupport.h"

#include "storage/documentfile.h"

#include <QTemporaryDir>

using benchsupport::measure;
using benchsupport::report;

namespace {
QByteArray corpusBytes(const char *name)
{
    benchsupport::requireCorpus({name});
    QFile f(benchsupport::corpusFolder() + u'/' + QLatin1String(name));
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

/// \a bytes (LF ends) with every \a step-th line ending in CR LF instead.
QByteArray mixEnds(const QByteArray &bytes, int step)
{
    QByteArray out;
    out.reserve(bytes.size() + bytes.size() / 50);
    int line = 0;
    for (const char c : bytes) {
        if (c == '\n' && ++line % step == 0)
            out += '\r';
        out += c;
    }
    return out;
}

/// The pane text with \a count lines spread over it changed (or, when \a insert, added).
QString edited(const QString &pane, int count, bool insert)
{
    QStringList lines = pane.split(QStringLiteral("\r\n"));
    const qsizetype gap = lines.size() / (count + 1);
    for (int i = count; i >= 1; --i) {
        if (insert)
            lines.insert(i * gap, QStringLiteral("<p>new</p>"));
        else
            lines[i * gap] += QStringLiteral("!");
    }
    return lines.join(QStringLiteral("\r\n"));
}
}  // namespace

int main(int argc, char *argv[])
{
    restartWithTunedAllocator(argv);  // as the editor starts
    tuneAllocator();
    QCoreApplication app(argc, argv);
    const QByteArray lf = corpusBytes("page-10mb.html");
    const QByteArray mixed = mixEnds(lf, 100);
    constexpr int Runs = 5;

    documentfile::ReadResult read;
    report("open: decode, LF page", measure(Runs, [&] { read = documentfile::decode(lf); }));
    report("save: join and encode, LF page", measure(Runs, [&] {
               DocumentFormat f = read.format;
               documentfile::encode(lineends::join(read.text, f.lineEnd, read.lineEnds), f);
           }));

    const long before = benchsupport::residentMb();
    documentfile::ReadResult mix;
    report("open: decode, mixed ends (1 line in 100 CR LF)", measure(Runs, [&] { mix = documentfile::decode(mixed); }));
    benchsupport::reportValue("resident memory, mixed page decoded (whole process)", double(benchsupport::residentMb()),
                              "MiB");
    Q_UNUSED(before);
    for (const auto &[what, count, insert] : {std::tuple{"save: mixed ends, 1 line changed", 1, false},
                                               std::tuple{"save: mixed ends, 100 lines changed", 100, false},
                                               std::tuple{"save: mixed ends, 100 lines added", 100, true}}) {
        const QString pane = edited(mix.text, count, insert);
        lineends::Record record;
        report(what, measure(Runs, [&] {
                   DocumentFormat f = mix.format;
                   documentfile::encode(lineends::join(pane, f.lineEnd, record), f);
               }, [&] { record = mix.lineEnds; }));
    }

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("page.htm"));
    report("atomic write of 10 MB, synced", measure(Runs, [&] { documentfile::writeAtomically(path, lf, nullptr); }));
    return 0;
}
