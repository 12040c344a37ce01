#include "shell/application.h"
#include "shell/modules.h"

void registerEditingActions(Application &) {}
