#include "document/editorpane.h"

#include "document/chunkmargin.h"
#include "document/panehistory.h"
#include "document/panelayout.h"

#include <QPointer>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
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
}  // namespace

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
    // A document whose blocks get their layouts only as they are shown.
    QTextDocument *doc = PaneLayout::newDocument();
    doc->setDefaultFont(font());
    takeDocument(doc);

    m_history = new PaneHistory(this);
    connectDocument();
    m_margin = new ChunkMargin(this);
}

void EditorPane::connectDocument()
{
    QTextDocument *doc = document();
    m_history->followDocument();
    connect(doc, &QTextDocument::contentsChanged, this, [this] {
        m_history->contentsChanged();
        emit contentsSettled();
    });
    // First of the document's listeners: the pane relays each change to those
    // that follow the text piece by piece, then cuts chunks that grew too long.
    connect(doc, &QTextDocument::contentsChange, this, &EditorPane::onContentsChange);
}

void EditorPane::editKeepingPlace(const std::function<void()> &edit) { m_history->editKeepingPlace(edit); }

void EditorPane::undo()
{
    m_history->step(&QPlainTextEdit::undo);
    m_margin->refresh();
}

void EditorPane::redo()
{
    m_history->step(&QPlainTextEdit::redo);
    m_margin->refresh();
}

void EditorPane::setLineNumbers(bool on) { m_margin->setLineNumbers(on); }

bool EditorPane::lineNumbers() const { return m_margin->lineNumbers(); }

int EditorPane::lineNumberAt(int position) const
{
    const QTextBlock block = document()->findBlock(position);
    const int number = block.isValid() ? block.blockNumber() : 0;
    if (!m_chunks.mayHaveChunks())
        return number + 1;
    // Each chunk break before the block made a block that is no line of its own.
    return number + 1 - chunkMap().breaksBefore(block.position());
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

bool EditorPane::hasChunks() const { return m_chunks.hasChunks(); }

const linechunks::ChunkMap &EditorPane::chunkMap() const { return m_chunks.map(); }

bool EditorPane::isContinuation(int position) const { return m_chunks.isContinuation(position); }

int EditorPane::documentPosition(int textPosition) const { return m_chunks.toDocument(textPosition); }

int EditorPane::textPosition(int documentPosition) const { return m_chunks.toText(documentPosition); }

QString EditorPane::selectedLines(const QTextCursor &cursor) const
{
    QString selected = cursor.selectedText();
    if (m_chunks.mayHaveChunks())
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

void EditorPane::setText(const QString &text)
{
    qsizetype lines = 1;
    const std::vector<int> cuts = m_chunks.cutsIn(text, lines);
    beginNewText(!cuts.empty(), int(QString::number(lines + qsizetype(cuts.size())).size()));
    // The document's own setPlainText: the editor's would also give every
    // character of the new text the default format once more, one pass more.
    document()->setPlainText(text);
    m_chunks.cutNewText(cuts);
    setTextCursor(QTextCursor(document()));
    m_chunks.finishNewText();
    finishNewText();
}

void EditorPane::setText(const TextPieces &fill, qsizetype longestLine)
{
    QTextDocument *doc = PaneLayout::newDocument();
    const int breaks = fillDocument(*doc, documentSetup(), fill, longestLine);
    adoptDocument(doc, breaks);
}

EditorPane::DocumentSetup EditorPane::documentSetup() const
{
    const QTextDocument *doc = document();
    return {doc->defaultFont(), doc->defaultTextOption(), doc->documentMargin(), m_chunks.chunkLength(), m_chunks.lineLimit()};
}

int EditorPane::fillDocument(QTextDocument &doc, const DocumentSetup &setup, const TextPieces &fill,
                             qsizetype longestLine, const FillProgress &progress)
{
    // Set while the document is empty: each would otherwise go over every block.
    doc.setUndoRedoEnabled(false);
    doc.setDefaultFont(setup.font);
    doc.setDefaultTextOption(setup.option);
    doc.setDocumentMargin(setup.margin);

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
    if (longestLine < 0 || longestLine > setup.lineLimit)
        breaks = PaneChunks::cutLongLines(doc, setup.lineLimit, setup.chunkLength);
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
    takeDocument(doc);
    setVerticalScrollBarPolicy(policy);
    if (old && old->parent() == this)
        delete old;
    connectDocument();
    // The editor turns the history off for a document it is given.
    doc->setUndoRedoEnabled(true);
    m_chunks.adoptNewText(chunkBreaks);
    setTextCursor(QTextCursor(doc));
    m_chunks.finishNewText();
    finishNewText();
    // What setting the text tells those that follow it.
    emit contentsEdited(0, oldLength, doc->characterCount() - 1);
    emit contentsSettled();
}

void EditorPane::takeDocument(QTextDocument *doc)
{
    doc->setParent(this);
    // The width lines wrap at is known before the first block is laid out.
    if (auto *layout = qobject_cast<PaneLayout *>(doc->documentLayout()))
        layout->setWrapWidth(wrapWidth());
    setDocument(doc);
}

void EditorPane::beginNewText(bool chunked, int digits)
{
    m_history->clear();  // a new text starts a new undo history
    m_chunks.beginNewText();
    m_margin->prepareForText(chunked, digits);
}

void EditorPane::finishNewText()
{
    m_history->settle();
    m_margin->refresh();
}

void EditorPane::onContentsChange(int position, int removed, int added)
{
    m_chunks.follow(position, removed, added);
    if (m_chunks.isMarking())
        return;  // the text is as it was
    emit contentsEdited(position, removed, added);
    if (m_chunks.isCutting() || m_history->isStepping())
        return;  // undo and redo put the chunks back as they were
    if (m_chunks.settle(position, position + added, [this](int cut) { emit contentsEdited(cut, 0, 1); }))
        m_margin->refresh();
}

int EditorPane::offsetFromPosition(int position) const
{
    const QTextBlock block = document()->findBlock(position);
    const int blockNumber = block.isValid() ? block.blockNumber() : 0;
    if (!m_chunks.mayHaveChunks())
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
    if (within == 0 && chunked && lo > 0 && PaneChunks::mark(block) != 0)
        return block.position() - 1;
    // An offset inside or past the line break lands at the end of the line.
    return block.position() + std::min(within, block.length() - 1);
}

int EditorPane::textLength() const
{
    const QTextDocument *doc = document();
    const int breaks = int(chunkMap().breaks().size());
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

void EditorPane::setWrapping(bool wrap)
{
    // The width before wrapping starts, the mode before it ends: the page's
    // lines are laid out again once, when the text option changes.
    if (wrap && paneLayout())
        paneLayout()->setWrapWidth(viewport()->width());
    setLineWrapMode(wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    followWidth();
}

qreal EditorPane::wrapWidth() const { return lineWrapMode() == QPlainTextEdit::WidgetWidth ? viewport()->width() : 0; }

PaneLayout *EditorPane::paneLayout() const { return qobject_cast<PaneLayout *>(document()->documentLayout()); }

void EditorPane::followWidth()
{
    if (PaneLayout *layout = paneLayout())
        layout->setWrapWidth(wrapWidth());
}

void EditorPane::resizeEvent(QResizeEvent *event)
{
    QPlainTextEdit::resizeEvent(event);
    followWidth();
    m_margin->place();
}
