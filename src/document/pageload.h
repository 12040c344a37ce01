#pragma once

#include "document/editorpane.h"
#include "storage/documentfile.h"

#include <QString>
#include <atomic>
#include <memory>

class QTextDocument;
class QThread;

/// Reading a page from its file into a text document of its own, ready for
/// an editor pane to take (EditorPane::adoptDocument). It runs in any thread:
/// the window's thread stays free to paint and to hear Esc while a large page
/// is read in another.
namespace pageload {

/// From this size on, a page gives its bytes back as they are decoded, and
/// the heap's free pages go back to the system once it is open: for a smaller
/// page the memory saved is not worth the time.
inline constexpr qint64 LargePageBytes = qint64(32) << 20;

/// Shared with the thread that waits: how far the load has come, and a request to stop.
struct Progress {
    std::atomic<int> permille{0};
    std::atomic<bool> cancel{false};
};

struct Page {
    documentfile::ReadError error = documentfile::ReadError::None;
    QString errorText;
    bool cancelled = false;
    DocumentFormat format;
    lineends::Record lineEnds;
    /// The text, living in the thread given to load(); empty on error or cancel.
    std::unique_ptr<QTextDocument> document;
    int chunkBreaks = 0;
    qint64 bytes = 0;  // the file's size
};

/// Reads the file at \a path and lays its text out for a pane with \a setup
/// into \a document, new and empty (PaneLayout::newDocument), living in the
/// calling thread or in none; the document is handed to \a owner (the thread
/// that will show it). Cancelled through \a progress, it returns no document
/// and nothing else changes.
Page load(const QString &path, const EditorPane::DocumentSetup &setup, std::unique_ptr<QTextDocument> document,
          QThread *owner, Progress &progress);

}  // namespace pageload
