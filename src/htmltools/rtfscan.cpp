#include "htmltools/rtfscan.h"

#include "storage/documentfile.h"

#include <QStringDecoder>

namespace rtfscan {
namespace {

constexpr int DefaultCodePage = 1252;
constexpr char16_t NoBreakSpace = 0x00A0;

struct FontSize {
    const char *word;
    const char *tag;
};
constexpr FontSize FontSizes[] = {
    {"\\fs16", "<FONT SIZE=-2"}, {"\\fs18", "<FONT SIZE=-1"}, {"\\fs22", "<FONT"},
    {"\\fs24", "<FONT SIZE=+1"}, {"\\fs28", "<FONT SIZE=+1"}, {"\\fs32", "<FONT SIZE=+2"},
    {"\\fs36", "<FONT SIZE=+2"}, {"\\fs40", "<FONT SIZE=+3"}, {"\\fs44", "<FONT SIZE=+3"},
    {"\\fs48", "<FONT SIZE=+4"}, {"\\fs52", "<FONT SIZE=+5"}, {"\\fs56", "<FONT SIZE=+6"},
    {"\\fs72", "<FONT SIZE=+7"}, {"\\fs96", "<FONT SIZE=+7"}, {"\\fs144", "<FONT SIZE=+8"},
};

/// A tag pair that a single control word opens.
struct Pair {
    const char *word;
    const char *open;
    const char *close;
};
constexpr Pair Pairs[] = {
    {"\\qc", "<P ALIGN=CENTER>", "</P>"}, {"\\qr", "<P ALIGN=RIGHT>", "</P>"},
    {"\\i", "<I>", "</I>"},               {"\\b", "<B>", "</B>"},
    {"\\ul", "<U>", "</U>"},
};

/// The leading number of \a text after leading blanks (0 when there is none).
qint64 leadingNumber(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    qint64 value = 0;
    for (; i < text.size() && text[i].isDigit() && value < 1'000'000'000; ++i)
        value = value * 10 + text[i].digitValue();
    return value;
}

QString hexByte(qint64 value)
{
    return QString::number(value, 16).toUpper().rightJustified(2, u'0');
}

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

/// A character escape found at a backslash: its characters and its length in the text.
struct Escape {
    QString text;
    qsizetype length = 0;
};

Escape escapeAt(QStringView text, qsizetype p, int codePage)
{
    Escape e;
    if (p + 1 >= text.size())
        return e;
    const QChar next = text[p + 1];
    if (next == u'~') {
        e.text = QChar(NoBreakSpace);
        e.length = 2;
        return e;
    }
    if (next == u'\'') {
        // Neighbouring escapes are decoded together, so double-byte code pages keep their pairs.
        QByteArray bytes;
        qsizetype q = p;
        for (int byte = hexEscapeAt(text, q); byte >= 0; byte = hexEscapeAt(text, q)) {
            bytes.append(char(byte));
            q += 4;
        }
        if (!bytes.isEmpty()) {
            e.text = decodeCodePage(bytes, codePage);
            e.length = q - p;
        }
        return e;
    }
    if (next != u'u')
        return e;
    qsizetype q = p + 2;
    const bool negative = q < text.size() && text[q] == u'-';
    if (negative)
        ++q;
    const qsizetype digits = q;
    qint64 value = 0;
    while (q < text.size() && text[q].isDigit() && q - digits < 6)
        value = value * 10 + text[q++].digitValue();
    if (q == digits || (q < text.size() && text[q].isDigit()))
        return e;  // "\ul", "\uc1" and the like are control words, not escapes
    if (negative)
        value = 65536 - value;
    e.text = QChar(char16_t(value & 0xFFFF));
    if (q < text.size() && text[q] == u' ')
        ++q;  // the word's delimiter
    // The one replacement character for readers without Unicode.
    if (hexEscapeAt(text, q) >= 0)
        q += 4;
    else if (q < text.size() && text[q] != u'\\' && text[q] != u'{' && text[q] != u'}')
        ++q;
    e.length = q - p;
    return e;
}

/// The scan's state between characters.
class Scanner
{
public:
    explicit Scanner(QStringView rtf) : m_rtf(rtf), m_colours(colourTable(rtf)), m_codePage(codePage(rtf)) {}

    QString run();

private:
    void processRun(QStringView run);
    void endRun(qsizetype end);

    QStringView m_rtf;
    QStringList m_colours;
    int m_codePage;
    QString m_out;
    QString m_pending;  // closing tags, newest first
    bool m_bodyStarted = false;
    bool m_control = false;
    int m_listItem = 0;
    qsizetype m_runStart = 0;
};

void Scanner::endRun(qsizetype end)
{
    processRun(m_rtf.mid(m_runStart, end - m_runStart));
    m_listItem = 0;
    m_control = false;
}

QString Scanner::run()
{
    static const QString ListItemGroup = QStringLiteral("{\\pntext");
    int depth = 0;
    int listGroupDepth = -1;  // inside the list item's group its bullet stays hidden
    for (qsizetype p = 0; p < m_rtf.size(); ++p) {
        const QChar c = m_rtf[p];
        if (c == u'\\' && listGroupDepth < 0) {
            const Escape e = escapeAt(m_rtf, p, m_codePage);
            if (e.length > 0) {
                if (m_control)
                    endRun(p);
                m_out += e.text;
                p += e.length - 1;
                continue;
            }
        }
        if (!m_control && c == u'\\') {
            m_runStart = p;
            m_control = true;
            continue;
        }
        if (m_control && (c == u' ' || c == u'\r'))
            endRun(p);
        if (m_rtf.mid(p, ListItemGroup.size()) == ListItemGroup) {
            m_out += QStringLiteral("<LI>");
            m_listItem = 1;
            listGroupDepth = depth + 1;
        }
        if (m_listItem == 2)
            m_out += c;
        if (m_listItem == 1 && c == u'}')
            m_listItem = 2;
        if (c == u'{') {
            ++depth;
            continue;
        }
        if (c == u'}') {
            if (depth == listGroupDepth)
                listGroupDepth = -1;
            --depth;
            continue;
        }
        if (!m_control)
            m_out += c;
    }
    m_out += m_pending;
    return m_out;
}

void Scanner::processRun(QStringView run)
{
    QString opening;
    QString fontSize;
    QString colour;
    const QList<QStringView> parts = run.split(u'\\');
    for (qsizetype k = 1; k < parts.size(); ++k) {
        const QString word = u'\\' + parts[k].toString();
        bool done = false;
        for (const Pair &pair : Pairs) {
            if (word == QLatin1String(pair.word)) {
                opening += QLatin1String(pair.open);
                m_pending.prepend(QLatin1String(pair.close));
                done = true;
                break;
            }
        }
        if (done)
            continue;
        if (word == QLatin1String("\\par")) {
            opening += QStringLiteral("<BR>");
            if (!m_bodyStarted) {
                m_out.clear();
                m_bodyStarted = true;
            }
            continue;
        }
        if (word.left(8) == QLatin1String("\\deflang")) {
            if (!m_bodyStarted) {
                m_out.clear();
                m_bodyStarted = true;
            }
            continue;
        }
        if (word == QLatin1String("\\tab")) {
            opening += QStringLiteral("<TAB>");
            continue;
        }
        for (const FontSize &size : FontSizes) {
            if (word == QLatin1String(size.word)) {
                fontSize = QLatin1String(size.tag);
                if (!m_pending.startsWith(QLatin1String("</FONT>")))
                    m_pending.prepend(QStringLiteral("</FONT>"));
                done = true;
                break;
            }
        }
        if (done)
            continue;
        if (word.startsWith(QLatin1String("\\cf"))) {
            // Only the number as written without sign, blanks or leading zeros names a colour.
            const QString number = word.mid(3);
            bool ok = false;
            const int index = number.toInt(&ok);
            if (ok && number == QString::number(index) && index >= 0 && index < m_colours.size())
                colour = QStringLiteral(" COLOR=\"#") + m_colours[index] + u'"';
        }
    }
    if (!fontSize.isEmpty()) {
        opening += fontSize + colour + u'>';
    } else if (!colour.isEmpty()) {
        opening += QStringLiteral("<FONT ") + colour + u'>';
        m_pending.prepend(QStringLiteral("</FONT>"));
    }
    if (opening.isEmpty() && !m_pending.isEmpty()) {
        m_out += m_pending;
        m_pending.clear();
    }
    m_out += opening;
}

}  // namespace

QStringList colourTable(QStringView rtf)
{
    const QStringList none{QString()};
    const qsizetype colourAt = rtf.indexOf(u"\\color");
    const qsizetype deflangAt = rtf.indexOf(u"\\deflang");
    if (colourAt < 0 || deflangAt < colourAt)
        return none;
    QStringView table = rtf.mid(colourAt, deflangAt - colourAt);
    const qsizetype second = table.indexOf(u'\\', 1);
    if (second < 0)
        return none;
    table = table.mid(second);
    QStringList colours;
    for (;;) {
        const qsizetype semicolon = table.indexOf(u';');
        const QStringView entry = semicolon < 0 ? table : table.left(semicolon);
        table = semicolon < 0 ? QStringView() : table.mid(semicolon + 1);
        const qsizetype red = entry.indexOf(u"\\red");
        const qsizetype green = entry.indexOf(u"\\green");
        const qsizetype blue = entry.indexOf(u"\\blue");
        if (red < 0 && green < 0 && blue < 0)
            break;  // past the table's last entry
        auto upToBackslash = [&](qsizetype at, qsizetype skip) -> qint64 {
            if (at < 0)
                return 0;
            const QStringView rest = entry.mid(at + skip);
            const qsizetype end = rest.indexOf(u'\\');
            return leadingNumber(end < 0 ? rest : rest.left(end));
        };
        const qint64 blueValue = blue < 0 ? 0 : leadingNumber(entry.mid(blue + 5, 4));
        colours << hexByte(upToBackslash(red, 4)) + hexByte(upToBackslash(green, 6)) + hexByte(blueValue);
        if (table.size() < 4)
            break;
    }
    return colours.isEmpty() ? none : colours;
}

int codePage(QStringView rtf)
{
    const qsizetype at = rtf.indexOf(u"\\ansicpg");
    if (at < 0)
        return DefaultCodePage;
    const qint64 value = leadingNumber(rtf.mid(at + 8, 6));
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
