/*
 * Registers the date and time, colour code and colour edit commands. Each picker stores its
 * result, or a marker when cancelled, in the application state's wizardResult, and insertResult
 * then writes that result over the focused pane's selection.
 */
#include "htmltools/pickeractions.h"

#include "command/actionenv.h"
#include "command/appstate.h"
#include "command/dispatcher.h"
#include "command/keywords.h"
#include "dialogs/wizardservices.h"
#include "document/editorpane.h"
#include "htmltools/colourcodedialog.h"
#include "htmltools/timedatedialog.h"

namespace {

/// Replaces the selection of the focused pane by wizardResult.
void insertResult(ActionEnv &env, bool focus)
{
    // Without a focused pane the result is only kept in the state.
    if (EditorPane *pane = env.documents.focusedPane()) {
        pane->setSelText(env.state.wizardResult);
        if (focus)
            pane->setFocus();
    }
}

}  // namespace

void registerPickerActions(ActionEnv &env)
{
    Dispatcher &d = env.dispatcher;
    d.setAction(QString::fromLatin1(kw::Timedate), [&env](CommandContext &) {
        const std::optional<QString> text = TimeDateDialog::run(env);
        // The cancel marker is stored too, so a later step can tell a cancelled pick from a chosen
        // one.
        env.state.wizardResult = text.value_or(QString::fromLatin1(TimeDateDialog::CancelMarker));
        if (text)
            insertResult(env, true);
    });
    d.setAction(QString::fromLatin1(kw::Colourcode), [&env](CommandContext &c) {
        // The colour picker opens at black; on cancel, the command context is marked stopped and
        // nothing is inserted.
        const std::optional<QString> colour = ColourCodeDialog::run(env, {0, 0, 0});
        env.state.wizardResult = colour.value_or(wizardservices::marker(wizardservices::NoResult));
        env.documents.setBusy(false);
        if (!colour) {
            c.stop = true;
            return;
        }
        // Unlike the date and time, the colour is inserted without moving the focus back to the
        // pane.
        insertResult(env, false);
    });
    d.setAction(QString::fromLatin1(kw::Editcolour),
                [&env](CommandContext &) { ColourCodeDialog::editSelectedColour(env); });
}
