/*
 * Maps offsets in a text to 1-based lines and columns and back. The constructor scans the text
 * once and records three sorted lists: where each line starts, where its break starts, and each
 * high surrogate that opens a valid pair. placeOf and offsetOf binary-search these lists, and
 * surrogatesIn turns an offset span into a column span by taking one off for each pair.
 */
#include "pagecheck/textplaces.h"

#include <QChar>
#include <algorithm>

namespace pagecheck {

TextPlaces::TextPlaces(QStringView text) : m_size(text.size())
{
    m_starts.push_back(0);
    const char16_t *d = text.utf16();
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = d[i];
        // Fast path: a character above CR and below the surrogate range that is not U+2029 can
        // neither break a line nor start a pair.
        if (c > u'\r' && c < 0xD800 && c != QChar::ParagraphSeparator)
            continue;
        if (c == u'\n' || c == QChar::ParagraphSeparator) {
            m_breaks.push_back(i);
            m_starts.push_back(i + 1);
        } else if (c == u'\r') {
            m_breaks.push_back(i);
            // CR LF is one break. The LF is skipped, so the next line starts after it.
            if (i + 1 < n && d[i + 1] == u'\n')
                ++i;
            m_starts.push_back(i + 1);
        } else if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(d[i + 1])) {
            m_surrogates.push_back(i);
        }
    }
    // The last line ends at the text's end, so m_breaks holds one entry per line, just as m_starts
    // does.
    m_breaks.push_back(n);
}

qsizetype TextPlaces::lineEnd(size_t lineIndex) const { return m_breaks[lineIndex]; }

qsizetype TextPlaces::surrogatesIn(qsizetype from, qsizetype to) const
{
    if (to <= from)
        return 0;
    const auto a = std::lower_bound(m_surrogates.begin(), m_surrogates.end(), from);
    const auto b = std::lower_bound(a, m_surrogates.end(), to);
    return b - a;
}

TextPlaces::Place TextPlaces::placeOf(qsizetype offset) const
{
    offset = std::clamp<qsizetype>(offset, 0, m_size);
    const size_t line = size_t(std::upper_bound(m_starts.begin(), m_starts.end(), offset) - m_starts.begin()) - 1;
    const qsizetype start = m_starts[line];
    return {int(line) + 1, int(offset - start - surrogatesIn(start, offset)) + 1};
}

qsizetype TextPlaces::offsetOf(int line, int column) const
{
    if (line < 1)
        return 0;
    const size_t index = std::min(size_t(line - 1), m_starts.size() - 1);
    const qsizetype start = m_starts[index];
    const qsizetype end = lineEnd(index);
    const qsizetype wanted = std::max(column, 1) - 1;
    // Each surrogate pair before the place moves it one further; a few rounds settle it.
    qsizetype offset = start + wanted;
    for (;;) {
        // Example: start 10, column 3 and a pair at 10. Offset 12 gives next 13; surrogatesIn(10,
        // 13) is still 1, so 13 is returned.
        const qsizetype next = start + wanted + surrogatesIn(start, std::min(offset, end));
        if (next == offset || next > end)
            return std::min(next, end);
        offset = next;
    }
}

}  // namespace pagecheck
