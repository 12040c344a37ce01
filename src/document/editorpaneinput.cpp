// What keys, the mouse and drags do in an editor pane.
#include "document/editorpane.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>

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
    const bool growsLong = !event->text().isEmpty() && (length >= m_chunks.lineLimit() || (chunk && length >= 2 * m_chunks.chunkLength()));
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
