/*
 * Rewrites HTML source text in three ways: case mapping inside tags, backslash to slash, and tag
 * removal. convertCase and slashRewrite return a Rewrite holding the new text plus the changed
 * ranges. ChangeRecorder builds those ranges by merging each marked position into the last range
 * when the two touch. Both callers mark positions in ascending order, which the merging relies on.
 */
#include "htmltools/transforms.h"

#include "command/tagcase.h"

namespace transforms {

namespace {

// Simple (one-to-one) case mapping of one UTF-16 unit, as the insertion rules use.
inline char16_t mapCase(char16_t c, bool uppercase)
{
    // ASCII letters map by the fixed gap of 32, e.g. 'a' (0x61) to 'A' (0x41); other units go
    // through QChar's simple mapping.
    if (c < 0x80) {
        if (uppercase && c >= u'a' && c <= u'z')
            return char16_t(c - 32);
        if (!uppercase && c >= u'A' && c <= u'Z')
            return char16_t(c + 32);
        return c;
    }
    return uppercase ? QChar::toUpper(c) : QChar::toLower(c);
}

// Records changed positions as merged ranges.
class ChangeRecorder
{
public:
    explicit ChangeRecorder(QList<tagmatch::Span> &changes) : m_changes(changes) {}
    void mark(qsizetype pos, qsizetype length = 1)
    {
        // A mark that starts where the last range ends extends that range: mark(5) then mark(6)
        // gives one range at 5 of length 2, and a later mark(8) starts a new range.
        if (!m_changes.isEmpty() && m_changes.last().end() == pos)
            m_changes.last().length += length;
        else
            m_changes.append({pos, length});
    }

private:
    QList<tagmatch::Span> &m_changes;
};

}  // namespace

Rewrite convertCase(QString text, bool uppercase)
{
    Rewrite result{std::move(text), {}};
    ChangeRecorder changes(result.changes);
    // Read through the source; write through \a out, detached only once
    // something changes. The scanner keeps reading the source buffer, whose
    // tag marks the case mapping never touches.
    const QString &source = result.text;
    const QStringView view(source);
    const char16_t *in = view.utf16();
    char16_t *out = nullptr;
    auto writable = [&] {
        if (!out)
            out = reinterpret_cast<char16_t *>(result.text.data());
        return out;
    };

    tagcase::forEachCaseRun(view, [&](qsizetype from, qsizetype to) {
        for (qsizetype i = from; i < to; ++i) {
            const char16_t c = in[i];
            if (QChar::isHighSurrogate(c) && i + 1 < to && QChar::isLowSurrogate(in[i + 1])) {
                const char32_t cp = QChar::surrogateToUcs4(c, in[i + 1]);
                const char32_t mapped = uppercase ? QChar::toUpper(cp) : QChar::toLower(cp);
                // A pair is rewritten only when its mapping also needs two units, so the text
                // length and every offset stay the same; otherwise the pair is left as it is.
                if (mapped != cp && QChar::requiresSurrogates(mapped)) {
                    writable();
                    out[i] = QChar::highSurrogate(mapped);
                    out[i + 1] = QChar::lowSurrogate(mapped);
                    changes.mark(i, 2);
                }
                // Steps over the low surrogate of the pair just handled.
                ++i;
                continue;
            }
            // A lone surrogate is kept unchanged.
            const char16_t mapped = QChar::isSurrogate(c) ? c : mapCase(c, uppercase);
            if (mapped != c) {
                writable()[i] = mapped;
                changes.mark(i);
            }
        }
    });
    return result;
}

Rewrite slashRewrite(QString text)
{
    Rewrite result{std::move(text), {}};
    ChangeRecorder changes(result.changes);
    // Each backslash is replaced in place; backslashes at 1 and 2 give one change at 1 of length
    // 2.
    for (qsizetype i = result.text.indexOf(u'\\'); i >= 0; i = result.text.indexOf(u'\\', i + 1)) {
        result.text[i] = u'/';
        changes.mark(i);
    }
    return result;
}

QString convertSlashes(QString text)
{
    text.replace(u'\\', u'/');
    return text;
}

QString removeHtml(QStringView text)
{
    QString out;
    out.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype open = text.indexOf(u'<', i);
        if (open < 0) {
            out += text.mid(i);
            break;
        }
        out += text.mid(i, open - i);
        const qsizetype close = text.indexOf(u'>', open + 1);
        // A '<' with no later '>' ends the loop and drops the rest: "x<y" gives "x", while "a<b>c"
        // gives "ac".
        if (close < 0)
            break;
        i = close + 1;
    }
    return out;
}

}  // namespace transforms
