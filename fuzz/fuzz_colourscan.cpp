// The colouring scan over any text and selection, and the smart colour pass;
// the live scan, after an edit cut from the text, holds what a scan of the
// whole text gives.
#include "htmltools/colourscan.h"
#include "fuzzinput.h"

#include <QString>

using namespace colourscan;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzzinput::Input in(data, size);
    const std::uint32_t a = in.takeNumber();
    const std::uint32_t b = in.takeNumber();
    const int interval = int(in.takeIndex(64)) + 1;
    const QString text = in.takeFlag() ? in.restAsUtf16() : in.restAsText();
    const int length = int(text.size());
    const int selStart = int(a % std::uint32_t(length + 1));
    const int selLength = int(b % std::uint32_t(length - selStart + 1));

    const ColourRange range = chooseRange(selStart, selLength, length);
    FUZZ_CHECK(range.resetStart >= 0 && range.resetLength >= 0 && range.resetStart + range.resetLength <= length);
    FUZZ_CHECK(range.scanFrom >= 0 && range.end <= length);
    int calls = 0;
    const ColourResult result = colourText(text, range, [&] { return ++calls > 3; }, interval);
    for (const ColourSpan &span : result.spans)
        FUZZ_CHECK(span.start >= 0 && span.length >= 0 && span.start + span.length <= length);
    Scanner scanner;
    scanner.colourText(text, range);
    const ColourResult &whole = scanner.colourText(text, chooseRange(0, 0, length));
    for (const ColourSpan &span : whole.spans)
        FUZZ_CHECK(span.start >= 0 && span.length >= 0 && span.start + span.length <= length);
    const std::vector<StyleSpan> styles = smartStyles(text);
    for (const StyleSpan &span : styles)
        FUZZ_CHECK(span.start >= 0 && span.length > 0 && span.start + span.length <= length);

    // The text as it was before an edit put the characters [selStart, selStart + selLength) in place of
    // the last interval characters of the selection start's neighbourhood.
    const QString removedText = text.mid(selStart, selLength).left(interval).toUpper();
    QString before = text;
    before.replace(selStart, selLength, removedText);
    LiveScan live;
    live.setStyles(true);
    live.scanAll(before);
    const auto changed = live.update(text, selStart, int(removedText.size()), selLength);
    FUZZ_CHECK(changed.first <= selStart && changed.second >= selStart + selLength && changed.second <= length);
    std::vector<ColourSpan> spans;
    live.spansIn(0, length, spans);
    FUZZ_CHECK(spans == whole.spans);
    std::vector<StyleSpan> liveStyles;
    for (const quint8 style : {quint8(Bold), quint8(Italic), quint8(Underline)})
        live.stylesIn(style, 0, length, liveStyles);
    FUZZ_CHECK(liveStyles == styles);
    return 0;
}
