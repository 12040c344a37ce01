/*
 * Splits, joins and compares path strings by the platform's separator rules (both slashes on
 * Windows, '/' elsewhere), enters folders, and converts twips to pixels.
 */
#include "platform/paths.h"

#include <QDir>
#include <cmath>

namespace paths {

QChar separator() { return QDir::separator(); }

static bool isSeparator(QChar c)
{
#ifdef Q_OS_WIN
    return c == u'\\' || c == u'/';
#else
    return c == u'/';
#endif
}

bool endsWithSeparator(const QString &path) { return !path.isEmpty() && isSeparator(path.back()); }

QString withTrailingSeparator(const QString &path)
{
    return endsWithSeparator(path) ? path : path + separator();
}

QString folderPart(const QString &path)
{
    // Scans from the end, so 'a/b/c.txt' gives 'a/b/' here and 'c.txt' from fileNamePart; with no
    // separator the folder is empty and the name is the whole path.
    for (qsizetype i = path.size() - 1; i >= 0; --i)
        if (isSeparator(path.at(i)))
            return path.left(i + 1);
    return {};
}

QString fileNamePart(const QString &path)
{
    return path.mid(folderPart(path).size());
}

bool isAbsolute(const QString &path) { return !path.isEmpty() && QDir::isAbsolutePath(path); }

bool caseInsensitiveFileSystem()
{
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    return true;
#else
    return false;
#endif
}

bool samePath(const QString &a, const QString &b)
{
    return a.compare(b, caseInsensitiveFileSystem() ? Qt::CaseInsensitive : Qt::CaseSensitive) == 0;
}

QString toNative(const QString &path) { return QDir::toNativeSeparators(path); }

void ensureFolder(QString &folder, const QString &fallback)
{
    folder = withTrailingSeparator(folder);
    // QDir::setCurrent changes the process's working folder; the fallback is taken as it is,
    // neither entered nor given a separator.
    if (folder.isEmpty() || !QDir::setCurrent(folder))
        folder = fallback;
}

}  // namespace paths

namespace twips {
// At 96 dpi, 1440 twips are 96 pixels; at 144 dpi they are 144.
int toPixels(int t, double dpi) { return int(std::lround(t / 15.0 * dpi / 96.0)); }
int fromPixels(int px, double dpi) { return int(std::lround(px * 15.0 * 96.0 / dpi)); }
}  // namespace twips
