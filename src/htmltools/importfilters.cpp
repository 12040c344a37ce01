#include "htmltools/importfilters.h"

namespace importfiles {

QString textFilter(const QString &ext)
{
    return QStringLiteral("Text (*.txt)|*.txt|Default (") + ext + QStringLiteral(")|") + ext
           + QStringLiteral("|All Web Documents (*.htm,*.html)|*.htm;*.html|PC HTML (*.htm)|*.htm|UNIX HTML "
                            "(*.html)|*.html|MINI HTML (*.h)|*.h|HTML+ (*.xbm)|*.xbm|Text (*.txt)|*.txt|Template "
                            "Files (*.tpl)|*.tpl|All Files (*.*)|*.*");
}

QStringList nameFilters(const QString &filter)
{
    const QStringList parts = filter.split(u'|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString pattern = parts[i + 1];
        pattern.replace(u';', u' ');
        if (pattern == QLatin1String("*.*"))
            pattern = QStringLiteral("*");
        filters << parts[i] + QStringLiteral(" (") + pattern + u')';
    }
    return filters;
}

}  // namespace importfiles
