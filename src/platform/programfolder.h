#pragma once

#include <QString>

/// Where the program keeps its data files (settings, dictionaries, macros ...).
namespace programfolder {

/// Resolves the program folder: VORNIC_HOME when set; else the executable's
/// folder when it is writable and holds setupinfo.ini (portable install); else
/// the per-user data folder. The result always ends in the native separator.
/// The folder is created when missing.
QString resolve();

/// The folder of shipped data files (data/ beside the executable, or the
/// install's share folder); empty when none is found.
QString shippedDataFolder();

/// Copies every shipped data file that is missing in \a folder into it.
/// Existing files are never overwritten.
void seed(const QString &folder, const QString &shipped = shippedDataFolder());

}  // namespace programfolder
