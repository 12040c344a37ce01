/*
 * Builds the edited text in one pass, copying the original between edits and putting each edit's
 * replacement text in place.
 */
#include "htmltools/textedit.h"

namespace textedit {

QString apply(QStringView text, const QList<TextEdit> &edits)
{
    QString out;
    out.reserve(text.size());
    qsizetype from = 0;
    for (const TextEdit &e : edits) {
        out += text.mid(from, e.start - from);
        out += e.text;
        from = e.start + e.length;
    }
    out += text.mid(from);
    return out;
}

}  // namespace textedit
