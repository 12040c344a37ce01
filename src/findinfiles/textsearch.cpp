#include "findinfiles/textsearch.h"

#include "htmltools/colourscan.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace textsearch {

namespace {

// The word characters of whole-word matching, for the regular expression's
// look-arounds (they need no Unicode mode, which slows every match).
constexpr const char *WordClass = "[\\p{L}\\p{N}_]";

QChar separatorOf(LineBreak breaks) { return breaks == LineBreak::CrLf ? QChar(u'\n') : QChar::ParagraphSeparator; }

/// Follows the line of ascending positions in a text.
class LineTracker
{
public:
    LineTracker(QStringView text, LineBreak breaks) : m_text(text), m_breaks(breaks), m_sep(separatorOf(breaks)) {}

    /// Moves to \a position (never backwards) and fills the line of \a m.
    void place(Match &m)
    {
        if (m.offset > m_pos) {
            if (const qsizetype n = m_text.sliced(m_pos, m.offset - m_pos).count(m_sep); n > 0) {
                m_line += int(n);
                m_lineStart = m_text.lastIndexOf(m_sep, m.offset - 1) + 1;
                m_lineEnd = -1;
            }
            m_pos = m.offset;
        }
        if (m_lineEnd < 0)
            m_lineEnd = lineEndFrom(m_text, m_lineStart, m_breaks);
        m.line = m_line;
        m.lineStart = m_lineStart;
        m.lineEnd = m_lineEnd;
    }

    /// The index just after the last character of the line that starts at \a start.
    static qsizetype lineEndFrom(QStringView text, qsizetype start, LineBreak breaks)
    {
        const qsizetype at = text.indexOf(separatorOf(breaks), start);
        if (at < 0)
            return text.size();
        return breaks == LineBreak::CrLf && at > start && text[at - 1] == u'\r' ? at - 1 : at;
    }

private:
    QStringView m_text;
    LineBreak m_breaks;
    QChar m_sep;
    qsizetype m_pos = 0;
    int m_line = 1;
    qsizetype m_lineStart = 0;
    qsizetype m_lineEnd = -1;
};

/// The tag spans of a text, for Ignore Tags: the colouring's own tag pass.
class TagSpans
{
public:
    explicit TagSpans(QStringView text)
    {
        colourscan::Scanner scanner;
        scanner.scan(text, colourscan::chooseRange(0, 0, int(text.size())));
        for (const colourscan::ColourSpan &s : scanner.tagSpans())
            if (s.kind != colourscan::ColourKind::Normal && s.length > 0)
                m_spans.push_back({s.start, qsizetype(s.start) + s.length});
    }

    /// True when [from, to) touches a tag.
    bool touches(qsizetype from, qsizetype to) const
    {
        // The first span that ends after from; the spans are sorted and apart.
        const auto it = std::upper_bound(m_spans.begin(), m_spans.end(), from,
                                         [](qsizetype f, const Span &s) { return f < s.end; });
        return it != m_spans.end() && it->start < to;
    }

private:
    struct Span {
        qsizetype start;
        qsizetype end;
    };
    std::vector<Span> m_spans;
};

bool wholeWordAt(QStringView text, qsizetype from, qsizetype to)
{
    return (from == 0 || !isWordCharacter(text[from - 1])) && (to >= text.size() || !isWordCharacter(text[to]));
}

using Visit = std::function<void(const Match &, const QRegularExpressionMatch *)>;

/// Calls \a visit for every match of \a text, in order.
void forEachMatch(QStringView text, const Matcher &matcher, LineBreak breaks, const Visit &visit)
{
    const SearchOptions &o = matcher.options();
    std::optional<TagSpans> tags;
    if (o.ignoreTags)
        tags.emplace(text);
    auto outsideTags = [&](qsizetype from, qsizetype to) { return !tags || !tags->touches(from, to); };

    if (!o.regex) {
        // The text holds no line break: one pass over the whole text.
        const qsizetype length = o.what.size();
        LineTracker lines(text, breaks);
        qsizetype from = 0;
        for (;;) {
            const qsizetype at = matcher.indexIn(text, from);
            if (at < 0)
                return;
            Match m;
            m.offset = at;
            m.length = length;
            lines.place(m);
            const bool ok = at + length <= m.lineEnd && (!o.wholeWord || wholeWordAt(text, at, at + length))
                         && outsideTags(at, at + length);
            if (ok)
                visit(m, nullptr);
            from = ok ? at + length : at + 1;
        }
    }

    // A regular expression sees one line at a time, so "^" and "$" are the
    // line's ends and nothing matches over a line break.
    const QRegularExpression &re = matcher.regex();
    const QChar sep = separatorOf(breaks);
    int line = 1;
    for (qsizetype start = 0; start <= text.size(); ++line) {
        const qsizetype next = text.indexOf(sep, start);
        const qsizetype end = LineTracker::lineEndFrom(text, start, breaks);
        const QStringView subject = text.sliced(start, end - start);
        for (qsizetype from = 0; from <= subject.size();) {
            const QRegularExpressionMatch rm = re.match(subject, from);
            if (!rm.hasMatch())
                break;
            const qsizetype s = rm.capturedStart(0);
            const qsizetype len = rm.capturedLength(0);
            if (len == 0 || !outsideTags(start + s, start + s + len)) {
                from = s + 1;
                continue;
            }
            Match m;
            m.offset = start + s;
            m.length = len;
            m.line = line;
            m.lineStart = start;
            m.lineEnd = end;
            visit(m, &rm);
            from = s + len;
        }
        if (next < 0)
            break;
        start = next + 1;
    }
}

/// A replacement text cut into literal pieces and capture numbers (-1: literal).
struct Piece {
    QString literal;
    int capture = -1;
};

QList<Piece> parseReplacement(QStringView replacement)
{
    QList<Piece> pieces;
    QString literal;
    for (qsizetype i = 0; i < replacement.size(); ++i) {
        const QChar c = replacement[i];
        if (c == u'\\' && i + 1 < replacement.size()) {
            const QChar n = replacement[i + 1];
            if (n.isDigit() && n.unicode() < 128) {
                if (!literal.isEmpty())
                    pieces.append({literal, -1});
                literal.clear();
                pieces.append({QString(), n.unicode() - u'0'});
                ++i;
                continue;
            }
            if (n == u'\\') {
                literal += n;
                ++i;
                continue;
            }
        }
        literal += c;
    }
    if (!literal.isEmpty())
        pieces.append({literal, -1});
    return pieces;
}

}  // namespace

bool isWordCharacter(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

std::optional<Matcher> Matcher::compile(const SearchOptions &options, QString *error)
{
    auto fail = [error](const QString &text) {
        if (error)
            *error = text;
        return std::nullopt;
    };
    if (options.what.isEmpty())
        return fail(QString::fromLatin1(EmptyPattern));
    Matcher m;
    m.m_options = options;
    if (!options.regex) {
        m.m_plain = QStringMatcher(options.what, options.matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive);
        if (!options.matchCase) {
            // ASCII marks and digits: no other character folds to one of them.
            // A blank only when there is nothing rarer.
            for (qsizetype i = 0; i < options.what.size(); ++i) {
                const char16_t c = options.what[i].unicode();
                const bool caseless = c < 0x80 && !QChar::isLetter(c) && c != u' ';
                if (caseless || (c == u' ' && m.m_anchor < 0))
                    m.m_anchor = i;
                if (caseless)
                    break;
            }
        }
        return m;
    }
    QRegularExpression::PatternOptions flags = QRegularExpression::NoPatternOption;
    if (!options.matchCase)
        flags |= QRegularExpression::CaseInsensitiveOption;
    // The pattern is checked on its own first: wrapped for whole words, a
    // stray ")" would close the wrapping group and pass unnoticed.
    QRegularExpression plain(options.what, flags);
    if (!plain.isValid())
        return fail(QString::fromLatin1(BadPatternPrefix) + plain.errorString()
                    + QString::fromLatin1(BadPatternAt).arg(plain.patternErrorOffset() + 1));
    if (options.wholeWord) {
        const QString word = QString::fromLatin1(WordClass);
        m.m_regex = QRegularExpression(QStringLiteral("(?<!") + word + QStringLiteral(")(?:") + options.what
                                           + QStringLiteral(")(?!") + word + u')',
                                       flags);
        if (!m.m_regex.isValid())
            return fail(QString::fromLatin1(BadPatternPrefix) + m.m_regex.errorString());
    } else {
        m.m_regex = plain;
    }
    m.m_regex.optimize();
    return m;
}

qsizetype Matcher::indexIn(QStringView text, qsizetype from) const
{
    if (m_anchor < 0)
        return m_plain.indexIn(text, from);
    const QChar mark = m_options.what[m_anchor];
    const qsizetype length = m_options.what.size();
    for (qsizetype at = from + m_anchor; (at = text.indexOf(mark, at)) >= 0; ++at) {
        const qsizetype start = at - m_anchor;
        if (start + length <= text.size()
            && text.sliced(start, length).compare(m_options.what, Qt::CaseInsensitive) == 0)
            return start;
    }
    return -1;
}

QList<Match> findAll(QStringView text, const Matcher &matcher, LineBreak breaks)
{
    QList<Match> found;
    forEachMatch(text, matcher, breaks, [&found](const Match &m, const QRegularExpressionMatch *) { found.append(m); });
    return found;
}

QList<Edit> replacements(QStringView text, const Matcher &matcher, LineBreak breaks, QStringView replacement)
{
    QList<Edit> edits;
    const bool expand = matcher.options().regex;
    const QList<Piece> pieces = expand ? parseReplacement(replacement) : QList<Piece>{};
    const QString literal = replacement.toString();
    forEachMatch(text, matcher, breaks, [&](const Match &m, const QRegularExpressionMatch *rm) {
        if (!expand || !rm) {
            edits.append({m.offset, m.length, literal});
            return;
        }
        QString out;
        for (const Piece &p : pieces)
            out += p.capture < 0 ? p.literal : rm->captured(p.capture);
        edits.append({m.offset, m.length, out});
    });
    return edits;
}

QString applyEdits(QStringView text, const QList<Edit> &edits)
{
    qsizetype size = text.size();
    for (const Edit &e : edits)
        size += e.text.size() - e.length;
    QString out;
    out.reserve(size);
    qsizetype from = 0;
    for (const Edit &e : edits) {
        out += text.sliced(from, e.offset - from);
        out += e.text;
        from = e.offset + e.length;
    }
    out += text.sliced(from);
    return out;
}

}  // namespace textsearch
