#pragma once

#include <QString>
#include <QStringView>

/// The texts the tag editor builds; the dialog only collects the input.
namespace tageditortext {

/// The HTML colour text: "#" and red, green, blue as two upper-case hex digits each.
QString colourText(int red, int green, int blue);

/// What the editor's text box shows for \a tag: the tag without its first and last character.
QString boxText(QStringView tag);

/// True when the box holds an end tag (its text starts with "/").
bool isEndTag(QStringView boxText);

/// The double-clicked attribute's insertion: the selected text, a space and
/// the attribute in the preferred case.
QString attributeInsertion(const QString &selected, const QString &attribute, bool uppercase);

/// The colour insertion: a space, the attribute name in the preferred case and
/// the colour text in double quotes.
QString colourInsertion(const QString &attribute, const QString &colour, bool uppercase);

}  // namespace tageditortext
