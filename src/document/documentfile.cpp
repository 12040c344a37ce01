/*
 * Converts document files between their bytes on disk and the editor's CR LF text. decode picks an
 * encoding from a byte-order mark, else UTF-8, else Windows-1252, records it in a DocumentFormat
 * and normalises line ends. encode reverses this with the same format, which it may switch to
 * UTF-8. readFile adds file access and size limits; writeAtomically goes through QSaveFile, so a
 * failed write leaves the target as it was.
 */
#include "document/documentfile.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include <cerrno>
#include <cstring>

namespace documentfile {

namespace {
// Code points of bytes 0x80..0x9F in Windows-1252.
constexpr char16_t Cp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Converts only text whose line breaks are all bare LF: "a\nb" becomes "a\r\nb" with lfOnly true.
// Text with any CR LF, or with no LF at all, comes back unchanged with lfOnly false, so mixed line
// ends stay as they are.
QString toCrLf(const QString &text, bool &lfOnly)
{
    const bool hasLf = text.contains(u'\n');
    lfOnly = hasLf && !text.contains(QLatin1String("\r\n"));
    if (!lfOnly)
        return text;
    QString out = text;
    out.replace(u'\n', QLatin1String("\r\n"));
    return out;
}
}  // namespace

QString fromWindows1252(const QByteArray &bytes)
{
    // There is one character per byte, so the output size is known up front and is filled through
    // a raw pointer.
    QString out(bytes.size(), Qt::Uninitialized);
    QChar *d = out.data();
    for (const char ch : bytes) {
        // Bytes 0x80 to 0x9F are looked up in the table; every other byte equals its Latin-1 code
        // point, so 0xE9 gives U+00E9.
        const auto b = static_cast<unsigned char>(ch);
        *d++ = (b >= 0x80 && b < 0xA0) ? QChar(Cp1252High[b - 0x80]) : QChar(b);
    }
    return out;
}

bool toWindows1252(const QString &text, QByteArray &out)
{
    // Built once, on the first call, from the same table: each code point maps back to the byte
    // 0x80 + its index.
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
        // ASCII and U+00A0 to U+00FF encode to the same byte value. Any other character must be
        // one of the 32 table code points, or the whole text is rejected.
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
    // Stateless decoders treat the bytes as complete, so an incomplete sequence at the end counts
    // as an error instead of being held back.
    constexpr auto Stateless = QStringConverter::Flag::Stateless;
    ReadResult r;
    QString text;
    bool decoded = false;
    // A byte-order mark counts only when the rest decodes cleanly in its
    // encoding; otherwise the file is read as if it had none, so saving it
    // unchanged gives back the same bytes.
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        // The mark is cut off here; a second one belongs to the text.
        QStringDecoder utf8(QStringConverter::Utf8, Stateless | QStringConverter::Flag::ConvertInitialBom);
        text = utf8.decode(QByteArrayView(bytes).sliced(3));
        // hasError is set by any invalid or trailing incomplete sequence. decoded then stays
        // false, and the path below reads all the bytes again, mark included.
        decoded = !utf8.hasError();
        r.format = {TextEncoding::Utf8, true, false};
    } else if ((bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) && bytes.size() % 2 == 0) {
        // FF FE marks little-endian and FE FF big-endian.
        const bool le = bytes.at(0) == '\xFF';
        r.format = {le ? TextEncoding::Utf16LE : TextEncoding::Utf16BE, true, false};
        QStringDecoder decoder(le ? QStringConverter::Utf16LE : QStringConverter::Utf16BE,
                               Stateless | QStringConverter::Flag::ConvertInitialBom);
        text = decoder.decode(QByteArrayView(bytes).sliced(2));
        decoded = !decoder.hasError();
    }
    // Reached with no mark, or with a mark whose rest failed to decode; in the latter case the
    // format set above is replaced.
    if (!decoded) {
        // Any NUL byte makes the file not text here, even after a failed UTF-16 attempt.
        if (bytes.contains('\0')) {
            r.error = ReadError::NotText;
            return r;
        }
        QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        text = utf8.decode(bytes);
        // Invalid UTF-8 falls back to Windows-1252, which maps every byte, so this branch cannot
        // fail.
        if (utf8.hasError()) {
            r.format = {TextEncoding::Windows1252, false, false};
            text = fromWindows1252(bytes);
        } else {
            r.format = {TextEncoding::Utf8, false, false};
        }
    }
    // lfOnly is written into the result's format, so encode can restore bare LF line ends on save.
    r.text = toCrLf(text, r.format.lfOnly);
    return r;
}

ReadResult readFile(const QString &path)
{
    ReadResult r;
    QFile file(path);
    // A folder or other path that is not a regular file is refused before opening, with whatever
    // error text QFile holds at that point.
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        r.error = ReadError::CannotOpen;
        r.errorText = file.errorString();
        return r;
    }
    // Checked before reading, so a file over the 512 MiB limit is never loaded into memory.
    if (file.size() > MaxOpenBytes) {
        r.error = ReadError::TooLarge;
        return r;
    }
    const QByteArray bytes = file.readAll();
    // readAll can stop early on a read error; this check keeps a partial file from being decoded
    // as if it were whole.
    if (file.error() != QFileDevice::NoError) {
        r.error = ReadError::CannotOpen;
        r.errorText = file.errorString();
        return r;
    }
    return decode(bytes);
}

QByteArray encode(const QString &text, DocumentFormat &format)
{
    QString body = text;
    // Undoes decode's conversion, so a file read with only LF line ends is written with only LF.
    if (format.lfOnly)
        body.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    switch (format.encoding) {
    case TextEncoding::Windows1252: {
        QByteArray out;
        if (toWindows1252(body, out))
            return out;
        // A character outside Windows-1252 switches the caller's format to UTF-8 without BOM,
        // keeping lfOnly. The caller can store the changed format so that later saves use UTF-8
        // too.
        format = {TextEncoding::Utf8, false, format.lfOnly};
        return body.toUtf8();
    }
    case TextEncoding::Utf8:
        // The UTF-8 mark is added by hand, because toUtf8 writes none.
        return (format.bom ? QByteArray("\xEF\xBB\xBF") : QByteArray()) + body.toUtf8();
    case TextEncoding::Utf16LE:
    case TextEncoding::Utf16BE: {
        // WriteBom makes the encoder write the mark in the chosen byte order before the text.
        QStringEncoder encoder(format.encoding == TextEncoding::Utf16LE ? QStringConverter::Utf16LE
                                                                        : QStringConverter::Utf16BE,
                               format.bom ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
        return encoder.encode(body);
    }
    }
    // Reached only when the encoding holds a value outside the cases above.
    return body.toUtf8();
}

bool writeAtomically(const QString &path, const QByteArray &bytes, QString *errorText)
{
    // QSaveFile writes to a temporary file and replaces the target only on commit.
    QSaveFile file(path);
    // Unbuffered, so a full disk shows in write() with the system's own error.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        if (errorText)
            *errorText = file.errorString();
        return false;
    }
    // A partial write leaves Qt's error unset ("Unknown error"): the system's error says why.
    auto failure = [&file](int err) {
        if (file.error() != QFileDevice::NoError && file.errorString() != QLatin1String("Unknown error"))
            return file.errorString();
        // A zero errno, as after a short write with no system error, is reported with the
        // no-space-left text.
        return QString::fromLocal8Bit(std::strerror(err ? err : ENOSPC));
    };
    // Cleared so that a value left by earlier calls is not taken for this write's error.
    errno = 0;
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
        // A zero or negative return ends the loop; the shortfall is checked below.
        if (n <= 0)
            break;
        done += n;
    }
    if (done != bytes.size()) {
        const int err = errno;
        if (errorText)
            *errorText = failure(err);
        // cancelWriting discards the temporary file, so the target keeps its old contents.
        file.cancelWriting();
        return false;
    }
    errno = 0;
    // commit flushes the data, closes the file and renames it over the target; errno is cleared
    // first for the same reason as above.
    if (!file.commit()) {
        const int err = errno;
        if (errorText)
            *errorText = failure(err);
        return false;
    }
    return true;
}

}  // namespace documentfile
