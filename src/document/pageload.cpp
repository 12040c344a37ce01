#include "document/pageload.h"

#include <QTextDocument>
#include <QThread>

namespace pageload {

namespace {
// Text that is decoded whole is laid in about this many characters at a time,
// so that the load can report how far it is and stop when asked.
constexpr qsizetype PieceCharacters = qsizetype(1) << 20;
// Shares of the progress: reading and decoding, then laying the text in.
constexpr int ReadShare = 100;
constexpr int LayShare = 880;

/// Hands \a text over in pieces that never end between CR and LF or inside a surrogate pair.
void inPieces(const QString &text, const std::function<void(QStringView)> &add)
{
    const QStringView all(text);
    qsizetype from = 0;
    while (from < all.size()) {
        qsizetype end = std::min(all.size(), from + PieceCharacters);
        if (end < all.size()) {
            const QChar last = all[end - 1];
            if ((last == u'\r' && all[end] == u'\n') || last.isHighSurrogate())
                ++end;
        }
        add(all.mid(from, end - from));
        from = end;
    }
}
}  // namespace

Page load(const QString &path, const EditorPane::DocumentSetup &setup, std::unique_ptr<QTextDocument> doc,
          QThread *owner, Progress &progress)
{
    if (!doc->thread())
        doc->moveToThread(QThread::currentThread());  // handed over by a thread that let it go
    Page page;
    documentfile::FileBytes file = documentfile::readBytes(path);
    if (file.error != documentfile::ReadError::None) {
        page.error = file.error;
        page.errorText = file.errorText;
        return page;
    }
    page.bytes = file.bytes.size();
    if (progress.cancel) {
        page.cancelled = true;
        return page;
    }
    const documentfile::PieceReading pieces = documentfile::examine(file.bytes);
    documentfile::ReadResult read;
    qsizetype expected = 0;  // characters, about
    if (pieces.possible) {
        page.format = pieces.format;
        expected = file.bytes.size();
    } else {
        read = documentfile::decode(file.bytes);
        file.bytes = QByteArray();
        if (read.error != documentfile::ReadError::None) {
            page.error = read.error;
            page.errorText = read.errorText;
            return page;
        }
        page.format = read.format;
        page.lineEnds = std::move(read.lineEnds);
        expected = read.text.size();
    }
    progress.permille = ReadShare;

    const auto fill = [&](const std::function<void(QStringView)> &add) {
        if (pieces.possible && file.bytes.size() >= LargePageBytes)
            documentfile::decodeInPieces(std::move(file.bytes), add);
        else if (pieces.possible)
            documentfile::decodeInPieces(file.bytes, add);
        else
            inPieces(read.text, add);
    };
    const auto report = [&](qsizetype laid) {
        progress.permille = ReadShare + int(LayShare * std::min<qsizetype>(laid, expected) / std::max<qsizetype>(1, expected));
        return !progress.cancel;
    };
    page.chunkBreaks = EditorPane::fillDocument(*doc, setup, fill, pieces.possible ? pieces.longestLine : -1, report);
    file.bytes = QByteArray();
    read.text = QString();
    if (page.chunkBreaks < 0 || progress.cancel) {
        page.chunkBreaks = 0;
        page.cancelled = true;
        return page;  // the document goes with this thread's stack
    }
    progress.permille = 1000;
    if (owner != QThread::currentThread())
        doc->moveToThread(owner);
    page.document = std::move(doc);
    return page;
}

}  // namespace pageload
