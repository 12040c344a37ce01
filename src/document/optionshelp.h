#pragma once

struct ActionEnv;

/// The "&Help" buttons of the Options, custom tag and tips dialogs: opens
/// help at \a helpContext (123 Options, 120 and 121 custom tags, 109 tips).
void showOptionsHelp(ActionEnv &env, int helpContext);
