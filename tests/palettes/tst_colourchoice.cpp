// The colour palette's data: the HTML text of a stored colour and the recent row.
#include "palettes/colourchoice.h"

#include <QtTest>

class TestColourChoice : public QObject
{
    Q_OBJECT
private slots:
    void htmlColourText_data();
    void htmlColourText();
    void recentRowRules();
};

void TestColourChoice::htmlColourText_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("html");
    QTest::newRow("black") << 0 << "#000000";
    QTest::newRow("pure red is stored as 0000FF") << 0x0000FF << "#FF0000";
    QTest::newRow("blue in the high byte") << 0xFF0000 << "#0000FF";
    QTest::newRow("mixed") << 0x0080FF << "#FF8000";
    QTest::newRow("single digits padded") << 0x010203 << "#030201";
}

void TestColourChoice::htmlColourText()
{
    QFETCH(int, stored);
    QFETCH(QString, html);
    QCOMPARE(colourchoice::htmlColourText(stored), html);
}

void TestColourChoice::recentRowRules()
{
    colourchoice::RecentColours recent;
    QVERIFY(!recent.remember(0));  // black is already there at start
    for (int c = 1; c <= 7; ++c)
        QVERIFY(recent.remember(c));
    // Newest first; the first of seven new colours dropped out.
    const std::array<ColourValue, 6> expected{7, 6, 5, 4, 3, 2};
    QCOMPARE(recent.colours, expected);
    QVERIFY(!recent.remember(4));
    QCOMPARE(recent.colours, expected);
}

QTEST_GUILESS_MAIN(TestColourChoice)
#include "tst_colourchoice.moc"
