// The batch mode's answers file.
#include "platform/answersfile.h"
#include "fuzzinput.h"

// Any input is parsed as an answers file. Only a successful parse goes on, and the error text is
// never checked.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = fuzzinput::documentText(data, size);
    QString error;
    const auto blocks = answersfile::parse(text, &error);
    if (!blocks)
        return 0;
    // Each answer's name and value goes through every name and value helper. The results are
    // dropped, so only a crash or sanitizer report counts.
    for (const answersfile::Block &block : *blocks) {
        for (const answersfile::Answer &answer : block.answers) {
            answersfile::normaliseName(answer.name);
            answersfile::sameName(answer.name, block.title);
            answersfile::cellAddress(answer.name);
            answersfile::fieldNumber(answer.name);
            answersfile::switchValue(answer.value);
        }
    }
    return 0;
}
