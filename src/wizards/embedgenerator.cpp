/*
 * Builds an EMBED tag with the file quoted, adding unquoted WIDTH and HEIGHT only when their texts
 * are non-empty.
 */
#include "wizards/embedgenerator.h"

QString generateEmbed(const EmbedOptions &o)
{
    QString html = QStringLiteral("<EMBED SRC=\"") + o.file + QLatin1Char('"');
    if (!o.width.isEmpty())
        html += QStringLiteral(" WIDTH=") + o.width;
    if (!o.height.isEmpty())
        html += QStringLiteral(" HEIGHT=") + o.height;
    return html + QLatin1Char('>');
}
