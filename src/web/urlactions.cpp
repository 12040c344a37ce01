#include "web/urlactions.h"

#include "command/actionenv.h"
#include "command/appstate.h"
#include "command/dispatcher.h"
#include "command/keywords.h"
#include "platform/dialogrunner.h"
#include "web/urllist.h"
#include "web/urlmanagerdialog.h"

#include <QFile>
#include <QSaveFile>

namespace urlactions {

namespace {
QString filePath(const ActionEnv &env) { return env.state.programFolder + QString::fromLatin1(urllist::FileName); }
}  // namespace

void loadUrlList(ActionEnv &env)
{
    QFile file(filePath(env));
    bool complete = false;
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = file.readAll();
        file.close();
        QString text = QString::fromUtf8(bytes);
        if (text.contains(QChar::ReplacementCharacter))
            text = QString::fromLatin1(bytes);
        env.state.urlList = urllist::read(text, &complete);
    } else {
        env.state.urlList = UrlList{};
    }
    if (!complete)
        saveUrlList(env);
}

bool saveUrlList(ActionEnv &env)
{
    QSaveFile file(filePath(env));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(urllist::write(env.state.urlList).toUtf8());
    return file.commit();
}

void registerUrlActions(ActionEnv &env)
{
    env.dispatcher.setAction(QString::fromLatin1(kw::Urlmanager), [&env](CommandContext &) {
        UrlManagerDialog dialog(env, env.documents.dialogParent());
        env.dialogs.run(dialog);
    });
}

}  // namespace urlactions
