// Find and Replace in Files over the HTML pages of Debian's python3.11-doc
// (530 pages, about 50 MB), through the editor itself: Find All of "class="
// with the results panel filling (time to the first row shown, to the end,
// and the memory the results take), then Replace All of a word in a copy of
// the pages, files written with their backup copies. Prints medians.
//
// Run: build-bench/bench/bench_findinfiles
#include "benchapp.h"
#include "benchsupport.h"

#include "findinfiles/findinfilesactions.h"
#include "findinfiles/resultspanel.h"
#include "shell/application.h"
#include "shell/mainwindow.h"

#include <QApplication>
#include <QDirIterator>
#include <QEventLoop>
#include <QListView>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

using benchsupport::report;
using benchsupport::reportValue;

namespace {
constexpr const char *Pages = "/usr/share/doc/python3.11/html";

long statusMb(const char *field)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qsizetype(qstrlen(field))).trimmed().split(' ').first().toLong() / 1024;
    return -1;
}

/// Resets the peak resident figure (VmHWM) to the present one.
void resetPeak()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

/// Copies the pages (the HTML files only, with their folders) below \a to.
void copyPages(const QString &to)
{
    QDirIterator it(QLatin1String(Pages), {QStringLiteral("*.html")}, QDir::Files, QDirIterator::Subdirectories);
    const QDir from{QLatin1String(Pages)};
    while (it.hasNext()) {
        const QString path = it.next();
        const QString target = to + u'/' + from.relativeFilePath(path);
        QDir().mkpath(QFileInfo(target).path());
        QFile::remove(target);
        QFile::copy(path, target);
    }
}

/// CPU time of the whole process (every thread), in ms.
double processCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

struct RunTimes {
    double firstMs = -1;  // to the first row in the panel
    double endMs = 0;
    double cpuMs = 0;     // of every thread, to the end
};

/// One run of \a choice: the time to the first row shown and to the end.
RunTimes runOnce(Application &app, const FindInFilesChoice &choice)
{
    FindInFiles &tool = findinfiles::tool(app.env());
    RunTimes times;
    QElapsedTimer t;
    QEventLoop loop;
    const auto ended = QObject::connect(&tool, &FindInFiles::runEnded, &loop, &QEventLoop::quit);
    QMetaObject::Connection rows;
    const double cpu0 = processCpuMs();
    t.start();
    tool.run(choice);
    QListView *view = tool.panel()->view();
    rows = QObject::connect(view->model(), &QAbstractItemModel::rowsInserted, view, [&] {
        if (times.firstMs < 0) {
            view->viewport()->repaint();  // shown, not only listed
            times.firstMs = double(t.nsecsElapsed()) / 1e6;
        }
    });
    loop.exec();
    times.endMs = double(t.nsecsElapsed()) / 1e6;
    times.cpuMs = processCpuMs() - cpu0;
    QObject::disconnect(ended);
    QObject::disconnect(rows);
    return times;
}
}  // namespace

int main(int argc, char **argv)
{
    benchsupport::BenchApplication qapp(argc, argv);
    if (!QFileInfo(QLatin1String(Pages)).isDir()) {
        std::fprintf(stderr, "No pages in %s: apt-get install -y python3.11-doc\n", Pages);
        return 1;
    }

    Application app(Application::Mode::Test);
    app.mainWindow()->resize(1100, 760);
    app.mainWindow()->show();
    constexpr int Runs = 5;

    FindInFilesChoice find;
    find.options.what = QStringLiteral("class=");
    find.folder = QLatin1String(Pages);
    find.patterns = QStringLiteral("*.htm;*.html");
    // The first run, in a process that has searched nothing yet, for the memory;
    // it also reads the pages into the system's cache for the runs measured.
    QCoreApplication::processEvents();
    const long before = statusMb("VmRSS:");
    resetPeak();
    runOnce(app, find);
    const long grown = statusMb("VmRSS:") - before;
    const long peak = statusMb("VmHWM:") - before;
    std::vector<double> first, end, cpu;
    for (int i = 0; i < Runs; ++i) {
        const RunTimes times = runOnce(app, find);
        first.push_back(times.firstMs);
        end.push_back(times.endMs);
        cpu.push_back(times.cpuMs);
    }
    const SearchTally &tally = findinfiles::tool(app.env()).job()->tally();
    std::printf("Find All \"class=\": %lld matches in %d of %d files\n", static_cast<long long>(tally.hits),
                tally.matched, tally.files);
    report("Find All class=, first row shown (wall)", {benchsupport::median(first), 0}, "< 100 ms");
    // The CPU time here is that of every thread: on two idle cores the wall-clock time is about half of it.
    report("Find All class=, to the end (cpu: all threads)", {benchsupport::median(end), benchsupport::median(cpu)},
           "< 1000 ms");
    reportValue("resident memory after the first run, above before it", double(grown), "MB", "< 200 MB");
    reportValue("peak resident memory of the first run, above before it", double(peak), "MB", "< 200 MB");

    // The search alone, without the panel: what the worker threads take.
    SearchRequest request;
    request.options = find.options;
    request.folder = find.folder;
    request.patterns = filesearch::splitPatterns(find.patterns);
    std::vector<double> aloneWall, aloneCpu;
    for (int i = 0; i < Runs; ++i) {
        const double cpu0 = processCpuMs();
        QElapsedTimer t;
        t.start();
        SearchJob job(request);
        job.start();
        job.runToEnd();
        aloneWall.push_back(double(t.nsecsElapsed()) / 1e6);
        aloneCpu.push_back(processCpuMs() - cpu0);
    }
    report("Find All class=, the search alone (cpu: all threads)",
           {benchsupport::median(aloneWall), benchsupport::median(aloneCpu)});

    // Replace All of a word in a copy of the pages, confirmed, written with backups.
    FindInFilesChoice replace = find;
    replace.action = FindInFilesChoice::Action::ReplaceAll;
    replace.options.what = QStringLiteral("Python");
    replace.options.matchCase = true;
    replace.options.wholeWord = true;
    replace.replacement = QStringLiteral("Cobra");
    app.dialogs().setScript([](QDialog &d) {
        if (auto *button = d.findChild<QPushButton *>(QStringLiteral("cmdReplace")))
            button->click();
        return d.result();
    });
    app.state().settings.backupOnSave = true;
    std::vector<double> replaced, replacedCpu;
    for (int i = 0; i < Runs; ++i) {
        QTemporaryDir copy;
        copyPages(copy.path());
        replace.folder = copy.path();
        app.messages().clearShown();
        const RunTimes times = runOnce(app, replace);
        replaced.push_back(times.endMs);
        replacedCpu.push_back(times.cpuMs);
        if (i == 0)
            std::printf("  %s\n", qPrintable(app.messages().shownTexts().value(0).section(u'\r', 0, 0)));
    }
    report("Replace All Python by Cobra in a copy, with writes (cpu: all threads)",
           {benchsupport::median(replaced), benchsupport::median(replacedCpu)}, "< 3000 ms");
    return 0;
}
