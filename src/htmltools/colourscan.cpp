#include "htmltools/colourscan.h"

namespace colourscan {

namespace {

// The passes below keep the 1-based positions of the colouring rules: a find
// returns the 1-based position of the first occurrence at or after a 1-based
// position, or 0 when there is none.

/// Finds a character from a scan position that never moves backwards. The
/// next occurrence is remembered, so a character that does not occur again is
/// not searched for to the end of the text on every step.
class CharFinder
{
public:
    CharFinder(QStringView text, char16_t c) : m_text(text), m_char(c) {}

    qsizetype find(qsizetype from)
    {
        if (m_searchedFrom > 0 && from >= m_searchedFrom && (m_found == 0 || m_found >= from))
            return m_found;
        m_searchedFrom = from;
        const qsizetype i = from - 1 < m_text.size() ? m_text.indexOf(QChar(m_char), from - 1) : -1;
        m_found = i + 1;
        return m_found;
    }

private:
    QStringView m_text;
    char16_t m_char;
    qsizetype m_searchedFrom = 0;
    qsizetype m_found = 0;
};

/// Finds "<!" the same way, stepping over the "<" found by its own finder.
class CommentFinder
{
public:
    explicit CommentFinder(QStringView text) : m_text(text), m_lt(text, u'<') {}

    qsizetype find(qsizetype from)
    {
        if (m_searchedFrom > 0 && from >= m_searchedFrom && (m_found == 0 || m_found >= from))
            return m_found;
        m_searchedFrom = from;
        qsizetype p = from;
        for (;;) {
            const qsizetype x = m_lt.find(p);
            if (x == 0 || (x < m_text.size() && m_text[x] == u'!')) {
                m_found = x;
                return m_found;
            }
            p = x + 1;
        }
    }

private:
    QStringView m_text;
    CharFinder m_lt;
    qsizetype m_searchedFrom = 0;
    qsizetype m_found = 0;
};

/// Collects painted ranges; a later paint wins over an earlier one. The tag
/// pass never paints more than one character back, so only the last span can
/// be overlapped.
void paint(std::vector<ColourSpan> &spans, qsizetype start, qsizetype length, ColourKind kind)
{
    if (length <= 0)
        return;
    while (!spans.empty() && spans.back().start + spans.back().length > start) {
        ColourSpan &last = spans.back();
        if (last.start >= start)
            spans.pop_back();
        else
            last.length = int(start - last.start);
    }
    spans.push_back({int(start), int(length), kind});
}

/// Lays \a top over \a base (both sorted, not overlapping): where they meet, top wins.
std::vector<ColourSpan> overlay(const std::vector<ColourSpan> &base, const std::vector<ColourSpan> &top)
{
    if (top.empty())
        return base;
    std::vector<ColourSpan> out;
    out.reserve(base.size() + 2 * top.size());
    size_t t = 0;
    for (const ColourSpan &b : base) {
        qsizetype pos = b.start;
        const qsizetype end = qsizetype(b.start) + b.length;
        while (pos < end) {
            while (t < top.size() && top[t].start + top[t].length <= pos)
                out.push_back(top[t++]);
            if (t < top.size() && top[t].start <= pos) {
                pos = qsizetype(top[t].start) + top[t].length;  // covered by the top span
                continue;
            }
            const qsizetype stop = t < top.size() ? std::min<qsizetype>(end, top[t].start) : end;
            out.push_back({int(pos), int(stop - pos), b.kind});
            pos = stop;
        }
    }
    while (t < top.size())
        out.push_back(top[t++]);
    return out;
}

}  // namespace

ColourRange chooseRange(int selStart, int selLength, int textLength)
{
    ColourRange r;
    if (selLength < MinimumSelection) {
        r.resetStart = 0;
        r.resetLength = textLength;
        r.scanFrom = 0;
        r.end = textLength;
        r.restoreStart = selStart;
        r.restoreLength = selLength;
    } else {
        r.resetStart = selStart;
        r.resetLength = selLength;
        r.scanFrom = selStart == 0 ? 0 : selStart - 1;  // the character just before the selection
        r.end = selStart + selLength;
        r.restoreStart = selStart;
        r.restoreLength = 0;
    }
    return r;
}

ColourResult colourText(QStringView text, const ColourRange &range, const CancelCheck &checkCancel,
                        int checkInterval)
{
    ColourResult result;
    result.lastStart = range.resetStart;
    result.lastLength = range.resetLength;
    if (text.isEmpty())
        return result;

    const qsizetype e = range.end;
    const qsizetype p = qsizetype(range.scanFrom) + 1;
    CharFinder lt(text, u'<');
    CharFinder gt(text, u'>');
    CommentFinder bang(text);
    // Due on the first step (a cancel asked for before the run is seen at
    // once), then every checkInterval steps.
    auto due = [&, count = checkInterval - 1]() mutable {
        if (!checkCancel || ++count < checkInterval)
            return false;
        count = 0;
        return true;
    };

    // Tag pass.
    std::vector<ColourSpan> tags;
    qsizetype c = p;
    qsizetype b = 0;  // 0-based pending start
    int n = 0;
    int m = 0;
    bool found = false;
    do {
        const qsizetype x = lt.find(c);
        const qsizetype y = bang.find(c);
        if (due() && checkCancel()) {
            result.spans = std::move(tags);
            result.cancelled = true;
            return result;
        }
        found = x > 0 && x < e;
        if (found) {
            b = x - 1;
            ++n;
            m = 0;
            c = x + 1;
        }
        if (x == y)
            m = x == 0 ? 50 : 99;
        const qsizetype z = lt.find(c);
        qsizetype d = gt.find(c);
        if (m < 50 && z < d) {
            m = 2;  // interrupted by another "<" (or no "<" follows: nothing yet)
            d = z;
        }
        if (d > 0) {
            // The rules in order; the last that applies wins.
            ColourKind kind = ColourKind::Normal;
            if (n == 1)
                kind = ColourKind::Tag;
            if (n > 1)
                kind = ColourKind::Error;
            if (m > 0)
                kind = ColourKind::Error;
            if (m == 50)
                kind = ColourKind::Tag;
            if (m == 99)
                kind = ColourKind::Comment;
            paint(tags, b, d - b, kind);
            result.lastStart = int(b);
            result.lastLength = int(d - b);
            b = d;
            n = 0;
            ++m;
            c = d;
        }
    } while (found);

    // Quote pass.
    std::vector<ColourSpan> quotes;
    CharFinder quote(text, u'"');
    qsizetype q = p;
    qsizetype open = 0;
    bool inside = false;
    for (;;) {
        const qsizetype k = quote.find(q);
        if (due())
            checkCancel();  // lets events run; a cancel now waits for the next run
        if (!(k > 0 && k < e))
            break;
        if (inside) {
            paint(quotes, open - 1, k - open + 1, ColourKind::Container);
            inside = false;
        } else {
            open = k;
            inside = true;
        }
        q = k + 1;
    }
    result.spans = overlay(tags, quotes);
    return result;
}

std::vector<StyleSpan> smartStyles(QStringView text)
{
    struct Pair {
        const char16_t *open;
        const char16_t *close;
        quint8 style;
    };
    static constexpr Pair pairs[] = {
        {u"<B>", u"</B>", Bold}, {u"<I>", u"</I>", Italic}, {u"<U>", u"</U>", Underline}};
    std::vector<StyleSpan> out;
    for (const Pair &pair : pairs) {
        const QStringView open(pair.open);
        const QStringView close(pair.close);
        qsizetype from = 0;
        for (;;) {
            const qsizetype a = text.indexOf(open, from, Qt::CaseInsensitive);
            if (a < 0)
                break;
            const qsizetype f = text.indexOf(close, a, Qt::CaseInsensitive);
            if (f < 0)
                break;
            out.push_back({int(a), int(f + close.size() - a), pair.style});
            from = f;
        }
    }
    return out;
}

const char *kindName(ColourKind kind)
{
    switch (kind) {
    case ColourKind::Normal:
        return "Normal";
    case ColourKind::Tag:
        return "Tag";
    case ColourKind::Container:
        return "Container";
    case ColourKind::Error:
        return "Error";
    case ColourKind::Comment:
        return "Comment";
    }
    return "";
}

}  // namespace colourscan
