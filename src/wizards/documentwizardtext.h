#pragma once

#include <QString>
#include <array>

/// One page colour as red, green and blue, 0 to 255 each.
struct PageColour {
    int red = 0;
    int green = 0;
    int blue = 0;
    friend bool operator==(const PageColour &, const PageColour &) = default;
};

/// The five page colours in their fixed order: background, text, standard
/// link, visited link, active link.
using PageColours = std::array<PageColour, 5>;

/// What the document wizard reads from, and writes back into, a page.
struct DocumentFacts {
    QString title;
    QString meta;  // the insides of the META tags, one per line
    QString background;
    bool fixed = false;
    PageColours colours;
};

namespace documentwizardtext {

/// The "Normal" colours: C0C0C0, 000000, 0000E1, E100E1, E10000.
const PageColours &defaultColours();

/// The six upper-case hexadecimal digits of a colour ("C0C0C0").
QString hexText(const PageColour &colour);

/// A colour text read as hexadecimal pairs (red, green, blue); digits of
/// either case count, any other character (and a missing one) counts as 0.
PageColour readHexColour(QStringView text);

/// Reads the title, META text, background, "Fixed" and colours of a page;
/// colours the page does not give keep their defaults.
DocumentFacts readDocument(const QString &text);

/// The BODY attributes for \a facts, each with its leading blank, in the fixed
/// order; colours equal to their defaults add nothing.
QString bodyAttributes(const DocumentFacts &facts);

/// The page rewritten with \a facts: TITLE, META and BODY filled in place (or
/// added where the page has none), ISINDEX tags removed, runs of four line
/// breaks dropped. LINK tags are the user's and stay.
QString rewriteDocument(const QString &text, const DocumentFacts &facts, bool uppercaseTags);

}  // namespace documentwizardtext
