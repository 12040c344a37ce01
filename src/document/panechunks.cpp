#include "document/panechunks.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

namespace {
// A block that continues the line of the block before it carries a mark of
// its own in its block format: a number no other chunk break was given. A
// line break typed inside a chunk makes a block that inherits the mark, which
// tells the two apart: of neighbours with the same mark only the first is a
// continuation.
constexpr int ChunkMarkProperty = QTextFormat::UserProperty + 1;

bool isLineBreak(char16_t c) { return c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator; }

// Inserts a marked block at each of \a cuts (positions before any of them)
// through \a c; \a nextMark gives each its mark.
template <typename NextMark>
void insertBreaks(QTextCursor &c, const std::vector<int> &cuts, NextMark nextMark)
{
    for (size_t k = 0; k < cuts.size(); ++k) {
        c.setPosition(cuts[k] + int(k));
        QTextBlockFormat format = c.blockFormat();
        format.setProperty(ChunkMarkProperty, nextMark());
        c.insertBlock(format);
    }
}
}  // namespace

int PaneChunks::mark(const QTextBlock &block) { return block.blockFormat().intProperty(ChunkMarkProperty); }

QTextDocument *PaneChunks::document() const { return m_pane->document(); }

int PaneChunks::newMark()
{
    m_mayHaveChunks = true;
    return m_nextChunkMark++;
}

std::vector<int> PaneChunks::cutsIn(QStringView text, qsizetype &lines) const
{
    // Lines longer than the limit are cut: one pass finds them, in document
    // positions (the document keeps CR LF, a lone CR or a lone LF as one break).
    std::vector<int> cuts;
    lines = 1;
    const char16_t *d = text.utf16();
    const qsizetype size = text.size();
    qsizetype lineStart = 0;
    qsizetype pairs = 0;  // CR LF pairs so far, one character each in the document
    for (qsizetype i = 0; i <= size; ++i) {
        if (i < size && !isLineBreak(d[i]))
            continue;
        if (i < size)
            ++lines;
        if (i - lineStart > m_lineLimit) {
            for (const int cut : linechunks::cutPoints(text.mid(lineStart, i - lineStart), m_chunkLength))
                cuts.push_back(int(lineStart - pairs) + cut);
        }
        if (i + 1 < size && d[i] == u'\r' && d[i + 1] == u'\n') {
            ++pairs;
            ++i;
        }
        lineStart = i + 1;
    }
    return cuts;
}

int PaneChunks::cutLongLines(QTextDocument &doc, int lineLimit, int chunkLength)
{
    std::vector<int> cuts;
    for (QTextBlock b = doc.firstBlock(); b.isValid(); b = b.next()) {
        if (b.length() - 1 > lineLimit) {
            for (const int cut : linechunks::cutPoints(b.text(), chunkLength))
                cuts.push_back(b.position() + cut);
        }
    }
    int breaks = 0;
    if (!cuts.empty()) {
        QTextCursor c(&doc);
        c.beginEditBlock();
        insertBreaks(c, cuts, [&breaks] { return ++breaks; });
        c.endEditBlock();
    }
    return breaks;
}

void PaneChunks::beginNewText()
{
    m_chunking = true;
    m_mayHaveChunks = false;
    m_mapStale = true;
}

void PaneChunks::cutNewText(const std::vector<int> &cuts)
{
    if (cuts.empty())
        return;
    // The chunk breaks are part of setting the text, not an edit to undo;
    // one edit block lays the document out once.
    QTextDocument *doc = document();
    doc->setUndoRedoEnabled(false);
    QTextCursor c(doc);
    c.beginEditBlock();
    insertBreaks(c, cuts, [this] { return newMark(); });
    c.endEditBlock();
    doc->setUndoRedoEnabled(true);
}

void PaneChunks::adoptNewText(int breaks)
{
    m_nextChunkMark = breaks + 1;
    m_mayHaveChunks = breaks > 0;
}

void PaneChunks::finishNewText()
{
    m_chunking = false;
    m_mapStale = true;
}

const linechunks::ChunkMap &PaneChunks::map() const
{
    if (!m_mayHaveChunks) {
        static const linechunks::ChunkMap none;
        return none;
    }
    if (m_mapStale) {
        std::vector<int> breaks;
        for (QTextBlock b = document()->firstBlock().next(); b.isValid(); b = b.next()) {
            if (mark(b) != 0)
                breaks.push_back(b.position() - 1);
        }
        m_map = linechunks::ChunkMap(std::move(breaks));
        m_mapStale = false;
    }
    return m_map;
}

bool PaneChunks::isContinuation(int position) const
{
    if (!m_mayHaveChunks || position <= 0)
        return false;
    const QTextBlock block = document()->findBlock(position);
    return block.position() > 0 && mark(block) != 0;
}

void PaneChunks::follow(int position, int removed, int added)
{
    if (!m_mayHaveChunks || m_mapStale)
        return;  // nothing to follow, or read anew when next needed
    // The breaks before the change stay, those after it move; the changed
    // range (and the block starting it, whose mark may have changed) is read anew.
    std::vector<int> breaks = m_map.breaks();
    const int from = std::max(0, position - 1);
    const auto first = std::lower_bound(breaks.begin(), breaks.end(), from);
    const auto after = std::lower_bound(first, breaks.end(), position + removed);
    std::vector<int> changed;
    const QTextDocument *doc = document();
    for (QTextBlock b = doc->findBlock(from + 1); b.isValid() && b.position() <= position + added; b = b.next()) {
        if (b.position() > from && mark(b) != 0)
            changed.push_back(b.position() - 1);
    }
    for (auto it = after; it != breaks.end(); ++it)
        *it += added - removed;
    breaks.erase(first, after);
    breaks.insert(std::lower_bound(breaks.begin(), breaks.end(), from), changed.begin(), changed.end());
    m_map = linechunks::ChunkMap(std::move(breaks));
}

bool PaneChunks::settle(int from, int to, const std::function<void(int position)> &cutMade)
{
    // The blocks the change made or touched: a block that inherited its mark
    // from the block before is a line of its own; a block grown past twice
    // the chunk length is cut again.
    QTextDocument *doc = document();
    QTextBlock block = doc->findBlock(from);
    const QTextBlock last = doc->findBlock(to);
    if (!block.isValid())
        return false;
    int before = block.previous().isValid() ? mark(block.previous()) : 0;
    std::vector<int> unmark;  // block positions
    std::vector<std::pair<int, int>> longBlocks;  // position, length without the break
    for (;; block = block.next()) {
        const int blockMark = m_mayHaveChunks ? mark(block) : 0;
        const bool lineStart = blockMark == 0 || blockMark == before || block.position() == 0;
        if (blockMark != 0 && lineStart)
            unmark.push_back(block.position());
        before = blockMark;
        // A chunk grown past twice its length, or a whole line past the limit.
        const int length = block.length() - 1;
        const bool chunk = !lineStart || (m_mayHaveChunks && block.next().isValid() && mark(block.next()) != 0);
        if (length > 2 * m_chunkLength && (length > m_lineLimit || chunk))
            longBlocks.push_back({block.position(), length});
        if (block == last || !block.next().isValid())
            break;
    }
    if (unmark.empty() && longBlocks.empty())
        return false;

    m_chunking = true;
    QTextCursor c(doc);
    c.joinPreviousEditBlock();
    m_markingChunks = true;
    for (const int position : unmark) {
        c.setPosition(position);
        QTextBlockFormat format = c.blockFormat();
        format.clearProperty(ChunkMarkProperty);
        c.setBlockFormat(format);
    }
    m_markingChunks = false;
    m_mapStale = true;
    // From the last cut to the first, so that the earlier positions stay valid.
    for (auto it = longBlocks.rbegin(); it != longBlocks.rend(); ++it) {
        const QString blockText = doc->findBlock(it->first).text();
        const std::vector<int> cuts = linechunks::cutPoints(blockText, m_chunkLength);
        for (auto cut = cuts.rbegin(); cut != cuts.rend(); ++cut) {
            const int position = it->first + *cut;
            c.setPosition(position);
            QTextBlockFormat format = c.blockFormat();
            format.setProperty(ChunkMarkProperty, newMark());
            c.insertBlock(format);
            // The document does not report changes made while it reports one.
            m_mapStale = true;
            cutMade(position);
        }
    }
    c.endEditBlock();
    m_chunking = false;
    m_mapStale = true;
    return true;
}
