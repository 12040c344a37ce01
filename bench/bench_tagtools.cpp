// Speed of the tag tools on real HTML: MATCH}TAG from the first tag to its
// partner at the end of about 10 MB, and ALL}UPPER on about 10 MB, both run as
// commands on a live offscreen pane. The page is the corpus file
// matched-10mb.html of bench/make-corpus.sh: pages of the Python 3.11
// documentation wrapped in one outer element. Run with bench/run.sh.
#include "benchsupport.h"
#include "document/documentwindow.h"
#include "document/editorpane.h"
#include "htmltools/tagmatch.h"
#include "htmltools/transforms.h"
#include "shell/application.h"
#include "shell/mainwindow.h"

#include <QApplication>
#include <QTemporaryDir>

namespace {

constexpr int Runs = 7;

using benchsupport::report;

benchsupport::Timing median(const std::function<void()> &prepare, const std::function<void()> &work)
{
    return benchsupport::measure(Runs, work, prepare);
}

}  // namespace

int main(int argc, char **argv)
{
    restartWithTunedAllocator(argv);  // as the editor starts
    // As the editor itself does (main.cpp); VORNIC_NO_ALLOCATOR_TUNING=1 shows the cost without it.
    const bool keepMemory = !qEnvironmentVariableIsSet("VORNIC_NO_ALLOCATOR_TUNING");
    tuneAllocator();
    QTemporaryDir home;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("VORNIC_HOME", (home.path() + QLatin1Char('/')).toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + QLatin1String("/config")).toUtf8());
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vornic-html97-bench"));

    const QString page = benchsupport::corpusText("matched-10mb.html");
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
           "< 50 ms");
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
           "< 300 ms");
    const bool upperOk = pane->text() == transforms::convertCase(crlf, true).text;
    if (!upperOk)
        std::printf("  ALL}UPPER gave the wrong text\n");
    return whole && upperOk ? 0 : 2;
}
