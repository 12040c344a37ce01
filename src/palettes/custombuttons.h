#pragma once

#include <QString>
#include <optional>

struct ActionEnv;

/// RunCustomButton(n): the action of CUSTOM}1 to CUSTOM}10.
void runCustomButton(ActionEnv &env, int number);

/// Opens the Custom Button editor for the current custom button, then has the
/// toolbar show the custom button pictures anew. Answers what the command
/// that opened it leaves in wizardResult (CustomButtonEditor::answer()).
std::optional<QString> editCustomButton(ActionEnv &env);

/// Registers CUSTOM.
void registerCustomButtonActions(ActionEnv &env);
