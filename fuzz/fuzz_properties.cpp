// The document properties scan, its report and its printout.
#include "htmltools/properties.h"
#include "fuzzinput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = fuzzinput::documentText(data, size);
    const properties::Scan scan = properties::scan(text);
    // Every tag piece found by the scan must lie inside the text before tagText reads it.
    for (const properties::Piece &piece : scan.tags) {
        FUZZ_CHECK(piece.start >= 0 && piece.length >= 0 && piece.start + piece.length <= text.size());
        properties::tagText(text, piece);
    }
    // The first 80 characters are split at '/' as a caption and passed, with a fixed date, to the
    // report and the printout. Their output is dropped.
    const properties::CaptionParts caption = properties::splitCaption(text.left(80), u'/');
    const QString report = properties::report(scan, caption);
    properties::printout(report, scan.images, scan.links, text.left(80),
                         QDateTime(QDate(1997, 3, 1), QTime(12, 0)));
    return 0;
}
