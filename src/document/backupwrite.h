#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>

/// Writing the backup copy of a saved document.
namespace backupwrite {

/// Writes \a bytes to \a path through a new temporary file in the same folder,
/// created with \a permissions, synced and renamed into place. Whatever stands
/// at \a path (a symbolic link included) is replaced, never followed. Returns
/// false with the system's error text; the old file at \a path is then intact.
bool writeReplacing(const QString &path, const QByteArray &bytes, QFileDevice::Permissions permissions,
                    QString *errorText);

}  // namespace backupwrite
