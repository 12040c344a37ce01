#pragma once

#include <QString>

struct Settings;

/// The two forms of link text made from a local path. They differ in two
/// places only:
/// - "Add file:///" on an absolute path: Text puts the scheme before the path
///   as written (one slash fewer when the path begins with "/"); Encoded makes
///   one well-formed, percent-encoded URL of it ("a b.htm" becomes "a%20b.htm").
///   A relative path gets "file:///" before it in both.
/// - "Filename only": Text keeps what follows the last native separator or
///   "\"; Encoded what follows the last "/" (or "\" where that is the native
///   separator).
enum class LocalLinkForm {
    Text,     // the side bar's drag texts
    Encoded,  // the wizards' URL fields
};

/// LocalPathToUrl: the link text for a local file path under the local file
/// conversion settings (trim the HTML home folder, add "file:///", turn "\"
/// into "/", keep the file name only), in the given form.
QString localPathToUrl(const QString &path, const Settings &settings, LocalLinkForm form);
