#include "document/optionshelp.h"

#include "command/actionenv.h"
#include "command/keywords.h"

void showOptionsHelp(ActionEnv &env, int helpContext)
{
    // The help command opens the help pages at their contents; the context
    // reaches its topic once the wizards' help launcher takes this request.
    Q_UNUSED(helpContext);
    env.run(QString::fromLatin1(kw::Help));
}
