#include "htmltools/transforms.h"

namespace transforms {

namespace {

// Simple (one-to-one) case mapping of one UTF-16 unit, as the insertion rules use.
inline char16_t mapCase(char16_t c, bool uppercase)
{
    if (c < 0x80) {
        if (uppercase && c >= u'a' && c <= u'z')
            return char16_t(c - 32);
        if (!uppercase && c >= u'A' && c <= u'Z')
            return char16_t(c + 32);
        return c;
    }
    if (QChar::isSurrogate(c))
        return c;  // handled as a pair by the caller
    return uppercase ? QChar::toUpper(c) : QChar::toLower(c);
}

}  // namespace

QList<TextEdit> caseEdits(QStringView text, bool uppercase)
{
    QList<TextEdit> edits;
    const char16_t *data = text.utf16();
    const qsizetype n = text.size();
    qsizetype runStart = -1;  // start of the current run of changed characters
    QString run;
    auto closeRun = [&](qsizetype end) {
        if (runStart >= 0) {
            edits.append(TextEdit{runStart, end - runStart, run});
            run.clear();
            runStart = -1;
        }
    };

    enum class State { Outside, InTag, InQuote };
    State state = State::Outside;
    qsizetype i = 0;
    while (i < n) {
        if (state == State::Outside) {
            // Nothing outside a tag changes: jump to the next "<".
            const qsizetype next = text.indexOf(u'<', i);
            if (next < 0)
                break;
            closeRun(i);
            i = next;
        }
        const char16_t c = data[i];
        if (c == u'<')
            state = State::InTag;
        if (state == State::InQuote && c == u'"')
            state = State::InTag;
        else if (state == State::InTag && c == u'"')
            state = State::InQuote;
        if (c == u'>')
            state = State::Outside;

        if (state != State::InTag) {
            closeRun(i);
            ++i;
            continue;
        }
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(data[i + 1])) {
            const char32_t cp = QChar::surrogateToUcs4(c, data[i + 1]);
            const char32_t mapped = uppercase ? QChar::toUpper(cp) : QChar::toLower(cp);
            if (mapped != cp && QChar::requiresSurrogates(mapped)) {
                if (runStart < 0)
                    runStart = i;
                run += QChar(QChar::highSurrogate(mapped));
                run += QChar(QChar::lowSurrogate(mapped));
            } else {
                closeRun(i);
            }
            i += 2;
            continue;
        }
        const char16_t mapped = mapCase(c, uppercase);
        if (mapped != c) {
            if (runStart < 0)
                runStart = i;
            run += QChar(mapped);
        } else {
            closeRun(i);
        }
        ++i;
    }
    closeRun(i);
    return edits;
}

QString convertCase(QStringView text, bool uppercase)
{
    return textedit::apply(text, caseEdits(text, uppercase));
}

QList<TextEdit> slashEdits(QStringView text)
{
    QList<TextEdit> edits;
    for (qsizetype i = text.indexOf(u'\\'); i >= 0; i = text.indexOf(u'\\', i)) {
        qsizetype end = i;
        while (end < text.size() && text[end] == u'\\')
            ++end;
        edits.append(TextEdit{i, end - i, QString(end - i, u'/')});
        i = end;
    }
    return edits;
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
        if (close < 0)
            break;
        i = close + 1;
    }
    return out;
}

}  // namespace transforms
