/*
 * An application-wide event filter lives as long as the object. Key events are copied and
 * swallowed, then posted back to their receivers on destruction unless dropHeldInput was called.
 * Clicks reach only allowed widgets and their children, and input-method events and drops are
 * swallowed. Esc passes through unless there is an Esc callback, which then runs on each press.
 */
#include "command/inputhold.h"

#include <QCoreApplication>
#include <QKeyEvent>

InputHold::InputHold(std::function<void()> onEscape) : m_onEscape(std::move(onEscape))
{
    QCoreApplication::instance()->installEventFilter(this);
}

InputHold::~InputHold()
{
    QCoreApplication::instance()->removeEventFilter(this);
    for (auto &[receiver, event] : m_held) {
        // QPointer turns null for receivers destroyed meanwhile, so their events are skipped;
        // release hands ownership to postEvent.
        if (receiver && m_replay)
            QCoreApplication::postEvent(receiver, event.release());
    }
}

bool InputHold::isAllowed(QObject *watched) const
{
    // Walks up the parent chain, so a click on a child of an allowed widget is let through.
    for (QObject *o = watched; o; o = o->parent())
        for (const QPointer<QObject> &allowed : m_allowed)
            if (allowed && allowed == o)
                return true;
    return false;
}

bool InputHold::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape && !m_onEscape)
            return false;
        event->accept();  // no shortcut fires; the key press itself is held
        return true;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
            if (!m_onEscape)
                return false;
            // Only the press calls the callback; the release is swallowed with it.
            if (event->type() == QEvent::KeyPress)
                m_onEscape();
            return true;
        }
        m_held.emplace_back(QPointer<QObject>(watched), std::unique_ptr<QEvent>(event->clone()));
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        return !isAllowed(watched);
    case QEvent::InputMethod:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}
