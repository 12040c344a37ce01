#pragma once

#include "storage/documentformat.h"

#include <QFileDevice>
#include <QString>
#include <QStringList>

#include <optional>

/// The preview copies: temporary files holding a document's current text,
/// written next to the document so that its relative links and images resolve.
namespace previewcopy {

constexpr const char *QuickViewPrefix = "!P$";
constexpr const char *BrowserPrefix = "!H$";
constexpr const char *FixedName = "prevw";
constexpr const char *Extension = ".htm";
constexpr int FirstCounter = 10001;
constexpr int LastCounter = 32767;

/// The quick-view copies this run wrote: each is removed when the window or
/// document that shows it closes (discard), and those left when the run ends.
class QuickViewCopies
{
public:
    QuickViewCopies() = default;
    QuickViewCopies(const QuickViewCopies &) = delete;
    QuickViewCopies &operator=(const QuickViewCopies &) = delete;
    ~QuickViewCopies();

    void add(const QString &path);
    /// Removes the copy at \a path when it is one of this run's; other files stay.
    void discard(const QString &path);

private:
    QStringList m_paths;
};

/// The application-wide preview counter and the path of the last copy written.
struct PreviewState {
    int counter = FirstCounter;
    QString path;
    QuickViewCopies quickViewCopies;
};

/// The folder a document's preview copies go to: the folder of its file when
/// the caption is an absolute path, else (untitled documents) the program folder.
/// The result ends in the native separator.
QString previewFolder(const QString &caption, const QString &programFolder);

/// The counter after one more copy: one up, staying at the largest value once there.
int nextCounter(int counter);

/// The file name of a copy: prefix + five digits + ".htm", or prefix + "prevw.htm".
QString fileName(const QString &prefix, int counter, bool fixedName);

/// What a preview copy is made of.
struct CopyRequest {
    QString folder;   // ends in a separator
    QString prefix;   // QuickViewPrefix or BrowserPrefix
    QString text;     // the document's file text (its own line ends)
    bool fixedName = false;
    DocumentFormat format;  // the document's own encoding
    /// The document file's permissions, which the copy takes (a private page
    /// stays private); none for an untitled document.
    std::optional<QFileDevice::Permissions> permissions;
};

/// WritePreviewCopy: advances the counter, deletes the earlier copies of the
/// same kind in the folder, writes the text followed by a line end (the
/// document's own, CR LF for most) in the document's encoding and with its
/// permissions, and records the path in \a state (a quick-view copy also in
/// its list of copies to remove). Returns the path; file errors are ignored
/// (the viewer then reports a missing page).
QString write(PreviewState &state, const CopyRequest &request);

}  // namespace previewcopy
