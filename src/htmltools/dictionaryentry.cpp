/*
 * Parses one name|code|description line of the extended dictionary.
 */
#include "htmltools/dictionaryentry.h"

#include <QStringList>

ExtendedEntry ExtendedEntry::fromLine(const QString &line)
{
    ExtendedEntry e;
    e.line = line;
    const QStringList parts = line.split(u'|');
    e.name = parts.value(0);
    // A missing or non-numeric code field gives 0.
    e.code = parts.value(1).trimmed().toInt();
    // Fields after the code are joined again with "|", so a description may itself contain bars.
    e.description = parts.mid(2).join(u'|');
    return e;
}
