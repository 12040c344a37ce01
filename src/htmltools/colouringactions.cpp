#include "htmltools/colouringactions.h"

#include "shell/application.h"
#include "shell/modules.h"

void registerColouringActions(Application &) {}

void smartColourActive(Application &) {}
