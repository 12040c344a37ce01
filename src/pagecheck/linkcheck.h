#pragma once

#include "pagecheck/problem.h"

#include <QStringView>
#include <atomic>
#include <vector>

namespace pagecheck {

constexpr const char *MissingFileText = "broken link \"%1\": no such file";
constexpr const char *MissingAnchorText = "broken link \"%1\": no anchor \"%2\"";
constexpr const char *RemoteLinkText = "remote link \"%1\" not checked";
constexpr const char *UntitledPageText = "links to local files not checked: the page has no file name yet";

/// Checks every HREF, SRC, BACKGROUND and ACTION value of the page that
/// names a local file (a relative path, an absolute one or a "file:" URL,
/// relative to the BASE HREF when the page has one, else to the page's own
/// folder) against the disk, as case-sensitively as the file system is, and
/// every "#name" against the NAME and ID values of the page, or of the other
/// local HTML page it names. Remote links are listed once each as not
/// checked; nothing goes to the network. \a documentPath is the page's file,
/// empty for an untitled page (its relative links are then not checked).
/// The problems carry their offsets; their lines and columns are left to the caller.
std::vector<Problem> checkLinks(QStringView text, const QString &documentPath,
                                const std::atomic<bool> *cancel = nullptr);

}  // namespace pagecheck
