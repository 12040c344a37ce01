#include "shell/application.h"
#include "shell/modules.h"

void installShellPanels(Application &) {}
