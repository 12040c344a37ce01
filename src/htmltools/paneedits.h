#pragma once

#include "htmltools/rewrite.h"

class EditorPane;

/// Applying the results of the text tools to an editor pane.
namespace paneedits {

/// Up to this many changed ranges are written one by one, each keeping the
/// look (colour) of the text it replaces; beyond it the span from the first to
/// the last change is written in one piece, as plain text, which costs far
/// less than many thousands of small edits.
inline constexpr qsizetype SmallEditLimit = 2000;

/// Applies \a rewrite of the pane's CR LF text as one undo step (whose undo and
/// redo keep the caret, the selection and the view where they are), touching
/// only the changed part of the document. The rewrite keeps every line break
/// where it was, so its own text maps offsets to document positions. Colours
/// given by colour text are gone afterwards: the page shows plain.
void apply(EditorPane &pane, const Rewrite &rewrite);

}  // namespace paneedits
