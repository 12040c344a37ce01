#include "wizards/wizardhelp.h"

#include "command/actionenv.h"
#include "platform/messages.h"

namespace wizardhelp {

namespace {
// The help window belongs to the main window's side; it hands its opener in at start-up.
Opener &installed()
{
    static Opener opener;
    return opener;
}
}  // namespace

void setOpener(Opener opener) { installed() = std::move(opener); }

void show(ActionEnv &env, int context)
{
    if (installed()) {
        installed()(context);  // reports a missing page itself
        return;
    }
    env.messages.show(QString::fromLatin1(NotFound), QMessageBox::Ok, QMessageBox::Information,
                      QString::fromLatin1(NotFoundTitle));
}

}  // namespace wizardhelp
