#include "shell/batchmode.h"

#include "command/macrorunner.h"
#include "document/documentfiles.h"
#include "document/documentwindow.h"
#include "platform/paths.h"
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
    // A file that cannot be opened is reported (on standard error) and fails the run.
    bool openFailed = false;
    for (const QString &f : files) {
        const QString path = absolute(f);
        app.runCommand(QStringLiteral("OPEN}") + path);
        const QList<DocumentWindow *> docs = app.openDocuments();
        openFailed |= std::none_of(docs.begin(), docs.end(),
                                   [&](DocumentWindow *d) { return paths::samePath(d->caption(), path); });
    }

    const macrorunner::Result result = macrorunner::run(app, absolute(arguments.first()));
    if (!result.opened)
        return 2;
    // A save refused because another program changed the file also fails the run.
    bool saveRefused = false;
    for (const QString &text : app.messages().shownTexts())
        saveRefused |= text.startsWith(QLatin1String(DocumentFiles::ChangedOnDisk));
    return result.failedLines > 0 || openFailed || saveRefused ? 1 : 0;
}

}  // namespace batchmode
