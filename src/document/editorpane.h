#pragma once

#include "document/panechunks.h"

#include <QFont>
#include <QPlainTextEdit>
#include <QTextBlockFormat>
#include <QTextOption>
#include <functional>

class ChunkMargin;
class PaneHistory;
class PaneLayout;

/// An editor pane: a plain-text edit control offering the operations the
/// editing algorithms use, with CR LF semantics. Every line break counts as
/// two characters ("\r\n"); offsets are 0-based.
///
/// A line longer than the chunk length is kept in chunks, one block each (see
/// linechunks.h), so an edit lays out only its chunk; the chunk breaks are the
/// pane's own: the text, the offsets, the selection and the clipboard never
/// see them. Code that works on the document itself reads lineText() and maps
/// its text positions with documentPosition()/textPosition().
///
/// The pane's parts live apart: the chunks in PaneChunks, the margin with
/// its hooks and line numbers in ChunkMargin, the places undo comes back to
/// in PaneHistory; what keys, the mouse and drags do in editorpaneinput.cpp.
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
    /// Hands a text over piece by piece, in order, to the function it is given.
    using TextPieces = std::function<void(const std::function<void(QStringView)> &add)>;
    /// Replaces the whole text by the pieces \a fill hands over (line breaks
    /// as for setText; no piece ends between CR and LF), whose longest line
    /// has \a longestLine characters: a large page is never held twice.
    void setText(const TextPieces &fill, qsizetype longestLine);

    /// What a document laid out for this pane elsewhere must share with the
    /// pane's own: the font, the text options, the margin and where long lines
    /// are cut.
    struct DocumentSetup {
        QFont font;
        QTextOption option;
        qreal margin = 4;
        int chunkLength = 0;
        int lineLimit = 0;
    };
    DocumentSetup documentSetup() const;
    /// Told the characters laid in so far; returns false to stop.
    using FillProgress = std::function<bool(qsizetype characters)>;
    /// Lays the pieces \a fill hands over (as for setText) into \a document,
    /// a new empty document (PaneLayout::newDocument) made for a pane with \a setup, with long lines
    /// cut in chunks (longer than \a longestLine none; -1: not known). Runs
    /// in any thread. Returns the chunk breaks made, or -1 when \a progress
    /// asked to stop (the document is then to be thrown away).
    static int fillDocument(QTextDocument &document, const DocumentSetup &setup, const TextPieces &fill,
                            qsizetype longestLine, const FillProgress &progress = {});
    /// Takes \a document, filled by fillDocument with \a chunkBreaks breaks
    /// and living in the pane's thread, in place of its own: a new text, as
    /// setText gives, with no copy made. The pane owns it from now on.
    void adoptDocument(QTextDocument *document, int chunkBreaks);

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

    /// Raw text of the document (line breaks as "\n"), without the
    /// replacements that QPlainTextEdit::toPlainText makes.
    QString rawText() const;

    /// The document's raw text without chunk breaks: one QChar::ParagraphSeparator
    /// per line break. Its indexes are text positions.
    QString lineText() const;
    /// Converts between document positions and text positions (a text position
    /// at a chunk break is the end of the chunk before it).
    int documentPosition(int textPosition) const;
    int textPosition(int documentPosition) const;
    /// The text position of CR LF offset \a offset.
    int textPositionFromOffset(int offset) const { return textPosition(positionFromOffset(offset)); }
    /// The text \a cursor selects, chunk breaks left out, line breaks as CR LF.
    QString textOf(const QTextCursor &cursor) const;
    /// Replaces the text from document position \a from to \a to by
    /// \a replacement through \a cursor (in an edit block of the caller's).
    /// A replacement as long as the text it replaces keeps the chunk breaks
    /// inside it where they are.
    void replaceRange(QTextCursor &cursor, int from, int to, const QString &replacement,
                      const QTextCharFormat *format = nullptr) const;
    /// The document position one character after (\a forward) or before
    /// \a position: a surrogate pair counts as one character, and a chunk
    /// break as none.
    int stepFrom(int position, bool forward) const;

    /// True when some line is shown in chunks.
    bool hasChunks() const;
    /// The chunk breaks now in the document.
    const linechunks::ChunkMap &chunkMap() const;
    /// The chunk length this pane cuts long lines at.
    int chunkLength() const { return m_chunks.chunkLength(); }
    /// True when the block holding \a position continues the line of the block before it.
    bool isContinuation(int position) const;

    /// Undo and redo; the chunks come back as they were.
    void undo();
    void redo();

    /// Shows the file's line numbers in the margin on the left (a line shown
    /// in chunks is numbered once, at its first chunk); the number of the
    /// caret's line stands out.
    void setLineNumbers(bool on);
    bool lineNumbers() const;
    /// The file line (from 1) of the block holding document position \a position.
    int lineNumberAt(int position) const;

    /// A tool's first look at each key the user presses in the pane (not the
    /// text that commands type): returns true when it used the key, which the
    /// pane then leaves alone. One at a time; an empty one removes it.
    using KeyFilter = std::function<bool(QKeyEvent *)>;
    void setKeyFilter(KeyFilter filter) { m_keyFilter = std::move(filter); }

    /// Wraps lines at the pane's width, or shows each line on one row. Only
    /// the layout changes: the text, its history, the chunks and the colours stay.
    void setWrapping(bool wrap);

    /// Runs \a edit, which changes the document through cursors of its own,
    /// so that undoing or redoing those changes puts the selection and the
    /// view back where they are now. Whole-document rewrites keep the place;
    /// the editor alone would move the caret (and the view) to the first change.
    void editKeepingPlace(const std::function<void()> &edit);

signals:
    /// Every change to the document's text, in document positions, in the
    /// order made (QTextDocument::contentsChange leaves out the pane's own
    /// chunk cuts made while it reports a change; this does not).
    void contentsEdited(int position, int removed, int added);
    /// Sent after one edit rewrote many separate pieces of the text: whatever
    /// follows the text's changes piece by piece (the colours) starts over.
    void rewritten();
    void doubleClicked();
    /// The document's contents changed (after every contentsEdited of one
    /// edit), whichever document the pane holds now.
    void contentsSettled();
    /// A key the user pressed typed \a text into the pane.
    void keyTyped(const QString &text);
    void escapePressed();
    /// The pop-up menu is asked for: at the pointer when the right button is
    /// released, at the caret for Shift+F10 and the Menu key.
    void popupMenuRequested(const QPoint &globalPos);
    void focusReceived();
    void mouseMovedOver();
    void dropRequested();

protected:
    QMimeData *createMimeDataFromSelection() const override;
    void insertFromMimeData(const QMimeData *source) override;
    void resizeEvent(QResizeEvent *event) override;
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
    friend class ChunkMargin;
    QString selectedLines(const QTextCursor &cursor) const;
    void onContentsChange(int position, int removed, int added);
    /// Follows the document the pane holds now.
    void connectDocument();
    /// The width lines wrap at: the viewport's when wrapping, else 0.
    qreal wrapWidth() const;
    PaneLayout *paneLayout() const;
    /// Tells the document's layout the width lines wrap at now.
    void followWidth();
    /// Owns and shows \a doc, its layout told the wrap width first.
    void takeDocument(QTextDocument *doc);
    /// Before a new text: \a digits is the length of the new text's last
    /// block number when known (0 when not).
    void beginNewText(bool chunked, int digits = 0);
    /// The new text is in: its history and margin start from here.
    void finishNewText();
    bool moveWithinLine(QKeyEvent *event);
    void handleKey(QKeyEvent *event);
    QPoint caretMenuPoint() const;

    PaneChunks m_chunks{this};
    ChunkMargin *m_margin = nullptr;
    PaneHistory *m_history = nullptr;
    KeyFilter m_keyFilter;
};
