/*
 * Holds the text steps behind Find, Replace All and Go to Line, working on a pane's text passed in
 * as a QStringView with 0-based offsets. findStep turns the caret and the shared SearchState into
 * a start and calls findDown or findUp. A Replace All pass calls replaceMatches for ascending
 * match offsets, replaceRuns to group them into edits that cross no line break, replacedRun for
 * each edit's new text and caretAfterPass for the caret. lineStart uses leadingNumber to read a
 * typed answer and walks CR LF breaks to a line start.
 */
#include "search/search.h"

#include <QtGlobal>
#include <algorithm>
#include <cmath>
#include <iterator>

namespace search {

namespace {
// The largest 32-bit signed integer as a double: lineStart reports any number above it as TooHigh.
constexpr double HighestLine = 2147483647.0;
}

qsizetype startOffset(qsizetype selStart, const SearchState &state)
{
    // The caret moves on by one only after a step has already run; right after the Find dialog
    // opens, firstSearch keeps a match at the caret findable. For example, selStart 10 with
    // lastMatch 10 and firstSearch false gives 11.
    const bool onLastMatch = selStart == state.lastMatch && !state.firstSearch;
    return selStart + (onLastMatch ? 1 : 0);
}

qsizetype findDown(QStringView text, QStringView what, qsizetype from, Qt::CaseSensitivity cs)
{
    // A start past the last place where the text still fits gives -1; for example, text of 5 and
    // what of 3 allows starts up to 2.
    if (what.isEmpty() || from < 0 || from > text.size() - what.size())
        return -1;
    return text.indexOf(what, from, cs);
}

qsizetype findUp(QStringView text, QStringView what, qsizetype last, Qt::CaseSensitivity cs)
{
    if (what.isEmpty() || last < 0 || what.size() > text.size())
        return -1;
    // A negative start would count from the end; past the last fitting start nothing more can match.
    return text.lastIndexOf(what, std::min(last, text.size() - what.size()), cs);
}

qsizetype findStep(QStringView text, qsizetype selStart, const SearchState &state)
{
    const qsizetype s = startOffset(selStart, state);
    const Qt::CaseSensitivity cs = state.matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
    if (state.direction == SearchDirection::Down)
        return findDown(text, state.text, s, cs);
    // Upward the search begins two before s, so with the caret at 5 and not on the last match, the
    // greatest start tried is 3.
    return findUp(text, state.text, s - 2, cs);
}

QList<qsizetype> replaceMatches(QStringView text, QStringView find, qsizetype start, bool up,
                                Qt::CaseSensitivity cs)
{
    QList<qsizetype> matches;
    if (find.isEmpty())
        return matches;
    const qsizetype len = find.size();
    if (up) {
        // Each next search ends before the previous match starts (p - len), so matches never
        // overlap. For example, "aa" in "aaaa" from start 6 finds 2 and then 0.
        for (qsizetype p = findUp(text, find, start - 2, cs); p >= 0; p = findUp(text, find, p - len, cs))
            matches.append(p);
        // Upward matches are collected highest first, so they are reversed to ascending order.
        std::reverse(matches.begin(), matches.end());
    } else {
        // Downward the search resumes at the previous match's end: "aa" in "aaa" gives only 0.
        for (qsizetype p = findDown(text, find, start, cs); p >= 0; p = findDown(text, find, p + len, cs))
            matches.append(p);
    }
    return matches;
}

namespace {
/// Appends text[from, to) with the matches [begin, end) in it replaced.
void appendReplaced(QString &out, QStringView text, qsizetype from, qsizetype to, const qsizetype *begin,
                    const qsizetype *end, qsizetype findLength, QStringView replacement)
{
    // Reserves room for the span plus the size change of each replacement; matches must be
    // ascending and lie within [from, to).
    out.reserve(out.size() + (to - from) + (end - begin) * (replacement.size() - findLength));
    for (const qsizetype *m = begin; m != end; ++m) {
        out.append(text.mid(from, *m - from));
        out.append(replacement);
        from = *m + findLength;
    }
    out.append(text.mid(from, to - from));
}

constexpr char16_t LineBreaks[] = {u'\r', u'\n', QChar::ParagraphSeparator};

bool hasLineBreak(QStringView text)
{
    return std::any_of(std::begin(LineBreaks), std::end(LineBreaks), [&](char16_t c) { return text.contains(c); });
}

/// The first line break at or after a position, for positions that only grow:
/// each kind of break is searched for again only once the walk has passed it,
/// so the whole walk reads the text about once for each kind.
class NextLineBreak
{
public:
    explicit NextLineBreak(QStringView text) : m_text(text) {}
    qsizetype from(qsizetype position)
    {
        // The text size stands for "no break ahead".
        qsizetype first = m_text.size();
        for (size_t i = 0; i < std::size(LineBreaks); ++i) {
            // -2 (never searched) is below any position, so the first call searches every kind;
            // None (-1) marks a kind absent from the rest of the text, which is never searched
            // again.
            if (m_next[i] != None && m_next[i] < position)
                m_next[i] = m_text.indexOf(QChar(LineBreaks[i]), position);
            if (m_next[i] != None)
                first = std::min(first, m_next[i]);
        }
        return first;
    }

private:
    static constexpr qsizetype None = -1;
    QStringView m_text;
    qsizetype m_next[std::size(LineBreaks)] = {-2, -2, -2};  // before the first search
};
}  // namespace

QString replaced(QStringView text, const QList<qsizetype> &matches, qsizetype findLength, QStringView replacement)
{
    QString out;
    appendReplaced(out, text, 0, text.size(), matches.constData(), matches.constData() + matches.size(), findLength,
                   replacement);
    return out;
}

QList<ReplaceRun> replaceRuns(QStringView text, const QList<qsizetype> &matches, qsizetype findLength)
{
    QList<ReplaceRun> runs;
    if (matches.isEmpty())
        return runs;
    // Every match is the same text (case aside), so either all of them hold a line break or none does.
    const bool breakInMatch = hasLineBreak(text.mid(matches.first(), findLength));
    NextLineBreak nextBreak(text);
    ReplaceRun run;
    for (qsizetype i = 1; i < matches.size(); ++i) {
        // A run closes when a break lies between one match's end and the next match's start. For
        // "ab ab\r\nab" with matches 0, 3, 7 and length 2, the break at 5 is not before 3 but is
        // before 7, which gives runs {0,1} and {2,2}.
        if (breakInMatch || nextBreak.from(matches[i - 1] + findLength) < matches[i]) {
            runs.append(run);
            run.first = i;
        }
        run.last = i;
    }
    runs.append(run);
    return runs;
}

QString replacedRun(QStringView text, const QList<qsizetype> &matches, ReplaceRun run, qsizetype findLength,
                    QStringView replacement)
{
    QString out;
    const qsizetype *m = matches.constData();
    // The edited span runs from the first match's start to the last match's end, so the text
    // around it stays untouched.
    appendReplaced(out, text, m[run.first], m[run.last] + findLength, m + run.first, m + run.last + 1, findLength,
                   replacement);
    return out;
}

qsizetype caretAfterPass(const QList<qsizetype> &matches, qsizetype findLength, qsizetype replacementLength,
                         bool up)
{
    if (matches.isEmpty())
        return 0;
    if (up)
        return matches.first() + replacementLength;
    // Going down, each earlier match shifts the last one by the change in length; matches 2 and 10
    // with find length 3 and replacement length 5 give 10 + 2 + 5 = 17.
    const qsizetype shift = (matches.size() - 1) * (replacementLength - findLength);
    return matches.last() + shift + replacementLength;
}

double leadingNumber(QStringView answer)
{
    qsizetype i = 0;
    const qsizetype n = answer.size();
    while (i < n && (answer[i] == u' ' || answer[i] == u'\t'))
        ++i;
    const qsizetype begin = i;
    if (i < n && (answer[i] == u'+' || answer[i] == u'-'))
        ++i;
    auto digits = [&] {
        const qsizetype from = i;
        while (i < n && answer[i] >= u'0' && answer[i] <= u'9')
            ++i;
        return i - from;
    };
    qsizetype count = digits();
    if (i < n && answer[i] == u'.') {
        ++i;
        count += digits();
    }
    // A sign or point without digits, such as "." or "-", counts as no number.
    if (count == 0)
        return 0;
    // An exponent counts only when digits follow it.
    if (i < n && (answer[i] == u'e' || answer[i] == u'E')) {
        // mark lets "3e" or "3e+" fall back to "3".
        const qsizetype mark = i++;
        if (i < n && (answer[i] == u'+' || answer[i] == u'-'))
            ++i;
        if (digits() == 0)
            i = mark;
    }
    bool ok = false;
    const double value = answer.mid(begin, i - begin).toString().toDouble(&ok);
    if (ok && std::isfinite(value))
        return value;
    // Only a number too large for a double fails here: keep its sign.
    return answer[begin] == u'-' ? -HighestLine : HighestLine * 2;
}

LineLookup lineStart(QStringView text, QStringView answer)
{
    const double value = leadingNumber(answer);
    if (value == 0)
        return {LineLookup::Outcome::Top, 0};
    if (value > HighestLine)
        return {LineLookup::Outcome::TooHigh, 0};
    // Fractions round to the nearest line: 2.5 becomes 3, and 0.7 becomes 1.
    const qint64 line = std::llround(value);
    if (line <= 1)
        return {LineLookup::Outcome::Found, 0};
    qsizetype cr = -1;
    // Finds the CR of the break that ends line - 1; one CR too few means the line does not exist.
    for (qint64 i = 1; i < line; ++i) {
        cr = text.indexOf(u'\r', cr + 1);
        if (cr < 0)
            return {LineLookup::Outcome::NoSuchLine, 0};
    }
    const qsizetype start = std::min(cr + 2, text.size());
    // The line exists when a break ends it or text follows the previous break.
    if (start < text.size() || text.indexOf(u'\r', cr + 1) >= 0)
        return {LineLookup::Outcome::Found, start};
    return {LineLookup::Outcome::NoSuchLine, 0};
}

}  // namespace search
