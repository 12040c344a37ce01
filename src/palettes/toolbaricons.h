#pragma once

#include <QIcon>
#include <QString>

/// The toolbar's pictures, shared with the custom button dialogs: the desktop
/// theme's icon for standard actions when the theme has one, our own drawings
/// (":/icons/*.svg") otherwise.
namespace toolbaricons {

constexpr int CustomIconCount = 40;

/// Makes the icon resources of the core library available (idempotent).
void ensureLoaded();

/// The picture of a toolbar button: \a themeName from the theme when present, else \a ownName.
QIcon buttonIcon(const QString &ownName, const QString &themeName = QString());

/// Library icon \a index (0 to 39) of the custom macro buttons; out-of-range indexes give icon 0.
QIcon customIcon(int index);

}  // namespace toolbaricons
