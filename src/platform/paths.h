#pragma once

#include <QString>

/// Path helpers standing in for the Windows path rules of the system:
/// "\" means the native separator, "second character is ':'" means "absolute".
namespace paths {

/// The native separator as one character ("/" here, "\" on Windows).
QChar separator();

/// True when the path ends in a separator (either kind on Windows).
bool endsWithSeparator(const QString &path);

/// Appends the native separator unless the path already ends in one.
QString withTrailingSeparator(const QString &path);

/// Everything up to and including the last separator; empty when there is none.
QString folderPart(const QString &path);

/// The part after the last separator.
QString fileNamePart(const QString &path);

/// True when the path names an absolute location.
bool isAbsolute(const QString &path);

/// Whether file names compare without regard to case on this platform.
bool caseInsensitiveFileSystem();

/// Compares two paths as the file system does.
bool samePath(const QString &a, const QString &b);

/// Converts a native path for display (native separators).
QString toNative(const QString &path);

/// EnsureFolder: appends the separator and makes \a folder the current folder;
/// when it cannot be entered, \a folder becomes \a fallback.
void ensureFolder(QString &folder, const QString &fallback);

}  // namespace paths

/// Twips: 15 per pixel at 96 dpi, scaled by the screen's logical dpi.
namespace twips {
int toPixels(int twips, double logicalDpi = 96.0);
int fromPixels(int pixels, double logicalDpi = 96.0);
}  // namespace twips
