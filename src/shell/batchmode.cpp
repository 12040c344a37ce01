#include "shell/batchmode.h"

#include "command/macrorunner.h"
#include "document/documentfiles.h"
#include "shell/application.h"
#include "shell/mainwindow.h"

#include <QDir>
#include <QFileInfo>
#include <cstdio>

namespace batchmode {

int run(const QStringList &options)
{
    QStringList arguments = options;
    QString printTo;
    if (const qsizetype at = arguments.indexOf(QLatin1String(PrintToOption)); at >= 0) {
        if (at + 1 >= arguments.size() || arguments.at(at + 1).isEmpty()) {
            std::fprintf(stderr, "%s\n", Usage);
            return 2;
        }
        printTo = arguments.at(at + 1);
        arguments.remove(at, 2);
    }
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
    if (!printTo.isEmpty())
        app.state().printing.outputPdf = absolute(printTo);

    const QStringList files = arguments.mid(1);
    if (files.isEmpty())
        app.runCommand(QStringLiteral("NEWPAD"));
    for (const QString &f : files)
        app.runCommand(QStringLiteral("OPEN}") + absolute(f));

    const macrorunner::Result result = macrorunner::run(app, absolute(arguments.first()));
    if (!result.opened)
        return 2;
    return result.failedLines > 0 ? 1 : 0;
}

}  // namespace batchmode
