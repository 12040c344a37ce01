#include "storage/lineends.h"

#include <QHash>
#include <algorithm>
#include <array>
#include <bit>
#include <vector>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace lineends {

namespace {
const QString CrLf = QStringLiteral("\r\n");

// Beyond this many differing lines the edited stretch is paired line by line.
constexpr int MaxDiffSteps = 1000;

/// One step of a line end at \a i of \a s, or -1 when \a s[i] ends no line.
int endAt(QStringView s, qsizetype i, LineEnd &end)
{
    switch (s[i].unicode()) {
    case u'\r':
        if (i + 1 < s.size() && s[i + 1] == u'\n') {
            end = LineEnd::CrLf;
            return 2;
        }
        end = LineEnd::Cr;
        return 1;
    case u'\n':
        end = LineEnd::Lf;
        return 1;
    case 0x2028:
        end = LineEnd::LineSeparator;
        return 1;
    case 0x2029:
        end = LineEnd::ParagraphSeparator;
        return 1;
    case 0xFDD0:
        end = LineEnd::Fdd0;
        return 1;
    case 0xFDD1:
        end = LineEnd::Fdd1;
        return 1;
    default:
        return -1;
    }
}

/// The first index from \a i on whose character may end a line (one up to CR,
/// or one from U+2027 on), else \a n. Eight characters a step where it can:
/// most of a page is neither.
qsizetype nextCandidate(const char16_t *p, qsizetype i, qsizetype n)
{
#if defined(__SSE2__)
    const __m128i cr = _mm_set1_epi16(0x0D);
    const __m128i high = _mm_set1_epi16(0x2027);
    const __m128i zero = _mm_setzero_si128();
    for (; i + 8 <= n; i += 8) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + i));
        const __m128i low = _mm_cmpeq_epi16(_mm_subs_epu16(v, cr), zero);     // v <= CR
        const __m128i above = _mm_cmpeq_epi16(_mm_subs_epu16(high, v), zero);  // v >= U+2027
        if (const int mask = _mm_movemask_epi8(_mm_or_si128(low, above)))
            return i + (std::countr_zero(unsigned(mask)) >> 1);
    }
#endif
    for (; i < n; ++i)
        if (p[i] <= 0x0D || p[i] >= 0x2027)
            return i;
    return n;
}

/// Where the next line end at \a from or later starts, with its kind and its
/// number of characters; -1 when there is none.
qsizetype nextEnd(QStringView s, qsizetype from, LineEnd &end, int &step)
{
    const char16_t *p = s.utf16();
    for (qsizetype i = from; (i = nextCandidate(p, i, s.size())) < s.size(); ++i)
        if ((step = endAt(s, i, end)) > 0)
            return i;
    return -1;
}

/// For each line of \a now, the line of \a before it stands for (-1: a new line).
/// Unchanged lines are found by a shortest edit script (Myers); the lines of an
/// edited stretch pair up in order.
std::vector<qsizetype> matchLines(const QStringList &before, const QStringList &now)
{
    std::vector<qsizetype> match(size_t(now.size()), -1);
    qsizetype head = 0;
    const qsizetype limit = std::min(before.size(), now.size());
    while (head < limit && before[head] == now[head]) {
        match[size_t(head)] = head;
        ++head;
    }
    qsizetype tail = 0;
    while (tail < limit - head && before[before.size() - 1 - tail] == now[now.size() - 1 - tail]) {
        match[size_t(now.size() - 1 - tail)] = before.size() - 1 - tail;
        ++tail;
    }
    const qsizetype n = before.size() - head - tail;
    const qsizetype m = now.size() - head - tail;
    auto pairInOrder = [&](qsizetype a0, qsizetype a1, qsizetype b0, qsizetype b1) {
        for (qsizetype k = 0; a0 + k < a1 && b0 + k < b1; ++k)
            match[size_t(b0 + k)] = a0 + k;
    };
    if (n == 0 || m == 0 || n == m) {
        pairInOrder(head, head + n, head, head + m);
        return match;
    }

    // Myers' greedy forward search over the middle. Each round keeps only its
    // own frontier (diagonals -d..d), and lines are compared by hash first.
    std::vector<size_t> hashA(static_cast<size_t>(n));
    std::vector<size_t> hashB(static_cast<size_t>(m));
    for (qsizetype i = 0; i < n; ++i)
        hashA[size_t(i)] = qHash(before[head + i]);
    for (qsizetype j = 0; j < m; ++j)
        hashB[size_t(j)] = qHash(now[head + j]);
    auto same = [&](qsizetype x, qsizetype y) {
        return hashA[size_t(x)] == hashB[size_t(y)] && before[head + x] == now[head + y];
    };
    const qsizetype maxD = std::min<qsizetype>(n + m, MaxDiffSteps);
    const qsizetype offset = maxD + 1;
    std::vector<qsizetype> v(size_t(2 * offset + 1), 0);
    std::vector<std::vector<qsizetype>> trace;  // round d: v[offset-d .. offset+d] before the round
    qsizetype found = -1;
    for (qsizetype d = 0; d <= maxD && found < 0; ++d) {
        trace.emplace_back(v.begin() + (offset - d), v.begin() + (offset + d + 1));
        for (qsizetype k = -d; k <= d; k += 2) {
            qsizetype x = (k == -d || (k != d && v[size_t(offset + k - 1)] < v[size_t(offset + k + 1)]))
                            ? v[size_t(offset + k + 1)]
                            : v[size_t(offset + k - 1)] + 1;
            qsizetype y = x - k;
            while (x < n && y < m && same(x, y)) {
                ++x;
                ++y;
            }
            v[size_t(offset + k)] = x;
            if (x >= n && y >= m) {
                found = d;
                break;
            }
        }
    }
    if (found < 0) {
        pairInOrder(head, head + n, head, head + m);
        return match;
    }
    // Walk back, collecting the diagonal runs (unchanged lines).
    std::vector<std::pair<qsizetype, qsizetype>> kept;  // (x, y) of each unchanged line, from the end
    qsizetype x = n, y = m;
    for (qsizetype d = found; d > 0; --d) {
        const std::vector<qsizetype> &pv = trace[size_t(d)];
        auto at = [&pv, d](qsizetype k) { return pv[size_t(k + d)]; };  // k in -d..d
        const qsizetype k = x - y;
        const bool down = k == -d || (k != d && at(k - 1) < at(k + 1));
        const qsizetype prevK = down ? k + 1 : k - 1;
        const qsizetype prevX = at(prevK);
        const qsizetype prevY = prevX - prevK;
        const qsizetype startX = down ? prevX : prevX + 1;
        while (x > startX && y > startX - k) {
            --x;
            --y;
            kept.emplace_back(x, y);
        }
        x = prevX;
        y = prevY;
    }
    while (x > 0 && y > 0) {
        --x;
        --y;
        kept.emplace_back(x, y);
    }
    std::reverse(kept.begin(), kept.end());
    qsizetype ax = 0, by = 0;
    for (const auto &[kx, ky] : kept) {
        pairInOrder(head + ax, head + kx, head + by, head + ky);
        match[size_t(head + ky)] = head + kx;
        ax = kx + 1;
        by = ky + 1;
    }
    pairInOrder(head + ax, head + n, head + by, head + m);
    return match;
}
}  // namespace

QString text(LineEnd end)
{
    switch (end) {
    case LineEnd::CrLf:
        return CrLf;
    case LineEnd::Lf:
        return QStringLiteral("\n");
    case LineEnd::Cr:
        return QStringLiteral("\r");
    case LineEnd::LineSeparator:
        return QString(QChar(0x2028));
    case LineEnd::ParagraphSeparator:
        return QString(QChar(0x2029));
    case LineEnd::Fdd0:
        return QString(QChar(0xFDD0));
    case LineEnd::Fdd1:
        return QString(QChar(0xFDD1));
    }
    return CrLf;
}

void Tally::add(QStringView piece)
{
    LineEnd end = LineEnd::CrLf;
    int step = 0;
    qsizetype from = 0;
    for (qsizetype i; (i = nextEnd(piece, from, end, step)) >= 0; from = i + step) {
        m_longest = std::max(m_longest, m_line + i - from);
        m_line = 0;
        ++m_counts[size_t(end)];
        ++m_ends;
    }
    m_line += piece.size() - from;
}

void Tally::finish() { m_longest = std::max(m_longest, m_line); }

LineEnd Tally::dominant() const
{
    LineEnd dominant = LineEnd::CrLf;
    for (LineEnd e : {LineEnd::Lf, LineEnd::Cr})
        if (m_counts[size_t(e)] > m_counts[size_t(dominant)])
            dominant = e;
    return dominant;
}

bool Tally::uniform() const { return m_counts[size_t(dominant())] == m_ends; }

Split split(const QString &fileText)
{
    Split out;
    std::array<qsizetype, 7> counts{};
    QList<LineEnd> ends;
    LineEnd end = LineEnd::CrLf;
    int step = 0;
    for (qsizetype i = 0; (i = nextEnd(fileText, i, end, step)) >= 0; i += step) {
        ++counts[size_t(end)];
        ends << end;
    }
    out.dominant = LineEnd::CrLf;
    for (LineEnd e : {LineEnd::Lf, LineEnd::Cr})
        if (counts[size_t(e)] > counts[size_t(out.dominant)])
            out.dominant = e;
    const bool uniform = counts[size_t(out.dominant)] == ends.size();
    if (uniform && out.dominant == LineEnd::CrLf) {
        out.paneText = fileText;  // the pane's own form already: no copy
        return out;
    }
    out.paneText.reserve(fileText.size() + ends.size());
    qsizetype from = 0;
    for (qsizetype i = 0; (i = nextEnd(fileText, i, end, step)) >= 0;) {
        if (!uniform)
            out.record.lines << fileText.mid(from, i - from);
        out.paneText += QStringView(fileText).mid(from, i - from);
        out.paneText += CrLf;
        i += step;
        from = i;
    }
    out.paneText += QStringView(fileText).mid(from);
    if (!uniform) {
        out.record.lines << fileText.mid(from);
        out.record.ends = ends;
    }
    return out;
}

QString join(const QString &paneText, LineEnd dominant, Record &record)
{
    if (record.uniform()) {
        if (dominant == LineEnd::CrLf)
            return paneText;
        QString out = paneText;
        out.replace(CrLf, text(dominant));
        return out;
    }
    const QStringList lines = paneText.split(CrLf);
    const std::vector<qsizetype> match = matchLines(record.lines, lines);
    QList<LineEnd> ends;
    ends.reserve(lines.size());
    QString out;
    out.reserve(paneText.size());
    bool mixed = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        out += lines[i];
        if (i + 1 == lines.size())
            break;
        const qsizetype was = match[size_t(i)];
        const LineEnd end = (was >= 0 && was < record.ends.size()) ? record.ends[was] : dominant;
        mixed = mixed || end != dominant;
        ends << end;
        out += text(end);
    }
    if (mixed) {
        record.lines = lines;
        record.ends = ends;
    } else {
        record = Record{};
    }
    return out;
}

}  // namespace lineends
