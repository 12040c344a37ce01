#include "document/editorpane.h"

#include <QContextMenuEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextDocument>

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
    setPlainText(plain);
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
