// Tag matching: the tag under the caret, its element, and the tag editor's texts.
#include "htmltools/tageditortext.h"
#include "htmltools/tagmatch.h"
#include "fuzzinput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzzinput::Input in(data, size);
    const std::uint32_t at = in.takeNumber();
    const bool uppercase = in.takeFlag();
    const QString text = in.takeFlag() ? in.restAsUtf16() : in.restAsText();
    // The caret is taken modulo size + 1, so it may sit anywhere from the start to just past the
    // end.
    const qsizetype caret = qsizetype(at) % (text.size() + 1);

    const auto tag = tagmatch::tagUnderCaret(text, caret);
    // With no tag under the caret there is nothing more to check.
    if (!tag)
        return 0;
    // A tag is at least two characters, inside the text, and runs from a '<' to a '>'.
    FUZZ_CHECK(tag->start >= 0 && tag->length >= 2 && tag->end() <= text.size());
    FUZZ_CHECK(text.at(tag->start) == u'<' && text.at(tag->end() - 1) == u'>');
    const QStringView tagText = QStringView(text).mid(tag->start, tag->length);
    tagmatch::namePart(tagText);
    // An element found for the tag must lie inside the text and enclose the tag.
    if (const auto element = tagmatch::findElement(text, *tag)) {
        FUZZ_CHECK(element->start >= 0 && element->end() <= text.size());
        FUZZ_CHECK(element->start <= tag->start && element->end() >= tag->end());
    }
    // The tag editor's box text is built from the tag and fed to the end-tag test and both
    // insertion helpers, with the tag's name part, a fixed colour and the case flag taken from the
    // input.
    const QString box = tageditortext::boxText(tagText);
    tageditortext::isEndTag(box);
    tageditortext::attributeInsertion(box, tagmatch::namePart(tagText), uppercase);
    tageditortext::colourInsertion(box, QStringLiteral("#00FF00"), uppercase);
    return 0;
}
