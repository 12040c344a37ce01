#pragma once

class Application;

/// Loading steps of start-up whose data belongs to other parts of the program
/// (custom tags, browser list, URL list, custom button pictures). Each part
/// fills in its function; until then the step does nothing.
namespace startuphooks {

void loadCustomTags(Application &app);
void loadBrowserList(Application &app);
void setCustomButtonPictures(Application &app);
void loadUrlList(Application &app);
/// Search direction downwards for the find commands.
void resetSearchDirection(Application &app);

}  // namespace startuphooks
