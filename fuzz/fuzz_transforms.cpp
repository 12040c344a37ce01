// The whole-document transforms: tag case, slashes, removing the tags.
#include "htmltools/transforms.h"
#include "fuzzinput.h"

namespace {
// A rewrite keeps the length, and its changes are sorted, apart, inside the
// text, and the only places where the texts differ.
void checkRewrite(const QString &before, const Rewrite &r)
{
    FUZZ_CHECK(r.text.size() == before.size());
    qsizetype covered = 0;
    for (const tagmatch::Span &change : r.changes) {
        FUZZ_CHECK(change.start >= covered && change.length > 0 && change.end() <= before.size());
        FUZZ_CHECK(QStringView(before).mid(covered, change.start - covered)
                   == QStringView(r.text).mid(covered, change.start - covered));
        covered = change.end();
    }
    FUZZ_CHECK(QStringView(before).mid(covered) == QStringView(r.text).mid(covered));
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = fuzzinput::documentText(data, size);
    checkRewrite(text, transforms::convertCase(text, true));
    checkRewrite(text, transforms::convertCase(text, false));
    const Rewrite slashes = transforms::slashRewrite(text);
    checkRewrite(text, slashes);
    FUZZ_CHECK(transforms::convertSlashes(text) == slashes.text);
    FUZZ_CHECK(transforms::removeHtml(text).size() <= text.size());
    return 0;
}
