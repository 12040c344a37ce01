/*
 * Counts an HTML text's markers in one pass and formats them. scan walks every character, handing
 * each "<" to scanTag, which sorts it by the letter after it, and records pieces, image sources
 * and link targets. report turns the counts into fixed-layout CR LF lines, and printout wraps that
 * report with a heading, the date and time, and the image and link lists.
 */
#include "htmltools/properties.h"

#include "output/printlayout.h"

namespace properties {

namespace {
// Shown as the folder when the caption has no separator.
constexpr const char *NotSaved = "Not Saved!";
constexpr const char *PrintHeading = "Vornic HTML Web Page Stats Printout of :-";
constexpr const char *OwnershipNotice = "(c) 1997 Vornic Software";
constexpr const char *GraphicsHeading = "Graphics Used";
constexpr const char *LinksHeading = "Links Used";

// Upper-cases ASCII letters only; every other character is returned unchanged ('a' minus 32 is
// 'A').
char16_t upper(char16_t c) { return (c >= u'a' && c <= u'z') ? char16_t(c - 32) : c; }

/// Whether \a pattern (upper-case ASCII) stands at \a pos, letters in either case.
bool at(QStringView text, qsizetype pos, const char *pattern)
{
    // Only the text side is upper-cased, so patterns must be upper case; a pattern running past
    // the text end gives false.
    for (qsizetype i = 0; pattern[i]; ++i) {
        if (pos + i >= text.size() || upper(text[pos + i].unicode()) != char16_t(pattern[i]))
            return false;
    }
    return true;
}

void scanTag(QStringView text, qsizetype i, Counts &c)
{
    // The character after "<" picks the case; a "<" at the text end gives 0 and falls to the
    // default.
    const char16_t next = i + 1 < text.size() ? upper(text[i + 1].unicode()) : 0;
    switch (next) {
    // Only closing tags count here, not the opening tags they close.
    case u'/':
        ++c.pairedTags;
        break;
    case u'!':
        ++c.comments;
        break;
    case u'A':
        // The space keeps "<ADDRESS" from counting as a link; "<A" followed by any other letter
        // counts as neither.
        if (at(text, i, "<A "))
            ++c.links;
        else if (at(text, i, "<ADDRESS"))
            c.address = true;
        break;
    case u'B':
        // "<BR" is tried first; "<BODY" fails both bold patterns and reaches the body check.
        if (at(text, i, "<BR"))
            ++c.lineBreaks;
        else if (at(text, i, "<B>") || at(text, i, "<B "))
            ++c.bold;
        else if (at(text, i, "<BODY"))
            c.body = true;
        break;
    case u'P':
        if (at(text, i, "<P>") || at(text, i, "<P "))
            ++c.paragraphs;
        break;
    case u'H':
        if (at(text, i, "<HR"))
            ++c.rulers;
        else if (at(text, i, "<HEAD"))
            c.header = true;
        else if (at(text, i, "<HTML"))
            c.html = true;
        else if (i + 2 < text.size() && text[i + 2] >= u'1' && text[i + 2] <= u'6')
            ++c.headings[size_t(text[i + 2].unicode() - u'1')];
        break;
    case u'I':
        if (at(text, i, "<IMG"))
            ++c.images;
        else if (at(text, i, "<I>") || at(text, i, "<I "))
            ++c.italics;
        break;
    case u'T':
        if (at(text, i, "<TABLE"))
            ++c.tables;
        break;
    case u'F':
        if (at(text, i, "<FONT"))
            ++c.fontUse;
        break;
    default:
        break;
    }
}

// The leading space puts one blank between "__" and the number in report lines.
QString number(qsizetype n) { return u' ' + QString::number(n); }
QString yesNo(bool b) { return b ? QStringLiteral("YES") : QStringLiteral("NO"); }
}  // namespace

Scan scan(QStringView text)
{
    Scan s;
    s.length = text.size();
    Counts &c = s.counts;
    // Each ">" records a piece from the latest "<" (or 0) through it: "a>b<c>" gives {0, 2} and
    // {3, 3}; two ">" with no "<" between share a start.
    qsizetype tagStart = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t ch = text[i].unicode();
        switch (ch) {
        case u'<':
            scanTag(text, i, c);
            tagStart = i;
            break;
        case u'>':
            s.tags.append({tagStart, i - tagStart + 1});
            ++c.totalTags;
            break;
        // Counted so the report can give the size without carriage returns.
        case u'\r':
            ++c.crs;
            break;
        case u'C':
        case u'c':
            // Counted anywhere in the text, inside tags or not.
            if (at(text, i, "COLOR="))
                ++c.colourUse;
            break;
        case u'S':
        case u's':
            // An image source counts only with its opening quote; the closing
            // one is looked for from the second character after it.
            if (at(text, i, "SRC=\"")) {
                // For SRC="a.gif" at 0, open is 4, the search starts at 6, close is 10, and the
                // entry is the quoted "a.gif" with both quotes.
                const qsizetype open = i + 4;
                const qsizetype close = text.indexOf(u'"', open + 2);
                if (close >= 0)
                    s.images.append(text.mid(open, close - open + 1).toString());
            }
            break;
        case u'H':
        case u'h':
            if (at(text, i, "HREF=")) {
                ++c.hrefs;
                // from is the character after "="; the target runs to the first '"' or '>' after
                // it, both ends included. An unquoted target keeps its ">"; without either end
                // nothing is listed, though the HREF still counts.
                const qsizetype from = i + 5;
                qsizetype end = -1;
                for (qsizetype k = from + 1; k < text.size(); ++k) {
                    if (text[k] == u'"' || text[k] == u'>') {
                        end = k;
                        break;
                    }
                }
                if (end >= 0 && !text.mid(from).startsWith(u"\"\""))
                    s.links.append(text.mid(from, end - from + 1).toString());
            }
            break;
        default:
            break;
        }
    }
    return s;
}

// The piece in upper case, as the tags list shows it.
QString tagText(QStringView text, const Piece &piece) { return text.mid(piece.start, piece.length).toString().toUpper(); }

CaptionParts splitCaption(const QString &caption, QChar separator)
{
    // "web/page.htm" with '/' gives folder "web/" and name "page.htm".
    const qsizetype cut = caption.lastIndexOf(separator);
    if (cut < 0)
        return {QString(), caption};
    return {caption.left(cut + 1), caption.mid(cut + 1)};
}

QString report(const Scan &scan, const CaptionParts &caption)
{
    const Counts &c = scan.counts;
    // Whole kilobytes by integer division: 1500 bytes gives 1, shown as "( 1 Kb )"; under 1024 the
    // part is left out.
    const qsizetype kb = scan.length / 1024;
    const QString folder = caption.folder.isEmpty() ? QString::fromLatin1(NotSaved) : caption.folder;
    QStringList lines;
    lines << QStringLiteral("    Filename _______________ ") + caption.fileName
          << QStringLiteral("      Folder _______________ ") + folder
          << QStringLiteral("        Size _______________") + number(scan.length) + QStringLiteral(" bytes ")
                 + (kb > 0 ? u'(' + number(kb) + QStringLiteral(" Kb )") : QString())
          << QStringLiteral("        CR`s __ CR        __") + number(c.crs)
          << QStringLiteral(" Size - CR`s __ -CR       __") + number(scan.length - c.crs) + QStringLiteral(" bytes")
          << QStringLiteral("     Header? __ <HEAD>    __ ") + yesNo(c.header)
          << QStringLiteral("       HTML? __ <HTML>    __ ") + yesNo(c.html)
          << QStringLiteral("       Body? __ <BODY>    __ ") + yesNo(c.body)
          << QStringLiteral("    Address? __ <ADDRESS> __ ") + yesNo(c.address)
          << QStringLiteral("  Total Tags __ <>        __") + number(c.totalTags)
          << QStringLiteral(" Paired Tags __ </>       __") + number(c.pairedTags)
          << QStringLiteral("       Links __ <A>       __") + number(c.links)
          << QStringLiteral("      Images __ <IMG>     __") + number(c.images)
          << QStringLiteral("    Comments __ <!>       __") + number(c.comments)
          << QStringLiteral(" Line Breaks __ <BR>      __") + number(c.lineBreaks)
          << QStringLiteral("  Paragraphs __ <P>       __") + number(c.paragraphs)
          << QStringLiteral("      Rulers __ <HR>      __") + number(c.rulers);
    // Both %1 take the heading number, giving "<H1>" through "<H6>".
    for (int h = 0; h < 6; ++h)
        lines << QStringLiteral("   Heading %1 __ <H%1>      __").arg(h + 1) + number(c.headings[size_t(h)]);
    lines << QStringLiteral("  Colour use __ COLOR     __") + number(c.colourUse)
          << QStringLiteral("      Tables __ <TABLE>   __") + number(c.tables)
          << QStringLiteral("    Font use __ <FONT>    __") + number(c.fontUse)
          << QStringLiteral("        Bold __ <B>       __") + number(c.bold)
          << QStringLiteral("     Italics __ <I>       __") + number(c.italics)
          << QStringLiteral("       Links __ <HREF>    __") + number(c.hrefs);
    // Every line, the last one included, ends in CR LF.
    return lines.join(QLatin1String("\r\n")) + QLatin1String("\r\n");
}

QStringList printout(const QString &report, const QStringList &images, const QStringList &links,
                     const QString &caption, const QDateTime &when)
{
    const QString rule = printlayout::rule();
    const QString space = QStringLiteral(" ");
    QStringList lines;
    lines << QString::fromLatin1(PrintHeading) + QString(11, u' ') + QString::fromLatin1(OwnershipNotice)
          << QStringLiteral("( ") + caption + QStringLiteral(" )")
          << QStringLiteral("on the ") + printlayout::dateText(when.date()) + QStringLiteral(" at ")
                 + printlayout::timeText(when.time())
          << rule << space;
    // The report's closing CR LF leaves an empty last piece, removed so no blank line follows the
    // report.
    QStringList body = report.split(QLatin1String("\r\n"));
    if (!body.isEmpty() && body.last().isEmpty())
        body.removeLast();
    lines << body;
    // A list's section appears only when the list has entries; the links section closes with a
    // further rule.
    if (!images.isEmpty())
        lines << rule << space << QString::fromLatin1(GraphicsHeading) << rule << space << images;
    if (!links.isEmpty())
        lines << rule << space << QString::fromLatin1(LinksHeading) << rule << space << links << rule;
    return lines;
}

}  // namespace properties
