#pragma once

class Application;

/// The entries that the menu bar, the pane's pop-up menu and the toolbar
/// share: items that mean the same thing call the same entry here.
namespace menuentries {

/// Colour Text: smart colour when the Smart Colour setting is on, COLTEXT otherwise.
void colourText(Application &app);
/// Redo: steps the focused pane's history forward (the command language has no redo).
void redo(Application &app);
/// The toolbar level, 1 to 3 rows: TOOLBARS}level.
void toolbarLevel(Application &app, int level);

}  // namespace menuentries
