#pragma once

class QMouseEvent;
class QWidget;

namespace outsideclick {

/// Closes the pop-up \a popup after a press outside it and passes the press on
/// to the widget under the pointer, so that a click elsewhere both closes the
/// palette and does what it does there (another toolbar button opens its
/// palette, a click in a pane places the caret). The press is posted, not
/// sent: the widget it reaches may open the next palette, which replaces this
/// one while its own handler is still running otherwise.
void closeAndPassOn(QWidget *popup, const QMouseEvent &event);

/// Sets up \a popup so that the toolkit never repeats an outside press itself;
/// closeAndPassOn does it once, the same way on every platform.
void prepare(QWidget *popup);

}  // namespace outsideclick
