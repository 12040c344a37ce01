// Colouring speed and memory on real HTML: the pages of Debian's python3.11-doc
// (apt-get install -y python3.11-doc) concatenated to about 10 MB, and about
// 2 MB of them with every line break removed. Prints the median of several
// runs for each figure.
//
// Run offscreen: QT_QPA_PLATFORM=offscreen build/bench/bench_colour
#include "platform/allocator.h"
#include "document/documentwindow.h"
#include "document/editorpane.h"
#include "htmltools/colourlayer.h"
#include "htmltools/colourscan.h"
#include "shell/application.h"
#include "shell/mainwindow.h"

#include <QApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <time.h>
#include <vector>

namespace {

constexpr const char *DocFolder = "/usr/share/doc/python3.11/html";
constexpr qsizetype BigSize = 10 * 1024 * 1024;
constexpr qsizetype OneLineSize = 2 * 1024 * 1024;

double medianOf(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

/// Milliseconds of \a f, median of \a runs runs (with \a before run untimed before each).
double timeMs(int runs, const std::function<void()> &f, const std::function<void()> &before = {})
{
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        if (before)
            before();
        QElapsedTimer t;
        t.start();
        f();
        ms.push_back(t.nsecsElapsed() / 1e6);
    }
    return medianOf(ms);
}

/// CPU time of this thread in milliseconds (unaffected by other programs
/// taking the processor; the machines these run on are shared).
double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

long residentMb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong() / 1024;
    }
    return -1;
}

/// The documentation pages in name order, concatenated until \a size bytes.
QByteArray pages(qsizetype size, bool oneLine)
{
    QStringList files;
    QDirIterator it(QLatin1String(DocFolder), {QStringLiteral("*.html")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    files.sort();
    QByteArray out;
    for (const QString &name : files) {
        QFile f(name);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        QByteArray page = f.readAll();
        if (oneLine)
            page.replace('\r', QByteArray()).replace('\n', QByteArray());
        out += page;
        if (out.size() >= size)
            break;
    }
    out.truncate(size);
    return out;
}

void redraw(EditorPane *pane)
{
    QCoreApplication::processEvents();
    pane->viewport()->repaint();
}

void report(const char *what, double value, const char *unit, const char *target)
{
    std::printf("%-66s %10.1f %-5s (target %s)\n", what, value, unit, target);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char **argv)
{
    restartWithAllocatorTuning(argv);  // as the editor itself does (VORNIC_NO_ALLOCATOR_TUNING=1: without)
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

    std::printf("rss at start: %ld MB\n", residentMb());
    Application app(Application::Mode::Test);
    app.mainWindow()->resize(1024, 768);
    app.mainWindow()->show();

    // The 10 MB page in a live pane.
    {
        DocumentWindow *doc = app.newDocument();
        EditorPane *pane = doc->currentPane();
        QElapsedTimer t;
        t.start();
        {
            const QString text = QString::fromUtf8(pages(BigSize, false));
            app.state().colouringBusy = true;
            pane->setText(text);
            app.state().colouringBusy = false;
        }
        doc->clearModified();
        redraw(pane);
        std::printf("10 MB page: %d lines, opened (setText) in %.0f ms, rss %ld MB\n",
                    pane->document()->blockCount(), t.nsecsElapsed() / 1e6, residentMb());
        pane->setFocus();
        const double keyBefore = timeMs(5, [&] {
            QTest::keyClick(pane, Qt::Key_X);
            redraw(pane);
        });
        const double editBefore = timeMs(5, [&] { QTest::keyClick(pane, Qt::Key_X); }, [&] { redraw(pane); });
        const double colour = timeMs(7, [&] {
            app.runCommand(QStringLiteral("COLTEXT"));
            redraw(pane);
        });
        report("COLTEXT, 10 MB page, live pane, end to end", colour, "ms", "< 300 ms");
        std::printf("  runs of equal looks: %lld\n", static_cast<long long>(ColourLayer::of(pane)->runCount()));
        const double keyAfter = timeMs(5, [&] {
            QTest::keyClick(pane, Qt::Key_X);
            redraw(pane);
        });
        const double editAfter = timeMs(5, [&] { QTest::keyClick(pane, Qt::Key_X); }, [&] { redraw(pane); });
        report("keystroke and repaint, 10 MB page, before colouring", keyBefore, "ms", "-");
        report("keystroke and repaint, 10 MB page, coloured", keyAfter, "ms", "as before");
        report("keystroke without repaint, before colouring", editBefore, "ms", "-");
        report("keystroke without repaint, coloured", editAfter, "ms", "as before");
        app.runCommand(QStringLiteral("COLTEXT"));
        redraw(pane);
        report("resident memory, 10 MB page open and coloured", double(residentMb()), "MB", "< 250 MB");
        const double plain = timeMs(
            7,
            [&] {
                app.runCommand(QStringLiteral("PLAINTEXT"));
                redraw(pane);
            },
            [&] {
                app.runCommand(QStringLiteral("COLTEXT"));
                redraw(pane);
            });
        report("PLAINTEXT, 10 MB page, live pane, end to end", plain, "ms", "< 300 ms");
        app.state().colouringBusy = true;
        pane->setText(QString());
        app.state().colouringBusy = false;
        doc->clearModified();
        app.closeDocument(doc);
        QCoreApplication::processEvents();
    }

    // The scan alone, on the CR LF text as the pane gives it.
    {
        QString text = QString::fromUtf8(pages(BigSize, false));
        text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
        const colourscan::ColourRange range = colourscan::chooseRange(0, 0, int(text.size()));
        colourscan::Scanner scanner;  // as the runner keeps one
        size_t spans = 0;
        std::vector<double> cpu;
        const double ms = timeMs(15, [&] {
            const double c0 = threadCpuMs();
            spans = scanner.colourText(text, range).spans.size();
            cpu.push_back(threadCpuMs() - c0);
        });
        const double mb = double(text.size()) / (1024.0 * 1024.0);
        report("scan alone, 10 MB page (wall clock)", mb / (ms / 1000.0), "MB/s", ">= 400 MB/s");
        report("scan alone, 10 MB page (thread CPU time)", mb / (medianOf(cpu) / 1000.0), "MB/s", ">= 400 MB/s");
        std::printf("  %zu spans, %.1f ms wall, %.1f ms CPU\n", spans, ms, medianOf(cpu));
    }

    // The 2 MB page with no line breaks.
    {
        const QString text = QString::fromUtf8(pages(OneLineSize, true));
        for (const bool wrap : {false, true}) {
            // The unwrapped pane (Text2) is the current one unless WordWrap is on.
            app.state().settings.wordWrap = wrap;
            const QByteArray pane = wrap ? "wrapping pane" : "unwrapped pane";
            std::vector<double> open;
            std::vector<double> colour;
            std::vector<double> keyPlain;
            std::vector<double> keyColoured;
            for (int run = 0; run < 3; ++run) {
                DocumentWindow *doc = app.newDocument();
                EditorPane *pane = doc->currentPane();
                pane->setFocus();
                QElapsedTimer t;
                t.start();
                app.state().colouringBusy = true;
                pane->setText(text);
                app.state().colouringBusy = false;
                redraw(pane);
                open.push_back(t.nsecsElapsed() / 1e6);
                t.restart();
                QTest::keyClick(pane, Qt::Key_X);
                redraw(pane);
                keyPlain.push_back(t.nsecsElapsed() / 1e6);
                t.restart();
                app.runCommand(QStringLiteral("COLTEXT"));
                redraw(pane);
                colour.push_back(t.nsecsElapsed() / 1e6);
                t.restart();
                QTest::keyClick(pane, Qt::Key_X);
                redraw(pane);
                keyColoured.push_back(t.nsecsElapsed() / 1e6);
                app.state().colouringBusy = true;
                pane->setText(QString());
                app.state().colouringBusy = false;
                doc->clearModified();
                app.closeDocument(doc);
                QCoreApplication::processEvents();
            }
            auto line = [&](const char *what, double ms, const char *target) {
                report(("2 MB one-line page, " + pane + ": " + what).constData(), ms, "ms", target);
            };
            line("open (setText)", medianOf(open), "-");
            line("COLTEXT", medianOf(colour), "-");
            line("open plus COLTEXT", medianOf(open) + medianOf(colour), "< 2000 ms");
            line("keystroke before colouring", medianOf(keyPlain), "-");
            line("keystroke after COLTEXT", medianOf(keyColoured), "< 100 ms");
        }
        app.state().settings.wordWrap = false;

        // Why: every change to a block lays the whole block out again
        // (itemising, shaping and line breaking all of its characters), and
        // each format range splits the block into more items to shape.
        const QFont font = QFont(QStringLiteral("Monospace"));
        auto layOut = [&](const QList<QTextLayout::FormatRange> &formats) {
            QTextLayout layout(text, font);
            layout.setFormats(formats);
            layout.beginLayout();
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
                line.setLineWidth(1e9);
            layout.endLayout();
        };
        QList<QTextLayout::FormatRange> formats;
        QTextCharFormat blue;
        blue.setForeground(Qt::blue);
        for (const colourscan::ColourSpan &span :
             colourscan::colourText(text, colourscan::chooseRange(0, 0, int(text.size()))).spans)
            formats.append({span.start, span.length, blue});
        report("QTextLayout of the 2 MB line, no formats", timeMs(3, [&] { layOut({}); }), "ms", "-");
        const QByteArray label = "QTextLayout of the 2 MB line, " + QByteArray::number(formats.size()) + " colour ranges";
        report(label.constData(), timeMs(3, [&] { layOut(formats); }), "ms", "-");
    }
    return 0;
}
