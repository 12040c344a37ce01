#pragma once

/// The application's names, version and icon, as the desktop and the
/// settings store know them.
namespace appidentity {

/// Gives the running application its identity; call it once the application
/// object exists and before any window is shown.
void apply();

}  // namespace appidentity
