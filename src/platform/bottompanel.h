#pragma once

class QDockWidget;

namespace bottompanel {

/// Shows a panel docked under the documents and brings it to the front. A
/// panel that was hidden comes back at most a quarter of the main window high,
/// so the documents keep most of the window; a height the user gave it by
/// dragging stays while it is shown.
void show(QDockWidget *dock);

}  // namespace bottompanel
