#pragma once

#include "web/browserlist.h"

#include <QString>
#include <QStringList>

struct ActionEnv;

/// Previews in external browsers and the stored browser list.
namespace browsers {

constexpr const char *NotFoundStart = "Browser `";
constexpr const char *NotFoundEnd = "` not found please check location!";
constexpr const char *NoDefaultBrowsers = "No Default Browsers Chosen";

/// LoadBrowserList: reads "Browsers.dat" from the program folder; a missing or
/// short file is written anew from what was read.
void loadBrowserList(ActionEnv &env);
/// SaveBrowserList: writes the list to "Browsers.dat". Failures are ignored.
void saveBrowserList(ActionEnv &env);

/// LaunchBrowser: starts the entry's program with \a arguments (no shell).
/// Shows the not-found message and returns false when it cannot be started.
bool launchBrowser(ActionEnv &env, const BrowserEntry &entry, const QStringList &arguments);

/// ShowFileByDde: there is no DDE on this platform, so this always fails and
/// the caller starts the browser by its command line.
bool showFileByDde(const QString &kind, const QString &previewPath);

/// ShowInBrowser: the preview path in the entry's browser (DDE first for the
/// two kinds that offer it when the setting allows, else the command line).
void showInBrowser(ActionEnv &env, const BrowserEntry &entry);

/// BROWSER}VIEW: a browser preview copy of the active document, then the
/// Browsers dialog (or, in update mode, straight to the last browser).
void previewInBrowser(ActionEnv &env);
/// BROWSER}LIST: the Browsers dialog for editing the list only.
void editBrowserList(ActionEnv &env);
/// Whether a last browser exists; if so the next preview goes to it (update mode).
bool useDefaultBrowsers(ActionEnv &env);

/// Gives the dispatcher its BROWSER action.
void registerBrowserActions(ActionEnv &env);

}  // namespace browsers
