#pragma once

#include <QStringList>
#include <functional>
#include <optional>

struct ActionEnv;
struct PrintSetup;
class QPagedPaintDevice;
class QPrinter;

/// Registers PRINT and PRINTERSETUP with the dispatcher.
void registerPrintActions(ActionEnv &env);

/// Printing plain text: the printer choices of the run, the print dialog and
/// the jobs sent to the printer or to a PDF file.
namespace printing {

constexpr const char *PrinterError = "Error with contacting printer";

/// What the print dialog chose.
struct Choice {
    int copies = 1;
    bool selection = false;
};

/// Sets \a printer up from the choices kept for the run.
void applySetup(QPrinter &printer, const PrintSetup &setup);

/// Asks for printer, copies and (with \a offerSelection) the range. When the
/// run's jobs go to a PDF file no dialog is shown: one copy of everything.
/// Empty when the user cancels.
std::optional<Choice> choose(ActionEnv &env, QPrinter &printer, bool offerSelection);

/// Paints one job: the printout's lines as they stand on paper, in a
/// fixed-pitch font, page after page. False when the printer cannot be used.
bool printLines(QPagedPaintDevice &printer, const QStringList &printout);

/// Sends \a copies jobs, each made by \a makePrintout; jobs that go to a PDF
/// file (the run's or the one chosen in the dialog) get numbered files from
/// the second on. False as soon as a job fails; jobs sent stay sent. A PDF
/// file that cannot be written leaves its name and the reason in \a error.
bool sendJobs(PrintSetup &setup, QPrinter &printer, int copies, const std::function<QStringList()> &makePrintout,
              QString *error = nullptr);

/// The message of a failed print: PrinterError, and the reason on a line of its own when one is known.
QString failureText(const QString &reason);

/// PrintDocument: the active document (or its selection) with header and footer.
void printDocument(ActionEnv &env);
/// PrinterSetup: the platform's page and printer setup; cancel is ignored.
void printerSetup(ActionEnv &env);

}  // namespace printing
