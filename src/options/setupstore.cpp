/*
 * Loads and stores the settings record through a text file in the program folder, and binds
 * LOADSETUP and SAVESETUP to these. load parses the file into state.settings, runs ensureFolder on
 * both home paths and copies keepSelectedText into the working state. When the file was missing or
 * incomplete, load rewrites it through save, first keeping aside a file that was read but did not
 * parse fully. save writes the whole record atomically and reports a failed write through the
 * message service.
 */
#include "options/setupstore.h"

#include "command/actionenv.h"
#include "command/appstate.h"
#include "command/dispatcher.h"
#include "command/keywords.h"
#include "storage/documentfile.h"
#include "storage/settings.h"
#include "platform/messages.h"
#include "platform/paths.h"

namespace setupstore {

void load(ActionEnv &env)
{
    AppState &state = env.state;
    Settings &s = state.settings;
    const QString path = state.programFolder + QString::fromLatin1(settingsfile::FileName);
    bool complete = false;
    QString text;
    // A file that cannot be read leaves complete false and keeps no damaged copy, so a missing
    // file is simply written fresh by save below.
    const bool read = documentfile::readData(path, &text);
    if (read)
        complete = settingsfile::read(text, s);
    paths::ensureFolder(s.artHome, state.programFolder);
    paths::ensureFolder(s.htmlHome, state.programFolder);
    state.keepSelectedTextWorking = s.keepSelectedText;
    if (!complete) {
        if (read)
            documentfile::keepDamagedCopy(path);
        save(env);
    }
}

bool save(ActionEnv &env)
{
    AppState &state = env.state;
    // Both home paths go through ensureFolder before writing, as in load.
    paths::ensureFolder(state.settings.artHome, state.programFolder);
    paths::ensureFolder(state.settings.htmlHome, state.programFolder);
    const QByteArray bytes = settingsfile::write(state.settings).toUtf8();
    if (!documentfile::writeAtomically(state.programFolder + QString::fromLatin1(settingsfile::FileName), bytes,
                                       nullptr)) {
        env.messages.showFailure(QString::fromLatin1(WriteError));
        return false;
    }
    return true;
}

void registerActions(ActionEnv &env)
{
    // LOADSETUP also refreshes the shown settings, and both commands clear the busy state whatever
    // save returned.
    env.dispatcher.setAction(QString::fromLatin1(kw::Loadsetup), [&env](CommandContext &) {
        load(env);
        env.documents.showLoadedSettings();
        env.documents.setBusy(false);
    });
    env.dispatcher.setAction(QString::fromLatin1(kw::Savesetup), [&env](CommandContext &) {
        save(env);
        env.documents.setBusy(false);
    });
}

}  // namespace setupstore
