// The custom button command.
#include "palettes/custombuttons.h"

#include "command/actionenv.h"
#include "command/appstate.h"
#include "command/dispatcher.h"
#include "command/keywords.h"
#include "command/macrorunner.h"
#include "palettes/custombuttonchooser.h"
#include "palettes/custombuttoneditor.h"
#include "platform/dialogrunner.h"

namespace {
// The values match the action stored in a custom button record; any other value, Nothing included,
// falls to the editor branch of runCustomButton.
enum Action { Nothing = 0, MacroCommand = 1, RunAMacro = 2 };
}  // namespace

std::optional<QString> editCustomButton(ActionEnv &env)
{
    // The editor reads and writes the record of env.state.currentCustomButton, so callers set that
    // number first.
    CustomButtonEditor editor(env, env.documents.dialogParent());
    env.dialogs.run(editor);
    // The toolbar pictures are refreshed however the dialog ended.
    env.documents.showCustomButtons();
    return editor.answer();
}

void runCustomButton(ActionEnv &env, int number)
{
    // Numbers outside 1 to 10, including the 0 that a non-numeric field gives, do nothing.
    if (number < 1 || number > 10)
        return;
    // Stored before the switch so that the editor opened by the default branch works on this
    // button.
    env.state.currentCustomButton = number;
    // Button n lives at index n - 1; for example, CUSTOM}3 reads customButtons[2].
    const CustomButton record = env.state.settings.customButtons[size_t(number - 1)];
    switch (record.action) {
    case MacroCommand:
        env.run(record.command);
        break;
    case RunAMacro:
        macrorunner::run(env, record.command);
        break;
    default:
        // An unset action opens the editor, and wizardResult changes only when the editor produced
        // an answer.
        if (const std::optional<QString> answer = editCustomButton(env))
            env.state.wizardResult = *answer;
        break;
    }
}

void registerCustomButtonActions(ActionEnv &env)
{
    env.dispatcher.setAction(QString::fromLatin1(kw::Custom), [&env](CommandContext &c) {
        // The second field "EDIT", in any letter case, opens the chooser instead of running a
        // button; any other text goes through toInt, so "3" runs button 3.
        if (c.fields.f2().compare(QLatin1String("EDIT"), Qt::CaseInsensitive) == 0) {
            CustomButtonChooser chooser(env, env.documents.dialogParent());
            env.dialogs.run(chooser);
            if (chooser.answer())
                env.state.wizardResult = *chooser.answer();
        } else {
            runCustomButton(env, c.fields.f2().toInt());
        }
    });
}
