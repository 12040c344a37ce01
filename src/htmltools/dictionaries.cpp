#include "htmltools/dictionaries.h"

#include "shell/application.h"

void loadDictionaries(Application &) {}
