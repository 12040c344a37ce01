#include "document/editorpane.h"

#include <QContextMenuEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>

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

    // A new step takes the place of every step that could have been redone.
    connect(document(), &QTextDocument::undoCommandAdded, this, [this] {
        const int steps = document()->availableUndoSteps();
        m_keptPlaces.removeIf([steps](const KeptPlace &p) { return p.undoAfter >= steps; });
        m_undoSteps = steps;
    });
    connect(document(), &QTextDocument::contentsChanged, this, &EditorPane::noticeUndoSteps);
    // Undo moves the caret after the document has changed; the kept place follows at once.
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, &EditorPane::restoreKeptPlace);
}

void EditorPane::editKeepingPlace(const std::function<void()> &edit)
{
    const QTextCursor c = textCursor();
    KeptPlace place{document()->availableUndoSteps(), 0, c.anchor(), c.position(), verticalScrollBar()->value(),
                    horizontalScrollBar()->value()};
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
    c.setPosition(std::clamp(place.anchor, 0, last));
    c.setPosition(std::clamp(place.position, 0, last), QTextCursor::KeepAnchor);
    setTextCursor(c);
    verticalScrollBar()->setValue(place.vertical);
    horizontalScrollBar()->setValue(place.horizontal);
}

QString EditorPane::rawText() const
{
    QString raw = document()->toRawText();
    raw.replace(QChar::ParagraphSeparator, u'\n');
    return raw;
}

QString EditorPane::text() const { return toCrLf(document()->toRawText()); }

void EditorPane::setText(const QString &text)
{
    QString plain = text;
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    m_keptPlaces.clear();  // a new text starts a new undo history
    m_placeToRestore.reset();
    setPlainText(plain);
    m_undoSteps = document()->availableUndoSteps();
}

int EditorPane::offsetFromPosition(int position) const
{
    const QTextBlock block = document()->findBlock(position);
    return position + (block.isValid() ? block.blockNumber() : 0);
}

int EditorPane::positionFromOffset(int offset) const
{
    if (offset <= 0)
        return 0;
    const QTextDocument *doc = document();
    // Block b starts at offset position(b) + b; find the last block starting at or before offset.
    int lo = 0;
    int hi = doc->blockCount() - 1;
    while (lo < hi) {
        const int mid = (lo + hi + 1) / 2;
        const QTextBlock b = doc->findBlockByNumber(mid);
        if (b.position() + mid <= offset)
            lo = mid;
        else
            hi = mid - 1;
    }
    const QTextBlock block = doc->findBlockByNumber(lo);
    const int within = offset - (block.position() + lo);
    // An offset inside or past the line break lands at the end of the line.
    return block.position() + std::min(within, block.length() - 1);
}

int EditorPane::textLength() const
{
    const QTextDocument *doc = document();
    return doc->characterCount() - 1 + doc->blockCount() - 1;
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

QString EditorPane::selText() const { return toCrLf(textCursor().selectedText()); }

void EditorPane::setSelText(const QString &text)
{
    QTextCursor c = textCursor();
    c.insertText(text);
    setTextCursor(c);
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
        emit rightButtonReleased(event->globalPosition().toPoint());
}

void EditorPane::mouseMoveEvent(QMouseEvent *event)
{
    QPlainTextEdit::mouseMoveEvent(event);
    emit mouseMovedOver();
}

void EditorPane::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape)
        emit escapePressed();
    QPlainTextEdit::keyPressEvent(event);
}

void EditorPane::focusInEvent(QFocusEvent *event)
{
    QPlainTextEdit::focusInEvent(event);
    emit focusReceived();
}

void EditorPane::contextMenuEvent(QContextMenuEvent *event)
{
    // The document window shows its own menu when the right button is released.
    event->accept();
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
