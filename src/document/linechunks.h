#pragma once

#include <QString>
#include <QStringView>
#include <vector>

/// Long lines shown in chunks. A line much longer than a screen is kept by the
/// editor pane as several blocks, so that an edit lays out only its chunk; the
/// breaks between the chunks ("chunk breaks") are the pane's own and never part
/// of the text. Positions in the pane's document count each chunk break as one
/// character; positions in the text ("text positions") do not.
namespace linechunks {

/// Characters a chunk holds when a line is cut up. The unwrapped pane shows
/// every chunk on screen as one line, laid out and drawn whole: on the 2 MB
/// one-line page a keystroke after colouring took 15 ms with 500, 25 ms with
/// 1000, 50 ms with 2000 and 3000 (the wrapping pane about 5 ms with each).
constexpr int DefaultLength = 1000;

/// Lines up to this long stay whole. A keystroke in a whole line of 5000
/// characters costs a few milliseconds; cutting lines costs every whole-text
/// command a pass that leaves the breaks out, which pays only for long ones
/// (the 10 MB benchmark page has 314 lines over 1000 characters, none over 5000).
constexpr int DefaultLineLimit = 5000;

/// The chunk length in use: VORNIC_CHUNK_LENGTH when set (at least 4), else
/// DefaultLength.
int chunkLength();

/// Lines longer than this are cut: VORNIC_CHUNK_LENGTH when set (lines longer
/// than one chunk are cut), else DefaultLineLimit. Chunks that edits grow past
/// twice the chunk length, and whole lines that grow past the limit, are cut too.
int lineLimit();

/// Where to cut \a line into chunks of at most \a length characters: the
/// cut points in ascending order, each strictly inside the line. A cut falls
/// after a '>' or a blank in the last quarter of a chunk where there is one,
/// and never between the two halves of a surrogate pair.
std::vector<int> cutPoints(QStringView line, int length);

/// A stretch [from, to) of the text or of the document.
struct Range {
    int from = 0;
    int to = 0;
};

/// The chunk breaks of a document, by document position (the position of the
/// break character itself), in ascending order.
class ChunkMap
{
public:
    ChunkMap() = default;
    explicit ChunkMap(std::vector<int> breaks) : m_breaks(std::move(breaks)) {}

    bool isEmpty() const { return m_breaks.empty(); }
    const std::vector<int> &breaks() const { return m_breaks; }

    /// Chunk breaks before document position \a position.
    int breaksBefore(int position) const;
    /// The text position of document position \a position.
    int toText(int position) const { return position - breaksBefore(position); }
    /// The document position of text position \a textPosition. A text position
    /// at a chunk break is the end of the chunk before it.
    int toDocument(int textPosition) const;
    /// Moves text ranges, in ascending order, on to document positions in one
    /// walk over the breaks.
    void toDocument(std::vector<Range> &ranges) const;
    /// \a documentText (any slice of the document that starts at document
    /// position \a from) without its chunk breaks.
    QString strip(QString documentText, int from = 0) const;

    /// Maps an ascending run of text positions to document positions in one
    /// walk over the breaks.
    class Walk
    {
    public:
        explicit Walk(const ChunkMap &map) : m_breaks(map.m_breaks) {}
        int toDocument(int textPosition)
        {
            while (m_passed < m_breaks.size() && m_breaks[m_passed] - int(m_passed) < textPosition)
                ++m_passed;
            return textPosition + int(m_passed);
        }

    private:
        const std::vector<int> &m_breaks;
        size_t m_passed = 0;
    };

private:
    std::vector<int> m_breaks;
};

}  // namespace linechunks
