/*
 * Paints one toolbar button from its current picture, icon, overlay and changed flag, and passes
 * pointer moves and presses on as signals that carry the button's index. The setters only store
 * state and schedule a repaint; the owner decides which picture to show. paintEvent draws in
 * layers: for Hover or Pressed a bevelled face, then the icon and overlay, then the drop-down
 * arrow and finally the changed mark. The size is fixed once at construction.
 */
#include "shell/toolbarbutton.h"

#include "platform/paths.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {
constexpr int ButtonTwips = 360;     // button face, square
constexpr int IconTwips = 240;       // icon inside it
constexpr int DropDownTwips = 120;   // extra width of a pull-down button's arrow
const QColor ChangedMarkColour(230, 81, 0);
}  // namespace

ToolbarButton::ToolbarButton(int index, const QIcon &icon, bool dropDown, QWidget *parent)
    : QWidget(parent), m_index(index), m_icon(icon), m_dropDown(dropDown)
{
    setObjectName(QStringLiteral("ToolbarButton%1").arg(index));
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    // With Qt hover handling off, entering or leaving causes no repaint of its own; the raised
    // picture appears only when the owner calls setPicture.
    setAttribute(Qt::WA_Hover, false);
    // The size is taken once here, from the DPI the widget has at construction.
    setFixedSize(sizeHint());
}

QSize ToolbarButton::sizeHint() const
{
    const double dpi = logicalDpiX();
    const int side = twips::toPixels(ButtonTwips, dpi);
    // The height is the square face and a drop-down button adds the arrow strip to the width; if
    // the conversions gave 24 and 8 pixels, the button would be 32 wide and 24 high.
    return {side + (m_dropDown ? twips::toPixels(DropDownTwips, dpi) : 0), side};
}

void ToolbarButton::setPicture(Picture picture)
{
    // Hover signals repeat on every move, so this check avoids a repaint when the picture is
    // already set.
    if (picture == m_picture)
        return;
    m_picture = picture;
    update();
}

void ToolbarButton::setOverlayIcon(const QIcon &icon)
{
    m_overlay = icon;
    update();
}

void ToolbarButton::setChangedMark(bool changed)
{
    if (changed == m_changed)
        return;
    m_changed = changed;
    update();
}

void ToolbarButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset puts the 1-pixel outline on pixel centres, so it is drawn sharp and is
    // not clipped at the edges.
    const QRectF face = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const QPalette &pal = palette();
    const QColor base = pal.color(QPalette::Window);

    // Raised: a lighter face with a light upper edge and a dark lower edge.
    // Sunken: a darker face with the edges the other way round.
    if (m_picture != Picture::Normal) {
        const bool sunk = m_picture == Picture::Pressed;
        QPainterPath path;
        path.addRoundedRect(face, 3, 3);
        QLinearGradient fill(face.topLeft(), face.bottomLeft());
        fill.setColorAt(0, sunk ? base.darker(118) : base.lighter(112));
        fill.setColorAt(1, sunk ? base.darker(106) : base.darker(103));
        p.fillPath(path, fill);
        p.setPen(QPen(base.darker(sunk ? 165 : 140), 1));
        p.drawPath(path);
        const QRectF inner = face.adjusted(1, 1, -1, -1);
        p.setPen(QPen(sunk ? base.darker(135) : QColor(255, 255, 255, 200), 1));
        // The highlight covers only the top and left edges and stops 2 pixels short of the ends,
        // so it stays clear of the corners rounded with radius 3.
        p.drawLine(QPointF(inner.left() + 2, inner.top()), QPointF(inner.right() - 2, inner.top()));
        p.drawLine(QPointF(inner.left(), inner.top() + 2), QPointF(inner.left(), inner.bottom() - 2));
    }

    const double dpi = logicalDpiX();
    const int iconSide = twips::toPixels(IconTwips, dpi);
    const int faceSide = height();
    // The icon is centred in the left height-by-height square, not in the whole width, which
    // leaves a drop-down button's extra strip for the arrow; for height 24 and icon 16 the offset
    // is 4.
    QRect iconRect((faceSide - iconSide) / 2, (faceSide - iconSide) / 2, iconSide, iconSide);
    if (m_picture == Picture::Pressed)
        iconRect.translate(1, 1);
    const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
    m_icon.paint(&p, iconRect, Qt::AlignCenter, mode);
    if (!m_overlay.isNull())
        m_overlay.paint(&p, iconRect, Qt::AlignCenter, mode);

    if (m_dropDown) {
        // This is the centre of the strip right of the square: for height 24 and width 32, x = 23
        // + 4 = 27.
        const qreal x = faceSide - 1 + (width() - faceSide) / 2.0;
        const qreal y = height() / 2.0 + (m_picture == Picture::Pressed ? 1 : 0);
        QPainterPath arrow;
        arrow.moveTo(x - 3, y - 1.5);
        arrow.lineTo(x + 3, y - 1.5);
        arrow.lineTo(x, y + 2);
        arrow.closeSubpath();
        p.fillPath(arrow, pal.color(QPalette::WindowText));
    }

    if (m_changed) {
        const qreal r = iconSide / 6.0;
        // The radius is a sixth of the icon side, about 2.7 pixels for a 16-pixel icon, and the
        // centre lies just inside the icon's bottom-right corner, so the dot overlaps that corner.
        const QPointF centre(iconRect.right() - r + 2, iconRect.bottom() - r + 2);
        p.setPen(QPen(Qt::white, 1.2));
        p.setBrush(ChangedMarkColour);
        p.drawEllipse(centre, r, r);
    }
}

void ToolbarButton::mouseMoveEvent(QMouseEvent *event)
{
    // With mouse tracking on, this fires on every move over the button, not just on entry, so the
    // receiver gets repeated calls for the same index.
    emit hovered(m_index);
    event->accept();
}

void ToolbarButton::mousePressEvent(QMouseEvent *event)
{
    // Accepting the event stops it from reaching the parent's own mousePressEvent.
    event->accept();
    emit pressed(m_index, event->button());
}
