/*
 * A parentless, frameless tooltip-style label that never takes focus. The caller sets the text
 * first, because that resizes the label, and then calls showAt. showAt places, shows and raises
 * the window and restarts a single-shot timer; on timeout the label hides itself and emits
 * closedItself.
 */
#include "shell/toolbarinfo.h"

namespace {
const QColor InfoBackground(255, 255, 192);  // &H00C0FFFF&
}

ToolbarInfo::ToolbarInfo() : QLabel(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus)
{
    setObjectName(QStringLiteral("info"));
    setTextFormat(Qt::PlainText);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, InfoBackground);
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setMargin(2);
    m_lifetime.setSingleShot(true);
    m_lifetime.setInterval(LifetimeMs);
    connect(&m_lifetime, &QTimer::timeout, this, [this] {
        hide();
        emit closedItself();
    });
}

void ToolbarInfo::setInfoText(const QString &text)
{
    // adjustSize makes the new size available at once, so a caller can compute the position from
    // it before calling showAt.
    setText(QLatin1Char(' ') + text + QLatin1Char(' '));
    adjustSize();
}

void ToolbarInfo::showAt(const QPoint &topLeft)
{
    move(topLeft);
    show();
    raise();
    // Restarting on every call means that showing the window again gives it a fresh full lifetime.
    m_lifetime.start();
}
