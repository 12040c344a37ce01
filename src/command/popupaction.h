#pragma once

struct ActionEnv;

/// Registers POPUP: a macro's message box with the text of field 2 (OK
/// button, no icon, the application's title).
void registerPopupAction(ActionEnv &env);
