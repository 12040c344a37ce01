#include "palettes/outsideclick.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

namespace outsideclick {

void prepare(QWidget *popup) { popup->setAttribute(Qt::WA_NoMouseReplay); }

void closeAndPassOn(QWidget *popup, const QMouseEvent &event)
{
    const QPointF global = event.globalPosition();
    popup->close();
    QWidget *target = QApplication::widgetAt(global.toPoint());
    if (!target || target->window() == popup)
        return;
    // A window behind a modal dialog gets nothing, as with a real click.
    if (QWidget *modal = QApplication::activeModalWidget(); modal && target->window() != modal)
        return;
    // The posted event belongs to the event queue.
    QCoreApplication::postEvent(target, new QMouseEvent(QEvent::MouseButtonPress, target->mapFromGlobal(global), global,
                                                        event.button(), event.buttons(), event.modifiers()));
}

}  // namespace outsideclick
