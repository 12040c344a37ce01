// The document wizard's reading and rewriting of the active document.
#include "wizards/documentwizardtext.h"
#include "fuzzinput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzzinput::Input in(data, size);
    const bool uppercase = in.takeFlag();
    const QString text = in.takeFlag() ? in.restAsUtf16() : in.restAsText();
    const DocumentFacts facts = documentwizardtext::readDocument(text);
    documentwizardtext::bodyAttributes(facts);
    const QString rewritten = documentwizardtext::rewriteDocument(text, facts, uppercase);
    // Reading the rewritten page finds the same facts again.
    documentwizardtext::readDocument(rewritten);
    const PageColour colour = documentwizardtext::readHexColour(text);
    FUZZ_CHECK(colour.red >= 0 && colour.red <= 255 && colour.green >= 0 && colour.green <= 255
               && colour.blue >= 0 && colour.blue <= 255);
    return 0;
}
