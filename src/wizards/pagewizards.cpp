/*
 * Maps a wizard name to its dialog and runs it modally through the environment's dialog runner.
 * The dialogs and the font and marquee runners deal with their results themselves, so runWizard
 * only reports whether the name was known.
 */
#include "wizards/pagewizards.h"

#include "command/actionenv.h"
#include "platform/dialogrunner.h"
#include "wizards/bgsounddialog.h"
#include "document/editorpane.h"
#include "wizards/embeddialog.h"
#include "wizards/fontdialog.h"
#include "wizards/formdialog.h"
#include "wizards/imagedialog.h"
#include "wizards/listdialog.h"
#include "wizards/marqueedialog.h"
#include "wizards/ruledialog.h"
#include "wizards/tabledialog.h"

namespace pagewizards {

namespace {
// The dialog lives on the stack, parented to the documents' dialog parent, and is destroyed once
// run returns.
template <typename Dialog>
void runModal(ActionEnv &env)
{
    Dialog dialog(env, env.documents.dialogParent());
    env.dialogs.run(dialog);
}
}  // namespace

bool runWizard(ActionEnv &env, const QString &name)
{
    // Names match exactly, case included; an unknown name runs nothing and returns false.
    if (name == QLatin1String("TABLE"))
        runModal<TableDialog>(env);
    else if (name == QLatin1String("FORM"))
        runModal<FormDialog>(env);
    else if (name == QLatin1String("IMAGE"))
        runModal<ImageDialog>(env);
    else if (name == QLatin1String("FONT"))
        runFontWizard(env);
    else if (name == QLatin1String("MARQUEE"))
        runMarqueeWizard(env);
    else if (name == QLatin1String("LIST")) {
        // Only the list wizard is also given the focused editor pane.
        ListDialog dialog(env, env.documents.focusedPane(), env.documents.dialogParent());
        env.dialogs.run(dialog);
    } else if (name == QLatin1String("RULE"))
        runModal<RuleDialog>(env);
    else if (name == QLatin1String("BGSOUND"))
        runModal<BgSoundDialog>(env);
    else
        return false;
    return true;
}

void runEmbedDialog(ActionEnv &env) { runModal<EmbedDialog>(env); }

}  // namespace pagewizards
