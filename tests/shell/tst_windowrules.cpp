// The main window's arithmetic, the version check and the help topic map.
#include "command/commandchain.h"
#include "shell/helptopics.h"
#include "platform/productinfo.h"
#include "shell/windowrules.h"

#include <QDir>
#include <QFile>
#include <QtTest>

// Each slot with a matching _data slot runs once per row that the _data slot adds. The row's
// columns are fetched by name.
class TestWindowRules : public QObject
{
    Q_OBJECT
private slots:
    void toolbarLevels_data();
    void toolbarLevels();
    void keepOnScreen_data();
    void keepOnScreen();
    void sideBySide_data();
    void sideBySide();
    void tiling();
    void icons();
    void versionCheck_data();
    void versionCheck();
    void versionText();
    void historyWidth();
    void contextTargetsExist_data();
    void contextTargetsExist();
    void topicsAndSearch();
    void everyCommandDocumented();
};

void TestWindowRules::toolbarLevels_data()
{
    QTest::addColumn<QString>("sub");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("height");
    // Each level adds 400 twips of height: level 1 gives 390, level 2 gives 790 and level 3 gives
    // 1190.
    QTest::newRow("1") << "1" << 1 << 390;
    QTest::newRow("2") << "2" << 2 << 790;
    QTest::newRow("3") << "3" << 3 << 1190;
    // "all" maps to the highest level, 3, the same as "3".
    QTest::newRow("all") << "all" << 3 << 1190;
    QTest::newRow("none") << "NONE" << 0 << 0;
}

void TestWindowRules::toolbarLevels()
{
    QFETCH(QString, sub);
    QFETCH(int, level);
    QFETCH(int, height);
    QCOMPARE(windowrules::toolbarLevelFor(sub), level);
    // Level 0 has no toolbar, so the height column of the "none" row is never compared.
    if (level > 0)
        QCOMPARE(windowrules::toolbarHeightTwips(level), height);
}

void TestWindowRules::keepOnScreen_data()
{
    QTest::addColumn<QRect>("box");
    QTest::addColumn<QPoint>("expected");
    // Screen 1024 x 768.
    QTest::newRow("inside stays") << QRect(100, 100, 200, 300) << QPoint(100, 100);
    // The box is pushed back until its right edge meets the screen edge: 1024 - 200 = 824. Its y
    // stays as it was.
    QTest::newRow("off the right edge") << QRect(900, 100, 200, 300) << QPoint(824, 100);
    // In the same way, 768 - 300 = 468 brings the 300-high box back onto the screen.
    QTest::newRow("off the bottom") << QRect(100, 600, 200, 300) << QPoint(100, 468);
    // Negative coordinates come back to 1, not 0, on both axes.
    QTest::newRow("off left and top") << QRect(-50, -20, 200, 300) << QPoint(1, 1);
    // A box wider than the screen cannot fit, and x still ends at 1. y was already 0 and is also
    // raised to 1.
    QTest::newRow("larger than screen") << QRect(0, 0, 2000, 300) << QPoint(1, 0 + 1);
}

void TestWindowRules::keepOnScreen()
{
    QFETCH(QRect, box);
    QFETCH(QPoint, expected);
    QCOMPARE(windowrules::keepOnScreen(box, QSize(1024, 768)), expected);
}

void TestWindowRules::sideBySide_data()
{
    QTest::addColumn<QRect>("anchor");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("movedAnchor");
    QTest::addColumn<QRect>("window");
    // Area 1024 x 768; the smallest width 300.
    QTest::newRow("room on the right") << QRect(100, 100, 400, 300) << QSize(500, 400) << QRect(100, 100, 400, 300)
                                       << QRect(500, 100, 500, 400);
    // The anchor ends at 1000, which leaves 24 on the right. The 500-wide window goes left at x
    // 100 and ends where the anchor starts, at 600.
    QTest::newRow("room on the left only") << QRect(600, 100, 400, 300) << QSize(500, 400)
                                           << QRect(600, 100, 400, 300) << QRect(100, 100, 500, 400);
    // Neither side holds 860: there are 189 on the right and 188 on the left. The anchor moves to
    // x 0 and the window fills the rest, 1024 - 647 = 377 wide, keeping its height of 600.
    QTest::newRow("anchor moves left to make room") << QRect(188, 138, 647, 491) << QSize(860, 600)
                                                    << QRect(0, 138, 647, 491) << QRect(647, 138, 377, 600);
    // With 324 free on the right, the anchor moves left by 176 to x 124. Its right edge at 524
    // then leaves exactly 500 for the window.
    QTest::newRow("anchor moves only as far as needed") << QRect(300, 100, 400, 300) << QSize(500, 400)
                                                        << QRect(124, 100, 400, 300) << QRect(524, 100, 500, 400);
    // Here the anchor moves right by 150 to x 500, and the window takes x 0 to 500 on the left.
    QTest::newRow("anchor moves right, window on the left") << QRect(350, 100, 400, 300) << QSize(500, 400)
                                                            << QRect(500, 100, 400, 300) << QRect(0, 100, 500, 400);
    // After the anchor moves to 0, only 224 remain, which is below the 300 minimum. The window is
    // made 300 wide at x 724 and overlaps the anchor.
    QTest::newRow("no narrower than the smallest width") << QRect(112, 100, 800, 300) << QSize(860, 400)
                                                         << QRect(0, 100, 800, 300) << QRect(724, 100, 300, 400);
    // A window 400 high placed at the anchor's y of 600 would end below 768, so it rises to 768 -
    // 400 = 368.
    QTest::newRow("raised to end on the screen") << QRect(0, 600, 300, 100) << QSize(500, 400)
                                                 << QRect(0, 600, 300, 100) << QRect(300, 368, 500, 400);
    // The size is cut to the space beside the anchor: 1024 - 100 = 924 wide and the full 768 high.
    QTest::newRow("never larger than the area") << QRect(0, 0, 100, 100) << QSize(2000, 1000)
                                                << QRect(0, 0, 100, 100) << QRect(100, 0, 924, 768);
}

void TestWindowRules::sideBySide()
{
    QFETCH(QRect, anchor);
    QFETCH(QSize, size);
    QFETCH(QRect, movedAnchor);
    QFETCH(QRect, window);
    // The third argument is the smallest width, 300. The last is the area that every row above is
    // traced against.
    const windowrules::SideBySide places = windowrules::sideBySide(anchor, size, 300, QRect(0, 0, 1024, 768));
    QCOMPARE(places.anchor, movedAnchor);
    QCOMPARE(places.window, window);
}

void TestWindowRules::tiling()
{
    // A height of 601 does not split evenly by 3. Each row is 601 / 3 = 200 high, and the last row
    // takes the extra pixel, running from 400 to 600 inclusive.
    const QRect area(0, 0, 900, 601);
    const QList<QRect> rows = windowrules::tileRects(area, 3, true);
    QCOMPARE(rows.size(), 3);
    for (const QRect &r : rows)
        QCOMPARE(r.width(), 900);
    QCOMPARE(rows[0].top(), 0);
    QCOMPARE(rows[1].top(), 200);
    QCOMPARE(rows[2].bottom(), 600);  // the last row takes the remainder

    const QList<QRect> columns = windowrules::tileRects(area, 2, false);
    QCOMPARE(columns[0], QRect(0, 0, 450, 601));
    QCOMPARE(columns[1], QRect(450, 0, 450, 601));
    // A count of zero gives no rectangles at all.
    QVERIFY(windowrules::tileRects(area, 0, true).isEmpty());
}

void TestWindowRules::icons()
{
    // Only two 100-wide icons fit across 250, so the third starts a new row.
    const QList<QRect> rects = windowrules::iconRects(QRect(0, 0, 250, 400), QSize(100, 30), 3);
    // The first row sits at the bottom of the area: 400 - 30 = 370.
    QCOMPARE(rects[0], QRect(0, 370, 100, 30));
    QCOMPARE(rects[1], QRect(100, 370, 100, 30));
    QCOMPARE(rects[2], QRect(0, 340, 100, 30));  // a full row continues above
}

void TestWindowRules::versionCheck_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("notice");
    QTest::addColumn<bool>("store");
    // An empty stored text means no earlier run, so the version is stored without a notice. An
    // older text shows the notice and stores; an equal one does neither.
    QTest::newRow("first start") << "" << false << true;
    QTest::newRow("same version") << "Beta 1.0 r0" << false << false;
    QTest::newRow("upgrade") << "Beta 0.9 r3" << true << true;
}

void TestWindowRules::versionCheck()
{
    QFETCH(QString, stored);
    QFETCH(bool, notice);
    QFETCH(bool, store);
    const auto check = windowrules::checkVersion(stored, QStringLiteral("Beta 1.0 r0"));
    QCOMPARE(check.showNotice, notice);
    QCOMPARE(check.store, store);
}

void TestWindowRules::versionText()
{
    // The minor number is written as it is, so 10 appears as "10".
    QCOMPARE(productinfo::versionText(2, 10, 7), QStringLiteral("Beta 2.10 r7"));
    QVERIFY(productinfo::currentVersionText().startsWith(QLatin1String("Beta ")));
}

// A width of 5000 twips gives a 4300-twip list, which is 700 less.
void TestWindowRules::historyWidth() { QCOMPARE(windowrules::historyListWidthTwips(5000), 4300); }

void TestWindowRules::contextTargetsExist_data()
{
    QTest::addColumn<int>("context");
    for (int c : {20, 100, 101, 102, 103, 104, 105, 106, 107, 108, 110, 111, 112, 113, 114, 119, 122, 123, 130})
        QTest::newRow(qPrintable(QString::number(c))) << c;
}

void TestWindowRules::contextTargetsExist()
{
    // Every help context number lands on a shipped page and, where it names one, an existing anchor.
    QFETCH(int, context);
    const QString target = helptopics::pageForContext(context);
    // ContentsPage is the fallback, as the 9999 case below shows. Getting it here means the number
    // has no entry of its own.
    QVERIFY2(target != QLatin1String(helptopics::ContentsPage), qPrintable(target));
    // Only the part before '#' names the file, which is read from the help folder under
    // VORNIC_DATA.
    QFile page(QStringLiteral(VORNIC_DATA "/help/") + target.section(u'#', 0, 0));
    QVERIFY2(page.open(QIODevice::ReadOnly), qPrintable(page.fileName()));
    const QString html = QString::fromUtf8(page.readAll());
    // An anchor counts as found when the text id="name" appears anywhere in the page.
    if (target.contains(u'#'))
        QVERIFY2(html.contains(QStringLiteral("id=\"%1\"").arg(target.section(u'#', 1))), qPrintable(target));
}

void TestWindowRules::topicsAndSearch()
{
    // The second h2 has no id. The other headings test tag removal, the &amp; entity and a line
    // break inside a heading.
    const QString html = QStringLiteral("<h1 id=\"top\">Commands</h1><p>x</p><h2>No id</h2>"
                                        "<h2 class=\"c\" id=\"cut\">CUT &amp; <code>COPY</code></h2>"
                                        "<h3 id=\"paste\">PASTE\n text</h3>");
    const QList<helptopics::Topic> topics = helptopics::parseTopics(html, QStringLiteral("commands.html"));
    // Four headings give three topics, because only a heading with an id becomes a topic.
    QCOMPARE(topics.size(), 3);
    QCOMPARE(topics[1].title, QStringLiteral("CUT & COPY"));
    QCOMPARE(topics[1].target, QStringLiteral("commands.html#cut"));
    // The line break and the space after it become a single space.
    QCOMPARE(topics[2].title, QStringLiteral("PASTE text"));
    // "copy" matches "COPY", so the filter ignores case. An empty filter keeps every topic.
    QCOMPARE(helptopics::filterTopics(topics, QStringLiteral("copy")).size(), 1);
    QCOMPARE(helptopics::filterTopics(topics, QString()).size(), 3);
    QCOMPARE(helptopics::pageForContext(9999), QString::fromLatin1(helptopics::ContentsPage));
}

void TestWindowRules::everyCommandDocumented()
{
    // The command language page has a topic for every keyword of the dispatcher.
    QFile page(QStringLiteral(VORNIC_DATA "/help/commands.html"));
    QVERIFY(page.open(QIODevice::ReadOnly));
    QStringList titled;
    // A title may list several keywords separated by ", ". Anything from a '}' onward is cut from
    // each part, so only the keyword itself is compared.
    for (const helptopics::Topic &t : helptopics::parseTopics(QString::fromUtf8(page.readAll()), page.fileName()))
        for (const QString &part : t.title.split(QStringLiteral(", ")))
            titled << part.section(u'}', 0, 0);
    // Each keyword of every dispatcher row must appear among the titled parts. A failure prints
    // the missing keyword.
    for (const commandchain::Row &row : commandchain::rows())
        for (const QString &keyword : row.keywords)
            QVERIFY2(titled.contains(keyword), qPrintable(keyword));
}

QTEST_GUILESS_MAIN(TestWindowRules)
#include "tst_windowrules.moc"
