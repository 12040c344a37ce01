/*
 * Builds the text lines of one print job and works out how those lines land on paper of a fixed
 * width. documentPrintout gives a header, then the body cut after each LF, then a trailer that
 * ends in a form feed. paperLines takes such a list and turns it back into wrapped paper lines,
 * stopping at the first form feed. numberedPdfPath names the file each job writes when a batch
 * sends every job to one PDF path.
 */
#include "output/printlayout.h"

#include <QFileInfo>

namespace printlayout {

namespace {
constexpr const char *Title = "Vornic HTML 97";
constexpr const char *TitleTail = " Printout of HTML :";
constexpr int TabWidth = 8;
}  // namespace

QString rule() { return QString(RuleLength, u'_'); }

QString dateText(const QDate &date) { return date.toString(QStringLiteral("MM-dd-yyyy")); }

QString timeText(const QTime &time) { return time.toString(QStringLiteral("HH:mm:ss")); }

QStringList documentPrintout(const QString &caption, const QString &text, const QDateTime &when)
{
    QStringList lines;
    lines << QString::fromLatin1(Title) + QString::fromLatin1(TitleTail)
          << QStringLiteral("( ") + caption + QStringLiteral(" ) on the ") + dateText(when.date())
                 + QStringLiteral(" at ") + timeText(when.time())
          << rule() << QStringLiteral(" ");
    // Each cut keeps its LF (and any CR before it), so "a\r\nb" gives "a\r\n" and "b". Empty text
    // adds no body lines.
    qsizetype from = 0;
    for (;;) {
        const qsizetype lf = text.indexOf(u'\n', from);
        if (lf < 0)
            break;
        lines << text.mid(from, lf - from + 1);
        from = lf + 1;
    }
    // Text after the last LF is one more line. Text that ends in an LF adds nothing here.
    if (from < text.size())
        lines << text.mid(from);
    lines << QStringLiteral("\r\n") << rule() << QString(QChar(FormFeed));
    return lines;
}

QStringList paperLines(const QStringList &printout, int columns)
{
    // At least one column, so the wrapping loop always moves forward.
    columns = std::max(columns, 1);
    QStringList out;
    for (const QString &sent : printout) {
        QStringView line(sent);
        // A form feed cuts the line there. Nothing after it on this line, or on any later line, is
        // printed.
        const qsizetype feed = line.indexOf(QChar(FormFeed));
        const bool ends = feed >= 0;
        if (ends)
            line = line.left(feed);
        if (line.endsWith(u"\r\n"))
            line.chop(2);
        else if (line.endsWith(u'\n') || line.endsWith(u'\r'))
            line.chop(1);
        // A line that holds only the form feed takes no paper line. Text before a feed still
        // prints.
        if (!(ends && line.isEmpty())) {
            QString expanded;
            expanded.reserve(line.size());
            for (const QChar c : line) {
                if (c == u'\t')
                    expanded.append(QString(TabWidth - expanded.size() % TabWidth, u' '));
                else if (c == u'\r' || c == u'\n')
                    expanded.append(u' ');
                else
                    expanded.append(c);
            }
            // An empty line still takes one paper line, since the loop below adds none for it.
            // With columns 4, "abcdefghij" gives "abcd", "efgh", "ij".
            if (expanded.isEmpty())
                out << expanded;
            for (qsizetype i = 0; i < expanded.size(); i += columns)
                out << expanded.mid(i, columns);
        }
        if (ends)
            break;
    }
    return out;
}

QString numberedPdfPath(const QString &pdfPath, int job)
{
    if (job <= 1)
        return pdfPath;
    const QFileInfo info(pdfPath);
    // "out.pdf" with job 3 gives "out-3.pdf". A path with no suffix, such as "out", gives "out-3".
    const QString suffix = info.suffix().isEmpty() ? QString() : u'.' + info.suffix();
    const QString base = pdfPath.left(pdfPath.size() - suffix.size());
    return base + u'-' + QString::number(job) + suffix;
}

}  // namespace printlayout
