// The rich-text import's reading of RTF and the text import's block.
#include "htmltools/rtfscan.h"

#include <QFile>
#include <QtTest>

// Checks rtfscan::toHtml, the code-page reading of sample files, rtfscan::colourTable and
// textimport::preBlock.
class TestRtfScan : public QObject
{
    Q_OBJECT
private slots:
    void toHtml_data();
    void toHtml();
    void wordProcessorFiles_data();
    void wordProcessorFiles();
    void colourTable_data();
    void colourTable();
    void preBlock();
};

void TestRtfScan::toHtml_data()
{
    QTest::addColumn<QString>("rtf");
    QTest::addColumn<QString>("html");

    // The font table adds nothing, each "\par" becomes "<BR>" with CR LF, and "{\b ...}" closes
    // its "<B>" at the group's end.
    QTest::newRow("groups close what they open; the first paragraph stays")
        << "{\\rtf1\\ansi{\\fonttbl{\\f0 Helvetica;}}\\f0 Hello {\\b bold} and {\\i italic} text.\\par Second line.\\par}\n"
        << "Hello <B>bold</B> and <I>italic</I> text.<BR>\r\nSecond line.<BR>\r\n";
    QTest::newRow("nested groups close newest first")
        << "{\\rtf1 {\\b\\i x {\\ul y} z} w}" << "<B><I>x <U>y</U> z</I></B> w";
    // Turning bold off closes the "<I>" opened inside it as well, then opens "<I>" again. The
    // space that ends a control word is dropped, so the doubled space leaves one.
    QTest::newRow("a word switching off closes the tags opened inside")
        << "{\\rtf1 \\b a \\i b\\b0  c\\i0  d}" << "<B>a <I>b</I></B><I> c</I> d";
    // "\plain" closes "<B>", but the centred paragraph stays open until the text ends.
    QTest::newRow("plain ends character formatting, not the alignment")
        << "{\\rtf1 \\qc\\b x\\plain  y\\par}" << "<P ALIGN=CENTER><B>x</B> y<BR>\r\n</P>";
    QTest::newRow("pard ends the alignment") << "{\\rtf1 \\qr a\\par\\pard b}" << "<P ALIGN=RIGHT>a<BR>\r\n</P>b";
    // The group's "\b0" closes "<B>", and leaving the group opens it again.
    QTest::newRow("a group restores the formatting it changed")
        << "{\\rtf1 \\b a{\\b0  b}c}" << "<B>a</B> b<B>c</B>";
    // "\fs24" gives SIZE=+1, and size and colour share one FONT tag, with the colour as "#" and
    // two hex digits for each of red, green and blue.
    QTest::newRow("size and colour in one FONT tag")
        << "{\\rtf1{\\colortbl;\\red1\\green2\\blue3;}\\cf1\\fs24 x}" << "<FONT SIZE=+1 COLOR=\"#010203\">x</FONT>";
    // With no size, the tag keeps the empty size slot, hence two spaces.
    QTest::newRow("colour alone") << "{\\rtf1{\\colortbl;\\red255\\green0\\blue0;}{\\cf1 red} x}"
                                  << "<FONT  COLOR=\"#FF0000\">red</FONT> x";
    // "\cf0" is the automatic colour, and "\cf7" is past the two table entries.
    QTest::newRow("automatic colour and colours past the table add nothing")
        << "{\\rtf1{\\colortbl;\\red255\\green0\\blue0;}\\cf0 a\\cf7 b}" << "ab";
    // Traced: fs36 opens SIZE=+2, fs20 closes the tag and opens none, and fs22 opens a FONT with
    // no attributes.
    QTest::newRow("a size the table does not name ends the FONT tag")
        << "{\\rtf1 \\fs36 a\\fs20 b\\fs22 c}" << "<FONT SIZE=+2>a</FONT>b<FONT>c</FONT>";
    QTest::newRow("tab") << "{\\rtf1 a\\tab b}" << "a<TAB>b";
    // Both "\pntext" and "\listtext" groups become "<LI>". The "\b" after the second one stays
    // open past "\par" until the text ends.
    QTest::newRow("list items, old and new")
        << "{\\rtf1{\\pntext\\f1\\'b7\\tab}One\\par{\\listtext\\pard\\plain \\f3\\'b7\\tab}\\b Two\\par}"
        << "<LI>One<BR>\r\n<LI><B>Two<BR>\r\n</B>";
    QTest::newRow("destinations add nothing")
        << "{\\rtf1{\\stylesheet{\\s1 Heading;}}{\\info{\\title T}{\\author A}}{\\*\\generator Msftedit 5.41;}"
           "{\\pict\\pngblip 89504e47}{\\*\\unknown x}{\\header Page}Body}"
        << "Body";
    // "\bin3" takes the next 3 characters "}{\" as data, so those braces and the backslash do not
    // change the grouping.
    QTest::newRow("binary data skipped") << "{\\rtf1{\\pict\\bin3 }{\\}Body}" << "Body";
    QTest::newRow("CR LF in the file is not text") << "{\\rtf1 one\r\ntwo\\par\r\nthree}" << "onetwo<BR>\r\nthree";
    QTest::newRow("a backslash before a line end is a paragraph")
        << "{\\rtf1 a\\\nb\\\r\nc}" << "a<BR>\r\nb<BR>\r\nc";
    QTest::newRow("escaped braces and backslash") << "{\\rtf1 \\{x\\}\\\\}" << "{x}\\";
    // Braces are dropped even outside an RTF header, and "\d" with its ending blank is read as a
    // control word.
    QTest::newRow("text that is not rich text") << "a{b}c\\d e" << "abce";

    // Character escapes and the characters that stand in for them.
    QTest::newRow("hex escape") << "{\\rtf1\\ansi caf\\'e9 cr\\'e8me}" << "caf\u00e9 cr\u00e8me";
    // A hex escape right after a control word starts fresh, because the backslash ends the word.
    QTest::newRow("hex escape after a word") << "{\\rtf1 \\b\\'e9t\\'e9\\b0  x}" << "<B>\u00e9t\u00e9</B> x";
    // Hex escapes are read in the code page that "\ansicpg" names.
    QTest::newRow("hex escape in another code page")
        << "{\\rtf1\\ansi\\ansicpg1251\\deflang1049 \\'cf\\'f0\\'e8}" << QString::fromUtf8("\xd0\x9f\xd1\x80\xd0\xb8");
    QTest::newRow("unicode escape skips its replacement") << "{\\rtf1 na\\u239?ve}" << "na\u00efve";
    QTest::newRow("unicode escape replaced by a letter") << "{\\rtf1 caf\\u233e}" << "caf\u00e9";
    // The blank that ends the control word is not the replacement; the "?" after it is.
    QTest::newRow("unicode escape with a blank and a replacement") << "{\\rtf1 caf\\u233 ?s}" << "caf\u00e9s";
    // A hex escape counts as one replacement character.
    QTest::newRow("unicode escape replaced by a hex escape")
        << "{\\rtf1 \\u8364\\'80 5}" << QString::fromUtf8("\xe2\x82\xac 5");
    QTest::newRow("two replacement characters") << "{\\rtf1\\uc2 \\u8364\\'80\\'80 5}" << QString::fromUtf8("\xe2\x82\xac 5");
    QTest::newRow("no replacement characters") << "{\\rtf1\\uc0 \\u233 x}" << "\u00e9x";
    // Reaching the group end stops the skipping, so the "x" after the brace is kept.
    QTest::newRow("a group end stops the replacement") << "{\\rtf1 {\\u233}x}" << "\u00e9x";
    // Negative values are 16-bit: -10179 + 65536 = 0xD83D and -8694 + 65536 = 0xDE0A, a surrogate
    // pair that makes one character.
    QTest::newRow("negative unicode escapes") << "{\\rtf1 \\u-10179?\\u-8694?}" << QString::fromUtf8("\xf0\x9f\x98\x8a");
    QTest::newRow("no-break space") << "{\\rtf1 a\\~b}" << "a\u00a0b";
    QTest::newRow("underline is no unicode escape") << "{\\rtf1 \\ul x\\ulnone y}" << "<U>x</U>y";
    // A hex escape without hex digits keeps the letters as text.
    QTest::newRow("broken hex escape") << "{\\rtf1 a\\'zz b}" << "azz b";
    QTest::newRow("punctuation words")
        << "{\\rtf1 \\lquote x\\rquote \\ldblquote y\\rdblquote\\emdash\\endash\\bullet}"
        << "\u2018x\u2019\u201cy\u201d\u2014\u2013\u2022";
}

void TestRtfScan::toHtml()
{
    QFETCH(QString, rtf);
    QFETCH(QString, html);
    QCOMPARE(rtfscan::toHtml(rtf), html);
}

void TestRtfScan::wordProcessorFiles_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("html");
    // Word 97-2003: CR LF, tables and information up front, each run in a group, lists, a link and a picture.
    QTest::newRow("word") << "word.rtf"
                          << "<P ALIGN=CENTER><B><FONT SIZE=+2>Annual Report</FONT></B><BR>\r\n</P>"
                             "Plain text with <I>italic</I> and <B>bold <I>both</I></B>.<BR>\r\n"
                             "<LI>First item<BR>\r\n<LI>Second item<BR>\r\n"
                             "<FONT  COLOR=\"#0000FF\">Blue</FONT> text, <U><FONT  COLOR=\"#0000FF\">a link</FONT></U>."
                             "<BR>\r\n";
    // WordPad: CR LF, a generator group, words switched on and off.
    QTest::newRow("wordpad")
        << "wordpad.rtf"
        << QString::fromUtf8("Dear Ann,<BR>\r\nThis is <B>bold</B>, <I>italic</I> and <U>underlined</U> text in "
                             "<FONT  COLOR=\"#FF0000\">red</FONT> and <FONT  COLOR=\"#004DBB\">blue</FONT>.<BR>\r\n"
                             "<P ALIGN=CENTER><FONT SIZE=+2>A <I>Centred</I> Title<BR>\r\n</FONT></P>"
                             "Caf\xc3\xa9 cr\xc3\xa8me \xe2\x80\x93 2\xc2\xbd price, \xe2\x82\xac" "4.<BR>\r\n");
    // TextEdit: LF, a backslash before each line end for a paragraph.
    QTest::newRow("textedit")
        << "textedit.rtf"
        << QString::fromUtf8("<FONT SIZE=+1>Hello <B>bold</B> world<BR>\r\nNa\xc3\xafve r\xc3\xa9sum\xc3\xa9 "
                             "\xe2\x82\xac" "5<BR>\r\n</FONT><P ALIGN=CENTER><FONT SIZE=+1 COLOR=\"#0000FF\">Centred "
                             "blue</FONT><BR>\r\n</P>");
    // pandoc: LF, a group for each paragraph, \uN escapes.
    QTest::newRow("pandoc") << "pandoc.rtf"
                            << QString::fromUtf8("Un caf\xc3\xa9 \xc3\xa0 Paris, <B>tr\xc3\xa8s</B> bon.<BR>\r\n"
                                                 "Die Stra\xc3\x9f" "e in <I>M\xc3\xbcnchen</I> ist sch\xc3\xb6n.<BR>\r\n");
}

void TestRtfScan::wordProcessorFiles()
{
    QFETCH(QString, file);
    QFETCH(QString, html);
    // VORNIC_FIXTURES is a path set by the build; the sample files are read as raw bytes.
    QFile f(QStringLiteral(VORNIC_FIXTURES "/rtf/") + file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // Read as the import reads: in the code page the header names.
    auto convert = [](const QByteArray &b) {
        // The header is read as Latin-1 only to find the code page, and the bytes are then decoded
        // in that code page.
        return rtfscan::toHtml(rtfscan::decodeCodePage(b, rtfscan::codePage(QString::fromLatin1(b))));
    };
    QCOMPARE(convert(bytes), html);
    // The same file with the other line ends reads the same.
    const bool crlf = bytes.contains("\r\n");
    QByteArray other = bytes;
    if (crlf)
        other.replace("\r\n", "\n");
    else
        other.replace("\n", "\r\n");
    QCOMPARE(convert(other), html);
}

void TestRtfScan::colourTable_data()
{
    QTest::addColumn<QString>("rtf");
    QTest::addColumn<QStringList>("colours");
    // A ";" straight after "\colortbl" makes an empty first entry for the automatic colour; each
    // entry is six upper-case hex digits.
    QTest::newRow("automatic first entry")
        << "{\\rtf1{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue15;}x}" << QStringList{"", "FF0000", "00000F"};
    QTest::newRow("no automatic entry")
        << "{\\rtf1{\\colortbl\\red1\\green2\\blue3;\\red4\\green5\\blue6;}x}" << QStringList{"010203", "040506"};
    // Missing parts count as 0, so "\red255;" gives FF0000 and "\blue128 ;" gives 000080.
    QTest::newRow("blank after the keyword, missing parts")
        << "{\\rtf1{\\colortbl ;\\red255;\\blue128 ;}x}" << QStringList{"", "FF0000", "000080"};
    QTest::newRow("no table") << "{\\rtf1\\deflang1033 x}" << QStringList{};
    // A table inside a "\*" group is skipped along with the group.
    QTest::newRow("inside a skipped group") << "{\\rtf1{\\*\\x{\\colortbl;\\red1\\green2\\blue3;}}x}" << QStringList{};
}

void TestRtfScan::colourTable()
{
    QFETCH(QString, rtf);
    QFETCH(QStringList, colours);
    QCOMPARE(rtfscan::colourTable(rtf), colours);
}

void TestRtfScan::preBlock()
{
    // The text goes between "<PRE>" and "</PRE>" lines with CR LF, and "<B>" and "&" are left
    // unescaped.
    QCOMPARE(textimport::preBlock(QStringLiteral("a <B> & b\r\nc")), QStringLiteral("<PRE>\r\na <B> & b\r\nc\r\n</PRE>"));
}

QTEST_GUILESS_MAIN(TestRtfScan)
#include "tst_rtfscan.moc"
