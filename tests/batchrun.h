#pragma once

// Runs the real program headless: vornic-html --batch MACRO [FILE ...] in
// \a folder, with the program folder \a folder + "/home/".

#include <QProcess>
#include <QString>
#include <QStringList>

namespace testsupport {

struct BatchRun {
    int exitCode = -1;
    QString errors;
};

inline BatchRun runBatch(const QString &folder, const QStringList &args)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.insert(QStringLiteral("VORNIC_HOME"), folder + "/home/");
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(folder);
    p.start(QStringLiteral(VORNIC_BINARY), QStringList{"--batch"} + args);
    if (!p.waitForFinished(60000))
        return {};
    return {p.exitCode(), QString::fromLocal8Bit(p.readAllStandardError())};
}

}  // namespace testsupport
