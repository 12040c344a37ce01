// Opening the 10 MB real page the way the user does: the editor's own open
// path (read, decode, the pane's text) and the first paint of the window, in a
// fresh process each time, since the first large page of a process pays for
// memory the later ones reuse. Prints the median of several runs, and where
// the time goes. Run with bench/run.sh.
#include "benchsupport.h"
#include "storage/documentfile.h"
#include "document/documentfiles.h"
#include "document/documentwindow.h"
#include "document/editorpane.h"
#include "platform/allocator.h"
#include "shell/application.h"
#include "shell/mainwindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

namespace {

constexpr int Runs = 7;

// One open in this process, printed as "open TOTAL read READ pane PANE paint PAINT rss MB".
// Plain: the editor's open path as one figure (READ and PANE are 0). With
// parts: the same steps one by one, to see where the time goes.
int openOnce(int argc, char **argv, bool parts)
{
    tuneAllocator();
    QTemporaryDir home;
    qputenv("VORNIC_HOME", (home.path() + u'/').toUtf8());
    QApplication qapp(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("VornicBench"));
    QApplication::setApplicationName(QStringLiteral("vornic-html97-bench"));
    const QString path = benchsupport::corpusFolder() + QStringLiteral("/page-10mb.html");
    Application app(Application::Mode::Test);
    app.mainWindow()->resize(1024, 768);
    app.mainWindow()->show();
    QCoreApplication::processEvents();

    QElapsedTimer t;
    t.start();
    double readMs = 0, paneMs = 0;
    DocumentWindow *doc = nullptr;
    if (parts) {
        const documentfile::ReadResult read = documentfile::readFile(path);
        readMs = t.nsecsElapsed() / 1e6;
        doc = app.newDocument();
        doc->currentPane()->setText(read.text);
        paneMs = t.nsecsElapsed() / 1e6 - readMs;
    } else {
        doc = app.files().openDocumentFile(path);
    }
    if (!doc)
        return 1;
    const double beforePaint = t.nsecsElapsed() / 1e6;
    QCoreApplication::processEvents();
    doc->currentPane()->viewport()->repaint();
    const double totalMs = t.nsecsElapsed() / 1e6;
    std::printf("open %.1f read %.1f pane %.1f paint %.1f rss %ld\n", totalMs, readMs, paneMs,
                totalMs - beforePaint, benchsupport::residentMb());
    return 0;
}

struct Figures {
    std::vector<double> open, read, pane, paint, rss;
};

bool runOnce(const QString &mode, Figures &f)
{
    QProcess p;
    p.start(QCoreApplication::applicationFilePath(), {mode});
    p.waitForFinished(-1);
    double o, r, pa, pt;
    long mb;
    if (p.exitCode() != 0
        || std::sscanf(p.readAllStandardOutput().constData(), "open %lf read %lf pane %lf paint %lf rss %ld", &o,
                       &r, &pa, &pt, &mb) != 5) {
        std::fprintf(stderr, "the open run failed: %s\n", p.readAllStandardError().constData());
        return false;
    }
    f.open.push_back(o);
    f.read.push_back(r);
    f.pane.push_back(pa);
    f.paint.push_back(pt);
    f.rss.push_back(double(mb));
    return true;
}

}  // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc > 1 && qstrcmp(argv[1], "--once") == 0)
        return openOnce(argc, argv, false);
    if (argc > 1 && qstrcmp(argv[1], "--parts") == 0)
        return openOnce(argc, argv, true);
    QCoreApplication qapp(argc, argv);
    benchsupport::requireCorpus({"page-10mb.html"});
    Figures whole, parts;
    for (int i = 0; i < Runs; ++i) {  // alternated, so that both see the same machine
        if (!runOnce(QStringLiteral("--once"), whole) || !runOnce(QStringLiteral("--parts"), parts))
            return 1;
    }
    using benchsupport::median;
    using benchsupport::reportValue;
    reportValue("open the 10 MB page and paint it, fresh process", median(whole.open), "ms", "< 400 ms");
    reportValue("resident memory after the open", median(whole.rss), "MB");
    reportValue("  step by step: read and decode", median(parts.read), "ms");
    reportValue("  step by step: the pane's text", median(parts.pane), "ms");
    reportValue("  step by step: the first paint", median(parts.paint), "ms");
    return 0;
}
