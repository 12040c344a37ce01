/*
 * Turns a press-and-hold on a list entry into a drag. A press on an entry starts a single-shot
 * timer and a release stops it. When the timer fires with the left button still down, the drag
 * carries the open text from the shared state's drag slot, which the owner fills when the entry is
 * pressed.
 */
#include "palettes/draglist.h"

#include "command/appstate.h"
#include "document/editorpane.h"

#include <QDrag>
#include <QGuiApplication>
#include <QMimeData>
#include <QMouseEvent>

DragList::DragList(AppState &state, QWidget *parent) : QListWidget(parent), m_state(state)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setDragEnabled(false);  // the hold timer starts the drag, not the toolkit
    m_hold.setSingleShot(true);
    m_hold.setInterval(DragHoldMs);
    connect(&m_hold, &QTimer::timeout, this, [this] {
        if (QGuiApplication::mouseButtons() & Qt::LeftButton)
            beginTagDrag();
    });
}

void DragList::mousePressEvent(QMouseEvent *event)
{
    // The base class runs first, so the pressed row is already the current item when the timer
    // later fires and beginTagDrag reads currentItem().
    QListWidget::mousePressEvent(event);
    if (event->button() == Qt::LeftButton && itemAt(event->position().toPoint()))
        m_hold.start();
}

void DragList::mouseReleaseEvent(QMouseEvent *event)
{
    // Stopping the timer here means a click shorter than DragHoldMs never starts a drag.
    m_hold.stop();
    QListWidget::mouseReleaseEvent(event);
}

void DragList::mouseMoveEvent(QMouseEvent *event)
{
    // Moving with the button held must not change the selection under the drag.
    if (event->buttons() & Qt::LeftButton)
        return;
    QListWidget::mouseMoveEvent(event);
}

void DragList::beginTagDrag()
{
    QListWidgetItem *item = currentItem();
    if (!item)
        return;
    auto *drag = new QDrag(this);
    auto *mime = new QMimeData;
    mime->setData(QString::fromLatin1(EditorPane::TagDragMimeType), m_state.dragOpenText.toUtf8());
    drag->setMimeData(mime);
    const QRect line = visualItemRect(item);
    if (line.isValid()) {
        drag->setPixmap(viewport()->grab(line));
        drag->setHotSpot(QPoint(8, line.height() / 2));
    }
    if (m_executor)
        m_executor(*drag);
    else
        drag->exec(Qt::CopyAction);
    drag->deleteLater();
}
