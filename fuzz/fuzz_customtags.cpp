// The custom tag file "Custom.tgs" and the insertion a tag makes.
#include "palettes/customtag.h"
#include "fuzzinput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = fuzzinput::documentText(data, size);
    QList<CustomTag> tags;
    // read's result tells whether the file was read completely. Only then must write and read give
    // back equal tags.
    const bool complete = customtags::read(text, tags);
    FUZZ_CHECK(tags.size() <= customtags::MaxCount);
    if (complete) {
        QList<CustomTag> again;
        FUZZ_CHECK(customtags::read(customtags::write(tags), again));
        FUZZ_CHECK(again == tags);
    }
    for (const CustomTag &tag : tags) {
        tag.displayLine();
        // Each tag's own description is passed in as the text, and the selection the insertion
        // asks for must lie inside the insertion's text.
        const customtags::Insertion ins = customtags::insertion(tag, tag.description, true);
        FUZZ_CHECK(ins.selectFrom >= 0 && ins.selectLength >= 0);
        FUZZ_CHECK(ins.selectFrom + ins.selectLength <= ins.text.size());
    }
    return 0;
}
