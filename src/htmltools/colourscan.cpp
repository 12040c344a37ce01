#include "htmltools/colourscan.h"

#include <bit>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace colourscan {

namespace {

// The passes below keep the 1-based positions of the colouring rules: a find
// returns the 1-based position of the first occurrence at or after a 1-based
// position, or 0 when there is none.

/// 0-based index of \a c in \a p[from, n), or -1. Inline, because the
/// passes search very often over short distances (the next ">" of a tag).
inline qsizetype findChar(const char16_t *p, qsizetype n, qsizetype from, char16_t c)
{
    qsizetype i = from;
#if defined(__SSE2__)
    // The first 32 characters here; further on, the library's wider search.
    const __m128i needle = _mm_set1_epi16(short(c));
    for (const qsizetype stop = std::min(n, from + 32); i + 8 <= stop; i += 8) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + i));
        const int mask = _mm_movemask_epi8(_mm_cmpeq_epi16(v, needle));
        if (mask)
            return i + (std::countr_zero(unsigned(mask)) >> 1);
    }
#endif
    if (i >= n)
        return -1;
    const qsizetype k = QStringView(p + i, n - i).indexOf(QChar(c));
    return k < 0 ? -1 : i + k;
}

/// Finds a mark ("<", ">", a quote, or "<!") from a scan position that never
/// moves backwards. It searches for the mark's last character (the "!" of
/// "<!" is rarer in a page than "<") and remembers the next occurrence, so a
/// mark that does not occur again is not searched for to the end of the text
/// on every step. Positions are 1-based; 0 means none.
class MarkFinder
{
public:
    /// A one-character mark.
    MarkFinder(QStringView text, char16_t mark) : m_text(text.utf16()), m_size(text.size()), m_last(mark) {}
    /// A two-character mark.
    MarkFinder(QStringView text, char16_t first, char16_t last)
        : m_text(text.utf16()), m_size(text.size()), m_first(first), m_last(last), m_pair(true)
    {
    }

    /// The 1-based position of the first mark that starts at \a from or later.
    qsizetype find(qsizetype from)
    {
        if (m_searchedFrom > 0 && from >= m_searchedFrom && (m_found == 0 || m_found >= from))
            return m_found;
        m_searchedFrom = from;
        // A one-character mark at 1-based from or later has 0-based index
        // from - 1 or later; the last character of a two-character mark, from.
        if (!m_pair) {
            m_found = findChar(m_text, m_size, from - 1, m_last) + 1;
            return m_found;
        }
        m_found = 0;
        for (qsizetype j = from; (j = findChar(m_text, m_size, j, m_last)) >= 0; ++j) {
            if (j >= 1 && m_text[j - 1] == m_first) {
                m_found = j;
                break;
            }
        }
        return m_found;
    }

private:
    const char16_t *m_text;
    qsizetype m_size;
    char16_t m_first = 0;
    char16_t m_last;
    bool m_pair = false;
    qsizetype m_searchedFrom = 0;
    qsizetype m_found = 0;
};

/// Where the tag pass stands at a step.
enum class TagState : quint8 {
    InTag,         // a "<" opened a tag, which runs to the next ">"
    Interrupted,   // another "<" came before that ">": an error up to it
    LastTag,       // no "<" and no "<!" left: the tag runs to the next ">"
    InComment,     // "<!" opened a comment, which runs to the next ">" whatever comes before it
    AfterTag,      // a tag (or an error) was painted and no "<" opened since
    AfterComment,  // a comment was painted and no "<" opened since
};

/// True where a "<" before the next ">" cuts the paint short.
constexpr bool watchesForOpen(TagState state)
{
    return state == TagState::InTag || state == TagState::Interrupted || state == TagState::AfterTag;
}

/// The kind the tag pass paints up to the next ">" (or the interrupting "<");
/// \a opens counts the "<" found since the last paint.
constexpr ColourKind paintKind(TagState state, int opens)
{
    switch (state) {
    case TagState::InTag:
        return opens == 0 ? ColourKind::Normal : opens == 1 ? ColourKind::Tag : ColourKind::Error;
    case TagState::LastTag:
        return ColourKind::Tag;
    case TagState::InComment:
        return ColourKind::Comment;
    case TagState::Interrupted:
    case TagState::AfterTag:
    case TagState::AfterComment:
        break;
    }
    return ColourKind::Error;
}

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

/// Lays \a top over \a base (both sorted, not overlapping) into \a out:
/// where they meet, top wins.
void overlay(const std::vector<ColourSpan> &base, const std::vector<ColourSpan> &top, std::vector<ColourSpan> &out)
{
    out.clear();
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
    Scanner scanner;
    return std::move(scanner.colourText(text, range, checkCancel, checkInterval));
}

ColourResult &Scanner::colourText(QStringView text, const ColourRange &range, const CancelCheck &checkCancel,
                                  int checkInterval)
{
    ColourResult &result = m_result;
    result.spans.clear();
    result.cancelled = false;
    result.lastStart = range.resetStart;
    result.lastLength = range.resetLength;
    if (text.isEmpty())
        return result;

    const qsizetype e = range.end;
    const qsizetype p = qsizetype(range.scanFrom) + 1;
    MarkFinder lt(text, u'<');
    MarkFinder gt(text, u'>');
    MarkFinder commentMark(text, u'<', u'!');
    // Due on the first step (a cancel asked for before the run is seen at
    // once), then every checkInterval steps.
    auto due = [&, count = checkInterval - 1]() mutable {
        if (!checkCancel || ++count < checkInterval)
            return false;
        count = 0;
        return true;
    };

    // Tag pass. Positions are 1-based, as the finders give them.
    std::vector<ColourSpan> &tags = m_tags;
    tags.clear();
    qsizetype from = p;
    // The pending paint starts where the scan does: were it the start of the
    // text, a selection holding no "<" would have the text before it, from the
    // very start, painted as a tag or an error.
    qsizetype pending = p - 1;
    int opens = 0;  // "<" found since the last paint
    TagState state = TagState::InTag;
    bool found = false;
    do {
        const qsizetype open = lt.find(from);
        const qsizetype comment = commentMark.find(from);
        if (due() && checkCancel()) {
            result.spans = tags;
            result.cancelled = true;
            return result;
        }
        found = open > 0 && open < e;
        if (found) {
            pending = open - 1;
            ++opens;
            state = TagState::InTag;
            from = open + 1;
        }
        if (open == comment)
            state = open == 0 ? TagState::LastTag : TagState::InComment;
        const qsizetype nextOpen = lt.find(from);
        qsizetype close = gt.find(from);
        if (watchesForOpen(state) && nextOpen < close) {
            state = TagState::Interrupted;  // by another "<" (or no "<" follows: nothing yet)
            close = nextOpen;
        }
        if (close > 0) {
            paint(tags, pending, close - pending, paintKind(state, opens));
            result.lastStart = int(pending);
            result.lastLength = int(close - pending);
            pending = close;
            opens = 0;
            state = state == TagState::InComment ? TagState::AfterComment : TagState::AfterTag;
            from = close;
        }
    } while (found);

    // Quote pass.
    std::vector<ColourSpan> &quotes = m_quotes;
    quotes.clear();
    MarkFinder quote(text, u'"');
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
    overlay(tags, quotes, result.spans);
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
