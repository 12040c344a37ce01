// "Extended.dat" entries: the split of one "name|code|description" line, and
// the floating toolbox's line for the entry with the entity it inserts.
#include "htmltools/dictionaryentry.h"
#include "palettes/toolboxentries.h"
#include "fuzzinput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString line = fuzzinput::documentText(data, size);
    const ExtendedEntry e = ExtendedEntry::fromLine(line);
    FUZZ_CHECK(e.line == line);
    FUZZ_CHECK(!e.name.contains(u'|') && line.startsWith(e.name));

    // Nothing of the line is lost: the description keeps any later bars.
    const qsizetype first = line.indexOf(u'|');
    const qsizetype second = first < 0 ? -1 : line.indexOf(u'|', first + 1);
    if (second < 0)
        FUZZ_CHECK(e.description.isEmpty());
    else
        FUZZ_CHECK(e.name + line.mid(first, second - first + 1) + e.description == line);

    // Written out again with its code as a number, the entry reads the same.
    const ExtendedEntry again =
        ExtendedEntry::fromLine(e.name + u'|' + QString::number(e.code) + u'|' + e.description);
    FUZZ_CHECK(again.name == e.name && again.code == e.code && again.description == e.description);

    // The toolbox line inserts the entry's entity, as long as neither the
    // name nor the shown character is a "-" (the line's own separator).
    const QString shown = toolboxentries::extendedLine(e);
    FUZZ_CHECK(shown.contains(QStringLiteral(" - ") + e.name + QStringLiteral(" - ")));
    if (!e.name.contains(u'-') && e.code != '-')
        FUZZ_CHECK(toolboxentries::entityOfLine(shown) == u'&' + e.name.trimmed() + u';');
    return 0;
}
