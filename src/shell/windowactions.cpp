#include "shell/application.h"
#include "shell/modules.h"

void registerWindowActions(Application &) {}
