// Speed of the tag tools on real HTML: MATCH}TAG from the first tag to its
// partner at the end of about 10 MB, and ALL}UPPER on about 10 MB, both run as
// commands on a live offscreen pane. The page is the Python 3.11 documentation
// (Debian package python3.11-doc) concatenated and wrapped in one outer element.
#include "platform/allocator.h"
#include "document/documentwindow.h"
#include "document/editorpane.h"
#include "htmltools/tagmatch.h"
#include "htmltools/transforms.h"
#include "shell/application.h"
#include "shell/mainwindow.h"

#include <QApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

namespace {

constexpr const char *DocFolder = "/usr/share/doc/python3.11/html";
constexpr qsizetype TargetSize = 10 * 1024 * 1024;
constexpr int Runs = 7;

QString corpus()
{
    QStringList files;
    QDirIterator it(QString::fromLatin1(DocFolder), {QStringLiteral("*.html")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    files.sort();
    QString body;
    while (body.size() < TargetSize && !files.isEmpty()) {
        for (const QString &path : files) {
            QFile f(path);
            if (f.open(QIODevice::ReadOnly))
                body += QString::fromUtf8(f.readAll());
            if (body.size() >= TargetSize)
                break;
        }
    }
    body.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    body.replace(u'\r', u'\n');
    return QLatin1String("<div class=\"corpus\">\n") + body + QLatin1String("\n</div>\n");
}

double threadCpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

// Wall-clock and CPU medians: the machine is shared, so the CPU time of this
// thread is the steadier figure.
struct Timing {
    double wallMs;
    double cpuMs;
};

Timing median(const std::function<void()> &prepare, const std::function<void()> &work)
{
    std::vector<double> wall;
    std::vector<double> cpu;
    for (int i = 0; i < Runs; ++i) {
        prepare();
        QElapsedTimer t;
        const double c0 = threadCpuMs();
        t.start();
        work();
        wall.push_back(t.nsecsElapsed() / 1e6);
        cpu.push_back(threadCpuMs() - c0);
    }
    std::sort(wall.begin(), wall.end());
    std::sort(cpu.begin(), cpu.end());
    return {wall[wall.size() / 2], cpu[cpu.size() / 2]};
}

void report(const char *what, const Timing &t, const char *target = "")
{
    std::printf("%-34s wall %8.1f ms   cpu %8.1f ms  %s\n", what, t.wallMs, t.cpuMs, target);
}

}  // namespace

int main(int argc, char **argv)
{
    // As the editor itself does (main.cpp); VORNIC_NO_ALLOCATOR_TUNING=1 shows the cost without it.
    const bool keepMemory = !qEnvironmentVariableIsSet("VORNIC_NO_ALLOCATOR_TUNING");
    restartWithAllocatorTuning(argv);
    QTemporaryDir home;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("VORNIC_HOME", (home.path() + QLatin1Char('/')).toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + QLatin1String("/config")).toUtf8());
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vornic-html97-bench"));

    const QString page = corpus();
    if (page.size() < TargetSize) {
        std::fprintf(stderr, "Not enough HTML under %s (install python3.11-doc)\n", DocFolder);
        return 1;
    }
    std::printf("page: %.1f MB (%lld UTF-16 units), medians of %d runs%s\n", page.size() / 1048576.0,
                static_cast<long long>(page.size()), Runs, keepMemory ? ", freed memory kept" : "");

    Application app(Application::Mode::Test);
    app.mainWindow()->show();
    DocumentWindow *doc = app.newDocument();
    EditorPane *pane = doc->currentPane();
    pane->setText(page);
    QCoreApplication::processEvents();

    const QString crlf = pane->text();
    report("pane text() read", median([] {}, [&] { (void)pane->text(); }));
    report("tag match scan (pure)", median([] {}, [&] {
               (void)tagmatch::findElement(crlf, *tagmatch::tagUnderCaret(crlf, 1));
           }));
    report("MATCH}TAG first tag -> end", median([&] { pane->setSelStart(1); },
                                                [&] { app.runCommand(QStringLiteral("MATCH}TAG")); }),
           "(target < 50 ms)");
    const bool whole = pane->selStart() == 0 && pane->selLength() == crlf.size() - 2;
    if (!whole)
        std::printf("  MATCH}TAG selected the wrong range\n");

    qsizetype changes = 0;
    report("case scan (pure)", median([] {}, [&] { changes = transforms::convertCase(crlf, true).changes.size(); }));
    std::printf("  %lld changed ranges\n", static_cast<long long>(changes));
    report("ALL}UPPER on the page", median(
               [&] {
                   pane->setText(page);
                   pane->setSelStart(1000);
                   QCoreApplication::processEvents();
                   app.messages().queueAnswer(QMessageBox::Ok);
                   app.messages().queueAnswer(QMessageBox::No);
               },
               [&] {
                   app.runCommand(QStringLiteral("ALL}UPPER"));
                   QCoreApplication::processEvents();
               }),
           "(target < 500 ms)");
    const bool upperOk = pane->text() == transforms::convertCase(crlf, true).text;
    if (!upperOk)
        std::printf("  ALL}UPPER gave the wrong text\n");
    return whole && upperOk ? 0 : 2;
}
