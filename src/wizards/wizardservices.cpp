/*
 * Holds colour and file-reference helpers shared by the wizards. A colour integer keeps red in its
 * lowest byte, green in the next and blue above that. splitColour and joinColour convert between
 * that integer and ColourParts, and htmlColourText and readColourText convert ColourParts to and
 * from hex text. localPathToUrl shapes a local path according to the settings.
 */
#include "wizards/wizardservices.h"

#include "document/documentfiles.h"
#include "document/settings.h"
#include "platform/paths.h"

#include <QDir>
#include <QUrl>

namespace wizardservices {

namespace {
enum LocalFileReference { FullReference = 0, FileNameOnly = 1, BestTrim = 2 };
constexpr char FileScheme[] = "file:///";

// Anything that is not a hex digit, in either case, reads as 0.
int hexDigit(QChar c)
{
    const int v = QStringLiteral("0123456789ABCDEF").indexOf(c.toUpper());
    return v < 0 ? 0 : v;
}
}  // namespace

QString defaultExtensionFilter(const QString &defaultExtension)
{
    return DocumentFiles::filterText(defaultExtension);
}

ColourParts splitColour(qint64 colour)
{
    // Example: 0xFF8040 gives red 64, green 128 and blue 255; any bits above the third byte are
    // dropped.
    return {int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF)};
}

qint64 joinColour(const ColourParts &parts)
{
    return qint64(parts.blue & 0xFF) << 16 | qint64(parts.green & 0xFF) << 8 | qint64(parts.red & 0xFF);
}

QString htmlColourText(const ColourParts &parts)
{
    // Each part's low byte becomes two upper-case digits, so red 64, green 128 and blue 255 give
    // #4080FF.
    auto pair = [](int v) { return QStringLiteral("%1").arg(v & 0xFF, 2, 16, QLatin1Char('0')).toUpper(); };
    return u'#' + pair(parts.red) + pair(parts.green) + pair(parts.blue);
}

std::optional<ColourParts> readColourText(const QString &text, bool *hadHash)
{
    // Only seven characters led by '#', or exactly six, are read; hadHash is written only when the
    // text passes that test.
    const bool hash = text.size() == 7 && text.startsWith(u'#');
    if (!hash && text.size() != 6)
        return std::nullopt;
    if (hadHash)
        *hadHash = hash;
    const QString digits = hash ? text.mid(1) : text;
    auto pair = [&](int i) { return hexDigit(digits[i]) * 16 + hexDigit(digits[i + 1]); };
    return ColourParts{pair(0), pair(2), pair(4)};
}

QString localPathToUrl(const QString &path, const Settings &settings)
{
    QString url = path;
    const QString &home = settings.htmlHome;
    // Example: home C:/site/ and path c:/SITE/a/b.htm leave a/b.htm, because the prefix is
    // compared without case.
    if (settings.localFileReference == BestTrim && !home.isEmpty()
        && url.left(home.size()).compare(home, Qt::CaseInsensitive) == 0)
        url.remove(0, home.size());
    if (settings.addFileScheme) {
        // A full path becomes one well-formed URL; a trimmed one stays relative to the scheme's root.
        if (QDir::isAbsolutePath(url))
            url = QUrl::fromLocalFile(QDir::fromNativeSeparators(url)).toString(QUrl::FullyEncoded);
        else
            url.prepend(QLatin1String(FileScheme));
    }
    if (settings.convertBackslashes)
        url.replace(u'\\', u'/');
    // This cut runs after the scheme is added, so the scheme goes too; with no separator,
    // lastIndexOf gives -1 and the whole text stays.
    if (settings.localFileReference == FileNameOnly) {
        qsizetype cut = url.lastIndexOf(u'/');
        if (paths::separator() == u'\\')
            cut = std::max(cut, url.lastIndexOf(u'\\'));
        url = url.mid(cut + 1);
    }
    return url;
}

}  // namespace wizardservices
