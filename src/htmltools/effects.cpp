/*
 * Pure text transforms behind the selection effects and line tools: FONT-tag wrapping of
 * characters, indenting, finding the current line, and splitting, sorting and rejoining lines.
 * Every function takes views and returns new strings or spans without touching a pane. unitLength
 * keeps surrogate pairs and CR LF pairs whole, so the tag effects never split them.
 */
#include "htmltools/effects.h"

#include <algorithm>

namespace effects {

namespace {

constexpr QLatin1String FontClose("</FONT>");

// Length of the character unit at \a i: a surrogate pair or a CR LF pair is one unit.
qsizetype unitLength(QStringView text, qsizetype i)
{
    if (i + 1 < text.size()) {
        if (text[i].isHighSurrogate() && text[i + 1].isLowSurrogate())
            return 2;
        if (text[i] == u'\r' && text[i + 1] == u'\n')
            return 2;
    }
    return 1;
}

}  // namespace

QString bigFirst(QStringView selection)
{
    if (selection.isEmpty())
        return QString();
    // A line break is one character here: splitting its CR from its LF would
    // give the pane two line breaks.
    const qsizetype first = unitLength(selection, 0);
    QString out = QLatin1String("<FONT SIZE=+2>");
    out += selection.left(first);
    out += FontClose;
    out += selection.mid(first);
    return out;
}

QString bigAll(QStringView selection)
{
    QString out;
    bool wordStart = true;
    for (qsizetype i = 0; i < selection.size(); ++i) {
        const QChar c = selection[i];
        if (wordStart) {
            // wordStart stays true across spaces, so leading spaces and all but the first space of
            // a run are skipped: "a  b" gives a tagged "a", one space, then a tagged "b".
            if (c == u' ')
                continue;
            const qsizetype len = unitLength(selection, i);
            out += QLatin1String("<FONT SIZE=+3>");
            out += selection.mid(i, len);
            out += FontClose;
            // Steps over the rest of a two-unit character; the loop's ++i then lands just after
            // it.
            i += len - 1;
            wordStart = false;
        } else {
            out += c;
            if (c == u' ')
                wordStart = true;
        }
    }
    return out;
}

QString wave(QStringView selection)
{
    // Sizes cycle by step: the fifth unit starts again at 3. A CR LF pair takes one step and one
    // tag.
    static constexpr int Sizes[] = {3, 2, 1, 2};
    QString out;
    int step = 0;
    for (qsizetype i = 0; i < selection.size();) {
        const qsizetype len = unitLength(selection, i);
        out += QLatin1String("<FONT SIZE=+") + QString::number(Sizes[step % 4]) + u'>';
        out += selection.mid(i, len);
        out += FontClose;
        ++step;
        i += len;
    }
    return out;
}

Indent indent(QStringView text, qsizetype selStart, qsizetype selLength)
{
    static constexpr QLatin1String Six("      ");
    // The start is clamped into the text and the end is never before the start. The start then
    // moves back to just after the preceding LF, so a selection that begins mid-line covers its
    // whole first line.
    qsizetype start = std::clamp<qsizetype>(selStart, 0, text.size());
    const qsizetype end = std::clamp<qsizetype>(selStart + selLength, start, text.size());
    while (start > 0 && text[start - 1] != u'\n')
        --start;
    const QStringView selected = text.mid(start, end - start);
    QString out = Six;
    out.reserve(selected.size() + 6 * 16);
    qsizetype from = 0;
    // Six spaces follow every LF, even a final one: "a\nb\n" gives six spaces, "a\n", six spaces,
    // "b\n", and six more spaces.
    for (qsizetype lf = selected.indexOf(u'\n'); lf >= 0; lf = selected.indexOf(u'\n', lf + 1)) {
        out += selected.mid(from, lf + 1 - from);
        out += Six;
        from = lf + 1;
    }
    out += selected.mid(from);
    return {{start, end - start}, out};
}

tagmatch::Span currentLine(QStringView text, qsizetype caret)
{
    caret = std::clamp<qsizetype>(caret, 0, text.size());
    // The line starts after the line break before the caret; a caret at the
    // start of a line belongs to that line, not to the one before it.
    const qsizetype lf = caret > 0 ? text.lastIndexOf(u'\n', caret - 1) : -1;
    const qsizetype start = lf + 1;
    const qsizetype next = text.indexOf(u'\n', caret);
    const qsizetype end = next < 0 ? text.size() : next + 1;
    return {start, end - start};
}

QStringList splitLines(QStringView text)
{
    QStringList lines;
    qsizetype from = 0;
    // Only CR splits; a bare LF stays inside a line. "a\r\nb\r" gives "a" and "b", with no empty
    // last line. "\r\r" gives two empty lines.
    for (qsizetype cr = text.indexOf(u'\r'); cr >= 0; cr = text.indexOf(u'\r', from)) {
        lines << text.mid(from, cr - from).toString();
        from = cr + 1;
        if (from < text.size() && text[from] == u'\n')
            ++from;
    }
    if (from < text.size())
        lines << text.mid(from).toString();
    return lines;
}

QStringList sortedLines(QStringList lines)
{
    // The sort is stable, so lines equal apart from case keep their input order.
    std::stable_sort(lines.begin(), lines.end(),
                     [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return lines;
}

QString joinSorted(const QStringList &sortedAscending, bool descending)
{
    QString out;
    // Descending reads the ascending list from the end, so lines equal apart from case come out in
    // reverse input order.
    for (qsizetype i = 0; i < sortedAscending.size(); ++i)
        out += sortedAscending[descending ? sortedAscending.size() - 1 - i : i] + QLatin1String("\r\n");
    return out;
}

}  // namespace effects
