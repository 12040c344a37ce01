#pragma once

#include <QString>

/// What a document remembers of its file when it reads or writes it, so that a
/// change by another program can be noticed: size, modification time, inode.
struct FileStamp {
    bool known = false;   // false: never read or written (an untitled document)
    bool exists = false;  // the file existed when stamped
    qint64 size = 0;
    qint64 modifiedNs = 0;
    quint64 inode = 0;
    friend bool operator==(const FileStamp &, const FileStamp &) = default;
};

/// The stamp of the file at \a path now (exists false when there is none).
FileStamp stampFile(const QString &path);

/// The stamps a document keeps: of its file as read or last saved, and as last
/// noticed (so that one change is asked about once).
struct DiskState {
    FileStamp read;
    FileStamp noticed;
};
