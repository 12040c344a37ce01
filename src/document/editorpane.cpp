#include "document/editorpane.h"

#include <QContextMenuEvent>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPaintEvent>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>
#include <algorithm>

namespace {
// In place, from the back: QString::replace with a longer text moves the tail
// once per batch of matches, far too slow for a page of many megabytes, and a
// second buffer of that size costs as much again in fresh pages.
QString toCrLf(QString raw)
{
    const qsizetype oldSize = raw.size();
    const qsizetype breaks = raw.count(QChar::ParagraphSeparator) + raw.count(u'\n');
    if (breaks == 0)
        return raw;
    raw.resize(oldSize + breaks);
    char16_t *d = reinterpret_cast<char16_t *>(raw.data());
    qsizetype src = oldSize;
    qsizetype dst = oldSize + breaks;
    while (src > 0 && dst > src) {
        const char16_t c = d[--src];
        if (c == QChar::ParagraphSeparator || c == u'\n') {
            d[--dst] = u'\n';
            d[--dst] = u'\r';
        } else {
            d[--dst] = c;
        }
    }
    return raw;
}

// True when \a position falls between the two halves of a surrogate pair, where
// a caret or a selection end would split one character into two broken ones.
bool splitsPair(const QTextDocument *doc, int position)
{
    return position > 0 && QChar(doc->characterAt(position)).isLowSurrogate()
        && QChar(doc->characterAt(position - 1)).isHighSurrogate();
}

// A block that continues the line of the block before it carries a mark of
// its own in its block format: a number no other chunk break was given. A
// line break typed inside a chunk makes a block that inherits the mark, which
// tells the two apart: of neighbours with the same mark only the first is a
// continuation.
constexpr int ChunkMarkProperty = QTextFormat::UserProperty + 1;

int chunkMark(const QTextBlock &block) { return block.blockFormat().intProperty(ChunkMarkProperty); }

// The margin that shows where a line goes on in the next chunk: a hook, then
// a strip kept clear, so that text scrolled sideways to the edge of the text
// area never runs into the hook.
constexpr int MarginWidth = 14;
constexpr double HookStem = 3.5;  // x of the hook's upright
constexpr double HookTip = 8.5;   // x of its arrow's point
// Line numbers, left of the hook: room for at least this many digits, and padding.
constexpr int MinimumDigits = 3;
constexpr int NumberPadding = 8;

bool isLineBreak(char16_t c) { return c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator; }
}  // namespace

/// The narrow margin left of the text where a chunk that goes on from the
/// chunk above shows a small hook.
class ChunkMargin : public QWidget
{
public:
    explicit ChunkMargin(EditorPane *pane) : QWidget(pane), m_pane(pane) {}
    QSize sizeHint() const override { return {m_pane->marginWidth(), 0}; }

protected:
    void paintEvent(QPaintEvent *event) override { m_pane->paintChunkMargin(event); }

private:
    EditorPane *m_pane;
};

EditorPane::EditorPane(QWidget *parent) : QPlainTextEdit(parent)
{
    setMouseTracking(true);
    setAcceptDrops(true);
    setTabChangesFocus(false);
    QFont f(QStringLiteral("Monospace"));
    f.setStyleHint(QFont::TypeWriter);
    // Source text needs no typographic shaping; scripts that require it still get it.
    f.setStyleStrategy(QFont::PreferNoShaping);
    setFont(f);

    connectDocument();
    m_margin = new ChunkMargin(this);
    m_margin->hide();
    connect(this, &QPlainTextEdit::updateRequest, this, [this](const QRect &rect, int dy) {
        if (!m_margin->isVisible())
            return;
        if (dy)
            m_margin->scroll(0, dy);
        else
            m_margin->update(0, rect.y(), m_margin->width(), rect.height());
    });
    // Undo moves the caret after the document has changed; the kept place follows at once.
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, &EditorPane::restoreKeptPlace);
}

void EditorPane::connectDocument()
{
    QTextDocument *doc = document();
    // A new step takes the place of every step that could have been redone.
    connect(doc, &QTextDocument::undoCommandAdded, this, [this] {
        const int steps = document()->availableUndoSteps();
        m_keptPlaces.removeIf([steps](const KeptPlace &p) { return p.undoAfter >= steps; });
        m_undoSteps = steps;
    });
    connect(doc, &QTextDocument::contentsChanged, this, [this] {
        if (m_undoRedoDepth == 0)
            noticeUndoSteps();
        emit contentsSettled();
    });
    // First of the document's listeners: the pane relays each change to those
    // that follow the text piece by piece, then cuts chunks that grew too long.
    connect(doc, &QTextDocument::contentsChange, this, &EditorPane::onContentsChange);
}

void EditorPane::editKeepingPlace(const std::function<void()> &edit)
{
    // The place in text positions: the edit may move chunk breaks.
    const QTextCursor c = textCursor();
    KeptPlace place{document()->availableUndoSteps(), 0, textPosition(c.anchor()), textPosition(c.position()),
                    verticalScrollBar()->value(), horizontalScrollBar()->value()};
    edit();
    place.undoAfter = document()->availableUndoSteps();
    m_undoSteps = place.undoAfter;
    if (place.undoAfter != place.undoBefore)
        m_keptPlaces.append(place);
}

void EditorPane::noticeUndoSteps()
{
    const int steps = document()->availableUndoSteps();
    if (steps == m_undoSteps)
        return;
    for (const KeptPlace &p : std::as_const(m_keptPlaces)) {
        const bool undone = m_undoSteps == p.undoAfter && steps == p.undoBefore;
        const bool redone = m_undoSteps == p.undoBefore && steps == p.undoAfter;
        if (undone || redone)
            m_placeToRestore = p;
    }
    m_undoSteps = steps;
    if (m_placeToRestore)
        QTimer::singleShot(0, this, &EditorPane::restoreKeptPlace);  // in case the caret does not move
}

void EditorPane::restoreKeptPlace()
{
    if (!m_placeToRestore)
        return;
    const KeptPlace place = *m_placeToRestore;
    m_placeToRestore.reset();
    const int last = document()->characterCount() - 1;
    QTextCursor c = textCursor();
    c.setPosition(std::clamp(documentPosition(place.anchor), 0, last));
    c.setPosition(std::clamp(documentPosition(place.position), 0, last), QTextCursor::KeepAnchor);
    setTextCursor(c);
    verticalScrollBar()->setValue(place.vertical);
    horizontalScrollBar()->setValue(place.horizontal);
}

QString EditorPane::rawText() const
{
    QString raw = lineText();
    raw.replace(QChar::ParagraphSeparator, u'\n');
    return raw;
}

QString EditorPane::lineText() const
{
    if (!hasChunks())
        return document()->toRawText();
    return chunkMap().strip(document()->toRawText());
}

QString EditorPane::text() const { return toCrLf(lineText()); }

bool EditorPane::hasChunks() const { return m_mayHaveChunks && !chunkMap().isEmpty(); }

const linechunks::ChunkMap &EditorPane::chunkMap() const
{
    if (!m_mayHaveChunks) {
        static const linechunks::ChunkMap none;
        return none;
    }
    if (m_mapStale) {
        std::vector<int> breaks;
        for (QTextBlock b = document()->firstBlock().next(); b.isValid(); b = b.next()) {
            if (chunkMark(b) != 0)
                breaks.push_back(b.position() - 1);
        }
        m_map = linechunks::ChunkMap(std::move(breaks));
        m_mapStale = false;
    }
    return m_map;
}

bool EditorPane::isContinuation(int position) const
{
    if (!m_mayHaveChunks || position <= 0)
        return false;
    const QTextBlock block = document()->findBlock(position);
    return block.position() > 0 && chunkMark(block) != 0;
}

int EditorPane::documentPosition(int textPosition) const
{
    return m_mayHaveChunks ? chunkMap().toDocument(textPosition) : textPosition;
}

int EditorPane::textPosition(int documentPosition) const
{
    return m_mayHaveChunks ? chunkMap().toText(documentPosition) : documentPosition;
}

QString EditorPane::selectedLines(const QTextCursor &cursor) const
{
    QString selected = cursor.selectedText();
    if (m_mayHaveChunks)
        selected = chunkMap().strip(std::move(selected), cursor.selectionStart());
    return selected;
}

QString EditorPane::textOf(const QTextCursor &cursor) const { return toCrLf(selectedLines(cursor)); }

int EditorPane::stepFrom(int position, bool forward) const
{
    const QTextDocument *doc = document();
    const int last = doc->characterCount() - 1;
    if (forward) {
        if (position >= last)
            return last;
        if (isContinuation(position + 1) && doc->findBlock(position + 1).position() == position + 1)
            ++position;  // from the end of a chunk: the next character is the next chunk's first
        return std::min(last, position + (QChar(doc->characterAt(position + 1)).isLowSurrogate() ? 2 : 1));
    }
    if (position <= 0)
        return 0;
    if (isContinuation(position) && doc->findBlock(position).position() == position)
        --position;  // from the start of a chunk: the character before ends the chunk above
    return std::max(0, position - (position > 1 && QChar(doc->characterAt(position - 1)).isLowSurrogate() ? 2 : 1));
}

void EditorPane::replaceRange(QTextCursor &cursor, int from, int to, const QString &replacement,
                              const QTextCharFormat *format) const
{
    const auto replace = [&](int a, int b, QStringView with) {
        cursor.setPosition(a);
        cursor.setPosition(b, QTextCursor::KeepAnchor);
        if (format)
            cursor.insertText(with.toString(), *format);
        else
            cursor.insertText(with.toString());
    };
    const linechunks::ChunkMap &map = chunkMap();
    const int firstBreak = map.breaksBefore(from);
    const int breaks = map.breaksBefore(to) - firstBreak;
    if (breaks == 0 || replacement.size() != to - from - breaks) {
        replace(from, to, replacement);
        return;
    }
    // Piece by piece between the breaks, from the last piece to the first.
    int end = to;
    qsizetype tail = replacement.size();
    for (int k = firstBreak + breaks - 1; k >= firstBreak - 1; --k) {
        const int start = k >= firstBreak ? map.breaks()[size_t(k)] + 1 : from;
        const qsizetype length = end - start;
        tail -= length;
        if (length > 0)
            replace(start, end, QStringView(replacement).mid(tail, length));
        end = start - 1;
    }
}

int EditorPane::newChunkMark(QTextBlockFormat &format)
{
    const int mark = m_nextChunkMark++;
    format.setProperty(ChunkMarkProperty, mark);
    m_mayHaveChunks = true;
    return mark;
}

void EditorPane::setText(const QString &text)
{
    // Lines longer than the limit are cut: one pass finds them, in document
    // positions (the document keeps CR LF, a lone CR or a lone LF as one break).
    std::vector<int> cuts;
    qsizetype lines = 1;
    {
        const char16_t *d = reinterpret_cast<const char16_t *>(text.utf16());
        const qsizetype size = text.size();
        qsizetype lineStart = 0;
        qsizetype pairs = 0;  // CR LF pairs so far, one character each in the document
        for (qsizetype i = 0; i <= size; ++i) {
            if (i < size && !isLineBreak(d[i]))
                continue;
            if (i < size)
                ++lines;
            if (i - lineStart > m_lineLimit) {
                for (const int cut : linechunks::cutPoints(QStringView(text).mid(lineStart, i - lineStart), m_chunkLength))
                    cuts.push_back(int(lineStart - pairs) + cut);
            }
            if (i + 1 < size && d[i] == u'\r' && d[i + 1] == u'\n') {
                ++pairs;
                ++i;
            }
            lineStart = i + 1;
        }
    }

    beginNewText(!cuts.empty(), int(QString::number(lines + qsizetype(cuts.size())).size()));
    // The document's own setPlainText: the editor's would also give every
    // character of the new text the default format once more, one pass more.
    document()->setPlainText(text);
    finishNewText(cuts);
}

void EditorPane::setText(const TextPieces &fill, qsizetype longestLine)
{
    auto *doc = new QTextDocument;
    const int breaks = fillDocument(*doc, documentSetup(), fill, longestLine);
    adoptDocument(doc, breaks);
}

EditorPane::DocumentSetup EditorPane::documentSetup() const
{
    const QTextDocument *doc = document();
    return {doc->defaultFont(), doc->defaultTextOption(), doc->documentMargin(), m_chunkLength, m_lineLimit};
}

int EditorPane::fillDocument(QTextDocument &doc, const DocumentSetup &setup, const TextPieces &fill,
                             qsizetype longestLine, const FillProgress &progress)
{
    // Set while the document is empty: each would otherwise go over every block.
    doc.setUndoRedoEnabled(false);
    doc.setDefaultFont(setup.font);
    doc.setDefaultTextOption(setup.option);
    doc.setDocumentMargin(setup.margin);
    doc.setDocumentLayout(new QPlainTextDocumentLayout(&doc));

    // What the document's setPlainText does, a piece at a time.
    bool stopped = false;
    qsizetype laid = 0;
    {
        QTextCursor c(&doc);
        c.beginEditBlock();
        fill([&](QStringView piece) {
            if (stopped)
                return;
            c.insertText(piece.toString());
            laid += piece.size();
            if (progress && !progress(laid))
                stopped = true;
        });
        c.endEditBlock();
    }
    if (stopped)
        return -1;

    // Long lines are cut into chunks, each break a block with a mark of its own.
    int breaks = 0;
    if (longestLine < 0 || longestLine > setup.lineLimit) {
        std::vector<int> cuts;
        for (QTextBlock b = doc.firstBlock(); b.isValid(); b = b.next()) {
            if (b.length() - 1 > setup.lineLimit) {
                for (const int cut : linechunks::cutPoints(b.text(), setup.chunkLength))
                    cuts.push_back(b.position() + cut);
            }
        }
        if (!cuts.empty()) {
            QTextCursor c(&doc);
            c.beginEditBlock();
            for (size_t k = 0; k < cuts.size(); ++k) {
                c.setPosition(cuts[k] + int(k));
                QTextBlockFormat format = c.blockFormat();
                format.setProperty(ChunkMarkProperty, ++breaks);
                c.insertBlock(format);
            }
            c.endEditBlock();
        }
    }
    // Each block's layout object made here, not in the thread that shows the
    // pane, which otherwise makes them all the first time it lays out.
    if (setup.makeLayouts)
        for (QTextBlock b = doc.firstBlock(); b.isValid(); b = b.next())
            b.layout();
    return breaks;
}

void EditorPane::adoptDocument(QTextDocument *doc, int chunkBreaks)
{
    beginNewText(chunkBreaks > 0, int(QString::number(doc->blockCount()).size()));
    const int oldLength = document()->characterCount() - 1;
    QPointer<QTextDocument> old = document();
    // A text longer than the pane shows needs the scroll bar, which narrows
    // the text area: it comes first, or every block is laid out twice.
    const int fits = viewport()->height() / std::max(1, fontMetrics().lineSpacing());
    const Qt::ScrollBarPolicy policy = verticalScrollBarPolicy();
    if (doc->blockCount() > fits && policy == Qt::ScrollBarAsNeeded)
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    doc->setParent(this);
    setDocument(doc);
    setVerticalScrollBarPolicy(policy);
    if (old && old->parent() == this)
        delete old;
    connectDocument();
    // The editor turns the history off for a document it is given.
    doc->setUndoRedoEnabled(true);
    m_nextChunkMark = chunkBreaks + 1;
    m_mayHaveChunks = chunkBreaks > 0;
    setTextCursor(QTextCursor(doc));
    m_chunking = false;
    m_mapStale = true;
    m_undoSteps = doc->availableUndoSteps();
    updateChunkMargin();
    // What setting the text tells those that follow it.
    emit contentsEdited(0, oldLength, doc->characterCount() - 1);
    emit contentsSettled();
}

void EditorPane::beginNewText(bool chunked, int digits)
{
    m_keptPlaces.clear();  // a new text starts a new undo history
    m_placeToRestore.reset();
    m_chunking = true;
    m_mayHaveChunks = false;
    m_mapStale = true;
    // The margin comes or goes while the document is empty: a change of the
    // text area's width lays every block out anew.
    // Line numbers need room for the page's last number: known here when the
    // caller counted the lines, else taken as before and put right when the
    // text is in (updateChunkMargin).
    const bool margin = chunked || m_lineNumbers;
    const int wanted = !m_lineNumbers ? 0 : digits > 0 ? std::max(MinimumDigits, digits) : m_numberDigits;
    if (m_margin->isVisible() != margin || wanted != m_numberDigits) {
        document()->setPlainText(QString());
        m_numberDigits = wanted;
        showChunkMargin(margin);
    }
}

void EditorPane::finishNewText(const std::vector<int> &cuts)
{
    QTextDocument *doc = document();
    if (!cuts.empty()) {
        // The chunk breaks are part of setting the text, not an edit to undo;
        // one edit block lays the document out once.
        doc->setUndoRedoEnabled(false);
        QTextCursor c(doc);
        c.beginEditBlock();
        for (size_t k = 0; k < cuts.size(); ++k) {
            c.setPosition(cuts[k] + int(k));
            QTextBlockFormat format = c.blockFormat();
            newChunkMark(format);
            c.insertBlock(format);
        }
        c.endEditBlock();
        doc->setUndoRedoEnabled(true);
    }
    setTextCursor(QTextCursor(doc));
    m_chunking = false;
    m_mapStale = true;
    m_undoSteps = doc->availableUndoSteps();
    updateChunkMargin();
}

void EditorPane::followChunkBreaks(int position, int removed, int added)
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
        if (b.position() > from && chunkMark(b) != 0)
            changed.push_back(b.position() - 1);
    }
    for (auto it = after; it != breaks.end(); ++it)
        *it += added - removed;
    breaks.erase(first, after);
    breaks.insert(std::lower_bound(breaks.begin(), breaks.end(), from), changed.begin(), changed.end());
    m_map = linechunks::ChunkMap(std::move(breaks));
}

void EditorPane::onContentsChange(int position, int removed, int added)
{
    followChunkBreaks(position, removed, added);
    if (m_markingChunks)
        return;  // the text is as it was
    emit contentsEdited(position, removed, added);
    if (m_chunking || m_undoRedoDepth > 0)
        return;  // undo and redo put the chunks back as they were
    settleChunks(position, position + added);
}

void EditorPane::settleChunks(int from, int to)
{
    // The blocks the change made or touched: a block that inherited its mark
    // from the block before is a line of its own; a block grown past twice
    // the chunk length is cut again.
    QTextDocument *doc = document();
    QTextBlock block = doc->findBlock(from);
    const QTextBlock last = doc->findBlock(to);
    if (!block.isValid())
        return;
    int before = block.previous().isValid() ? chunkMark(block.previous()) : 0;
    std::vector<int> unmark;  // block positions
    std::vector<std::pair<int, int>> longBlocks;  // position, length without the break
    for (;; block = block.next()) {
        const int mark = m_mayHaveChunks ? chunkMark(block) : 0;
        const bool lineStart = mark == 0 || mark == before || block.position() == 0;
        if (mark != 0 && lineStart)
            unmark.push_back(block.position());
        before = mark;
        // A chunk grown past twice its length, or a whole line past the limit.
        const int length = block.length() - 1;
        const bool chunk = !lineStart || (m_mayHaveChunks && block.next().isValid() && chunkMark(block.next()) != 0);
        if (length > 2 * m_chunkLength && (length > m_lineLimit || chunk))
            longBlocks.push_back({block.position(), length});
        if (block == last || !block.next().isValid())
            break;
    }
    if (unmark.empty() && longBlocks.empty())
        return;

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
            newChunkMark(format);
            c.insertBlock(format);
            // The document does not report changes made while it reports one.
            m_mapStale = true;
            emit contentsEdited(position, 0, 1);
        }
    }
    c.endEditBlock();
    m_chunking = false;
    m_mapStale = true;
    updateChunkMargin();
}

void EditorPane::undo() { stepHistory(&QPlainTextEdit::undo); }

void EditorPane::redo() { stepHistory(&QPlainTextEdit::redo); }

void EditorPane::stepHistory(void (QPlainTextEdit::*step)())
{
    const int steps = document()->availableUndoSteps();
    ++m_undoRedoDepth;
    (this->*step)();
    --m_undoRedoDepth;
    if (document()->availableUndoSteps() != steps) {
        noticeUndoSteps();
        restoreKeptPlace();
    }
    updateChunkMargin();
}

int EditorPane::offsetFromPosition(int position) const
{
    const QTextBlock block = document()->findBlock(position);
    const int blockNumber = block.isValid() ? block.blockNumber() : 0;
    if (!m_mayHaveChunks)
        return position + blockNumber;
    // Each chunk break before the position is neither a character nor a line break.
    return position + blockNumber - 2 * chunkMap().breaksBefore(position);
}

int EditorPane::positionFromOffset(int offset) const
{
    if (offset <= 0)
        return 0;
    const QTextDocument *doc = document();
    const bool chunked = hasChunks();
    const auto startOffset = [&](const QTextBlock &b, int number) {
        return chunked ? offsetFromPosition(b.position()) : b.position() + number;
    };
    // Find the last block starting at or before offset.
    int lo = 0;
    int hi = doc->blockCount() - 1;
    while (lo < hi) {
        const int mid = (lo + hi + 1) / 2;
        const QTextBlock b = doc->findBlockByNumber(mid);
        if (startOffset(b, mid) <= offset)
            lo = mid;
        else
            hi = mid - 1;
    }
    const QTextBlock block = doc->findBlockByNumber(lo);
    const int within = offset - startOffset(block, lo);
    // The offset of a chunk break is the end of the chunk before it.
    if (within == 0 && chunked && lo > 0 && chunkMark(block) != 0)
        return block.position() - 1;
    // An offset inside or past the line break lands at the end of the line.
    return block.position() + std::min(within, block.length() - 1);
}

int EditorPane::textLength() const
{
    const QTextDocument *doc = document();
    const int breaks = m_mayHaveChunks ? int(chunkMap().breaks().size()) : 0;
    return doc->characterCount() - 1 + doc->blockCount() - 1 - 2 * breaks;
}

int EditorPane::selStart() const { return offsetFromPosition(textCursor().selectionStart()); }

void EditorPane::setSelStart(int offset)
{
    QTextCursor c = textCursor();
    int position = positionFromOffset(std::clamp(offset, 0, textLength()));
    if (splitsPair(document(), position))
        --position;
    c.setPosition(position);
    setTextCursor(c);
}

int EditorPane::selLength() const
{
    const QTextCursor c = textCursor();
    return offsetFromPosition(c.selectionEnd()) - offsetFromPosition(c.selectionStart());
}

void EditorPane::setSelLength(int length) { select(selStart(), length); }

void EditorPane::select(int start, int length)
{
    const int total = textLength();
    start = std::clamp(start, 0, total);
    length = std::clamp(length, 0, total - start);
    QTextCursor c = textCursor();
    int begin = positionFromOffset(start);
    // Neither end may split a surrogate pair: the selection takes in the whole character.
    if (splitsPair(document(), begin))
        --begin;
    c.setPosition(begin);
    // A selection that ends between CR and LF takes in the whole line break.
    int end = positionFromOffset(start + length);
    if (length > 0 && offsetFromPosition(end) < start + length)
        ++end;
    if (splitsPair(document(), end))
        ++end;
    c.setPosition(end, QTextCursor::KeepAnchor);
    setTextCursor(c);
}

QString EditorPane::selText() const { return textOf(textCursor()); }

void EditorPane::setSelText(const QString &text)
{
    // One edit block, so that cutting a chunk the text makes too long is part of the same step.
    QTextCursor c = textCursor();
    c.beginEditBlock();
    c.insertText(text);
    c.endEditBlock();
    setTextCursor(c);
}

QMimeData *EditorPane::createMimeDataFromSelection() const
{
    auto *data = new QMimeData;
    QString selected = selectedLines(textCursor());
    selected.replace(QChar::ParagraphSeparator, u'\n');
    data->setText(selected);
    return data;
}

void EditorPane::insertFromMimeData(const QMimeData *source)
{
    QTextCursor c = textCursor();
    c.beginEditBlock();
    QPlainTextEdit::insertFromMimeData(source);
    c.endEditBlock();
}

void EditorPane::setWrapping(bool wrap)
{
    setLineWrapMode(wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

void EditorPane::mouseDoubleClickEvent(QMouseEvent *event)
{
    QPlainTextEdit::mouseDoubleClickEvent(event);
    emit doubleClicked();
}

void EditorPane::mouseReleaseEvent(QMouseEvent *event)
{
    QPlainTextEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::RightButton)
        emit popupMenuRequested(event->globalPosition().toPoint());
}

void EditorPane::mouseMoveEvent(QMouseEvent *event)
{
    QPlainTextEdit::mouseMoveEvent(event);
    emit mouseMovedOver();
}

void EditorPane::keyPressEvent(QKeyEvent *event)
{
    if (m_keyFilter && m_keyFilter(event)) {
        event->accept();
        return;
    }
    const QString typed = event->text();
    const int revision = document()->revision();
    handleKey(event);
    if (!typed.isEmpty() && typed.at(0).isPrint() && document()->revision() != revision)
        emit keyTyped(typed);
}

void EditorPane::handleKey(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape)
        emit escapePressed();
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if ((event->key() == Qt::Key_Menu && modifiers == Qt::NoModifier)
        || (event->key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier)) {
        event->accept();
        emit popupMenuRequested(caretMenuPoint());
        return;
    }
    // Undo and redo through the pane, which puts chunks and places back.
    if (event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo)) {
        if (!isReadOnly())
            event->matches(QKeySequence::Undo) ? undo() : redo();
        event->accept();
        return;
    }
    if (hasChunks() && moveWithinLine(event))
        return;
    // A line break, or typing into a block about to be cut, is one edit with
    // whatever the pane does to its chunks afterwards: one step to undo.
    const bool lineBreak = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const QTextBlock block = textCursor().block();
    const int length = block.length() - 1;
    const bool chunk = isContinuation(block.position()) || (block.next().isValid() && isContinuation(block.next().position()));
    const bool growsLong = !event->text().isEmpty() && (length >= m_lineLimit || (chunk && length >= 2 * m_chunkLength));
    if (!isReadOnly() && (lineBreak || growsLong)) {
        QTextCursor c = textCursor();
        c.beginEditBlock();
        QPlainTextEdit::keyPressEvent(event);
        c.endEditBlock();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

bool EditorPane::moveWithinLine(QKeyEvent *event)
{
    QTextCursor c = textCursor();
    const int position = c.position();
    const QTextBlock block = c.block();
    const bool atChunkStart = position == block.position() && isContinuation(position);
    const QTextBlock next = block.next();
    const bool atChunkEnd = position == block.position() + block.length() - 1 && next.isValid()
                         && isContinuation(next.position());

    // Backspace and Delete at a chunk break remove the character beyond it.
    if (!c.hasSelection() && !isReadOnly()) {
        const bool back = event->matches(QKeySequence::DeleteStartOfWord) || event->key() == Qt::Key_Backspace;
        const bool forward = event->matches(QKeySequence::Delete) || event->matches(QKeySequence::DeleteEndOfWord);
        if ((back && atChunkStart) || (forward && atChunkEnd)) {
            c.setPosition(back ? position - 1 : position + 1);
            setTextCursor(c);
            return false;  // the editor deletes from there
        }
    }

    // Home and End of the unwrapped pane go to the ends of the whole line.
    const bool home = event->matches(QKeySequence::MoveToStartOfLine) || event->matches(QKeySequence::SelectStartOfLine);
    const bool end = event->matches(QKeySequence::MoveToEndOfLine) || event->matches(QKeySequence::SelectEndOfLine);
    if ((home || end) && lineWrapMode() == QPlainTextEdit::NoWrap) {
        QTextBlock target = block;
        if (home) {
            while (target.previous().isValid() && isContinuation(target.position()))
                target = target.previous();
        } else {
            while (target.next().isValid() && isContinuation(target.next().position()))
                target = target.next();
        }
        if (target == block)
            return false;
        const bool select = event->matches(QKeySequence::SelectStartOfLine) || event->matches(QKeySequence::SelectEndOfLine);
        c.setPosition(home ? target.position() : target.position() + target.length() - 1,
                      select ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor);
        setTextCursor(c);
        event->accept();
        return true;
    }

    // A step across a chunk break that did not pass a character steps on.
    static const QKeySequence::StandardKey steps[] = {
        QKeySequence::MoveToNextChar,     QKeySequence::MoveToPreviousChar, QKeySequence::SelectNextChar,
        QKeySequence::SelectPreviousChar, QKeySequence::MoveToNextWord,     QKeySequence::MoveToPreviousWord,
        QKeySequence::SelectNextWord,     QKeySequence::SelectPreviousWord};
    for (const QKeySequence::StandardKey key : steps) {
        if (!event->matches(key))
            continue;
        const bool towardsNext = key == QKeySequence::MoveToNextChar || key == QKeySequence::SelectNextChar
                              || key == QKeySequence::MoveToNextWord || key == QKeySequence::SelectNextWord;
        if (!(towardsNext ? atChunkEnd : atChunkStart))
            return false;
        QPlainTextEdit::keyPressEvent(event);
        if (textCursor().position() != position && textPosition(textCursor().position()) == textPosition(position))
            QPlainTextEdit::keyPressEvent(event);
        return true;
    }
    return false;
}

void EditorPane::resizeEvent(QResizeEvent *event)
{
    QPlainTextEdit::resizeEvent(event);
    const QRect r = contentsRect();
    m_margin->setGeometry(r.left(), r.top(), marginWidth(), r.height());
}

int EditorPane::numbersWidth() const
{
    if (!m_lineNumbers)
        return 0;
    return fontMetrics().horizontalAdvance(u'9') * m_numberDigits + NumberPadding;
}

int EditorPane::marginWidth() const { return numbersWidth() + MarginWidth; }

void EditorPane::setLineNumbers(bool on)
{
    if (on == m_lineNumbers)
        return;
    m_lineNumbers = on;
    m_numberDigits = 0;
    updateChunkMargin();
    if (!on)
        return showChunkMargin(hasChunks());
    // The caret's number stands out; more lines may need a wider margin.
    connect(this, &QPlainTextEdit::cursorPositionChanged, m_margin, qOverload<>(&QWidget::update),
            Qt::UniqueConnection);
    connect(this, &QPlainTextEdit::blockCountChanged, this, &EditorPane::updateChunkMargin, Qt::UniqueConnection);
}

int EditorPane::lineNumberAt(int position) const
{
    const QTextBlock block = document()->findBlock(position);
    const int number = block.isValid() ? block.blockNumber() : 0;
    if (!m_mayHaveChunks)
        return number + 1;
    // Each chunk break before the block made a block that is no line of its own.
    return number + 1 - chunkMap().breaksBefore(block.position());
}

void EditorPane::updateChunkMargin()
{
    const bool show = hasChunks() || m_lineNumbers;
    const int digits = m_lineNumbers ? std::max(MinimumDigits, int(QString::number(document()->blockCount()).size())) : 0;
    if (show == m_margin->isVisible() && digits == m_numberDigits) {
        if (show)
            m_margin->update();
        return;
    }
    m_numberDigits = digits;
    showChunkMargin(show);
}

void EditorPane::showChunkMargin(bool show)
{
    setViewportMargins(show ? marginWidth() : 0, 0, 0, 0);
    const QRect r = contentsRect();
    m_margin->setGeometry(r.left(), r.top(), marginWidth(), r.height());
    m_margin->setVisible(show);
}

void EditorPane::paintChunkMargin(QPaintEvent *event)
{
    QPainter p(m_margin);
    p.fillRect(event->rect(), palette().base());
    const QColor faint = palette().color(QPalette::Disabled, QPalette::Text);
    const int numbers = numbersWidth();
    const int lineHeight = fontMetrics().height();
    QTextBlock b = firstVisibleBlock();
    int line = m_lineNumbers && b.isValid() ? lineNumberAt(b.position()) : 0;
    const int caretLine = m_lineNumbers ? lineNumberAt(textCursor().position()) : 0;
    QFont bold = font();
    bold.setBold(true);
    bool first = true;
    for (; b.isValid(); b = b.next()) {
        const bool continuation = isContinuation(b.position());
        if (!first && !continuation)
            ++line;
        first = false;
        const QRectF box = blockBoundingGeometry(b).translated(contentOffset());
        if (box.top() > event->rect().bottom())
            break;
        if (!b.isVisible() || box.bottom() < event->rect().top())
            continue;
        if (m_lineNumbers && !continuation) {
            const bool current = line == caretLine;
            p.setFont(current ? bold : font());
            p.setPen(current ? palette().color(QPalette::Text) : faint);
            p.drawText(QRectF(0, box.top(), numbers - NumberPadding / 2.0, lineHeight), Qt::AlignRight | Qt::AlignVCenter,
                       QString::number(line));
        }
        if (!continuation)
            continue;
        // A small hook: down from the line above, then right towards the text.
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        QPen pen(faint);
        pen.setWidthF(1.2);
        p.setPen(pen);
        const double x = numbers;
        const double y = box.top() + lineHeight / 2.0;
        QPainterPath hook;
        hook.moveTo(x + HookStem, box.top() - 2);
        hook.lineTo(x + HookStem, y);
        hook.lineTo(x + HookTip, y);
        p.drawPath(hook);
        p.drawLine(QPointF(x + HookTip - 2.5, y - 2.5), QPointF(x + HookTip, y));
        p.drawLine(QPointF(x + HookTip - 2.5, y + 2.5), QPointF(x + HookTip, y));
        p.restore();
    }
}

void EditorPane::focusInEvent(QFocusEvent *event)
{
    QPlainTextEdit::focusInEvent(event);
    emit focusReceived();
}

void EditorPane::contextMenuEvent(QContextMenuEvent *event)
{
    // The mouse's request waits for the button's release; the keyboard's (the
    // window system's own for the Menu key) opens the menu at the caret.
    event->accept();
    if (event->reason() == QContextMenuEvent::Keyboard)
        emit popupMenuRequested(caretMenuPoint());
}

QPoint EditorPane::caretMenuPoint() const
{
    // Under the caret's left edge; a caret scrolled out of sight gives the nearest edge of the text area.
    const QRect caret = cursorRect();
    const QRect area = viewport()->rect();
    const QPoint point(std::clamp(caret.left(), area.left(), area.right()),
                       std::clamp(caret.bottom(), area.top(), area.bottom()));
    return viewport()->mapToGlobal(point);
}

void EditorPane::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasFormat(QLatin1String(EditorPane::TagDragMimeType)))
        event->acceptProposedAction();
    else
        QPlainTextEdit::dragEnterEvent(event);
}

void EditorPane::dragMoveEvent(QDragMoveEvent *event)
{
    if (event->mimeData()->hasFormat(QLatin1String(EditorPane::TagDragMimeType)))
        event->acceptProposedAction();
    else
        QPlainTextEdit::dragMoveEvent(event);
}

void EditorPane::dropEvent(QDropEvent *event)
{
    if (event->mimeData()->hasFormat(QLatin1String(EditorPane::TagDragMimeType))) {
        // The tag texts travel in the shared drag slots; the drop point does not move the caret.
        event->acceptProposedAction();
        emit dropRequested();
        return;
    }
    QPlainTextEdit::dropEvent(event);
}
