/*
 * Builds and writes the temporary preview copies of a document. previewFolder picks the folder,
 * while nextCounter and fileName make a name from the shared counter. write ties these together:
 * it advances the counter held in PreviewState, removes older copies with the same prefix, and
 * then writes the encoded text.
 */
#include "output/previewcopy.h"

#include "storage/documentfile.h"
#include "platform/paths.h"

#include <QDir>
#include <QFile>

namespace previewcopy {

QString previewFolder(const QString &caption, const QString &programFolder)
{
    // Untitled captions ("Untitled:2") and anything else that is no absolute
    // path have no folder of their own.
    if (!paths::isAbsolute(caption))
        return paths::withTrailingSeparator(programFolder);
    const QString folder = paths::folderPart(QDir::toNativeSeparators(caption));
    // An absolute caption whose folder part comes out empty still falls back to the program
    // folder.
    return folder.isEmpty() ? paths::withTrailingSeparator(programFolder) : folder;
}

// Saturates at LastCounter: 32766 gives 32767, and 32767 stays 32767, so every later copy reuses
// that name.
int nextCounter(int counter) { return counter >= LastCounter ? LastCounter : counter + 1; }

QString fileName(const QString &prefix, int counter, bool fixedName)
{
    const QString stem = fixedName ? QString::fromLatin1(FixedName)
                                   : QStringLiteral("%1").arg(counter, 5, 10, QLatin1Char('0'));
    return prefix + stem + QString::fromLatin1(Extension);
}

QString write(PreviewState &state, const CopyRequest &request)
{
    state.counter = nextCounter(state.counter);
    state.path = request.folder + fileName(request.prefix, state.counter, request.fixedName);

    const Qt::CaseSensitivity cs = paths::caseInsensitiveFileSystem() ? Qt::CaseInsensitive : Qt::CaseSensitive;
    QDir folder(request.folder);
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
    // Every file starting with the prefix is removed before writing, including one already at the
    // new path; the case rule follows the file system.
    for (const QString &name : names)
        if (name.startsWith(request.prefix, cs))
            QFile::remove(folder.filePath(name));

    DocumentFormat format = request.format;
    const QByteArray bytes = documentfile::encode(request.text + lineends::text(format.lineEnd), format);
    documentfile::writeAtomically(state.path, bytes, nullptr);
    return state.path;
}

}  // namespace previewcopy
