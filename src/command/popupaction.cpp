/*
 * Registers POPUP with the dispatcher; the action shows command field 2 through the environment's
 * messages, and the lambda holds env by reference.
 */
#include "command/popupaction.h"

#include "command/actionenv.h"
#include "command/dispatcher.h"
#include "command/keywords.h"
#include "platform/messages.h"

void registerPopupAction(ActionEnv &env)
{
    env.dispatcher.setAction(QString::fromLatin1(kw::Popup),
                             [&env](CommandContext &c) { env.messages.show(c.fields.f2()); });
}
