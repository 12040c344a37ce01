#pragma once

#include "document/linechunks.h"

#include <QStringView>
#include <functional>
#include <vector>

class QPlainTextEdit;
class QTextBlock;
class QTextDocument;

/// The chunks an editor pane keeps its long lines in (see linechunks.h): each
/// block that continues the line of the block before it carries a mark in its
/// block format; the map of the chunk breaks is read from the marks and kept
/// up to date as the text changes; lines grown too long are cut after an edit.
/// Works on the document the pane holds now.
class PaneChunks
{
public:
    explicit PaneChunks(const QPlainTextEdit *pane) : m_pane(pane) {}

    /// The chunk length long lines are cut at, and the longest line kept whole.
    int chunkLength() const { return m_chunkLength; }
    int lineLimit() const { return m_lineLimit; }

    /// The mark of \a block: 0 when it starts a line of its own.
    static int mark(const QTextBlock &block);

    /// Where setText cuts \a text (in the document positions the text will
    /// have); \a lines is set to its number of lines.
    std::vector<int> cutsIn(QStringView text, qsizetype &lines) const;
    /// Cuts the long lines of \a document, a document being filled for a
    /// pane: lines longer than \a lineLimit into chunks of \a chunkLength.
    /// Returns the chunk breaks made, marked 1, 2, ...
    static int cutLongLines(QTextDocument &document, int lineLimit, int chunkLength);

    /// A new text comes: no chunks, and the pane's own changes until it is in.
    void beginNewText();
    /// Makes the chunk breaks \a cuts (document positions before any of them)
    /// in the new text, as part of setting it, not as an edit to undo.
    void cutNewText(const std::vector<int> &cuts);
    /// The new text was filled elsewhere, its long lines cut by cutLongLines
    /// into \a breaks chunk breaks.
    void adoptNewText(int breaks);
    /// The new text is in.
    void finishNewText();

    /// True when a chunk break was made since the text was set (it may have gone since).
    bool mayHaveChunks() const { return m_mayHaveChunks; }
    /// True when some line is shown in chunks.
    bool hasChunks() const { return m_mayHaveChunks && !map().isEmpty(); }
    /// The chunk breaks now in the document.
    const linechunks::ChunkMap &map() const;
    /// True when the block holding \a position continues the line of the block before it.
    bool isContinuation(int position) const;
    int toDocument(int textPosition) const { return m_mayHaveChunks ? map().toDocument(textPosition) : textPosition; }
    int toText(int documentPosition) const { return m_mayHaveChunks ? map().toText(documentPosition) : documentPosition; }

    /// True while the pane itself cuts or marks chunks (or sets a new text):
    /// the changes then made are no edits of the user's.
    bool isCutting() const { return m_chunking; }
    /// True while only the marks change: the text is as it was.
    bool isMarking() const { return m_markingChunks; }

    /// Follows a change of the document in the map of breaks.
    void follow(int position, int removed, int added);
    /// After an edit of document positions [\a from, \a to): a block that
    /// inherited its mark is made a line of its own, a block grown too long
    /// is cut, in the edit's own undo step. \a cutMade is told each break made
    /// (a change the document does not report). Returns true when anything changed.
    bool settle(int from, int to, const std::function<void(int position)> &cutMade);

private:
    QTextDocument *document() const;
    int newMark();

    const QPlainTextEdit *m_pane;
    int m_chunkLength = linechunks::chunkLength();
    int m_lineLimit = linechunks::lineLimit();
    bool m_mayHaveChunks = false;  // a chunk break was made since the text was set
    bool m_chunking = false;  // the pane itself is cutting or marking chunks
    bool m_markingChunks = false;  // ... and just now changing only the marks
    int m_nextChunkMark = 1;
    mutable bool m_mapStale = true;
    mutable linechunks::ChunkMap m_map;
};
