// The rich-text import's scan and the text import's block.
#include "htmltools/rtfscan.h"

#include <QFile>
#include <QtTest>

class TestRtfScan : public QObject
{
    Q_OBJECT
private slots:
    void toHtml_data();
    void toHtml();
    void colourTable_data();
    void colourTable();
    void currentToolOutput();
    void preBlock();
};

namespace {
// A header whose "\deflang" starts the body; the blank after it is copied.
const QString Head = QStringLiteral("{\\rtf1\\ansi\\deflang1033 ");
}  // namespace

void TestRtfScan::toHtml_data()
{
    QTest::addColumn<QString>("rtf");
    QTest::addColumn<QString>("html");

    QTest::newRow("plain paragraph")
        << "{\\rtf1\\ansi\\deflang1033\\pard\\plain Hello world\\par\r\n}" << " Hello world<BR>\r\n";
    QTest::newRow("header before the body is dropped")
        << "{\\rtf1\\fonttbl Arial;\\par\r\nBody\\par\r\n}" << "<BR>\r\nBody<BR>\r\n";
    QTest::newRow("bold word") << Head + "\\b bold\\b0 text}" << " <B> bold</B> text";
    QTest::newRow("centre and size, closed by a run without output")
        << Head + "\\qc\\fs24 Title\\plain done}" << " <P ALIGN=CENTER><FONT SIZE=+1> Title</FONT></P> done";
    QTest::newRow("size tag after the other tags")
        << Head + "\\fs16\\i x\\plain y}" << " <I><FONT SIZE=-2> x</I></FONT> y";
    QTest::newRow("second size keeps one closing FONT")
        << Head + "\\fs36 a\\fs48 b\\plain c}" << " <FONT SIZE=+2> a<FONT SIZE=+4> b</FONT> c";
    QTest::newRow("other sizes and words do nothing") << Head + "\\fs20\\f2\\lang1031 x}" << "  x";
    QTest::newRow("colour of the table")
        << "{\\rtf1{\\colortbl;\\red255\\green0\\blue0;\\red0\\green128\\blue255;}\\deflang1033 \\cf1 red\\plain x}"
        << " <FONT  COLOR=\"#0080FF\"> red</FONT> x";
    QTest::newRow("colour with a size")
        << "{\\rtf1{\\colortbl;\\red1\\green2\\blue3;}\\deflang1033 \\cf0\\fs22 x}" << " <FONT COLOR=\"#010203\"> x</FONT>";
    QTest::newRow("colour number past the table") << Head + "\\cf1 x}" << "  x";
    QTest::newRow("colour without a table") << Head + "\\cf0 x\\plain}" << " <FONT  COLOR=\"#\"> x</FONT>";
    QTest::newRow("bullet item") << Head + "{\\pntext\\f1\\'b7\\tab}Item one\\par\r\n}" << " <LI>Item one<BR>\r\n";
    QTest::newRow("tab") << Head + "a\\tab b}" << " a<TAB> b";
    QTest::newRow("text that is not rich text") << "a{b}c\\d e" << "abc e";

    // Character escapes.
    QTest::newRow("hex escape") << Head + "caf\\'e9 cr\\'e8me}" << " caf\u00e9 cr\u00e8me";
    QTest::newRow("hex escape ends a control run")
        << Head + "\\b\\'e9t\\'e9\\b0 x}" << " <B>\u00e9t\u00e9</B> x";
    QTest::newRow("hex escape in another code page")
        << "{\\rtf1\\ansi\\ansicpg1251\\deflang1049 \\'cf\\'f0\\'e8}" << QString::fromUtf8(" \xd0\x9f\xd1\x80\xd0\xb8");
    QTest::newRow("unicode escape skips its replacement") << Head + "na\\u239?ve}" << " na\u00efve";
    QTest::newRow("unicode escape replaced by a letter") << Head + "caf\\u233e}" << " caf\u00e9";
    QTest::newRow("unicode escape with a blank and a replacement")
        << Head + "caf\\u233 ?s}" << " caf\u00e9s";
    QTest::newRow("unicode escape replaced by a hex escape") << Head + "\\u8364\\'80 5}" << QString::fromUtf8(" \xe2\x82\xac 5");
    QTest::newRow("negative unicode escapes")
        << Head + "\\u-10179?\\u-8694?}" << QString::fromUtf8(" \xf0\x9f\x98\x8a");
    QTest::newRow("no-break space") << Head + "a\\~b}" << " a\u00a0b";
    QTest::newRow("underline is no unicode escape") << Head + "\\ul x\\ulnone y}" << " <U> x</U> y";
    QTest::newRow("broken hex escape is a control word") << Head + "a\\'zz b}" << " a b";
}

void TestRtfScan::toHtml()
{
    QFETCH(QString, rtf);
    QFETCH(QString, html);
    QCOMPARE(rtfscan::toHtml(rtf), html);
}

void TestRtfScan::colourTable_data()
{
    QTest::addColumn<QString>("rtf");
    QTest::addColumn<QStringList>("colours");
    QTest::newRow("empty first entry not counted")
        << "{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue15;}\\deflang1033"
        << QStringList{"FF0000", "00000F"};
    QTest::newRow("entry straight after the keyword counted")
        << "{\\colortbl\\red1\\green2\\blue3;\\red4\\green5\\blue6;}\\deflang1033" << QStringList{"010203", "040506"};
    QTest::newRow("no table") << "{\\rtf1\\deflang1033 x}" << QStringList{QString()};
    QTest::newRow("table after deflang") << "\\deflang1033{\\colortbl;\\red1\\green2\\blue3;}" << QStringList{QString()};
}

void TestRtfScan::colourTable()
{
    QFETCH(QString, rtf);
    QFETCH(QStringList, colours);
    QCOMPARE(rtfscan::colourTable(rtf), colours);
}

void TestRtfScan::currentToolOutput()
{
    // Written by pandoc from a French and a German sentence.
    QFile file(QStringLiteral(VORNIC_FIXTURES "/rtf/pandoc.rtf"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString html = rtfscan::toHtml(QString::fromLatin1(file.readAll()));
    QVERIFY2(html.contains(QString::fromUtf8("Un caf\xc3\xa9 \xc3\xa0 Paris, <B> tr\xc3\xa8s bon.")), qPrintable(html));
    QVERIFY2(html.contains(QString::fromUtf8("Die Stra\xc3\x9f" "e in <I> M\xc3\xbcnchen ist sch\xc3\xb6n.")), qPrintable(html));
    QVERIFY(!html.contains(u'\\'));
    QVERIFY(!html.contains(u'?'));
}

void TestRtfScan::preBlock()
{
    QCOMPARE(textimport::preBlock(QStringLiteral("a <B> & b\r\nc")), QStringLiteral("<PRE>\r\na <B> & b\r\nc\r\n</PRE>"));
}

QTEST_GUILESS_MAIN(TestRtfScan)
#include "tst_rtfscan.moc"
