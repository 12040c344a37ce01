// Find Next, Replace All, Properties and printing on the 10 MB real page (the
// corpus file page-10mb.html of bench/make-corpus.sh: the pages of Debian's
// python3.11-doc concatenated), each end to end through its command in a live
// pane. Prints the median of several runs. Run with bench/run.sh.
#include "benchapp.h"
#include "benchsupport.h"
#include "document/documentwindow.h"
#include "document/editorpane.h"
#include "output/printlayout.h"
#include "output/printsetup.h"
#include "search/searchactions.h"
#include "search/searchstate.h"
#include "shell/application.h"
#include "shell/mainwindow.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

using benchsupport::measure;
using benchsupport::redraw;
using benchsupport::report;
using benchsupport::reportValue;

/// Resets the peak resident size, so a later VmHWM reading measures one step.
void resetPeak()
{
    // Writing "5" to the Linux clear_refs file resets the process's VmHWM peak to its current
    // resident size. If the file cannot be opened, nothing is reset, and a later peak reading
    // covers the whole run so far.
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

}  // namespace

int main(int argc, char **argv)
{
    benchsupport::BenchApplication qapp(argc, argv);
    // The page is read once and handed to reset for every run, so each measurement starts from the
    // same text.
    const QString page = benchsupport::corpusText("page-10mb.html");
    // VORNIC_BENCH_ONLY=replace runs the Replace All figures alone (for a profiler).
    const QByteArray only = qgetenv("VORNIC_BENCH_ONLY");
    // An empty or unset variable runs every part. Otherwise only the part whose name equals it
    // exactly runs, so "replace" skips Properties, Find and printing.
    auto wanted = [&](const char *part) { return only.isEmpty() || only == part; };

    Application app(Application::Mode::Test);
    app.mainWindow()->resize(1024, 768);
    app.mainWindow()->show();
    DocumentWindow *doc = app.newDocument();
    EditorPane *pane = doc->currentPane();
    auto reset = [&](const QString &text) {
        app.state().colouringBusy = true;
        pane->setText(text);
        app.state().colouringBusy = false;
        // Clearing the undo stacks and the modified mark gives every run the state of the first,
        // so no earlier pass stays in the history.
        pane->document()->clearUndoRedoStacks();
        doc->clearModified();
        redraw(pane);
    };
    reset(page);
    std::printf("10 MB page: %d lines, %lld \"class=\"\n", pane->document()->blockCount(),
                static_cast<long long>(page.count(QLatin1String("class="))));

    if (wanted("properties")) {
        // Scan, report and lists, up to the dialog being shown.
        app.dialogs().setScript([](QDialog &d) {
            d.show();
            QCoreApplication::processEvents();
            return int(QDialog::Accepted);
        });
        resetPeak();
        const long before = benchsupport::statusMb("VmRSS");
        report("Properties open (424,000 tags), 10 MB", measure(5, [&] { app.runCommand(QStringLiteral("STATS")); }),
               "< 1000 ms");
        // VmHWM here is the peak since resetPeak, which takes in the five STATS runs and whatever
        // resident size the page already had.
        reportValue("peak resident memory of the run up to here", double(benchsupport::statusMb("VmHWM")), "MB", "< 250 MB");
        std::printf("  (resident with the page open, before Properties: %ld MB)\n", before);
    }

    if (wanted("replace")) {
        // Through the dialog, message included, then the repaint.
        app.dialogs().setScript([](QDialog &d) {
            d.findChild<QComboBox *>(QStringLiteral("cboFind"))->setEditText(QStringLiteral("class="));
            d.findChild<QLineEdit *>(QStringLiteral("txtReplace"))->setText(QStringLiteral("klass="));
            d.findChild<QPushButton *>(QStringLiteral("cmdReplaceAll"))->click();
            return d.result();
        });
        // Matching case makes the command's pass find the same matches as the Qt::CaseSensitive
        // pass timed alone below.
        app.state().part<SearchState>().matchCase = true;
        const auto endToEnd = measure(
            5,
            [&] {
                app.runCommand(QStringLiteral("REPLACE}!!ASK!!"));
                redraw(pane);
            },
            [&] { reset(page); });
        std::printf("  %s\n", qPrintable(app.messages().shownTexts().constLast()));
        report("Replace All class= by klass=, 10 MB, live pane, end to end", endToEnd, "< 500 ms");
        const auto alone = measure(
            5,
            [&] {
                searchactions::replaceAll(*pane, QStringLiteral("class="), QStringLiteral("klass="), 0, false,
                                          Qt::CaseSensitive);
            },
            [&] { reset(page); });
        report("  the pass alone, no repaint", alone);
        report("  undo of the pass, with repaint", measure(3, [&] {
                   pane->undo();
                   redraw(pane);
               },
                                                         [&] {
                   reset(page);
                   searchactions::replaceAll(*pane, QStringLiteral("class="), QStringLiteral("klass="), 0, false,
                                             Qt::CaseSensitive);
                   redraw(pane);
               }));
        // Timing the reset itself gives a baseline: the Replace All figures above can be compared
        // with simply setting the whole text again.
        report("resetting the 10 MB pane (setText, for comparison)", measure(3, [&] { reset(page); }));
    }

    if (wanted("find")) {
        // Find Next from the top to a text near the end.
        reset(page + QStringLiteral("\r\nneedle-at-the-end"));
        app.state().part<SearchState>().text = QStringLiteral("NEEDLE-at-the-END");
        app.state().part<SearchState>().matchCase = false;
        app.state().part<SearchState>().direction = SearchDirection::Down;
        // Putting the caret back at offset 1 before each run makes every Find Next search from the
        // top instead of from the previous match.
        report("Find Next over 10 MB (case ignored)",
               measure(7, [&] { app.runCommand(QStringLiteral("FINDNEXT")); }, [&] { pane->setSelStart(1); }),
               "< 50 ms");
    }

    if (wanted("print")) {
        reset(page);
        app.state().part<PrintSetup>().outputPdf = qapp.home().filePath(QStringLiteral("page.pdf"));
        report("PRINT 10 MB page to PDF", measure(3, [&] { app.runCommand(QStringLiteral("PRINT")); }), "< 10000 ms");
        // jobsWritten picks the numbered file of the last job. The byte count is divided as an
        // integer, so 3.9 MB prints as 3.
        std::printf("  PDF size of the last job: %lld MB\n",
                    static_cast<long long>(QFileInfo(printlayout::numberedPdfPath(app.state().part<PrintSetup>().outputPdf,
                                                                                  app.state().part<PrintSetup>().jobsWritten))
                                               .size()
                                           / (1024 * 1024)));
    }
    return 0;
}
