// The generators of the wizards that make or rewrite a whole page: frameset,
// home page template, new-document skeleton, document wizard read and rewrite,
// and the colour scheme file.
#include "wizards/colourschemes.h"
#include "wizards/documentwizardtext.h"
#include "wizards/framegenerator.h"
#include "wizards/homepagegenerator.h"
#include "wizards/newdocumentgenerator.h"

#include <QtTest>

// Each slot tests one generator with a fixed clock text passed in, so the expected pages are
// literal strings.
class TestPageGenerators : public QObject
{
    Q_OBJECT
private slots:
    void frameDefaultLayout();
    void frameLayouts_data();
    void frameLayouts();
    void frameRows();
    void homePageSubstitution_data();
    void homePageSubstitution();
    void homePageDescription();
    void newDocument_data();
    void newDocument();
    void documentRead_data();
    void documentRead();
    void documentRewrite_data();
    void documentRewrite();
    void schemesRoundTrip();
    void schemesDamaged_data();
    void schemesDamaged();
};

namespace {
// Generated pages use CRLF line ends. lines joins without a trailing break, so an empty last
// element adds exactly one.
const QString CrLf = QStringLiteral("\r\n");
QString lines(const QStringList &l) { return l.join(CrLf); }
}  // namespace

void TestPageGenerators::frameDefaultLayout()
{
    FrameOptions o;
    o.uppercaseTags = true;
    // A default FrameOptions gives one column split into two rows of 25% and 75%, each frame with
    // empty SCROLLING and SRC values, wrapped in marker comments and followed by a NOFRAMES block
    // with an empty body line.
    const QString expected = lines({"<HTML>", "<HEAD>", "<TITLE></TITLE>", "</HEAD>", "",
                                    "<! ******** FRAME DETAILS ******** !>", "<FRAMESET COLS=100%>",
                                    "<FRAMESET ROWS=25%,75%>", "<FRAME SCROLLING=\"\" SRC=\"\">",
                                    "<FRAME SCROLLING=\"\" SRC=\"\">", "</FRAMESET>", "</FRAMESET>", "<NOFRAMES>",
                                    "<BODY>", "", "</BODY>", "</NOFRAMES>", "<! ******************************* !>", "",
                                    "</HTML>"});
    QCOMPARE(framegenerator::generateFrame(o), expected);
}

void TestPageGenerators::frameLayouts_data()
{
    QTest::addColumn<int>("layout");
    // urls[i] is u(i+1), so layout 1 writing u3 first means its first frame takes the third
    // address.
    QTest::addColumn<QStringList>("order");  // the frames' URLs in page order
    QTest::addColumn<QString>("firstBodyLine");
    QTest::newRow("1") << 1 << QStringList{"u3", "u2", "u1"} << "<frameset rows=100%>";
    QTest::newRow("2") << 2 << QStringList{"u2", "u3", "u1"} << "<frameset cols=100%>";
    QTest::newRow("3") << 3 << QStringList{"u3", "u1", "u2"} << "<frameset cols=100%>";
    QTest::newRow("4") << 4 << QStringList{"u3", "u1", "u2"} << "<frameset cols=75%,25%>";
    QTest::newRow("5") << 5 << QStringList{"u2", "u1", "u3"} << "<frameset rows=75%,25%>";
    QTest::newRow("6") << 6 << QStringList{"u1", "u2", "u3"} << "<frameset rows=75%,25%>";
    // Layouts 7 and 8 place five frames, 9 to 12 place two, and the others three.
    QTest::newRow("7") << 7 << QStringList{"u4", "u2", "u1", "u3", "u5"} << "<frameset cols=25%,50%,25%>";
    QTest::newRow("8") << 8 << QStringList{"u2", "u4", "u1", "u5", "u3"} << "<frameset cols=100%>";
    QTest::newRow("9") << 9 << QStringList{"u2", "u1"} << "<frameset rows=100%>";
    QTest::newRow("10") << 10 << QStringList{"u1", "u2"} << "<frameset rows=100%>";
    QTest::newRow("11") << 11 << QStringList{"u2", "u1"} << "<frameset cols=100%>";
    QTest::newRow("12") << 12 << QStringList{"u1", "u2"} << "<frameset cols=100%>";
}

void TestPageGenerators::frameLayouts()
{
    QFETCH(int, layout);
    QFETCH(QStringList, order);
    QFETCH(QString, firstBodyLine);
    FrameOptions o;
    o.layout = layout;
    o.title = QStringLiteral("My Frames");
    // All five address slots are filled even for layouts with fewer frames, so found also shows
    // which slots a layout leaves unused.
    for (int i = 0; i < 5; ++i) {
        o.urls[size_t(i)] = QStringLiteral("u%1").arg(i + 1);
        o.scrolls[size_t(i)] = QStringLiteral("AUTO");
    }
    const QString page = framegenerator::generateFrame(o);
    // After splitting on CRLF, the title sits on the third line and the first FRAMESET on the
    // seventh.
    const QStringList pageLines = page.split(CrLf);
    QCOMPARE(pageLines[2], QStringLiteral("<title>My Frames</title>"));
    QCOMPARE(pageLines[6], firstBodyLine);
    QStringList found;
    for (const QString &l : pageLines)
        if (l.startsWith(QLatin1String("<frame scrolling=")))
            found << l.section(u'"', 3, 3);
    QCOMPARE(found, order);
    QVERIFY(page.contains(QLatin1String("<frame scrolling=\"AUTO\" src=\"u1\">")));
    // The page ends with an empty line before </html>.
    QVERIFY(page.endsWith(QLatin1String("\r\n\r\n</html>")));
    // Every nested frameset must be closed.
    QCOMPARE(page.count(QLatin1String("<frameset")), page.count(QLatin1String("</frameset>")));
    QCOMPARE(page.count(QLatin1String("<noframes>")), 1);
    // Layout 1 alone writes two blanks on its NOFRAMES body line; layout 2 puts the block first.
    QCOMPARE(page.contains(QLatin1String("<body>\r\n  \r\n</body>")), layout == 1);
    // For layout 2 the NOFRAMES line comes straight after the first FRAMESET line.
    QCOMPARE(pageLines[7] == QLatin1String("<noframes>"), layout == 2);
}

void TestPageGenerators::frameRows()
{
    // Frame counts indexed by layout minus one, matching the per-layout URL lists in
    // frameLayouts_data.
    const int expected[] = {3, 3, 3, 3, 3, 3, 5, 5, 2, 2, 2, 2};
    for (int layout = 1; layout <= 12; ++layout)
        QCOMPARE(framegenerator::frameRowsOf(layout), expected[layout - 1]);
    // The pictures cover the page exactly, one place per frame row of the layout.
    for (int layout = 1; layout <= 12; ++layout) {
        // Each place's rectangle is in fractions of the page, so the areas of one layout sum to
        // 1.0 when they tile it. QCOMPARE on doubles is fuzzy, so rounding in the sum does not
        // fail.
        const QList<framegenerator::FramePlace> places = framegenerator::framePlaces(layout);
        QCOMPARE(places.size(), framegenerator::frameRowsOf(layout));
        double area = 0;
        for (const auto &p : places)
            area += p.rect.width() * p.rect.height();
        QCOMPARE(area, 1.0);
    }
    const auto &order = framegenerator::thumbnailOrder();
    // The twelve layout numbers in the order their thumbnails are shown.
    QCOMPARE(QList<int>(order.begin(), order.end()), (QList<int>{11, 12, 9, 10, 2, 1, 5, 6, 7, 8, 3, 4}));
}

void TestPageGenerators::homePageSubstitution_data()
{
    QTest::addColumn<QString>("templ");
    QTest::addColumn<QString>("expected");
    const QString now = QStringLiteral("13/12/2026 14:05");
    QTest::newRow("title only") << "@!TITLE!@" << "Ann's Page";
    // A placeholder at the very end is still replaced. The author line is centred because
    // centreContact is set, and ends with <br>.
    QTest::newRow("placeholder at the end") << "<p>@!AUTHOR!@" << "<p><center>Ann<br></center>";
    // Only exact upper-case placeholders with both @! and !@ are replaced, and near misses are
    // copied as they are.
    QTest::newRow("misspelt and lower case copied") << "@!TITEL!@ @!title!@ @!TITLE!" << "@!TITEL!@ @!title!@ @!TITLE!";
    // Each text line but the last gets <br> before its CRLF, and the block is centred because
    // centreText is set.
    QTest::newRow("text lines centred") << "@!TEXT!@" << "<center>one<br>\r\ntwo</center>";
    // With updated false the placeholder is removed without text, and a link with an address but
    // no text likewise gives nothing.
    QTest::newRow("updated unticked gives nothing") << "[@!UPDATED!@]" << "[]";
    QTest::newRow("link with url but no text") << "[@!LINK2!@]" << "[]";
    // BACKGROUND becomes a quoted background attribute, and each LINKn is an anchor built from the
    // n-th text and address pair.
    QTest::newRow("links and background")
        << "<body @!BACKGROUND!@>@!LINK1!@|@!LINK3!@"
        << "<body background=\"bg.gif\"><a href=\"http://a.example/\">A</a>|<a href=\"c.htm\">C</a>";
    // TODAY inserts the passed time text unchanged, and the mailto link shows the address as its
    // text.
    QTest::newRow("picture, heading, email, today")
        << "@!HEADING!@@!PICTURE!@@!EMAIL!@@!TODAY!@"
        << "<center>Welcome</center><img src=\"me.jpg\" border=0>"
           "<center>E-Mail Me At : <a href=\"mailto:ann@example.org\">ann@example.org</a><br></center>"
        + now;
    QTest::newRow("no placeholders") << "<html>\r\n</html>" << "<html>\r\n</html>";
    // Two placeholders side by side are both replaced.
    QTest::newRow("replacement is not searched again") << "@!TITLE!@@!TITLE!@" << "Ann's PageAnn's Page";
}

void TestPageGenerators::homePageSubstitution()
{
    QFETCH(QString, templ);
    QFETCH(QString, expected);
    // These options are shared by every row. Only the template changes.
    HomePageOptions o;
    o.title = QStringLiteral("Ann's Page");
    o.heading = QStringLiteral("Welcome");
    o.centreHeading = true;
    o.background = QStringLiteral("bg.gif");
    o.picture = QStringLiteral("me.jpg");
    o.text = QStringLiteral("one\r\ntwo");
    o.centreText = true;
    o.links = {{{QStringLiteral("A"), QStringLiteral("http://a.example/")},
                {QString(), QStringLiteral("b.htm")},
                {QStringLiteral("C"), QStringLiteral("c.htm")}}};
    o.author = QStringLiteral("Ann");
    o.email = QStringLiteral("ann@example.org");
    o.centreContact = true;
    o.updated = false;
    if (QTest::currentDataTag() == QLatin1String("title only"))
        o.title = QStringLiteral("Ann's Page");
    QCOMPARE(homepagegenerator::generateHomePage(templ, o, QStringLiteral("13/12/2026 14:05")), expected);

    // With updated set and upper-case tags, UPDATED gives a centred line with the passed time
    // text.
    o.updated = true;
    o.uppercaseTags = true;
    QCOMPARE(homepagegenerator::generateHomePage(QStringLiteral("@!UPDATED!@"), o, QStringLiteral("D T")),
             QStringLiteral("<CENTER>Page Last Updated : D T<BR></CENTER>"));
}

void TestPageGenerators::homePageDescription()
{
    // The first 80 characters are skipped. The expected fields are the texts between the
    // separators, trailing blanks included.
    QString text = QString(80, u'x') + QStringLiteral("Personal Page       ||Ann Example      ||A page about you        |rest");
    const TemplateDescription d = homepagegenerator::readDescription(text);
    QCOMPARE(d.title, QStringLiteral("Personal Page       "));
    QCOMPARE(d.author, QStringLiteral("Ann Example      "));
    QCOMPARE(d.notes, QStringLiteral("A page about you        "));
    // Text too short to hold a description yields an empty title.
    QCOMPARE(homepagegenerator::readDescription(QStringLiteral("short")).title, QString());
}

void TestPageGenerators::newDocument_data()
{
    QTest::addColumn<bool>("all");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("comments");
    QTest::addColumn<bool>("netscapeHeader");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("caret");
    // The comments keep their case; the tags around them follow the setting.
    const QString start = lines({"<HTML>", "<!-- Created on 13/12/2026 -->", "<HEAD>", "<TITLE>T</TITLE>", "</HEAD>",
                                 "<BODY>", ""});
    // With every box ticked the caret is at the end of start, just after the empty body line.
    QTest::newRow("defaults with a title")
        << true << "T" << "" << false
        << start + CrLf + lines({"</BODY>", "<ADDRESS>", "</ADDRESS>", "</HTML>", ""}) << int(start.size());
    // Both rows without a body expect the caret two characters before the end of the text, which
    // for an empty page is -2.
    QTest::newRow("every box unticked") << false << "" << "" << false << "" << -2;
    // The declaration is one tag: nothing in it ends it before its own ">".
    const QString header = lines({"<!DOCTYPE HTML PUBLIC \"-//Netscape Corp.//DTD HTML plus Tables//EN\" \"html-net.dtd\">",
                                  "<!-- Mixed Case, <b>Tags</b> & \"Quotes\" -->", ""});
    // The comment text is written verbatim in its own comment line after the declaration, markup
    // and quotes included.
    QTest::newRow("netscape header and comments")
        << false << "" << "Mixed Case, <b>Tags</b> & \"Quotes\"" << true << header << int(header.size()) - 2;
}

void TestPageGenerators::newDocument()
{
    QFETCH(bool, all);
    QFETCH(QString, title);
    QFETCH(QString, comments);
    QFETCH(bool, netscapeHeader);
    QFETCH(QString, expected);
    QFETCH(int, caret);
    NewDocumentOptions o;
    // One flag switches all five structural parts together.
    o.htmlPair = o.bodyPair = o.headPair = o.dateCreated = o.addressPair = all;
    o.title = title;
    o.comments = comments;
    o.netscapeHeader = netscapeHeader;
    o.uppercaseTags = true;
    const NewDocumentPage page = newdocumentgenerator::generateNewDocument(o, QStringLiteral("13/12/2026"));
    QCOMPARE(page.text, expected);
    QCOMPARE(page.caret, caret);
    // The caret falls on the CRLF before </BODY>, so typed text lands on the empty body line.
    if (all)
        QCOMPARE(page.text.mid(page.caret, 9), QStringLiteral("\r\n</BODY>"));
    if (netscapeHeader) {
        // The declaration is the first tag and closes at the end of its line.
        const qsizetype declarationEnd = page.text.indexOf(u'>');
        QCOMPARE(page.text.mid(declarationEnd, 3), QStringLiteral(">\r\n"));
    }
}

void TestPageGenerators::documentRead_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("meta");
    QTest::addColumn<QString>("background");
    QTest::addColumn<bool>("fixed");
    QTest::addColumn<QString>("colours");  // five hex texts joined by ","
    // The colours read when a page sets none, in the order background, text, link, visited link
    // and active link, matching the BODY attributes of the full head row.
    const QString normal = QStringLiteral("C0C0C0,000000,0000E1,E100E1,E10000");
    QTest::newRow("nothing") << "plain text" << "" << "" << "" << false << normal;
    // The title, the META attribute text and BODY's background and five colours are read, and
    // ISINDEX inside the head sets fixed.
    QTest::newRow("full head")
        << "<html><head><title>Ann</title><meta name=\"a\" content=\"b\"><isindex></head>"
           "<body background=\"bg.gif\" bgcolor=\"#FFCC00\" text=\"#102030\" link=\"#0000FF\" vlink=\"#800080\" "
           "alink=\"#FF0000\">x</body>"
        << "Ann" << "name=\"a\" content=\"b\"" << "bg.gif" << true << "FFCC00,102030,0000FF,800080,FF0000";
    // Lower-case digits are read, and hexText returns them in upper case.
    QTest::newRow("lower-case hex digits are values") << "<BODY BGCOLOR=\"#ffcc00\">" << "" << "" << "" << false
                                                      << "FFCC00,000000,0000E1,E100E1,E10000";
    // A colour without quotes is ignored and the default stays.
    QTest::newRow("unquoted colours are not recognised") << "<BODY BGCOLOR=#FFCC00>" << "" << "" << "" << false << normal;
    // Several META tags give their attribute texts joined by CRLF. This row's expected value is
    // supplied in documentRead itself.
    QTest::newRow("two metas, one per line") << "<META a><META b><BODY>" << "" << "" << "" << false << normal;
    // ISINDEX after the BODY tag does not set fixed.
    QTest::newRow("isindex after body not seen") << "<BODY><ISINDEX>" << "" << "" << "" << false << normal;
    // The four META texts are kept, but the TITLE that follows these head items is never read.
    QTest::newRow("gives up after five head items")
        << "<META 1><META 2><LINK x><BASE HREF=y><META 3><META 4><TITLE>late</TITLE>" << "" << "1\r\n2\r\n3\r\n4"
        << "" << false << normal;
}

void TestPageGenerators::documentRead()
{
    QFETCH(QString, page);
    QFETCH(QString, title);
    QFETCH(QString, meta);
    QFETCH(QString, background);
    QFETCH(bool, fixed);
    QFETCH(QString, colours);
    const DocumentFacts f = documentwizardtext::readDocument(page);
    QCOMPARE(f.title, title);
    if (QTest::currentDataTag() == QLatin1String("two metas, one per line"))
        QCOMPARE(f.meta, QStringLiteral("a\r\nb"));
    else
        QCOMPARE(f.meta, meta);
    QCOMPARE(f.background, background);
    QCOMPARE(f.fixed, fixed);
    QStringList hex;
    for (const PageColour &c : f.colours)
        hex << documentwizardtext::hexText(c);
    QCOMPARE(hex.join(u','), colours);
}

void TestPageGenerators::documentRewrite_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("meta");
    QTest::addColumn<QString>("bgcolor");
    QTest::addColumn<bool>("upper");
    QTest::addColumn<QString>("expected");
    // Every tag the rewrite writes follows the tag case; the page's own tags stay as they are.
    QTest::newRow("defaults change nothing but the bare body")
        << "<html><head><title>A</title></head><body bgcolor=\"#C0C0C0\">x</body></html>" << "A" << "" << "C0C0C0"
        << false << "<html><head><title>A</title></head><body>x</body></html>";
    // ISINDEX is removed because fixed is false, the stylesheet LINK stays, and the new title
    // replaces the old one inside the existing tags.
    QTest::newRow("stylesheet link survives")
        << "<HTML><HEAD><TITLE>A</TITLE><LINK REL=\"stylesheet\" HREF=\"s.css\"><ISINDEX></HEAD><BODY>x</BODY></HTML>"
        << "B" << "" << "FFFFFF" << true
        << "<HTML><HEAD><TITLE>B</TITLE><LINK REL=\"stylesheet\" HREF=\"s.css\"></HEAD><BODY BGCOLOR=\"#FFFFFF\">x</BODY></HTML>";
    // Existing TITLE, META and BODY opening tags are rewritten in place in the tag case while
    // their closers stay. Names and unquoted values in the meta text follow the tag case, and
    // quoted values keep theirs.
    QTest::newRow("title, meta and body filled in place")
        << "<HTML><HEAD><TITLE>Old</TITLE><META NAME=Old></HEAD><BODY>x</BODY></HTML>" << "My Home Two"
        << "NAME=Author CONTENT=\"Ann Lee\"" << "FF0000" << false
        << "<HTML><HEAD><title>My Home Two</TITLE><meta name=author content=\"Ann Lee\"></HEAD>"
           "<body bgcolor=\"#FF0000\">x</BODY></HTML>";
    // With no tags at all, a title and a body block go in front of the text, each on its own line,
    // with an empty line inside the body.
    QTest::newRow("no tags at all: title and body in front")
        << "just text" << "T" << "" << "000000" << false
        << "<title>T</title>\r\n<body bgcolor=\"#000000\">\r\n\r\n</body>just text";
    // With a HEAD but no BODY, the body block follows the head on a new line, ahead of the
    // remaining text.
    QTest::newRow("head without body")
        << "<HEAD></HEAD>rest" << "" << "" << "FFFFFF" << false
        << "<HEAD></HEAD>\r\n<body bgcolor=\"#FFFFFF\">\r\n\r\n</body>rest";
    QTest::newRow("head without body, upper case")
        << "<HEAD></HEAD>rest" << "" << "" << "FFFFFF" << true
        << "<HEAD></HEAD>\r\n<BODY BGCOLOR=\"#FFFFFF\">\r\n\r\n</BODY>rest";
    // A tag put on a line of its own after the line of its marker adds no empty line.
    QTest::newRow("meta and title added in lines")
        << "<HTML>\r\n<HEAD>\r\n</HEAD>\r\n<BODY TEXT=\"#FF0000\">\r\nx\r\n</BODY>\r\n</HTML>" << "My Home Two"
        << "NAME=\"a\" CONTENT=\"b\"\r\nNAME=\"c\" CONTENT=\"d\"" << "C0C0C0" << false
        << "<HTML>\r\n<meta name=\"a\" content=\"b\">\r\n<meta name=\"c\" content=\"d\">\r\n<HEAD>\r\n"
           "<title>My Home Two</title>\r\n</HEAD>\r\n<body text=\"#FF0000\">\r\nx\r\n</BODY>\r\n</HTML>";
    // On a one-line page the inserted tags get line breaks of their own, and the unquoted x
    // becomes X under upper-case tags.
    QTest::newRow("meta and title added on one line")
        << "<HTML><HEAD></HEAD></HTML>" << "T" << "NAME=x" << "C0C0C0" << true
        << "<HTML>\r\n<META NAME=X>\r\n<HEAD>\r\n<TITLE>T</TITLE>\r\n</HEAD></HTML>";
    // A run of four line breaks is removed entirely, and a run of five keeps one.
    QTest::newRow("four line breaks dropped, five leave one")
        << "a\r\n\r\n\r\n\r\nb\r\n\r\n\r\n\r\n\r\nc" << "" << "" << "C0C0C0" << false << "ab\r\nc";
    // A lower-case body tag is found and rewritten, and its text colour, the default 000000, is
    // not written.
    QTest::newRow("lower-case body tag filled")
        << "<body text=\"#000000\">x" << "" << "" << "FF0000" << true << "<BODY BGCOLOR=\"#FF0000\">x";
}

void TestPageGenerators::documentRewrite()
{
    QFETCH(QString, page);
    QFETCH(QString, title);
    QFETCH(QString, meta);
    QFETCH(QString, bgcolor);
    QFETCH(bool, upper);
    QFETCH(QString, expected);
    // The rewrite starts from what readDocument found, so fields not set here keep the page's own
    // values. colours[0] is the background.
    DocumentFacts f = documentwizardtext::readDocument(page);
    f.title = title;
    f.meta = meta;
    f.fixed = false;
    f.colours[0] = documentwizardtext::readHexColour(bgcolor);
    QCOMPARE(documentwizardtext::rewriteDocument(page, f, upper), expected);
}

void TestPageGenerators::schemesRoundTrip()
{
    QList<ColourScheme> schemes;
    // The comma in the first name shows that names are stored as whole lines.
    schemes << ColourScheme{QStringLiteral("Dusk, with a comma"), documentwizardtext::defaultColours()};
    ColourScheme second{QStringLiteral("Paper"), documentwizardtext::defaultColours()};
    second.colours[0] = {255, 255, 240};
    schemes << second;
    const QString text = colourschemes::write(schemes);
    // The text opens with the scheme count, then each scheme's name and its colour components, one
    // blank-padded number per line. 192 is the first component of the default background C0C0C0.
    QVERIFY(text.startsWith(QLatin1String(" 2 \r\nDusk, with a comma\r\n 192 \r\n")));
    bool complete = false;
    // read reports through the flag whether every announced scheme was read in full.
    QCOMPARE(colourschemes::read(text, &complete), schemes);
    QVERIFY(complete);
    // Writing what was read reproduces the text exactly.
    QCOMPARE(colourschemes::write(colourschemes::read(text)), text);
}

void TestPageGenerators::schemesDamaged_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kept");
    QTest::addColumn<bool>("complete");
    QTest::newRow("empty") << "" << 0 << false;
    // Without a leading count nothing is read.
    QTest::newRow("no count") << "Dusk\r\n1\r\n" << 0 << false;
    // A count of zero is complete with no schemes.
    QTest::newRow("zero schemes") << " 0 \r\n" << 0 << true;
    // A scheme is a name plus fifteen numbers, five colours of three components. The first scheme
    // is whole, the second stops after one number, so one scheme comes back and the read is
    // incomplete.
    QTest::newRow("cut in the second scheme")
        << " 2 \r\nA\r\n" + QStringLiteral(" 1 \r\n").repeated(15) + "B\r\n 1 \r\n" << 1 << false;
    // Bare LF line ends and extra blanks around the numbers are accepted.
    QTest::newRow("LF only and spaces") << "1\nA\n" + QStringLiteral("  7  \n").repeated(15) << 1 << true;
}

void TestPageGenerators::schemesDamaged()
{
    QFETCH(QString, text);
    QFETCH(int, kept);
    QFETCH(bool, complete);
    // whole starts as the opposite of the expected value, so the check shows that read really set
    // it.
    bool whole = !complete;
    QCOMPARE(colourschemes::read(text, &whole).size(), kept);
    QCOMPARE(whole, complete);
}

QTEST_GUILESS_MAIN(TestPageGenerators)
#include "tst_pagegenerators.moc"
