#include "htmltools/tagmatch.h"

namespace tagmatch {

namespace {

// Does \a key stand at \a pos as a whole name (ignoring case)?
bool keyAt(QStringView text, qsizetype pos, QStringView key)
{
    const qsizetype after = pos + key.size();
    if (after > text.size())
        return false;
    if (text.mid(pos, key.size()).compare(key, Qt::CaseInsensitive) != 0)
        return false;
    return after == text.size() || endsName(text[after]);
}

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
    if (name.size() < 1 || !name.startsWith(u'<'))
        return std::nullopt;

    if (!name.startsWith(QLatin1String("</"))) {
        const QString openKey = name;
        const QString closeKey = QLatin1String("</") + name.mid(1);
        int depth = 0;
        // Both keys begin with "<": only the positions of "<" need comparing.
        for (qsizetype p = text.indexOf(u'<', tag.start); p >= 0; p = text.indexOf(u'<', p + 1)) {
            if (keyAt(text, p, openKey)) {
                ++depth;
            } else if (keyAt(text, p, closeKey)) {
                if (--depth == 0) {
                    const qsizetype close = text.indexOf(u'>', p);
                    const qsizetype end = close < 0 ? text.size() : close + 1;
                    return Span{tag.start, end - tag.start};
                }
            }
        }
        return std::nullopt;
    }

    const QString closeKey = name;
    const QString openKey = QLatin1String("<") + name.mid(2);
    int depth = 0;
    for (qsizetype p = tag.start > 0 ? text.lastIndexOf(u'<', tag.start - 1) : -1; p >= 0;
         p = p > 0 ? text.lastIndexOf(u'<', p - 1) : -1) {
        if (keyAt(text, p, closeKey)) {
            ++depth;
        } else if (keyAt(text, p, openKey)) {
            if (--depth == -1)
                return Span{p, tag.end() - p};
        }
    }
    return std::nullopt;
}

}  // namespace tagmatch
