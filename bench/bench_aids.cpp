// The editing aids on the corpus of bench/make-corpus.sh: a keystroke with
// colour as you type (an ordinary one, and a quote that changes the colours
// to the end of the page), opening with it on, the caret moved into a tag with
// the matching tag shown, and the completion pop-up. Run with bench/run.sh.
#include "benchapp.h"
#include "benchsupport.h"
#include "document/documentwindow.h"
#include "document/editorpane.h"
#include "htmltools/dictionaries.h"
#include "htmltools/tagcompleter.h"
#include "options/editingaidsettings.h"
#include "shell/application.h"
#include "shell/mainwindow.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QTemporaryDir>
#include <QTest>

namespace {

using benchsupport::measure;
using benchsupport::median;
using benchsupport::redraw;
using benchsupport::report;

void setAids(Application &app, bool colour, bool matching, bool completion)
{
    auto &aids = app.state().part<EditingAidSettings>();
    aids.colourAsYouType = colour;
    aids.showMatchingTag = matching;
    aids.completeTags = completion;
    aids.change(app.userStore());
}

/// Opens \a text in a new document; the time to the first paint (wall clock).
std::pair<DocumentWindow *, double> open(Application &app, const QString &text)
{
    DocumentWindow *doc = app.newDocument();
    EditorPane *pane = doc->currentPane();
    QElapsedTimer t;
    t.start();
    app.state().colouringBusy = true;
    pane->setText(text);
    app.state().colouringBusy = false;
    pane->viewport()->repaint();  // the first paint; what waits for the events after it is not counted
    const double ms = double(t.nsecsElapsed()) / 1e6;
    redraw(pane);
    doc->clearModified();
    pane->setFocus();
    return {doc, ms};
}

void close(Application &app, DocumentWindow *doc)
{
    app.state().colouringBusy = true;
    doc->currentPane()->setText(QString());
    app.state().colouringBusy = false;
    doc->clearModified();
    app.closeDocument(doc);
    QCoreApplication::processEvents();
}

}  // namespace

int main(int argc, char **argv)
{
    benchsupport::BenchApplication qapp(argc, argv);
    benchsupport::requireCorpus({"page-10mb.html", "oneline-2mb.html"});
    Application app(Application::Mode::Test);
    app.mainWindow()->resize(1024, 768);
    app.mainWindow()->show();
    const QString page = benchsupport::corpusText("page-10mb.html");

    // Opening, with colour as you type off and on.
    std::vector<double> openOff;
    std::vector<double> openOn;
    for (int run = 0; run < 3; ++run) {
        for (const bool on : {false, true}) {
            setAids(app, on, false, false);
            auto [doc, ms] = open(app, page);
            (on ? openOn : openOff).push_back(ms);
            close(app, doc);
        }
    }
    benchsupport::reportValue("open 10 MB page, colour as you type off (wall)", median(openOff), "ms");
    benchsupport::reportValue("open 10 MB page, colour as you type on (wall)", median(openOn), "ms",
                              "< 100 ms more than off");

    // Keystrokes in the middle of the page: coloured by COLTEXT with the aid
    // off (for comparison), then with colour as you type.
    setAids(app, false, false, false);
    {
        auto [doc, ms] = open(app, page);
        EditorPane *pane = doc->currentPane();
        app.runCommand(QStringLiteral("COLTEXT"));
        pane->setSelStart(pane->textLength() / 2);
        redraw(pane);
        const auto key = measure(15, [&] {
            QTest::keyClick(pane, Qt::Key_X);
            redraw(pane);
        });
        report("keystroke and repaint, COLTEXT before, aids off, 10 MB page", key);
        close(app, doc);
    }
    setAids(app, true, false, false);
    {
        auto [doc, ms] = open(app, page);
        EditorPane *pane = doc->currentPane();
        pane->setSelStart(pane->textLength() / 2);
        redraw(pane);
        const auto key = measure(15, [&] {
            QTest::keyClick(pane, Qt::Key_X);
            redraw(pane);
        });
        report("keystroke and repaint, colour as you type, 10 MB page", key, "< 3 ms");
        // A quote changes the colours from here to the end; the next one changes them back.
        const auto quote = measure(7, [&] {
            QTest::keyClicks(pane, QStringLiteral("\""));
            redraw(pane);
        });
        report("a quote typed (colours change to the end), 10 MB page", quote);
        close(app, doc);
    }
    {
        auto [doc, ms] = open(app, benchsupport::corpusText("oneline-2mb.html"));
        EditorPane *pane = doc->currentPane();
        pane->setSelStart(pane->textLength() / 2);
        redraw(pane);
        const auto key = measure(9, [&] {
            QTest::keyClick(pane, Qt::Key_X);
            redraw(pane);
        });
        report("keystroke and repaint, colour as you type, 2 MB one line", key, "< 30 ms");
        close(app, doc);
    }

    // The caret moved into a tag with the matching tag shown.
    setAids(app, false, true, false);
    {
        auto [doc, ms] = open(app, page);
        EditorPane *pane = doc->currentPane();
        const QString text = pane->text();
        std::vector<int> places;
        for (qsizetype p = text.indexOf(QLatin1String("<div"), text.size() / 3); p >= 0 && places.size() < 15;
             p = text.indexOf(QLatin1String("<div"), p + 100000))
            places.push_back(int(p) + 2);
        size_t next = 0;
        const auto move = measure(int(places.size()), [&] {
            pane->setSelStart(places[next++]);
            redraw(pane);
        });
        report("caret into a tag, matching tag shown, 10 MB page", move, "< 5 ms");
        close(app, doc);
    }

    // The completion pop-up.
    setAids(app, false, false, true);
    {
        app.state().part<Dictionaries>().tags = QStringList{"<TABLE>,</TABLE>", "<TD>,</TD>", "<TR>,</TR>"};
        auto [doc, ms] = open(app, page);
        EditorPane *pane = doc->currentPane();
        pane->setSelStart(pane->textLength() / 2);
        QTest::keyClick(pane, Qt::Key_Return);
        const auto popup = measure(7, [&] {
            QTest::keyClicks(pane, QStringLiteral("<t"));
            redraw(pane);
        }, [&] {
            QTest::keyClick(pane, Qt::Key_Escape);
            QTest::keyClick(pane, Qt::Key_Return);
        });
        report("completion pop-up shown after \"<t\", 10 MB page", popup, "< 20 ms");
        if (!TagCompleter::existing(pane)->completer()->popup()->isVisible())
            std::printf("  (the pop-up did not show)\n");
        close(app, doc);
    }
    setAids(app, false, false, false);
    return 0;
}
