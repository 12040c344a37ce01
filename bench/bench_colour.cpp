// Colouring speed and memory on real HTML: the corpus of bench/make-corpus.sh
// (the pages of Debian's python3.11-doc concatenated to 10 MiB, and 2 MiB of
// them with every line break removed). Prints the median of several runs for
// each figure. Run with bench/run.sh.
#include "benchapp.h"
#include "benchsupport.h"
#include "document/documentwindow.h"
#include "document/editorpane.h"
#include "htmltools/colourlayer.h"
#include "htmltools/colourscan.h"
#include "shell/application.h"
#include "shell/mainwindow.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>

namespace {

using benchsupport::measure;
using benchsupport::median;
using benchsupport::redraw;
using benchsupport::report;
using benchsupport::reportValue;
using benchsupport::residentMb;

}  // namespace

// Measures three things in turn: the 10 MB page in a live pane (opening, keystrokes before and
// after COLTEXT, memory, PLAINTEXT), the scanner alone on that page, and the 2 MB one-line page
// with wrapping off and on, ending with bare QTextLayout runs that show why long lines cost so
// much.
int main(int argc, char **argv)
{
    benchsupport::BenchApplication qapp(argc, argv);
    benchsupport::requireCorpus({"page-10mb.html", "oneline-2mb.html"});

    // Read before the Application exists, so it is the baseline for the memory figures printed
    // later.
    std::printf("rss at start: %ld MB\n", residentMb());
    Application app(Application::Mode::Test);
    app.mainWindow()->resize(1024, 768);
    app.mainWindow()->show();

    // The 10 MB page in a live pane.
    {
        DocumentWindow *doc = app.newDocument();
        EditorPane *pane = doc->currentPane();
        QElapsedTimer t;
        // The timer starts before the corpus is read, so the "opened" figure covers reading the
        // file, setText and the first redraw.
        t.start();
        {
            const QString text = benchsupport::corpusText("page-10mb.html");
            // The flag is raised only for the whole-text replacement and dropped right after, the
            // same bracket used wherever this file replaces or empties a pane's text.
            app.state().colouringBusy = true;
            pane->setText(text);
            app.state().colouringBusy = false;
        }
        doc->clearModified();
        redraw(pane);
        std::printf("10 MB page: %d lines, opened (setText) in %.0f ms, rss %ld MB\n",
                    pane->document()->blockCount(), t.nsecsElapsed() / 1e6, residentMb());
        pane->setFocus();
        // Measured before COLTEXT but reported together with the coloured figures below, so the
        // two can be compared.
        const auto keyBefore = measure(5, [&] {
            QTest::keyClick(pane, Qt::Key_X);
            redraw(pane);
        });
        // The redraw is in the second callable and the report calls this "without repaint", so the
        // timed part is the keystroke alone.
        const auto editBefore = measure(5, [&] { QTest::keyClick(pane, Qt::Key_X); }, [&] { redraw(pane); });
        const auto colour = measure(7, [&] {
            app.runCommand(QStringLiteral("COLTEXT"));
            redraw(pane);
        });
        report("COLTEXT, 10 MB page, live pane, end to end", colour, "< 300 ms");
        // Read after the seven COLTEXT runs.
        std::printf("  runs of equal looks: %lld\n", static_cast<long long>(ColourLayer::of(pane)->runCount()));
        const auto keyAfter = measure(5, [&] {
            QTest::keyClick(pane, Qt::Key_X);
            redraw(pane);
        });
        const auto editAfter = measure(5, [&] { QTest::keyClick(pane, Qt::Key_X); }, [&] { redraw(pane); });
        report("keystroke and repaint, 10 MB page, before colouring", keyBefore);
        report("keystroke and repaint, 10 MB page, coloured", keyAfter, "as before");
        report("keystroke without repaint, before colouring", editBefore);
        report("keystroke without repaint, coloured", editAfter, "as before");
        // Ten X keys have been typed since the last COLTEXT, so the text is coloured again as it
        // now stands before memory is read.
        app.runCommand(QStringLiteral("COLTEXT"));
        redraw(pane);
        reportValue("resident memory, 10 MB page open and coloured", double(residentMb()), "MB", "< 250 MB");
        // COLTEXT is in the second callable, so each timed PLAINTEXT starts from a coloured pane.
        const auto plain = measure(
            7,
            [&] {
                app.runCommand(QStringLiteral("PLAINTEXT"));
                redraw(pane);
            },
            [&] {
                app.runCommand(QStringLiteral("COLTEXT"));
                redraw(pane);
            });
        report("PLAINTEXT, 10 MB page, live pane, end to end", plain, "< 300 ms");
        app.state().colouringBusy = true;
        pane->setText(QString());
        app.state().colouringBusy = false;
        // Called after the emptying setText, so the document closes without being marked as
        // changed.
        doc->clearModified();
        app.closeDocument(doc);
        // Lets the events posted by the close run before the next section starts timing.
        QCoreApplication::processEvents();
    }

    // The scan alone, on the CR LF text as the pane gives it.
    {
        QString text = benchsupport::corpusText("page-10mb.html");
        // Each LF becomes two characters, so the text grows by one character per line, and the
        // MB/s figures below are computed on that longer text.
        text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
        const colourscan::ColourRange range = colourscan::chooseRange(0, 0, int(text.size()));
        colourscan::Scanner scanner;  // as the runner keeps one
        size_t spans = 0;
        // The span count is kept outside the lambda so it can be printed once all runs are done.
        const auto scan = measure(15, [&] { spans = scanner.colourText(text, range).spans.size(); });
        const double mb = double(text.size()) / (1024.0 * 1024.0);
        // Size divided by seconds: for example, 10.5 MB scanned in 21 ms gives 10.5 / 0.021 = 500
        // MB/s.
        reportValue("scan alone, 10 MB page (wall clock)", mb / (scan.wallMs / 1000.0), "MB/s", ">= 400 MB/s");
        reportValue("scan alone, 10 MB page (thread CPU time)", mb / (scan.cpuMs / 1000.0), "MB/s", ">= 400 MB/s");
        std::printf("  %zu spans, %.1f ms wall, %.1f ms CPU\n", spans, scan.wallMs, scan.cpuMs);
    }

    // The 2 MB page with no line breaks.
    {
        const QString text = benchsupport::corpusText("oneline-2mb.html");
        for (const bool wrap : {false, true}) {
            // A new document's pane wraps its lines when WordWrap is on.
            app.state().settings.wordWrap = wrap;
            // Inside the run loop, the EditorPane pointer with the same name hides this label; the
            // lambda below is declared outside the loop, so it sees the label.
            const QByteArray pane = wrap ? "wrapping pane" : "unwrapped pane";
            std::vector<double> open;
            std::vector<double> colour;
            std::vector<double> keyPlain;
            std::vector<double> keyColoured;
            std::vector<double> toEnd;
            // Each run uses a new document, and the steps must stay in this order: the plain
            // keystroke has to come before COLTEXT, and t.restart times each step on its own.
            for (int run = 0; run < 3; ++run) {
                DocumentWindow *doc = app.newDocument();
                EditorPane *pane = doc->currentPane();
                // Focus is given before the text is set, so the key clicks below reach this pane.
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
                t.restart();
                // On a page with no line breaks this moves the caret to the end of its only block.
                QTest::keyClick(pane, Qt::Key_End, Qt::ControlModifier);
                redraw(pane);
                toEnd.push_back(t.nsecsElapsed() / 1e6);
                app.state().colouringBusy = true;
                pane->setText(QString());
                app.state().colouringBusy = false;
                doc->clearModified();
                app.closeDocument(doc);
                QCoreApplication::processEvents();
            }
            auto line = [&](const char *what, double ms, const char *target) {
                reportValue("2 MB one-line page, " + pane + ": " + what, ms, "ms", target);
            };
            line("open (setText)", median(open), "-");
            line("COLTEXT", median(colour), "-");
            // The sum of the two medians, not the median of per-run sums.
            line("open plus COLTEXT", median(open) + median(colour), "< 1000 ms");
            line("keystroke before colouring", median(keyPlain), "-");
            line("keystroke after COLTEXT", median(keyColoured), "< 50 ms");
            line("Ctrl+End to the end of the page, coloured", median(toEnd), "< 100 ms");
        }
        // Reset so that documents created later do not wrap.
        app.state().settings.wordWrap = false;

        // Why: every change to a block lays the whole block out again
        // (itemising, shaping and line breaking all of its characters), and
        // each format range splits the block into more items to shape.
        const QFont font = QFont(QStringLiteral("Monospace"));
        // Lays the whole 2 MB string out as one QTextLayout; with a line width of 1e9 the loop
        // ends when createLine returns an invalid line.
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
        // One blue format range per span that the free colourText function finds in the whole
        // text.
        for (const colourscan::ColourSpan &span :
             colourscan::colourText(text, colourscan::chooseRange(0, 0, int(text.size()))).spans)
            formats.append({span.start, span.length, blue});
        report("QTextLayout of the 2 MB line, no formats", measure(3, [&] { layOut({}); }));
        // The label carries the number of ranges, since that count drives the extra shaping work.
        const QByteArray label = "QTextLayout of the 2 MB line, " + QByteArray::number(formats.size()) + " colour ranges";
        report(label, measure(3, [&] { layOut(formats); }));
    }
    return 0;
}
