// Qt's own plain text edit alone, on the same pages, for comparison with the
// editor's figures (bench_open, bench_tagtools): a QPlainTextEdit that reads
// a page, decodes it, takes it with setPlainText and paints, in a fresh
// process each time; and the case change of ALL}UPPER on the 11.4 MB page
// written into its document as one undo step, one piece per changed line and
// the whole text in one piece. What Qt's text document itself costs is the
// floor under the editor, which keeps its text in one. Each figure is given
// with the C library's allocator as it comes and with the settings the
// editor starts with. Run with bench/run.sh.
#include "benchsupport.h"
#include "htmltools/transforms.h"
#include "platform/allocator.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTextCursor>

namespace {

// One open: read, decode, setPlainText, paint. Prints "open MS rss MB".
int openOnce(int argc, char **argv, const char *name)
{
    QApplication app(argc, argv);
    QPlainTextEdit edit;
    edit.resize(1024, 768);
    edit.show();
    QCoreApplication::processEvents();
    QElapsedTimer t;
    t.start();
    edit.setPlainText(benchsupport::corpusText(name));
    QCoreApplication::processEvents();
    edit.viewport()->repaint();
    std::printf("open %.1f rss %ld\n", t.nsecsElapsed() / 1e6, benchsupport::residentMb());
    return 0;
}

// The case change written into the document. Prints "lines MS whole MS count N".
int caseOnce(int argc, char **argv, const char *name)
{
    QApplication app(argc, argv);
    QPlainTextEdit edit;
    edit.resize(1024, 768);
    edit.show();
    edit.setPlainText(benchsupport::corpusText(name));
    QCoreApplication::processEvents();
    QTextDocument *doc = edit.document();
    // One character per line break, so offsets are the document's positions.
    const Rewrite rewrite = transforms::convertCase(doc->toPlainText(), true);
    if (rewrite.changes.isEmpty())
        return 1;
    struct Piece {
        int from;
        int to;
    };
    std::vector<Piece> lines;
    for (const tagmatch::Span &s : rewrite.changes) {
        if (!lines.empty() && !QStringView(rewrite.text).sliced(lines.back().to, s.start - lines.back().to).contains(u'\n'))
            lines.back().to = int(s.end());
        else
            lines.push_back({int(s.start), int(s.end())});
    }
    QElapsedTimer t;
    t.start();
    QTextCursor c(doc);
    c.beginEditBlock();
    for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
        c.setPosition(it->from);
        c.setPosition(it->to, QTextCursor::KeepAnchor);
        c.insertText(rewrite.text.sliced(it->from, it->to - it->from));
    }
    c.endEditBlock();
    const double perLine = t.nsecsElapsed() / 1e6;
    doc->undo();
    t.restart();
    c.beginEditBlock();
    c.select(QTextCursor::Document);
    c.insertText(rewrite.text);
    c.endEditBlock();
    std::printf("lines %.1f whole %.1f count %lld\n", perLine, t.nsecsElapsed() / 1e6,
                static_cast<long long>(lines.size()));
    return 0;
}

std::vector<double> runChild(const QString &mode, const char *name, bool tuned, int runs, const char *format, int fields)
{
    std::vector<double> first, second;
    for (int i = 0; i < runs; ++i) {
        QProcess p;
        QStringList args{mode, QLatin1String(name)};
        if (tuned)
            args << QStringLiteral("--tuned");
        p.start(QCoreApplication::applicationFilePath(), args);
        p.waitForFinished(-1);
        double a = 0, b = 0;
        if (p.exitCode() != 0 || std::sscanf(p.readAllStandardOutput().constData(), format, &a, &b) != fields) {
            std::fprintf(stderr, "the peer run failed: %s\n", p.readAllStandardError().constData());
            return {};
        }
        first.push_back(a);
        second.push_back(b);
    }
    return {benchsupport::median(first), benchsupport::median(second)};
}

}  // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc > 2 && qstrcmp(argv[1], "--open") == 0) {
        if (argc > 3) {
            restartWithTunedAllocator(argv);
            tuneAllocator();
        }
        return openOnce(argc, argv, argv[2]);
    }
    if (argc > 2 && qstrcmp(argv[1], "--case") == 0) {
        if (argc > 3) {
            restartWithTunedAllocator(argv);
            tuneAllocator();
        }
        return caseOnce(argc, argv, argv[2]);
    }
    QCoreApplication qapp(argc, argv);
    benchsupport::requireCorpus({"page-10mb.html", "page-100mb.html", "matched-10mb.html"});
    struct Page {
        const char *name;
        const char *label;
        int runs;
    };
    for (const Page &page : {Page{"page-10mb.html", "10 MB", 5}, Page{"page-100mb.html", "100 MB", 3}}) {
        for (const bool tuned : {false, true}) {
            const std::vector<double> f = runChild(QStringLiteral("--open"), page.name, tuned, page.runs, "open %lf rss %lf", 2);
            if (f.empty())
                return 1;
            const QByteArray how = tuned ? "the editor's allocator settings" : "the allocator as it comes";
            benchsupport::reportValue("QPlainTextEdit alone: open the " + QByteArray(page.label) + " page and paint it, " + how,
                                      f[0], "ms");
            benchsupport::reportValue("  resident memory after the open", f[1], "MB");
        }
    }
    const std::vector<double> c = runChild(QStringLiteral("--case"), "matched-10mb.html", true, 3, "lines %lf whole %lf", 2);
    if (c.empty())
        return 1;
    benchsupport::reportValue("QPlainTextEdit alone: ALL}UPPER's changes written, one piece per changed line", c[0], "ms");
    benchsupport::reportValue("QPlainTextEdit alone: ALL}UPPER's changes written, the whole text in one piece", c[1], "ms");
    return 0;
}
