#pragma once

#include <QPlainTextEdit>
#include <functional>
#include <optional>

/// An editor pane: a plain-text edit control offering the operations the
/// editing algorithms use, with CR LF semantics. Every line break counts as
/// two characters ("\r\n"); offsets are 0-based.
class EditorPane : public QPlainTextEdit
{
    Q_OBJECT
public:
    /// Mime type of a tag dragged from a palette or the side bar; the tag texts
    /// themselves travel in the application's drag slots.
    static constexpr const char *TagDragMimeType = "application/x-vornic-tag";

    explicit EditorPane(QWidget *parent = nullptr);

    /// The whole text, lines separated by CR LF.
    QString text() const;
    /// Replaces the whole text (CR LF, LF or CR line breaks accepted).
    void setText(const QString &text);

    int selStart() const;
    /// Moves the caret to \a offset and removes the selection.
    void setSelStart(int offset);
    int selLength() const;
    /// Selects \a length characters from the selection start.
    void setSelLength(int length);
    QString selText() const;
    /// Replaces the selection (or inserts at the caret); the caret ends after the new text.
    void setSelText(const QString &text);
    /// Selects from \a start for \a length characters.
    void select(int start, int length);

    /// Length of the text in CR LF characters.
    int textLength() const;

    /// Converts between CR LF offsets and document positions.
    int positionFromOffset(int offset) const;
    int offsetFromPosition(int position) const;

    /// Raw text of the document (paragraph separators as "\n"), without the
    /// replacements that QPlainTextEdit::toPlainText makes.
    QString rawText() const;

    /// Wrapping width, in pixels from the left (0 = wrap at the widget width).
    void setWrapping(bool wrap);

    /// Runs \a edit, which changes the document through cursors of its own,
    /// so that undoing or redoing those changes puts the selection and the
    /// view back where they are now. Whole-document rewrites keep the place;
    /// the editor alone would move the caret (and the view) to the first change.
    void editKeepingPlace(const std::function<void()> &edit);

signals:
    /// Sent after one edit rewrote many separate pieces of the text: whatever
    /// follows the text's changes piece by piece (the colours) starts over.
    void rewritten();
    void doubleClicked();
    void escapePressed();
    void rightButtonReleased(const QPoint &globalPos);
    void focusReceived();
    void mouseMovedOver();
    void dropRequested();

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    /// A place to come back to when the undo history moves between two steps.
    struct KeptPlace {
        int undoBefore = 0;
        int undoAfter = 0;
        int anchor = 0;
        int position = 0;
        int vertical = 0;
        int horizontal = 0;
    };
    void noticeUndoSteps();
    void restoreKeptPlace();

    QList<KeptPlace> m_keptPlaces;
    std::optional<KeptPlace> m_placeToRestore;
    int m_undoSteps = 0;  // the document's undo steps as last seen
};
