// The URL list "urls.dat" and the URL Manager's list lines.
#include "dialogs/urllist.h"
#include "fuzzinput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = fuzzinput::documentText(data, size);
    bool complete = false;
    const UrlList list = urllist::read(text, &complete);
    // highest stays in 0..MaxEntries and there are exactly highest + 1 entries, even when the read
    // is not complete.
    FUZZ_CHECK(list.highest >= 0 && list.highest <= UrlList::MaxEntries);
    FUZZ_CHECK(list.entries.size() == list.highest + 1);
    // Only a complete read must write and read back completely, with the same highest and entries.
    if (complete) {
        bool again = false;
        const UrlList reread = urllist::read(urllist::write(list), &again);
        FUZZ_CHECK(again);
        FUZZ_CHECK(reread.highest == list.highest && reread.entries == list.entries);
    }
    QStringList lines;
    for (const UrlEntry &entry : list.entries) {
        urllist::chooserLine(entry);
        lines << urllist::managerLine(entry);
        // The loop stops once 51 manager lines are made, so long lists cost no more.
        if (lines.size() > 50)
            break;
    }
    // Rebuilding the list from the manager lines must still give highest + 1 entries.
    const UrlList managed = urllist::fromManagerLines(list, lines);
    FUZZ_CHECK(managed.entries.size() == managed.highest + 1);
    // Each input line is also parsed directly as a manager line.
    for (const QString &line : text.split(u'\n'))
        urllist::parseManagerLine(line);
    return 0;
}
