#include "platform/filefilters.h"

#include <QRegularExpression>

namespace filefilters {

namespace {
/// True when \a description ends with its own parenthesised pattern list.
bool namesItsPatterns(const QString &description)
{
    const QString d = description.trimmed();
    return d.endsWith(u')') && d.contains(u'(');
}

/// "*.htm;*.html" -> "*.htm *.html"; "*.*" -> "*" (on this platform "*.*"
/// would leave out every file without a dot in its name).
QString dialogPatterns(const QString &patterns)
{
    static const QRegularExpression separators(QStringLiteral("[;, ]+"));
    QStringList out;
    for (const QString &p : patterns.split(separators, Qt::SkipEmptyParts))
        out << (p == QLatin1String("*.*") ? QStringLiteral("*") : p);
    return out.join(u' ');
}
}  // namespace

QString nameFilter(const QString &description, const QString &patterns)
{
    const QString shown = namesItsPatterns(description)
                              ? description.trimmed()
                              : description.trimmed() + QStringLiteral(" (") + patterns + u')';
    return shown + QStringLiteral(" (") + dialogPatterns(patterns) + u')';
}

QStringList nameFilters(const QString &filterText)
{
    const QStringList parts = filterText.split(u'|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        filters << nameFilter(parts[i], parts[i + 1]);
    return filters;
}

}  // namespace filefilters
