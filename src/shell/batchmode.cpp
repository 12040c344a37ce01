#include "shell/batchmode.h"

#include "command/macrorunner.h"
#include "document/documentfiles.h"
#include "shell/application.h"
#include "shell/mainwindow.h"

#include <QDir>
#include <QFileInfo>
#include <cstdio>

namespace batchmode {

int run(const QStringList &arguments)
{
    if (arguments.isEmpty()) {
        std::fprintf(stderr, "%s\n", Usage);
        return 2;
    }
    const QString startFolder = QDir::currentPath();
    auto absolute = [&](const QString &p) {
        return QDir::toNativeSeparators(QFileInfo(QDir(startFolder), p).absoluteFilePath());
    };

    Application app(Application::Mode::Batch);
    app.mainWindow()->show();
    app.runCommand(QStringLiteral("LOADSETUP"));
    app.state().documentFolder = app.state().settings.htmlHome;

    const QStringList files = arguments.mid(1);
    if (files.isEmpty())
        app.runCommand(QStringLiteral("NEWPAD"));
    for (const QString &f : files)
        app.runCommand(QStringLiteral("OPEN}") + absolute(f));

    const macrorunner::Result result = macrorunner::run(app.env(), absolute(arguments.first()));
    if (!result.opened)
        return 2;
    return result.failedLines > 0 ? 1 : 0;
}

}  // namespace batchmode
