// Switching Word Wrap on the 10 MB real page, opened as the user opens it and
// coloured: the time a switch takes (the pane laid out again and painted) and
// the resident memory it adds, against the size of the page. The pane keeps
// its one copy of the text, its history and its colours, so a switch should
// add next to nothing. Run with bench/run.sh.
#include "benchapp.h"
#include "benchsupport.h"
#include "document/documentfiles.h"
#include "document/documentwindow.h"
#include "document/editorpane.h"
#include "htmltools/colourlayer.h"
#include "shell/application.h"
#include "shell/mainwindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

namespace {

using benchsupport::median;
using benchsupport::redraw;
using benchsupport::reportValue;
using benchsupport::residentMib;

}  // namespace

int main(int argc, char **argv)
{
    benchsupport::BenchApplication qapp(argc, argv);
    const char *name = "page-10mb.html";
    benchsupport::requireCorpus({name});
    const QString path = benchsupport::corpusFolder() + u'/' + QLatin1String(name);
    const double pageMb = double(QFileInfo(path).size()) / (1024.0 * 1024.0);

    Application app(Application::Mode::Test);
    app.mainWindow()->resize(1024, 768);
    app.mainWindow()->show();
    app.state().settings.wordWrap = false;
    DocumentWindow *doc = app.files().openDocumentFile(path);
    if (!doc) {
        std::fprintf(stderr, "the page did not open\n");
        return 1;
    }
    EditorPane *pane = doc->currentPane();
    redraw(pane);
    app.runCommand(QStringLiteral("COLTEXT"));
    pane->setSelStart(pane->textLength() / 2);  // an edit in the middle, for the history
    app.runCommand(QStringLiteral("TYPE}x"));
    redraw(pane);

    const double before = residentMib();
    std::vector<double> toWrap;
    std::vector<double> toNoWrap;
    double afterFirst = before;
    for (int run = 0; run < 5; ++run) {
        for (const bool wrap : {true, false}) {
            QElapsedTimer t;
            t.start();
            app.state().settings.wordWrap = wrap;
            app.applyWordWrap();
            redraw(pane);
            (wrap ? toWrap : toNoWrap).push_back(double(t.nsecsElapsed()) / 1e6);
            if (run == 0 && wrap)
                afterFirst = residentMib();
        }
    }
    const double after = residentMib();
    const int undoSteps = pane->document()->availableUndoSteps();

    // For comparison: what a switch cost when the text moved into a second
    // pane (a copy of the text, laid out and painted there).
    double copyMs = 0;
    double copyMb = 0;
    {
        EditorPane other;
        other.setWrapping(true);
        other.resize(pane->size());
        other.show();
        const double start = residentMib();
        QElapsedTimer t;
        t.start();
        other.setText(pane->text());
        other.select(pane->selStart(), pane->selLength());
        redraw(&other);
        copyMs = double(t.nsecsElapsed()) / 1e6;
        copyMb = residentMib() - start;
    }

    const ColourLayer *colours = ColourLayer::existing(pane);
    std::printf("page %.1f MB, rss before the switches %.1f MB, %lld colour runs and %d undo steps kept\n", pageMb,
                before, colours ? static_cast<long long>(colours->runCount()) : 0LL, undoSteps);
    reportValue("Word Wrap on, 10 MB coloured page (relayout and paint)", median(toWrap), "ms", "< 250 ms");
    reportValue("Word Wrap off, 10 MB coloured page (relayout and paint)", median(toNoWrap), "ms", "< 250 ms");
    reportValue("resident memory added by the first switch", afterFirst - before, "MB", "< 10% of the page");
    reportValue("  as a share of the page size", 100.0 * (afterFirst - before) / pageMb, "%", "< 10 %");
    reportValue("resident memory added by ten switches", after - before, "MB", "< 10% of the page");
    reportValue("for comparison, the text copied into a second pane", copyMs, "ms");
    reportValue("  resident memory that copy added", copyMb, "MB");
    doc->discardChanges();
    return undoSteps > 0 ? 0 : 1;
}
