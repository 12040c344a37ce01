/*
 * Brings a dock panel forward and resizes it only when it was hidden before.
 */
#include "platform/bottompanel.h"

#include <QDockWidget>
#include <QMainWindow>

#include <algorithm>

namespace bottompanel {

void show(QDockWidget *dock)
{
    if (!dock)
        return;
    const bool wasHidden = dock->isHidden();
    dock->show();
    dock->raise();
    auto *main = qobject_cast<QMainWindow *>(dock->parentWidget());
    if (!wasHidden || !main)
        return;
    // With a hint of 500 and a window of 800, this gives 200, raised to the minimum hint if that
    // is larger.
    const int height = std::min(dock->sizeHint().height(), main->height() / 4);
    main->resizeDocks({dock}, {std::max(height, dock->minimumSizeHint().height())}, Qt::Vertical);
}

}  // namespace bottompanel
