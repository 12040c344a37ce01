// The colouring scan: tag pass, quote pass, the short-selection rule, cancel,
// the smart colour pass, and golden span listings of real pages.
#include "htmltools/colourscan.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QtTest>
#include <limits>

using namespace colourscan;

namespace {

/// "Kind:text" for each span, so a table row reads like the coloured page.
QStringList describe(QStringView text, const std::vector<ColourSpan> &spans)
{
    QStringList out;
    for (const ColourSpan &s : spans)
        out << QString::fromLatin1(kindName(s.kind)) + u':' + text.mid(s.start, s.length).toString();
    return out;
}

ColourResult colourWhole(QStringView text)
{
    return colourText(text, chooseRange(0, 0, int(text.size())));
}

/// One line per span: start, length, kind and the text it covers (line breaks
/// shown as \r and \n, long texts shortened) so a listing can be checked by eye.
QString listing(QStringView text, const std::vector<ColourSpan> &spans)
{
    QString out;
    for (const ColourSpan &s : spans) {
        QString t = text.mid(s.start, s.length).toString();
        if (t.size() > 60)
            t = t.left(28) + QStringLiteral(" ... ") + t.right(27);
        t.replace(u'\r', QStringLiteral("\\r")).replace(u'\n', QStringLiteral("\\n"));
        out += QStringLiteral("%1\t%2\t%3\t%4\n").arg(s.start).arg(s.length).arg(QLatin1String(kindName(s.kind)), t);
    }
    return out;
}

QString readText(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

}  // namespace

class TestColourScan : public QObject
{
    Q_OBJECT
private slots:
    void wholeText_data();
    void wholeText();
    void chooseRangeRule_data();
    void chooseRangeRule();
    void selectedRange();
    void cancel();
    void rescanFree();
    void smartPairs_data();
    void smartPairs();
    void goldenPages_data();
    void goldenPages();
    void liveScanFollowsEdits();
    void quotePassBesideTagPass_data();
    void quotePassBesideTagPass();
};

void TestColourScan::wholeText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("spans");
    QTest::newRow("bold word") << "<B>word</B>" << QStringList{"Tag:<B>", "Tag:</B>"};
    QTest::newRow("comment then paragraph") << "<!-- note --><P>" << QStringList{"Comment:<!-- note -->", "Tag:<P>"};
    QTest::newRow("comment ends at its first >")
        << "<!-- a > b --><P>" << QStringList{"Comment:<!-- a >", "Tag:<P>"};
    QTest::newRow("tag meets a second <") << "<B CLASS=x<I>t</I>"
                                           << QStringList{"Error:<B CLASS=x", "Tag:<I>", "Tag:</I>"};
    QTest::newRow("error covers the second < until recoloured")
        << "a<b<<c>" << QStringList{"Error:<b", "Error:<", "Tag:<c>"};
    QTest::newRow("quoted word outside tags") << "say \"hello\" now" << QStringList{"Container:\"hello\""};
    QTest::newRow("quoted value inside a tag")
        << "<A HREF=\"x.htm\">go</A>" << QStringList{"Tag:<A HREF=", "Container:\"x.htm\"", "Tag:>", "Tag:</A>"};
    QTest::newRow("> inside quotes ends the tag")
        << "<A TITLE=\"a>b\">x" << QStringList{"Tag:<A TITLE=", "Container:\"a>b\""};
    QTest::newRow("unclosed < at the end stays Normal") << "<P>text <B" << QStringList{"Tag:<P>"};
    QTest::newRow("only an unclosed <") << "text <B" << QStringList{};
    QTest::newRow("tag over CR LF") << "<P\r\nALIGN=X>\r\nx" << QStringList{"Tag:<P\r\nALIGN=X>"};
    QTest::newRow("unpaired last quote") << "a \"b\" \"c" << QStringList{"Container:\"b\""};
    QTest::newRow("quote as the last character does not count") << "x=\"ab\"" << QStringList{};
    QTest::newRow("comment without any > colours nothing") << "<!-- x <P" << QStringList{};
    QTest::newRow("no < at all: up to the first > as a tag") << "a > b" << QStringList{"Tag:a >"};
    QTest::newRow("empty") << "" << QStringList{};
    QTest::newRow("two tags in a row") << "<I><B>" << QStringList{"Tag:<I>", "Tag:<B>"};
}

void TestColourScan::wholeText()
{
    QFETCH(QString, text);
    QFETCH(QStringList, spans);
    const ColourResult r = colourWhole(text);
    QVERIFY(!r.cancelled);
    QCOMPARE(describe(text, r.spans), spans);
}

void TestColourScan::chooseRangeRule_data()
{
    QTest::addColumn<int>("selStart");
    QTest::addColumn<int>("selLength");
    QTest::addColumn<QList<int>>("expected");  // reset start, reset length, scanFrom, end, restore start, length
    QTest::newRow("caret: whole text, caret kept") << 5 << 0 << QList<int>{0, 100, 0, 100, 5, 0};
    QTest::newRow("9 characters: whole text, selection kept") << 5 << 9 << QList<int>{0, 100, 0, 100, 5, 9};
    QTest::newRow("10 characters: the selection, caret at its start")
        << 5 << 10 << QList<int>{5, 10, 4, 15, 5, 0};
    QTest::newRow("10 characters from the start") << 0 << 10 << QList<int>{0, 10, 0, 10, 0, 0};
}

void TestColourScan::chooseRangeRule()
{
    QFETCH(int, selStart);
    QFETCH(int, selLength);
    QFETCH(QList<int>, expected);
    const ColourRange r = chooseRange(selStart, selLength, 100);
    QCOMPARE((QList<int>{r.resetStart, r.resetLength, r.scanFrom, r.end, r.restoreStart, r.restoreLength}), expected);
}

void TestColourScan::selectedRange()
{
    // The scans start with the character before the selection and see a "<"
    // or quote only before the selection's last character; a tag found there
    // is still coloured to its ">" past the selection.
    const QString text = QStringLiteral("<P>one <B>two</B> three <I>\"x\"</I>");
    const int start = int(text.indexOf(QLatin1String("<B>")));
    const int length = int(text.indexOf(QLatin1String("three")) - start);
    const ColourResult r = colourText(text, chooseRange(start, length, int(text.size())));
    QCOMPARE(describe(text, r.spans), (QStringList{"Tag:<B>", "Tag:</B>"}));

    // A selection that ends on a "<": that "<" is not found, its tag stays as it was.
    const int upToI = int(text.indexOf(QLatin1String("<I>")) + 1 - start);
    const ColourResult r2 = colourText(text, chooseRange(start, upToI, int(text.size())));
    QCOMPARE(describe(text, r2.spans), (QStringList{"Tag:<B>", "Tag:</B>"}));

    // A selection with no "<" of its own, before a tag: painting starts with
    // the character before the selection, never at the start of the text.
    const QString page = QStringLiteral("<P>plain words here x<B>");
    const int from = int(page.indexOf(u'w'));
    const ColourResult r3 = colourText(page, chooseRange(from, 10, int(page.size())));
    QCOMPARE(describe(page, r3.spans), (QStringList{"Error: words here x<"}));
    QVERIFY(r3.spans.front().start == from - 1);
}

void TestColourScan::cancel()
{
    const QString text = QStringLiteral("<P>a</P><B>\"b\"</B>");
    // Cancelled before the first step: nothing coloured, the last range is the reset range.
    ColourResult r = colourText(text, chooseRange(0, 0, int(text.size())), [] { return true; }, 1);
    QVERIFY(r.cancelled);
    QVERIFY(r.spans.empty());
    QCOMPARE(r.lastStart, 0);
    QCOMPARE(r.lastLength, int(text.size()));

    // Cancelled at the third step: two tags coloured, no quote pass.
    int calls = 0;
    r = colourText(text, chooseRange(0, 0, int(text.size())), [&] { return ++calls == 3; }, 1);
    QVERIFY(r.cancelled);
    QCOMPARE(describe(text, r.spans), (QStringList{"Tag:<P>", "Tag:</P>"}));
    QCOMPARE(text.mid(r.lastStart, r.lastLength), QStringLiteral("</P>"));
}

void TestColourScan::rescanFree()
{
    // Many tags and no comment, no quote: each find must remember its next
    // occurrence instead of searching to the end again on every tag. Done
    // literally this takes minutes; remembered, milliseconds.
    QString text;
    for (int i = 0; i < 200000; ++i)
        text += QStringLiteral("<P>x");
    const ColourResult r = colourWhole(text);
    QCOMPARE(int(r.spans.size()), 200000);
    QCOMPARE(r.spans.back().start, int(text.size()) - 4);
}

void TestColourScan::smartPairs_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("spans");  // style number:text
    QTest::newRow("lower-case bold pair") << "a <b>word</b> z" << QStringList{"1:<b>word</b>"};
    QTest::newRow("each kind") << "<I>i</I><U>u</U><B>b</B>" << QStringList{"1:<B>b</B>", "2:<I>i</I>", "4:<U>u</U>"};
    QTest::newRow("no nesting: next closing tag") << "<B>a<B>b</B>c</B>" << QStringList{"1:<B>a<B>b</B>"};
    QTest::newRow("unclosed") << "<I>text" << QStringList{};
    QTest::newRow("closing before opening only") << "</B><B>x" << QStringList{};
}

void TestColourScan::smartPairs()
{
    QFETCH(QString, text);
    QFETCH(QStringList, spans);
    QStringList got;
    for (const StyleSpan &s : smartStyles(text))
        got << QString::number(s.style) + u':' + text.mid(s.start, s.length);
    QCOMPARE(got, spans);
}

void TestColourScan::goldenPages_data()
{
    QTest::addColumn<QString>("page");
    const QDir dir(QStringLiteral(VORNIC_FIXTURES "/colour"));
    for (const QString &name : dir.entryList({QStringLiteral("*.htm")}, QDir::Files, QDir::Name))
        QTest::newRow(qPrintable(name)) << dir.filePath(name);
}

void TestColourScan::goldenPages()
{
    // The pages are kept with CR LF line breaks, as the pane's text has them.
    QFETCH(QString, page);
    const QString text = readText(page);
    QVERIFY(!text.isEmpty());
    const QString got = listing(text, colourWhole(text).spans);
    const QString goldenPath = page.left(page.size() - 4) + QStringLiteral(".spans");
    if (qEnvironmentVariableIsSet("VORNIC_WRITE_GOLDEN")) {
        QFile out(goldenPath);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(got.toUtf8());
    }
    QCOMPARE(got, readText(goldenPath));
}

void TestColourScan::liveScanFollowsEdits()
{
    // Random edits of random texts made of the characters the passes look
    // for: after each, the live scan holds what a scan of the whole text gives.
    QRandomGenerator random(27);
    const QString alphabet = QStringLiteral("<<>>!\"\"bBiu/ \n-");
    auto randomText = [&](int length) {
        QString t;
        for (int i = 0; i < length; ++i)
            t += alphabet[random.bounded(int(alphabet.size()))];
        if (random.bounded(3) == 0)
            t.insert(random.bounded(int(t.size()) + 1), QStringLiteral("<b>x</B>"));
        return t;
    };
    for (int round = 0; round < 300; ++round) {
        QString text = randomText(random.bounded(60));
        LiveScan live;
        live.setStyles(true);
        live.scanAll(text);
        for (int edit = 0; edit < 20; ++edit) {
            const int position = random.bounded(int(text.size()) + 1);
            const int removed = random.bounded(std::min<int>(8, int(text.size()) - position) + 1);
            const QString added = randomText(random.bounded(6));
            const QString before = text;
            text.replace(position, removed, added);
            const auto changed = live.update(text, position, removed, int(added.size()));
            QVERIFY(changed.first <= position && changed.second >= position + added.size());
            std::vector<ColourSpan> spans;
            live.spansIn(0, int(text.size()), spans);
            const ColourResult whole = colourText(text, chooseRange(0, 0, int(text.size())));
            QVERIFY2(spans == whole.spans, qPrintable(before + QStringLiteral(" -> ") + text));
            std::vector<StyleSpan> styles;
            for (const quint8 style : {quint8(Bold), quint8(Italic), quint8(Underline)})
                live.stylesIn(style, 0, int(text.size()), styles);
            QVERIFY2(styles == smartStyles(text), qPrintable(before + QStringLiteral(" -> ") + text));
        }
    }
}

void TestColourScan::quotePassBesideTagPass_data()
{
    QTest::addColumn<QString>("text");
    const QDir dir(QStringLiteral(VORNIC_FIXTURES "/colour"));
    for (const QString &name : dir.entryList({QStringLiteral("*.htm")}, QDir::Files, QDir::Name))
        QTest::newRow(qPrintable(name)) << readText(dir.filePath(name));
    QTest::newRow("quote inside a tag") << QStringLiteral("<A TITLE=\"a>b\">x \"y\" <B");
    QTest::newRow("no quotes") << QStringLiteral("<P>a</P><!-- c --><B x<I>");
    QTest::newRow("only quotes") << QStringLiteral("\"a\" \"b\" \"c");
}

void TestColourScan::quotePassBesideTagPass()
{
    // The quote pass in a thread of its own (as on a large page) gives what
    // it gives after the tag pass, over the whole text and over a selection,
    // and a walk over a scan hands out the same spans one by one.
    QFETCH(QString, text);
    const int size = int(text.size());
    for (const ColourRange &range : {chooseRange(0, 0, size), chooseRange(size / 3, size / 3, size)}) {
        Scanner alone(std::numeric_limits<qsizetype>::max());
        Scanner beside(0);
        const ColourResult expected = alone.colourText(text, range);
        const ColourResult got = beside.colourText(text, range);
        QCOMPARE(got.spans, expected.spans);
        QCOMPARE(got.lastStart, expected.lastStart);
        QCOMPARE(got.lastLength, expected.lastLength);

        const ColourResult &scanned = beside.scan(text, range);
        QVERIFY(scanned.spans.empty());
        std::vector<ColourSpan> walked;
        OverlayWalk walk = beside.walk();
        for (ColourSpan s; walk.next(s);)
            walked.push_back(s);
        QCOMPARE(walked, expected.spans);
    }

    // Cancelled during the tag pass: the tags coloured so far, no quotes.
    int calls = 0;
    Scanner alone(std::numeric_limits<qsizetype>::max());
    const ColourResult expected = alone.colourText(text, chooseRange(0, 0, size), [&] { return ++calls == 3; }, 1);
    calls = 0;
    Scanner beside(0);
    const ColourResult got = beside.colourText(text, chooseRange(0, 0, size), [&] { return ++calls == 3; }, 1);
    QCOMPARE(got.cancelled, expected.cancelled);
    QCOMPARE(got.spans, expected.spans);
}

QTEST_GUILESS_MAIN(TestColourScan)
#include "tst_colourscan.moc"
