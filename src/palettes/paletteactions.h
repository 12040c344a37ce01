#pragma once

struct ActionEnv;

/// Registers CUSTOMTAGS and TIPS.
void registerPaletteActions(ActionEnv &env);
