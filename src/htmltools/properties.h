#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>

/// The document properties: one scan of an HTML text gathering counts and
/// the lists of tags, image sources and link targets, and the fixed-layout
/// report made of them. Letters are compared without regard to case.
namespace properties {

/// A piece of the scanned text.
struct Piece {
    qsizetype start = 0;
    qsizetype length = 0;
};

struct Counts {
    qsizetype totalTags = 0;   // ">"
    qsizetype pairedTags = 0;  // "</"
    qsizetype links = 0;       // "<A "
    qsizetype images = 0;      // "<IMG"
    qsizetype comments = 0;    // "<!"
    qsizetype lineBreaks = 0;  // "<BR"
    qsizetype paragraphs = 0;  // "<P>", "<P "
    qsizetype rulers = 0;      // "<HR"
    std::array<qsizetype, 6> headings{};  // "<H1" .. "<H6"
    qsizetype colourUse = 0;   // "COLOR=" anywhere
    qsizetype tables = 0;      // "<TABLE"
    qsizetype fontUse = 0;     // "<FONT"
    qsizetype bold = 0;        // "<B>", "<B "
    qsizetype italics = 0;     // "<I>", "<I "
    qsizetype hrefs = 0;       // "HREF="
    qsizetype crs = 0;         // carriage returns
    bool header = false;
    bool html = false;
    bool body = false;
    bool address = false;
};

struct Scan {
    qsizetype length = 0;
    Counts counts;
    /// One per ">": from the last "<" before it (or the start) through it; shown in upper case.
    QList<Piece> tags;
    /// Quoted image sources, as written.
    QStringList images;
    /// Link targets, as written; empty quoted targets are left out.
    QStringList links;
};

/// Scans \a text once.
Scan scan(QStringView text);

/// The text of a tags-list entry: the piece in upper case.
QString tagText(QStringView text, const Piece &piece);

/// A document caption split at its last path separator: the folder (with
/// the separator) and the file name; without a separator the folder is
/// empty and the name is the whole caption.
struct CaptionParts {
    QString folder;
    QString fileName;
};
CaptionParts splitCaption(const QString &caption, QChar separator);

/// The report, one CR LF ended line per entry of the fixed layout.
QString report(const Scan &scan, const CaptionParts &caption);

/// The lines of the printed report: heading, report, image and link lists.
QStringList printout(const QString &report, const QStringList &images, const QStringList &links,
                     const QString &caption, const QDateTime &when);

}  // namespace properties
