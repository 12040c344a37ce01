#pragma once

class Application;

// Each part of the program that owns dispatcher actions registers them here;
// the parts below the shell take the action environment (app.env()).
void registerWindowActions(Application &app);

/// Builds the toolbar, document bar, side bar and status bar panels into the main window.
void installShellPanels(Application &app);

/// The custom tags pull-down and the floating toolbox (after the panels).
void installPaletteWindows(Application &app);

/// The Problems panel of the page check, under the documents.
void installPageCheckPanel(Application &app);

/// Registers every module's actions (called once by the application object).
void registerModuleActions(Application &app);
