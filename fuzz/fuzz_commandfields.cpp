// The command splitter and the dispatcher's keyword chain over any command line.
#include "command/commandchain.h"
#include "command/commandfields.h"
#include "fuzzinput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString command = fuzzinput::documentText(data, size);
    const CommandFields fields = CommandFields::split(command);
    // The fields are the command's pieces in order: nothing added or lost
    // before the fifth field, which keeps the rest.
    qsizetype total = 0;
    for (const QString &f : fields.field)
        total += f.size();
    FUZZ_CHECK(total <= command.size());
    for (int i = 0; i < 4; ++i)
        FUZZ_CHECK(!fields.field[i].contains(u'}'));
    const int row = commandchain::matchRow(fields);
    FUZZ_CHECK(row < int(commandchain::rows().size()));
    commandchain::rowOfKeyword(fields.keyword());
    return 0;
}
