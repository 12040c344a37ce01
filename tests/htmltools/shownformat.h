#pragma once
// What a pane shows: the format a character is painted with.

#include "document/editorpane.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

/// The format the pane shows at CR LF offset \a offset (from the block's layout).
inline QTextCharFormat shownFormat(EditorPane *pane, int offset)
{
    const int position = pane->positionFromOffset(offset);
    QTextBlock block = pane->document()->findBlock(position);
    int within = position - block.position();
    // The character at a chunk break is the first of the next chunk.
    if (within == block.length() - 1 && block.next().isValid() && pane->isContinuation(block.next().position())) {
        block = block.next();
        within = 0;
    }
    for (const QTextLayout::FormatRange &r : block.layout()->formats()) {
        if (within >= r.start && within < r.start + r.length)
            return r.format;
    }
    return {};
}
