#include "htmltools/rtfscan.h"

#include "storage/documentfile.h"

#include <QStringDecoder>

#include <algorithm>

namespace rtfscan {
namespace {

constexpr int DefaultCodePage = 1252;
constexpr char16_t NoBreakSpace = 0x00A0;
constexpr char16_t NonBreakingHyphen = 0x2011;
// A control word has at most 32 letters and a parameter of at most 10 digits.
constexpr int MaxWordLetters = 32;
constexpr int MaxParameterDigits = 10;

const QString LineBreak = QStringLiteral("<BR>\r\n");
const QString Tab = QStringLiteral("<TAB>");
const QString ListItem = QStringLiteral("<LI>");

struct FontSize {
    int halfPoints;
    const char *tag;
};
constexpr FontSize FontSizes[] = {
    {16, "<FONT SIZE=-2"}, {18, "<FONT SIZE=-1"}, {22, "<FONT"},         {24, "<FONT SIZE=+1"},
    {28, "<FONT SIZE=+1"}, {32, "<FONT SIZE=+2"}, {36, "<FONT SIZE=+2"}, {40, "<FONT SIZE=+3"},
    {44, "<FONT SIZE=+3"}, {48, "<FONT SIZE=+4"}, {52, "<FONT SIZE=+5"}, {56, "<FONT SIZE=+6"},
    {72, "<FONT SIZE=+7"}, {96, "<FONT SIZE=+7"}, {144, "<FONT SIZE=+8"},
};

/// Groups whose text is not part of the document: tables, document
/// information, pictures, page furniture, list and field instructions.
constexpr const char *SkippedDestinations[] = {
    "fonttbl", "stylesheet", "info", "pict", "object", "objdata", "header", "headerl", "headerr", "headerf",
    "footer", "footerl", "footerr", "footerf", "footnote", "listtable", "listoverridetable", "revtbl", "rsidtbl",
    "filetbl", "pn", "pntxta", "pntxtb", "xe", "tc", "txe", "userprops", "private", "themedata",
    "colorschememapping", "datastore", "latentstyles", "generator", "nonshppict", "fldinst", "bkmkstart",
    "bkmkend", "template", "comment", "title", "subject", "author", "operator", "keywords", "doccomm", "company",
};

/// Control words that stand for one character.
struct Symbol {
    const char *word;
    char16_t character;
};
constexpr Symbol Symbols[] = {
    {"emdash", 0x2014}, {"endash", 0x2013},    {"bullet", 0x2022},    {"lquote", 0x2018},
    {"rquote", 0x2019}, {"ldblquote", 0x201C}, {"rdblquote", 0x201D}, {"emspace", 0x2003},
    {"enspace", 0x2002},
};

/// The kinds of formatting, in the order their tags open when several open at once.
enum class Kind { Align, Bold, Italic, Underline, Font };

/// The formatting a group holds; a "}" restores the one its "{" saved.
struct Format {
    int align = 0;  // 0 left or justified, 1 centred, 2 right
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int fontSize = -1;  // half-points; -1: none given
    int colour = -1;    // colour table index; -1: none given
    // When bold, italic and underline were switched on: tags opened together follow that order.
    quint64 boldSince = 0;
    quint64 italicSince = 0;
    quint64 underlineSince = 0;
    friend bool operator==(const Format &, const Format &) = default;
};

enum class Destination { Text, Skipped, ColourTable };

struct Group {
    Format format;
    Destination destination = Destination::Text;
    int unicodeSkip = 1;  // \ucN: characters that follow a \uN for readers without Unicode
};

/// An HTML tag the output holds open.
struct OpenTag {
    Kind kind;
    QString open;
    QString close;
};

int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

/// The byte of a "\'hh" escape at \a p, or -1.
int hexEscapeAt(QStringView text, qsizetype p)
{
    if (p + 3 >= text.size() || text[p] != u'\\' || text[p + 1] != u'\'')
        return -1;
    const int high = hexDigit(text[p + 2]);
    const int low = hexDigit(text[p + 3]);
    return high < 0 || low < 0 ? -1 : high * 16 + low;
}

bool isAsciiLetter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z');
}

/// One pass over the file: groups, destinations and control words as RTF
/// defines them, the text in between, and the HTML tags the formatting asks for.
class Scanner
{
public:
    explicit Scanner(QStringView rtf) : m_rtf(rtf), m_codePage(codePage(rtf)) { m_groups.push_back({}); }

    QString run();
    const QStringList &colours() const { return m_colours; }

private:
    Group &group() { return m_groups.back(); }
    bool inText() const { return m_groups.back().destination == Destination::Text; }

    void controlWord(QStringView name, bool hasParameter, qint64 parameter);
    void controlSymbol(QChar symbol, qsizetype &p);
    void character(QChar c);
    void colourTableText(QChar c);

    /// Text: first the tags the formatting no longer wants close, then the ones it wants open.
    void text(QStringView characters);
    /// Called by every word that changes the formatting and at every group end.
    void formatChanged() { m_tagsFollowFormat = false; }
    /// A break or marker: the tags the formatting no longer wants close first.
    void marker(const QString &html);
    QList<OpenTag> wantedTags() const;
    void closeUnwanted(const QList<OpenTag> &wanted);
    /// Consumes one character after a \uN (its replacement for readers without Unicode).
    bool skipReplacement();

    QStringView m_rtf;
    int m_codePage;
    QList<Group> m_groups;
    QList<OpenTag> m_open;
    QStringList m_colours;
    bool m_colourTableRead = false;
    int m_red = 0, m_green = 0, m_blue = 0;
    bool m_colourGiven = false;
    int m_replacementsToSkip = 0;
    qint64 m_skipBinary = 0;
    quint64 m_switches = 0;
    bool m_tagsFollowFormat = true;  // the open tags are those the formatting wants
    QString m_out;
};

QList<OpenTag> Scanner::wantedTags() const
{
    const Format &f = m_groups.back().format;
    QList<OpenTag> tags;
    if (f.align == 1)
        tags.push_back({Kind::Align, QStringLiteral("<P ALIGN=CENTER>"), QStringLiteral("</P>")});
    else if (f.align == 2)
        tags.push_back({Kind::Align, QStringLiteral("<P ALIGN=RIGHT>"), QStringLiteral("</P>")});
    struct Style {
        quint64 since;
        OpenTag tag;
    };
    QList<Style> styles;
    if (f.bold)
        styles.push_back({f.boldSince, {Kind::Bold, QStringLiteral("<B>"), QStringLiteral("</B>")}});
    if (f.italic)
        styles.push_back({f.italicSince, {Kind::Italic, QStringLiteral("<I>"), QStringLiteral("</I>")}});
    if (f.underline)
        styles.push_back({f.underlineSince, {Kind::Underline, QStringLiteral("<U>"), QStringLiteral("</U>")}});
    std::stable_sort(styles.begin(), styles.end(), [](const Style &a, const Style &b) { return a.since < b.since; });
    for (const Style &style : styles)
        tags.push_back(style.tag);

    QString size;
    for (const FontSize &entry : FontSizes)
        if (entry.halfPoints == f.fontSize)
            size = QLatin1String(entry.tag);
    const QString colour = f.colour >= 0 && f.colour < m_colours.size() && !m_colours[f.colour].isEmpty()
                               ? QStringLiteral(" COLOR=\"#") + m_colours[f.colour] + u'"'
                               : QString();
    if (!size.isEmpty())
        tags.push_back({Kind::Font, size + colour + u'>', QStringLiteral("</FONT>")});
    else if (!colour.isEmpty())
        tags.push_back({Kind::Font, QStringLiteral("<FONT ") + colour + u'>', QStringLiteral("</FONT>")});
    return tags;
}

void Scanner::closeUnwanted(const QList<OpenTag> &wanted)
{
    // The first open tag the formatting no longer wants closes with every tag opened inside it.
    for (qsizetype k = 0; k < m_open.size(); ++k) {
        const bool stillWanted = std::any_of(wanted.begin(), wanted.end(), [&](const OpenTag &w) {
            return w.kind == m_open[k].kind && w.open == m_open[k].open;
        });
        if (stillWanted)
            continue;
        while (m_open.size() > k)
            m_out += m_open.takeLast().close;
        return;
    }
}

void Scanner::text(QStringView characters)
{
    if (!m_tagsFollowFormat) {
        const QList<OpenTag> wanted = wantedTags();
        closeUnwanted(wanted);
        for (const OpenTag &tag : wanted) {
            const bool open =
                std::any_of(m_open.begin(), m_open.end(), [&](const OpenTag &o) { return o.kind == tag.kind; });
            if (!open) {
                m_out += tag.open;
                m_open.push_back(tag);
            }
        }
        m_tagsFollowFormat = true;
    }
    m_out += characters;
}

void Scanner::marker(const QString &html)
{
    if (!m_tagsFollowFormat)
        closeUnwanted(wantedTags());
    m_out += html;
}

bool Scanner::skipReplacement()
{
    if (m_replacementsToSkip <= 0)
        return false;
    --m_replacementsToSkip;
    return true;
}

void Scanner::colourTableText(QChar c)
{
    if (c != u';')
        return;
    m_colours << (m_colourGiven ? QStringLiteral("%1%2%3")
                                      .arg(m_red, 2, 16, QLatin1Char('0'))
                                      .arg(m_green, 2, 16, QLatin1Char('0'))
                                      .arg(m_blue, 2, 16, QLatin1Char('0'))
                                      .toUpper()
                                : QString());
    m_red = m_green = m_blue = 0;
    m_colourGiven = false;
}

void Scanner::character(QChar c)
{
    switch (group().destination) {
    case Destination::Skipped:
        return;
    case Destination::ColourTable:
        colourTableText(c);
        return;
    case Destination::Text:
        break;
    }
    if (!skipReplacement())
        text(QStringView(&c, 1));
}

void Scanner::controlWord(QStringView name, bool hasParameter, qint64 parameter)
{
    if (name == u"bin") {
        // Binary data follows: so many characters, braces and backslashes included.
        m_skipBinary = hasParameter && parameter > 0 ? parameter : 0;
        return;
    }
    Group &g = group();
    if (g.destination == Destination::ColourTable) {
        const int value = int(std::clamp<qint64>(parameter, 0, 255));
        if (name == u"red")
            m_red = value;
        else if (name == u"green")
            m_green = value;
        else if (name == u"blue")
            m_blue = value;
        else
            return;
        m_colourGiven = true;
        return;
    }
    if (g.destination == Destination::Skipped)
        return;
    if (skipReplacement())
        return;

    if (name == u"colortbl") {
        g.destination = m_colourTableRead ? Destination::Skipped : Destination::ColourTable;
        m_colourTableRead = true;
        return;
    }
    if (name == u"pntext" || name == u"listtext") {
        // The bullet or number the list item shows stands in a group of its own.
        marker(ListItem);
        g.destination = Destination::Skipped;
        return;
    }
    for (const char *destination : SkippedDestinations) {
        if (name == QLatin1String(destination)) {
            g.destination = Destination::Skipped;
            return;
        }
    }

    Format &f = g.format;
    const Format before = f;
    const bool on = !hasParameter || parameter != 0;
    if (name == u"par" || name == u"line" || name == u"row") {
        marker(LineBreak);
    } else if (name == u"tab" || name == u"cell") {
        marker(Tab);
    } else if (name == u"u" && hasParameter) {
        // A signed 16-bit value; the characters after it stand in for it in older readers.
        const QChar character(char16_t(parameter < 0 ? parameter + 65536 : parameter));
        text(QStringView(&character, 1));
        m_replacementsToSkip = g.unicodeSkip;
    } else if (name == u"uc") {
        g.unicodeSkip = int(std::clamp<qint64>(parameter, 0, 16));
    } else if (name == u"b") {
        if (on && !f.bold)
            f.boldSince = ++m_switches;
        f.bold = on;
    } else if (name == u"i") {
        if (on && !f.italic)
            f.italicSince = ++m_switches;
        f.italic = on;
    } else if (name == u"ul" || name == u"ulnone") {
        const bool underline = name == u"ul" && on;
        if (underline && !f.underline)
            f.underlineSince = ++m_switches;
        f.underline = underline;
    } else if (name == u"qc") {
        f.align = 1;
    } else if (name == u"qr") {
        f.align = 2;
    } else if (name == u"ql" || name == u"qj" || name == u"pard") {
        f.align = 0;
    } else if (name == u"plain") {
        const int align = f.align;
        f = Format();
        f.align = align;
    } else if (name == u"fs") {
        f.fontSize = hasParameter ? int(std::clamp<qint64>(parameter, -1, 10000)) : -1;
    } else if (name == u"cf") {
        f.colour = int(std::clamp<qint64>(hasParameter ? parameter : 0, -1, 10000));
    } else {
        for (const Symbol &symbol : Symbols) {
            if (name == QLatin1String(symbol.word)) {
                text(QStringView(&symbol.character, 1));
                return;
            }
        }
    }
    if (!(f == before))
        formatChanged();
}

void Scanner::controlSymbol(QChar symbol, qsizetype &p)
{
    // p stands on the symbol; it is left on the last character the symbol takes.
    Group &g = group();
    if (symbol == u'*') {
        // An optional destination: none of them holds document text.
        g.destination = g.destination == Destination::Text ? Destination::Skipped : g.destination;
        return;
    }
    if (symbol == u'\'') {
        if (hexEscapeAt(m_rtf, p - 1) < 0)
            return;
        if (g.destination != Destination::Text || skipReplacement()) {
            p += 2;
            return;
        }
        // Neighbouring escapes are decoded together, so double-byte code pages keep their pairs.
        QByteArray bytes;
        qsizetype q = p - 1;
        for (int byte = hexEscapeAt(m_rtf, q); byte >= 0; byte = hexEscapeAt(m_rtf, q)) {
            bytes.append(char(byte));
            q += 4;
        }
        p = q - 1;
        text(decodeCodePage(bytes, m_codePage));
        return;
    }
    if (symbol == u'\r' || symbol == u'\n') {
        controlWord(u"par", false, 0);
        return;
    }
    if (g.destination != Destination::Text)
        return;
    if (symbol == u'\\' || symbol == u'{' || symbol == u'}')
        character(symbol);
    else if (symbol == u'~')
        character(QChar(NoBreakSpace));
    else if (symbol == u'_')
        character(QChar(NonBreakingHyphen));
    else
        skipReplacement();  // "\-" (an optional hyphen) and the like show nothing
}

QString Scanner::run()
{
    const qsizetype n = m_rtf.size();
    for (qsizetype p = 0; p < n; ++p) {
        const QChar c = m_rtf[p];
        if (m_skipBinary > 0) {
            const qint64 rest = n - p;
            p += qsizetype(std::min<qint64>(m_skipBinary, rest)) - 1;
            m_skipBinary = 0;
            continue;
        }
        if (c == u'{') {
            m_groups.push_back(m_groups.back());
            m_replacementsToSkip = 0;
        } else if (c == u'}') {
            if (m_groups.size() > 1)
                m_groups.pop_back();
            m_replacementsToSkip = 0;
            formatChanged();
        } else if (c == u'\r' || c == u'\n') {
            // Line ends in the file are not text.
        } else if (c != u'\\') {
            character(c);
        } else if (p + 1 < n && isAsciiLetter(m_rtf[p + 1])) {
            qsizetype q = p + 1;
            while (q < n && isAsciiLetter(m_rtf[q]) && q - p <= MaxWordLetters)
                ++q;
            const QStringView name = m_rtf.mid(p + 1, q - p - 1);
            const bool negative = q + 1 < n && m_rtf[q] == u'-' && m_rtf[q + 1].isDigit();
            if (negative)
                ++q;
            const qsizetype digits = q;
            qint64 parameter = 0;
            while (q < n && m_rtf[q].unicode() >= u'0' && m_rtf[q].unicode() <= u'9' && q - digits < MaxParameterDigits)
                parameter = parameter * 10 + (m_rtf[q++].unicode() - u'0');
            const bool hasParameter = q > digits;
            if (negative)
                parameter = -parameter;
            // A blank ends the word and belongs to it; anything else is read next.
            p = q < n && m_rtf[q] == u' ' ? q : q - 1;
            controlWord(name, hasParameter, parameter);
        } else if (p + 1 < n) {
            ++p;
            controlSymbol(m_rtf[p], p);
        }
    }
    while (!m_open.isEmpty())
        m_out += m_open.takeLast().close;
    return m_out;
}

}  // namespace

QStringList colourTable(QStringView rtf)
{
    Scanner scanner(rtf);
    scanner.run();
    return scanner.colours();
}

int codePage(QStringView rtf)
{
    const qsizetype at = rtf.indexOf(u"\\ansicpg");
    if (at < 0)
        return DefaultCodePage;
    qint64 value = 0;
    for (qsizetype i = at + 8; i < rtf.size() && i < at + 14 && rtf[i].isDigit(); ++i)
        value = value * 10 + rtf[i].digitValue();
    return value > 0 ? int(value) : DefaultCodePage;
}

QString decodeCodePage(const QByteArray &bytes, int codePage)
{
    if (codePage != DefaultCodePage) {
        const QByteArray name = "windows-" + QByteArray::number(codePage);
        QStringDecoder decoder(name.constData(), QStringConverter::Flag::Stateless);
        if (decoder.isValid())
            return decoder.decode(bytes);
    }
    return documentfile::fromWindows1252(bytes);
}

QString toHtml(QStringView rtf)
{
    return Scanner(rtf).run();
}

}  // namespace rtfscan

namespace textimport {

QString preBlock(const QString &text)
{
    return QStringLiteral("<PRE>\r\n") + text + QStringLiteral("\r\n</PRE>");
}

}  // namespace textimport
