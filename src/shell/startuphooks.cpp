#include "shell/startuphooks.h"

#include "palettes/customtag.h"
#include "shell/application.h"
#include "shell/toolbar.h"
#include "web/browseractions.h"
#include "web/urlactions.h"

namespace startuphooks {

void loadCustomTags(Application &app) { customtags::load(app.state()); }
void loadBrowserList(Application &app) { browsers::loadBrowserList(app.env()); }
void setCustomButtonPictures(Application &app) { refreshCustomButtonIcons(app); }
void loadUrlList(Application &app) { urlactions::loadUrlList(app.env()); }
void resetSearchDirection(Application &) {}

}  // namespace startuphooks
