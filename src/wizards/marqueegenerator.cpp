/*
 * Builds a MARQUEE element from the wizard's options and supplies the behavior and loop choices
 * the dialog lists. Attributes are appended in a fixed order, each one only when its field calls
 * for it. The text goes between the tags unchanged, and the result is passed to tagcase::normalise
 * for the preferred tag case.
 */
#include "wizards/marqueegenerator.h"

#include "command/tagcase.h"
#include "wizards/fieldvalue.h"

namespace {
constexpr const char *Unlimited = "Unlimited";
}  // namespace

QStringList marqueeBehaviors()
{
    return {QStringLiteral("Scroll off the page"), QStringLiteral("Scroll to the edge of the page"),
            QStringLiteral("Scroll back and forth in the page")};
}

QStringList marqueeLoops()
{
    QStringList loops{QString::fromLatin1(Unlimited)};
    for (int i = 1; i <= 10; ++i)
        loops << QString::number(i);
    return loops;
}

QString generateMarquee(const MarqueeOptions &o)
{
    QString html = QStringLiteral("<MARQUEE");
    switch (o.alignment) {
    case MarqueeOptions::Alignment::Top: html += QStringLiteral(" align=top"); break;
    case MarqueeOptions::Alignment::Middle: html += QStringLiteral(" align=middle"); break;
    case MarqueeOptions::Alignment::Bottom: html += QStringLiteral(" align=bottom"); break;
    case MarqueeOptions::Alignment::None: break;
    }
    // Behaviors map by position in marqueeBehaviors(). For example, "Scroll to the edge of the
    // page" is index 1 and gives behavior=slide. An empty or unknown choice gives -1 and no
    // attribute.
    static const char *const behaviors[] = {" behavior=scroll", " behavior=slide", " behavior=alternate"};
    const qsizetype behavior = marqueeBehaviors().indexOf(o.behavior);
    if (behavior >= 0)
        html += QLatin1String(behaviors[behavior]);
    // "Unlimited" becomes loop=infinite. Any other non-empty text, listed or typed, is copied as
    // it is, so "3" gives loop=3.
    if (o.loop == QLatin1String(Unlimited))
        html += QStringLiteral(" loop=infinite");
    else if (!o.loop.isEmpty())
        html += QStringLiteral(" loop=") + o.loop;
    html += o.right ? QStringLiteral(" direction=right") : QStringLiteral(" direction=left");
    // An empty field adds nothing. A value gets % only when percent is set, so height "50" with
    // Percent gives height=50%.
    auto attribute = [&html](const char *name, const QString &value, bool percent) {
        if (value.isEmpty())
            return;
        html += QLatin1String(name) + value;
        if (percent)
            html += QLatin1Char('%');
    };
    attribute(" scrollamount=", o.scrollStep, false);
    attribute(" scrolldelay=", o.delay, false);
    attribute(" height=", o.height, o.percent);
    attribute(" width=", o.width, o.percent);
    attribute(" hspace=", o.hspace, false);
    attribute(" vspace=", o.vspace, false);
    const QColor &text = o.textColour;
    // Colours are written only when they differ from the dialog's starting colours, black (0,0,0)
    // for the text and 192,192,192 for the background. Pure black text or that grey background
    // therefore adds no attribute.
    if (text.red() != 0 || text.green() != 0 || text.blue() != 0)
        html += QStringLiteral(" color=") + fieldvalue::htmlColour(text.red(), text.green(), text.blue());
    const QColor &back = o.backColour;
    if (back.red() != 192 || back.green() != 192 || back.blue() != 192)
        html += QStringLiteral(" bgcolor=") + fieldvalue::htmlColour(back.red(), back.green(), back.blue());
    html += QLatin1Char('>') + o.text + QStringLiteral("</MARQUEE>");
    return tagcase::normalise(html, o.uppercaseTags);
}
