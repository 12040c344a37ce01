// One "Extended.dat" line split into its entry.
#include "htmltools/dictionaryentry.h"

#include <QtTest>

class TestDictionaryEntry : public QObject
{
    Q_OBJECT
private slots:
    void fromLine_data();
    void fromLine();
};

void TestDictionaryEntry::fromLine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("description");
    // Only the first two bars split the line. Everything after the second bar, including any
    // further bars, is the description.
    QTest::newRow("description keeps its bars") << "vert|124|VERTICAL LINE | BAR" << "vert" << 124 << "VERTICAL LINE | BAR";
    QTest::newRow("code between blanks") << "A| 65 |LETTER A" << "A" << 65 << "LETTER A";
    // A part that is missing comes back as an empty string, or as 0 for the code.
    QTest::newRow("name only") << "odd" << "odd" << 0 << "";
    QTest::newRow("no description") << "amp|38" << "amp" << 38 << "";
    // A code too large for an int gives 0, while the name and description are still taken.
    QTest::newRow("code past an int") << "big|4294967334|x" << "big" << 0 << "x";
}

void TestDictionaryEntry::fromLine()
{
    QFETCH(QString, line);
    const ExtendedEntry e = ExtendedEntry::fromLine(line);
    QTEST(e.name, "name");
    QTEST(e.code, "code");
    QTEST(e.description, "description");
    // In every row the raw line is kept unchanged in line.
    QCOMPARE(e.line, line);
}

QTEST_GUILESS_MAIN(TestDictionaryEntry)
#include "tst_dictionaryentry.moc"
