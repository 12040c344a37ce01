#pragma once

#include "htmltools/colourscan.h"

#include <QRgb>
#include <functional>

namespace linechunks {
class ChunkMap;
}
#include <vector>

struct Settings;

/// One change of looks over the document positions [start, end).
struct LookPaint {
    enum class Mode : quint8 {
        SetColour,             // colour only, styles kept
        SetColourClearStyles,  // colour, and bold, italic and underline off
        AddStyle,              // switch the styles on, colour kept
    };
    int start = 0;
    int end = 0;
    Mode mode = Mode::SetColour;
    QRgb colour = 0;
    quint8 style = 0;
    bool operator==(const LookPaint &) const = default;
};

/// Hands out paints one by one (sorted by start, not overlapping); false when
/// there are no more.
using LookPaintSource = std::function<bool(LookPaint &)>;

/// The looks for a colour text result, as a paint source: \a resetStart to
/// \a resetEnd becomes Normal without styles, then each span takes its colour
/// (styles are cleared inside the reset range and kept outside it). The
/// source reads \a spans as it goes: they must outlive it. With \a chunks
/// (which must outlive the source too) the positions, text positions so far,
/// come out as document positions of a pane that shows long lines in chunks.
LookPaintSource colourPaints(int resetStart, int resetEnd, const std::vector<colourscan::ColourSpan> &spans,
                             const Settings &settings, const linechunks::ChunkMap *chunks = nullptr);

/// Hands out colour spans one by one, in order; false when there are no more.
using ColourSpanSource = std::function<bool(colourscan::ColourSpan &)>;

/// The same, with the spans handed out by \a spans as the paints are taken.
LookPaintSource colourPaints(int resetStart, int resetEnd, ColourSpanSource spans, const Settings &settings,
                             const linechunks::ChunkMap *chunks = nullptr);
