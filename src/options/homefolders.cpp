/*
 * Makes the home folders usable by entering each one with QDir::setCurrent, replacing a folder
 * that is empty or cannot be entered with the program folder.
 */
#include "options/homefolders.h"

#include "command/appstate.h"
#include "platform/paths.h"

#include <QDir>

namespace homefolders {

void ensureFolder(QString &folder, const QString &programFolder)
{
    folder = paths::withTrailingSeparator(folder);
    if (folder.isEmpty() || !QDir::setCurrent(folder))
        folder = programFolder;
}

void ensureHomes(AppState &state)
{
    ensureFolder(state.settings.artHome, state.programFolder);
    ensureFolder(state.settings.htmlHome, state.programFolder);
}

}  // namespace homefolders
