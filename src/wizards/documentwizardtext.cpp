#include "wizards/documentwizardtext.h"

#include "command/tagcase.h"

#include <QStringList>

namespace documentwizardtext {

namespace {
const QString CrLf = QStringLiteral("\r\n");
// The META insides are held one per line in the wizard's multi-line field.
const QString MetaSeparator = CrLf;
// Head items other than the BODY tag after which the reader gives up.
constexpr int HeadItemLimit = 5;

bool startsAt(QStringView text, qsizetype at, QLatin1StringView what)
{
    return text.mid(at, what.size()).compare(what, Qt::CaseInsensitive) == 0;
}

/// The text between \a from and the next \a end (the rest when there is none);
/// \a next is set past the end marker.
QString collect(QStringView text, qsizetype from, QLatin1StringView end, qsizetype &next)
{
    const qsizetype stop = text.indexOf(end, from, Qt::CaseInsensitive);
    if (stop < 0) {
        next = text.size();
        return text.mid(from).toString();
    }
    next = stop + end.size();
    return text.mid(from, stop - from).toString();
}

/// The value after \a key (e.g. BGCOLOR="#) up to the next double quote, or
/// nothing when the key is absent.
bool valueAfter(const QString &bodyTag, QLatin1StringView key, QString &value)
{
    const qsizetype at = bodyTag.indexOf(key, 0, Qt::CaseInsensitive);
    if (at < 0)
        return false;
    const qsizetype from = at + key.size();
    const qsizetype quote = bodyTag.indexOf(u'"', from);
    value = bodyTag.mid(from, quote < 0 ? -1 : quote - from);
    return true;
}

int hexDigit(QChar c)
{
    const char16_t u = c.toUpper().unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return 0;
}
}  // namespace

const PageColours &defaultColours()
{
    static const PageColours colours = {{{192, 192, 192}, {0, 0, 0}, {0, 0, 225}, {225, 0, 225}, {225, 0, 0}}};
    return colours;
}

QString hexText(const PageColour &c)
{
    return QStringLiteral("%1%2%3")
        .arg(c.red, 2, 16, QLatin1Char('0'))
        .arg(c.green, 2, 16, QLatin1Char('0'))
        .arg(c.blue, 2, 16, QLatin1Char('0'))
        .toUpper();
}

PageColour readHexColour(QStringView text)
{
    auto pair = [&](qsizetype at) {
        const int high = at < text.size() ? hexDigit(text[at]) : 0;
        const int low = at + 1 < text.size() ? hexDigit(text[at + 1]) : 0;
        return high * 16 + low;
    };
    return {pair(0), pair(2), pair(4)};
}

DocumentFacts readDocument(const QString &text)
{
    DocumentFacts facts;
    facts.colours = defaultColours();
    const QStringView view(text);
    QString bodyTag;
    QStringList metas;
    bool titleRead = false;
    int headItems = 0;
    qsizetype i = 0;
    while (i < view.size()) {
        if (view[i] != u'<') {
            ++i;
            continue;
        }
        qsizetype next = i + 1;
        if (startsAt(view, i, QLatin1StringView("<TITLE>"))) {
            const QString title = collect(view, i + 7, QLatin1StringView("</TITLE>"), next);
            if (!titleRead)
                facts.title = title;
            titleRead = true;
            ++headItems;
        } else if (startsAt(view, i, QLatin1StringView("<BODY"))) {
            bodyTag = collect(view, i + 5, QLatin1StringView(">"), next);
            i = next;
            break;
        } else if (startsAt(view, i, QLatin1StringView("<META "))) {
            metas << collect(view, i + 6, QLatin1StringView(">"), next);
            ++headItems;
        } else if (startsAt(view, i, QLatin1StringView("</BODY>"))) {
            break;
        } else if (startsAt(view, i, QLatin1StringView("<LINK")) || startsAt(view, i, QLatin1StringView("<BASE HREF"))
                   || startsAt(view, i, QLatin1StringView("<BANNER"))) {
            collect(view, i + 1, QLatin1StringView(">"), next);
            ++headItems;
        }
        i = next;
        if (headItems > HeadItemLimit)
            break;
    }
    facts.meta = metas.join(MetaSeparator);
    facts.fixed = view.left(i).contains(QLatin1StringView("<ISINDEX>"), Qt::CaseInsensitive);

    QString value;
    if (valueAfter(bodyTag, QLatin1StringView("BACKGROUND=\""), value))
        facts.background = value;
    static const std::array<QLatin1StringView, 5> keys = {
        QLatin1StringView("BGCOLOR=\"#"), QLatin1StringView("TEXT=\"#"), QLatin1StringView(" LINK=\"#"),
        QLatin1StringView("VLINK=\"#"), QLatin1StringView("ALINK=\"#")};
    for (size_t k = 0; k < keys.size(); ++k)
        if (valueAfter(bodyTag, keys[k], value))
            facts.colours[k] = readHexColour(value);
    return facts;
}

QString bodyAttributes(const DocumentFacts &facts)
{
    static const std::array<const char *, 5> names = {" BGCOLOR=", " TEXT=", " LINK=", " VLINK=", " ALINK="};
    QString attributes;
    if (!facts.background.isEmpty())
        attributes += QStringLiteral(" BACKGROUND=\"") + facts.background + u'"';
    if (facts.fixed)
        attributes += QStringLiteral(" BGPROPERTIES=FIXED");
    for (size_t k = 0; k < names.size(); ++k) {
        const QString hex = hexText(facts.colours[k]);
        if (hex != hexText(defaultColours()[k]))
            attributes += QString::fromLatin1(names[k]) + QStringLiteral("\"#") + hex + u'"';
    }
    return attributes;
}

namespace {
bool startsWithLineBreak(QStringView text)
{
    return text.startsWith(u'\r') || text.startsWith(u'\n');
}

/// Puts \a line on a line of its own after the first \a marker (any case),
/// or in front of the text when there is none; the line break that already
/// follows the marker ends the new line, so no empty line appears.
void insertLineAfterOrInFront(QString &text, QLatin1StringView marker, const QString &line)
{
    const qsizetype at = text.indexOf(marker, 0, Qt::CaseInsensitive);
    if (at < 0) {
        text.prepend(line + CrLf);
        return;
    }
    const qsizetype end = at + marker.size();
    text.insert(end, CrLf + line + (startsWithLineBreak(QStringView(text).mid(end)) ? QString() : CrLf));
}

/// Drops every run of four CR LF pairs; the character after a dropped run is
/// copied without being tested.
QString dropFourLineBreaks(const QString &text)
{
    const QString four = CrLf.repeated(4);
    QString out;
    out.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        if (QStringView(text).mid(i, 8) == four) {
            i += 8;
            if (i < text.size())
                out += text[i++];
            continue;
        }
        out += text[i++];
    }
    return out;
}
}  // namespace

QString rewriteDocument(const QString &original, const DocumentFacts &facts, bool uppercaseTags)
{
    QString text = original;
    text.remove(QStringLiteral("<ISINDEX>"), Qt::CaseSensitive);
    // Everything the rewrite writes goes through the tag case; the page's own text stays.
    auto tagCase = [uppercaseTags](const QString &written) { return tagcase::normalise(written, uppercaseTags); };
    const QString attributes = bodyAttributes(facts);
    const QString bodyOpen = QStringLiteral("<BODY") + attributes;

    // Every META line of the wizard becomes its own tag where the first META stood.
    const QString metaOpen =
        QStringLiteral("<META ") + QString(facts.meta).replace(MetaSeparator, QStringLiteral(">") + CrLf + QStringLiteral("<META "));

    const QStringView view(text);
    QString out;
    out.reserve(text.size() + 256);
    bool titleUsed = false;
    bool metaUsed = false;
    bool bodyUsed = false;
    qsizetype i = 0;
    while (i < view.size()) {
        if (view[i] != u'<') {
            out += view[i++];
            continue;
        }
        if (!titleUsed && startsAt(view, i, QLatin1StringView("<TITLE>"))) {
            out += tagCase(QStringLiteral("<TITLE>") + facts.title);
            const qsizetype end = text.indexOf(QLatin1StringView("</TITLE>"), i + 7, Qt::CaseInsensitive);
            i = end < 0 ? view.size() : end;
            titleUsed = true;
        } else if (startsAt(view, i, QLatin1StringView("<META "))) {
            const qsizetype end = text.indexOf(u'>', i + 6);
            if (!metaUsed) {
                out += tagCase(metaOpen);
                i = end < 0 ? view.size() : end;
            } else {
                // A further META tag: its text went into the first one's place.
                i = end < 0 ? view.size() : end + 1;
            }
            metaUsed = true;
        } else if (startsAt(view, i, QLatin1StringView("<BODY"))) {
            out += tagCase(bodyOpen);
            const qsizetype end = text.indexOf(u'>', i + 5);
            i = end < 0 ? view.size() : end + 1;
            out += u'>';
            out += view.mid(i);
            i = view.size();
            bodyUsed = true;
        } else {
            out += view[i++];
        }
    }

    if (!facts.meta.isEmpty() && !metaUsed)
        insertLineAfterOrInFront(out, QLatin1StringView("<HTML>"), tagCase(metaOpen + u'>'));
    if (!attributes.isEmpty() && !bodyUsed) {
        // The new body holds an empty line to write in; nothing follows its closing tag.
        const QString body = tagCase(bodyOpen + u'>' + CrLf + CrLf + QStringLiteral("</BODY>"));
        const QLatin1StringView headEnd("</HEAD>");
        const qsizetype at = out.indexOf(headEnd, 0, Qt::CaseInsensitive);
        if (at >= 0)
            out.insert(at + headEnd.size(), CrLf + body);
        else
            out.prepend(body);
    }
    if (!facts.title.isEmpty() && !titleUsed)
        insertLineAfterOrInFront(out, QLatin1StringView("<HEAD>"),
                                 tagCase(QStringLiteral("<TITLE>") + facts.title + QStringLiteral("</TITLE>")));
    return dropFourLineBreaks(out);
}

}  // namespace documentwizardtext
