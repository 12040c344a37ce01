/*
 * Finds the folder for the program's writable data and fills it with the shipped defaults: resolve
 * picks and creates the folder, shippedDataFolder finds the defaults, and seed copies only the
 * files the folder lacks, so the user's edits survive each start.
 */
#include "platform/programfolder.h"

#include "platform/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace programfolder {

QString resolve()
{
    QString folder = qEnvironmentVariable("VORNIC_HOME");
    if (folder.isEmpty()) {
        const QString exeDir = QCoreApplication::applicationDirPath();
        const QFileInfo exeInfo(exeDir);
        // A portable install needs both the marker file and a writable executable folder;
        // otherwise the per-user data location is used, then a hidden folder in the home folder.
        if (!exeDir.isEmpty() && exeInfo.isWritable() && QFile::exists(exeDir + "/setupinfo.ini"))
            folder = exeDir;
        else
            folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        if (folder.isEmpty())
            folder = QDir::homePath() + "/.vornic-html97";
    }
    QDir().mkpath(folder);
    return paths::withTrailingSeparator(QDir::toNativeSeparators(QDir(folder).absolutePath()));
}

QString shippedDataFolder()
{
    const QString exeDir = QCoreApplication::applicationDirPath();
    const QStringList candidates = {exeDir + "/data", exeDir + "/../" VORNIC_SHARE_DIR};
    for (const QString &c : candidates)
        if (QFileInfo(c).isDir())
            return QDir(c).absolutePath();
    return {};
}

void seed(const QString &folder, const QString &shipped)
{
    if (shipped.isEmpty())
        return;
    const QDir source(shipped);
    QDirIterator it(shipped, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString from = it.next();
        const QString relative = source.relativeFilePath(from);
        const QString to = QDir(folder).filePath(relative);
        if (QFile::exists(to))
            continue;
        QDir().mkpath(QFileInfo(to).absolutePath());
        QFile::copy(from, to);
        // A copy may keep a shipped file's read-only permission; owner write is added so the
        // user's copy can be edited.
        QFile(to).setPermissions(QFile(to).permissions() | QFileDevice::WriteOwner);
    }
}

}  // namespace programfolder
