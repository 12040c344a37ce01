/*
 * Works out where long lines are cut into chunks, and converts between document positions, which
 * count each chunk break, and text positions, which do not. One environment value of 4 or more
 * sets both the chunk length and the line limit. ChunkMap keeps break positions sorted so single
 * conversions use binary search, while Walk converts ascending runs in one forward pass.
 */
#include "document/linechunks.h"

#include <algorithm>
#include <cstring>

namespace linechunks {

namespace {
int lengthFromEnvironment()
{
    bool ok = false;
    const int fromEnvironment = qEnvironmentVariableIntValue("VORNIC_CHUNK_LENGTH", &ok);
    // Unparsable values and values below 4 count as unset.
    return ok && fromEnvironment >= 4 ? fromEnvironment : 0;
}
}  // namespace

int chunkLength()
{
    const int set = lengthFromEnvironment();
    return set > 0 ? set : DefaultLength;
}

int lineLimit()
{
    const int set = lengthFromEnvironment();
    return set > 0 ? set : DefaultLineLimit;
}

std::vector<int> cutPoints(QStringView line, int length)
{
    std::vector<int> cuts;
    length = std::max(length, 4);
    const int size = int(line.size());
    int start = 0;
    while (size - start > length) {
        int cut = start + length;
        // A cut after a tag's end or a blank reads better; look back a quarter chunk.
        for (int i = cut; i > start + length - length / 4; --i) {
            const QChar before = line[i - 1];
            if (before == u'>' || before == u' ' || before == u'\t') {
                cut = i;
                break;
            }
        }
        // cut is always below size here, since more than length characters remain; stepping back
        // keeps a surrogate pair in one chunk.
        if (line[cut].isLowSurrogate() && line[cut - 1].isHighSurrogate())
            --cut;
        cuts.push_back(cut);
        start = cut;
    }
    return cuts;
}

int ChunkMap::breaksBefore(int position) const
{
    return int(std::lower_bound(m_breaks.begin(), m_breaks.end(), position) - m_breaks.begin());
}

int ChunkMap::toDocument(int textPosition) const
{
    // Break k sits at text position m_breaks[k] - k; count the breaks strictly before.
    int lo = 0;
    int hi = int(m_breaks.size());
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (m_breaks[size_t(mid)] - mid < textPosition)
            lo = mid + 1;
        else
            hi = mid;
    }
    return textPosition + lo;
}

void ChunkMap::toDocument(std::vector<Range> &ranges) const
{
    Walk walk(*this);
    for (Range &r : ranges) {
        const int from = walk.toDocument(r.from);
        // from is mapped before to, so the walk sees each range's positions in ascending order.
        r = {from, walk.toDocument(r.to)};
    }
}

QString ChunkMap::strip(QString documentText, int from) const
{
    auto it = std::lower_bound(m_breaks.begin(), m_breaks.end(), from);
    const qsizetype size = documentText.size();
    // With no break inside the slice the text comes back unchanged.
    if (it == m_breaks.end() || *it - from >= size)
        return documentText;
    char16_t *d = reinterpret_cast<char16_t *>(documentText.data());
    // out is where the next kept character goes; in starts one past a break, which skips the break
    // character.
    qsizetype out = *it - from;
    // The text between one break and the next moves down in one piece.
    while (it != m_breaks.end() && *it - from < size) {
        const qsizetype in = *it - from + 1;
        ++it;
        const qsizetype end = it != m_breaks.end() && *it - from < size ? *it - from : size;
        std::memmove(d + out, d + in, size_t(end - in) * sizeof(char16_t));
        out += end - in;
    }
    documentText.truncate(out);
    return documentText;
}

}  // namespace linechunks
