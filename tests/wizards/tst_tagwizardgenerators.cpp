// The HTML of the one-element wizards: font, image, marquee, rule, background
// sound and embedded document.
#include "wizards/bgsoundgenerator.h"
#include "wizards/embedgenerator.h"
#include "wizards/fontgenerator.h"
#include "wizards/imagegenerator.h"
#include "wizards/marqueegenerator.h"
#include "wizards/rulegenerator.h"

#include <QtTest>

// These option structs become registered meta types so QTest can use them as data columns.
Q_DECLARE_METATYPE(FontOptions)
Q_DECLARE_METATYPE(ImageOptions)
Q_DECLARE_METATYPE(MarqueeOptions)
Q_DECLARE_METATYPE(RuleOptions)

class TestTagWizardGenerators : public QObject
{
    Q_OBJECT
private slots:
    void font_data();
    void font();
    void image_data();
    void image();
    void marquee_data();
    void marquee();
    void rule_data();
    void rule();
    void bgSound_data();
    void bgSound();
    void embed();
};

// generateFont returns an opening part and a closing part, which the caller puts around the text.
// Each row checks both parts exactly.
void TestTagWizardGenerators::font_data()
{
    QTest::addColumn<FontOptions>("options");
    QTest::addColumn<QString>("opening");
    QTest::addColumn<QString>("closing");

    // With nothing chosen, both parts are empty, so the text is left unwrapped.
    FontOptions plain;
    plain.uppercaseTags = true;
    QTest::newRow("nothing changed") << plain << "" << "";

    // Style tags alone do not bring in a FONT element.
    FontOptions bold = plain;
    bold.bold = true;
    QTest::newRow("bold only, no FONT") << bold << "<B>" << "</B>";

    FontOptions sized = plain;
    sized.size = QStringLiteral("+2");
    sized.italic = true;
    QTest::newRow("size and italics") << sized << "<FONT SIZE=+2><I>" << "</I></FONT>";
    sized.uppercaseTags = false;
    QTest::newRow("size and italics, lower case") << sized << "<font size=+2><i>" << "</i></font>";

    // A background colour adds a NOBR element styled with it. Yellow keeps a FONT element with no
    // attributes, while black leaves FONT out.
    FontOptions background = plain;
    background.background = QStringLiteral("#FFFF00");
    QTest::newRow("background alone")
        << background << "<FONT><NOBR STYLE=\"BACKGROUND: #FFFF00\">" << "</NOBR></FONT>";
    background.background = QStringLiteral("#000000");
    QTest::newRow("black background: NOBR without FONT")
        << background << "<NOBR STYLE=\"BACKGROUND: #000000\">" << "</NOBR>";

    // Red 255 and green 128, with blue left at zero, give "#FF8000". The styles appear in the
    // fixed order STRONG, SUP, SMALL, and the closing part mirrors it.
    FontOptions full = plain;
    full.red = 255;
    full.green = 128;
    full.face = QStringLiteral("Arial Black");
    full.superscript = true;
    full.small = true;
    full.strong = true;
    QTest::newRow("colour, face, styles in order")
        << full << "<FONT COLOR=\"#FF8000\" FACE=\"Arial Black\"><STRONG><SUP><SMALL>"
        << "</SMALL></SUP></STRONG></FONT>";

    // With every style set, the order is B I U EM STRONG BLINK SUP SUB BIG SMALL, and the closing
    // tags run in reverse so the elements nest.
    FontOptions all = plain;
    all.bold = all.italic = all.underline = all.emphasized = all.strong = true;
    all.blinking = all.superscript = all.subscript = all.big = all.small = true;
    QTest::newRow("every style")
        << all << "<B><I><U><EM><STRONG><BLINK><SUP><SUB><BIG><SMALL>"
        << "</SMALL></BIG></SUB></SUP></BLINK></STRONG></EM></U></I></B>";
}

void TestTagWizardGenerators::font()
{
    QFETCH(FontOptions, options);
    QFETCH(QString, opening);
    QFETCH(QString, closing);
    const FontParts parts = generateFont(options);
    QCOMPARE(parts.opening, opening);
    QCOMPARE(parts.closing, closing);
}

// Rows for generateImage, each compared with the exact tag text.
void TestTagWizardGenerators::image_data()
{
    QTest::addColumn<ImageOptions>("options");
    QTest::addColumn<QString>("expected");

    ImageOptions only;
    only.url = QStringLiteral("a.gif");
    only.uppercaseTags = true;
    QTest::newRow("image URL only") << only << "<IMG SRC=\"a.gif\">";
    only.uppercaseTags = false;
    QTest::newRow("image URL only, lower case") << only << "<img src=\"a.gif\">";

    // SRC is written even when the URL is empty. A border of "None" is written as 0, and the units
    // "inch" as EN.
    ImageOptions none;
    none.uppercaseTags = true;
    QTest::newRow("no URL still writes SRC") << none << "<IMG SRC=\"\">";
    none.border = QStringLiteral("None");
    QTest::newRow("border None is 0") << none << "<IMG SRC=\"\" BORDER=0>";
    none.border = QStringLiteral("5");
    none.units = QStringLiteral("inch");
    QTest::newRow("inch is en") << none << "<IMG SRC=\"\" BORDER=5 UNITS=EN>";

    // A link destination wraps the image in an A element.
    ImageOptions linked;
    linked.url = QStringLiteral("B.gif");
    linked.link = QStringLiteral("Page.htm");
    linked.uppercaseTags = true;
    QTest::newRow("link around the image") << linked << "<A HREF=\"Page.htm\"><IMG SRC=\"B.gif\"></A>";

    // Setting figure writes FIG instead of IMG. The attributes follow the order SRC, LOWSRC, ALT,
    // BORDER, WIDTH, HEIGHT, HSPACE, VSPACE, ALIGN, CLEAR, UNITS, ISMAP. Typed words such as
    // "bleedleft" are upper-cased.
    ImageOptions full;
    full.url = QStringLiteral("m.gif");
    full.figure = true;
    full.lowSrc = QStringLiteral("l.gif");
    full.alt = QStringLiteral("Map");
    full.border = QStringLiteral("0");
    full.width = QStringLiteral("10");
    full.height = QStringLiteral("20");
    full.hspace = QStringLiteral("3");
    full.vspace = QStringLiteral("4");
    full.alignment = QStringLiteral("bleedleft");
    full.clear = QStringLiteral("all");
    full.units = QStringLiteral("pixels");
    full.imageMap = true;
    full.uppercaseTags = true;
    QTest::newRow("every field, figure")
        << full
        << "<FIG SRC=\"m.gif\" LOWSRC=\"l.gif\" ALT=\"Map\" BORDER=0 WIDTH=10 HEIGHT=20 HSPACE=3 VSPACE=4 "
           "ALIGN=BLEEDLEFT CLEAR=ALL UNITS=PIXELS ISMAP>";
}

// The fixed quick image, with its empty SRC and ALT of "_IMAGE_", is checked again on every row.
void TestTagWizardGenerators::image()
{
    QFETCH(ImageOptions, options);
    QFETCH(QString, expected);
    QCOMPARE(generateImage(options), expected);
    QCOMPARE(quickImage(), QStringLiteral("<IMG SRC=\"\" ALT=\"_IMAGE_\">"));
}

// Rows for generateMarquee, each compared with the exact element text.
void TestTagWizardGenerators::marquee_data()
{
    QTest::addColumn<MarqueeOptions>("options");
    QTest::addColumn<QString>("expected");

    // DIRECTION=LEFT is written even when nothing was changed.
    MarqueeOptions hello;
    hello.text = QStringLiteral("hello");
    hello.uppercaseTags = true;
    QTest::newRow("nothing changed") << hello << "<MARQUEE DIRECTION=LEFT>hello</MARQUEE>";
    hello.uppercaseTags = false;
    QTest::newRow("nothing changed, lower case") << hello << "<marquee direction=left>hello</marquee>";

    // QColor(191, 192, 192) gives bfc0c0. The colour has no quotes, and in lower-case mode its hex
    // digits are lower case too.
    MarqueeOptions grey = hello;
    grey.backColour = QColor(191, 192, 192);
    QTest::newRow("background moved, unquoted colour follows the case") << grey << "<marquee direction=left bgcolor=#bfc0c0>hello</marquee>";

    // The word "Unlimited" is written as infinite. LOOP comes before DIRECTION.
    MarqueeOptions loops = hello;
    loops.loop = QStringLiteral("Unlimited");
    QTest::newRow("unlimited") << loops << "<marquee loop=infinite direction=left>hello</marquee>";
    loops.loop = QStringLiteral("3");
    QTest::newRow("loop 3") << loops << "<marquee loop=3 direction=left>hello</marquee>";

    // The behaviour is picked by its description text, and "back and forth" is written as
    // ALTERNATE. The percent flag affects HEIGHT and WIDTH. Black is still written as a background
    // colour here.
    MarqueeOptions full;
    full.text = QStringLiteral("News");
    full.alignment = MarqueeOptions::Alignment::Middle;
    full.behavior = QStringLiteral("Scroll back and forth in the page");
    full.right = true;
    full.scrollStep = QStringLiteral("6");
    full.delay = QStringLiteral("90");
    full.height = QStringLiteral("20");
    full.width = QStringLiteral("50");
    full.percent = true;
    full.hspace = QStringLiteral("1");
    full.vspace = QStringLiteral("2");
    full.textColour = QColor(255, 0, 0);
    full.backColour = QColor(0, 0, 0);
    full.uppercaseTags = true;
    QTest::newRow("every field")
        << full
        << "<MARQUEE ALIGN=MIDDLE BEHAVIOR=ALTERNATE DIRECTION=RIGHT SCROLLAMOUNT=6 SCROLLDELAY=90 HEIGHT=20% "
           "WIDTH=50% HSPACE=1 VSPACE=2 COLOR=#FF0000 BGCOLOR=#000000>News</MARQUEE>";
    // "Scroll to the edge" is written as slide, and the Top alignment adds align=top before it.
    MarqueeOptions slide = hello;
    slide.behavior = QStringLiteral("Scroll to the edge of the page");
    slide.alignment = MarqueeOptions::Alignment::Top;
    QTest::newRow("slide, top") << slide << "<marquee align=top behavior=slide direction=left>hello</marquee>";
}

void TestTagWizardGenerators::marquee()
{
    QFETCH(MarqueeOptions, options);
    QFETCH(QString, expected);
    QCOMPARE(generateMarquee(options), expected);
}

// Width 50 gives 50% until percent is set to false, so percent must start true. Thickness is
// written as SIZE.
void TestTagWizardGenerators::rule_data()
{
    QTest::addColumn<RuleOptions>("options");
    QTest::addColumn<QString>("expected");
    RuleOptions plain;
    plain.uppercaseTags = true;
    QTest::newRow("nothing set") << plain << "<HR>";
    RuleOptions full = plain;
    full.width = QStringLiteral("50");
    full.alignment = QStringLiteral("Center");
    full.thickness = QStringLiteral("2");
    full.noShade = true;
    QTest::newRow("every field") << full << "<HR WIDTH=50% ALIGN=CENTER SIZE=2 NOSHADE>";
    full.uppercaseTags = false;
    full.percent = false;
    QTest::newRow("pixels, lower case") << full << "<hr width=50 align=center size=2 noshade>";
}

// quickRule takes only the tag case, and it is checked again on each row.
void TestTagWizardGenerators::rule()
{
    QFETCH(RuleOptions, options);
    QFETCH(QString, expected);
    QCOMPARE(generateRule(options), expected);
    QCOMPARE(quickRule(true), QStringLiteral("<HR>"));
    QCOMPARE(quickRule(false), QStringLiteral("<hr>"));
}

// The file name keeps its case, while the loop text is upper-cased. An empty loop still writes
// LOOP= with no value.
void TestTagWizardGenerators::bgSound_data()
{
    QTest::addColumn<QString>("loop");
    QTest::addColumn<QString>("expected");
    QTest::newRow("infinite in lower case") << "infinite" << "<BGSOUND SRC=\"tune.mid\" LOOP=INFINITE>";
    QTest::newRow("three times") << "3" << "<BGSOUND SRC=\"tune.mid\" LOOP=3>";
    QTest::newRow("empty loop") << "" << "<BGSOUND SRC=\"tune.mid\" LOOP=>";
}

// The braces fill the sound options with the file first, then the loop.
void TestTagWizardGenerators::bgSound()
{
    QFETCH(QString, loop);
    QFETCH(QString, expected);
    QCOMPARE(generateBgSound({QStringLiteral("tune.mid"), loop}), expected);
}

// The fields are the file, the width and the height. An empty width or height is left out, SRC is
// always written even when empty, and the file name keeps its case.
void TestTagWizardGenerators::embed()
{
    QCOMPARE(generateEmbed({QStringLiteral("a.avi"), QStringLiteral("200"), QString()}),
             QStringLiteral("<EMBED SRC=\"a.avi\" WIDTH=200>"));
    QCOMPARE(generateEmbed({QStringLiteral("a.avi"), QString(), QStringLiteral("100")}),
             QStringLiteral("<EMBED SRC=\"a.avi\" HEIGHT=100>"));
    QCOMPARE(generateEmbed({QStringLiteral("Doc.PDF"), QStringLiteral("1"), QStringLiteral("2")}),
             QStringLiteral("<EMBED SRC=\"Doc.PDF\" WIDTH=1 HEIGHT=2>"));
    QCOMPARE(generateEmbed({}), QStringLiteral("<EMBED SRC=\"\">"));
}

QTEST_GUILESS_MAIN(TestTagWizardGenerators)
#include "tst_tagwizardgenerators.moc"
