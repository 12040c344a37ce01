/*
 * Turns a colour scan's spans into a lazy stream of look paints: the reset range becomes Normal
 * without styles, and each span lays its kind's colour over it. The vector overload wraps the
 * spans in an index-counting source and forwards to the streaming overload. That overload reads
 * the settings' colours once and keeps its progress in shared state, so every copy of the returned
 * source advances one stream.
 */
#include "htmltools/colourpaints.h"

#include "document/linechunks.h"
#include "storage/settings.h"
#include "platform/colourvalue.h"

#include <array>
#include <memory>
#include <optional>

using namespace colourscan;

LookPaintSource colourPaints(int resetStart, int resetEnd, const std::vector<ColourSpan> &spans,
                             const Settings &settings, const linechunks::ChunkMap *chunks)
{
    return colourPaints(resetStart, resetEnd, [&spans, next = size_t(0)](ColourSpan &out) mutable {
        if (next == spans.size())
            return false;
        out = spans[next++];
        return true;
    }, settings, chunks);
}

LookPaintSource colourPaints(int resetStart, int resetEnd, ColourSpanSource spans, const Settings &settings,
                             const linechunks::ChunkMap *chunks)
{
    using Mode = LookPaint::Mode;
    std::array<QRgb, 5> colours{};
    colours[size_t(ColourKind::Normal)] = colourvalue::toQColor(settings.normalColour).rgb();
    colours[size_t(ColourKind::Tag)] = colourvalue::toQColor(settings.tagColour).rgb();
    colours[size_t(ColourKind::Container)] = colourvalue::toQColor(settings.containerColour).rgb();
    colours[size_t(ColourKind::Error)] = colourvalue::toQColor(settings.errorColour).rgb();
    colours[size_t(ColourKind::Comment)] = colourvalue::toQColor(settings.commentColour).rgb();
    // Each span gives up to four pieces in order: its part before the reset
    // range, the Normal gap before it, its part inside, its part after.
    // Copies of the source share one state, the span source's among it.
    struct State {
        ColourSpanSource spans;
        int pos = 0;  // reset range covered so far
        bool done = false;
        // Four slots suffice: one span queues at most four pieces, and the closing gap adds one
        // only after the queue was emptied.
        std::array<LookPaint, 4> queue{};
        int queued = 0;
        int taken = 0;
        std::optional<linechunks::ChunkMap::Walk> walk;  // the pieces come in ascending order
    };
    auto state = std::make_shared<State>();
    state->spans = std::move(spans);
    state->pos = resetStart;
    if (chunks && !chunks->isEmpty())
        state->walk.emplace(*chunks);
    return [=](LookPaint &out) {
        State &st = *state;
        auto add = [&](int s, int e, Mode mode, QRgb colour) {
            if (s >= e)
                return;
            if (st.walk) {
                // The walk is only ever asked in ascending order, which the pieces keep because
                // spans come sorted.
                s = st.walk->toDocument(s);
                e = st.walk->toDocument(e);
            }
            st.queue[size_t(st.queued++)] = {s, e, mode, colour, 0};
        };
        // A span that yields no piece leaves the queue empty, so the loop simply reads the next
        // span.
        while (st.taken == st.queued) {
            st.taken = st.queued = 0;
            ColourSpan span;
            if (!st.done && st.spans(span)) {
                const int s = span.start;
                const int e = span.start + span.length;
                const QRgb colour = colours[size_t(span.kind)];
                add(s, std::min(e, resetStart), Mode::SetColour, colour);
                // Example with reset [10,30): span [5,15) gives [5,10) coloured and [10,15)
                // cleared; a next span [20,40) gives the Normal gap [15,20), cleared [20,30) and
                // coloured [30,40).
                add(st.pos, std::min(s, resetEnd), Mode::SetColourClearStyles, colours[0]);
                add(std::max(s, resetStart), std::min(e, resetEnd), Mode::SetColourClearStyles, colour);
                add(std::max(s, resetEnd), e, Mode::SetColour, colour);
                // Taking the maximum keeps an overlapping or nested span from reopening a gap
                // behind pos.
                st.pos = std::max(st.pos, e);
            } else if (!st.done) {
                st.done = true;
                // The closing Normal gap covers whatever of the reset range no span reached.
                add(st.pos, resetEnd, Mode::SetColourClearStyles, colours[0]);
            } else {
                return false;
            }
        }
        out = st.queue[size_t(st.taken++)];
        return true;
    };
}
