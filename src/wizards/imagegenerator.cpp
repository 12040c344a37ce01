/*
 * Supplies the image wizard's choice lists and assembles its tag. Attributes are appended in a
 * fixed order, and any option that is empty or at its default is skipped. The requested tag case
 * is applied to the finished tag.
 */
#include "wizards/imagegenerator.h"

#include "command/tagcase.h"

namespace {
constexpr const char *NoBorder = "None";
constexpr const char *DefaultBorder = "2";
constexpr const char *DefaultAlignment = "Default";

QString quoted(const QString &text) { return QLatin1Char('"') + text + QLatin1Char('"'); }
}  // namespace

QStringList imageBorders()
{
    return {QStringLiteral("None"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
            QStringLiteral("5"),    QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8")};
}

QStringList imageAlignments()
{
    return {QStringLiteral("Default"),    QStringLiteral("absbottom"), QStringLiteral("absmiddle"),
            QStringLiteral("baseline"),   QStringLiteral("bleedleft"), QStringLiteral("bleedright"),
            QStringLiteral("bottom"),     QStringLiteral("left"),      QStringLiteral("middle"),
            QStringLiteral("right"),      QStringLiteral("text"),      QStringLiteral("top")};
}

QStringList imageClears() { return {QString(), QStringLiteral("all"), QStringLiteral("left"), QStringLiteral("right")}; }

QStringList imageUnits()
{
    return {QString(), QStringLiteral("default"), QStringLiteral("inch"), QStringLiteral("pixels")};
}

QString generateImage(const ImageOptions &o)
{
    QString html;
    if (!o.link.isEmpty())
        html += QStringLiteral("<A HREF=") + quoted(o.link) + QLatin1Char('>');
    html += o.figure ? QStringLiteral("<FIG") : QStringLiteral("<IMG");
    html += QStringLiteral(" SRC=") + quoted(o.url);
    if (!o.lowSrc.isEmpty())
        html += QStringLiteral(" LOWSRC=") + quoted(o.lowSrc);
    if (!o.alt.isEmpty())
        html += QStringLiteral(" ALT=") + quoted(o.alt);
    // None becomes 0, and both an empty border and the default 2 are left out. For example, None
    // gives BORDER=0, 2 gives nothing and 5 gives BORDER=5.
    const QString border = o.border == QLatin1String(NoBorder) ? QStringLiteral("0") : o.border;
    if (!border.isEmpty() && border != QLatin1String(DefaultBorder))
        html += QStringLiteral(" BORDER=") + border;
    // Each entry refers to a string inside o, so the table is valid only during this call; the
    // size attributes come out in table order.
    const struct {
        const char *name;
        const QString &value;
    } sizes[] = {{" WIDTH=", o.width}, {" HEIGHT=", o.height}, {" HSPACE=", o.hspace}, {" VSPACE=", o.vspace}};
    for (const auto &size : sizes) {
        if (!size.value.isEmpty())
            html += QLatin1String(size.name) + size.value;
    }
    // Default is the first entry of imageAlignments and writes no ALIGN attribute.
    if (!o.alignment.isEmpty() && o.alignment != QLatin1String(DefaultAlignment))
        html += QStringLiteral(" ALIGN=") + o.alignment;
    if (!o.clear.isEmpty())
        html += QStringLiteral(" CLEAR=") + o.clear;
    // Only the three listed units write an attribute, with inch written as UNITS=en; the empty
    // first entry of imageUnits writes nothing.
    if (o.units == QLatin1String("default"))
        html += QStringLiteral(" UNITS=default");
    else if (o.units == QLatin1String("inch"))
        html += QStringLiteral(" UNITS=en");
    else if (o.units == QLatin1String("pixels"))
        html += QStringLiteral(" UNITS=pixels");
    if (o.imageMap)
        html += QStringLiteral(" ISMAP");
    html += QLatin1Char('>');
    // Closing the link uses the same test as opening it, so the anchor tags always come in a pair.
    if (!o.link.isEmpty())
        html += QStringLiteral("</A>");
    return tagcase::normalise(html, o.uppercaseTags);
}

QString quickImage() { return QStringLiteral("<IMG SRC=\"\" ALT=\"_IMAGE_\">"); }
