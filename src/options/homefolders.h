#pragma once

#include <QString>

struct AppState;

/// The two home folders of the settings (HtmlHome, ArtHome) made usable
/// before a file dialog or a save. No widgets here.
namespace homefolders {

/// EnsureFolder: appends the separator and enters the folder; falls back to
/// \a programFolder when it cannot be entered.
void ensureFolder(QString &folder, const QString &programFolder);

/// EnsureFolder on ArtHome, then on HtmlHome.
void ensureHomes(AppState &state);

}  // namespace homefolders
