/*
 * Finds the tag around a caret and the element that tag opens or closes. tagUnderCaret looks only
 * within bounded windows on each side of the caret. findElement takes the tag's name from
 * namePart, then steps from "<" to "<" forward from a start tag or backward from an end tag,
 * counting nesting depth. It compares names through the private Key class, which folds case (ASCII
 * directly, other characters with QChar case folding) and accepts a match only where the name
 * ends.
 */
#include "htmltools/tagmatch.h"

#include <string>

namespace tagmatch {

namespace {

inline char16_t fold(char16_t c)
{
    // ASCII fast path: only A to Z change, by adding 32.
    if (c < 0x80)
        return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c;
    return QChar::toCaseFolded(c);
}

// A key compared without regard to case; it matches only as a whole name.
class Key
{
public:
    explicit Key(const QString &key)
    {
        for (const QChar c : key)
            m_folded.push_back(fold(c.unicode()));
    }
    // Compares the folded key at pos and then requires the text to end there or a name-ending
    // character to follow, so "<B" matches "<b>" and "<B " but not "<BR".
    bool at(const char16_t *text, qsizetype size, qsizetype pos) const
    {
        const qsizetype n = qsizetype(m_folded.size());
        if (pos + n > size)
            return false;
        for (qsizetype k = 0; k < n; ++k)
            if (fold(text[pos + k]) != m_folded[size_t(k)])
                return false;
        return pos + n == size || endsName(QChar(text[pos + n]));
    }

private:
    std::u16string m_folded;
};

}  // namespace

bool endsName(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'/' || c == u'>';
}

std::optional<Span> tagUnderCaret(QStringView text, qsizetype caret)
{
    if (caret < 0 || caret > text.size())
        return std::nullopt;
    qsizetype open = -1;
    // Steps back over at most HeadWindow characters; finding a ">" before any "<" means the caret
    // is outside a tag.
    for (qsizetype i = caret - 1; i >= 0 && i >= caret - HeadWindow; --i) {
        if (text[i] == u'>')
            return std::nullopt;
        if (text[i] == u'<') {
            open = i;
            break;
        }
    }
    if (open < 0)
        return std::nullopt;
    const qsizetype tailEnd = std::min(text.size(), caret + TailWindow);
    // A "<" met before the closing ">" means the tag is not closed, so there is no tag under the
    // caret.
    for (qsizetype i = caret; i < tailEnd; ++i) {
        if (text[i] == u'<')
            return std::nullopt;
        if (text[i] == u'>')
            return Span{open, i + 1 - open};
    }
    return std::nullopt;
}

QString namePart(QStringView tag)
{
    // A "/" ends the name only once the name has begun: "</TD" keeps its slash.
    const qsizetype nameStart = tag.startsWith(QLatin1String("</")) ? 2 : 1;
    qsizetype end = 0;
    while (end < tag.size()) {
        const QChar c = tag[end];
        if (c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'>')
            break;
        if (c == u'/' && end >= nameStart)
            break;
        ++end;
    }
    return tag.left(end).trimmed().toString();
}

std::optional<Span> findElement(QStringView text, Span tag)
{
    const QStringView tagText = text.mid(tag.start, tag.length);
    const QString name = namePart(tagText);
    const char16_t *data = reinterpret_cast<const char16_t *>(text.utf16());
    const qsizetype size = text.size();
    // An empty name, or one not starting with "<", has nothing to match.
    if (name.size() < 1 || !name.startsWith(u'<'))
        return std::nullopt;

    if (!name.startsWith(QLatin1String("</"))) {
        const Key openKey(name);
        const Key closeKey(QLatin1String("</") + name.mid(1));
        // The scan starts at tag.start, so the tag itself is the first open key and takes depth to
        // 1. E.g. in "<B><B></B></B>" from the first tag, the depths run 1, 2, 1, 0 and the
        // element ends at the last ">".
        int depth = 0;
        // Both keys begin with "<": only the positions of "<" need comparing.
        for (qsizetype p = text.indexOf(u'<', tag.start); p >= 0; p = text.indexOf(u'<', p + 1)) {
            if (openKey.at(data, size, p)) {
                ++depth;
            } else if (closeKey.at(data, size, p)) {
                if (--depth == 0) {
                    const qsizetype close = text.indexOf(u'>', p);
                    // An end tag with no ">" after it makes the element run to the end of the
                    // text.
                    const qsizetype end = close < 0 ? text.size() : close + 1;
                    return Span{tag.start, end - tag.start};
                }
            }
        }
        return std::nullopt;
    }

    const Key closeKey(name);
    const Key openKey(QLatin1String("<") + name.mid(2));
    int depth = 0;
    // The backward scan starts before the end tag itself, so the tag is not counted; an open tag
    // that takes depth to -1 is its partner. E.g. in "<B><B></B></B>" from the last end tag, the
    // inner "</B>" gives 1, the inner "<B>" gives 0 and the outer "<B>" gives -1.
    for (qsizetype p = tag.start > 0 ? text.lastIndexOf(u'<', tag.start - 1) : -1; p >= 0;
         p = p > 0 ? text.lastIndexOf(u'<', p - 1) : -1) {
        if (closeKey.at(data, size, p)) {
            ++depth;
        } else if (openKey.at(data, size, p)) {
            if (--depth == -1)
                return Span{p, tag.end() - p};
        }
    }
    return std::nullopt;
}

}  // namespace tagmatch
