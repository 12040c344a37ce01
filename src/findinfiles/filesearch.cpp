/*
 * Lists the files a Find in Files run searches, finds the matches in one file's or one pane's
 * text, and writes one file's replacements back. A file is read whole, checked against the size
 * cap and decoded with documentfile. collectHits then turns the textsearch matches into Hit
 * records that point into a shared list of UTF-8 excerpts. searchFile keeps the byte count and
 * hash of what it read; replaceInFile compares both before writing, so a file changed since the
 * search is left alone. shownHit and listingLine turn a hit and its excerpt back into text to
 * show.
 */
#include "findinfiles/filesearch.h"

#include "storage/documentfile.h"
#include "storage/lineends.h"
#include "platform/paths.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

#include <algorithm>

namespace filesearch {

namespace {
// A long line's excerpt starts this far before its match.
constexpr int ExcerptLead = 60;

using textsearch::LineBreak;
using textsearch::Match;

// True when index i falls between the two halves of a surrogate pair. Index 0 and indexes at or
// past the end never count.
bool isLowSurrogate(QStringView text, qsizetype i) { return i > 0 && i < text.size() && text[i].isLowSurrogate(); }

/// The bytes of \a path, or nothing with the result's status set.
std::optional<QByteArray> readBytes(FileResult &result)
{
    // A path that is not a regular file, or that will not open, is Unreadable. The size cap is
    // checked before any byte is read.
    const QFileInfo info(result.path);
    QFile file(result.path);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly)) {
        result.status = FileStatus::Unreadable;
        return std::nullopt;
    }
    if (file.size() > documentfile::MaxOpenBytes) {
        result.status = FileStatus::TooLarge;
        return std::nullopt;
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        result.status = FileStatus::Unreadable;
        return std::nullopt;
    }
    return bytes;
}
}  // namespace

QStringList splitPatterns(const QString &patterns)
{
    // Compiled once. A run of mixed separators splits only once, and empty parts are dropped; for
    // example " *.htm;, *.txt " gives "*.htm" and "*.txt".
    static const QRegularExpression separators(QStringLiteral("[;,\\s]+"));
    return patterns.split(separators, Qt::SkipEmptyParts);
}

QString defaultPatterns(const QString &defaultExtension)
{
    QStringList patterns = splitPatterns(defaultExtension);
    // The check ignores case, so "*.HTML" keeps its spelling and no second "*.html" is added.
    for (const QString &p : {QStringLiteral("*.htm"), QStringLiteral("*.html")})
        if (!patterns.contains(p, Qt::CaseInsensitive))
            patterns << p;
    return patterns.join(u';');
}

QStringList listFiles(const QString &folder, const QStringList &patterns, bool subFolders)
{
    QList<QRegularExpression> names;
    for (const QString &p : patterns) {
        // "*.*" names every file, as it does where the patterns come from.
        const QString glob = p == QLatin1String("*.*") ? QStringLiteral("*") : p;
        // The wildcard pattern is anchored and is matched against the file name alone, not the
        // path.
        names << QRegularExpression(QRegularExpression::wildcardToRegularExpression(glob),
                                    QRegularExpression::CaseInsensitiveOption);
    }
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::NoDotAndDotDot,
                    subFolders ? QDirIterator::Subdirectories : QDirIterator::NoIteratorFlags);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString name = it.fileName();
        if (std::any_of(names.begin(), names.end(), [&](const QRegularExpression &re) { return re.match(name).hasMatch(); }))
            files << QDir::toNativeSeparators(path);
    }
    // Sorted after conversion, so the order follows the native path strings compared as QString.
    std::sort(files.begin(), files.end());
    return files;
}

QString pathKey(const QString &path)
{
    // Made absolute and cleaned, so relative paths and "a/./b" forms give the same key. The key is
    // lowered only where the file system ignores case.
    const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    return paths::caseInsensitiveFileSystem() ? clean.toLower() : clean;
}

void collectHits(FileResult &result, QStringView text, const textsearch::Matcher &matcher, LineBreak breaks,
                 int excerptLimit)
{
    // Each match gets a Hit. A match lying inside the last excerpt reuses that excerpt, so a line
    // with many matches is stored once.
    const QList<Match> matches = textsearch::findAll(text, matcher, breaks);
    result.hits.reserve(matches.size());
    qsizetype excerptStart = -1;  // of the last excerpt, in text
    qsizetype excerptEnd = -1;
    for (const Match &m : matches) {
        // Kept whole when there is no limit or the line fits within it.
        const bool whole = excerptLimit <= 0 || m.lineEnd - m.lineStart <= excerptLimit;
        qsizetype from = m.lineStart;
        qsizetype to = m.lineEnd;
        if (!whole) {
            // Example with limit 240: a match at offset 1000 of length 5, on a line spanning 0 to
            // 5000, gives from = max(0, 940) = 940 and to = min(5000, max(1180, 1065)) = 1180.
            from = std::max(m.lineStart, m.offset - ExcerptLead);
            to = std::min(m.lineEnd, std::max(from + excerptLimit, m.offset + m.length + ExcerptLead));
            // Both cut points move outward off a surrogate pair, so the UTF-8 never holds half a
            // character.
            if (isLowSurrogate(text, from))
                --from;
            if (isLowSurrogate(text, to))
                ++to;
        }
        // A match inside the last excerpt shares it.
        if (excerptStart < 0 || m.offset < excerptStart || m.offset + m.length > excerptEnd
            || (whole && from != excerptStart)) {
            QByteArray utf8 = text.sliced(from, to - from).toUtf8();
            utf8.squeeze();  // the encoder leaves room for three bytes a character
            // from - lineStart is where the excerpt begins within its line; shownHit subtracts it
            // from a hit's column.
            result.excerpts.append({std::move(utf8), int(from - m.lineStart)});
            excerptStart = from;
            excerptEnd = to;
        }
        // The hit points at the last excerpt in the list, whether it was just made or shared.
        result.hits.append({m.line, int(m.column()), int(m.length), int(result.excerpts.size() - 1)});
    }
}

FileResult searchFile(const QString &path, const textsearch::Matcher &matcher, int excerptLimit)
{
    FileResult result;
    result.path = path;
    const std::optional<QByteArray> bytes = readBytes(result);
    if (!bytes)
        return result;
    result.size = bytes->size();
    // The size and hash of these exact bytes are what replaceInFile later checks the file against.
    result.hash = qHash(*bytes);
    const documentfile::ReadResult read = documentfile::decode(*bytes);
    // Bytes the decoder rejects are reported as Binary and not searched.
    if (read.error != documentfile::ReadError::None) {
        result.status = FileStatus::Binary;
        return result;
    }
    // CrLf: the file's text as the decoder gives it. The pane's line text below is split by
    // paragraph separators instead.
    collectHits(result, read.text, matcher, LineBreak::CrLf, excerptLimit);
    return result;
}

FileResult searchPaneText(const QString &path, QStringView lineText, const textsearch::Matcher &matcher,
                          int excerptLimit)
{
    FileResult result;
    result.path = path;
    result.fromPane = true;
    collectHits(result, lineText, matcher, LineBreak::Paragraph, excerptLimit);
    return result;
}

ShownHit shownHit(const FileResult &result, const Hit &hit)
{
    const Excerpt &e = result.excerpts.at(hit.excerpt);
    // The column within the excerpt; in the example above, column 1000 minus from 940 gives 60.
    return {QString::fromUtf8(e.utf8), hit.column - e.from, hit.length};
}

QByteArray listingLine(const FileResult &result, const Hit &hit)
{
    const Excerpt &e = result.excerpts.at(hit.excerpt);
    // The column is printed 1-based. The excerpt bytes follow as they are, with no line end; the
    // caller adds one.
    return result.path.toUtf8() + ':' + QByteArray::number(hit.line) + ':' + QByteArray::number(hit.column + 1)
         + ": " + e.utf8;
}

FileReplace replaceInFile(const FileResult &searched, const textsearch::Matcher &matcher, const QString &replacement,
                          bool backup)
{
    using Outcome = FileReplace::Outcome;
    FileReplace r;
    // A pane result has no size or hash to compare against, so it is reported ChangedOnDisk and
    // nothing is written.
    if (searched.fromPane) {
        r.outcome = Outcome::ChangedOnDisk;
        return r;
    }
    QFile file(searched.path);
    if (!QFileInfo(searched.path).isFile() || !file.open(QIODevice::ReadOnly)) {
        // A path that no longer exists counts as changed on disk; one that exists but will not
        // open is Unreadable.
        r.outcome = QFileInfo::exists(searched.path) ? Outcome::Unreadable : Outcome::ChangedOnDisk;
        r.errorText = file.errorString();
        return r;
    }
    // A file whose size differs from the searched size is not read at all.
    const QByteArray bytes = file.size() == searched.size ? file.readAll() : QByteArray();
    if (file.error() != QFileDevice::NoError) {
        r.outcome = Outcome::Unreadable;
        r.errorText = file.errorString();
        return r;
    }
    file.close();
    // Both the size and the qHash must match the bytes that were searched.
    if (bytes.size() != searched.size || qHash(bytes) != searched.hash) {
        r.outcome = Outcome::ChangedOnDisk;
        return r;
    }
    const documentfile::ReadResult read = documentfile::decode(bytes);
    if (read.error != documentfile::ReadError::None) {
        r.outcome = Outcome::Unreadable;
        return r;
    }
    const QList<textsearch::Edit> edits = textsearch::replacements(read.text, matcher, LineBreak::CrLf, replacement);
    // With no edits the outcome stays NoMatch, with a count of 0.
    if (edits.isEmpty())
        return r;
    // Back to the file's own line ends and encoding: every line keeps its end.
    lineends::Record record = read.lineEnds;
    const QString fileText = lineends::join(textsearch::applyEdits(read.text, edits), read.format.lineEnd, record);
    DocumentFormat format = read.format;
    // encode takes the format by reference. An encoding that differs afterwards is taken to mean
    // the text does not fit, and nothing is written.
    const QByteArray out = documentfile::encode(fileText, format);
    if (format.encoding != read.format.encoding) {
        r.outcome = Outcome::CannotEncode;
        return r;
    }
    const documentfile::SaveResult saved = documentfile::saveDocument(searched.path, out, backup);
    if (!saved.saved) {
        r.outcome = Outcome::WriteFailed;
        r.errorText = saved.errorText;
        return r;
    }
    r.outcome = Outcome::Replaced;
    r.count = int(edits.size());
    r.backupPath = saved.backupPath;
    // A failed backup copy is reported beside the Replaced outcome; it does not undo the write.
    r.backupErrorText = saved.backupErrorText;
    return r;
}

}  // namespace filesearch
