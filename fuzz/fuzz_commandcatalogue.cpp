// The command catalogue "commands.dat" and its syntax lines.
#include "command/commandcatalogue.h"
#include "fuzzinput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = fuzzinput::documentText(data, size);
    // Every parsed entry's syntax line is parsed in turn, and no alternative in subCommands1 may
    // be empty.
    for (const commandcatalogue::Entry &entry : commandcatalogue::parse(text)) {
        const commandcatalogue::Syntax syntax = commandcatalogue::parseSyntax(entry.syntax);
        for (const QString &alternative : syntax.subCommands1)
            FUZZ_CHECK(!alternative.isEmpty());
    }
    // The whole input is also parsed as a single syntax line.
    commandcatalogue::parseSyntax(text);
    return 0;
}
