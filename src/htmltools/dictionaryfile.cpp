/*
 * Turns dictionary file text into a capped list of lines and builds the message for a missing or
 * unterminated file.
 */
#include "htmltools/dictionaryfile.h"

#include "storage/documentfile.h"
#include "htmltools/dictionaries.h"

namespace dictionary {

ReadResult read(QStringView content, int capacity, bool barsToCommas)
{
    ReadResult result;
    for (const QString &line : documentfile::dataLines(content)) {
        // The comparison is exact and case-sensitive against the line as dataLines yields it.
        if (line == QLatin1String(Dictionaries::EndLine)) {
            result.complete = true;
            break;
        }
        // Lines past the capacity are still scanned, so a later "**END**" can mark the result
        // complete. Only storing stops.
        if (result.lines.size() >= capacity)
            continue;
        QString stored = line;
        if (barsToCommas)
            stored.replace(u'|', u',');
        result.lines << stored;
    }
    return result;
}

QString notFoundMessage(const QString &fileName, const QString &programFolder)
{
    return QLatin1String("File `") + fileName + QLatin1String("` Not found!\r\n")
           + QLatin1String("Please Create this file in `Notepad` in\r\n") + programFolder + QLatin1String("\n\r")
           + QLatin1String("List some text in it making sure the last line is `**END**`");
}

}  // namespace dictionary
