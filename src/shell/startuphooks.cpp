/*
 * Start-up loading steps: three do nothing, setCustomButtonPictures refreshes the toolbar's custom
 * icons, and loadUrlList hands over to the URL actions.
 */
#include "shell/startuphooks.h"

#include "shell/application.h"
#include "shell/toolbar.h"
#include "web/urlactions.h"

namespace startuphooks {

void loadCustomTags(Application &) {}
void loadBrowserList(Application &) {}
void setCustomButtonPictures(Application &app) { refreshCustomButtonIcons(app); }
void loadUrlList(Application &app) { urlactions::loadUrlList(app.env()); }
void resetSearchDirection(Application &) {}

}  // namespace startuphooks
