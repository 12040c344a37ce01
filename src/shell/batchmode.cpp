#include "shell/batchmode.h"

#include "command/macrorunner.h"
#include "document/documentfiles.h"
#include "document/documentwindow.h"
#include "pagecheck/checkpageactions.h"
#include "platform/answersengine.h"
#include "platform/paths.h"
#include "shell/application.h"
#include "shell/mainwindow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <memory>

namespace batchmode {

namespace {
/// The answers engine for the file, or nullptr after reporting why it cannot be read.
std::unique_ptr<AnswersEngine> loadAnswers(const QString &path, const QString &baseFolder)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "answers: cannot read %s\n", path.toLocal8Bit().constData());
        return nullptr;
    }
    QString error;
    auto blocks = answersfile::parse(QString::fromUtf8(file.readAll()), &error);
    if (!blocks) {
        std::fprintf(stderr, "answers: %s: %s\n", path.toLocal8Bit().constData(), error.toLocal8Bit().constData());
        return nullptr;
    }
    return std::make_unique<AnswersEngine>(*blocks, baseFolder);
}
}  // namespace

int run(const QStringList &argumentsIn)
{
    QStringList arguments = argumentsIn;
    QString printTo;
    if (const qsizetype at = arguments.indexOf(QLatin1String(PrintToOption)); at >= 0) {
        if (at + 1 >= arguments.size() || arguments.at(at + 1).isEmpty()) {
            std::fprintf(stderr, "%s\n", Usage);
            return 2;
        }
        printTo = arguments.at(at + 1);
        arguments.remove(at, 2);
    }
    QString answersPath;
    const qsizetype option = arguments.indexOf(QStringLiteral("--answers"));
    if (option >= 0) {
        if (option + 1 >= arguments.size()) {
            std::fprintf(stderr, "%s\n", Usage);
            return 2;
        }
        answersPath = arguments.at(option + 1);
        arguments.remove(option, 2);
    }
    if (arguments.isEmpty()) {
        std::fprintf(stderr, "%s\n", Usage);
        return 2;
    }
    const QString startFolder = QDir::currentPath();
    auto absolute = [&](const QString &p) {
        return QDir::toNativeSeparators(QFileInfo(QDir(startFolder), p).absoluteFilePath());
    };
    std::unique_ptr<AnswersEngine> answers;
    if (!answersPath.isEmpty()) {
        answers = loadAnswers(absolute(answersPath), startFolder);
        if (!answers)
            return 2;
    }

    Application app(Application::Mode::Batch);
    if (answers) {
        app.dialogs().setAnswers(answers.get());
        app.messages().setAnswers(answers.get());
    }
    app.mainWindow()->show();
    app.runCommand(QStringLiteral("LOADSETUP"));
    app.state().documentFolder = app.state().settings.htmlHome;
    if (!printTo.isEmpty())
        app.state().printing.outputPdf = absolute(printTo);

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

    const macrorunner::Result result = macrorunner::run(app.env(), absolute(arguments.first()));
    const bool answered = !answers || answers->finish();
    app.dialogs().setAnswers(nullptr);
    app.messages().setAnswers(nullptr);
    if (!result.opened)
        return 2;
    // A save refused because another program changed the file also fails the run.
    bool saveRefused = false;
    for (const QString &text : app.messages().shownTexts())
        saveRefused |= text.startsWith(QLatin1String(DocumentFiles::ChangedOnDisk));
    return result.failedLines > 0 || !answered || openFailed || saveRefused || pagecheck::batchFailed(app.env()) ? 1 : 0;
}

int check(const QStringList &files)
{
    if (files.isEmpty()) {
        std::fprintf(stderr, "%s\n", CheckUsage);
        return 2;
    }
    const QString startFolder = QDir::currentPath();
    Application app(Application::Mode::Batch);
    app.mainWindow()->show();
    app.runCommand(QStringLiteral("LOADSETUP"));
    bool openFailed = false;
    for (const QString &f : files) {
        const QString path = QDir::toNativeSeparators(QFileInfo(QDir(startFolder), f).absoluteFilePath());
        app.runCommand(QStringLiteral("OPEN}") + path);
        DocumentWindow *doc = app.activeDocument();
        if (!doc || !paths::samePath(doc->caption(), path)) {
            openFailed = true;  // OPEN reported it on standard error
            continue;
        }
        app.runCommand(QStringLiteral("CHECKPAGE"));
        app.runCommand(QStringLiteral("CLOSECURRENTPAD"));
    }
    return openFailed || pagecheck::batchFailed(app.env()) ? 1 : 0;
}

}  // namespace batchmode
