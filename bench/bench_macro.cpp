// A macro of many short lines run the way a user runs one without a window:
// vornic-html --batch MACRO, here in this process (start-up, the lines, the end).
// The lines are "TYPE}x", so what is measured is the cost of a macro line
// itself, not of the work the line asks for. Run with bench/run.sh.
#include "benchsupport.h"
#include "shell/batchmode.h"

#include <QApplication>
#include <QTemporaryDir>

namespace {

constexpr int Runs = 3;

/// A batch run of \a lines lines of TYPE}x over an empty document.
benchsupport::Timing runMacro(int lines)
{
    QTemporaryDir folder;
    const QString macro = folder.filePath(QStringLiteral("type.qms"));
    QFile file(macro);
    if (!file.open(QIODevice::WriteOnly))
        std::exit(1);
    const QByteArray line("TYPE}x\r\n");
    file.write(line.repeated(lines));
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
    QTemporaryDir home;
    qputenv("VORNIC_HOME", (home.path() + u'/').toUtf8());
    QApplication qapp(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("VornicBench"));
    QApplication::setApplicationName(QStringLiteral("vornic-html97-bench"));

    const benchsupport::Timing none = runMacro(1);
    benchsupport::report("batch run of a 1-line macro (start-up and end)", none);
    const benchsupport::Timing small = runMacro(10000);
    benchsupport::report("batch run of 10 000 lines of TYPE}x", small);
    const benchsupport::Timing large = runMacro(100000);
    benchsupport::report("batch run of 100 000 lines of TYPE}x", large, "< 3 s");
    benchsupport::reportValue("macro lines a second (100 000 lines, wall, less start-up)",
                              100000.0 / std::max(1.0, large.wallMs - none.wallMs) * 1000.0, "/s");
    return 0;
}
