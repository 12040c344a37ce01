#pragma once

#include <QList>
#include <QObject>
#include <functional>
#include <optional>

class EditorPane;
class QPlainTextEdit;

/// An editor pane's undo history as the pane keeps it: places kept by
/// editKeepingPlace, to come back to when undo or redo moves the history
/// between the two steps around such an edit.
class PaneHistory : public QObject
{
public:
    explicit PaneHistory(EditorPane *pane);

    /// Follows the document the pane holds now.
    void followDocument();
    /// A new text starts a new history.
    void clear();
    /// The history as it stands now is the one to compare with.
    void settle();
    /// The document's contents changed.
    void contentsChanged();

    /// See EditorPane::editKeepingPlace.
    void editKeepingPlace(const std::function<void()> &edit);
    /// Undoes or redoes one step through \a step, putting back a kept place.
    void step(void (QPlainTextEdit::*step)());
    /// True while undo or redo runs.
    bool isStepping() const { return m_stepping > 0; }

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
    int undoSteps() const;
    void noticeUndoSteps();
    void restore();

    EditorPane *m_pane;
    QList<KeptPlace> m_keptPlaces;
    std::optional<KeptPlace> m_placeToRestore;
    int m_undoSteps = 0;  // the document's undo steps as last seen
    int m_stepping = 0;
};
