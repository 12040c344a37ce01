/*
 * Builds HR tags from RuleOptions, adding each attribute only when its field is set and inserting
 * the values unquoted, then applies the tag-case setting.
 */
#include "wizards/rulegenerator.h"

#include "command/tagcase.h"

namespace {
constexpr const char *NoAlignment = "None";
}  // namespace

QStringList ruleAlignments()
{
    return {QString::fromLatin1(NoAlignment), QStringLiteral("Left"), QStringLiteral("Center"), QStringLiteral("Right")};
}

QStringList ruleThicknesses()
{
    // The empty first item stands for no SIZE.
    QStringList items{QString()};
    for (int i = 1; i <= 10; ++i)
        items << QString::number(i);
    return items;
}

QString generateRule(const RuleOptions &o)
{
    QString html = QStringLiteral("<HR");
    if (!o.width.isEmpty())
        html += QStringLiteral(" WIDTH=") + o.width + (o.percent ? QStringLiteral("%") : QString());
    if (!o.alignment.isEmpty() && o.alignment != QLatin1String(NoAlignment))
        html += QStringLiteral(" ALIGN=") + o.alignment;
    if (!o.thickness.isEmpty())
        html += QStringLiteral(" SIZE=") + o.thickness;
    if (o.noShade)
        html += QStringLiteral(" NOSHADE");
    html += QLatin1Char('>');
    return tagcase::normalise(html, o.uppercaseTags);
}

QString quickRule(bool uppercaseTags) { return tagcase::normalise(QStringLiteral("<HR>"), uppercaseTags); }
