/*
 * Provides the window-free wizard helpers: a default-extension file filter built by the document
 * file handler, and conversions of a colour between the platform value, three parts and "#RRGGBB"
 * text. Reading the text that htmlColourText writes gives back the same parts when each part is 0
 * to 255.
 */
#include "dialogs/wizardservices.h"

#include "document/documentfiles.h"
#include "platform/colourvalue.h"

namespace wizardservices {

namespace {
int hexDigit(QChar c)
{
    // Upper-casing first lets 'a' to 'f' match; any other character, such as 'G', gives 0 instead
    // of failing.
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
    const QColor c = colourvalue::toQColor(std::int32_t(colour & 0xFFFFFF));
    return {c.red(), c.green(), c.blue()};
}

qint64 joinColour(const ColourParts &parts)
{
    // Each part is masked to its low 8 bits, so 256 becomes 0 and the QColor always gets values in
    // range.
    return colourvalue::fromQColor(QColor(parts.red & 0xFF, parts.green & 0xFF, parts.blue & 0xFF));
}

QString htmlColourText(const ColourParts &parts)
{
    auto pair = [](int v) { return QStringLiteral("%1").arg(v & 0xFF, 2, 16, QLatin1Char('0')).toUpper(); };
    return u'#' + pair(parts.red) + pair(parts.green) + pair(parts.blue);
}

std::optional<ColourParts> readColourText(const QString &text, bool *hadHash)
{
    // A '#' counts only in seven-character text; "#12345" is six characters, so it is read as
    // digits, and red becomes hexDigit('#') * 16 + 1 = 1.
    const bool hash = text.size() == 7 && text.startsWith(u'#');
    if (!hash && text.size() != 6)
        return std::nullopt;
    if (hadHash)
        *hadHash = hash;
    const QString digits = hash ? text.mid(1) : text;
    // Two digits per part, from the left: "1A2B3C" gives red 0x1A = 26, green 0x2B = 43 and blue
    // 0x3C = 60.
    auto pair = [&](int i) { return hexDigit(digits[i]) * 16 + hexDigit(digits[i + 1]); };
    return ColourParts{pair(0), pair(2), pair(4)};
}

}  // namespace wizardservices
