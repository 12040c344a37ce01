/*
 * Writes a backup copy through a uniquely named temporary file beside the target: permissions are
 * set, all bytes are written with raw write calls, the file is synced and then renamed over the
 * target. Any failure before the rename returns false with an error text, and the temporary file
 * is removed when QTemporaryFile is destroyed.
 */
#include "document/backupwrite.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace backupwrite {

bool writeReplacing(const QString &path, const QByteArray &bytes, QFileDevice::Permissions permissions,
                    QString *errorText)
{
    // Turns an errno value into the system's message text and always returns false, so each
    // failure site can return it directly.
    auto fail = [errorText](int err) {
        if (errorText)
            *errorText = QString::fromLocal8Bit(std::strerror(err));
        return false;
    };
    // QTemporaryFile creates its file exclusively (0600), so nothing planted can
    // receive the bytes; the rename then replaces a link instead of following it.
    QTemporaryFile temp(path + QStringLiteral(".XXXXXX"));
    if (!temp.open()) {
        if (errorText)
            *errorText = temp.errorString();
        return false;
    }
    const int fd = temp.handle();
    if (!temp.setPermissions(permissions))
        return fail(EPERM);
    qint64 done = 0;
    while (done < bytes.size()) {
        // write may store fewer bytes than asked for, so the loop resumes at the offset done until
        // every byte is out.
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return fail(errno);
        }
        if (n == 0)
            return fail(ENOSPC);
        done += n;
    }
    if (::fsync(fd) != 0)
        return fail(errno);
    if (::rename(QFile::encodeName(temp.fileName()).constData(), QFile::encodeName(path).constData()) != 0)
        return fail(errno);
    // After the rename the temporary name no longer exists; turning auto-removal off keeps the
    // destructor from removing anything by that name.
    temp.setAutoRemove(false);
    return true;
}

}  // namespace backupwrite
