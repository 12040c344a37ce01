// Where the toolbar's pop-ups go: the information window and the palettes stay on the screen.
#include "shell/toolbarbuttons.h"

#include <QtTest>

// Checks the placement functions as pure geometry on an 800x600 screen, with no widgets shown.
class TestToolbarLayout : public QObject
{
    Q_OBJECT
private slots:
    void infoWindowStaysOnScreen_data();
    void infoWindowStaysOnScreen();
    void popupStaysOnScreen_data();
    void popupStaysOnScreen();
};

void TestToolbarLayout::infoWindowStaysOnScreen_data()
{
    QTest::addColumn<QRect>("button");
    QTest::addColumn<QPoint>("expected");
    // The info window sits one gap (10) right of the button's left edge and one gap below its
    // bottom: x = 100 + 10 = 110, y = 50 + 24 + 10 = 84.
    QTest::newRow("room to the right") << QRect(100, 50, 24, 24) << QPoint(110, 84);
    // 760 + 10 + 120 = 890 would pass the screen's right edge at 800, so x is clamped to 800 - 120
    // = 680 while y stays 84.
    QTest::newRow("at the right edge") << QRect(760, 50, 24, 24) << QPoint(800 - 120, 84);
}

void TestToolbarLayout::infoWindowStaysOnScreen()
{
    QFETCH(QRect, button);
    QFETCH(QPoint, expected);
    QCOMPARE(toolbarlayout::infoWindowPosition(button, QSize(120, 20), QRect(0, 0, 800, 600), 10), expected);
}

void TestToolbarLayout::popupStaysOnScreen_data()
{
    QTest::addColumn<QRect>("button");
    QTest::addColumn<QPoint>("expected");
    // Here the gap of 4 only shifts the popup right, to 100 + 4 = 104. Vertically it starts right
    // at the button's bottom, 50 + 24 = 74.
    QTest::newRow("below the button") << QRect(100, 50, 24, 24) << QPoint(104, 74);
    // 700 + 4 + 200 = 904 passes 800, so x becomes 800 - 200 = 600.
    QTest::newRow("right edge") << QRect(700, 50, 24, 24) << QPoint(800 - 200, 74);
    // 524 + 150 = 674 passes 600, so y is pulled up to 600 - 150 = 450 and the popup may cover the
    // button.
    QTest::newRow("bottom edge") << QRect(100, 500, 24, 24) << QPoint(104, 600 - 150);
}

void TestToolbarLayout::popupStaysOnScreen()
{
    QFETCH(QRect, button);
    QFETCH(QPoint, expected);
    QCOMPARE(toolbarlayout::popupPosition(button, QSize(200, 150), QRect(0, 0, 800, 600), 4), expected);
}

// Only geometry is computed, so a core application is enough.
QTEST_GUILESS_MAIN(TestToolbarLayout)
#include "tst_toolbarlayout.moc"
