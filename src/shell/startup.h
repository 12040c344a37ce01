#pragma once

#include <QString>

class Application;

/// The start-up sequence of the main window.
namespace startup {

/// Loads the settings, shows the main window and opens the first document
/// (the file named by \a argument, or an empty document).
void run(Application &app, const QString &argument);

}  // namespace startup
