// The page check's own readers: tags and text, character references, the
// words of the text, the page's language, the link check of an untitled page
// and lines and columns both ways.
#include "fuzzinput.h"
#include "pagecheck/htmlentities.h"
#include "pagecheck/htmlscan.h"
#include "pagecheck/linkcheck.h"
#include "pagecheck/spellcheck.h"
#include "pagecheck/textplaces.h"

namespace {
// A visitor that checks the scanner reports tags and text runs in order, without overlap and
// inside the text.
class Bounds : public pagecheck::HtmlVisitor
{
public:
    explicit Bounds(qsizetype size) : m_size(size) {}
    void tag(const pagecheck::Tag &t) override
    {
        // A tag must start at or after the end of the previous piece, be non-empty and end within
        // the text. m_last then moves to its stop.
        FUZZ_CHECK(t.start >= m_last && t.start < t.stop && t.stop <= m_size);
        for (const pagecheck::Attribute &a : t.attributes)
            FUZZ_CHECK(a.valueStart < 0 || (a.valueStart > t.start && a.valueStart + a.value.size() <= t.stop));
        m_last = t.stop;
    }
    void text(qsizetype from, qsizetype to) override
    {
        // A text run follows the same rules: at or after the previous piece, non-empty and inside
        // the text.
        FUZZ_CHECK(from >= m_last && from < to && to <= m_size);
        m_last = to;
    }

private:
    qsizetype m_size;
    // The end of the last piece reported, so each new piece is checked against it.
    qsizetype m_last = 0;
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = fuzzinput::documentText(data, size);
    Bounds bounds(text.size());
    pagecheck::scanHtml(text, bounds);

    std::vector<qsizetype> sources;
    const QString decoded = pagecheck::decodeReferences(text, &sources);
    // decodeReferences gives one source offset per decoded character. The offsets never fall back,
    // and from the second on they point inside the original text.
    FUZZ_CHECK(qsizetype(sources.size()) == decoded.size());
    for (size_t i = 1; i < sources.size(); ++i)
        FUZZ_CHECK(sources[i] >= sources[i - 1] && sources[i] < text.size());

    // Each word reported must be non-empty and lie inside the text.
    pagecheck::forEachWord(text, [&](const pagecheck::PageWord &w) {
        FUZZ_CHECK(!w.word.isEmpty() && w.offset >= 0 && w.length > 0 && w.offset + w.length <= text.size());
    });
    pagecheck::pageLanguage(text);

    const pagecheck::TextPlaces places(text);
    // Links are checked with an empty second argument. Each problem must lie inside the text, and
    // its line and column must map back to the same offset unless that offset is a low surrogate.
    for (const pagecheck::Problem &p : pagecheck::checkLinks(text, QString())) {
        FUZZ_CHECK(p.offset >= 0 && p.offset + p.length <= text.size());
        const pagecheck::TextPlaces::Place place = places.placeOf(p.offset);
        FUZZ_CHECK(places.offsetOf(place.line, place.column) == p.offset || text.at(p.offset).isLowSurrogate());
    }
    return 0;
}
