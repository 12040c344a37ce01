// The dictionary readers ("Tags.dat", "Attributes.dat", "Extended.dat").
#include "htmltools/dictionaryfile.h"
#include "fuzzinput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzzinput::Input in(data, size);
    // The line capacity and the bars option come from the head of the input, and the rest is the
    // file text.
    const int capacity = int(in.takeIndex(4000));
    const bool bars = in.takeFlag();
    const QString text = in.restAsText();
    const dictionary::ReadResult r = dictionary::read(text, capacity, bars);
    // read must never return more lines than the capacity asked for.
    FUZZ_CHECK(r.lines.size() <= capacity);
    // With bars on, no returned line may keep a '|'.
    if (bars)
        for (const QString &line : r.lines)
            FUZZ_CHECK(!line.contains(u'|'));
    dictionary::notFoundMessage(text.left(40), QStringLiteral("/program/"));
    return 0;
}
