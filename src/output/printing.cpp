/*
 * Prints a document's text as monospaced lines to a printer or to PDF files, and registers PRINT
 * and PRINTERSETUP. printDocument applies the kept PrintSetup to a fresh QPrinter and asks choose
 * for copies and range. sendJobs then builds one printout per copy and paints it with printLines,
 * either on the printer or through printToPdf. PrintSetup, held in the app state, is shared:
 * printerSetup stores the chosen printer and layout there, and sendJobs counts the jobs written to
 * the run's PDF file there.
 */
#include "output/printing.h"

#include "command/actionenv.h"
#include "command/appstate.h"
#include "command/busypointer.h"
#include "command/dispatcher.h"
#include "command/keywords.h"
#include "document/documentwindow.h"
#include "document/editorpane.h"
#include "output/printlayout.h"
#include "output/printsetup.h"
#include "platform/dialogrunner.h"
#include "platform/messages.h"

#include <QDateTime>
#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>

namespace printing {

namespace {
// The type starts at 10 pt and is never shrunk below 5 pt.
constexpr qreal FontPoints = 10;
constexpr qreal SmallestFontPoints = 5;
/// The margin of a page whose margins are all narrower than NarrowMarginMm
/// (a PDF file gets 3.5 mm): text so near the paper's edge reads badly and
/// no printer reaches it.
constexpr qreal MarginMm = 15;
constexpr qreal NarrowMarginMm = 5;
}

void applySetup(QPrinter &printer, const PrintSetup &setup)
{
    // An empty name or an invalid layout keeps the printer's own default.
    if (!setup.printerName.isEmpty())
        printer.setPrinterName(setup.printerName);
    if (setup.pageLayout.isValid())
        printer.setPageLayout(setup.pageLayout);
}

std::optional<Choice> choose(ActionEnv &env, QPrinter &printer, bool offerSelection)
{
    if (!env.state.part<PrintSetup>().outputPdf.isEmpty())
        return Choice{};
    QPrintDialog dialog(&printer, env.documents.dialogParent());
    QAbstractPrintDialog::PrintDialogOptions options = QAbstractPrintDialog::PrintToFile
                                                       | QAbstractPrintDialog::PrintShowPageSize;
    if (offerSelection)
        options |= QAbstractPrintDialog::PrintSelection;
    dialog.setOptions(options);
    if (env.dialogs.run(dialog) != QDialog::Accepted)
        return std::nullopt;
    Choice choice;
    // A copy count below 1 still yields one job.
    choice.copies = std::max(1, printer.copyCount());
    choice.selection = offerSelection && printer.printRange() == QPrinter::Selection;
    // One job per copy: the printer must not multiply each job again.
    printer.setCopyCount(1);
    return choice;
}

bool printLines(QPagedPaintDevice &printer, const QStringList &printout)
{
    // Set here, as choosing a PDF file for the job gives the printer a new page layout.
    const QMarginsF margins = printer.pageLayout().margins(QPageLayout::Millimeter);
    // Margins are replaced with 15 mm only when all four are under 5 mm, such as the 3.5 mm of a
    // PDF; one wider margin keeps the whole layout.
    if (std::max({margins.left(), margins.top(), margins.right(), margins.bottom()}) < NarrowMarginMm)
        printer.setPageMargins(QMarginsF(MarginMm, MarginMm, MarginMm, MarginMm), QPageLayout::Millimeter);
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    QFont font(QStringLiteral("Monospace"));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    // The printout's rules stand on one line each: a narrow page takes a smaller type.
    auto columnsAt = [&](qreal points) {
        font.setPointSizeF(points);
        painter.setFont(font);
        // The column count is the printable width over the advance of 'M', with both clamped to at
        // least 1 so no division by zero occurs.
        return std::max(1, printer.width() / std::max(1, painter.fontMetrics().horizontalAdvance(u'M')));
    };
    qreal points = FontPoints;
    int columns = columnsAt(points);
    // The size shrinks by 5% per step (10, 9.5, 9.025 …) until a rule fits, stopping at 5 pt even
    // if it still does not fit.
    while (columns < printlayout::RuleLength && points > SmallestFontPoints)
        columns = columnsAt(points = std::max(SmallestFontPoints, points * 0.95));
    const QFontMetrics metrics = painter.fontMetrics();
    const int lineHeight = std::max(1, metrics.lineSpacing());
    const int rows = std::max(1, printer.height() / lineHeight);
    int row = 0;
    for (const QString &line : printlayout::paperLines(printout, columns)) {
        // A page break happens only when another line remains, so no blank trailing page is
        // emitted.
        if (row == rows) {
            if (!printer.newPage())
                return false;
            row = 0;
        }
        if (!line.isEmpty())
            painter.drawText(0, row * lineHeight + metrics.ascent(), line);
        ++row;
    }
    return painter.end();
}

namespace {
/// One job into a PDF file written through a file of its own, so that a file
/// that cannot be created or written (a missing folder, a full disk) is known,
/// with the system's reason; the printer's own PDF output drops both.
bool printToPdf(const QPrinter &printer, const QString &path, const QStringList &printout, QString *error)
{
    QFile file(path);
    auto fail = [&] {
        if (error)
            *error = path + QStringLiteral(": ") + file.errorString();
        return false;
    };
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return fail();
    {
        // The writer lives in an inner scope, so it is gone before the file is flushed and
        // checked.
        QPdfWriter writer(&file);
        writer.setResolution(printer.resolution());
        writer.setPageLayout(printer.pageLayout());
        writer.setTitle(printer.docName());
        writer.setCreator(printer.creator());
        if (!printLines(writer, printout))
            return fail();
    }
    if (!file.flush())
        return fail();
    file.close();
    // close() can still fail; the || turns that into fail(), which fills error and returns false.
    return file.error() == QFileDevice::NoError || fail();
}
}  // namespace

bool sendJobs(PrintSetup &setup, QPrinter &printer, int copies, const std::function<QStringList()> &makePrintout,
              QString *error)
{
    const bool toRunFile = !setup.outputPdf.isEmpty();
    // The dialog-chosen PDF name is read before the loop, because the loop itself sets the
    // printer's output file name.
    const QString chosenFile = printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName() : QString();
    for (int copy = 1; copy <= copies; ++copy) {
        QString pdf;
        if (toRunFile)
            pdf = printlayout::numberedPdfPath(setup.outputPdf, ++setup.jobsWritten);
        else if (!chosenFile.isEmpty())
            pdf = printlayout::numberedPdfPath(chosenFile, copy);
        if (!pdf.isEmpty()) {
            // The page layout of a PDF job, as the printer gives it for a PDF file.
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
        }
        // makePrintout runs once per job, so each copy gets a fresh printout, with a fresh time
        // stamp in printDocument.
        const bool sent = pdf.isEmpty() ? printLines(printer, makePrintout())
                                        : printToPdf(printer, pdf, makePrintout(), error);
        if (!sent)
            return false;
    }
    return true;
}

QString failureText(const QString &reason)
{
    return reason.isEmpty() ? QString::fromLatin1(PrinterError) : QString::fromLatin1(PrinterError) + "\r\n" + reason;
}

void printDocument(ActionEnv &env)
{
    DocumentWindow *doc = env.documents.activeDocument();
    EditorPane *pane = env.documents.currentPane();
    if (!doc || !pane)
        return;
    QPrinter printer(QPrinter::HighResolution);
    applySetup(printer, env.state.part<PrintSetup>());
    const auto choice = choose(env, printer, true);
    if (!choice)
        return;
    const QString caption = doc->caption();
    const QString text = choice->selection ? pane->selText() : pane->text();
    // The busy pointer covers the jobs only and ends before any failure message is shown.
    BusyPointer busy(env.documents);
    QString reason;
    const bool sent = sendJobs(
        env.state.part<PrintSetup>(), printer, choice->copies,
        [&] { return printlayout::documentPrintout(caption, text, QDateTime::currentDateTime()); }, &reason);
    busy.end();
    if (!sent)
        env.messages.showFailure(failureText(reason));
}

void printerSetup(ActionEnv &env)
{
    QPrinter printer(QPrinter::HighResolution);
    applySetup(printer, env.state.part<PrintSetup>());
    QPageSetupDialog dialog(&printer, env.documents.dialogParent());
    if (env.dialogs.run(dialog) != QDialog::Accepted)
        return;
    // The name and layout are stored only on accept; each later PRINT builds a new printer from
    // them through applySetup.
    env.state.part<PrintSetup>().printerName = printer.printerName();
    env.state.part<PrintSetup>().pageLayout = printer.pageLayout();
}

}  // namespace printing

void registerPrintActions(ActionEnv &env)
{
    // The actions hold a pointer to env, so env must outlive the dispatcher's use of them.
    ActionEnv *e = &env;
    env.dispatcher.setAction(QLatin1String(kw::Print), [e](CommandContext &) { printing::printDocument(*e); });
    env.dispatcher.setAction(QLatin1String(kw::Printersetup), [e](CommandContext &) { printing::printerSetup(*e); });
}
