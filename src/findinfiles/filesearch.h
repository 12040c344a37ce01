#pragma once

#include "findinfiles/textsearch.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

/// Find and Replace in Files over the files of a folder: which files, the
/// matches of one file, and one file's replacement written back. No widgets.
namespace filesearch {

/// The patterns of a "*.htm;*.html" text: split at ";", "," and blanks.
QStringList splitPatterns(const QString &patterns);

/// The patterns the dialog starts with: the default extension's, then
/// "*.htm" and "*.html" unless they are there already.
QString defaultPatterns(const QString &defaultExtension);

/// The regular files in \a folder (and below it with \a subFolders) whose
/// names match one of \a patterns without regard to case, sorted by path,
/// as native paths. Hidden files and folders and links to folders are left out.
QStringList listFiles(const QString &folder, const QStringList &patterns, bool subFolders);

/// A key under which two names of one file compare equal.
QString pathKey(const QString &path);

/// A part of a matched line kept for showing it: the line from \a from
/// (0-based) as UTF-8, whole or cut around the matches of a long line.
struct Excerpt {
    QByteArray utf8;
    int from = 0;
};

/// One match in a file.
struct Hit {
    int line = 1;     // 1-based
    int column = 0;   // 0-based, in UTF-16 units of the line
    int length = 0;
    int excerpt = 0;  // index into the file's excerpts
};

enum class FileStatus {
    Searched,
    Binary,     // not text (the editor would not open it)
    TooLarge,   // over the editor's open limit
    Unreadable,
};

/// What the search found in one file.
struct FileResult {
    QString path;
    FileStatus status = FileStatus::Searched;
    bool fromPane = false;  // an open document: its pane's text was searched
    qint64 size = -1;       // the file's bytes as searched (not fromPane)
    size_t hash = 0;
    QList<Hit> hits;
    QList<Excerpt> excerpts;
};

/// Lines up to this long are kept whole; of a longer one a stretch around each match.
constexpr int DefaultExcerptLimit = 240;

/// The matches of \a text (a file's text as the pane takes it, or a pane's
/// line text) with their excerpts; \a excerptLimit 0 keeps every line whole.
void collectHits(FileResult &result, QStringView text, const textsearch::Matcher &matcher,
                 textsearch::LineBreak breaks, int excerptLimit);

/// Reads and searches one file with the editor's own decoder.
FileResult searchFile(const QString &path, const textsearch::Matcher &matcher, int excerptLimit = DefaultExcerptLimit);

/// Searches the line text of an open document's pane in place of its file.
FileResult searchPaneText(const QString &path, QStringView lineText, const textsearch::Matcher &matcher,
                          int excerptLimit = DefaultExcerptLimit);

/// The text of a hit's excerpt and where the hit stands in it.
struct ShownHit {
    QString text;
    int column = 0;  // of the hit, in text
    int length = 0;
};
ShownHit shownHit(const FileResult &result, const Hit &hit);

/// One line of the batch listing: "FILE:LINE:COLUMN: line text" (column 1-based).
QByteArray listingLine(const FileResult &result, const Hit &hit);

/// What replacing in one closed file came to.
struct FileReplace {
    enum class Outcome {
        Replaced,
        NoMatch,
        ChangedOnDisk,  // not as it was when searched: left alone
        Unreadable,
        CannotEncode,   // the new text does not fit the file's encoding: left alone
        WriteFailed,
    };
    Outcome outcome = Outcome::NoMatch;
    int count = 0;
    QString errorText;        // the system's message (Unreadable, WriteFailed)
    QString backupPath;       // the backup copy written, if any
    QString backupErrorText;  // the backup copy could not be written
};

/// Replaces every match in the file at \a searched.path, when its bytes are
/// still those searched, keeping its encoding, byte-order mark and line ends;
/// the file is written as a save writes a document (with its backup copy
/// when \a backup is on).
FileReplace replaceInFile(const FileResult &searched, const textsearch::Matcher &matcher, const QString &replacement,
                          bool backup);

}  // namespace filesearch
