#include "htmltools/colourrunner.h"

#include "command/busypointer.h"
#include "command/inputhold.h"
#include "document/editorpane.h"
#include "command/actionenv.h"
#include "command/appstate.h"
#include "htmltools/livecolour.h"
#include "platform/colourvalue.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPointer>
#include <QTextBlock>
#include <QTextDocument>
#include <memory>

using namespace colourscan;

namespace {

// Gives the looks of \a paints, made in text positions of \a lineText (in
// ascending order), to the pane's characters; chunk breaks move them on.
void paintInDocument(EditorPane &pane, std::vector<LookPaint> paints, const QString &lineText)
{
    if (!pane.hasChunks()) {
        ColourLayer::of(&pane)->paint(paints, lineText);
        return;
    }
    linechunks::ChunkMap::Walk walk(pane.chunkMap());
    for (LookPaint &p : paints) {
        p.start = walk.toDocument(p.start);
        p.end = walk.toDocument(p.end);
    }
    ColourLayer::of(&pane)->paint(paints, QStringView());
}

// How often a run lets events run (so Esc is seen); more often only slows it.
constexpr int YieldIntervalMs = 40;

}  // namespace

/// One colouring run: the busy flag, the hourglass, held input and the guard
/// against a run starting inside another.
class ColourRunner::RunScope
{
public:
    explicit RunScope(ColourRunner &runner)
        : m_running(runner.m_running), m_busy(runner.m_env.state.colouringBusy), m_hourglass(runner.m_env.documents)
    {
    }
    void dropHeldInput() { m_hold.dropHeldInput(); }
    /// The normal pointer again for the last steps of the run.
    void endHourglass() { m_hourglass.end(); }

private:
    ScopedFlag m_running;
    ScopedFlag m_busy;
    BusyPointer m_hourglass;
    InputHold m_hold;
};

ColourRunner::ColourRunner(ActionEnv &env, QObject *parent) : QObject(parent), m_env(env) {}

void ColourRunner::letEventsRun() { m_env.documents.letEventsRun(); }

bool ColourRunner::colourText()
{
    EditorPane *current = m_env.documents.currentPane();
    if (!current || m_running)
        return false;
    QPointer<EditorPane> pane(current);
    AppState &state = m_env.state;
    RunScope run(*this);
    state.colouringCancel = false;
    letEventsRun();
    if (!pane)
        return false;

    const ColourRange range = chooseRange(pane->selStart(), pane->selLength(), pane->textLength());
    ColourRange docRange = range;
    QString raw;
    const ColourResult *scanned = nullptr;
    int revision = 0;
    do {
        // Events run during the scan: should the text change meanwhile (not by
        // the user, whose input is held), scan it again.
        revision = pane->document()->revision();
        // The scan runs on the text as lines (one character per line break),
        // so the range moves from pane offsets to text positions.
        docRange.resetStart = pane->textPositionFromOffset(range.resetStart);
        docRange.resetLength = pane->textPositionFromOffset(range.resetStart + range.resetLength) - docRange.resetStart;
        docRange.scanFrom = pane->textPositionFromOffset(range.scanFrom);
        docRange.end = pane->textPositionFromOffset(range.end);
        raw = pane->lineText();
        QElapsedTimer sinceYield;
        sinceYield.start();
        scanned = &m_scanner.scan(raw, docRange, [&] {
            if (sinceYield.elapsed() >= YieldIntervalMs) {
                letEventsRun();
                sinceYield.restart();
            }
            return state.colouringCancel || !pane;
        });
    } while (pane && !scanned->cancelled && pane->document()->revision() != revision);
    if (!pane)
        return false;
    const ColourResult &result = *scanned;
    // The scan's text positions come out as the pane's document positions.
    const bool chunked = pane->hasChunks();
    // The spans go to the layer as they are laid together, never gathered in one list.
    ColourLayer::of(pane)->paint(colourPaints(docRange.resetStart, docRange.resetStart + docRange.resetLength,
                                              [walk = m_scanner.walk()](ColourSpan &span) mutable {
                                                  return walk.next(span);
                                              },
                                              state.settings, chunked ? &pane->chunkMap() : nullptr),
                                 chunked ? QStringView() : QStringView(raw));
    if (result.cancelled) {
        // What was coloured stays coloured; the selection stays on the last coloured range.
        state.colouringCancel = false;
        QTextCursor c = pane->textCursor();
        c.setPosition(pane->documentPosition(result.lastStart));
        c.setPosition(pane->documentPosition(result.lastStart + result.lastLength), QTextCursor::KeepAnchor);
        pane->setTextCursor(c);
        run.dropHeldInput();
        return false;
    }
    pane->setFocus();
    pane->select(range.restoreStart, range.restoreLength);
    pane->setFocus();
    run.endHourglass();
    letEventsRun();
    return true;
}

void ColourRunner::smartColour()
{
    if (!colourText())
        return;  // cancelled: the style pass is part of the run the user stopped
    EditorPane *pane = m_env.documents.currentPane();
    if (!pane)
        return;
    RunScope run(*this);
    const int start = pane->selStart();
    const QString raw = pane->lineText();
    const std::vector<StyleSpan> styles = smartStyles(raw);
    // One list per style: the spans of one style never overlap.
    for (const quint8 style : {quint8(Bold), quint8(Italic), quint8(Underline)}) {
        std::vector<LookPaint> paints;
        for (const StyleSpan &s : styles) {
            if (s.style == style)
                paints.push_back({s.start, s.start + s.length, LookPaint::Mode::AddStyle, 0, style});
        }
        paintInDocument(*pane, paints, raw);
    }
    // Length first, then start: a caret at the remembered start.
    pane->setSelStart(start);
    pane->setFocus();
}

void ColourRunner::plainColourText()
{
    EditorPane *current = m_env.documents.currentPane();
    if (!current || m_running)
        return;
    QPointer<EditorPane> pane(current);
    RunScope run(*this);
    letEventsRun();
    if (!pane)
        return;
    const int start = pane->selStart();
    const int length = pane->selLength();
    int from = 0;
    int to = pane->document()->characterCount() - 1;
    if (length >= MinimumSelection) {
        from = pane->textCursor().selectionStart();
        to = pane->textCursor().selectionEnd();
    }
    const QRgb normal = colourvalue::toQColor(m_env.state.settings.normalColour).rgb();
    ColourLayer::of(pane)->paint({{from, to, LookPaint::Mode::SetColourClearStyles, normal, 0}});
    if (LiveColour *live = LiveColour::existing(pane))
        live->showPlain();  // until the next edit
    pane->select(start, length);
    run.endHourglass();
    letEventsRun();
}
