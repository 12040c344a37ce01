/*
 * Loads and saves the program's settings file in the program folder, using settingsfile's read and
 * write on env.state.settings. load reads what it can and makes sure the art and HTML home folders
 * exist. It writes the file back whenever the read was not complete, which includes the file being
 * absent. save writes through QSaveFile and reports WriteError when that fails.
 */
#include "document/setupstore.h"

#include "command/actionenv.h"
#include "command/appstate.h"
#include "document/settings.h"
#include "platform/messages.h"
#include "platform/paths.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace setupstore {

void load(ActionEnv &env)
{
    AppState &state = env.state;
    Settings &s = state.settings;
    QFile file(state.programFolder + QString::fromLatin1(settingsfile::FileName));
    // Stays false when the file is missing or cannot be opened, so a fresh file is written at the
    // end.
    bool complete = false;
    // Only a regular file: opening a FIFO would block start-up.
    if (QFileInfo(file.fileName()).isFile() && file.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = file.readAll();
        file.close();
        // The file is ours and plain ASCII in practice; read it as UTF-8 when it is valid.
        QString text = QString::fromUtf8(bytes);
        // Bytes that are not valid UTF-8 decode to replacement characters; in that case every byte
        // is taken as Latin-1 instead.
        if (text.contains(QChar::ReplacementCharacter))
            text = QString::fromLatin1(bytes);
        complete = settingsfile::read(text, s);
    }
    paths::ensureFolder(s.artHome, state.programFolder);
    paths::ensureFolder(s.htmlHome, state.programFolder);
    // The working copy of the setting is reset from the stored value on each load.
    state.keepSelectedTextWorking = s.keepSelectedText;
    if (!complete)
        save(env);
}

bool save(ActionEnv &env)
{
    AppState &state = env.state;
    paths::ensureFolder(state.settings.artHome, state.programFolder);
    paths::ensureFolder(state.settings.htmlHome, state.programFolder);
    QSaveFile file(state.programFolder + QString::fromLatin1(settingsfile::FileName));
    const QByteArray bytes = settingsfile::write(state.settings).toUtf8();
    // Opening, a short write and commit can each fail. Without a commit, QSaveFile discards its
    // temporary file and the old file stays in place.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        env.messages.show(QString::fromLatin1(WriteError));
        return false;
    }
    return true;
}

}  // namespace setupstore
