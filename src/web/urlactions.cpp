/*
 * Loads and saves the state's UrlList through the urls.dat file in the program folder, and
 * registers the URLMANAGER command that opens the manager dialog.
 */
#include "web/urlactions.h"

#include "command/actionenv.h"
#include "command/appstate.h"
#include "command/dispatcher.h"
#include "command/keywords.h"
#include "platform/dialogrunner.h"
#include "dialogs/urllist.h"
#include "web/urlmanagerdialog.h"

#include "storage/documentfile.h"

namespace urlactions {

namespace {
QString filePath(const ActionEnv &env) { return env.state.programFolder + QString::fromLatin1(urllist::FileName); }
}  // namespace

void loadUrlList(ActionEnv &env)
{
    bool complete = false;
    QString text;
    const bool read = documentfile::readData(filePath(env), &text);
    // An unreadable file gives an empty list and leaves complete false, so a new file is written.
    // A readable but short file is first kept as a damaged copy, then overwritten with what was
    // read.
    env.state.part<UrlList>() = read ? urllist::read(text, &complete) : UrlList{};
    if (!complete) {
        if (read)
            documentfile::keepDamagedCopy(filePath(env));
        saveUrlList(env);
    }
}

bool saveUrlList(ActionEnv &env)
{
    return documentfile::writeAtomically(filePath(env), urllist::write(env.state.part<UrlList>()).toUtf8(), nullptr);
}

void registerUrlActions(ActionEnv &env)
{
    // env is captured by reference, so it must outlive the dispatcher's action.
    env.dispatcher.setAction(QString::fromLatin1(kw::Urlmanager), [&env](CommandContext &) {
        UrlManagerDialog dialog(env, env.documents.dialogParent());
        env.dialogs.run(dialog);
    });
}

}  // namespace urlactions
