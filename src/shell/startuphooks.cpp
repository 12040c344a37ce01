#include "shell/startuphooks.h"

#include "shell/application.h"

namespace startuphooks {

void loadCustomTags(Application &) {}
void loadBrowserList(Application &) {}
void setCustomButtonPictures(Application &) {}
void loadUrlList(Application &) {}
void resetSearchDirection(Application &) {}

}  // namespace startuphooks
