#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTime>

/// The printout of a document as lines of text, and how those lines stand
/// on paper.
namespace printlayout {

constexpr int RuleLength = 93;
constexpr char16_t FormFeed = 12;

/// The rule of underscores under a heading.
QString rule();
/// Month-day-year with two-digit month and day, e.g. 06-30-1997.
QString dateText(const QDate &date);
/// Hours:minutes:seconds on the 24-hour clock.
QString timeText(const QTime &time);

/// The lines sent for one copy of a document: the header, the body cut after
/// every LF (each body line keeps its own CR LF; what follows the last LF is
/// one more line), a CR LF line, the rule and the form feed that ends the job.
QStringList documentPrintout(const QString &caption, const QString &text, const QDateTime &when);

/// The lines as they stand on the paper, \a columns characters wide: a line
/// break at the end of a sent line ends that line, tabs are expanded to
/// eights, longer lines continue on the next line, and a form feed ends the
/// printout (nothing after it is printed).
QStringList paperLines(const QStringList &printout, int columns);

/// The file that job \a job (from 1) writes when jobs go to \a pdfPath: the
/// path itself for the first, "name-2.pdf", "name-3.pdf" ... after it.
QString numberedPdfPath(const QString &pdfPath, int job);

}  // namespace printlayout
