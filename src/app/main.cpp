#include "platform/allocator.h"
#include "shell/application.h"
#include "shell/batchmode.h"
#include "shell/startup.h"
#ifdef VORNIC_HAVE_WEBENGINE
#include "document/webengine/webpageview.h"
#endif

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>
#include <cstring>

namespace {
// Batch runs keep standard error for the message boxes of the macro.
void quietMessageHandler(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtFatalMsg || type == QtCriticalMsg)
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

/// The file named on the command line, made absolute: start-up later moves the
/// current folder to the program folder.
QString fileArgument(const QStringList &args)
{
    const QString whole = args.join(u' ');
    if (whole.isEmpty())
        return whole;
    return QDir::toNativeSeparators(QFileInfo(QDir::current(), whole).absoluteFilePath());
}
}  // namespace

int main(int argc, char *argv[])
{
    restartWithAllocatorTuning(argv);
    const bool batch = argc > 1 && std::strcmp(argv[1], "--batch") == 0;
    if (batch) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler(quietMessageHandler);
    }
#ifdef VORNIC_HAVE_WEBENGINE
    // WebEngine shares its GL contexts with the widgets; this must precede the application object.
    if (!batch)
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
#endif
    QApplication qapp(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Vornic"));
    QApplication::setApplicationName(QStringLiteral("vornic-html97"));
    QApplication::setApplicationVersion(QStringLiteral(VORNIC_VERSION));
    if (batch)
        return batchmode::run(qapp.arguments().mid(2));

    // The application ends when the main window's shut-down says so, not when
    // the splash or the start-up screen happens to be the last window to close.
    QApplication::setQuitOnLastWindowClosed(false);
#ifdef VORNIC_HAVE_WEBENGINE
    installWebEnginePageView();
#endif
    Application app(Application::Mode::Interactive);
    startup::run(app, fileArgument(qapp.arguments().mid(1)));
    return qapp.exec();
}
