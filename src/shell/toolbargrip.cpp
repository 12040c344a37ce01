/*
 * Paints a narrow strip of dot pairs at the start of a toolbar row and reports hover and double
 * click as signals that carry the grip's number.
 */
#include "shell/toolbargrip.h"

#include "platform/paths.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
constexpr int GripWidthTwips = 150;
}

ToolbarGrip::ToolbarGrip(int number, QWidget *parent) : QWidget(parent), m_number(number)
{
    setObjectName(QStringLiteral("Image2_%1").arg(number));
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    setFixedWidth(sizeHint().width());
}

// The width follows the DPI, while the height of 20 is only a hint the layout may stretch.
QSize ToolbarGrip::sizeHint() const { return {twips::toPixels(GripWidthTwips, logicalDpiX()), 20}; }

void ToolbarGrip::paintEvent(QPaintEvent *)
{
    // Two columns of small raised dots, the classic handle of a tool strip.
    QPainter p(this);
    const QColor base = palette().color(QPalette::Window);
    // Example: height 30 gives (30 - 6) / 4 = 6 dots with top (30 - 24) / 2 = 3; a very short grip
    // still gets 2.
    const int dots = qMax(2, (height() - 6) / 4);
    const int top = (height() - dots * 4) / 2;
    for (int i = 0; i < dots; ++i)
        for (int col = 0; col < 2; ++col) {
            const int x = width() / 2 - 3 + col * 4;
            const int y = top + i * 4;
            // The white square is drawn first, one pixel down and right, and the dark square
            // covers most of it, which makes each dot look raised.
            p.fillRect(x + 1, y + 1, 2, 2, Qt::white);
            p.fillRect(x, y, 2, 2, base.darker(170));
        }
}

void ToolbarGrip::mouseMoveEvent(QMouseEvent *event)
{
    emit hovered(m_number);
    event->accept();
}

void ToolbarGrip::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
    emit doubleClicked(m_number);
}
