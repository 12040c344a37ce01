/*
 * Passes the help context number straight to the document manager's help window.
 */
#include "dialogs/wizardhelp.h"

#include "command/actionenv.h"

namespace wizardhelp {

void show(ActionEnv &env, int context) { env.documents.showHelpTopic(context); }

}  // namespace wizardhelp
