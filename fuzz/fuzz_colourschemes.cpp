// The colour schemes of the document wizard ("schemes.dat").
#include "wizards/colourschemes.h"
#include "fuzzinput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = fuzzinput::documentText(data, size);
    bool complete = false;
    // read sets complete. Only a complete read must survive write and read again unchanged and
    // complete.
    const QList<ColourScheme> schemes = colourschemes::read(text, &complete);
    // The cap on schemes holds for any input, complete or not.
    FUZZ_CHECK(schemes.size() <= colourschemes::MaxSchemes);
    if (complete) {
        bool again = false;
        FUZZ_CHECK(colourschemes::read(colourschemes::write(schemes), &again) == schemes);
        FUZZ_CHECK(again);
    }
    return 0;
}
