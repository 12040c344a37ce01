/*
 * Brings the caret and scroll position back when undo or redo crosses an edit made through
 * editKeepingPlace. Each kept place records the document's undo step count before and after that
 * edit. noticeUndoSteps compares the last seen count with the current one to find the place whose
 * before/after pair matches the move. restore then applies that place, either from
 * cursorPositionChanged or from a zero-delay timer. followDocument must be called for each new
 * document, and m_undoSteps must track the document's count.
 */
#include "document/panehistory.h"

#include "document/editorpane.h"

#include <QScrollBar>
#include <QTextDocument>
#include <QTimer>
#include <algorithm>

PaneHistory::PaneHistory(EditorPane *pane) : QObject(pane), m_pane(pane)
{
    // Undo moves the caret after the document has changed; the kept place follows at once.
    connect(pane, &QPlainTextEdit::cursorPositionChanged, this, &PaneHistory::restore);
}

int PaneHistory::undoSteps() const { return m_pane->document()->availableUndoSteps(); }

void PaneHistory::followDocument()
{
    // A new step takes the place of every step that could have been redone.
    connect(m_pane->document(), &QTextDocument::undoCommandAdded, this, [this] {
        const int steps = undoSteps();
        // After undoing from 5 steps to 4, a new command brings the count back to 5. A place with
        // undoAfter 5 described the undone edit, so it is dropped.
        m_keptPlaces.removeIf([steps](const KeptPlace &p) { return p.undoAfter >= steps; });
        m_undoSteps = steps;
    });
}

void PaneHistory::clear()
{
    m_keptPlaces.clear();
    m_placeToRestore.reset();
}

void PaneHistory::settle() { m_undoSteps = undoSteps(); }

void PaneHistory::contentsChanged()
{
    // During step() the noticing is left to step itself, which then restores directly.
    if (m_stepping == 0)
        noticeUndoSteps();
}

void PaneHistory::editKeepingPlace(const std::function<void()> &edit)
{
    // The place in text positions: the edit may move chunk breaks.
    const QTextCursor c = m_pane->textCursor();
    // Positions are stored as text positions so that chunk breaks moved by the edit do not shift
    // the place.
    KeptPlace place{undoSteps(),
                    0,
                    m_pane->textPosition(c.anchor()),
                    m_pane->textPosition(c.position()),
                    m_pane->verticalScrollBar()->value(),
                    m_pane->horizontalScrollBar()->value()};
    edit();
    place.undoAfter = undoSteps();
    m_undoSteps = place.undoAfter;
    // An edit that added no undo step keeps no place.
    if (place.undoAfter != place.undoBefore)
        m_keptPlaces.append(place);
}

void PaneHistory::step(void (QPlainTextEdit::*step)())
{
    const int steps = undoSteps();
    ++m_stepping;
    (m_pane->*step)();
    --m_stepping;
    if (undoSteps() != steps) {
        noticeUndoSteps();
        restore();
    }
}

void PaneHistory::noticeUndoSteps()
{
    const int steps = undoSteps();
    if (steps == m_undoSteps)
        return;
    for (const KeptPlace &p : std::as_const(m_keptPlaces)) {
        // For a place with before 3 and after 4, moving from 4 to 3 is an undo of it and moving
        // from 3 to 4 is a redo. If several places match, the last one wins.
        const bool undone = m_undoSteps == p.undoAfter && steps == p.undoBefore;
        const bool redone = m_undoSteps == p.undoBefore && steps == p.undoAfter;
        if (undone || redone)
            m_placeToRestore = p;
    }
    m_undoSteps = steps;
    if (m_placeToRestore)
        QTimer::singleShot(0, this, &PaneHistory::restore);  // in case the caret does not move
}

void PaneHistory::restore()
{
    if (!m_placeToRestore)
        return;
    const KeptPlace place = *m_placeToRestore;
    // The place is cleared before the cursor is set, because setTextCursor emits
    // cursorPositionChanged, which calls restore again; that call then finds nothing.
    m_placeToRestore.reset();
    // characterCount includes the final paragraph separator, so the last valid cursor position is
    // one less than it.
    const int last = m_pane->document()->characterCount() - 1;
    QTextCursor c = m_pane->textCursor();
    c.setPosition(std::clamp(m_pane->documentPosition(place.anchor), 0, last));
    c.setPosition(std::clamp(m_pane->documentPosition(place.position), 0, last), QTextCursor::KeepAnchor);
    m_pane->setTextCursor(c);
    m_pane->verticalScrollBar()->setValue(place.vertical);
    m_pane->horizontalScrollBar()->setValue(place.horizontal);
}
