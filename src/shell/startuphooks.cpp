#include "shell/startuphooks.h"

#include "shell/application.h"
#include "shell/toolbar.h"
#include "web/browseractions.h"

namespace startuphooks {

void loadCustomTags(Application &) {}
void loadBrowserList(Application &app) { browsers::loadBrowserList(app.env()); }
void setCustomButtonPictures(Application &app) { refreshCustomButtonIcons(app); }
void loadUrlList(Application &) {}
void resetSearchDirection(Application &) {}

}  // namespace startuphooks
