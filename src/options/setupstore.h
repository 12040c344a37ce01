#pragma once

struct ActionEnv;

/// Reading and writing the settings file (setupinfo.ini) of the program folder.
namespace setupstore {

constexpr const char *WriteError = "Serious Error trying to write to `settings.ini` file";

/// LOADSETUP: reads the settings file into the settings record (keys it lacks
/// keep their values) and writes it back when it was incomplete.
void load(ActionEnv &env);

/// SAVESETUP: writes the settings record; shows the error message and
/// returns false when the file cannot be written.
bool save(ActionEnv &env);

/// Registers LOADSETUP and SAVESETUP.
void registerActions(ActionEnv &env);

}  // namespace setupstore
