#pragma once

#include "storage/documentformat.h"

#include <QString>

/// The preview copies: temporary files holding a document's current text,
/// written next to the document so that its relative links and images resolve.
namespace previewcopy {

constexpr const char *QuickViewPrefix = "!P$";
constexpr const char *BrowserPrefix = "!H$";
constexpr const char *FixedName = "prevw";
constexpr const char *Extension = ".htm";
constexpr int FirstCounter = 10001;
constexpr int LastCounter = 32767;

/// The application-wide preview counter and the path of the last copy written.
struct PreviewState {
    int counter = FirstCounter;
    QString path;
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
};

/// WritePreviewCopy: advances the counter, deletes the earlier copies of the
/// same kind in the folder, writes the text followed by a line end (the
/// document's own, CR LF for most) in the document's encoding and records the path in \a state. Returns the path; file errors are
/// ignored (the viewer then reports a missing page).
QString write(PreviewState &state, const CopyRequest &request);

}  // namespace previewcopy
