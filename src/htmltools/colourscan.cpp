#include "htmltools/colourscan.h"

#include <QThread>
#include <algorithm>
#include <atomic>
#include <memory>
#include <bit>
#include <optional>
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

/// Finds a mark ("<", ">" or a quote) from a scan position that never moves
/// backwards. It remembers the next occurrence, so a mark that does not occur
/// again is not searched for to the end of the text on every step. Positions
/// are 1-based; 0 means none.
class MarkFinder
{
public:
    MarkFinder(QStringView text, char16_t mark) : m_text(text.utf16()), m_size(text.size()), m_mark(mark) {}

    /// The 1-based position of the first mark at \a from or later.
    qsizetype find(qsizetype from)
    {
        if (m_searchedFrom > 0 && from >= m_searchedFrom && (m_found == 0 || m_found >= from))
            return m_found;
        m_searchedFrom = from;
        // A mark at 1-based from or later has 0-based index from - 1 or later.
        m_found = findChar(m_text, m_size, from - 1, m_mark) + 1;
        return m_found;
    }

private:
    const char16_t *m_text;
    qsizetype m_size;
    char16_t m_mark;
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

// How long the tag pass waits for the quote pass between letting events run.
constexpr unsigned long QuoteWaitMs = 20;

// Characters per colour span on a typical page (tags and the text between them).
constexpr qsizetype ExpectedCharactersPerSpan = 16;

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
    out.reserve(base.size() + 2 * top.size());
    OverlayWalk walk(base, top);
    for (ColourSpan s; walk.next(s);)
        out.push_back(s);
}

/// The tag pass, from a point where it can start: the start of the scan, or
/// just after a paint. It may stop at any later such point, and start there
/// again, with the same outcome as a run through.
struct TagPass {
    QStringView text;
    qsizetype e;  // the range end
    qsizetype from;
    qsizetype pending;
    int opens = 0;  // "<" found since the last paint
    TagState state = TagState::InTag;
    qsizetype lastStart = 0;
    qsizetype lastLength = 0;

    /// From the scan start \a p (1-based).
    TagPass(QStringView t, qsizetype end, qsizetype p) : text(t), e(end), from(p), pending(p - 1) {}
    /// Just after a paint that ended at 1-based \a close.
    TagPass(QStringView t, qsizetype end, qsizetype close, bool afterComment)
        : text(t), e(end), from(close), pending(close),
          state(afterComment ? TagState::AfterComment : TagState::AfterTag)
    {
    }

    /// Paints into \a tags. \a cancelled is asked on every step: true stops
    /// the run, which then returns false. After each paint that the pass goes
    /// on from, \a atPoint(close, afterComment) is asked whether to stop there.
    template <typename Cancelled, typename AtPoint>
    bool run(std::vector<ColourSpan> &tags, Cancelled cancelled, AtPoint atPoint)
    {
        MarkFinder lt(text, u'<');
        MarkFinder gt(text, u'>');
        const qsizetype size = text.size();
        bool found = false;
        do {
            const qsizetype open = lt.find(from);
            if (cancelled())
                return false;
            found = open > 0 && open < e;
            if (found) {
                pending = open - 1;
                ++opens;
                state = TagState::InTag;
                from = open + 1;
            }
            // The first "<!" from here starts where the first "<" does when
            // the "<" is followed by "!" (and when there is neither).
            if (open == 0 || (open < size && text[open] == u'!'))
                state = open == 0 ? TagState::LastTag : TagState::InComment;
            const qsizetype nextOpen = lt.find(from);
            qsizetype close = gt.find(from);
            if (watchesForOpen(state) && nextOpen < close) {
                state = TagState::Interrupted;  // by another "<" (or no "<" follows: nothing yet)
                close = nextOpen;
            }
            if (close > 0) {
                paint(tags, pending, close - pending, paintKind(state, opens));
                lastStart = pending;
                lastLength = close - pending;
                pending = close;
                opens = 0;
                state = state == TagState::InComment ? TagState::AfterComment : TagState::AfterTag;
                from = close;
                if (found && atPoint(close, state == TagState::AfterComment))
                    return true;
            }
        } while (found);
        return true;
    }
};

/// The quote pass from 1-based \a q, outside quotes: pairs of quotes before
/// the range end \a e. After each pair \a atPair(close) (1-based) is asked
/// whether to stop.
template <typename Step, typename AtPair>
void runQuotePass(QStringView text, qsizetype e, qsizetype q, std::vector<ColourSpan> &quotes, Step step,
                  AtPair atPair)
{
    MarkFinder quote(text, u'"');
    qsizetype open = 0;
    bool inside = false;
    for (;;) {
        const qsizetype k = quote.find(q);
        step();
        if (!(k > 0 && k < e))
            break;
        if (inside) {
            paint(quotes, open - 1, k - open + 1, ColourKind::Container);
            inside = false;
            if (atPair(k))
                return;
        } else {
            open = k;
            inside = true;
        }
        q = k + 1;
    }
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

bool OverlayWalk::next(ColourSpan &out)
{
    const std::vector<ColourSpan> &base = *m_base;
    const std::vector<ColourSpan> &top = *m_top;
    for (;;) {
        if (m_pos < m_end) {
            if (m_t < top.size() && top[m_t].start + top[m_t].length <= m_pos) {
                out = top[m_t++];
                return true;
            }
            if (m_t < top.size() && top[m_t].start <= m_pos) {
                m_pos = qsizetype(top[m_t].start) + top[m_t].length;  // covered by the top span
                continue;
            }
            const qsizetype stop = m_t < top.size() ? std::min<qsizetype>(m_end, top[m_t].start) : m_end;
            out = {int(m_pos), int(stop - m_pos), base[m_b - 1].kind};
            m_pos = stop;
            return true;
        }
        if (m_b < base.size()) {
            const ColourSpan &b = base[m_b++];
            m_pos = b.start;
            m_end = qsizetype(b.start) + b.length;
            continue;
        }
        if (m_t < top.size()) {
            out = top[m_t++];
            return true;
        }
        return false;
    }
}

ColourResult &Scanner::colourText(QStringView text, const ColourRange &range, const CancelCheck &checkCancel,
                                  int checkInterval)
{
    ColourResult &result = scan(text, range, checkCancel, checkInterval);
    overlay(m_tags, m_quotes, result.spans);
    return result;
}

OverlayWalk Scanner::walk() const { return OverlayWalk(m_tags, m_quotes); }

ColourResult &Scanner::scan(QStringView text, const ColourRange &range, const CancelCheck &checkCancel,
                            int checkInterval)
{
    ColourResult &result = m_result;
    result.spans.clear();
    result.cancelled = false;
    result.lastStart = range.resetStart;
    result.lastLength = range.resetLength;
    std::vector<ColourSpan> &tags = m_tags;
    std::vector<ColourSpan> &quotes = m_quotes;
    tags.clear();
    quotes.clear();
    if (text.isEmpty())
        return result;

    const qsizetype e = range.end;
    const qsizetype p = qsizetype(range.scanFrom) + 1;
    // Due on the first step (a cancel asked for before the run is seen at
    // once), then every checkInterval steps.
    auto due = [&, count = checkInterval - 1]() mutable {
        if (!checkCancel || ++count < checkInterval)
            return false;
        count = 0;
        return true;
    };
    // Room for the spans of a typical page at once: growing a vector of
    // millions of spans step by step copies it and touches fresh memory twice.
    const size_t expected = size_t(std::max<qsizetype>(0, e - p) / ExpectedCharactersPerSpan);
    tags.reserve(expected);
    quotes.reserve(expected / 4);

    // The quote pass needs nothing of the tag pass: on a large text it runs
    // in a thread of its own meanwhile, and stops after its next pair when
    // the run is cancelled.
    std::atomic<bool> stopQuotes{false};
    std::unique_ptr<QThread> quotePass;
    if (e - p >= m_parallelFrom) {
        quotePass.reset(QThread::create([&] {
            runQuotePass(text, e, p, quotes, [] {}, [&](qsizetype) { return stopQuotes.load(std::memory_order_relaxed); });
        }));
        quotePass->start();
    }

    // Tag pass. Positions are 1-based, as the finders give them. The pending
    // paint starts where the scan does: were it the start of the text, a
    // selection holding no "<" would have the text before it, from the very
    // start, painted as a tag or an error.
    TagPass pass(text, e, p);
    const bool ran = pass.run(tags, [&] { return due() && checkCancel(); }, [](qsizetype, bool) { return false; });
    if (pass.lastLength > 0) {
        result.lastStart = int(pass.lastStart);
        result.lastLength = int(pass.lastLength);
    }
    if (!ran) {
        if (quotePass) {
            stopQuotes = true;
            quotePass->wait();
        }
        quotes.clear();  // the spans are the tags coloured so far
        result.cancelled = true;
        return result;
    }

    // Quote pass; events run meanwhile, and a cancel now waits for the next run.
    if (quotePass) {
        while (!quotePass->wait(QuoteWaitMs)) {
            if (checkCancel)
                checkCancel();
        }
    } else {
        runQuotePass(text, e, p, quotes, [&] {
            if (due())
                checkCancel();
        }, [](qsizetype) { return false; });
    }
    return result;
}

namespace {

struct StylePair {
    const char16_t *open;
    const char16_t *close;
    quint8 style;
};
constexpr StylePair stylePairs[] = {
    {u"<B>", u"</B>", Bold}, {u"<I>", u"</I>", Italic}, {u"<U>", u"</U>", Underline}};

/// The pairs of one style from \a from on; after each pair \a atPair(closing
/// tag's index) is asked whether to stop.
template <typename AtPair>
void runStylePass(QStringView text, const StylePair &pair, qsizetype from, std::vector<StyleSpan> &out,
                  AtPair atPair)
{
    const QStringView open(pair.open);
    const QStringView close(pair.close);
    for (;;) {
        const qsizetype a = text.indexOf(open, from, Qt::CaseInsensitive);
        if (a < 0)
            break;
        const qsizetype f = text.indexOf(close, a, Qt::CaseInsensitive);
        if (f < 0)
            break;
        out.push_back({int(a), int(f + close.size() - a), pair.style});
        from = f;
        if (atPair(f))
            return;
    }
}

}  // namespace

std::vector<StyleSpan> smartStyles(QStringView text)
{
    std::vector<StyleSpan> out;
    for (const StylePair &pair : stylePairs)
        runStylePass(text, pair, 0, out, [](qsizetype) { return false; });
    return out;
}

namespace {

/// Puts \a fresh in the place of \a v[from, to) and moves what follows by \a delta.
template <typename T, typename Shift>
void splice(std::vector<T> &v, size_t from, size_t to, const std::vector<T> &fresh, int delta, Shift shift)
{
    const auto at = v.begin() + qsizetype(from);
    const size_t common = std::min(to - from, fresh.size());
    std::copy(fresh.begin(), fresh.begin() + qsizetype(common), at);
    if (fresh.size() > common)
        v.insert(at + qsizetype(common), fresh.begin() + qsizetype(common), fresh.end());
    else
        v.erase(at + qsizetype(common), v.begin() + qsizetype(to));
    if (delta != 0) {
        for (auto it = v.begin() + qsizetype(from + fresh.size()); it != v.end(); ++it)
            shift(*it, delta);
    }
}

template <typename Span>
int spanEnd(const Span &s)
{
    return s.start + s.length;
}

/// The index of the first span of \a v (sorted, not overlapping) that ends after \a pos.
template <typename Span>
size_t firstEndingAfter(const std::vector<Span> &v, int pos)
{
    return size_t(std::upper_bound(v.begin(), v.end(), pos, [](int p, const Span &s) { return p < spanEnd(s); })
                  - v.begin());
}

/// The spans of \a v that meet [from, to), cut to it.
template <typename Span>
void clipped(const std::vector<Span> &v, int from, int to, std::vector<Span> &out)
{
    for (size_t i = firstEndingAfter(v, from); i < v.size() && v[i].start < to; ++i) {
        Span s = v[i];
        const int end = std::min(spanEnd(s), to);
        s.start = std::max(s.start, from);
        s.length = end - s.start;
        out.push_back(s);
    }
}

}  // namespace

void LiveScan::setStyles(bool on)
{
    m_withStyles = on;
    if (!on) {
        for (auto &list : m_styles)
            list.clear();
    }
}

void LiveScan::scanAll(QStringView text)
{
    const qsizetype e = text.size();
    m_tags.clear();
    m_points.clear();
    TagPass(text, e, 1).run(m_tags, [] { return false; }, [this](qsizetype close, bool afterComment) {
        m_points.push_back({int(close), afterComment});
        return false;
    });
    m_quotes.clear();
    runQuotePass(text, e, 1, m_quotes, [] {}, [](qsizetype) { return false; });
    for (size_t i = 0; i < 3; ++i) {
        m_styles[i].clear();
        if (m_withStyles)
            runStylePass(text, stylePairs[i], 0, m_styles[i], [](qsizetype) { return false; });
    }
}

std::pair<int, int> LiveScan::update(QStringView text, int position, int removed, int added)
{
    const int delta = added - removed;
    const int editEnd = position + added;
    std::pair<int, int> changed{position, editEnd};
    updateTags(text, position, delta, editEnd, changed);
    updateQuotes(text, position, delta, editEnd, changed);
    if (m_withStyles)
        updateStyles(text, position, delta, editEnd, changed);
    changed.first = std::max(0, changed.first);
    changed.second = std::min(int(text.size()), changed.second);
    return changed;
}

void LiveScan::updateTags(QStringView text, int position, int delta, int editEnd, std::pair<int, int> &changed)
{
    // The last point whose paint ended before the edit.
    const size_t candidates = size_t(std::upper_bound(m_points.begin(), m_points.end(), position,
                                                [](int pos, const TagPoint &t) { return pos < t.close; })
                               - m_points.begin());
    // A paint up to a ">" was made because a "<" comes after it, one up to
    // an interrupting "<" because a ">" comes after that: a point whose
    // mark the edit took away is no point to start from.
    const qsizetype lastOpen = text.lastIndexOf(u'<');
    const qsizetype lastClose = text.lastIndexOf(u'>');
    size_t keep = candidates;
    while (keep > 0) {
        const TagPoint &point = m_points[keep - 1];
        if (point.afterComment || (text[point.close - 1] == u'>' ? lastOpen : lastClose) >= point.close)
            break;
        --keep;
    }
    std::vector<ColourSpan> fresh;
    std::vector<TagPoint> freshPoints;
    size_t firstSpan = 0;
    std::optional<TagPass> pass;
    if (keep == 0) {
        pass.emplace(text, text.size(), 1);
        changed.first = 0;
    } else {
        const TagPoint from = m_points[keep - 1];
        // The paint that ended at the point starts at least two characters
        // before its end; a later paint may have cut off its last one.
        firstSpan = size_t(std::lower_bound(m_tags.begin(), m_tags.end(), from.close - 1,
                                            [](const ColourSpan &s, int pos) { return s.start < pos; })
                           - m_tags.begin());
        if (firstSpan > 0) {
            --firstSpan;
            fresh.push_back(m_tags[firstSpan]);
            fresh.back().length = from.close - fresh.back().start;
        }
        pass.emplace(text, text.size(), from.close, from.afterComment);
        changed.first = std::min(changed.first, from.close - 1);
    }
    size_t stop = m_points.size();
    pass->run(fresh, [] { return false; }, [&](qsizetype close, bool afterComment) {
        freshPoints.push_back({int(close), afterComment});
        if (close - 1 < editEnd)
            return false;
        const int oldClose = int(close) - delta;
        const auto it = std::lower_bound(m_points.begin() + qsizetype(keep), m_points.end(), oldClose,
                                         [](const TagPoint &t, int pos) { return t.close < pos; });
        if (it == m_points.end() || it->close != oldClose || it->afterComment != afterComment)
            return false;
        stop = size_t(it - m_points.begin());
        return true;
    });
    if (stop == m_points.size()) {
        m_tags.resize(firstSpan);
        m_tags.insert(m_tags.end(), fresh.begin(), fresh.end());
        m_points.resize(keep);
        m_points.insert(m_points.end(), freshPoints.begin(), freshPoints.end());
        changed.second = int(text.size());
        return;
    }
    // What the old run painted after the point follows, moved; its first
    // paint may cut the last fresh one short, as it did before.
    const int oldClose = m_points[stop].close;
    size_t tail = size_t(std::lower_bound(m_tags.begin(), m_tags.end(), oldClose - 1,
                                          [](const ColourSpan &s, int pos) { return s.start < pos; })
                         - m_tags.begin());
    if (tail < m_tags.size()) {
        const ColourSpan &next = m_tags[tail++];
        paint(fresh, next.start + delta, next.length, next.kind);
    }
    changed.second = std::max(changed.second, oldClose + delta);
    splice(m_tags, firstSpan, tail, fresh, delta, [](ColourSpan &s, int d) { s.start += d; });
    splice(m_points, keep, stop + 1, freshPoints, delta, [](TagPoint &t, int d) { t.close += d; });
}

void LiveScan::updateQuotes(QStringView text, int position, int delta, int editEnd, std::pair<int, int> &changed)
{
    // The last pair that closed before the edit (and not with the text's last character, which pairs with none).
    const size_t keep = firstEndingAfter(m_quotes, std::min(position, int(text.size()) - 1));
    const qsizetype q = keep == 0 ? 1 : spanEnd(m_quotes[keep - 1]) + 1;
    changed.first = std::min(changed.first, int(q) - 1);
    std::vector<ColourSpan> fresh;
    size_t stop = m_quotes.size();
    runQuotePass(text, text.size(), q, fresh, [] {}, [&](qsizetype k) {
        if (k - 1 < editEnd)
            return false;
        const int oldEnd = int(k) - delta;
        const size_t i = firstEndingAfter(m_quotes, oldEnd - 1);
        if (i < keep || i >= m_quotes.size() || spanEnd(m_quotes[i]) != oldEnd)
            return false;
        stop = i;
        return true;
    });
    if (stop == m_quotes.size()) {
        m_quotes.resize(keep);
        m_quotes.insert(m_quotes.end(), fresh.begin(), fresh.end());
        changed.second = int(text.size());
        return;
    }
    changed.second = std::max(changed.second, spanEnd(m_quotes[stop]) + delta);
    splice(m_quotes, keep, stop + 1, fresh, delta, [](ColourSpan &s, int d) { s.start += d; });
}

void LiveScan::updateStyles(QStringView text, int position, int delta, int editEnd, std::pair<int, int> &changed)
{
    for (size_t n = 0; n < 3; ++n) {
        std::vector<StyleSpan> &spans = m_styles[n];
        const int closeLength = int(QStringView(stylePairs[n].close).size());
        // The last pair that ended before the edit; the search goes on from its closing tag.
        const size_t keep = firstEndingAfter(spans, position);
        const qsizetype from = keep == 0 ? 0 : spanEnd(spans[keep - 1]) - closeLength;
        changed.first = std::min(changed.first, int(from));
        std::vector<StyleSpan> fresh;
        size_t stop = spans.size();
        runStylePass(text, stylePairs[n], from, fresh, [&](qsizetype f) {
            if (f < editEnd)
                return false;
            const int oldEnd = int(f) + closeLength - delta;
            const size_t i = firstEndingAfter(spans, oldEnd - 1);
            if (i < keep || i >= spans.size() || spanEnd(spans[i]) != oldEnd)
                return false;
            stop = i;
            return true;
        });
        if (stop == spans.size()) {
            spans.resize(keep);
            spans.insert(spans.end(), fresh.begin(), fresh.end());
            changed.second = int(text.size());
            continue;
        }
        changed.second = std::max(changed.second, spanEnd(spans[stop]) + delta);
        splice(spans, keep, stop + 1, fresh, delta, [](StyleSpan &s, int d) { s.start += d; });
    }
}

void LiveScan::spansIn(int from, int to, std::vector<ColourSpan> &out) const
{
    std::vector<ColourSpan> tags;
    std::vector<ColourSpan> quotes;
    clipped(m_tags, from, to, tags);
    clipped(m_quotes, from, to, quotes);
    overlay(tags, quotes, out);
}

void LiveScan::stylesIn(quint8 style, int from, int to, std::vector<StyleSpan> &out) const
{
    for (size_t n = 0; n < 3; ++n) {
        if (stylePairs[n].style == style)
            clipped(m_styles[n], from, to, out);
    }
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
