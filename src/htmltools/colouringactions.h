#pragma once

struct ActionEnv;
class ColourRunner;

/// Registers COLTEXT and PLAINTEXT, run by \a runner (owned by the caller).
void registerColouringActions(ActionEnv &env, ColourRunner &runner);
