#include "pagecheck/htmlscan.h"

namespace pagecheck {

namespace {
bool isSpace(QChar c)
{
    const char16_t u = c.unicode();
    return u == u' ' || u == u'\t' || u == u'\n' || u == u'\r' || u == u'\f' || u == QChar::ParagraphSeparator;
}

bool isAsciiLetter(QChar c)
{
    const char16_t u = c.unicode() | 0x20;
    return u >= u'a' && u <= u'z';
}

/// Index after the end of a tag name or an attribute name beginning at \a i.
qsizetype nameEnd(QStringView text, qsizetype i, bool attribute)
{
    while (i < text.size()) {
        const QChar c = text[i];
        if (isSpace(c) || c == u'>' || c == u'/' || (attribute && c == u'='))
            break;
        ++i;
    }
    return i;
}

/// Reads the attributes of a tag from \a i to its ">"; returns the index after it.
qsizetype readAttributes(QStringView text, qsizetype i, Tag &tag)
{
    const qsizetype n = text.size();
    while (i < n) {
        const QChar c = text[i];
        if (isSpace(c) || c == u'/') {
            ++i;
            continue;
        }
        if (c == u'>')
            return i + 1;
        Attribute a;
        const qsizetype nameStart = i;
        i = std::max(nameEnd(text, i, true), nameStart + 1);  // a lone "=" is a name of its own
        a.name = text.mid(nameStart, i - nameStart);
        qsizetype j = i;
        while (j < n && isSpace(text[j]))
            ++j;
        if (j < n && text[j] == u'=') {
            ++j;
            while (j < n && isSpace(text[j]))
                ++j;
            if (j < n && (text[j] == u'"' || text[j] == u'\'')) {
                const QChar quote = text[j];
                const qsizetype close = text.indexOf(quote, j + 1);
                const qsizetype valueEnd = close < 0 ? n : close;
                a.valueStart = j + 1;
                a.value = text.mid(j + 1, valueEnd - j - 1);
                i = close < 0 ? n : close + 1;
            } else {
                qsizetype k = j;
                while (k < n && !isSpace(text[k]) && text[k] != u'>')
                    ++k;
                a.valueStart = j;
                a.value = text.mid(j, k - j);
                i = k;
            }
        }
        tag.attributes.append(a);
    }
    return n;
}

/// Where the raw text of a SCRIPT or STYLE element ends: its end tag, or the text's end.
qsizetype rawTextEnd(QStringView text, qsizetype from, QStringView name)
{
    for (qsizetype at = text.indexOf(u"</", from); at >= 0; at = text.indexOf(u"</", at + 2)) {
        const qsizetype after = at + 2 + name.size();
        if (text.mid(at + 2, name.size()).compare(name, Qt::CaseInsensitive) == 0
            && (after >= text.size() || isSpace(text[after]) || text[after] == u'>' || text[after] == u'/'))
            return at;
    }
    return text.size();
}

/// The end of a construct beginning at \a from that closes with \a close (the text's end when it does not).
qsizetype closedBy(QStringView text, qsizetype from, QStringView close)
{
    const qsizetype at = text.indexOf(close, from);
    return at < 0 ? text.size() : at + close.size();
}
}  // namespace

const Attribute *Tag::attribute(QStringView attributeName) const
{
    for (const Attribute &a : attributes)
        if (a.name.compare(attributeName, Qt::CaseInsensitive) == 0)
            return &a;
    return nullptr;
}

void scanHtml(QStringView text, HtmlVisitor &visitor, const std::atomic<bool> *cancel)
{
    const qsizetype n = text.size();
    qsizetype textStart = 0;
    qsizetype i = 0;
    int sinceCancelCheck = 0;
    Tag tag;
    while (i < n) {
        const qsizetype lt = text.indexOf(u'<', i);
        if (lt < 0 || lt + 1 >= n)
            break;
        if (cancel && ++sinceCancelCheck == 4096) {
            sinceCancelCheck = 0;
            if (cancel->load(std::memory_order_relaxed))
                return;
        }
        const QChar next = text[lt + 1];
        qsizetype stop = -1;
        bool isTag = false;
        if (next == u'!') {
            if (text.mid(lt, 4) == u"<!--")
                stop = closedBy(text, lt + 4, u"-->");
            else if (text.mid(lt, 9) == u"<![CDATA[")
                stop = closedBy(text, lt + 9, u"]]>");
            else
                stop = closedBy(text, lt + 2, u">");
        } else if (next == u'?') {
            stop = closedBy(text, lt + 2, u">");
        } else if (isAsciiLetter(next) || (next == u'/' && lt + 2 < n && isAsciiLetter(text[lt + 2]))) {
            isTag = true;
            tag.end = next == u'/';
            tag.start = lt;
            tag.attributes.clear();
            const qsizetype nameStart = lt + (tag.end ? 2 : 1);
            const qsizetype end = nameEnd(text, nameStart, false);
            tag.name = text.mid(nameStart, end - nameStart);
            stop = readAttributes(text, end, tag);
            if (tag.end)
                tag.attributes.clear();  // an end tag has none; what is written there is ignored
            tag.stop = stop;
        } else {
            i = lt + 1;  // a "<" of the text itself
            continue;
        }
        if (lt > textStart)
            visitor.text(textStart, lt);
        if (isTag) {
            visitor.tag(tag);
            if (!tag.end && (tag.is(u"script") || tag.is(u"style"))) {
                const QStringView name = tag.is(u"script") ? QStringView(u"script") : QStringView(u"style");
                stop = rawTextEnd(text, stop, name);
            }
        }
        textStart = stop;
        i = stop;
    }
    if (n > textStart)
        visitor.text(textStart, n);
}

}  // namespace pagecheck
