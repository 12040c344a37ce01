// Whole-document and selection transforms: tag case, slashes, removing tags.
#include "htmltools/transforms.h"

#include <QtTest>

class TestTransforms : public QObject
{
    Q_OBJECT
private slots:
    void convertCase_data();
    void convertCase();
    void changesCoverEveryDifference();
    void slashes();
    void removeHtml_data();
    void removeHtml();
};

void TestTransforms::convertCase_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("upper");
    QTest::addColumn<QString>("expected");
    // Names and attribute names are converted, but a value in double quotes keeps its case
    // ("Pics/Me.GIF" stays as it is).
    QTest::newRow("quoted value keeps case") << "see <a href=\"Pics/Me.GIF\">me</a> now" << true
                                             << "see <A HREF=\"Pics/Me.GIF\">me</A> now";
    QTest::newRow("unquoted value converted") << "<img src=Me.gif alt=Hi>" << true << "<IMG SRC=ME.GIF ALT=HI>";
    QTest::newRow("comment text converted") << "<!-- note -->x" << true << "<!-- NOTE -->x";
    QTest::newRow("lower") << "<P ALIGN=\"Center\">Text</P>" << false << "<p align=\"Center\">Text</p>";
    // The first > ends the tag even inside an open quote, so b" x after it counts as outside text
    // and stays unchanged.
    QTest::newRow("> inside quotes ends the tag") << "<a title=\"a>b\" x>y" << true << "<A TITLE=\"a>b\" x>y";
    // A < inside a quote opens a new tag, so b and c are converted although they sit inside the
    // first tag's quoted value.
    QTest::newRow("< inside quotes starts a tag") << "<a t=\"x<b c\">" << true << "<A T=\"x<B C\">";
    // The quote is still open at the >, which ends the tag anyway; y is then outside text and <b>
    // converts as a tag of its own.
    QTest::newRow("unclosed quote to end of tag") << "<a t=\"x>y<b>" << true << "<A T=\"x>y<B>";
    // Letters beyond ASCII are converted too (ä to Ä), while ß is expected to stay as it is.
    QTest::newRow("non-ASCII in tag") << "<straße ä>" << true << "<STRAßE Ä>";
    QTest::newRow("outside unchanged") << "plain text > here" << true << "plain text > here";
    QTest::newRow("empty") << "" << true << "";
    // A CR LF inside a tag does not end it, so href after the break is still converted.
    QTest::newRow("line breaks in a tag") << "<a\r\nhref=x>" << true << "<A\r\nHREF=X>";
}

void TestTransforms::convertCase()
{
    QFETCH(QString, text);
    QFETCH(bool, upper);
    QFETCH(QString, expected);
    // Only the rewritten text is checked here; the change spans are checked in
    // changesCoverEveryDifference.
    QCOMPARE(transforms::convertCase(text, upper).text, expected);
}

void TestTransforms::changesCoverEveryDifference()
{
    // Lowercase, mixed-case, already-uppercase and value-bearing tags together, so some parts
    // change and some do not.
    const QString text = "ab <font size=2 color=\"Red\">x</font> <BR> <i>";
    const Rewrite r = transforms::convertCase(text, true);
    QList<tagmatch::Span> expected;
    // Builds the expected spans one character at a time and merges neighbours into one run. This
    // relies on the conversion keeping the length. Example: "font" at index 4 to 7 becomes the
    // single span {4, 4}.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == r.text[i])
            continue;
        if (!expected.isEmpty() && expected.last().end() == i)
            ++expected.last().length;
        else
            expected.append({i, 1});
    }
    QCOMPARE(r.changes, expected);
    // Text that is already uppercase yields no change spans at all.
    QVERIFY(transforms::convertCase(QStringLiteral("<BR> text"), true).changes.isEmpty());
}

void TestTransforms::slashes()
{
    const Rewrite r = transforms::slashRewrite(QStringLiteral("<A HREF=\"c:\\web\\\\a.htm\">"));
    QCOMPARE(r.text, QStringLiteral("<A HREF=\"c:/web//a.htm\">"));
    QCOMPARE(r.changes, (QList<tagmatch::Span>{{11, 1}, {15, 2}}));
    QCOMPARE(transforms::convertSlashes(QStringLiteral("a\\b")), QStringLiteral("a/b"));
}

void TestTransforms::removeHtml_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("tags dropped") << "<B>bold</B> and <I>it</I>" << "bold and it";
    QTest::newRow("selection ends inside a tag") << "text<A HREF" << "text";
    QTest::newRow("stray > stays") << "a > b<B>c" << "a > bc";
    QTest::newRow("line breaks stay") << "<P>a\r\n<BR>b" << "a\r\nb";
    QTest::newRow("no tags") << "plain" << "plain";
}

void TestTransforms::removeHtml()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(transforms::removeHtml(text), expected);
}

QTEST_GUILESS_MAIN(TestTransforms)
#include "tst_transforms.moc"
