#pragma once

#include "htmltools/rewrite.h"

#include <QStringView>

class EditorPane;

/// Applying the results of the text tools to an editor pane.
namespace paneedits {

/// Up to this many changed ranges are written one by one; beyond it the span
/// from the first to the last change is written in one piece, which costs
/// less than many thousands of small edits.
inline constexpr qsizetype SmallEditLimit = 2000;

/// Applies \a rewrite of \a crlfText (the pane's text() as read before) as
/// one undo step, touching only the changed part of the document.
void apply(EditorPane &pane, QStringView crlfText, const Rewrite &rewrite);

}  // namespace paneedits
