#include "htmltools/livecolour.h"

#include "document/editorpane.h"
#include "htmltools/colourlayer.h"
#include "htmltools/colourpaints.h"
#include "storage/settings.h"

#include <QTextCursor>
#include <QTimer>
#include <QTextDocument>

using namespace colourscan;

namespace {
constexpr const char *LiveColourName = "liveColour";
// Colouring a new text paints this many characters past the last one on screen at once.
constexpr int FirstScreenSlack = 20000;
}  // namespace

LiveColour::LiveColour(EditorPane *pane, const Settings &settings) : QObject(pane), m_pane(pane), m_settings(settings)
{
    setObjectName(QLatin1String(LiveColourName));
}

LiveColour *LiveColour::of(EditorPane *pane, const Settings &settings)
{
    if (LiveColour *live = existing(pane))
        return live;
    return new LiveColour(pane, settings);
}

LiveColour *LiveColour::existing(const EditorPane *pane)
{
    return pane->findChild<LiveColour *>(QLatin1String(LiveColourName), Qt::FindDirectChildrenOnly);
}

void LiveColour::start()
{
    if (m_on || !m_pane)
        return;
    m_on = true;
    ColourLayer::of(m_pane);  // follows each change before the live colour does
    // After the pane and its colour layer have followed the change.
    connect(m_pane, &EditorPane::contentsEdited, this, &LiveColour::noteEdit);
    connect(m_pane, &EditorPane::rewritten, this, [this] {
        m_whole = true;
        settle();
    });
    connect(m_pane, &EditorPane::contentsSettled, this, &LiveColour::settle);
    colourAll();
}

void LiveColour::stop()
{
    if (!m_on || !m_pane)
        return;
    m_on = false;
    disconnect(m_pane, nullptr, this, nullptr);
    m_text.clear();
    m_text.squeeze();
    m_scan = {};
    m_dirty = false;
    m_restPending = false;
}

void LiveColour::noteEdit(int position, int removed, int added)
{
    // One range holding every change since the text was last seen, in the
    // document's positions of now.
    if (!m_dirty) {
        m_dirty = true;
        m_dirtyFrom = position;
        m_dirtyTo = position + added;
        return;
    }
    const int end = m_dirtyTo <= position ? m_dirtyTo : std::max(m_dirtyTo + added - removed, position);
    m_dirtyFrom = std::min(m_dirtyFrom, position);
    m_dirtyTo = std::max(end, position + added);
}

void LiveColour::settle()
{
    if (!m_pane || !m_on || (!m_dirty && !m_whole))
        return;
    if (m_whole) {
        m_whole = m_dirty = false;
        colourAll();
        return;
    }
    m_dirty = false;
    // The pane's chunk breaks are no characters of the text: the edit in text
    // positions, from the text as it was and as it is now.
    const QTextDocument *doc = m_pane->document();
    const int last = doc->characterCount() - 1;
    const int docFrom = std::clamp(m_dirtyFrom, 0, last);
    const int docTo = std::clamp(m_dirtyTo, docFrom, last);
    const int from = m_pane->textPosition(docFrom);
    const int added = m_pane->textPosition(docTo) - from;
    const int length = last - int(m_pane->hasChunks() ? m_pane->chunkMap().breaks().size() : 0);
    const int removed = added - (length - int(m_text.size()));
    if (removed < 0 || from + removed > m_text.size() || (from == 0 && removed == m_text.size()))
        return colourAll();  // a new text, or a change not followed
    QTextCursor c(m_pane->document());
    c.setPosition(docFrom);
    c.setPosition(docTo, QTextCursor::KeepAnchor);
    QString piece = c.selectedText();
    if (m_pane->hasChunks())
        piece = m_pane->chunkMap().strip(std::move(piece), docFrom);
    if (piece.size() != added)
        return colourAll();
    m_text.replace(from, removed, piece);
    const auto [a, b] = m_scan.update(m_text, from, removed, added);
    if (m_restPending)
        m_restFrom = std::min(m_restFrom, a);  // what is still to paint may have moved before the edit
    if (m_plain) {
        m_plain = false;
        paintRange(0, int(m_text.size()));
    } else {
        paintRange(a, b);
    }
}

void LiveColour::colourAll()
{
    m_text = m_pane->lineText();
    m_scan.setStyles(m_settings.smartColour);
    m_scan.scanAll(m_text);
    m_plain = false;
    // The first screen now, the rest once the window has shown it.
    const int size = int(m_text.size());
    const int first = std::min(size, m_pane->textPosition(m_pane->cursorForPosition(m_pane->viewport()->rect().bottomRight()).position()) + FirstScreenSlack);
    paintRange(0, first);
    if (first >= size)
        return;
    m_restPending = true;
    m_restFrom = first;
    QTimer::singleShot(0, this, [this] {
        if (!m_restPending || !m_pane || !m_on)
            return;
        m_restPending = false;
        paintRange(std::min(m_restFrom, int(m_text.size())), int(m_text.size()));
    });
}

void LiveColour::paintRange(int from, int to)
{
    if (m_scan.styles() != m_settings.smartColour) {
        // Smart colour was turned on or off meanwhile: the styles of the whole text change.
        m_scan.setStyles(m_settings.smartColour);
        m_scan.scanAll(m_text);
        from = 0;
        to = int(m_text.size());
    }
    std::vector<ColourSpan> spans;
    m_scan.spansIn(from, to, spans);
    const bool chunked = m_pane->hasChunks();
    const linechunks::ChunkMap *chunks = chunked ? &m_pane->chunkMap() : nullptr;
    ColourLayer *layer = ColourLayer::of(m_pane);
    layer->paint(colourPaints(from, to, spans, m_settings, chunks), chunked ? QStringView() : QStringView(m_text));
    if (!m_scan.styles())
        return;
    // One list per style, as smart colour gives them: the spans of one style never overlap.
    for (const quint8 style : {quint8(Bold), quint8(Italic), quint8(Underline)}) {
        std::vector<StyleSpan> styles;
        m_scan.stylesIn(style, from, to, styles);
        if (styles.empty())
            continue;
        std::vector<LookPaint> paints;
        paints.reserve(styles.size());
        for (const StyleSpan &s : styles) {
            const int start = chunked ? chunks->toDocument(s.start) : s.start;
            const int end = chunked ? chunks->toDocument(s.start + s.length) : s.start + s.length;
            paints.push_back({start, end, LookPaint::Mode::AddStyle, 0, style});
        }
        layer->paint(paints);
    }
}
