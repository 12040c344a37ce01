// Speed of the tag tools on real HTML: MATCH}TAG from the first tag to its
// partner at the end of about 10 MB, and ALL}UPPER on about 10 MB, both run as
// commands on a live offscreen pane. The page is the Python 3.11 documentation
// (Debian package python3.11-doc) concatenated and wrapped in one outer element.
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

double medianMs(const std::function<void()> &prepare, const std::function<void()> &work)
{
    std::vector<double> times;
    for (int i = 0; i < Runs; ++i) {
        prepare();
        QElapsedTimer t;
        t.start();
        work();
        times.push_back(t.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

}  // namespace

int main(int argc, char **argv)
{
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
    std::printf("page: %.1f MB (%lld UTF-16 units), median of %d runs\n", page.size() / 1048576.0,
                static_cast<long long>(page.size()), Runs);

    Application app(Application::Mode::Test);
    app.mainWindow()->show();
    DocumentWindow *doc = app.newDocument();
    EditorPane *pane = doc->currentPane();
    pane->setText(page);
    QCoreApplication::processEvents();

    const QString crlf = pane->text();
    const double readMs = medianMs([] {}, [&] { (void)pane->text(); });
    std::printf("pane text() read:               %8.1f ms\n", readMs);

    const double scanMs = medianMs([] {}, [&] {
        (void)tagmatch::findElement(crlf, *tagmatch::tagUnderCaret(crlf, 1));
    });
    std::printf("tag match scan (pure):          %8.1f ms\n", scanMs);

    const double matchMs = medianMs([&] { pane->setSelStart(1); },
                                    [&] { app.runCommand(QStringLiteral("MATCH}TAG")); });
    const bool whole = pane->selStart() == 0 && pane->selLength() == crlf.size() - 2;
    std::printf("MATCH}TAG first tag -> end:     %8.1f ms (target < 50 ms)%s\n", matchMs,
                whole ? "" : "  [WRONG SELECTION]");

    qsizetype editCount = 0;
    const double caseScanMs = medianMs([] {}, [&] { editCount = transforms::caseEdits(crlf, true).size(); });
    std::printf("case scan (pure, %lld edits):  %8.1f ms\n", static_cast<long long>(editCount), caseScanMs);

    const double upperMs = medianMs(
        [&] {
            pane->setText(page);
            pane->setSelStart(1000);
            QCoreApplication::processEvents();
            app.messages().queueAnswer(QMessageBox::Ok);
            app.messages().queueAnswer(QMessageBox::No);
        },
        [&] { app.runCommand(QStringLiteral("ALL}UPPER")); });
    const bool upperOk = pane->text() == transforms::convertCase(crlf, true);
    std::printf("ALL}UPPER on the page:          %8.1f ms (target < 500 ms)%s\n", upperMs,
                upperOk ? "" : "  [WRONG TEXT]");
    return whole && upperOk ? 0 : 2;
}
