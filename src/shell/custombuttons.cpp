// The macro and custom button commands, and the command line panel's place.
#include "shell/custombuttons.h"

#include "command/keywords.h"
#include "command/macrorunner.h"
#include "shell/application.h"
#include "shell/commandlinepanel.h"
#include "shell/custombuttonchooser.h"
#include "shell/custombuttoneditor.h"
#include "shell/mainwindow.h"
#include "shell/modules.h"

namespace {
// Values of a custom button's action: 1 runs its text as a command, 2 runs it as a macro file, and
// anything else opens the editor.
enum Action { Nothing = 0, MacroCommand = 1, RunAMacro = 2 };

void refreshCustomButtonIcons(Application &app)
{
    if (MainWindow *main = app.mainWindow())
        emit main->customButtonsChanged();
}
}  // namespace

std::optional<QString> editCustomButton(Application &app)
{
    CustomButtonEditor editor(app, app.dialogParent());
    app.dialogs().run(editor);
    refreshCustomButtonIcons(app);
    return editor.answer();
}

void runCustomButton(Application &app, int number)
{
    // Buttons are numbered 1 to 10 and stored from index 0; any other number does nothing.
    if (number < 1 || number > 10)
        return;
    app.state().currentCustomButton = number;
    const CustomButton record = app.state().settings.customButtons[size_t(number - 1)];
    switch (record.action) {
    case MacroCommand:
        app.runCommand(record.command);
        break;
    case RunAMacro:
        macrorunner::run(app.env(), record.command);
        break;
    default:
        // A button with no action opens the editor, and the editor's answer, when it gives one,
        // becomes the wizard result.
        if (const std::optional<QString> answer = editCustomButton(app))
            app.state().wizardResult = *answer;
        break;
    }
}

void registerMacroActions(Application &app)
{
    Dispatcher &d = app.dispatcher();
    d.setAction(QString::fromLatin1(kw::Custom), [&app](CommandContext &c) {
        // EDIT, in any case, opens the chooser. Anything else is read as a button number, and text
        // that is not a number gives 0, which runCustomButton ignores.
        if (c.fields.f2().compare(QLatin1String("EDIT"), Qt::CaseInsensitive) == 0) {
            CustomButtonChooser chooser(app, app.dialogParent());
            app.dialogs().run(chooser);
            if (chooser.answer())
                app.state().wizardResult = *chooser.answer();
        } else {
            runCustomButton(app, c.fields.f2().toInt());
        }
    });
    // The command line panel is placed only when a main window exists.
    if (MainWindow *main = app.mainWindow())
        main->setPanelContent(MainWindow::Panel::CommandLine, new CommandLinePanel(app.env()));
}
