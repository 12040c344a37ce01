#pragma once

struct ActionEnv;

/// Registers CUSTOMTAGS, TIPS and CUSTOM.
void registerPaletteActions(ActionEnv &env);
