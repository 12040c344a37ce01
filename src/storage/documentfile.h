#pragma once

#include "storage/documentformat.h"
#include "storage/lineends.h"

#include <QByteArray>
#include <QFileDevice>
#include <QString>
#include <QStringList>
#include <QTemporaryFile>

#include <functional>
#include <memory>
#include <optional>

/// Reading and writing the files of the program: documents, settings, macros
/// and data files. Every file is decoded here and written through one writer.
namespace documentfile {

/// Files larger than this are not opened (documents) or read (data files).
constexpr qint64 MaxOpenBytes = qint64(512) * 1024 * 1024;

enum class ReadError { None, CannotOpen, TooLarge, NotText };

struct ReadResult {
    QString text;  // the pane's text: lines joined by CR LF
    DocumentFormat format;
    lineends::Record lineEnds;  // what writes the file's own line ends back
    ReadError error = ReadError::None;
    QString errorText;  // the platform's description when the file could not be read
};

/// Decodes document bytes: UTF-8 (with or without BOM), UTF-16 with BOM, else
/// Windows-1252, in which every byte stands for itself and is written back
/// unchanged. Bytes with NUL characters that no UTF-16 BOM explains are not text.
ReadResult decode(const QByteArray &bytes);

/// Reads and decodes a whole document file (regular files only).
ReadResult readFile(const QString &path);

/// A document file's bytes, read whole (regular files only), or why not.
struct FileBytes {
    QByteArray bytes;
    ReadError error = ReadError::None;
    QString errorText;
};
FileBytes readBytes(const QString &path);

/// Large pages are decoded in pieces straight into the pane, so that their
/// text is never held twice: what a first look through the bytes found.
struct PieceReading {
    /// UTF-8 (with or without BOM) whose lines all end alike: decodeInPieces
    /// gives the text that decode() would. Else decode() reads it.
    bool possible = false;
    DocumentFormat format;
    qsizetype longestLine = 0;  // in UTF-16 units
};
PieceReading examine(const QByteArray &bytes);

/// Hands the text of \a bytes, which examine() found possible, to \a take
/// piece by piece, in order. The lines keep the file's own line end (the same
/// for all); no piece ends between CR and LF or inside a surrogate pair.
void decodeInPieces(const QByteArray &bytes, const std::function<void(QStringView)> &take);
/// As above, taking the bytes: their memory goes back to the system as they
/// are decoded (on Linux, where the buffer is not shared), so that a large
/// page is not held as bytes and as text at once. \a bytes is empty afterwards.
void decodeInPieces(QByteArray &&bytes, const std::function<void(QStringView)> &take);

/// Encodes a document's file text (its line ends already in place, see
/// lineends::join) for \a format. When the text cannot be represented in a
/// single-byte encoding, the format becomes UTF-8 so that nothing is lost.
QByteArray encode(const QString &fileText, DocumentFormat &format);

/// Decodes a settings, macro or data file: a BOM is read as for documents;
/// without one each line is UTF-8 when it is valid UTF-8 on its own and
/// Windows-1252 otherwise, so one stray byte changes only its own line.
/// Line ends stay as they are (see splitLines).
QString decodeData(const QByteArray &bytes);

/// Reads a settings, macro or data file (regular files only: a FIFO or device
/// in its place is never opened). False with the platform's error text when
/// it is missing or cannot be read.
bool readData(const QString &path, QString *text, QString *errorText = nullptr);

/// The lines of a settings, macro or data file: CR LF, a lone CR and a lone LF
/// each end a line; the text after the last line end is one more line (empty
/// when the text ends in a line end).
QStringList splitLines(QStringView text);
/// The value lines of a data file: splitLines without the empty text after a
/// final line end (so an empty text has no lines).
QStringList dataLines(QStringView text);

/// Keeps a copy of the damaged or cut-short data file at \a path as
/// path + ".damaged" (replacing an older copy), so that what it held can be
/// recovered by hand before the file is written anew. False when there is no
/// regular file to keep or the copy cannot be written.
bool keepDamagedCopy(const QString &path);
constexpr const char *DamagedSuffix = ".damaged";

/// How writeAtomically treats what stands at the path.
struct WriteOptions {
    /// The permissions of the file written; without them a file that exists
    /// keeps its own and a new one gets the default (0666 less the umask).
    std::optional<QFileDevice::Permissions> permissions;
    /// Replace a symbolic link at the path instead of writing where it points
    /// (backup copies: a link planted in their place must not receive them).
    bool replaceLink = false;
};

/// What the names of the writer's temporary files hold between the target's
/// name and six random letters ("page.htm.vornic-save.nmtVPz"), so that one
/// left behind by a killed save is known as the editor's.
constexpr const char *TemporaryMarker = ".vornic-save.";

/// The one writer of the program. Writes \a bytes to a new temporary file in
/// the target's folder, syncs it and renames it over the target, so the old
/// file stays whole on any failure (a full disk, a kill, a vanished folder).
/// A file that is read-only is not replaced. Returns false with the system's
/// error text ("No space left on device", "Permission denied"). Once the
/// target is written, temporary files of the same target that a killed save
/// left behind (older than this process) are removed.
bool writeAtomically(const QString &path, const QByteArray &bytes, QString *errorText,
                     const WriteOptions &options = {});

/// True when \a fileName is the name of a temporary file of the writer for the
/// target named \a targetName (both without folders).
bool isTemporaryOf(const QString &fileName, const QString &targetName);

/// The backup copy of a file that is about to be replaced: keep() sets the file
/// as it stands aside (a hard link, or a copy of its bytes where the file system
/// has none) under a temporary name; commit() makes it the backup once the new
/// file is in place. A backup kept but never committed (the save failed) is
/// dropped, so an older backup copy stays as it was.
class PendingBackup
{
public:
    PendingBackup() = default;
    PendingBackup(const PendingBackup &) = delete;
    PendingBackup &operator=(const PendingBackup &) = delete;
    ~PendingBackup();

    /// Keeps the file at \a path (where a link at \a path points) for
    /// \a backupPath. True when kept or when there is no file yet (nothing to
    /// back up); false with the system's error text.
    bool keep(const QString &path, const QString &backupPath, QString *errorText);
    /// Renames the kept file over \a backupPath given to keep() (replacing an
    /// older copy, and a link planted there rather than writing through it).
    /// True when done or when nothing was kept.
    bool commit(QString *errorText);
    /// Whether keep() set an old file aside (false for a file saved for the first time).
    bool holdsOldFile() const { return !m_linked.isEmpty() || m_copy != nullptr; }

private:
    QString m_linked;  // the old file's second name
    std::unique_ptr<QTemporaryFile> m_copy;  // or a copy of its bytes, named only at commit
    QString m_backupPath;
    QStringList m_stale;  // temporary files of the backup that killed saves left
};

/// A saved document's backup copy is its path followed by this.
constexpr const char *BackupSuffix = ".bak";

/// What saving a document's bytes came to.
struct SaveResult {
    bool saved = false;
    QString errorText;        // why the document was not written
    QString backupPath;       // the backup copy written, empty when none
    QString backupErrorText;  // the backup copy was asked for but not written
};

/// Saves a document: writes \a bytes to \a path (writeAtomically) and, when
/// \a backup is on and the document was written, its backup copy beside it.
/// Every save of a document goes through here.
SaveResult saveDocument(const QString &path, const QByteArray &bytes, bool backup);

/// For tests: a disk that fails. Once \a afterBytes bytes of one file are
/// written, \a reached runs (when set) and the write fails with \a error (when
/// not 0). Applies to every write until cleared with afterBytes < 0.
struct WriteFault {
    qint64 afterBytes = -1;
    int error = 0;
    std::function<void()> reached;
    /// A file system without hard links: backups are copied.
    bool noHardLinks = false;
};
void setWriteFault(const WriteFault &fault);

/// Decodes Windows-1252 (the five undefined bytes map to the C1 controls).
QString fromWindows1252(QByteArrayView bytes);
/// Encodes Windows-1252; returns false when a character has no code.
bool toWindows1252(const QString &text, QByteArray &out);

}  // namespace documentfile
