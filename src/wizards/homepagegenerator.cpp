/*
 * Fills a home page template from what the home page wizard collected. buildPieces turns the
 * options into one HTML piece per placeholder. substitute replaces each placeholder in the
 * template with its piece in a single left-to-right pass, and generateHomePage then applies the
 * tag case. readDescription pulls the template's descriptive fields from fixed character
 * positions.
 */
#include "wizards/homepagegenerator.h"

#include "command/tagcase.h"

namespace homepagegenerator {

namespace {
// The order must match the Placeholder enum, because placeholderText and substitute both index
// this array by the enum's value.
constexpr std::array<const char *, 12> PlaceholderTexts = {
    "@!TITLE!@", "@!TODAY!@", "@!HEADING!@", "@!BACKGROUND!@", "@!PICTURE!@", "@!TEXT!@",
    "@!UPDATED!@", "@!EMAIL!@", "@!LINK1!@", "@!LINK2!@", "@!LINK3!@", "@!AUTHOR!@"};

const QString CrLf = QStringLiteral("\r\n");

/// The piece between the centring tags when \a centre is on.
QString centred(bool centre, const QString &inner)
{
    return centre ? QStringLiteral("<CENTER>") + inner + QStringLiteral("</CENTER>") : inner;
}

QString quoted(const QString &s) { return u'"' + s + u'"'; }

/// Characters \a from to \a to (1-based, inclusive) of \a text, as far as it reaches.
QString positions(const QString &text, int from, int to) { return text.mid(from - 1, to - from + 1); }
}  // namespace

QString placeholderText(Placeholder placeholder) { return QString::fromLatin1(PlaceholderTexts[size_t(placeholder)]); }

TemplateDescription readDescription(const QString &templateText)
{
    return {positions(templateText, 81, 100), positions(templateText, 103, 119), positions(templateText, 122, 145)};
}

std::array<QString, 12> buildPieces(const HomePageOptions &o, const QString &now)
{
    // Pieces start empty, so a field left blank removes its placeholder from the page.
    std::array<QString, 12> p;
    auto set = [&p](Placeholder which, const QString &text) { p[size_t(which)] = text; };
    set(Placeholder::Title, o.title);
    set(Placeholder::Today, now);
    if (!o.heading.isEmpty())
        set(Placeholder::Heading, centred(o.centreHeading, o.heading));
    if (!o.background.isEmpty())
        set(Placeholder::Background, QStringLiteral("BACKGROUND=") + quoted(o.background));
    if (!o.picture.isEmpty())
        set(Placeholder::Picture,
            centred(o.centrePicture, QStringLiteral("<IMG SRC=") + quoted(o.picture) + QStringLiteral(" BORDER=0>")));
    if (!o.text.isEmpty()) {
        QString text = o.text;
        // A <BR> is put before each CR LF so the line breaks show in the browser. Example:
        // "a\r\nb" becomes "a<BR>\r\nb".
        text.replace(CrLf, QStringLiteral("<BR>") + CrLf);
        set(Placeholder::Text, centred(o.centreText, text));
    }
    if (o.updated)
        set(Placeholder::Updated,
            centred(o.centreContact, QStringLiteral("Page Last Updated : ") + now + QStringLiteral("<BR>")));
    if (!o.email.isEmpty())
        set(Placeholder::Email, centred(o.centreContact, QStringLiteral("E-Mail Me At : <A HREF=\"mailto:") + o.email
                                                            + QStringLiteral("\">") + o.email
                                                            + QStringLiteral("</A><BR>")));
    // Link i fills slot Link1 to Link3. A link without text is dropped even when it has a URL,
    // while one with text but no URL still gets an empty HREF.
    const Placeholder linkSlots[] = {Placeholder::Link1, Placeholder::Link2, Placeholder::Link3};
    for (size_t i = 0; i < o.links.size(); ++i) {
        const HomePageLink &link = o.links[i];
        if (!link.text.isEmpty())
            set(linkSlots[i], centred(o.centreLinks, QStringLiteral("<A HREF=") + quoted(link.url) + u'>' + link.text
                                                         + QStringLiteral("</A>")));
    }
    if (!o.author.isEmpty())
        set(Placeholder::Author, centred(o.centreContact, o.author + QStringLiteral("<BR>")));
    return p;
}

QString substitute(const QString &templateText, const std::array<QString, 12> &pieces)
{
    QString page;
    // The page is usually about as long as the template, so its buffer is reserved up front.
    page.reserve(templateText.size());
    const QStringView text(templateText);
    qsizetype p = 0;
    while (p < text.size()) {
        bool matched = false;
        // Only an '@' can start a placeholder. Each placeholder is tried in enum order, and the
        // first match is replaced whole and skipped past. Example: "x@!TITLE!@y" with title "Hi"
        // gives "xHiy"; a lone '@' is copied as it is.
        if (text[p] == u'@') {
            for (size_t i = 0; i < PlaceholderTexts.size(); ++i) {
                const QLatin1StringView placeholder(PlaceholderTexts[i]);
                if (text.mid(p).startsWith(placeholder)) {
                    page += pieces[i];
                    p += placeholder.size();
                    matched = true;
                    break;
                }
            }
        }
        if (!matched)
            page += text[p++];
    }
    return page;
}

QString generateHomePage(const QString &templateText, const HomePageOptions &options, const QString &now)
{
    return tagcase::normalise(substitute(templateText, buildPieces(options, now)), options.uppercaseTags);
}

}  // namespace homepagegenerator
