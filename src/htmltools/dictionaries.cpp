/*
 * Fills the three dictionary lists in the shared application state from files in the program
 * folder. Each loader goes through loadFile, which reads its file up to the "**END**" line, shows
 * a failure message when the file is missing or lacks that line, and returns whatever lines were
 * read. The loader then replaces its list with them. The extended loader also turns each line into
 * a structured entry.
 */
#include "htmltools/dictionaries.h"
#include "htmltools/dictionaryfile.h"

#include "command/actionenv.h"
#include "command/appstate.h"
#include "storage/documentfile.h"
#include "platform/messages.h"

namespace {

// Reads one dictionary file of the program folder; reports a missing or
// unfinished file and returns what was read before the failure.
QStringList loadFile(ActionEnv &env, const char *fileName, int capacity, bool barsToCommas)
{
    const QString name = QString::fromLatin1(fileName);
    dictionary::ReadResult result;
    QString text;
    // If the file cannot be read, the result stays default: empty and not complete. The message is
    // then shown and an empty list comes back.
    if (documentfile::readData(env.state.programFolder + name, &text))
        result = dictionary::read(text, capacity, barsToCommas);
    if (!result.complete)
        env.messages.showFailure(dictionary::notFoundMessage(name, env.state.programFolder));
    return result.lines;
}

}  // namespace

void loadAttributes(ActionEnv &env)
{
    env.state.part<Dictionaries>().attributes =
        loadFile(env, Dictionaries::AttributesFile, Dictionaries::AttributesCapacity, false);
}

void loadTags(ActionEnv &env)
{
    env.state.part<Dictionaries>().tags = loadFile(env, Dictionaries::TagsFile, Dictionaries::TagsCapacity, true);
}

void loadExtended(ActionEnv &env)
{
    QList<ExtendedEntry> entries;
    for (const QString &line : loadFile(env, Dictionaries::ExtendedFile, Dictionaries::ExtendedCapacity, false))
        entries << ExtendedEntry::fromLine(line);
    env.state.part<Dictionaries>().extended = entries;
}

void loadDictionaries(ActionEnv &env)
{
    loadAttributes(env);
    loadTags(env);
    loadExtended(env);
}
