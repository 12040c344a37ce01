/*
 * Binds COLTEXT and PLAINTEXT in the dispatcher to the runner's two colouring passes; the actions
 * hold a reference, so the runner must outlive them.
 */
#include "htmltools/colouringactions.h"

#include "command/actionenv.h"
#include "command/dispatcher.h"
#include "command/keywords.h"
#include "htmltools/colourrunner.h"

void registerColouringActions(ActionEnv &env, ColourRunner &runner)
{
    env.dispatcher.setAction(kw::Coltext, [&runner](CommandContext &) { runner.colourText(); });
    env.dispatcher.setAction(kw::Plaintext, [&runner](CommandContext &) { runner.plainColourText(); });
}
