// The URL Manager's link import from an HTML page or bookmark file.
#include "dialogs/urllist.h"
#include "fuzzinput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString html = fuzzinput::documentText(data, size);
    for (const UrlEntry &link : urllist::importLinks(html))
        FUZZ_CHECK(link.url.size() <= html.size() && link.description.size() <= html.size());
    return 0;
}
