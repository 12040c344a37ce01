// Search, Replace All, Properties and printing on the 10 MB real page (the
// pages of Debian's python3.11-doc concatenated, as for the colouring
// benchmark), each end to end through its command in a live pane. Prints
// the median of several runs.
//
// Run offscreen: QT_QPA_PLATFORM=offscreen build-bench/bench/bench_search
#include "document/documentwindow.h"
#include "document/editorpane.h"
#include "document/printlayout.h"
#include "platform/allocator.h"
#include "shell/application.h"
#include "shell/mainwindow.h"

#include <QApplication>
#include <QComboBox>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <time.h>
#include <vector>

namespace {

constexpr const char *DocFolder = "/usr/share/doc/python3.11/html";
constexpr qsizetype BigSize = 10 * 1024 * 1024;

/// CPU time of this thread in milliseconds: the machines these run on are
/// shared, and other programs' use of the processor does not count here.
double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

struct Timing {
    double wallMs;
    double cpuMs;
};

/// Medians of \a runs runs of \a f (with \a before run untimed before each).
Timing timeMs(int runs, const std::function<void()> &f, const std::function<void()> &before = {})
{
    std::vector<double> wall;
    std::vector<double> cpu;
    for (int i = 0; i < runs; ++i) {
        if (before)
            before();
        QElapsedTimer t;
        t.start();
        const double c0 = threadCpuMs();
        f();
        cpu.push_back(threadCpuMs() - c0);
        wall.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    std::sort(wall.begin(), wall.end());
    std::sort(cpu.begin(), cpu.end());
    return {wall[wall.size() / 2], cpu[cpu.size() / 2]};
}

long statusMb(const char *key)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(qsizetype(qstrlen(key))).trimmed().split(' ').first().toLong() / 1024;
    return -1;
}

/// Resets the peak resident size, so a later VmHWM reading measures one step.
void resetPeak()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

QString pages(qsizetype size)
{
    QStringList files;
    QDirIterator it(QLatin1String(DocFolder), {QStringLiteral("*.html")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    files.sort();
    QByteArray out;
    for (const QString &name : files) {
        QFile f(name);
        if (f.open(QIODevice::ReadOnly))
            out += f.readAll();
        if (out.size() >= size)
            break;
    }
    out.truncate(size);
    return QString::fromUtf8(out);
}

void report(const char *what, double value, const char *unit, const char *target)
{
    std::printf("%-58s %9.1f %-3s (target %s)\n", what, value, unit, target);
    std::fflush(stdout);
}

void report(const char *what, const Timing &t, const char *target)
{
    std::printf("%-58s %9.1f ms cpu, %9.1f ms wall (target %s)\n", what, t.cpuMs, t.wallMs, target);
    std::fflush(stdout);
}

void redraw(EditorPane *pane)
{
    QCoreApplication::processEvents();
    pane->viewport()->repaint();
}

}  // namespace

int main(int argc, char **argv)
{
    restartWithAllocatorTuning(argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    if (qEnvironmentVariableIsEmpty("VORNIC_HOME"))
        qputenv("VORNIC_HOME", (home.path() + u'/').toUtf8());
    QApplication qapp(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("VornicBench"));
    QApplication::setApplicationName(QStringLiteral("vornic-html97-bench"));
    if (!QFile::exists(QLatin1String(DocFolder))) {
        std::fprintf(stderr, "No pages in %s: apt-get install -y python3.11-doc\n", DocFolder);
        return 1;
    }

    Application app(Application::Mode::Test);
    app.mainWindow()->resize(1024, 768);
    app.mainWindow()->show();
    DocumentWindow *doc = app.newDocument();
    EditorPane *pane = doc->currentPane();
    const QString page = pages(BigSize);
    auto reset = [&](const QString &text) {
        app.state().colouringBusy = true;
        pane->setText(text);
        app.state().colouringBusy = false;
        pane->document()->clearUndoRedoStacks();
        doc->clearModified();
        redraw(pane);
    };
    reset(page);
    std::printf("10 MB page: %d lines, %lld \"class=\"\n", pane->document()->blockCount(),
                static_cast<long long>(page.count(QLatin1String("class="))));

    // Properties: scan, report and lists, up to the dialog being ready.
    app.dialogs().setScript([](QDialog &d) {
        d.show();
        QCoreApplication::processEvents();
        return int(QDialog::Accepted);
    });
    resetPeak();
    const long before = statusMb("VmRSS:");
    const Timing properties = timeMs(5, [&] { app.runCommand(QStringLiteral("STATS")); });
    report("Properties open (424,000 tags), 10 MB", properties, "< 1000 ms");
    report("peak resident memory of the run up to here", double(statusMb("VmHWM:")), "MB", "< 250 MB");
    std::printf("  (resident with the page open, before Properties: %ld MB)\n", before);

    // Replace All through the dialog, message included.
    app.dialogs().setScript([](QDialog &d) {
        d.findChild<QComboBox *>(QStringLiteral("cboFind"))->setEditText(QStringLiteral("class="));
        d.findChild<QLineEdit *>(QStringLiteral("txtReplace"))->setText(QStringLiteral("klass="));
        d.findChild<QPushButton *>(QStringLiteral("cmdReplaceAll"))->click();
        return d.result();
    });
    app.state().search.matchCase = true;
    const Timing replaceAll = timeMs(
        5,
        [&] {
            app.runCommand(QStringLiteral("REPLACE}!!ASK!!"));
            redraw(pane);
        },
        [&] { reset(page); });
    std::printf("  %s\n", qPrintable(app.messages().shownTexts().constLast()));
    report("Replace All class= by klass=, 10 MB, live pane, end to end", replaceAll, "< 500 ms");
    report("resetting the 10 MB pane (setText, for comparison)", timeMs(3, [&] { reset(page); }), "-");

    // Find Next from the top to a text near the end.
    reset(page + QStringLiteral("\r\nneedle-at-the-end"));
    app.state().search.text = QStringLiteral("NEEDLE-at-the-END");
    app.state().search.matchCase = false;
    app.state().search.direction = SearchDirection::Down;
    const Timing findNext = timeMs(
        7, [&] { app.runCommand(QStringLiteral("FINDNEXT")); }, [&] { pane->setSelStart(1); });
    report("Find Next over 10 MB (case ignored)", findNext, "< 50 ms");

    // Printing the page to PDF.
    reset(page);
    app.state().printing.outputPdf = home.filePath(QStringLiteral("page.pdf"));
    const Timing print = timeMs(3, [&] { app.runCommand(QStringLiteral("PRINT")); });
    report("PRINT 10 MB page to PDF", print, "< 10000 ms");
    std::printf("  PDF size of the last job: %lld MB\n",
                static_cast<long long>(QFileInfo(printlayout::numberedPdfPath(app.state().printing.outputPdf, app.state().printing.jobsWritten)).size() / (1024 * 1024)));
    return 0;
}
