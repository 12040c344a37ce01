/*
 * Gives dialogs a fixed frame and sizes them from their contents; makeFixedDialog sets the flags
 * that fitToContents later reads, so it must run first for a window to take the fixed-size path.
 */
#include "platform/fixeddialog.h"

#include <QLayout>
#include <QScreen>
#include <QWidget>

void makeFixedDialog(QWidget *window)
{
    Qt::WindowFlags flags = window->windowType();
    // A child widget's type lacks the Window bit and becomes a dialog; Dialog and Tool keep their
    // own type.
    if (!(flags & Qt::Window))
        flags = Qt::Dialog;
    // Without CustomizeWindowHint the platform adds buttons of its own choosing.
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    QLayout *layout = window->layout();
    if (layout)
        flags |= Qt::MSWindowsFixedSizeDialogHint;
    window->setWindowFlags(flags);
    if (layout)
        layout->setSizeConstraint(QLayout::SetFixedSize);
}

void fitToContents(QWidget *window)
{
    if (window->minimumSize() == window->maximumSize())
        return;
    QLayout *layout = window->layout();
    if (window->windowFlags() & Qt::MSWindowsFixedSizeDialogHint) {
        if (layout) {
            layout->setSizeConstraint(QLayout::SetFixedSize);
            layout->activate();
        } else if (window->sizeHint().isValid())
            window->setFixedSize(window->size().expandedTo(window->sizeHint()));
        return;
    }
    QSize wanted = window->sizeHint();
    if (!wanted.isValid())
        return;
    // Example: a 2000×500 hint on a 1280×720 free area becomes 1280×500 before it raises the
    // minimum.
    if (const QScreen *screen = window->screen())
        wanted = wanted.boundedTo(screen->availableGeometry().size());
    window->setMinimumSize(window->minimumSize().expandedTo(wanted));
}
