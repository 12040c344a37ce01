#pragma once

struct ActionEnv;

/// Registers STATS (the Properties dialog) with the dispatcher.
void registerPropertiesActions(ActionEnv &env);
