/*
 * Builds the text of a link to a local file from its path. The settings are applied in a fixed
 * order: trim the HTML home folder, add the file scheme, turn backslashes into slashes, then keep
 * only the file name. Each later step sees the result of the earlier ones.
 */
#include "document/locallink.h"

#include "storage/settings.h"
#include "platform/paths.h"

#include <QDir>
#include <QUrl>

namespace {
enum LocalFileReference { FullReference = 0, FileNameOnly = 1, BestTrim = 2 };
constexpr char FileScheme[] = "file:///";
}  // namespace

QString localPathToUrl(const QString &path, const Settings &settings, LocalLinkForm form)
{
    const bool encoded = form == LocalLinkForm::Encoded;
    QString url = path;
    const QString &home = settings.htmlHome;
    // The home prefix is compared case-insensitively: with home "C:\site\", the path
    // "c:\SITE\a.htm" becomes "a.htm".
    if (settings.localFileReference == BestTrim && !home.isEmpty()
        && url.left(home.size()).compare(home, Qt::CaseInsensitive) == 0)
        url.remove(0, home.size());
    if (settings.addFileScheme) {
        if (encoded && QDir::isAbsolutePath(url)) {
            url = QUrl::fromLocalFile(QDir::fromNativeSeparators(url)).toString(QUrl::FullyEncoded);
        } else {
            // A path that begins with the separator already brings the third slash.
            QString scheme = QString::fromLatin1(FileScheme);
            if (!encoded && url.startsWith(u'/'))
                scheme.chop(1);
            url.prepend(scheme);
        }
    }
    if (settings.convertBackslashes)
        url.replace(u'\\', u'/');
    if (settings.localFileReference == FileNameOnly) {
        // With no separator found, cut is -1 and mid(0) keeps the whole text: "a.htm" stays
        // "a.htm", while "dir\a.htm" in Text form gives "a.htm".
        qsizetype cut = encoded ? url.lastIndexOf(u'/') : url.lastIndexOf(paths::separator());
        if (!encoded || paths::separator() == u'\\')
            cut = std::max(cut, url.lastIndexOf(u'\\'));
        url = url.mid(cut + 1);
    }
    return url;
}
