#pragma once

#include "storage/documentformat.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>

/// Line ends of a document file. The editor pane holds lines only (it turns
/// every line end, and a few characters, into its own line break), so the file's
/// own ends are kept here and put back when the file is written.
namespace lineends {

/// What it takes to write a file's lines back with their own ends.
struct Record {
    /// Lines the file had as last read or written; empty when every line ended
    /// in the format's line end (the usual case, which needs nothing more).
    QStringList lines;
    /// The end of each of those lines but the last, which has none.
    QList<LineEnd> ends;

    bool uniform() const { return ends.isEmpty(); }
};

/// The characters of a line end.
QString text(LineEnd end);

/// A file's text as the pane takes it (lines joined by CR LF) with its line ends.
struct Split {
    QString paneText;
    LineEnd dominant = LineEnd::CrLf;  // the most frequent of CR LF, LF and CR
    Record record;
};

/// Splits \a fileText at every CR LF, lone CR, lone LF, U+2028, U+2029, U+FDD0
/// and U+FDD1.
Split split(const QString &fileText);

/// The line ends of a text read in pieces, counted as split() counts them:
/// whether every line ends alike, with which end, and the longest line. A
/// piece may not end between the CR and the LF of one line end.
class Tally
{
public:
    void add(QStringView piece);
    /// After the last piece.
    void finish();

    bool uniform() const;
    LineEnd dominant() const;
    /// In UTF-16 units, line ends left out.
    qsizetype longestLine() const { return m_longest; }

private:
    std::array<qsizetype, 7> m_counts{};
    qsizetype m_ends = 0;
    qsizetype m_line = 0;  // the line so far
    qsizetype m_longest = 0;
};

/// The file text for the pane's CR LF text \a paneText. Lines as they were keep
/// their own ends, an edited line keeps the end it had, a new line gets
/// \a dominant; the last line gets none. \a record then describes what was written.
QString join(const QString &paneText, LineEnd dominant, Record &record);

}  // namespace lineends
