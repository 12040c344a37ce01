// The browser list "Browsers.dat" and the command lines made from its entries.
#include "web/browserlist.h"
#include "fuzzinput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = fuzzinput::documentText(data, size);
    QList<BrowserEntry> entries;
    // Only a successful read is round-tripped: writing the entries and reading them back must
    // succeed and give equal entries.
    if (browserlist::read(text, entries)) {
        QList<BrowserEntry> again;
        FUZZ_CHECK(browserlist::read(browserlist::write(entries), again));
        FUZZ_CHECK(again == entries);
    }
    // This is checked whatever read returned, so the cap on entries must hold for a failed read
    // too.
    FUZZ_CHECK(entries.size() <= browserlist::MaxBrowsers);
    // A fixed preview path holding '!' and '$' is passed to each template helper with every
    // entry's command template.
    const QString preview = QStringLiteral("/tmp/!P$page.htm");
    for (const BrowserEntry &entry : entries) {
        browserlist::expandCommandTemplate(entry.commandTemplate, preview);
        browserlist::commandArguments(entry.commandTemplate, preview);
        browserlist::recognise(entry.location);
    }
    // The raw input is also tried as a command template and as a location, not just the parsed
    // entries.
    browserlist::commandArguments(text, preview);
    browserlist::recognise(text);
    QList<BrowserEntry> grown = entries;
    // Adding one more entry built from the input, to a list that may already be full, must still
    // leave at most MaxBrowsers entries.
    browserlist::add(grown, BrowserEntry{text.left(30), text, QString::fromLatin1(browserlist::KindOther), text});
    FUZZ_CHECK(grown.size() <= browserlist::MaxBrowsers);
    return 0;
}
