/*
 * Turns the user's editing-aid options into helpers on each pane. install loads the settings and
 * sets their applied callback, so every later change re-runs attach on all open documents. attach
 * hands the document's current pane to apply. apply creates or enables each helper whose option is
 * on, and disables a helper already present when its option is off, without creating one.
 */
#include "htmltools/editingaids.h"

#include "command/actionenv.h"
#include "command/appstate.h"
#include "document/documentwindow.h"
#include "document/editorpane.h"
#include "htmltools/livecolour.h"
#include "htmltools/matchingtag.h"
#include "htmltools/tagcompleter.h"
#include "options/editingaidsettings.h"

namespace editingaids {

namespace {
void applyAll(ActionEnv &env)
{
    for (DocumentWindow *doc : env.documents.openDocuments())
        attach(env, *doc);
}
}  // namespace

void install(ActionEnv &env)
{
    EditingAidSettings &settings = env.state.part<EditingAidSettings>();
    settings.load(env.userStore);
    // env is captured by reference, so it must outlive the settings object holding this callback.
    settings.applied = [&env] { applyAll(env); };
}

void attach(ActionEnv &env, DocumentWindow &document)
{
    if (EditorPane *pane = document.currentPane())
        apply(env, *pane);
}

void apply(ActionEnv &env, EditorPane &pane)
{
    // Batch runs leave panes untouched, with no helpers created or changed.
    if (env.documents.isBatch())
        return;
    const EditingAidSettings &aids = env.state.part<EditingAidSettings>();
    if (aids.colourAsYouType)
        LiveColour::of(&pane, env.state.settings)->start();
    else if (LiveColour *live = LiveColour::existing(&pane))
        live->stop();
    pane.setLineNumbers(aids.lineNumbers);
    if (aids.showMatchingTag)
        MatchingTag::of(&pane, env.state.settings)->setOn(true);
    else if (MatchingTag *shower = MatchingTag::existing(&pane))
        shower->setOn(false);
    if (aids.completeTags)
        TagCompleter::of(&pane, env)->setOn(true);
    else if (TagCompleter *completer = TagCompleter::existing(&pane))
        completer->setOn(false);
}

}  // namespace editingaids
