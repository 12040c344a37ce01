#pragma once

#include "htmltools/textedit.h"

#include <QList>
#include <QStringView>

class EditorPane;

/// Applying the results of the text tools to an editor pane.
namespace paneedits {

/// Applies \a edits, given in CR LF offsets of \a crlfText (the pane's text()
/// as read before), as one undo step. Only the changed runs are rewritten, so
/// a large document is not rebuilt for a few thousand small changes.
void apply(EditorPane &pane, QStringView crlfText, const QList<TextEdit> &edits);

}  // namespace paneedits
