#pragma once

class Application;

/// Smart colour of the active document (the pane menu's "&Colour text" when
/// the Smart Colour setting is on).
void smartColourActive(Application &app);
