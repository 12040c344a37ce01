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

/// The environment of a batch run in \a folder: no display, the program folder \a folder + "/home/".
inline QProcessEnvironment environment(const QString &folder)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));  // batch mode must choose offscreen itself
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.insert(QStringLiteral("VORNIC_HOME"), folder + "/home/");
    env.insert(QStringLiteral("VORNIC"), QStringLiteral(VORNIC_BINARY));
    return env;
}

inline BatchRun run(const QString &folder, const QString &program, const QStringList &args)
{
    QProcess p;
    p.setProcessEnvironment(environment(folder));
    p.setWorkingDirectory(folder);
    p.start(program, args);
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        return {};
    }
    return {p.exitCode(), QString::fromLocal8Bit(p.readAllStandardError()),
            QString::fromLocal8Bit(p.readAllStandardOutput())};
}

/// vornic-html ARGS, headless, in \a folder.
inline BatchRun runProgram(const QString &folder, const QStringList &args)
{
    return run(folder, QStringLiteral(VORNIC_BINARY), args);
}

inline BatchRun runBatch(const QString &folder, const QStringList &args)
{
    return run(folder, QStringLiteral(VORNIC_BINARY), QStringList{"--batch"} + args);
}

/// Runs \a script with bash in \a folder; "$VORNIC" names the program (for
/// command lines only a shell can build, such as process substitution).
inline BatchRun runShell(const QString &folder, const QString &script)
{
    return run(folder, QStringLiteral("bash"), {QStringLiteral("-c"), script});
}

}  // namespace batchsupport
