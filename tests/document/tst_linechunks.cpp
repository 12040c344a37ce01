// Where long lines are cut into chunks, and the mapping between the pane's
// document positions (a chunk break counts one) and text positions.
#include "document/linechunks.h"

#include <QtTest>

using linechunks::ChunkMap;

class TestLineChunks : public QObject
{
    Q_OBJECT
private slots:
    void cutPoints_data();
    void cutPoints();
    void cutsEveryLongLine();
    void mapping();
    void strip_data();
    void strip();
};

void TestLineChunks::cutPoints_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("length");
    QTest::addColumn<QList<int>>("cuts");
    QTest::newRow("short line") << QStringLiteral("abcdefgh") << 8 << QList<int>{};
    QTest::newRow("one over") << QStringLiteral("abcdefghi") << 8 << QList<int>{8};
    QTest::newRow("exact chunks") << QStringLiteral("abcdefghijklmnop!") << 8 << QList<int>{8, 16};
    // After a tag's end or a blank within the last quarter of a chunk.
    QTest::newRow("after >") << QStringLiteral("abcdef>ghijkl") << 8 << QList<int>{7};
    QTest::newRow("after blank") << QStringLiteral("abcdefg hijkl") << 8 << QList<int>{8};
    QTest::newRow("> too early") << QStringLiteral("ab>defghijkl") << 8 << QList<int>{8};
    // Never between the halves of a surrogate pair.
    QTest::newRow("pair at the cut") << QString::fromUtf8("abcdefg\U0001F600xyz") << 8 << QList<int>{7};
    QTest::newRow("pairs only") << QString::fromUtf8("\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600") << 5
                                << QList<int>{4, 8};
}

void TestLineChunks::cutPoints()
{
    QFETCH(QString, line);
    QFETCH(int, length);
    QFETCH(QList<int>, cuts);
    const std::vector<int> got = linechunks::cutPoints(line, length);
    QCOMPARE(QList<int>(got.begin(), got.end()), cuts);
}

void TestLineChunks::cutsEveryLongLine()
{
    // Random lines of tags, blanks and pairs: chunks are never empty, never
    // longer than the length, and never split a pair.
    QRandomGenerator rng(7);
    for (int round = 0; round < 300; ++round) {
        QString line;
        const int size = rng.bounded(1, 200);
        while (line.size() < size) {
            switch (rng.bounded(4)) {
            case 0: line += u'>'; break;
            case 1: line += u' '; break;
            case 2: line += QString::fromUtf8("\U0001F600"); break;
            default: line += QChar(u'a' + rng.bounded(26)); break;
            }
        }
        const int length = rng.bounded(4, 20);
        int start = 0;
        for (const int cut : linechunks::cutPoints(line, length)) {
            QVERIFY(cut > start);
            QVERIFY(cut - start <= length);
            QVERIFY(!(line[cut].isLowSurrogate() && line[cut - 1].isHighSurrogate()));
            start = cut;
        }
        QVERIFY(line.size() - start <= length);
    }
}

void TestLineChunks::mapping()
{
    // Document "abc|def|g\nhi|j" with chunk breaks at 3, 7 and 12 (the '\n'
    // at 9 is a line break): text "abcdefg\nhij".
    const ChunkMap map({3, 7, 12});
    const QList<QPair<int, int>> documentToText = {{0, 0}, {2, 2}, {3, 3},  {4, 3},   {5, 4},   {7, 6},
                                                   {8, 6}, {9, 7}, {10, 8}, {12, 10}, {13, 10}, {14, 11}};
    for (const auto &[position, text] : documentToText)
        QCOMPARE(map.toText(position), text);
    // A text position at a chunk break is the end of the chunk before it.
    const QList<QPair<int, int>> textToDocument = {{0, 0}, {3, 3}, {4, 5}, {6, 7}, {7, 9}, {10, 12}, {11, 14}};
    for (const auto &[text, position] : textToDocument) {
        QCOMPARE(map.toDocument(text), position);
        QCOMPARE(map.toText(map.toDocument(text)), text);
    }
    QCOMPARE(ChunkMap().toDocument(5), 5);
    QCOMPARE(ChunkMap().toText(5), 5);

    // Ascending ranges, mapped in one walk, land where each end mapped alone
    // does; a range may start where the one before it ends, or be empty.
    std::vector<linechunks::Range> ranges = {{0, 3}, {3, 4}, {4, 4}, {6, 8}, {10, 11}};
    const std::vector<linechunks::Range> text = ranges;
    map.toDocument(ranges);
    for (size_t i = 0; i < text.size(); ++i) {
        QCOMPARE(ranges[i].from, map.toDocument(text[i].from));
        QCOMPARE(ranges[i].to, map.toDocument(text[i].to));
    }
}

void TestLineChunks::strip_data()
{
    QTest::addColumn<QString>("slice");
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("text");
    const QChar sep(QChar::ParagraphSeparator);
    const QString document = QStringLiteral("abc") + sep + QStringLiteral("def") + sep + QStringLiteral("g") + sep + QStringLiteral("hi") + sep + QStringLiteral("j");
    QTest::newRow("whole") << document << 0 << (QStringLiteral("abcdefg") + sep + QStringLiteral("hij"));
    QTest::newRow("from inside") << document.mid(4) << 4 << (QStringLiteral("defg") + sep + QStringLiteral("hij"));
    QTest::newRow("starting at a break") << document.mid(3, 5) << 3 << QStringLiteral("def");
    QTest::newRow("no break in the slice") << document.mid(4, 3) << 4 << QStringLiteral("def");
    QTest::newRow("empty") << QString() << 0 << QString();
}

void TestLineChunks::strip()
{
    QFETCH(QString, slice);
    QFETCH(int, from);
    QFETCH(QString, text);
    QCOMPARE(ChunkMap({3, 7, 12}).strip(slice, from), text);
}

QTEST_GUILESS_MAIN(TestLineChunks)
#include "tst_linechunks.moc"
