/*
 * Registers the Customtags and Tips keywords, each opening its dialog, then the custom-button
 * actions; the lambdas hold env by reference, so env must outlive the dispatcher.
 */
#include "palettes/paletteactions.h"

#include "command/actionenv.h"
#include "command/dispatcher.h"
#include "command/keywords.h"
#include "palettes/custombuttons.h"
#include "palettes/customtagsdialog.h"
#include "palettes/tipsdialog.h"

void registerPaletteActions(ActionEnv &env)
{
    env.dispatcher.setAction(QString::fromLatin1(kw::Customtags), [&env](CommandContext &) { showCustomTags(env); });
    env.dispatcher.setAction(QString::fromLatin1(kw::Tips), [&env](CommandContext &) { showTips(env); });
    registerCustomButtonActions(env);
}
