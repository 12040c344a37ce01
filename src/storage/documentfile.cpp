#include "storage/documentfile.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRandomGenerator>
#include <QStringDecoder>
#include <QTemporaryFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <cstdint>
#include <fcntl.h>
#include <sys/stat.h>
#if defined(__linux__)
#include <sys/mman.h>
#endif
#include <unistd.h>

namespace documentfile {

namespace {
// Code points of bytes 0x80..0x9F in Windows-1252.
constexpr char16_t Cp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

constexpr char Utf8Bom[] = "\xEF\xBB\xBF";

WriteFault g_fault;

// When this process began (as near as its static data): a temporary file made
// before it belongs to a save that can no longer finish.
const timespec g_processStart = [] {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME_COARSE, &now);  // the clock that file times come from
    return now;
}();

constexpr int TemporaryLetters = 6;

/// Strict UTF-8: nullopt when \a bytes is not valid UTF-8.
std::optional<QString> fromUtf8Strict(QByteArrayView bytes)
{
    // A byte-order mark left at the start belongs to the text and is kept.
    QStringDecoder utf8(QStringConverter::Utf8,
                        QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        return std::nullopt;
    return text;
}

// Bytes of UTF-8 decoded at a time when a page is read in pieces.
constexpr qsizetype PieceBytes = qsizetype(1) << 20;

/// The bytes after a UTF-8 byte-order mark (all of them when there is none).
QByteArrayView utf8Body(const QByteArray &bytes)
{
    return bytes.startsWith(Utf8Bom) ? QByteArrayView(bytes).sliced(3) : QByteArrayView(bytes);
}

/// Gives the memory of bytes [from, to) of a buffer no longer read back to
/// the system, in whole 2 MiB steps (they read as zeros afterwards): a huge
/// page given back in part would first be split, which costs more than it
/// saves. Returns where the part not given back begins.
const char *releasePages(const char *from, const char *to)
{
#if defined(__linux__)
    constexpr std::uintptr_t page = std::uintptr_t(2) << 20;
    const std::uintptr_t first = (reinterpret_cast<std::uintptr_t>(from) + page - 1) & ~(page - 1);
    const std::uintptr_t end = reinterpret_cast<std::uintptr_t>(to) & ~(page - 1);
    if (end > first) {
        madvise(reinterpret_cast<void *>(first), end - first, MADV_DONTNEED);
        return from + (end - reinterpret_cast<std::uintptr_t>(from));
    }
#else
    (void)to;
#endif
    return from;
}

/// Decodes \a bytes as strict UTF-8 (as fromUtf8Strict) a piece at a time
/// into one buffer, handing each piece to \a take; false at the first piece
/// that is not valid. Pieces are cut before a sequence's first byte, and a
/// piece's last CR or high surrogate waits for the next piece.
/// \a consumed, when given, is told how far the bytes have been decoded
/// after each piece.
bool forEachUtf8Piece(QByteArrayView bytes, const std::function<void(QStringView)> &take,
                      const std::function<void(qsizetype)> &consumed = {})
{
    QString buffer(PieceBytes + 8, Qt::Uninitialized);
    QChar *const start = buffer.data();
    qsizetype held = 0;  // units kept back at the buffer's start
    for (qsizetype at = 0; at < bytes.size();) {
        qsizetype end = std::min(bytes.size(), at + PieceBytes);
        // A valid sequence starts at most three bytes back.
        for (int back = 0; back < 3 && end < bytes.size() && end > at + 1 && (uchar(bytes[end]) & 0xC0) == 0x80; ++back)
            --end;
        QStringDecoder utf8(QStringConverter::Utf8,
                            QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
        const QChar *const last = utf8.appendToBuffer(start + held, bytes.sliced(at, end - at));
        if (utf8.hasError())
            return false;
        qsizetype size = last - start;
        at = end;
        held = 0;
        if (at < bytes.size() && size > 0 && (start[size - 1] == u'\r' || start[size - 1].isHighSurrogate()))
            held = 1;
        take(QStringView(start, size - held));
        if (consumed)
            consumed(at);
        if (held)
            start[0] = start[size - 1];
    }
    return true;
}

bool hasUtf16Bom(const QByteArray &bytes) { return bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"); }

/// UTF-16 after the BOM, unit for unit: a lone surrogate stays as it is (a
/// QString holds it), so the file is written back unchanged. An odd last byte
/// is dropped.
QString fromUtf16(const QByteArray &bytes, TextEncoding &encoding)
{
    const bool le = bytes.at(0) == '\xFF';
    encoding = le ? TextEncoding::Utf16LE : TextEncoding::Utf16BE;
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.constData()) + 2;
    QString text((bytes.size() - 2) / 2, Qt::Uninitialized);
    char16_t *d = reinterpret_cast<char16_t *>(text.data());
    for (qsizetype i = 0; i < text.size(); ++i, p += 2)
        d[i] = le ? char16_t(p[0] | (p[1] << 8)) : char16_t((p[0] << 8) | p[1]);
    return text;
}

QByteArray toUtf16(const QString &text, bool littleEndian, bool bom)
{
    QByteArray out;
    out.reserve(2 * text.size() + 2);
    auto put = [&out, littleEndian](char16_t u) {
        const char lo = char(u & 0xFF), hi = char(u >> 8);
        out += littleEndian ? lo : hi;
        out += littleEndian ? hi : lo;
    };
    if (bom)
        put(0xFEFF);
    for (const QChar c : text)
        put(c.unicode());
    return out;
}

QString systemError(int err) { return QString::fromLocal8Bit(std::strerror(err)); }

mode_t toMode(QFileDevice::Permissions p)
{
    mode_t m = 0;
    if (p & QFileDevice::ReadOwner) m |= S_IRUSR;
    if (p & QFileDevice::WriteOwner) m |= S_IWUSR;
    if (p & QFileDevice::ExeOwner) m |= S_IXUSR;
    if (p & QFileDevice::ReadGroup) m |= S_IRGRP;
    if (p & QFileDevice::WriteGroup) m |= S_IWGRP;
    if (p & QFileDevice::ExeGroup) m |= S_IXGRP;
    if (p & QFileDevice::ReadOther) m |= S_IROTH;
    if (p & QFileDevice::WriteOther) m |= S_IWOTH;
    if (p & QFileDevice::ExeOther) m |= S_IXOTH;
    return m;
}

mode_t defaultMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}
}  // namespace

QString fromWindows1252(QByteArrayView bytes)
{
    QString out(bytes.size(), Qt::Uninitialized);
    QChar *d = out.data();
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        *d++ = (b >= 0x80 && b < 0xA0) ? QChar(Cp1252High[b - 0x80]) : QChar(b);
    }
    return out;
}

bool toWindows1252(const QString &text, QByteArray &out)
{
    static const QHash<char16_t, char> reverse = [] {
        QHash<char16_t, char> r;
        for (int i = 0; i < 32; ++i)
            r.insert(Cp1252High[i], char(0x80 + i));
        return r;
    }();
    out.resize(text.size());
    char *d = out.data();
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            *d++ = char(u);
            continue;
        }
        const auto it = reverse.constFind(u);
        if (it == reverse.constEnd())
            return false;
        *d++ = it.value();
    }
    return true;
}

ReadResult decode(const QByteArray &bytes)
{
    ReadResult r;
    QString text;
    std::optional<QString> utf8;
    if (hasUtf16Bom(bytes)) {
        if (bytes.size() % 2 != 0) {  // half a character: not UTF-16 after all
            r.error = ReadError::NotText;
            return r;
        }
        r.format = {TextEncoding::Utf16LE, true, LineEnd::CrLf};
        text = fromUtf16(bytes, r.format.encoding);
    } else if (bytes.contains('\0')) {
        r.error = ReadError::NotText;
        return r;
    } else if (bytes.startsWith(Utf8Bom) && (utf8 = fromUtf8Strict(QByteArrayView(bytes).sliced(3)))) {
        r.format = {TextEncoding::Utf8, true, LineEnd::CrLf};
        text = *utf8;
    } else if ((utf8 = fromUtf8Strict(bytes))) {
        text = *utf8;
    } else {
        // Every byte stands for one character and is written back as itself
        // (a broken UTF-8 file with a BOM included).
        r.format = {TextEncoding::Windows1252, false, LineEnd::CrLf};
        text = fromWindows1252(bytes);
    }
    lineends::Split split = lineends::split(text);
    r.text = std::move(split.paneText);
    r.format.lineEnd = split.dominant;
    r.lineEnds = std::move(split.record);
    return r;
}

FileBytes readBytes(const QString &path)
{
    FileBytes r;
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        r.error = ReadError::CannotOpen;
        r.errorText = file.errorString();
        return r;
    }
    if (file.size() > MaxOpenBytes) {
        r.error = ReadError::TooLarge;
        return r;
    }
    r.bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        r.bytes.clear();
        r.error = ReadError::CannotOpen;
        r.errorText = file.errorString();
    }
    return r;
}

ReadResult readFile(const QString &path)
{
    const FileBytes file = readBytes(path);
    if (file.error != ReadError::None) {
        ReadResult r;
        r.error = file.error;
        r.errorText = file.errorText;
        return r;
    }
    return decode(file.bytes);
}

PieceReading examine(const QByteArray &bytes)
{
    PieceReading r;
    if (hasUtf16Bom(bytes) || bytes.contains('\0'))
        return r;
    const bool bom = bytes.startsWith(Utf8Bom);
    lineends::Tally tally;
    if (!forEachUtf8Piece(utf8Body(bytes), [&tally](QStringView piece) { tally.add(piece); }))
        return r;
    tally.finish();
    if (!tally.uniform())
        return r;
    r.possible = true;
    r.format = {TextEncoding::Utf8, bom, tally.dominant()};
    r.longestLine = tally.longestLine();
    return r;
}

void decodeInPieces(const QByteArray &bytes, const std::function<void(QStringView)> &take)
{
    forEachUtf8Piece(utf8Body(bytes), take);
}

void decodeInPieces(QByteArray &&bytes, const std::function<void(QStringView)> &take)
{
    QByteArray own = std::move(bytes);
    const QByteArrayView body = utf8Body(own);
    // Only a buffer of its own may lose the bytes already decoded; each step
    // gives back what the steps before it did not.
    const bool release = own.isDetached();
    const char *released = body.data();
    forEachUtf8Piece(body, take, [&](qsizetype at) {
        if (release)
            released = releasePages(released, body.data() + at);
    });
}

QByteArray encode(const QString &fileText, DocumentFormat &format)
{
    switch (format.encoding) {
    case TextEncoding::Windows1252: {
        QByteArray out;
        if (toWindows1252(fileText, out))
            return out;
        format.encoding = TextEncoding::Utf8;
        format.bom = false;
        return fileText.toUtf8();
    }
    case TextEncoding::Utf8:
        return (format.bom ? QByteArray(Utf8Bom) : QByteArray()) + fileText.toUtf8();
    case TextEncoding::Utf16LE:
    case TextEncoding::Utf16BE:
        return toUtf16(fileText, format.encoding == TextEncoding::Utf16LE, format.bom);
    }
    return fileText.toUtf8();
}

QString decodeData(const QByteArray &bytes)
{
    if (hasUtf16Bom(bytes)) {
        TextEncoding encoding;
        return fromUtf16(bytes, encoding);
    }
    const QByteArrayView body = bytes.startsWith(Utf8Bom) ? QByteArrayView(bytes).sliced(3) : QByteArrayView(bytes);
    if (std::optional<QString> whole = fromUtf8Strict(body))
        return *whole;
    // Line by line: CR and LF are single bytes in both encodings.
    QString text;
    text.reserve(body.size());
    qsizetype from = 0;
    while (from < body.size()) {
        qsizetype end = from;
        while (end < body.size() && body[end] != '\r' && body[end] != '\n')
            ++end;
        const QByteArrayView line = body.sliced(from, end - from);
        if (std::optional<QString> utf8 = fromUtf8Strict(line))
            text += *utf8;
        else
            text += fromWindows1252(line);
        while (end < body.size() && (body[end] == '\r' || body[end] == '\n'))
            text += QChar(body[end++]);
        from = end;
    }
    return text;
}

bool readData(const QString &path, QString *text, QString *errorText)
{
    QFile file(path);
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile()) {
        if (errorText)
            *errorText = systemError(info.exists() ? EINVAL : ENOENT);
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        if (errorText)
            *errorText = file.errorString();
        return false;
    }
    if (file.size() > MaxOpenBytes) {
        if (errorText)
            *errorText = systemError(EFBIG);
        return false;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        if (errorText)
            *errorText = file.errorString();
        return false;
    }
    if (text)
        *text = decodeData(bytes);
    return true;
}

QStringList splitLines(QStringView text)
{
    QStringList lines;
    qsizetype from = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n')
            continue;
        lines << text.mid(from, i - from).toString();
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        from = i + 1;
    }
    lines << text.mid(from).toString();
    return lines;
}

bool keepDamagedCopy(const QString &path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly) || file.size() > MaxOpenBytes)
        return false;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return false;
    return writeAtomically(path + QString::fromLatin1(DamagedSuffix), bytes, nullptr, {std::nullopt, true});
}

QStringList dataLines(QStringView text)
{
    QStringList lines = splitLines(text);
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

void setWriteFault(const WriteFault &fault) { g_fault = fault; }

namespace {
/// The file a write at \a path replaces: where a link there points, unless the
/// link itself is to be replaced.
QString writtenPath(const QString &path, bool replaceLink)
{
    const QFileInfo info(path);
    return info.isSymLink() && !replaceLink ? info.symLinkTarget() : path;
}

QString temporaryPattern(const QString &target)
{
    return target + QString::fromLatin1(TemporaryMarker) + QString(TemporaryLetters, u'X');
}

/// Writes all of \a bytes to \a fd, failing where the test fault says.
bool writeAll(int fd, const QByteArray &bytes, QString *errorText)
{
    auto fail = [errorText](int err) {
        if (errorText)
            *errorText = systemError(err);
        return false;
    };
    qint64 done = 0;
    bool faultReached = g_fault.afterBytes < 0;
    while (done < bytes.size()) {
        qint64 chunk = bytes.size() - done;
        if (!faultReached) {
            if (done >= g_fault.afterBytes) {
                faultReached = true;
                if (g_fault.reached)
                    g_fault.reached();
                if (g_fault.error)
                    return fail(g_fault.error);
            } else {
                chunk = std::min(chunk, g_fault.afterBytes - done);
            }
        }
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(chunk));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return fail(errno);
        }
        if (n == 0)
            return fail(ENOSPC);
        done += n;
    }
    return true;
}

/// The status change time, not the modification time: a backup's second name
/// (a hard link) keeps the old file's modification time but changes its status.
bool olderThanThisProcess(const struct stat &st)
{
    return st.st_ctim.tv_sec < g_processStart.tv_sec
        || (st.st_ctim.tv_sec == g_processStart.tv_sec && st.st_ctim.tv_nsec < g_processStart.tv_nsec);
}

/// The temporary files of \a target that saves killed before this process
/// began left in its folder (regular files of the writer's pattern only).
QStringList staleTemporaries(const QString &target)
{
    const QFileInfo info(target);
    const QString name = info.fileName();
    QStringList stale;
    QDirIterator it(info.absolutePath(), QDir::Files | QDir::Hidden | QDir::System);
    while (it.hasNext()) {
        const QString path = it.next();
        if (!isTemporaryOf(it.fileName(), name))
            continue;
        struct stat st {};
        if (::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode) && olderThanThisProcess(st))
            stale << path;
    }
    return stale;
}

void removeFiles(const QStringList &paths)
{
    for (const QString &path : paths)
        ::unlink(QFile::encodeName(path).constData());
}

/// Removes the temporary files of \a target that saves killed before this
/// process began left in its folder.
void removeStaleTemporaries(const QString &target)
{
    removeFiles(staleTemporaries(target));
}

/// A name for a new temporary file of \a target (six random letters, as
/// QTemporaryFile gives them).
QString randomTemporaryName(const QString &target)
{
    static constexpr char Letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    QString name = target + QString::fromLatin1(TemporaryMarker);
    for (int i = 0; i < TemporaryLetters; ++i)
        name += QChar::fromLatin1(Letters[QRandomGenerator::global()->bounded(int(sizeof(Letters) - 1))]);
    return name;
}
}  // namespace

bool isTemporaryOf(const QString &fileName, const QString &targetName)
{
    const QString prefix = targetName + QString::fromLatin1(TemporaryMarker);
    if (targetName.isEmpty() || fileName.size() != prefix.size() + TemporaryLetters || !fileName.startsWith(prefix))
        return false;
    for (qsizetype i = prefix.size(); i < fileName.size(); ++i) {
        const char16_t c = fileName[i].unicode();
        if (!((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9')))
            return false;
    }
    return true;
}

bool writeAtomically(const QString &path, const QByteArray &bytes, QString *errorText, const WriteOptions &options)
{
    auto fail = [errorText](const QString &text) {
        if (errorText)
            *errorText = text;
        return false;
    };
    const QString target = writtenPath(path, options.replaceLink);  // a link stays; the file it points to is replaced
    struct stat old {};
    // lstat: a link left at the target (one to be replaced) counts as no file.
    const bool exists = ::lstat(QFile::encodeName(target).constData(), &old) == 0 && !S_ISLNK(old.st_mode);
    if (exists && S_ISDIR(old.st_mode))
        return fail(systemError(EISDIR));
    // A read-only file stays as it is, even for a user the system would let replace it.
    if (exists && S_ISREG(old.st_mode)) {
        if ((old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
            return fail(systemError(EACCES));
        if (::access(QFile::encodeName(target).constData(), W_OK) != 0)
            return fail(systemError(errno));  // EACCES, or EROFS on a read-only file system
    }
    const mode_t mode = options.permissions ? toMode(*options.permissions)
                        : exists            ? (old.st_mode & 07777)
                                            : defaultMode();

    // Created exclusively (0600) next to the target, so nothing planted there can
    // receive the bytes, and the rename never crosses a file system.
    QTemporaryFile temp(temporaryPattern(target));
    errno = 0;
    if (!temp.open())
        return fail(errno ? systemError(errno) : temp.errorString());
    const int fd = temp.handle();
    if (!writeAll(fd, bytes, errorText))
        return false;
    if (exists && ::geteuid() == 0)
        (void)::fchown(fd, old.st_uid, old.st_gid);  // root keeps the owner of someone else's file
    if (::fchmod(fd, mode) != 0)
        return fail(systemError(errno));
    if (::fsync(fd) != 0)
        return fail(systemError(errno));
    if (::rename(QFile::encodeName(temp.fileName()).constData(), QFile::encodeName(target).constData()) != 0)
        return fail(systemError(errno));
    temp.setAutoRemove(false);
    removeStaleTemporaries(target);
    return true;
}

PendingBackup::~PendingBackup()
{
    if (!m_linked.isEmpty())
        ::unlink(QFile::encodeName(m_linked).constData());
}

bool PendingBackup::keep(const QString &path, const QString &backupPath, QString *errorText)
{
    auto fail = [errorText](int err) {
        if (errorText)
            *errorText = systemError(err);
        return false;
    };
    const QString source = writtenPath(path, false);
    const QByteArray sourceName = QFile::encodeName(source);
    struct stat old {};
    if (::lstat(sourceName.constData(), &old) != 0 || !S_ISREG(old.st_mode))
        return true;  // saved for the first time: there is nothing to back up
    m_backupPath = backupPath;
    // Found before the old file gets its second name: a killed save's second
    // name shares the old file's record, whose change time the new link moves on.
    m_stale = staleTemporaries(backupPath);

    // A second name for the old file: the save then gives the path a new file
    // and leaves this one as it was, bytes, permissions and times.
    if (!g_fault.noHardLinks) {
        for (int attempt = 0; attempt < 16; ++attempt) {
            const QString name = randomTemporaryName(backupPath);
            if (::link(sourceName.constData(), QFile::encodeName(name).constData()) == 0) {
                m_linked = name;
                return true;
            }
            if (errno != EEXIST)
                break;
        }
    }

    // No links here (another file system, or none in this one): a copy of the bytes.
    QFile in(source);
    const QByteArray bytes = in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    if (in.error() != QFileDevice::NoError) {
        if (errorText)
            *errorText = in.errorString();
        return false;
    }
    auto copy = std::make_unique<QTemporaryFile>(temporaryPattern(backupPath));
    errno = 0;
    if (!copy->open())
        return fail(errno ? errno : EACCES);
    const int fd = copy->handle();
    if (!writeAll(fd, bytes, errorText))
        return false;
    if (::fchmod(fd, old.st_mode & 07777) != 0 || ::fsync(fd) != 0)
        return fail(errno);
    m_copy = std::move(copy);
    return true;
}

bool PendingBackup::commit(QString *errorText)
{
    if (m_linked.isEmpty() && !m_copy)
        return true;
    // The copy gets its temporary name only now (where the system can make
    // nameless files), so a save killed before this leaves none of it behind.
    const QString from = m_copy ? m_copy->fileName() : m_linked;
    if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(m_backupPath).constData()) != 0) {
        if (errorText)
            *errorText = systemError(errno);
        return false;  // the destructor drops what was kept
    }
    if (m_copy)
        m_copy->setAutoRemove(false);
    m_linked.clear();
    m_copy.reset();
    removeFiles(m_stale);
    return true;
}

SaveResult saveDocument(const QString &path, const QByteArray &bytes, bool backup)
{
    SaveResult r;
    // The backup copy holds the file as it was before this save: the old file is
    // set aside first and becomes the ".bak" only once the new one is in place.
    const QString backupPath = path + QString::fromLatin1(BackupSuffix);
    PendingBackup pending;
    bool backupKept = backup && pending.keep(path, backupPath, &r.backupErrorText);
    const bool hadOldFile = pending.holdsOldFile();
    r.saved = writeAtomically(path, bytes, &r.errorText);
    if (!r.saved || !backupKept)
        return r;
    if (pending.commit(&r.backupErrorText) && hadOldFile)
        r.backupPath = backupPath;
    return r;
}

}  // namespace documentfile
