#include "command/tagcase.h"

namespace tagcase {

QString normalise(const QString &text, bool uppercase)
{
    enum class State { Outside, InTag, InQuote };
    State state = State::Outside;
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c == u'<')
            state = State::InTag;
        if (state == State::InTag && c == u'"')
            state = State::InQuote;
        else if (state == State::InQuote && c == u'"')
            state = State::InTag;
        if (c == u'>')
            state = State::Outside;
        if (state == State::InTag)
            out += uppercase ? c.toUpper() : c.toLower();
        else
            out += c;
    }
    return out;
}

bool substituteCentre(QString &open, QString &close, bool centerWithParagraph)
{
    if (!centerWithParagraph || open.compare(QLatin1String("<CENTER>"), Qt::CaseInsensitive) != 0
        || close.compare(QLatin1String("</CENTER>"), Qt::CaseInsensitive) != 0)
        return false;
    open = QStringLiteral("<P ALIGN=CENTER>");
    close = QStringLiteral("</P>");
    return true;
}

}  // namespace tagcase
