#include "shell/startuphooks.h"

#include "shell/application.h"
#include "shell/toolbar.h"

namespace startuphooks {

void loadCustomTags(Application &) {}
void loadBrowserList(Application &) {}
void setCustomButtonPictures(Application &app) { refreshCustomButtonIcons(app); }
void loadUrlList(Application &) {}
void resetSearchDirection(Application &) {}

}  // namespace startuphooks
