// Stored colour values (red in the low byte, then green, then blue) to colours and back.
#include "platform/colourvalue.h"

#include <QtTest>

class TestColourValue : public QObject
{
    Q_OBJECT
private slots:
    void conversion_data();
    void conversion();
    void extraBitsAndAlphaAreDropped();
};

// Each row is checked in both directions. The bytes come out reversed against the hex spelling:
// 0x123456 gives red 0x56, green 0x34 and blue 0x12.
void TestColourValue::conversion_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("black") << 0 << QColor(0, 0, 0);
    QTest::newRow("red is the low byte") << 0x0000FF << QColor(255, 0, 0);
    QTest::newRow("green") << 0x00FF00 << QColor(0, 255, 0);
    QTest::newRow("blue is the high byte") << 0xFF0000 << QColor(0, 0, 255);
    // 12583104 is 0xC000C0, so red and blue are both 0xC0 and green is zero.
    QTest::newRow("the comment default") << 12583104 << QColor(0xC0, 0x00, 0xC0);
    QTest::newRow("three different bytes") << 0x123456 << QColor(0x56, 0x34, 0x12);
    QTest::newRow("white") << 0xFFFFFF << QColor(255, 255, 255);
}

void TestColourValue::conversion()
{
    QFETCH(int, value);
    QFETCH(QColor, colour);
    QCOMPARE(colourvalue::toQColor(value), colour);
    // The exact int must come back, so fromQColor may set no bits above the blue byte.
    QCOMPARE(colourvalue::fromQColor(colour), value);
}

void TestColourValue::extraBitsAndAlphaAreDropped()
{
    // The top byte 0xAB is expected to be ignored. -1 has every bit set, so its low three bytes
    // give white.
    QCOMPARE(colourvalue::toQColor(std::int32_t(0xAB123456)), QColor(0x56, 0x34, 0x12));
    QCOMPARE(colourvalue::toQColor(-1), QColor(255, 255, 255));
    // The alpha of 0x80 leaves no trace in the stored value.
    QCOMPARE(colourvalue::fromQColor(QColor(0x56, 0x34, 0x12, 0x80)), 0x123456);
}

QTEST_GUILESS_MAIN(TestColourValue)
#include "tst_colourvalue.moc"
