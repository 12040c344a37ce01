#include "shell/application.h"
#include "shell/batchmode.h"
#include "shell/startup.h"

#include <QApplication>
#include <cstdio>
#include <cstring>

namespace {
// Batch runs keep standard error for the message boxes of the macro.
void quietMessageHandler(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtFatalMsg || type == QtCriticalMsg)
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}
}  // namespace

int main(int argc, char *argv[])
{
    const bool batch = argc > 1 && std::strcmp(argv[1], "--batch") == 0;
    if (batch) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler(quietMessageHandler);
    }
    QApplication qapp(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Vornic"));
    QApplication::setApplicationName(QStringLiteral("vornic-html97"));
    QApplication::setApplicationDisplayName(QString::fromLatin1(Application::Title));
    QApplication::setApplicationVersion(QStringLiteral(VORNIC_VERSION));
    if (batch)
        return batchmode::run(qapp.arguments().mid(2));

    Application app(Application::Mode::Interactive);
    const QStringList args = qapp.arguments().mid(1);
    startup::run(app, args.join(u' '));
    return qapp.exec();
}
