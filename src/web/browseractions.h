#pragma once

#include "web/browserlist.h"

#include <QString>
#include <QStringList>

struct ActionEnv;

/// Previews in external browsers, the stored browser list, and the other
/// programs a macro starts.
namespace browsers {

constexpr const char *LaunchError = "Error Can`t find Application";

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

/// LAUNCH: starts the program of \a commandLine with its arguments, split as
/// a command line (no shell reads it). Shows the launch error and returns
/// false when it cannot be started.
bool launchProgram(ActionEnv &env, const QString &commandLine);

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

/// Gives the dispatcher its BROWSER and LAUNCH actions.
void registerBrowserActions(ActionEnv &env);

}  // namespace browsers
