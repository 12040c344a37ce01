#include "platform/fixeddialog.h"

#include <QLayout>
#include <QWidget>

void makeFixedDialog(QWidget *window)
{
    Qt::WindowFlags flags = window->windowType();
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
