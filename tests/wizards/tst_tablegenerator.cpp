// The table wizard's HTML and the field readings it relies on.
#include "wizards/fieldvalue.h"
#include "wizards/tablegenerator.h"

#include <QtTest>

// TableOptions must be a registered meta type before QTest can carry it in a data column.
Q_DECLARE_METATYPE(TableOptions)

class TestTableGenerator : public QObject
{
    Q_OBJECT
private slots:
    void leadingNumber_data();
    void leadingNumber();
    void htmlColour();
    void table_data();
    void table();
    void capsAtTwoHundred();
    void quickTable();
};

// Rows for fieldvalue::wholeNumber. It skips leading blanks, reads a leading number and ignores
// whatever follows. A fraction rounds, so "2.6" gives 3, and text before any digit gives 0. A
// value past the int range is held at the int maximum.
void TestTableGenerator::leadingNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("whole");
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("digits") << "12" << 12;
    QTest::newRow("digits then text") << "3 rows" << 3;
    QTest::newRow("leading blanks") << "  7" << 7;
    QTest::newRow("fraction rounds") << "2.6" << 3;
    QTest::newRow("negative") << "-4" << -4;
    QTest::newRow("text first") << "x5" << 0;
    QTest::newRow("lone point") << "." << 0;
    QTest::newRow("huge stays in range") << "99999999999999999999" << std::numeric_limits<int>::max();
}

void TestTableGenerator::leadingNumber()
{
    QFETCH(QString, text);
    QFETCH(int, whole);
    QCOMPARE(fieldvalue::wholeNumber(text), whole);
}

// Each channel becomes two upper-case hex digits padded with a zero, so 10, 11 and 12 give
// "#0A0B0C".
void TestTableGenerator::htmlColour()
{
    QCOMPARE(fieldvalue::htmlColour(255, 128, 0), QStringLiteral("#FF8000"));
    QCOMPARE(fieldvalue::htmlColour(0, 0, 255), QStringLiteral("#0000FF"));
    QCOMPARE(fieldvalue::htmlColour(10, 11, 12), QStringLiteral("#0A0B0C"));
}

// Each row pairs the options typed into the wizard with the exact HTML of the whole table, CRLF
// line ends included.
void TestTableGenerator::table_data()
{
    QTest::addColumn<TableOptions>("options");
    QTest::addColumn<QString>("expected");

    // The base case puts the first row in TH cells because headingRows is 1, and the rest in TD
    // cells.
    TableOptions example;
    example.border = QStringLiteral("1");
    example.columns = QStringLiteral("2");
    example.rows = QStringLiteral("2");
    example.headingRows = QStringLiteral("1");
    example.cells = {{"a", "b"}, {"c", "d"}};
    example.uppercaseTags = true;
    QTest::newRow("two by two, heading row")
        << example << "<TABLE BORDER=1>\r\n<TR><TH>a</TH><TH>b</TH></TR>\r\n<TR><TD>c</TD><TD>d</TD></TR>\r\n</TABLE>\r\n";

    // Lower case applies only to tag and attribute names. The colour value and the cell text keep
    // the case they were given.
    TableOptions lower = example;
    lower.uppercaseTags = false;
    lower.lightColour = QStringLiteral("#C0C0C0");
    lower.cells = {{"A", "B"}, {"C", "D"}};
    QTest::newRow("lower case, cell text and colour keep case")
        << lower
        << "<table border=1 bordercolorlight=\"#C0C0C0\">\r\n<tr><th>A</th><th>B</th></tr>\r\n"
           "<tr><td>C</td><td>D</td></tr>\r\n</table>\r\n";

    // No rows given and rows "0" both give an empty TABLE element, whatever the column count. A
    // border is still written.
    TableOptions empty;
    empty.border = QStringLiteral("3");
    empty.uppercaseTags = true;
    QTest::newRow("no rows") << empty << "<TABLE BORDER=3>\r\n</TABLE>\r\n";
    empty.rows = QStringLiteral("0");
    empty.columns = QStringLiteral("4");
    QTest::newRow("rows zero") << empty << "<TABLE BORDER=3>\r\n</TABLE>\r\n";

    // One heading column makes the first cell of every row a TH. No cells are given, so each cell
    // is empty. With no border set, TABLE has no BORDER attribute.
    TableOptions headingColumn;
    headingColumn.rows = QStringLiteral("2");
    headingColumn.columns = QStringLiteral("2");
    headingColumn.headingColumns = QStringLiteral("1");
    headingColumn.headingRows = QStringLiteral("0");
    headingColumn.uppercaseTags = true;
    QTest::newRow("heading column, cells past the grid are empty")
        << headingColumn << "<TABLE>\r\n<TR><TH></TH><TD></TD></TR>\r\n<TR><TH></TH><TD></TD></TR>\r\n</TABLE>\r\n";

    // The percent flag adds % to WIDTH and HEIGHT only. Padding and spacing stay plain numbers.
    TableOptions percent;
    percent.border = QStringLiteral("1");
    percent.width = QStringLiteral("80");
    percent.height = QStringLiteral("50");
    percent.cellPadding = QStringLiteral("4");
    percent.cellSpacing = QStringLiteral("2");
    percent.percent = true;
    percent.uppercaseTags = true;
    QTest::newRow("percent on width and height only")
        << percent << "<TABLE BORDER=1 WIDTH=80% HEIGHT=50% CELLPADDING=4 CELLSPACING=2>\r\n</TABLE>\r\n";
    percent.percent = false;
    QTest::newRow("pixels") << percent << "<TABLE BORDER=1 WIDTH=80 HEIGHT=50 CELLPADDING=4 CELLSPACING=2>\r\n</TABLE>\r\n";

    // The caption goes on its own line after TABLE, aligned to the top. The colours are written in
    // the order background, light, dark.
    TableOptions dressed;
    dressed.caption = QStringLiteral("Prices");
    dressed.backColour = QStringLiteral("#0000FF");
    dressed.lightColour = QStringLiteral("#FFFFFF");
    dressed.darkColour = QStringLiteral("#000000");
    dressed.rows = QStringLiteral("1");
    dressed.columns = QStringLiteral("1");
    dressed.cells = {{"x"}};
    dressed.uppercaseTags = true;
    QTest::newRow("caption and colours")
        << dressed
        << "<TABLE BGCOLOR=\"#0000FF\" BORDERCOLORLIGHT=\"#FFFFFF\" BORDERCOLORDARK=\"#000000\">\r\n"
           "<CAPTION ALIGN=TOP>Prices</CAPTION>\r\n<TR><TD>x</TD></TR>\r\n</TABLE>\r\n";

    // The border text is copied as typed, then upper-cased with the tags, while rows "1 row" is
    // read through its leading number as 1.
    TableOptions typed;
    typed.border = QStringLiteral("thick");
    typed.rows = QStringLiteral("1 row");
    typed.columns = QStringLiteral("1");
    typed.uppercaseTags = true;
    QTest::newRow("typed text copied, rows read as a number")
        << typed << "<TABLE BORDER=THICK>\r\n<TR><TD></TD></TR>\r\n</TABLE>\r\n";
}

void TestTableGenerator::table()
{
    QFETCH(TableOptions, options);
    QFETCH(QString, expected);
    QCOMPARE(generateTable(options), expected);
}

// tableDimension keeps values between 0 and 200, so 250 rows and 300 columns make 200 rows of 200
// cells, 40000 TD cells. uppercaseTags is left unset here, and the counts find lower-case tags.
void TestTableGenerator::capsAtTwoHundred()
{
    QCOMPARE(tableDimension(QStringLiteral("250")), 200);
    QCOMPARE(tableDimension(QStringLiteral("-3")), 0);
    TableOptions big;
    big.rows = QStringLiteral("250");
    big.columns = QStringLiteral("300");
    const QString html = generateTable(big);
    QCOMPARE(html.count(QStringLiteral("<tr>")), 200);
    QCOMPARE(html.count(QStringLiteral("<td>")), 200 * 200);
}

// The quick table is one empty cell with border 2, framed by comment banners. It takes no options
// and comes out in upper case.
void TestTableGenerator::quickTable()
{
    QCOMPARE(::quickTable(), QStringLiteral("\r\n<!-- *** TABLE *** -->\r\n<TABLE BORDER=2>\r\n<TR> <TD></TD> </TR> \r\n"
                                            "</TABLE>\r\n<!-- ************* -->\r\n"));
}

QTEST_GUILESS_MAIN(TestTableGenerator)
#include "tst_tablegenerator.moc"
