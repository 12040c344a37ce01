/*
 * Turns TableOptions into a TABLE element: the opening tag with each non-empty attribute, an
 * optional caption, then one CR LF-ended TR line per row of TH or TD cells, all passed through
 * tagcase::normalise. quickTable instead returns a fixed, commented one-cell table.
 */
#include "wizards/tablegenerator.h"

#include "command/tagcase.h"
#include "wizards/fieldvalue.h"

#include <algorithm>

namespace {
constexpr const char *Crlf = "\r\n";
}  // namespace

int tableDimension(const QString &field)
{
    // A negative count gives 0, and one above TableMaxCells gives TableMaxCells.
    return std::clamp(fieldvalue::wholeNumber(field), 0, TableMaxCells);
}

QString generateTable(const TableOptions &o)
{
    const QString crlf = QString::fromLatin1(Crlf);
    QString html = QStringLiteral("<TABLE");
    // A percentage only means something for the table's width and height.
    auto attribute = [&](const char *name, const QString &value, bool percentAllowed) {
        if (value.isEmpty())
            return;
        html += QLatin1String(name) + value;
        if (percentAllowed && o.percent)
            html += QLatin1Char('%');
    };
    attribute(" BORDER=", o.border, false);
    attribute(" WIDTH=", o.width, true);
    attribute(" HEIGHT=", o.height, true);
    attribute(" CELLPADDING=", o.cellPadding, false);
    attribute(" CELLSPACING=", o.cellSpacing, false);
    auto colour = [&](const char *name, const QString &value) {
        if (!value.isEmpty())
            html += QLatin1String(name) + QLatin1Char('"') + value + QLatin1Char('"');
    };
    colour(" BGCOLOR=", o.backColour);
    colour(" bordercolorlight=", o.lightColour);
    colour(" bordercolordark=", o.darkColour);
    html += QLatin1Char('>') + crlf;
    if (!o.caption.isEmpty())
        html += QStringLiteral("<CAPTION ALIGN=TOP>") + o.caption + QStringLiteral("</CAPTION>") + crlf;

    const int rows = tableDimension(o.rows);
    const int columns = tableDimension(o.columns);
    // Heading counts are not clamped; one as large as the table makes every cell a heading.
    const int headingRows = fieldvalue::wholeNumber(o.headingRows);
    const int headingColumns = fieldvalue::wholeNumber(o.headingColumns);
    for (int i = 1; i <= rows; ++i) {
        html += QStringLiteral("<TR>");
        // Rows or cells missing from o.cells become empty cells.
        const QStringList row = i - 1 < o.cells.size() ? o.cells.at(i - 1) : QStringList();
        for (int j = 1; j <= columns; ++j) {
            const QString text = j - 1 < row.size() ? row.at(j - 1) : QString();
            // Counting from 1, the first headingRows rows and first headingColumns columns become
            // TH. With one of each in a 2 by 2 table, row 1 is TH TH and row 2 is TH TD.
            if (headingRows >= i || headingColumns >= j)
                html += QStringLiteral("<TH>") + text + QStringLiteral("</TH>");
            else
                html += QStringLiteral("<TD>") + text + QStringLiteral("</TD>");
        }
        html += QStringLiteral("</TR>") + crlf;
    }
    html += QStringLiteral("</TABLE>") + crlf;
    return tagcase::normalise(html, o.uppercaseTags);
}

QString quickTable()
{
    // The empty first and last items make the text start and end with CR LF. It is not
    // case-normalised.
    return QStringList{QString(),
                       QStringLiteral("<!-- *** TABLE *** -->"),
                       QStringLiteral("<TABLE BORDER=2>"),
                       QStringLiteral("<TR> <TD></TD> </TR> "),
                       QStringLiteral("</TABLE>"),
                       QStringLiteral("<!-- ************* -->"),
                       QString()}
        .join(QString::fromLatin1(Crlf));
}
