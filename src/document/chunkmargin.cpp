#include "document/chunkmargin.h"

#include "document/editorpane.h"

#include <QPainter>
#include <QPainterPath>
#include <QPaintEvent>
#include <QTextBlock>
#include <algorithm>

namespace {
// The margin that shows where a line goes on in the next chunk: a hook, then
// a strip kept clear, so that text scrolled sideways to the edge of the text
// area never runs into the hook.
constexpr int HookWidth = 14;
constexpr double HookStem = 3.5;  // x of the hook's upright
constexpr double HookTip = 8.5;   // x of its arrow's point
// Line numbers, left of the hook: room for at least this many digits, and padding.
constexpr int MinimumDigits = 3;
constexpr int NumberPadding = 8;
}  // namespace

ChunkMargin::ChunkMargin(EditorPane *pane) : QWidget(pane), m_pane(pane)
{
    hide();
    connect(pane, &QPlainTextEdit::updateRequest, this, [this](const QRect &rect, int dy) {
        if (!isVisible())
            return;
        if (dy)
            scroll(0, dy);
        else
            update(0, rect.y(), width(), rect.height());
    });
}

int ChunkMargin::numbersWidth() const
{
    if (!m_lineNumbers)
        return 0;
    return m_pane->fontMetrics().horizontalAdvance(u'9') * m_numberDigits + NumberPadding;
}

int ChunkMargin::marginWidth() const { return numbersWidth() + HookWidth; }

void ChunkMargin::place()
{
    const QRect r = m_pane->contentsRect();
    setGeometry(r.left(), r.top(), marginWidth(), r.height());
}

void ChunkMargin::setLineNumbers(bool on)
{
    if (on == m_lineNumbers)
        return;
    m_lineNumbers = on;
    m_numberDigits = 0;
    refresh();
    if (!on)
        return showMargin(m_pane->hasChunks());
    // The caret's number stands out; more lines may need a wider margin.
    connect(m_pane, &QPlainTextEdit::cursorPositionChanged, this, qOverload<>(&QWidget::update), Qt::UniqueConnection);
    connect(m_pane, &QPlainTextEdit::blockCountChanged, this, &ChunkMargin::refresh, Qt::UniqueConnection);
}

void ChunkMargin::refresh()
{
    const bool show = m_pane->hasChunks() || m_lineNumbers;
    const int digits =
        m_lineNumbers ? std::max(MinimumDigits, int(QString::number(m_pane->document()->blockCount()).size())) : 0;
    if (show == isVisible() && digits == m_numberDigits) {
        if (show)
            update();
        return;
    }
    m_numberDigits = digits;
    showMargin(show);
}

void ChunkMargin::prepareForText(bool chunked, int digits)
{
    // The margin comes or goes while the document is empty: a change of the
    // text area's width lays every block out anew.
    // Line numbers need room for the page's last number: known here when the
    // caller counted the lines, else taken as before and put right when the
    // text is in (refresh).
    const bool margin = chunked || m_lineNumbers;
    const int wanted = !m_lineNumbers ? 0 : digits > 0 ? std::max(MinimumDigits, digits) : m_numberDigits;
    if (isVisible() != margin || wanted != m_numberDigits) {
        m_pane->document()->setPlainText(QString());
        m_numberDigits = wanted;
        showMargin(margin);
    }
}

void ChunkMargin::showMargin(bool show)
{
    m_pane->setViewportMargins(show ? marginWidth() : 0, 0, 0, 0);
    place();
    setVisible(show);
}

void ChunkMargin::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    const QPalette &palette = m_pane->palette();
    p.fillRect(event->rect(), palette.base());
    const QColor faint = palette.color(QPalette::Disabled, QPalette::Text);
    const int numbers = numbersWidth();
    const int lineHeight = m_pane->fontMetrics().height();
    QTextBlock b = m_pane->firstVisibleBlock();
    int line = m_lineNumbers && b.isValid() ? m_pane->lineNumberAt(b.position()) : 0;
    const int caretLine = m_lineNumbers ? m_pane->lineNumberAt(m_pane->textCursor().position()) : 0;
    const QFont normal = m_pane->font();
    QFont bold = normal;
    bold.setBold(true);
    bool first = true;
    for (; b.isValid(); b = b.next()) {
        const bool continuation = m_pane->isContinuation(b.position());
        if (!first && !continuation)
            ++line;
        first = false;
        const QRectF box = m_pane->blockBoundingGeometry(b).translated(m_pane->contentOffset());
        if (box.top() > event->rect().bottom())
            break;
        if (!b.isVisible() || box.bottom() < event->rect().top())
            continue;
        if (m_lineNumbers && !continuation) {
            const bool current = line == caretLine;
            p.setFont(current ? bold : normal);
            p.setPen(current ? palette.color(QPalette::Text) : faint);
            p.drawText(QRectF(0, box.top(), numbers - NumberPadding / 2.0, lineHeight), Qt::AlignRight | Qt::AlignVCenter,
                       QString::number(line));
        }
        if (!continuation)
            continue;
        // A small hook: down from the line above, then right towards the text.
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        QPen pen(faint);
        pen.setWidthF(1.2);
        p.setPen(pen);
        const double x = numbers;
        const double y = box.top() + lineHeight / 2.0;
        QPainterPath hook;
        hook.moveTo(x + HookStem, box.top() - 2);
        hook.lineTo(x + HookStem, y);
        hook.lineTo(x + HookTip, y);
        p.drawPath(hook);
        p.drawLine(QPointF(x + HookTip - 2.5, y - 2.5), QPointF(x + HookTip, y));
        p.drawLine(QPointF(x + HookTip - 2.5, y + 2.5), QPointF(x + HookTip, y));
        p.restore();
    }
}
