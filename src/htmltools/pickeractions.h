#pragma once

struct ActionEnv;

/// TIMEDATE, COLOURCODE and EDITCOLOUR: the date and time and the colour code
/// pickers, their result in place of the selection.
void registerPickerActions(ActionEnv &env);
