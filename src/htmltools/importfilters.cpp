/*
 * Builds the plain-text import's filter in description|pattern pairs. The default extension is
 * used both as the second entry's label and as its pattern: "*.htm" gives "Default (*.htm)|*.htm".
 */
#include "htmltools/importfilters.h"

namespace importfiles {

QString textFilter(const QString &ext)
{
    return QStringLiteral("Text (*.txt)|*.txt|Default (") + ext + QStringLiteral(")|") + ext
           + QStringLiteral("|All Web Documents (*.htm,*.html)|*.htm;*.html|PC HTML (*.htm)|*.htm|UNIX HTML "
                            "(*.html)|*.html|MINI HTML (*.h)|*.h|HTML+ (*.xbm)|*.xbm|Text (*.txt)|*.txt|Template "
                            "Files (*.tpl)|*.tpl|All Files (*.*)|*.*");
}

}  // namespace importfiles
