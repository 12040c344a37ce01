/*
 * Turns the list wizard's options into HTML text and splits an imported selection into item lines.
 * generateList() writes the opening tag with its optional attributes, an optional LH heading, one
 * line per item and the closing tag, each ended by CRLF. It then passes the whole text to
 * tagcase::normalise with the preferred tag case. The dialog's combos show the type lists returned
 * here, and generateList() maps a choice back to an attribute by its position in them.
 */
#include "wizards/listgenerator.h"

#include "command/tagcase.h"

namespace {
constexpr const char *Crlf = "\r\n";
}  // namespace

QStringList listNumberTypes()
{
    return {QStringLiteral("Normal"),        QStringLiteral("1,2,3,,,,"),     QStringLiteral("a,b,c,,,,"),
            QStringLiteral("A,B,C,,,,"),     QStringLiteral("i,ii,iii,,,,"), QStringLiteral("I,II,III,,,,")};
}

QStringList listBulletTypes()
{
    return {QStringLiteral("Normal"), QStringLiteral("CIRCLE"), QStringLiteral("SQUARE"), QStringLiteral("SOFT SQUARE")};
}

QString generateList(const ListOptions &o)
{
    const QString crlf = QString::fromLatin1(Crlf);
    QString html;
    switch (o.kind) {
    case ListKind::Numbered: {
        html = QStringLiteral("<OL");
        // Position 0 is "Normal", so position n maps to types[n - 1]. For example, "a,b,c,,,," is
        // position 2 and gives " TYPE=a". "Normal", or an empty choice for which indexOf gives -1,
        // adds no TYPE.
        static const char *const types[] = {"1", "a", "A", "i", "I"};
        const qsizetype index = listNumberTypes().indexOf(o.numberType);
        if (index >= 1)
            html += QStringLiteral(" TYPE=") + QLatin1String(types[index - 1]);
        // The start text is copied exactly as typed, so "5" gives " START=5".
        if (!o.startNumber.isEmpty())
            html += QStringLiteral(" START=") + o.startNumber;
        html += QLatin1Char('>') + crlf;
        break;
    }
    case ListKind::Bulleted: {
        html = QStringLiteral("<UL");
        // Bullets use the same mapping by position: CIRCLE gives circle, SQUARE gives square and
        // SOFT SQUARE gives disc.
        static const char *const types[] = {"circle", "square", "disc"};
        const qsizetype index = listBulletTypes().indexOf(o.bulletType);
        if (index >= 1)
            html += QStringLiteral(" TYPE=") + QLatin1String(types[index - 1]);
        html += QLatin1Char('>') + crlf;
        break;
    }
    case ListKind::Definition: html = QStringLiteral("<DL>") + crlf; break;
    // A plain list is a UL with no TYPE, whatever bullet type is set.
    case ListKind::Plain: html = QStringLiteral("<UL>") + crlf; break;
    }
    if (!o.heading.isEmpty())
        html += QStringLiteral("<LH>") + o.heading + QStringLiteral("</LH>") + crlf;
    for (const QString &item : o.items) {
        // A definition item puts the line in DT followed by an empty DD; the other kinds use LI.
        if (o.kind == ListKind::Definition)
            html += QStringLiteral("<DT>") + item + QStringLiteral("<DD>") + crlf;
        else
            html += QStringLiteral("<LI>") + item + crlf;
    }
    switch (o.kind) {
    case ListKind::Numbered: html += QStringLiteral("</OL>"); break;
    case ListKind::Definition: html += QStringLiteral("</DL>"); break;
    case ListKind::Bulleted:
    case ListKind::Plain: html += QStringLiteral("</UL>"); break;
    }
    html += crlf;
    return tagcase::normalise(html, o.uppercaseTags);
}

// Examples: "a\r\n\r\nb" gives "a", "" and "b", while "a\r\n" gives only "a". A line feed that
// does not follow a carriage return does not split, so "a\nb" is one item.
QStringList selectionLines(const QString &selection)
{
    QStringList lines;
    qsizetype start = 0;
    for (;;) {
        const qsizetype cr = selection.indexOf(u'\r', start);
        if (cr < 0)
            break;
        lines << selection.mid(start, cr - start);
        start = cr + 1;
        if (start < selection.size() && selection.at(start) == u'\n')
            ++start;
    }
    const QString last = selection.mid(start);
    if (!last.isEmpty())
        lines << last;
    return lines;
}
