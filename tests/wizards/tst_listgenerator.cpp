// The list wizard's HTML, its selection import and its two item lists.
#include "wizards/listgenerator.h"
#include "wizards/listitems.h"

#include <QtTest>

// Lets ListOptions travel as a QTest data column.
Q_DECLARE_METATYPE(ListOptions)

class TestListGenerator : public QObject
{
    Q_OBJECT
private slots:
    void list_data();
    void list();
    void selectionLines_data();
    void selectionLines();
    void sortedView();
    void removeFromSortedView();
    void clearEmptiesBoth();
};

namespace {
// Only kind, items and tag case are set, so every other field keeps its default. Tags are upper
// case unless a row asks otherwise.
ListOptions options(ListKind kind, const QStringList &items, bool upper = true)
{
    ListOptions o;
    o.kind = kind;
    o.items = items;
    o.uppercaseTags = upper;
    return o;
}
}  // namespace

void TestListGenerator::list_data()
{
    QTest::addColumn<ListOptions>("options");
    QTest::addColumn<QString>("expected");

    // An empty item list still writes the opening and closing tags.
    QTest::newRow("numbered, no items") << options(ListKind::Numbered, {}) << "<OL>\r\n</OL>\r\n";
    ListOptions roman = options(ListKind::Numbered, {"x", "y"});
    roman.numberType = QStringLiteral("i,ii,iii,,,,");
    roman.startNumber = QStringLiteral("4");
    QTest::newRow("numbered, roman from 4") << roman << "<OL TYPE=I START=4>\r\n<LI>x\r\n<LI>y\r\n</OL>\r\n";
    roman.uppercaseTags = false;
    QTest::newRow("numbered, roman, lower case") << roman << "<ol type=i start=4>\r\n<li>x\r\n<li>y\r\n</ol>\r\n";
    ListOptions normal = options(ListKind::Numbered, {"a"});
    // Normal writes no TYPE attribute.
    normal.numberType = QStringLiteral("Normal");
    QTest::newRow("numbered, Normal type") << normal << "<OL>\r\n<LI>a\r\n</OL>\r\n";

    ListOptions soft = options(ListKind::Bulleted, {"Item"}, false);
    // SOFT SQUARE maps to disc, and CIRCLE is written as circle under lower-case tags.
    soft.bulletType = QStringLiteral("SOFT SQUARE");
    QTest::newRow("bulleted soft square is disc") << soft << "<ul type=disc>\r\n<li>Item\r\n</ul>\r\n";
    soft.bulletType = QStringLiteral("CIRCLE");
    QTest::newRow("bulleted circle") << soft << "<ul type=circle>\r\n<li>Item\r\n</ul>\r\n";

    ListOptions definition = options(ListKind::Definition, {"term"});
    // A heading becomes an LH line right after the opening tag. Each definition item is written as
    // a DT followed by an empty DD.
    definition.heading = QStringLiteral("Words");
    QTest::newRow("definition with heading")
        << definition << "<DL>\r\n<LH>Words</LH>\r\n<DT>term<DD>\r\n</DL>\r\n";
    // A plain list is a UL without TYPE, and an empty item still gets its own LI line.
    ListOptions plain = options(ListKind::Plain, {""});
    plain.heading = QStringLiteral("H");
    QTest::newRow("plain, empty item kept") << plain << "<UL>\r\n<LH>H</LH>\r\n<LI>\r\n</UL>\r\n";
    ListOptions ignoredType = options(ListKind::Plain, {});
    // Bullet and start values belong to the other kinds and add nothing here.
    ignoredType.bulletType = QStringLiteral("SQUARE");
    ignoredType.startNumber = QStringLiteral("3");
    QTest::newRow("plain ignores the other kinds' fields") << ignoredType << "<UL>\r\n</UL>\r\n";
}

void TestListGenerator::list()
{
    QFETCH(ListOptions, options);
    QFETCH(QString, expected);
    QCOMPARE(generateList(options), expected);
}

void TestListGenerator::selectionLines_data()
{
    QTest::addColumn<QString>("selection");
    QTest::addColumn<QStringList>("lines");
    // Lines split on CRLF or a lone CR. A final break adds no empty line, but empty lines in
    // between are kept.
    QTest::newRow("three lines") << "b\r\na\r\nc" << QStringList{"b", "a", "c"};
    QTest::newRow("trailing break adds nothing") << "b\r\na\r\n" << QStringList{"b", "a"};
    QTest::newRow("empty line kept") << "b\r\n\r\nc" << QStringList{"b", "", "c"};
    QTest::newRow("lone carriage return") << "x\ry" << QStringList{"x", "y"};
    QTest::newRow("one word") << "word" << QStringList{"word"};
}

void TestListGenerator::selectionLines()
{
    QFETCH(QString, selection);
    QFETCH(QStringList, lines);
    QCOMPARE(::selectionLines(selection), lines);
}

void TestListGenerator::sortedView()
{
    ListItems items;
    items.setLines({"b", "a", "C"});
    QCOMPARE(items.shown(), (QStringList{"b", "a", "C"}));
    // Sorting ignores case, so b comes before C.
    items.setSorted(true);
    QCOMPARE(items.shown(), (QStringList{"a", "b", "C"}));
    // An item added while sorted is placed in order, with B2 between b and C.
    items.add(QStringLiteral("B2"));
    QCOMPARE(items.shown(), (QStringList{"a", "b", "B2", "C"}));
    items.setSorted(false);
    // Turning sorting off keeps the order reached and does not bring back b, a, C.
    QCOMPARE(items.shown(), (QStringList{"a", "b", "B2", "C"}));
}

void TestListGenerator::removeFromSortedView()
{
    ListItems items;
    items.setLines({"b", "a", "c"});
    items.setSorted(true);
    // The index counts rows of the view currently shown, not of the underlying order.
    items.removeShown(1);  // "b"
    items.setSorted(false);
    // Only a and c are left, so the row removed was the sorted view's b, not index 1 of the
    // original b, a, c, which is a.
    QCOMPARE(items.shown(), (QStringList{"a", "c"}));
    items.removeShown(7);  // out of range: nothing happens
    QCOMPARE(items.shown(), (QStringList{"a", "c"}));
}

void TestListGenerator::clearEmptiesBoth()
{
    ListItems items;
    items.add(QStringLiteral("x"));
    // clear empties both the plain and the sorted view, as the check after setSorted(true) shows.
    items.clear();
    QVERIFY(items.shown().isEmpty());
    items.setSorted(true);
    QVERIFY(items.shown().isEmpty());
}

QTEST_GUILESS_MAIN(TestListGenerator)
#include "tst_listgenerator.moc"
