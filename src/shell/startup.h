#pragma once

#include <QString>

class Application;

/// The start-up sequence of the main window.
namespace startup {

constexpr const char *VersionSection = "Version";
constexpr const char *VersionKey = "VER";
constexpr const char *UpgradeNotice = "Thank you for upgrading to Vornic HTML 97 \r\n\r\nI`m sure you`ll love the improvements!";

/// Runs the whole start-up: data files, settings, the splash window, the first
/// document (from the start-up screen, from \a argument naming a file, or an
/// empty document window), the panels, and shows the main window. A batch run
/// takes the same steps without the version notice, the splash window, the
/// tips and the start-up screen.
void run(Application &app, const QString &argument);

/// The version notice: thanks the user once when the stored version differs
/// from \a versionText and stores \a versionText; a first start stores it silently.
void checkVersion(Application &app, const QString &versionText);

/// Acts on a choice of the start-up screen (0 = cancelled, 1 to 4 the four choices).
void actOnChoice(Application &app, int choice);

}  // namespace startup
