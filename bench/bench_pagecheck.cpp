// The page check on the corpus pages of bench/make-corpus.sh: the 10 MB page
// (markup and links) and the 50 kB page (markup and links, and everything),
// each through checkPage as the worker thread runs it; then CHECKPAGE on the
// 10 MB page in a live window, with the longest time the window's event loop
// waited meanwhile. Run with bench/run.sh.
#include "benchapp.h"
#include "benchsupport.h"
#include "document/documentwindow.h"
#include "document/editorpane.h"
#include "pagecheck/checkpageactions.h"
#include "pagecheck/hunspellspeller.h"
#include "pagecheck/pagecheck.h"
#include "pagecheck/pagecheckrunner.h"
#include "pagecheck/problemspanel.h"
#include "pagecheck/tidychecker.h"
#include "shell/application.h"
#include "shell/mainwindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

namespace {

using benchsupport::measure;
using benchsupport::report;

pagecheck::CheckRequest request(const char *name, bool spelling)
{
    pagecheck::CheckRequest r;
    r.text = benchsupport::corpusText(name);
    r.filePath = benchsupport::corpusFolder() + u'/' + QLatin1String(name);
    r.checkSpelling = spelling;
    return r;
}

}  // namespace

int main(int argc, char **argv)
{
    benchsupport::BenchApplication qapp(argc, argv);
    benchsupport::requireCorpus({"page-10mb.html", "page-50kb.html"});

    pagecheck::TidyChecker tidy;
    pagecheck::HunspellDictionaries dictionaries(pagecheck::HunspellDictionaries::systemFolders(),
                                                 qapp.home().filePath(QStringLiteral("words.txt")));
    const pagecheck::CheckServices services{&tidy, &dictionaries};

    const pagecheck::CheckRequest big = request("page-10mb.html", false);
    pagecheck::CheckResult result;
    report("Check Page, 10 MB, markup + links", measure(3, [&] { result = pagecheck::checkPage(big, services); }),
           "< 3000 ms");
    std::printf("  %s; %zu rows\n", qPrintable(pagecheck::summaryText(result.summary)), result.problems.size());
    pagecheck::CheckRequest markupOnly = big;
    markupOnly.checkLinks = false;
    report("  of which markup (HTML Tidy)", measure(3, [&] { pagecheck::checkPage(markupOnly, services); }));

    const pagecheck::CheckRequest small = request("page-50kb.html", false);
    report("Check Page, 50 kB, markup + links", measure(9, [&] { result = pagecheck::checkPage(small, services); }),
           "< 100 ms");
    const pagecheck::CheckRequest smallAll = request("page-50kb.html", true);
    dictionaries.english();  // the dictionary is loaded once a run
    report("Check Page, 50 kB, markup + links + spelling",
           measure(9, [&] { result = pagecheck::checkPage(smallAll, services); }), "< 100 ms");
    std::printf("  %s\n", qPrintable(pagecheck::summaryText(result.summary)));

    // CHECKPAGE in the window: what the window's own thread does, and how long
    // its event loop waits at most while the worker runs.
    Application app(Application::Mode::Test);
    app.mainWindow()->resize(1024, 768);
    app.mainWindow()->show();
    app.runCommand(QStringLiteral("OPEN}") + big.filePath);
    PageCheckRunner &runner = pagecheck::runner(app.env());
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 longest = 0;
    QTimer beat;
    beat.setInterval(5);
    QObject::connect(&beat, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        longest = std::max(longest, now - last);
        last = now;
    });
    std::vector<double> totals;
    std::vector<double> longests;
    std::vector<double> starts;
    for (int run = 0; run < 3; ++run) {
        longest = 0;
        clock.start();
        last = 0;
        beat.start();
        app.runCommand(QStringLiteral("CHECKPAGE"));
        const qint64 started = clock.elapsed();
        starts.push_back(double(started));
        longest = std::max(longest, started);
        last = started;
        while (runner.isRunning())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        totals.push_back(double(clock.elapsed()));
        beat.stop();
        longests.push_back(double(longest));
    }
    report("CHECKPAGE, 10 MB, live window, to the panel filled (wall)",
           {benchsupport::median(totals), 0}, "< 3000 ms");
    std::printf("%-58s %10.1f ms    (target < 50 ms)\n", "  the window's longest wait meanwhile",
                benchsupport::median(longests));
    std::printf("%-58s %10.1f ms    (target -)\n", "  of which the start (the page's text taken for the check)",
                benchsupport::median(starts));
    return 0;
}
