/*
 * Shows one palette table as a frameless pop-up of captioned entries, laid out once from the
 * table's columns. The entry under the pointer is highlighted and a pressed entry is drawn in its
 * own colour. A press and release on the same entry runs that entry's command, hides and closes
 * the pop-up, and focuses the focused pane. A press outside the pop-up, or a loss of activation,
 * closes it.
 */
#include "palettes/tagpalette.h"

#include "document/editorpane.h"
#include "palettes/colourchoice.h"
#include "palettes/outsideclick.h"
#include "palettes/palettetables.h"
#include "platform/paths.h"
#include "command/actionenv.h"
#include "command/appstate.h"
#include "platform/dialogrunner.h"
#include "platform/messages.h"
#include "platform/colourvalue.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
constexpr int TextPaddingPx = 8;
}

TagPalette::TagPalette(ActionEnv &env, int number, QWidget *parent)
    : QWidget(parent, Qt::Popup | Qt::FramelessWindowHint), m_env(env), m_number(number),
      m_table(palettes::table(number))
{
    setObjectName(QStringLiteral("PullDown%1").arg(number));
    // Deleted on close, so each opening builds a new palette; mouse tracking delivers hover moves
    // without a button held.
    setAttribute(Qt::WA_DeleteOnClose);
    outsideclick::prepare(this);
    setMouseTracking(true);
    layoutEntries();
    resize(m_size);
}

void TagPalette::layoutEntries()
{
    // The entry heights and window size follow the twips of the table; a column
    // grows when its captions need more room in the current font.
    const double dpi = logicalDpiY();
    const QFontMetrics fm(font());
    // The pitch grows to fit the font when the twips give too little room, and the entry height is
    // never smaller than the pitch.
    const int pitch = std::max(twips::toPixels(palettes::EntryPitchTwips, dpi), fm.height() + 2);
    const int height = std::max(twips::toPixels(palettes::EntryHeightTwips, dpi), pitch);
    const int columns = int(m_table.columns.size());
    // The table width is shared evenly between its columns; max guards a table that has no
    // columns.
    const int tableColumnWidth = twips::toPixels(m_table.widthTwips, logicalDpiX()) / std::max(columns, 1);
    // Entries that appear in no column keep a null rect, which contains no point, so they are
    // never hit.
    m_rects.fill(QRect(), m_table.entries.size());
    int x = 1;
    int tallest = 0;
    for (const QVector<int> &column : m_table.columns) {
        int width = tableColumnWidth;
        for (int i : column)
            width = std::max(width, fm.horizontalAdvance(m_table.entries[i].caption) + 2 * TextPaddingPx);
        int y = 1;
        for (int i : column) {
            m_rects[i] = QRect(x, y, width, height);
            y += pitch;
            if (i == m_table.separatorAfter)
                y += 5;
        }
        // With a pitch of 16, a height of 17 and seven entries, y ends at 1 + 7 × 16 = 113, so the
        // column reaches 113 - 16 + 17 = 114.
        tallest = std::max(tallest, y - pitch + height);
        x += width;
    }
    // The extra pixels match the 1 px start offsets, which leaves room for the outline drawn in
    // paintEvent.
    m_size = QSize(x + 1, tallest + 2);
}

QSize TagPalette::sizeHint() const { return m_size; }

QRect TagPalette::entryRect(int index) const { return m_rects.value(index); }

int TagPalette::entryAt(const QPoint &pos) const
{
    for (int i = 0; i < m_rects.size(); ++i)
        if (m_rects[i].contains(pos))
            return i;
    return -1;
}

QColor TagPalette::entryBackground(int index) const
{
    const Settings &s = m_env.state.settings;
    // Pressed wins over hover, so the entry held down keeps its pressed colour while the pointer
    // stays on it.
    if (index == m_pressed)
        return colourvalue::toQColor(s.pulldownPressedColour);
    if (index == m_hover)
        return colourvalue::toQColor(s.pulldownHighlightColour);
    return colourvalue::toQColor(s.pulldownBackColour);
}

void TagPalette::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QColor back = colourvalue::toQColor(m_env.state.settings.pulldownBackColour);
    p.fillRect(rect(), back);
    for (int i = 0; i < m_rects.size(); ++i) {
        const QRect r = m_rects[i];
        const QColor fill = entryBackground(i);
        if (fill != back)
            p.fillRect(r, fill);
        p.setPen(m_table.entries[i].textColour);
        p.drawText(r.adjusted(TextPaddingPx, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter,
                   m_table.entries[i].caption);
        if (i == m_table.separatorAfter) {
            // The two-line groove sits in the 5 px gap that layoutEntries adds below the separator
            // entry.
            const int y = r.bottom() + 3;
            p.setPen(back.darker(150));
            p.drawLine(r.left() + 4, y, r.right() - 4, y);
            p.setPen(back.lighter(130));
            p.drawLine(r.left() + 4, y + 1, r.right() - 4, y + 1);
        }
    }
    // A raised outline: the pop-up has no window border of its own.
    p.setPen(back.lighter(140));
    p.drawLine(0, 0, width() - 1, 0);
    p.drawLine(0, 0, 0, height() - 1);
    p.setPen(back.darker(200));
    p.drawLine(width() - 1, 0, width() - 1, height() - 1);
    p.drawLine(0, height() - 1, width() - 1, height() - 1);
}

void TagPalette::setHover(int index)
{
    if (index == m_hover)
        return;
    const int previous = m_hover;
    m_hover = index;
    update(m_rects.value(previous));
    update(m_rects.value(index));
}

void TagPalette::mouseMoveEvent(QMouseEvent *event)
{
    const int index = entryAt(event->position().toPoint());
    // Moving off every entry keeps the last hover, so an entry stays highlighted until another
    // entry is reached.
    if (index >= 0)
        setHover(index);
}

void TagPalette::mousePressEvent(QMouseEvent *event)
{
    // As a pop-up it also receives presses outside its own rectangle; those close it and are
    // passed on.
    if (!rect().contains(event->position().toPoint())) {
        outsideclick::closeAndPassOn(this, *event);  // a click anywhere else
        return;
    }
    const int index = entryAt(event->position().toPoint());
    if (event->button() != Qt::LeftButton || index < 0)
        return;
    m_pressed = index;
    // repaint, rather than update, draws the pressed colour at once.
    repaint(m_rects[index]);
}

void TagPalette::mouseReleaseEvent(QMouseEvent *event)
{
    const int index = m_pressed;
    m_pressed = -1;
    // Releasing over another entry or outside the pop-up cancels the choice, and the pressed entry
    // is only redrawn in its normal colour.
    if (index >= 0 && entryAt(event->position().toPoint()) == index)
        choose(index);
    else if (index >= 0)
        update(m_rects[index]);
}

void TagPalette::choose(int index)
{
    // m_done keeps a second call from running the command again.
    if (m_done)
        return;
    m_done = true;
    const QString command = m_table.entries[index].command;
    // The pop-up goes before the command runs, so a wizard it opens gets the input.
    hide();
    m_env.run(command);
    if (EditorPane *pane = m_env.documents.focusedPane())
        pane->setFocus();
    close();
}

bool TagPalette::event(QEvent *event)
{
    if (event->type() == QEvent::WindowDeactivate && isVisible())
        close();
    return QWidget::event(event);
}
