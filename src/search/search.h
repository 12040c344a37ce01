#pragma once

#include "search/searchstate.h"

#include <QList>
#include <QString>
#include <QStringView>

/// The search steps over a pane's CR LF text (offsets 0-based, as SelStart).
namespace search {

/// Where a search step starts: one past the caret when the caret still stands
/// on the last match (so Find Next moves on), else at the caret.
qsizetype startOffset(qsizetype selStart, const SearchState &state);

/// The first match of \a what starting at \a from or later; -1 when none.
/// An empty \a what matches nothing.
qsizetype findDown(QStringView text, QStringView what, qsizetype from, Qt::CaseSensitivity cs);

/// The match with the greatest start from \a last down to 0; -1 when none.
qsizetype findUp(QStringView text, QStringView what, qsizetype last, Qt::CaseSensitivity cs);

/// One Find step from the caret \a selStart with the state's text, case and
/// direction (every direction but Down searches upward, skipping the
/// character just before the start). The match offset, or -1.
qsizetype findStep(QStringView text, qsizetype selStart, const SearchState &state);

/// The matches one Replace All pass replaces, ascending, in the text as it
/// was. Downward from \a start every match to the end, including one that
/// starts right where the previous one ended; upward from \a start - 2 every
/// match wholly before the previous one, so inserted text is never searched.
QList<qsizetype> replaceMatches(QStringView text, QStringView find, qsizetype start, bool up,
                                Qt::CaseSensitivity cs);

/// The text with each match (of \a findLength characters) replaced.
QString replaced(QStringView text, const QList<qsizetype> &matches, qsizetype findLength,
                 QStringView replacement);

/// Matches first to last (indexes into a pass's matches) that one edit
/// replaces together: the text from the start of the first to the end of the
/// last holds no line break, so the edit neither joins nor splits lines.
struct ReplaceRun {
    qsizetype first = 0;
    qsizetype last = 0;
};

/// The pass's matches gathered into runs, ascending. A match that itself
/// holds a line break is a run of its own. A line break is CR, LF or the
/// paragraph separator of a document's raw text.
QList<ReplaceRun> replaceRuns(QStringView text, const QList<qsizetype> &matches, qsizetype findLength);

/// The new text of \a run: from the start of its first match to the end of
/// its last, with its matches replaced.
QString replacedRun(QStringView text, const QList<qsizetype> &matches, ReplaceRun run, qsizetype findLength,
                    QStringView replacement);

/// Where the caret stands after a pass: after the text inserted last (the
/// lowest match going down, the highest going up), in the new text.
qsizetype caretAfterPass(const QList<qsizetype> &matches, qsizetype findLength, qsizetype replacementLength,
                         bool up);

/// Outcome of looking a line number up.
struct LineLookup {
    enum class Outcome { Top, TooHigh, NoSuchLine, Found };
    Outcome outcome = Outcome::Top;
    qsizetype offset = 0;  // where the line starts (Found)
};

/// The numeric value of a typed answer: its leading number (blanks, sign,
/// digits, a fraction), 0 when it has none.
double leadingNumber(QStringView answer);

/// Go to Line: the start of the line numbered by \a answer. 0 means the top;
/// numbers of 1 or less are line 1; a last line without a line break after
/// it can be reached, the empty place after a final line break cannot.
LineLookup lineStart(QStringView text, QStringView answer);

}  // namespace search
