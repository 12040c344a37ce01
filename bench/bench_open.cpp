// Opening the 10 MB real page and the 100 MB page (ten of it joined) the way
// the user does: the editor's own open path (read, decode, the pane's text)
// and the first paint of the window, in a fresh process each time, since the
// first large page of a process pays for memory the later ones reuse. Prints
// the median of several runs, the resident memory after the open and at its
// peak, and where the time goes. Run with bench/run.sh.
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
#include <QTimer>
#include <QtTest>

namespace {

// One open of corpus page \a name in this process, printed as
// "open TOTAL read READ pane PANE paint PAINT rss MB peak MB". Plain: the
// editor's open path as one figure (READ and PANE are 0). With parts: the same
// steps one by one, to see where the time goes. Whole: the steps as they were
// before pages were decoded in pieces (the whole text decoded first, then
// handed to the pane), for comparison on the same machine.
int openOnce(int argc, char **argv, bool parts, const char *name, bool whole = false)
{
    tuneAllocator();
    QTemporaryDir home;
    qputenv("VORNIC_HOME", (home.path() + u'/').toUtf8());
    QApplication qapp(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("VornicBench"));
    QApplication::setApplicationName(QStringLiteral("vornic-html97-bench"));
    const QString path = benchsupport::corpusFolder() + u'/' + QLatin1String(name);
    Application app(Application::Mode::Test);
    app.mainWindow()->resize(1024, 768);
    app.mainWindow()->show();
    QCoreApplication::processEvents();

    QElapsedTimer t;
    t.start();
    double readMs = 0, paneMs = 0;
    DocumentWindow *doc = nullptr;
    if (parts) {
        // As the open path: a page that allows it is decoded in pieces into the pane.
        const documentfile::FileBytes file = documentfile::readBytes(path);
        const documentfile::PieceReading inPieces = whole ? documentfile::PieceReading{} : documentfile::examine(file.bytes);
        const documentfile::ReadResult read = inPieces.possible ? documentfile::ReadResult{} : documentfile::decode(file.bytes);
        readMs = t.nsecsElapsed() / 1e6;
        doc = app.newDocument();
        if (inPieces.possible)
            doc->currentPane()->setText([&file](const auto &add) { documentfile::decodeInPieces(file.bytes, add); },
                                        inPieces.longestLine);
        else
            doc->currentPane()->setText(read.text);
        paneMs = t.nsecsElapsed() / 1e6 - readMs;
    }
    // A timer on the window's thread: the longest time between its ticks is
    // the longest the window could not paint or hear a key.
    QTimer ticker;
    double lastTick = 0, longestStall = 0;
    ticker.setInterval(5);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const double now = t.nsecsElapsed() / 1e6;
        longestStall = std::max(longestStall, now - lastTick);
        lastTick = now;
    });
    if (!parts) {
        lastTick = t.nsecsElapsed() / 1e6;
        ticker.start();
        doc = app.files().openDocumentFile(path);
    }
    if (!doc)
        return 1;
    const double beforePaint = t.nsecsElapsed() / 1e6;
    QCoreApplication::processEvents();
    doc->currentPane()->viewport()->repaint();
    const double totalMs = t.nsecsElapsed() / 1e6;
    if (!parts)
        longestStall = std::max(longestStall, totalMs - lastTick);  // the open's last steps and the paint
    ticker.stop();
    const long rss = benchsupport::residentMb();
    const long peak = benchsupport::peakResidentMb();

    // The window made narrower with the page open: the pane lays out only
    // the lines it shows again.
    EditorPane *pane = doc->currentPane();
    QElapsedTimer r;
    r.start();
    app.mainWindow()->resize(900, 768);
    QCoreApplication::processEvents();
    pane->viewport()->repaint();
    const double resizeMs = r.nsecsElapsed() / 1e6;

    // The opened page in use: a key typed in the middle, repaint included,
    // then COLTEXT, which formats only the lines shown.
    pane->setFocus();
    pane->setSelStart(pane->textLength() / 2);
    pane->ensureCursorVisible();
    QCoreApplication::processEvents();
    std::vector<double> keys;
    for (int i = 0; i < 9; ++i) {
        QElapsedTimer k;
        k.start();
        QTest::keyClick(pane, Qt::Key_X);
        pane->viewport()->repaint();
        keys.push_back(k.nsecsElapsed() / 1e6);
    }
    QElapsedTimer c;
    c.start();
    app.runCommand(QStringLiteral("COLTEXT"));
    QCoreApplication::processEvents();
    pane->viewport()->repaint();
    const double colourMs = c.nsecsElapsed() / 1e6;
    std::printf("open %.1f read %.1f pane %.1f paint %.1f rss %ld peak %ld stall %.1f key %.2f coltext %.1f resize %.1f\n",
                totalMs, readMs, paneMs, totalMs - beforePaint, rss, peak, longestStall, benchsupport::median(keys),
                colourMs, resizeMs);
    return 0;
}

struct Figures {
    std::vector<double> open, read, pane, paint, rss, peak, stall, key, colour, resize;
};

bool runOnce(const QString &mode, const char *name, Figures &f)
{
    QProcess p;
    p.start(QCoreApplication::applicationFilePath(), {mode, QLatin1String(name)});
    p.waitForFinished(-1);
    double o, r, pa, pt, st, k, co, rs;
    long mb, peak;
    if (p.exitCode() != 0
        || std::sscanf(p.readAllStandardOutput().constData(),
                       "open %lf read %lf pane %lf paint %lf rss %ld peak %ld stall %lf key %lf coltext %lf resize %lf",
                       &o, &r, &pa, &pt, &mb, &peak, &st, &k, &co, &rs) != 10) {
        std::fprintf(stderr, "the open run failed: %s\n", p.readAllStandardError().constData());
        return false;
    }
    f.open.push_back(o);
    f.read.push_back(r);
    f.pane.push_back(pa);
    f.paint.push_back(pt);
    f.rss.push_back(double(mb));
    f.peak.push_back(double(peak));
    f.stall.push_back(st);
    f.key.push_back(k);
    f.colour.push_back(co);
    f.resize.push_back(rs);
    return true;
}

struct Page {
    const char *name;
    const char *label;
    int runs;
    const char *timeTarget;
    const char *memoryTarget;
};

// The small page runs more often: its times are short and vary more.
constexpr Page Pages[] = {
    {"page-10mb.html", "10 MB", 5, "< 250 ms", "<= 130 MB"},
    {"page-100mb.html", "100 MB", 3, "< 3000 ms", "< 600 MB"},
};

bool measurePage(const Page &page)
{
    Figures whole, parts, before;
    for (int i = 0; i < page.runs; ++i) {  // alternated, so that all see the same machine
        if (!runOnce(QStringLiteral("--once"), page.name, whole) || !runOnce(QStringLiteral("--parts"), page.name, parts)
            || !runOnce(QStringLiteral("--whole"), page.name, before))
            return false;
    }
    using benchsupport::median;
    using benchsupport::reportValue;
    const QByteArray label(page.label);
    reportValue("open the " + label + " page and paint it, fresh process", median(whole.open), "ms", page.timeTarget);
    reportValue("  resident memory after the open", median(whole.rss), "MB", page.memoryTarget);
    reportValue("  peak resident memory", median(whole.peak), "MB", page.memoryTarget);
    reportValue("  longest stall of the window's thread while opening", median(whole.stall), "ms", "< 100 ms");
    reportValue("  then the window made narrower, repaint included", median(whole.resize), "ms", "< 100 ms");
    reportValue("  then a key typed in the middle, repaint included", median(whole.key), "ms", "< 10 ms");
    reportValue("  then COLTEXT (the lines shown formatted)", median(whole.colour), "ms", "< 1000 ms");
    reportValue("  step by step: read, and look through the bytes", median(parts.read), "ms");
    reportValue("  step by step: the pane's text (decoded in pieces)", median(parts.pane), "ms");
    reportValue("  step by step: the first paint", median(parts.paint), "ms");
    reportValue("  for comparison, decoded whole first: read and decode", median(before.read), "ms");
    reportValue("  for comparison, decoded whole first: the pane's text", median(before.pane), "ms");
    reportValue("  for comparison, decoded whole first: peak resident", median(before.peak), "MB");
    return true;
}

}  // namespace

int main(int argc, char **argv)
{
    restartWithTunedAllocator(argv);  // as the editor starts
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc > 2 && qstrcmp(argv[1], "--once") == 0)
        return openOnce(argc, argv, false, argv[2]);
    if (argc > 2 && qstrcmp(argv[1], "--whole") == 0)
        return openOnce(argc, argv, true, argv[2], true);
    if (argc > 2 && qstrcmp(argv[1], "--parts") == 0)
        return openOnce(argc, argv, true, argv[2]);
    QCoreApplication qapp(argc, argv);
    benchsupport::requireCorpus({"page-10mb.html", "page-100mb.html"});
    for (const Page &page : Pages) {
        if (!measurePage(page))
            return 1;
    }
    return 0;
}
