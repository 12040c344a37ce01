/*
 * Builds the text that goes around the wrapped selection, nested as FONT outermost, then the style
 * tags, then a NOBR carrying the background. The closing part undoes them in reverse, and both
 * parts are put in the chosen tag case last.
 */
#include "wizards/fontgenerator.h"

#include "command/tagcase.h"
#include "wizards/fieldvalue.h"

namespace {
constexpr const char *NormalSize = "Norm";
constexpr const char *NormalFace = "Normal";
}  // namespace

QStringList fontSizes()
{
    return {QStringLiteral("-7"), QStringLiteral("-6"), QStringLiteral("-5"), QStringLiteral("-4"), QStringLiteral("-3"),
            QStringLiteral("-2"), QStringLiteral("-1"), QStringLiteral("Norm"), QStringLiteral("+1"), QStringLiteral("+2"),
            QStringLiteral("+3"), QStringLiteral("+4"), QStringLiteral("+5"), QStringLiteral("+6"), QStringLiteral("+7")};
}

FontParts generateFont(const FontOptions &o)
{
    const bool sized = !o.size.isEmpty() && o.size != QLatin1String(NormalSize);
    // Pure black text, all components 0, writes no COLOR. Example: size "+2" and red 255 open
    // <FONT SIZE=+2 COLOR="#FF0000">.
    const bool coloured = o.red > 0 || o.green > 0 || o.blue > 0;
    const bool faced = !o.face.isEmpty() && o.face != QLatin1String(NormalFace);
    const bool background = !o.background.isEmpty();
    const bool useFont = coloured || (background && o.background != QLatin1String("#000000")) || sized || faced;

    FontParts parts;
    if (useFont) {
        parts.opening = QStringLiteral("<FONT");
        if (sized)
            parts.opening += QStringLiteral(" SIZE=") + o.size;
        if (coloured)
            parts.opening += QStringLiteral(" COLOR=\"") + fieldvalue::htmlColour(o.red, o.green, o.blue)
                             + QLatin1Char('"');
        if (faced)
            parts.opening += QStringLiteral(" FACE=\"") + o.face + QLatin1Char('"');
        parts.opening += QLatin1Char('>');
    }
    // The table order is the opening order; the closing loop walks it backwards so tags nest, e.g.
    // bold and italic give <B><I> and </I></B>.
    const struct {
        bool on;
        const char *tag;
    } styles[] = {{o.bold, "B"},          {o.italic, "I"},       {o.underline, "U"},
                  {o.emphasized, "EM"},   {o.strong, "STRONG"},  {o.blinking, "BLINK"},
                  {o.superscript, "SUP"}, {o.subscript, "SUB"},  {o.big, "BIG"},
                  {o.small, "SMALL"}};
    for (const auto &style : styles) {
        if (style.on)
            parts.opening += QLatin1Char('<') + QLatin1String(style.tag) + QLatin1Char('>');
    }
    // NOBR opens after the styles and closes before them, so it sits innermost.
    if (background) {
        parts.opening += QStringLiteral("<NOBR STYLE=\"BACKGROUND: ") + o.background + QStringLiteral("\">");
        parts.closing = QStringLiteral("</NOBR>");
    }
    for (auto it = std::rbegin(styles); it != std::rend(styles); ++it) {
        if (it->on)
            parts.closing += QStringLiteral("</") + QLatin1String(it->tag) + QLatin1Char('>');
    }
    if (useFont)
        parts.closing += QStringLiteral("</FONT>");
    // Tag case is applied once, to each finished part, per o.uppercaseTags.
    parts.opening = tagcase::normalise(parts.opening, o.uppercaseTags);
    parts.closing = tagcase::normalise(parts.closing, o.uppercaseTags);
    return parts;
}
