// A macro of many short lines run the way a user runs one without a window:
// vornic-html --batch MACRO, here in this process (start-up, the lines, the end).
// "CURSOR}LEFT" at the start of an empty document asks for nothing, so its
// figure is the runner's own cost of a line; "TYPE}x" adds the pane's work of
// typing into one line that grows to 100 000 characters. Run with bench/run.sh.
#include "benchsupport.h"
#include "platform/programfolder.h"
#include "shell/batchmode.h"

#include <QApplication>
#include <QTemporaryDir>

namespace {

constexpr int Runs = 3;

/// A batch run of \a lines lines of \a line over an empty document.
benchsupport::Timing runMacro(int lines, const QByteArray &line)
{
    QTemporaryDir folder;
    const QString macro = folder.filePath(QStringLiteral("type.qms"));
    QFile file(macro);
    if (!file.open(QIODevice::WriteOnly))
        std::exit(1);
    file.write((line + "\r\n").repeated(lines));
    file.close();
    int status = 0;
    const benchsupport::Timing t = benchsupport::measure(Runs, [&] { status |= batchmode::run({macro}); });
    if (status != 0) {
        std::fprintf(stderr, "the batch run failed with %d\n", status);
        std::exit(1);
    }
    return t;
}

}  // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // As a batch run does: the offscreen windows' warnings are no figures.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
        if (type == QtFatalMsg || type == QtCriticalMsg)
            std::fprintf(stderr, "%s\n", qPrintable(message));
    });
    QTemporaryDir home;
    qputenv("VORNIC_HOME", (home.path() + u'/').toUtf8());
    QApplication qapp(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("VornicBench"));
    QApplication::setApplicationName(QStringLiteral("vornic-html97-bench"));
    // The program folder as an install has it (the shipped data files beside the benchmarks' folder).
    programfolder::seed(home.path(), QCoreApplication::applicationDirPath() + QStringLiteral("/../data"));

    const benchsupport::Timing none = runMacro(1, "CURSOR}LEFT");
    benchsupport::report("batch run of a 1-line macro (start-up and end)", none);
    const benchsupport::Timing idle = runMacro(100000, "CURSOR}LEFT");
    benchsupport::report("batch run of 100 000 lines of CURSOR}LEFT", idle, "< 3 s");
    benchsupport::reportValue("  the runner's own cost of a line (cpu, less start-up)",
                              (idle.cpuMs - none.cpuMs) * 1000.0 / 100000, "us");
    const benchsupport::Timing small = runMacro(10000, "TYPE}x");
    benchsupport::report("batch run of 10 000 lines of TYPE}x", small);
    const benchsupport::Timing large = runMacro(100000, "TYPE}x");
    benchsupport::report("batch run of 100 000 lines of TYPE}x", large, "< 3 s");
    return 0;
}
