#include "htmltools/dictionaries.h"
#include "htmltools/dictionaryfile.h"

#include "shell/application.h"

#include <QFile>
#include <QFileInfo>

ExtendedEntry ExtendedEntry::fromLine(const QString &line)
{
    ExtendedEntry e;
    e.line = line;
    const QStringList parts = line.split(u'|');
    e.name = parts.value(0);
    e.code = parts.value(1).trimmed().toInt();
    e.description = parts.mid(2).join(u'|');
    return e;
}

namespace {

// Reads one dictionary file of the program folder; reports a missing or
// unfinished file and returns what was read before the failure.
QStringList loadFile(Application &app, const char *fileName, int capacity, bool barsToCommas)
{
    const QString name = QString::fromLatin1(fileName);
    QFile file(app.state().programFolder + name);
    dictionary::ReadResult result;
    // Only a regular file: opening a FIFO would block start-up.
    if (QFileInfo(file.fileName()).isFile() && file.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = file.readAll();
        // The shipped files are UTF-8; older files may be in a single-byte code page.
        QString text = QString::fromUtf8(bytes);
        if (text.contains(QChar::ReplacementCharacter))
            text = QString::fromLatin1(bytes);
        result = dictionary::read(text, capacity, barsToCommas);
    }
    if (!result.complete)
        app.messages().show(dictionary::notFoundMessage(name, app.state().programFolder));
    return result.lines;
}

}  // namespace

void loadAttributes(Application &app)
{
    app.state().dictionaries.attributes =
        loadFile(app, Dictionaries::AttributesFile, Dictionaries::AttributesCapacity, false);
}

void loadTags(Application &app)
{
    app.state().dictionaries.tags = loadFile(app, Dictionaries::TagsFile, Dictionaries::TagsCapacity, true);
}

void loadExtended(Application &app)
{
    QList<ExtendedEntry> entries;
    for (const QString &line : loadFile(app, Dictionaries::ExtendedFile, Dictionaries::ExtendedCapacity, false))
        entries << ExtendedEntry::fromLine(line);
    app.state().dictionaries.extended = entries;
}

void loadDictionaries(Application &app)
{
    loadAttributes(app);
    loadTags(app);
    loadExtended(app);
}
