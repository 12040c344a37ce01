#pragma once

#include <QString>
#include <optional>

class Application;

/// RunCustomButton(n): the action of CUSTOM}1 to CUSTOM}10.
void runCustomButton(Application &app, int number);

/// Opens the Custom Button editor for the current custom button, then
/// refreshes the toolbar's custom button icons. Answers what the command that
/// opened it leaves in wizardResult (CustomButtonEditor::answer()).
std::optional<QString> editCustomButton(Application &app);

/// Registers CUSTOM, and puts the command line panel into the main window.
void registerMacroActions(Application &app);
