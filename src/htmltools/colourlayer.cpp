#include "htmltools/colourlayer.h"

#include "document/editorpane.h"
#include "htmltools/colourscan.h"

#include <QEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>

namespace {
constexpr const char *LayerName = "colourLayer";
// Blocks made by one edit that get their formats at once; more wait until shown.
constexpr int EagerBlocks = 64;
}  // namespace

ColourLayer::ColourLayer(QPlainTextEdit *pane) : QObject(pane), m_pane(pane)
{
    setObjectName(QLatin1String(LayerName));
    m_looks.push_back({});
    m_formats.emplace_back();
    // An editor pane reports its own chunk cuts too, which the document leaves out.
    if (auto *editor = qobject_cast<EditorPane *>(pane)) {
        connect(editor, &EditorPane::contentsEdited, this, &ColourLayer::onContentsChange);
        connect(editor, &EditorPane::rewritten, this, &ColourLayer::forget);
    } else {
        connect(pane->document(), &QTextDocument::contentsChange, this, &ColourLayer::onContentsChange);
    }
    pane->viewport()->installEventFilter(this);
}

ColourLayer *ColourLayer::of(QPlainTextEdit *pane)
{
    if (ColourLayer *layer = existing(pane))
        return layer;
    return new ColourLayer(pane);
}

ColourLayer *ColourLayer::existing(const QPlainTextEdit *pane)
{
    return pane->findChild<ColourLayer *>(QLatin1String(LayerName), Qt::FindDirectChildrenOnly);
}

void ColourLayer::activate(QStringView rawText)
{
    QTextDocument *doc = m_pane->document();
    m_blocks.clear();
    m_blocks.reserve(size_t(doc->blockCount()));
    if (!rawText.isNull() && rawText.size() + 1 == doc->characterCount()) {
        qsizetype from = 0;
        for (;;) {
            const qsizetype sep = rawText.indexOf(QChar(QChar::ParagraphSeparator), from);
            const qsizetype end = sep < 0 ? rawText.size() : sep;
            m_blocks.push_back({int(end - from + 1), true, {}});
            if (sep < 0)
                break;
            from = sep + 1;
        }
    }
    if (int(m_blocks.size()) != doc->blockCount()) {
        m_blocks.clear();
        for (QTextBlock b = doc->firstBlock(); b.isValid(); b = b.next())
            m_blocks.push_back({b.length(), true, {}});
    }
    m_totalLength = doc->characterCount();
    m_active = true;
}

void ColourLayer::resync()
{
    // The change could not be followed: forget the looks, and let every block
    // drop its formats when it is next shown.
    activate({});
    for (Block &b : m_blocks)
        b.applied = false;
    applyVisible();
}

void ColourLayer::forget()
{
    if (m_active && m_pane)
        resync();
}

quint16 ColourLayer::lookId(const ColourLook &look)
{
    for (size_t i = 0; i < m_looks.size(); ++i) {
        if (m_looks[i] == look)
            return quint16(i);
    }
    QTextCharFormat f;
    if (look.hasColour)
        f.setForeground(QColor::fromRgb(look.colour));
    if (look.style & colourscan::Bold)
        f.setFontWeight(QFont::Bold);
    if (look.style & colourscan::Italic)
        f.setFontItalic(true);
    if (look.style & colourscan::Underline)
        f.setFontUnderline(true);
    if (m_looks.size() > 0xFFFF)
        return 0;  // out of ids (only after very many colour settings): the default look
    m_looks.push_back(look);
    m_formats.push_back(f);
    return quint16(m_looks.size() - 1);
}

quint16 ColourLayer::changed(quint16 look, const LookPaint &paint)
{
    ColourLook l = m_looks[look];
    switch (paint.mode) {
    case LookPaint::Mode::SetColour:
        l.hasColour = true;
        l.colour = paint.colour;
        break;
    case LookPaint::Mode::SetColourClearStyles:
        l = {true, paint.colour, 0};
        break;
    case LookPaint::Mode::AddStyle:
        l.style |= paint.style;
        break;
    }
    return lookId(l);
}

quint16 ColourLayer::lookIn(const Block &block, int offset)
{
    if (block.runs.empty())
        return 0;
    auto it = std::upper_bound(block.runs.begin(), block.runs.end(), offset,
                               [](int o, const Run &r) { return o < r.start; });
    return it == block.runs.begin() ? 0 : std::prev(it)->look;
}

void ColourLayer::pushRun(std::vector<Run> &out, int start, quint16 look)
{
    if (!out.empty()) {
        if (out.back().look == look)
            return;
        if (out.back().start == start) {
            out.back().look = look;
            if (out.size() > 1 && out[out.size() - 2].look == look)
                out.pop_back();
            return;
        }
    }
    out.push_back({start, look});
}

void ColourLayer::appendSlice(std::vector<Run> &out, const std::vector<Run> &runs, int from, int to, int shift)
{
    if (from >= to)
        return;
    if (runs.empty()) {
        pushRun(out, from + shift, 0);
        return;
    }
    auto it = std::upper_bound(runs.begin(), runs.end(), from, [](int o, const Run &r) { return o < r.start; });
    if (it == runs.begin())
        pushRun(out, from + shift, 0);
    else
        pushRun(out, from + shift, std::prev(it)->look);
    for (; it != runs.end() && it->start < to; ++it)
        pushRun(out, it->start + shift, it->look);
}

void ColourLayer::sweep(Block &block, const std::vector<LookPaint> &local)
{
    // One pass over the block's runs and the paints that meet it.
    std::vector<Run> &out = m_scratch;
    out.clear();
    const std::vector<Run> &old = block.runs;
    size_t ri = 0;  // the old run holding the walk's position
    // A small memo: a paint meets few distinct looks.
    const LookPaint *memoPaint = nullptr;
    quint16 memoFrom = 0;
    quint16 memoTo = 0;
    auto changedLook = [&](quint16 look, const LookPaint &p) {
        if (memoPaint == &p && memoFrom == look)
            return memoTo;
        memoPaint = &p;
        memoFrom = look;
        memoTo = changed(look, p);
        return memoTo;
    };
    // Walks [from, to) of the old runs, emitting each piece's look through f.
    auto walk = [&](int from, int to, auto f) {
        int pos = from;
        while (pos < to) {
            while (ri + 1 < old.size() && old[ri + 1].start <= pos)
                ++ri;
            quint16 look = 0;
            int next = to;
            if (!old.empty()) {
                if (old[ri].start > pos) {
                    next = old[ri].start;
                } else {
                    look = old[ri].look;
                    if (ri + 1 < old.size())
                        next = old[ri + 1].start;
                }
            }
            pushRun(out, pos, f(look));
            pos = std::min(next, to);
        }
    };
    int pos = 0;
    for (const LookPaint &p : local) {
        walk(pos, p.start, [](quint16 l) { return l; });
        walk(p.start, p.end, [&](quint16 l) { return changedLook(l, p); });
        pos = p.end;
    }
    walk(pos, block.length, [](quint16 l) { return l; });
    if (out.size() == 1 && out.front().look == 0)
        out.clear();
    block.runs.assign(out.begin(), out.end());
    block.applied = false;
}

void ColourLayer::paint(const std::vector<LookPaint> &paints, QStringView rawText)
{
    size_t i = 0;
    paint(
        [&](LookPaint &p) {
            if (i >= paints.size())
                return false;
            p = paints[i++];
            return true;
        },
        rawText);
}

void ColourLayer::paint(const PaintSource &next, QStringView rawText)
{
    if (!m_pane)
        return;
    if (!m_active)
        activate(rawText);
    // One pass over the paints and the blocks together: the paints meeting a
    // block are collected (in block offsets), then the block is swept once.
    std::vector<LookPaint> local;
    size_t blockIndex = 0;
    qint64 blockPos = 0;
    auto finishBlock = [&] {
        if (!local.empty())
            sweep(m_blocks[blockIndex], local);
        local.clear();
        blockPos += m_blocks[blockIndex].length;
        ++blockIndex;
    };
    LookPaint p;
    while (blockIndex < m_blocks.size() && next(p)) {
        qint64 start = p.start;
        while (blockIndex < m_blocks.size()) {
            const qint64 blockEnd = blockPos + m_blocks[blockIndex].length;
            if (start >= blockEnd) {
                finishBlock();
                continue;
            }
            const qint64 end = std::min<qint64>(p.end, blockEnd);
            if (end > start) {
                LookPaint piece = p;
                piece.start = int(start - blockPos);
                piece.end = int(end - blockPos);
                local.push_back(piece);
            }
            if (p.end <= blockEnd)
                break;
            start = blockEnd;  // the paint goes on in the next block
            finishBlock();
        }
    }
    if (blockIndex < m_blocks.size())
        finishBlock();
    applyVisible();
    m_pane->viewport()->update();
}

qsizetype ColourLayer::runCount() const
{
    qsizetype n = 0;
    for (const Block &b : m_blocks)
        n += qsizetype(b.runs.size());
    return n;
}

void ColourLayer::applyBlock(const QTextBlock &textBlock, Block &block)
{
    QList<QTextLayout::FormatRange> ranges;
    const int textLength = block.length - 1;  // without the line break
    ranges.reserve(qsizetype(block.runs.size()));
    for (size_t i = 0; i < block.runs.size(); ++i) {
        const Run &r = block.runs[i];
        const int end = std::min(i + 1 < block.runs.size() ? block.runs[i + 1].start : block.length, textLength);
        if (r.look != 0 && end > r.start)
            ranges.append({r.start, end - r.start, m_formats[r.look]});
    }
    textBlock.layout()->setFormats(ranges);
    block.applied = true;
}

void ColourLayer::applyVisible()
{
    if (!m_active || !m_pane)
        return;
    QTextDocument *doc = m_pane->document();
    // Setting a layout's formats leaves a pending change of its block in the
    // document, which the next edit would report as part of its own change;
    // marking the blocks dirty at once settles it (and lays them out anew).
    int dirtyFrom = -1;
    int dirtyTo = -1;
    auto flush = [&] {
        if (dirtyFrom >= 0)
            doc->markContentsDirty(dirtyFrom, dirtyTo - dirtyFrom);
        dirtyFrom = -1;
    };
    auto ensure = [&](const QTextBlock &b) {
        if (!b.isValid())
            return;
        const size_t n = size_t(b.blockNumber());
        if (n >= m_blocks.size() || m_blocks[n].applied)
            return;
        applyBlock(b, m_blocks[n]);
        if (dirtyFrom >= 0 && b.position() != dirtyTo)
            flush();
        if (dirtyFrom < 0)
            dirtyFrom = b.position();
        dirtyTo = b.position() + b.length();
    };
    ensure(m_pane->textCursor().block());
    flush();
    QTextBlock b = doc->findBlockByLineNumber(m_pane->verticalScrollBar()->value());
    if (!b.isValid())
        b = doc->firstBlock();
    // Each block takes at least one line, so this many blocks cover the view.
    const int lines = m_pane->viewport()->height() / std::max(1, m_pane->fontMetrics().lineSpacing()) + 2;
    for (int i = 0; b.isValid() && i < lines; ++i, b = b.next())
        ensure(b);
    flush();
}

bool ColourLayer::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint && m_pane && watched == m_pane->viewport())
        applyVisible();
    return QObject::eventFilter(watched, event);
}

void ColourLayer::onContentsChange(int position, int removed, int added)
{
    if (!m_active || !m_pane)
        return;
    QTextDocument *doc = m_pane->document();
    if (position == 0 && removed >= m_totalLength - 1) {
        // The whole text was replaced (a new text set or everything deleted).
        // The first block may have outlived it: drop the formats it still has.
        doc->firstBlock().layout()->setFormats({});
        m_active = false;
        m_blocks.clear();
        m_totalLength = 0;
        return;
    }
    const QTextBlock first = doc->findBlock(position);
    if (!first.isValid() || size_t(first.blockNumber()) >= m_blocks.size())
        return resync();
    const size_t n0 = size_t(first.blockNumber());
    const int rel = position - first.position();

    // Where the removed text ended, in the blocks as they were.
    size_t last = n0;
    qint64 remaining = qint64(rel) + removed;
    while (last < m_blocks.size() && remaining >= m_blocks[last].length) {
        remaining -= m_blocks[last].length;
        ++last;
    }
    const QTextBlock lastNew = doc->findBlock(position + added);
    if (last >= m_blocks.size() || !lastNew.isValid())
        return resync();
    const int tailFrom = int(remaining);
    const int tailLength = m_blocks[last].length - tailFrom;
    if (lastNew.length() - (position + added - lastNew.position()) != tailLength)
        return resync();

    // New characters take the look of the character before them.
    quint16 before = 0;
    if (rel > 0)
        before = lookIn(m_blocks[n0], rel - 1);
    else if (n0 > 0)
        before = lookIn(m_blocks[n0 - 1], m_blocks[n0 - 1].length - 1);
    else
        before = lookIn(m_blocks[last], tailFrom);

    std::vector<Run> joined;
    appendSlice(joined, m_blocks[n0].runs, 0, rel, 0);
    if (added > 0)
        pushRun(joined, rel, before);
    appendSlice(joined, m_blocks[last].runs, tailFrom, m_blocks[last].length, rel + added - tailFrom);

    std::vector<Block> fresh;
    int offset = 0;
    for (QTextBlock b = first; b.isValid(); b = b.next()) {
        Block nb;
        nb.length = b.length();
        nb.applied = false;
        appendSlice(nb.runs, joined, offset, offset + nb.length, -offset);
        if (nb.runs.size() == 1 && nb.runs.front().look == 0)
            nb.runs.clear();
        fresh.push_back(std::move(nb));
        offset += b.length();
        if (b == lastNew)
            break;
    }
    const size_t oldCount = last - n0 + 1;
    if (fresh.size() == oldCount) {
        std::move(fresh.begin(), fresh.end(), m_blocks.begin() + qsizetype(n0));
    } else {
        m_blocks.erase(m_blocks.begin() + qsizetype(n0), m_blocks.begin() + qsizetype(last) + 1);
        m_blocks.insert(m_blocks.begin() + qsizetype(n0), std::make_move_iterator(fresh.begin()),
                        std::make_move_iterator(fresh.end()));
    }
    m_totalLength += qint64(added) - removed;

    // The edited blocks are laid out right after this signal: give them their
    // formats first so that each is laid out once. (Inside the change, the
    // blocks' pending changes join it and are settled with it.)
    QTextBlock b = first;
    for (size_t i = 0; i < fresh.size() && i < size_t(EagerBlocks) && b.isValid(); ++i, b = b.next())
        applyBlock(b, m_blocks[n0 + i]);
}
