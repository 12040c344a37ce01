#include "command/tagcase.h"

namespace tagcase {

QString normalise(const QString &text, bool uppercase)
{
    QString out = text;
    forEachCaseRun(text, [&](qsizetype from, qsizetype to) {
        for (qsizetype i = from; i < to; ++i)
            out[i] = uppercase ? text[i].toUpper() : text[i].toLower();
    });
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
