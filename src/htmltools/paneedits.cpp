#include "htmltools/paneedits.h"

#include "document/editorpane.h"
#include "htmltools/colourlayer.h"

#include <QTextCursor>
#include <vector>

namespace paneedits {

void apply(EditorPane &pane, const Rewrite &rewrite)
{
    if (rewrite.changes.isEmpty())
        return;
    QList<tagmatch::Span> pieces = rewrite.changes;
    const bool inOnePiece = pieces.size() > SmallEditLimit;
    if (inOnePiece)
        pieces = {{pieces.first().start, pieces.last().end() - pieces.first().start}};

    // Document positions do not count the CR of a line break: walk the text
    // once, counting LFs, to turn each CR LF offset into a position.
    using linechunks::Range;
    std::vector<Range> ranges;
    ranges.reserve(size_t(pieces.size()));
    const char16_t *data = reinterpret_cast<const char16_t *>(rewrite.text.utf16());
    qsizetype scanned = 0;
    qsizetype breaks = 0;
    auto position = [&](qsizetype offset) {
        for (; scanned < offset; ++scanned)
            if (data[scanned] == u'\n')
                ++breaks;
        return int(offset - breaks);
    };
    for (const tagmatch::Span &s : pieces) {
        const int from = position(s.start);
        ranges.push_back({from, position(s.end())});
    }
    // Text positions so far; chunk breaks move them on.
    if (pane.hasChunks())
        pane.chunkMap().toDocument(ranges);

    // From the last piece to the first, so earlier positions stay valid.
    pane.editKeepingPlace([&] {
        QTextCursor cursor(pane.document());
        cursor.beginEditBlock();
        for (qsizetype i = pieces.size() - 1; i >= 0; --i)
            pane.replaceRange(cursor, ranges[size_t(i)].from, ranges[size_t(i)].to,
                              rewrite.text.mid(pieces[i].start, pieces[i].length));
        cursor.endEditBlock();
    });
    // The document reports the pieces of one edit block as a single change,
    // which would give everything between the first and the last piece the
    // look of the character before them: the rewritten text shows plain, as
    // a text set anew does.
    if (ColourLayer *layer = ColourLayer::existing(&pane))
        layer->forget();
}

}  // namespace paneedits
