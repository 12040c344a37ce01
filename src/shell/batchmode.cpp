#include "shell/batchmode.h"

#include "command/keywords.h"
#include "command/macrorunner.h"
#include "document/documentwindow.h"
#include "output/printsetup.h"
#include "pagecheck/checkpageactions.h"
#include "platform/answersengine.h"
#include "platform/paths.h"
#include "shell/application.h"
#include "shell/startup.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>
#include <memory>

namespace batchmode {

namespace {
/// The answers engine for the file, or nullptr after reporting why it cannot be read.
std::unique_ptr<AnswersEngine> loadAnswers(const QString &path, const QString &baseFolder)
{
    QString error;
    const std::optional<QByteArray> bytes = answersfile::readFile(path, &error);
    if (!bytes) {
        std::fprintf(stderr, "answers: cannot read %s: %s\n", path.toLocal8Bit().constData(),
                     error.toLocal8Bit().constData());
        return nullptr;
    }
    auto blocks = answersfile::parse(QString::fromUtf8(*bytes), &error);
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
    if (!printTo.isEmpty())
        app.state().part<PrintSetup>().outputPdf = absolute(printTo);

    // The editor's own start-up, without its windows; the files as given to a
    // start of the editor: the first one through the start-up, the others after it.
    QStringList files;
    for (const QString &f : arguments.mid(1))
        files << absolute(f);
    startup::run(app, files.value(0));
    for (qsizetype i = 1; i < files.size(); ++i)
        app.openFile(files[i]);
    // A file that cannot be opened is reported (on standard error) and fails the run.
    const QList<DocumentWindow *> docs = app.openDocuments();
    const bool openFailed = std::any_of(files.begin(), files.end(), [&](const QString &path) {
        return std::none_of(docs.begin(), docs.end(), [&](DocumentWindow *d) { return !d->isUntitled() && paths::samePath(d->filePath(), path); });
    });

    const macrorunner::Result result = macrorunner::run(app.env(), absolute(arguments.first()));
    const bool answered = !answers || answers->finish();
    app.dialogs().setAnswers(nullptr);
    app.messages().setAnswers(nullptr);
    if (!result.opened)
        return 2;
    // Every failure the run showed fails it: a file not saved, opened or printed.
    return result.failedLines > 0 || !answered || openFailed || app.messages().failureShown()
                   || pagecheck::batchFailed(app.env())
               ? 1
               : 0;
}

int check(const QStringList &files)
{
    if (files.isEmpty()) {
        std::fprintf(stderr, "%s\n", CheckUsage);
        return 2;
    }
    const QString startFolder = QDir::currentPath();
    Application app(Application::Mode::Batch);
    // The editor's own start-up, as a batch run has it: the stored lists and
    // dictionaries loaded, no windows.
    startup::run(app, QString());
    bool openFailed = false;
    for (const QString &f : files) {
        const QString path = QDir::toNativeSeparators(QFileInfo(QDir(startFolder), f).absoluteFilePath());
        app.openFile(path);
        DocumentWindow *doc = app.activeDocument();
        if (!doc || doc->isUntitled() || !paths::samePath(doc->filePath(), path)) {
            openFailed = true;  // OPEN reported it on standard error
            continue;
        }
        app.runCommand(kw::command(kw::Checkpage));
        app.runCommand(kw::command(kw::Closecurrentpad));
    }
    return openFailed || pagecheck::batchFailed(app.env()) ? 1 : 0;
}

}  // namespace batchmode
