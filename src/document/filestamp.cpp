/*
 * Records a file's size, modification time in nanoseconds and inode through stat.
 */
#include "document/filestamp.h"

#include <QFile>
#include <sys/stat.h>

FileStamp stampFile(const QString &path)
{
    FileStamp s;
    // Set before stat, so a missing file still gives a known stamp with exists false.
    s.known = true;
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return s;
    s.exists = true;
    s.size = st.st_size;
    s.modifiedNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    s.inode = st.st_ino;
    return s;
}
