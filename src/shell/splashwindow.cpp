#include "shell/splashwindow.h"

#include "platform/productinfo.h"

#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

SplashWindow::SplashWindow(const QString &versionText, QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), m_version(versionText)
{
    setObjectName(QStringLiteral("frmSplash"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(540, 260);
    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void SplashWindow::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = rect();

    QLinearGradient sky(r.topLeft(), r.bottomRight());
    sky.setColorAt(0, QColor(18, 48, 110));
    sky.setColorAt(1, QColor(60, 140, 200));
    p.fillRect(r, sky);

    // The picture: a page of source with angle brackets, at the left.
    const QRectF page(28, 44, 130, 170);
    p.setPen(QPen(QColor(230, 235, 245), 2));
    p.setBrush(QColor(250, 250, 252));
    p.drawRoundedRect(page, 8, 8);
    p.setPen(QPen(QColor(200, 70, 50), 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({QPointF(70, 92), QPointF(50, 116), QPointF(70, 140)}));
    p.drawPolyline(QPolygonF({QPointF(116, 92), QPointF(136, 116), QPointF(116, 140)}));
    p.setPen(QPen(QColor(30, 110, 60), 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(100, 86), QPointF(86, 146));
    p.setPen(QPen(QColor(150, 160, 180), 3, Qt::SolidLine, Qt::RoundCap));
    for (int y = 168; y <= 196; y += 14)
        p.drawLine(QPointF(46, y), QPointF(140, y));

    QFont title = font();
    title.setPointSize(22);
    title.setBold(true);
    p.setFont(title);
    p.setPen(Qt::white);
    p.drawText(QRectF(176, 70, r.width() - 190, 80), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
               QString::fromLatin1(productinfo::ProductName));

    QFont small = font();
    small.setPointSize(11);
    p.setFont(small);
    p.setPen(QColor(220, 232, 250));
    p.drawText(QRectF(176, 150, r.width() - 190, 24), Qt::AlignLeft, m_version);
    p.drawText(QRectF(176, 178, r.width() - 190, 24), Qt::AlignLeft, tr("Loading..."));

    p.setPen(QPen(QColor(255, 255, 255, 120), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
}
