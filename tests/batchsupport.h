#pragma once

// Runs the real program headless: vornic-html --batch ARGS in a folder, with
// its own program folder, and returns the exit code and standard error.

#include <QProcess>
#include <QString>
#include <QStringList>

namespace batchsupport {

struct BatchRun {
    int exitCode = -1;  // -1: did not finish in time
    QString errors;
    QString output;  // standard output
};

/// vornic-html ARGS, headless, in \a folder.
inline BatchRun runProgram(const QString &folder, const QStringList &args)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));  // batch mode must choose offscreen itself
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.insert(QStringLiteral("VORNIC_HOME"), folder + "/home/");
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(folder);
    p.start(QStringLiteral(VORNIC_BINARY), args);
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        return {};
    }
    return {p.exitCode(), QString::fromLocal8Bit(p.readAllStandardError()),
            QString::fromLocal8Bit(p.readAllStandardOutput())};
}

inline BatchRun runBatch(const QString &folder, const QStringList &args)
{
    return runProgram(folder, QStringList{"--batch"} + args);
}

}  // namespace batchsupport
