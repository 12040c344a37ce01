/*
 * Draws a frameless, always-on-top splash window entirely in paintEvent: a diagonal blue gradient,
 * the product icon, the product name, the version text given to the constructor and a loading
 * line, inside a thin border.
 */
#include "shell/splashwindow.h"

#include "platform/productinfo.h"

#include <QGuiApplication>
#include <QIcon>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>

SplashWindow::SplashWindow(const QString &versionText, QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), m_version(versionText)
{
    setObjectName(QStringLiteral("frmSplash"));
    // The window frees itself on close, so a QPointer held by the caller becomes null afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(540, 260);
    // Centres on the available area, which excludes taskbars; with no primary screen the position
    // is left to Qt.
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

    // The program's own icon, at the left.
    QIcon(QString::fromLatin1(productinfo::IconResource)).paint(&p, QRect(28, 50, 140, 140));

    QFont title = font();
    title.setPointSize(22);
    title.setBold(true);
    p.setFont(title);
    p.setPen(Qt::white);
    // The text starts right of the 140-pixel icon and stops 14 pixels before the right edge (176 +
    // width - 190); word wrap lets a long name use two lines of the 80-pixel box.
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
    // The half-pixel inset keeps the 1-pixel antialiased border wholly inside the widget instead
    // of half clipped.
    p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
}
