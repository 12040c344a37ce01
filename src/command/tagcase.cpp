#include "command/tagcase.h"

namespace tagcase {

namespace {
const QString CommentOpen = QStringLiteral("<!--");
const QString CommentClose = QStringLiteral("-->");
}  // namespace

QString normalise(const QString &text, bool uppercase)
{
    QString out = text;
    // The text between comments is scanned piece by piece: a comment starts at
    // a "<", where the scanner starts a tag anyway, and ends at a ">", where it
    // leaves one, so each piece starts outside any tag.
    auto casePiece = [&](qsizetype begin, qsizetype end) {
        forEachCaseRun(QStringView(text).sliced(begin, end - begin), [&](qsizetype from, qsizetype to) {
            for (qsizetype i = begin + from; i < begin + to; ++i)
                out[i] = uppercase ? text[i].toUpper() : text[i].toLower();
        });
    };
    qsizetype pos = 0;
    while (pos < text.size()) {
        const qsizetype open = text.indexOf(CommentOpen, pos);
        if (open < 0) {
            casePiece(pos, text.size());
            break;
        }
        casePiece(pos, open);
        const qsizetype close = text.indexOf(CommentClose, open + CommentOpen.size());
        pos = close < 0 ? text.size() : close + CommentClose.size();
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
