// PRINT and the properties' Print on real PDF output, read back with pdftotext;
// the batch run's --print-to.
#include "../dialogcheck.h"
#include "../testsupport.h"

#include "output/printing.h"
#include "htmltools/propertiesdialog.h"
#include "output/printsetup.h"

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <QtTest>

namespace {
/// The text of a PDF as pdftotext gives it (layout kept), or a null text without pdftotext.
QString pdfText(const QString &path)
{
    // Returns a null string both when pdftotext is missing and when it runs for more than 30 s, so
    // a check on a timed-out run fails instead of skipping.
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty())
        return {};
    QProcess p;
    // -layout keeps the column positions, which the rule and header checks depend on. "-" sends
    // the text to standard output.
    p.start(tool, {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!p.waitForFinished(30000))
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Skips the calling test when pdftotext is not on the PATH. pdfText alone would return a null
// string and make the checks fail.
#define REQUIRE_PDFTOTEXT()                                                                                          \
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())                                       \
    QSKIP("pdftotext (poppler-utils) is not installed")

/// Accepts the print dialog with a PDF file, copies and range of the script's choosing.
DialogRunner::Script printTo(const QString &file, int copies, bool selection)
{
    // The dialog is not executed. The script sets the printer that PRINT will use and reports
    // Accepted. Any dialog other than a print dialog is rejected.
    return [=](QDialog &d) {
        auto *dialog = qobject_cast<QPrintDialog *>(&d);
        if (!dialog)
            return int(QDialog::Rejected);
        dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
        dialog->printer()->setOutputFileName(file);
        dialog->printer()->setCopyCount(copies);
        dialog->printer()->setPrintRange(selection ? QPrinter::Selection : QPrinter::AllPages);
        return int(QDialog::Accepted);
    };
}
}  // namespace

class TestPrinting : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void printsHeaderBodyFooter();
    void copiesAreJobs();
    void selectionOnly();
    void cancelPrintsNothing();
    void printerError();
    void runFileNumbersJobs();
    void printerSetupIsKept();
    void longDocumentRunsOverPages();
    void propertiesPrint();
    void batchPrintTo();
    void printDialogShowsItsPrinter();

private:
    DocumentWindow *open(const QString &text);
    std::unique_ptr<Application> m_app;
    std::unique_ptr<QTemporaryDir> m_dir;
};

// Each test gets its own application and its own temporary folder for PDF output.
void TestPrinting::init()
{
    m_app = testsupport::makeApp();
    m_dir = std::make_unique<QTemporaryDir>();
}

void TestPrinting::cleanup()
{
    m_app.reset();
    m_dir.reset();
}

DocumentWindow *TestPrinting::open(const QString &text) { return testsupport::newDocumentWithText(*m_app, text); }

void TestPrinting::printsHeaderBodyFooter()
{
    REQUIRE_PDFTOTEXT();
    DocumentWindow *doc = open(QStringLiteral("<html>\r\n<body>first line</body>\r\nlast line without break"));
    const QString pdf = m_dir->filePath(QStringLiteral("doc.pdf"));
    m_app->dialogs().setScript(printTo(pdf, 1, false));
    m_app->runCommand(QStringLiteral("PRINT"));
    const QString text = pdfText(pdf);
    QVERIFY2(text.contains(QLatin1String("Vornic HTML 97 Printout of HTML :")), qPrintable(text));
    // Matches the second header line: the caption in parentheses, then the date as dd-mm-yyyy and
    // the time as hh:mm:ss.
    const QRegularExpression second(QStringLiteral("\\( ") + QRegularExpression::escape(doc->caption())
                                    + QStringLiteral(" \\) on the \\d\\d-\\d\\d-\\d{4} at \\d\\d:\\d\\d:\\d\\d"));
    QVERIFY2(second.match(text).hasMatch(), qPrintable(text));
    QVERIFY(text.contains(QLatin1String("<body>first line</body>")));
    QVERIFY(text.contains(QLatin1String("last line without break")));
    // Exactly two rules of 93 underscores are expected on the page.
    QCOMPARE(text.count(QString(93, u'_')), 2);
    QVERIFY(m_app->messages().shownTexts().isEmpty());

    // The text keeps off the paper's edges (a PDF comes with 3.5 mm margins), the rules whole.
    QProcess boxes;
    // -bbox gives the box of each word in points, which is checked against the page width below.
    boxes.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")), {QStringLiteral("-bbox"), pdf, "-"});
    QVERIFY(boxes.waitForFinished(30000));
    const QString words = QString::fromUtf8(boxes.readAllStandardOutput());
    const QRegularExpression page(QStringLiteral("<page width=\"([\\d.]+)\""));
    const QRegularExpression word(QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\""));
    const double width = page.match(words).captured(1).toDouble();
    // 10 mm is 72 / 2.54, about 28.35 points. Every word must start that far from the left and top
    // edges and end that far before the right edge.
    const double tenMm = 72 / 2.54;
    QVERIFY(width > 0);
    for (auto it = word.globalMatch(words); it.hasNext();) {
        const auto m = it.next();
        QVERIFY2(m.captured(1).toDouble() > tenMm && m.captured(2).toDouble() > tenMm, qPrintable(m.captured()));
        QVERIFY2(m.captured(3).toDouble() < width - tenMm, qPrintable(m.captured()));
    }
}

void TestPrinting::copiesAreJobs()
{
    REQUIRE_PDFTOTEXT();
    open(QStringLiteral("body text"));
    const QString pdf = m_dir->filePath(QStringLiteral("copies.pdf"));
    m_app->dialogs().setScript(printTo(pdf, 2, false));
    m_app->runCommand(QStringLiteral("PRINT"));
    // Two copies give two separate PDF files. The second is named with -2 before the extension,
    // and no third file may exist.
    for (const QString &file : {pdf, m_dir->filePath(QStringLiteral("copies-2.pdf"))}) {
        const QString text = pdfText(file);
        QVERIFY2(text.contains(QLatin1String("Printout of HTML")) && text.contains(QLatin1String("body text")),
                 qPrintable(file));
        QCOMPARE(text.count(QString(93, u'_')), 2);
    }
    QVERIFY(!QFile::exists(m_dir->filePath(QStringLiteral("copies-3.pdf"))));
}

void TestPrinting::selectionOnly()
{
    REQUIRE_PDFTOTEXT();
    DocumentWindow *doc = open(QStringLiteral("before\r\none\r\ntwo\r\nthree\r\nafter"));
    // "before\r\n" is 8 characters, so the selection starts at "one". The 17 characters are 5 + 5
    // + 5 for the three words with their breaks, plus 2.
    doc->currentPane()->select(8, 17);  // "one" to "three" and its break
    const QString pdf = m_dir->filePath(QStringLiteral("selection.pdf"));
    m_app->dialogs().setScript(printTo(pdf, 1, true));
    m_app->runCommand(QStringLiteral("PRINT"));
    const QString text = pdfText(pdf);
    QVERIFY(text.contains(QLatin1String("one")) && text.contains(QLatin1String("three")));
    QVERIFY(!text.contains(QLatin1String("before")));
    QVERIFY(!text.contains(QLatin1String("after")));
}

void TestPrinting::cancelPrintsNothing()
{
    open(QStringLiteral("x"));
    const QString pdf = m_dir->filePath(QStringLiteral("none.pdf"));
    m_app->dialogs().setScript([&](QDialog &d) {
        // The script assumes the only dialog shown is the print dialog. It sets an output file but
        // rejects, so no file may appear and no message may be shown.
        qobject_cast<QPrintDialog *>(&d)->printer()->setOutputFileName(pdf);
        return int(QDialog::Rejected);
    });
    m_app->runCommand(QStringLiteral("PRINT"));
    QVERIFY(!QFile::exists(pdf));
    QVERIFY(m_app->messages().shownTexts().isEmpty());
}

void TestPrinting::printerError()
{
    open(QStringLiteral("x"));
    // The folder does not exist, so the PDF cannot be opened and PRINT reports the error.
    const QString pdf = m_dir->filePath(QStringLiteral("missing/folder/x.pdf"));
    m_app->dialogs().setScript(printTo(pdf, 1, false));
    m_app->runCommand(QStringLiteral("PRINT"));
    // The message says why.
    QCOMPARE(m_app->messages().shownTexts(),
             QStringList{QStringLiteral("Error with contacting printer\r\n") + pdf + ": No such file or directory"});
}

void TestPrinting::runFileNumbersJobs()
{
    REQUIRE_PDFTOTEXT();
    // With outputPdf set, PRINT writes straight to that file without showing a dialog. Later jobs
    // in the same run get -2, -3 and so on.
    m_app->state().part<PrintSetup>().outputPdf = m_dir->filePath(QStringLiteral("run.pdf"));
    bool dialogShown = false;
    m_app->dialogs().setScript([&](QDialog &) {
        dialogShown = true;
        return int(QDialog::Rejected);
    });
    open(QStringLiteral("first document"));
    m_app->runCommand(QStringLiteral("PRINT"));
    open(QStringLiteral("second document"));
    m_app->runCommand(QStringLiteral("PRINT"));
    QVERIFY(!dialogShown);
    QVERIFY(pdfText(m_dir->filePath(QStringLiteral("run.pdf"))).contains(QLatin1String("first document")));
    QVERIFY(pdfText(m_dir->filePath(QStringLiteral("run-2.pdf"))).contains(QLatin1String("second document")));
}

// PRINTERSETUP changes the printer that is kept for the run, so the next PRINT's dialog already
// shows landscape.
void TestPrinting::printerSetupIsKept()
{
    open(QStringLiteral("x"));
    m_app->dialogs().setScript([](QDialog &d) {
        auto *setup = qobject_cast<QPageSetupDialog *>(&d);
        if (!setup)
            return int(QDialog::Rejected);
        setup->printer()->setPageOrientation(QPageLayout::Landscape);
        return int(QDialog::Accepted);
    });
    m_app->runCommand(QStringLiteral("PRINTERSETUP"));
    QPageLayout::Orientation seen = QPageLayout::Portrait;
    m_app->dialogs().setScript([&](QDialog &d) {
        seen = qobject_cast<QPrintDialog *>(&d)->printer()->pageLayout().orientation();
        return int(QDialog::Rejected);
    });
    m_app->runCommand(QStringLiteral("PRINT"));
    QCOMPARE(seen, QPageLayout::Landscape);
}

void TestPrinting::longDocumentRunsOverPages()
{
    REQUIRE_PDFTOTEXT();
    QString body;
    for (int i = 1; i <= 300; ++i)
        body += QStringLiteral("line %1 ").arg(i) + QString(150, u'x') + QStringLiteral("\r\n");
    open(body);
    m_app->state().part<PrintSetup>().outputPdf = m_dir->filePath(QStringLiteral("long.pdf"));
    m_app->runCommand(QStringLiteral("PRINT"));
    const QString text = pdfText(m_app->state().part<PrintSetup>().outputPdf);
    // pdftotext separates pages with form feeds.
    QVERIFY(text.count(u'\f') > 5);  // pages
    QVERIFY(text.contains(QLatin1String("line 1 x")));
    QVERIFY(text.contains(QLatin1String("line 300 x")));
    // 300 × 150 = 45000 x characters must all come back, so wrapped lines are continued rather
    // than cut off.
    QCOMPARE(text.count(QLatin1Char('x')), 300 * 150);  // long lines continue, nothing cut off
}

void TestPrinting::propertiesPrint()
{
    REQUIRE_PDFTOTEXT();
    open(QStringLiteral("<html><img src=\"pic.gif\"><a href=\"next.htm\">n</a><a href=\"\">e</a></html>"));
    m_app->state().part<PrintSetup>().outputPdf = m_dir->filePath(QStringLiteral("stats.pdf"));
    // The properties dialog's cmdPrint button prints to outputPdf. The script then closes the
    // dialog with Accepted.
    m_app->dialogs().setScript([](QDialog &d) {
        d.findChild<QPushButton *>(QStringLiteral("cmdPrint"))->click();
        return int(QDialog::Accepted);
    });
    m_app->runCommand(QStringLiteral("STATS"));
    const QString text = pdfText(m_app->state().part<PrintSetup>().outputPdf);
    // Total tags is 7: <html>, <img>, two <a>, two </a> and </html>. Both anchors count as links,
    // the one with an empty href included.
    for (const char *expected : {"Web Page Stats Printout of :-", "Total Tags __ <>        __ 7", "Graphics Used",
                                 "\"pic.gif\"", "Links Used", "\"next.htm\"", "Links __ <HREF>    __ 2"})
        QVERIFY2(text.contains(QLatin1String(expected)), qPrintable(text));
}

void TestPrinting::batchPrintTo()
{
    REQUIRE_PDFTOTEXT();
    const QString macro = m_dir->filePath(QStringLiteral("print.qms"));
    QVERIFY(testsupport::writeAll(macro, "PRINT\r\nPRINT\r\n"));
    const QString pdf = m_dir->filePath(QStringLiteral("batch.pdf"));
    QProcess run;
    // Runs the real program in batch mode. The macro prints twice, which gives batch.pdf and
    // batch-2.pdf.
    run.start(QStringLiteral(VORNIC_BINARY), {QStringLiteral("--batch"), QStringLiteral("--print-to"), pdf, macro,
                                              QStringLiteral(VORNIC_FIXTURES "/batch/page.htm")});
    QVERIFY(run.waitForFinished(60000));
    QCOMPARE(run.exitCode(), 0);
    for (const QString &file : {pdf, m_dir->filePath(QStringLiteral("batch-2.pdf"))}) {
        const QString text = pdfText(file);
        QVERIFY2(text.contains(QLatin1String("Printout of HTML")), qPrintable(file));
        QVERIFY(text.contains(QLatin1String("page.htm )")));
        QVERIFY(text.contains(QLatin1String("<h1>Today's specials</h1>")));
        QCOMPARE(text.count(QString(93, u'_')), 2);
    }

    QProcess bad;
    // --print-to with no file after it is expected to end the run with exit code 2.
    bad.start(QStringLiteral(VORNIC_BINARY), {QStringLiteral("--batch"), macro, QStringLiteral("--print-to")});
    QVERIFY(bad.waitForFinished(60000));
    QCOMPARE(bad.exitCode(), 2);
}

void TestPrinting::printDialogShowsItsPrinter()
{
    open(QStringLiteral("x"));
    // Shown as the user sees it, modal, and closed once it is up.
    m_app->dialogs().setBatch(false);
    bool seen = false;
    QString cut;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        poll.stop();
        seen = true;
        cut = testsupport::cutText(*dialog);
        // A dialog smaller than its size hint is reported together with any cut text.
        if (dialog->width() < dialog->sizeHint().width() || dialog->height() < dialog->sizeHint().height())
            cut += QStringLiteral(" smaller than its contents");
        dialog->reject();
    });
    poll.start(20);
    m_app->runCommand(QStringLiteral("PRINT"));
    // Batch mode is turned back on for the rest of the test, whatever the dialog showed.
    m_app->dialogs().setBatch(true);
    QVERIFY(seen);
    QVERIFY2(cut.isEmpty(), qPrintable(cut));
}

QTEST_MAIN(TestPrinting)
#include "tst_printing.moc"
