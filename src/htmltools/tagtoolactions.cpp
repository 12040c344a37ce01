#include "shell/application.h"
#include "shell/modules.h"

void registerTagToolActions(Application &) {}
