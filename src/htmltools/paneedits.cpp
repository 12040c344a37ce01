#include "htmltools/paneedits.h"

#include "document/editorpane.h"

#include <QTextCursor>
#include <vector>

namespace paneedits {

void apply(EditorPane &pane, QStringView crlfText, const QList<TextEdit> &edits)
{
    if (edits.isEmpty())
        return;
    // Document positions do not count the CR of a line break: walk the text
    // once, counting LFs, to turn each CR LF offset into a position.
    struct Range {
        int from;
        int to;
    };
    std::vector<Range> ranges;
    ranges.reserve(size_t(edits.size()));
    const char16_t *data = crlfText.utf16();
    qsizetype scanned = 0;
    qsizetype breaks = 0;
    auto position = [&](qsizetype offset) {
        for (; scanned < offset; ++scanned)
            if (data[scanned] == u'\n')
                ++breaks;
        return int(offset - breaks);
    };
    for (const TextEdit &e : edits) {
        const int from = position(e.start);
        ranges.push_back({from, position(e.start + e.length)});
    }

    // From the last edit to the first, so earlier positions stay valid.
    QTextCursor cursor(pane.document());
    cursor.beginEditBlock();
    for (qsizetype i = edits.size() - 1; i >= 0; --i) {
        cursor.setPosition(ranges[size_t(i)].from);
        cursor.setPosition(ranges[size_t(i)].to, QTextCursor::KeepAnchor);
        cursor.insertText(edits[i].text);
    }
    cursor.endEditBlock();
}

}  // namespace paneedits
