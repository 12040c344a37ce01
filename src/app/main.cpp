#include "platform/allocator.h"
#include "shell/appidentity.h"
#include "shell/application.h"
#include "shell/batchmode.h"
#include "shell/instanceserver.h"
#include "shell/startup.h"
#ifdef VORNIC_HAVE_WEBENGINE
#include "output/webengine/webpageview.h"
#endif

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <cstdio>
#include <cstring>

namespace {
constexpr int ExitArguments = 2;

// Batch runs keep standard error for the message boxes of the macro.
void quietMessageHandler(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtFatalMsg || type == QtCriticalMsg)
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

bool hasBatchOption(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0)
            return false;
        if (std::strcmp(argv[i], "--batch") == 0 || std::strncmp(argv[i], "--batch=", 8) == 0
            || std::strcmp(argv[i], "--check") == 0)
            return true;
    }
    return false;
}

/// The files named on the command line, made absolute: start-up later moves the
/// current folder to the program folder. Names with blanks given unquoted (the
/// words of one name) are taken as that one name when only the whole exists.
QStringList fileArguments(const QStringList &args)
{
    auto absolute = [](const QString &p) {
        return QDir::toNativeSeparators(QFileInfo(QDir::current(), p).absoluteFilePath());
    };
    if (args.size() > 1) {
        const QString whole = args.join(u' ');
        bool anyExists = false;
        for (const QString &a : args)
            anyExists = anyExists || QFileInfo::exists(absolute(a));
        if (!anyExists && QFileInfo::exists(absolute(whole)))
            return {absolute(whole)};
    }
    QStringList files;
    for (const QString &a : args)
        files << absolute(a);
    return files;
}

int argumentError(const QString &text)
{
    std::fprintf(stderr, "vornic-html: %s\nTry 'vornic-html --help' for the options.\n", qPrintable(text));
    return ExitArguments;
}

/// The help text; the parser runs before the application object, so it does not know the program's name.
QString helpText(const QCommandLineParser &parser)
{
    QString text = parser.helpText();
    text.replace(QStringLiteral("<executable_name>"), QStringLiteral("vornic-html"));
    return text;
}
}  // namespace

int main(int argc, char *argv[])
{
    const bool batch = hasBatchOption(argc, argv);
    // A batch run opens its pages in one step, in the heap tuneAllocator
    // prepares: it is spared the second start.
    if (!batch)
        restartWithTunedAllocator(argv);
    tuneAllocator();
    if (batch) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler(quietMessageHandler);
    }
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Vornic HTML 97, an HTML source editor."));
    const QCommandLineOption helpOption({QStringLiteral("h"), QStringLiteral("help")},
                                        QStringLiteral("Show the options and exit."));
    const QCommandLineOption versionOption({QStringLiteral("v"), QStringLiteral("version")},
                                           QStringLiteral("Show the version and exit."));
    const QCommandLineOption batchOption(
        QStringLiteral("batch"), QStringLiteral("Run MACRO over the files without a window, then exit."),
        QStringLiteral("MACRO"));
    const QCommandLineOption answersOption(
        QStringLiteral("answers"), QStringLiteral("With --batch: answer the dialogs from the file ANSWERS."),
        QStringLiteral("ANSWERS"));
    const QCommandLineOption printToOption(
        QStringLiteral("print-to"), QStringLiteral("With --batch: write every print job to the PDF file."),
        QStringLiteral("PDF"));
    const QCommandLineOption checkOption(
        QStringLiteral("check"),
        QStringLiteral("Check each FILE (markup, links, spelling), print its problems as FILE:LINE:COLUMN: severity: "
                       "message and exit; the exit status is 1 when there is an error or a broken link."));
    parser.addOptions({helpOption, versionOption, batchOption, answersOption, printToOption, checkOption});
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("Files to open."), QStringLiteral("[FILE ...]"));
    // Parsed before the application object exists, so --help, --version and
    // wrong options answer without a display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (!parser.parse(arguments))
        return argumentError(parser.errorText());
    if (parser.isSet(helpOption)) {
        std::printf("%s", qPrintable(helpText(parser)));
        return 0;
    }
    if (parser.isSet(versionOption)) {
        std::printf("vornic-html %s\n", VORNIC_VERSION);
        return 0;
    }
    if (parser.isSet(checkOption) && parser.isSet(batchOption))
        return argumentError(QStringLiteral("--check runs without a macro: leave out --batch."));
    if (!batch && (parser.isSet(answersOption) || parser.isSet(printToOption)))
        return argumentError(QStringLiteral("--answers and --print-to need --batch."));

#ifdef VORNIC_HAVE_WEBENGINE
    // WebEngine shares its GL contexts with the widgets; this must precede the application object.
    if (!batch)
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
#endif
    QApplication qapp(argc, argv);
    appidentity::apply();

    if (parser.isSet(checkOption))
        return batchmode::check(parser.positionalArguments());
    if (batch) {
        // A batch run never talks to a running editor.
        QStringList batchArguments{parser.value(batchOption)};
        if (parser.isSet(answersOption))
            batchArguments << QStringLiteral("--answers") << parser.value(answersOption);
        if (parser.isSet(printToOption))
            batchArguments << QStringLiteral("--print-to") << parser.value(printToOption);
        batchArguments << parser.positionalArguments();
        return batchmode::run(batchArguments);
    }

    const QStringList files = fileArguments(parser.positionalArguments());
    if (InstanceServer::handOver(files))
        return 0;

    // The application ends when the main window's shut-down says so, not when
    // the splash or the start-up screen happens to be the last window to close.
    QApplication::setQuitOnLastWindowClosed(false);
#ifdef VORNIC_HAVE_WEBENGINE
    installWebEnginePageView();
#endif
    Application app(Application::Mode::Interactive);
    InstanceServer server(app);
    // Without the socket this editor still runs, only a later start cannot reach it.
    if (QString error; !server.listen(&error) && !error.isEmpty())
        std::fprintf(stderr, "vornic-html: %s%s\n", InstanceServer::NotListening, qPrintable(error));
    startup::run(app, files.value(0));
    for (qsizetype i = 1; i < files.size(); ++i)
        app.openFile(files[i]);
    return qapp.exec();
}
