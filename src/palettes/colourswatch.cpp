/*
 * Draws one palette swatch and turns mouse input into hovered and clicked signals.
 */
#include "palettes/colourswatch.h"

#include "platform/paths.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
constexpr int SwatchTwips = 300;
}

ColourSwatch::ColourSwatch(QWidget *parent) : QWidget(parent)
{
    setMouseTracking(true);
    // The side is a fixed size in twips, converted to pixels at the logical horizontal DPI.
    const int side = twips::toPixels(SwatchTwips, logicalDpiX());
    setFixedSize(side, side);
}

void ColourSwatch::setColour(const QColor &colour)
{
    m_colour = colour;
    update();
}

void ColourSwatch::setBorder(bool border)
{
    if (border == m_border)
        return;
    m_border = border;
    update();
}

void ColourSwatch::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect r = rect();
    if (!m_border) {
        // Under the pointer: the colour fills the whole square, outlined crisply.
        p.fillRect(r, m_colour);
        // A dark outline on light colours and a light outline on dark ones keep the edge visible
        // on any fill.
        p.setPen(m_colour.lightness() > 128 ? QColor(0, 0, 0, 160) : QColor(255, 255, 255, 200));
        p.drawRect(r.adjusted(1, 1, -2, -2));
        return;
    }
    const QColor base = palette().color(QPalette::Window);
    // Dark top and left edges with white bottom and right edges make the square look sunken.
    p.setPen(base.darker(160));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(Qt::white);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    p.fillRect(r.adjusted(2, 2, -2, -2), m_colour);
    p.setPen(base.darker(220));
    p.drawRect(r.adjusted(1, 1, -2, -2));
}

void ColourSwatch::mouseMoveEvent(QMouseEvent *event)
{
    emit hovered();
    event->accept();
}

void ColourSwatch::mousePressEvent(QMouseEvent *event)
{
    // Only a left press arms the click; any other press disarms it.
    m_down = event->button() == Qt::LeftButton;
    event->accept();
}

void ColourSwatch::mouseReleaseEvent(QMouseEvent *event)
{
    const bool wasDown = m_down;
    m_down = false;
    event->accept();
    // A click needs a left press on this swatch and a release inside it; moving out before the
    // release cancels it.
    if (wasDown && rect().contains(event->position().toPoint()))
        emit clicked();
}
