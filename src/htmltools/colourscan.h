#pragma once

#include <QStringView>
#include <QtGlobal>
#include <functional>
#include <vector>

/// The syntax colouring scan: text in, coloured spans out. It knows no widget;
/// positions are indices into the text it is given, so it works on the CR LF
/// text of a pane as well as on a document's raw text (one character per line
/// break), with the same result apart from the positions.
namespace colourscan {

/// What a span of text is coloured as. Normal is what the colouring resets to.
enum class ColourKind : quint8 { Normal, Tag, Container, Error, Comment };

/// Styles of the smart colour pass.
enum StyleFlag : quint8 { Bold = 1, Italic = 2, Underline = 4 };

struct ColourSpan {
    int start = 0;
    int length = 0;
    ColourKind kind = ColourKind::Normal;
    bool operator==(const ColourSpan &o) const = default;
};

struct StyleSpan {
    int start = 0;
    int length = 0;
    quint8 style = 0;
    bool operator==(const StyleSpan &o) const = default;
};

/// The range that colour text works on, chosen by the short-selection rule.
struct ColourRange {
    int resetStart = 0;   // reset to Normal, without bold, italic or underline
    int resetLength = 0;
    int scanFrom = 0;     // index where the tag and quote passes start
    int end = 0;          // the range end: a "<" or quote at index i counts only when i + 1 < end
    int restoreStart = 0;   // the selection afterwards
    int restoreLength = 0;
};

/// Shortest selection that limits colouring to itself; shorter ones colour everything.
constexpr int MinimumSelection = 10;

/// Applies the short-selection rule to a selection (start, length) of a text
/// of \a textLength characters: a selection of fewer than MinimumSelection
/// characters colours the whole text and is restored afterwards; a longer one
/// colours only itself, the scans starting with the character just before it,
/// and collapses to a caret at its start.
ColourRange chooseRange(int selStart, int selLength, int textLength);

/// Outcome of colour text.
struct ColourResult {
    /// Coloured spans, sorted and not overlapping (empty after Scanner::scan(),
    /// whose walk() hands them out). Inside the reset range every
    /// character outside a span is Normal; outside it a character outside a
    /// span keeps whatever colour it had. (A span of kind Normal is rare: the
    /// tag pass paints Normal from the scan start to a ">" when a selected
    /// range holds no "<" of its own.)
    std::vector<ColourSpan> spans;
    /// The cancel callback asked to stop during the tag pass: spans hold what
    /// was coloured until then and the quote pass did not run.
    bool cancelled = false;
    /// The range coloured last (the selection left behind by a cancelled run).
    int lastStart = 0;
    int lastLength = 0;
};

/// Called now and then during the passes; returning true during the tag pass
/// cancels the run.
using CancelCheck = std::function<bool()>;

/// Colour text over \a range of \a text: the tag pass (tags, comments from
/// "<!" to the next ">", a "<" that meets another "<" before its ">" as an
/// error up to and including that "<") and then the quote pass (every pair of
/// double quotes, quotes included). Linear in the length of the text.
/// \a checkCancel is called every \a checkInterval iterations.
ColourResult colourText(QStringView text, const ColourRange &range, const CancelCheck &checkCancel = {},
                        int checkInterval = 4096);

/// Lays one list of spans over another (both sorted, not overlapping) and
/// hands out the outcome a span at a time, in order: where they meet, the
/// top list wins. Both lists must outlive the walk.
class OverlayWalk
{
public:
    OverlayWalk(const std::vector<ColourSpan> &base, const std::vector<ColourSpan> &top) : m_base(&base), m_top(&top) {}
    /// The next span; false when there are no more.
    bool next(ColourSpan &out);

private:
    const std::vector<ColourSpan> *m_base;
    const std::vector<ColourSpan> *m_top;
    size_t m_b = 0;
    size_t m_t = 0;
    qsizetype m_pos = 0;  // the part [m_pos, m_end) of base span m_b - 1 is still to come
    qsizetype m_end = 0;
};

/// Colour text with buffers kept from run to run, so that colouring a large
/// page again does not ask the system for fresh memory each time. On a very
/// large text the quote pass runs in a thread of its own beside the tag pass:
/// there both take fresh memory, which the two cores touch at once; on a
/// smaller one, whose buffers are kept from the run before, the two passes
/// only slowed each other down.
class Scanner
{
public:
    /// Texts from this length (64 MB of text) on have their quote pass run in a thread of its own.
    static constexpr qsizetype ParallelFrom = qsizetype(32) << 20;

    /// With \a parallelFrom, the length from which the quote pass has a thread of its own.
    explicit Scanner(qsizetype parallelFrom = ParallelFrom) : m_parallelFrom(parallelFrom) {}

    /// As colourText() below; the result stays valid until the next run.
    ColourResult &colourText(QStringView text, const ColourRange &range, const CancelCheck &checkCancel = {},
                             int checkInterval = 4096);
    /// As colourText(), but the result's spans are left empty: walk() hands
    /// them out instead, without gathering millions of them in one list.
    ColourResult &scan(QStringView text, const ColourRange &range, const CancelCheck &checkCancel = {},
                       int checkInterval = 4096);
    /// The spans of the last scan(), in order; valid until the next run.
    OverlayWalk walk() const;
    /// The last run's tag pass alone, before the quotes were laid over it:
    /// tags, comments and errors (a span of kind Normal is outside any tag).
    const std::vector<ColourSpan> &tagSpans() const { return m_tags; }

private:
    qsizetype m_parallelFrom;
    std::vector<ColourSpan> m_tags;
    std::vector<ColourSpan> m_quotes;
    ColourResult m_result;
};

/// The smart colour pass: for "<B>".."</B>", "<I>".."</I>" and "<U>".."</U>"
/// (compared without regard to case) each opening tag pairs with the next
/// closing tag of its kind, and the span from the opening tag through the
/// closing tag gets the style. Spans come per style in text order (bold,
/// then italic, then underline); spans of different styles may overlap.
std::vector<StyleSpan> smartStyles(QStringView text);

/// Colour text and the smart colour pass of a whole text, kept up to date
/// through edits: after an edit the passes start again from the last point
/// before it where they stood still (just after a tag, a pair of quotes or a
/// style pair) and run only until they stand as they stood before the edit,
/// beyond it; the rest is the old result moved. The outcome is always that
/// of colourText() over the whole text and smartStyles().
class LiveScan
{
public:
    /// Whether the smart colour styles are kept as well.
    void setStyles(bool on);
    bool styles() const { return m_withStyles; }

    /// Scans the whole of \a text.
    void scanAll(QStringView text);
    /// After the characters [\a position, \a position + \a removed) of the
    /// text last seen were replaced by the \a added characters now at
    /// \a position of \a text: scans again what the edit may have changed.
    /// Returns the range of \a text whose looks may differ from before the
    /// edit (the edited characters among them).
    std::pair<int, int> update(QStringView text, int position, int removed, int added);

    /// The colour text spans inside [from, to), cut to it (sorted, not overlapping).
    void spansIn(int from, int to, std::vector<ColourSpan> &out) const;
    /// The style spans of \a style that meet [from, to), cut to it.
    void stylesIn(quint8 style, int from, int to, std::vector<StyleSpan> &out) const;

private:
    struct TagPoint {
        int close;  // 1-based position of the paint's last character
        bool afterComment;
    };
    void updateTags(QStringView text, int position, int delta, int editEnd, std::pair<int, int> &changed);
    void updateQuotes(QStringView text, int position, int delta, int editEnd, std::pair<int, int> &changed);
    void updateStyles(QStringView text, int position, int delta, int editEnd, std::pair<int, int> &changed);

    bool m_withStyles = false;
    std::vector<ColourSpan> m_tags;
    std::vector<TagPoint> m_points;  // where the tag pass can start again
    std::vector<ColourSpan> m_quotes;
    std::vector<StyleSpan> m_styles[3];  // bold, italic, underline
};

/// Name of a kind as used in span listings ("Tag", "Container" ...).
const char *kindName(ColourKind kind);

}  // namespace colourscan
