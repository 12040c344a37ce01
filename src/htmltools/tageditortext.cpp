/*
 * Builds the strings the Tag Editor shows and inserts: the hex colour text, the tag's inner box
 * text, and attribute and colour insertions in the preferred case.
 */
#include "htmltools/tageditortext.h"

namespace tageditortext {

namespace {
QString inCase(const QString &text, bool uppercase) { return uppercase ? text.toUpper() : text.toLower(); }

// Masks to the low byte so any value gives exactly two digits, e.g. 300 becomes "2C".
QString hex2(int value) { return QStringLiteral("%1").arg(value & 0xFF, 2, 16, QLatin1Char('0')).toUpper(); }
}  // namespace

QString colourText(int red, int green, int blue) { return u'#' + hex2(red) + hex2(green) + hex2(blue); }

// Slices off only the first and last characters, without checking that they are "<" and ">".
QString boxText(QStringView tag) { return tag.size() < 2 ? QString() : tag.mid(1, tag.size() - 2).toString(); }

bool isEndTag(QStringView boxText) { return boxText.startsWith(u'/'); }

QString attributeInsertion(const QString &selected, const QString &attribute, bool uppercase)
{
    return selected + u' ' + inCase(attribute, uppercase);
}

QString colourInsertion(const QString &attribute, const QString &colour, bool uppercase)
{
    return u' ' + inCase(attribute, uppercase) + u'"' + colour + u'"';
}

}  // namespace tageditortext
