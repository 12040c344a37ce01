// The selected-text effects and the line tools.
#include "htmltools/effects.h"
#include "fuzzinput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzzinput::Input in(data, size);
    const std::uint32_t a = in.takeNumber();
    const std::uint32_t b = in.takeNumber();
    const bool descending = in.takeFlag();
    const QString text = in.takeFlag() ? in.restAsUtf16() : in.restAsText();
    // selStart falls in 0..size and selLength is at most what remains, so the selection lies
    // inside the text. For example, size 10 with a = 23 gives 23 % 11 = 1, and b = 40 gives 40 %
    // 10 = 0.
    const qsizetype selStart = qsizetype(a) % (text.size() + 1);
    const qsizetype selLength = qsizetype(b) % (text.size() - selStart + 1);
    const QStringView selection = QStringView(text).mid(selStart, selLength);

    // The results of these three effects are dropped; only a crash counts.
    effects::bigFirst(selection);
    effects::bigAll(selection);
    effects::wave(selection);
    const effects::Indent indent = effects::indent(text, selStart, selLength);
    // The indent range starts at or before the selection start and ends within the text.
    FUZZ_CHECK(indent.range.start >= 0 && indent.range.start <= selStart);
    FUZZ_CHECK(indent.range.end() <= text.size());
    // The line around the selection start must also begin at or before it and end within the text.
    const tagmatch::Span line = effects::currentLine(text, selStart);
    FUZZ_CHECK(line.start >= 0 && line.start <= selStart && line.end() <= text.size());
    const QStringList lines = effects::splitLines(selection);
    const QStringList sorted = effects::sortedLines(lines);
    // Sorting keeps the number of lines.
    FUZZ_CHECK(sorted.size() == lines.size());
    effects::joinSorted(sorted, descending);
    return 0;
}
