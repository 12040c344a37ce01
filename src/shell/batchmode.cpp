#include "shell/batchmode.h"

#include "command/macrorunner.h"
#include "document/documentfiles.h"
#include "platform/answersengine.h"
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

    const QStringList files = arguments.mid(1);
    if (files.isEmpty())
        app.runCommand(QStringLiteral("NEWPAD"));
    for (const QString &f : files)
        app.runCommand(QStringLiteral("OPEN}") + absolute(f));

    const macrorunner::Result result = macrorunner::run(app, absolute(arguments.first()));
    const bool answered = !answers || answers->finish();
    app.dialogs().setAnswers(nullptr);
    app.messages().setAnswers(nullptr);
    if (!result.opened)
        return 2;
    return result.failedLines > 0 || !answered ? 1 : 0;
}

}  // namespace batchmode
