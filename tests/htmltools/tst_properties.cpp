// The properties scan, its lists and the fixed-layout report.
#include "htmltools/properties.h"

#include <QtTest>

using properties::Counts;

// Checks properties::scan, which returns counts and the tag, image and link lists; splitCaption;
// and the report and printout made from a scan.
class TestProperties : public QObject
{
    Q_OBJECT
private slots:
    void counts_data();
    void counts();
    void tagsList();
    void imagesList_data();
    void imagesList();
    void linksList_data();
    void linksList();
    void splitCaption_data();
    void splitCaption();
    void reportLayout();
    void reportSize_data();
    void reportSize();
    void emptyDocument();
    void printout();
};

void TestProperties::counts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("counter");
    QTest::addColumn<int>("count");
    // A tag is counted at each ">": "<b>", "</b>" and " a>" make 3, even though the last one is
    // plain text.
    QTest::newRow("tags") << "<b>x</b> a>b" << "totalTags" << 3;
    // Paired tags are counted by their "</" openings, so a closing tag with no opening tag still
    // counts.
    QTest::newRow("paired") << "<b>x</b></i>" << "pairedTags" << 2;
    // Only "<a" followed by a space counts; a tab after it, or "<ABBR>", does not.
    QTest::newRow("links need the space") << "<a href=x><A\thref><ABBR>" << "links" << 1;
    // Image tags are matched by prefix, so "<IMGX>" counts.
    QTest::newRow("images") << "<img src=a><IMGX>" << "images" << 2;
    // Every "<!" counts as a comment, including a DOCTYPE.
    QTest::newRow("comments") << "<!-- x --><!DOCTYPE html>" << "comments" << 2;
    QTest::newRow("line breaks with attributes") << "<br><BR clear=all><bR/>" << "lineBreaks" << 3;
    // "<p" must be followed by ">" or a space, which keeps "<pre>" and "<param>" out; headings, on
    // the other hand, match by prefix, as "<H1x>" shows.
    QTest::newRow("paragraphs") << "<p><P align=x><pre><param>" << "paragraphs" << 2;
    QTest::newRow("rulers") << "<hr><HR size=2>" << "rulers" << 2;
    QTest::newRow("heading 1 prefix") << "<h1><H1x><h2>" << "h1" << 2;
    QTest::newRow("heading 6") << "<h6>a</h6>" << "h6" << 1;
    // "COLOR=" is found in any case and anywhere, even outside tags: "bgcolor=", "color=" and the
    // plain-text "COLOR=" make 3.
    QTest::newRow("colour anywhere") << "<body bgcolor=red><font color=x>COLOR= text" << "colourUse" << 3;
    QTest::newRow("tables") << "<table><TABLE border>" << "tables" << 2;
    QTest::newRow("fonts") << "<font><FONT size=2>" << "fontUse" << 2;
    // "<b" needs ">" or a space after it, so "<br>", "<big>" and "<body>" do not count as bold;
    // italics follow the same rule.
    QTest::newRow("bold") << "<b><B class=x><br><big><body>" << "bold" << 2;
    QTest::newRow("italics") << "<i><I x><img><input>" << "italics" << 2;
    QTest::newRow("hrefs") << "<a href=\"\">x</a><a HREF=y>" << "hrefs" << 2;
    // Counts CR characters, so each CR LF adds one.
    QTest::newRow("carriage returns") << "a\r\nb\r\n" << "crs" << 2;
}

void TestProperties::counts()
{
    QFETCH(QString, text);
    QFETCH(QString, counter);
    QFETCH(int, count);
    const Counts c = properties::scan(text).counts;
    // Maps each row's counter name to its Counts field, with h1 and h6 at headings[0] and
    // headings[5].
    const QHash<QString, qsizetype> all{
        {"totalTags", c.totalTags}, {"pairedTags", c.pairedTags}, {"links", c.links},
        {"images", c.images},       {"comments", c.comments},     {"lineBreaks", c.lineBreaks},
        {"paragraphs", c.paragraphs}, {"rulers", c.rulers},       {"h1", c.headings[0]},
        {"h6", c.headings[5]},      {"colourUse", c.colourUse},   {"tables", c.tables},
        {"fontUse", c.fontUse},     {"bold", c.bold},             {"italics", c.italics},
        {"hrefs", c.hrefs},         {"crs", c.crs}};
    // Catches a misspelt counter name, which would otherwise read as 0 and might pass.
    QVERIFY(all.contains(counter));
    QCOMPARE(all.value(counter), qsizetype(count));
}

void TestProperties::tagsList()
{
    const QString text = QStringLiteral("x > y<b>bold</B> 2>1");
    const properties::Scan s = properties::scan(text);
    QStringList entries;
    for (const auto &piece : s.tags)
        entries << properties::tagText(text, piece);
    // A ">" without a "<" before it runs from the start; a later one from the last "<".
    QCOMPARE(entries, (QStringList{"X >", "<B>", "</B>", "</B> 2>"}));
    QCOMPARE(s.counts.totalTags, qsizetype(4));
}

void TestProperties::imagesList_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("images");
    // Image sources are listed with their quotes and in their own case, unlike tags.
    QTest::newRow("quoted, case kept") << "<img src=\"A.gif\"><IMG SRC=\"b/C.JPG\" alt=\"x\">"
                                       << QStringList{"\"A.gif\"", "\"b/C.JPG\""};
    QTest::newRow("unquoted not listed") << "<img src=a.gif>" << QStringList{};
    QTest::newRow("no closing quote") << "<img src=\"a.gif>" << QStringList{};
    // The search for the closing quote starts one character past the opening quote. An empty
    // src="" therefore runs on to the quote that opens alt's value.
    QTest::newRow("closing quote looked for after the first character")
        << "<img src=\"\" alt=\"x\">" << QStringList{"\"\" alt=\""};
}

void TestProperties::imagesList()
{
    QFETCH(QString, text);
    QFETCH(QStringList, images);
    QCOMPARE(properties::scan(text).images, images);
}

void TestProperties::linksList_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("links");
    QTest::addColumn<int>("hrefs");
    QTest::newRow("quoted") << "<a href=\"Index.htm\">x</a>" << QStringList{"\"Index.htm\""} << 1;
    // An unquoted target runs up to and including the ">".
    QTest::newRow("unquoted up to >") << "<a HREF=page.htm>x</a>" << QStringList{"page.htm>"} << 1;
    // An empty target still adds to hrefs but is not listed.
    QTest::newRow("empty target counted, not listed") << "<a href=\"\">x</a><a href=\"b\">" << QStringList{"\"b\""}
                                                      << 2;
    // "href=" with nothing after it is counted and lists nothing.
    QTest::newRow("at the end") << "href=" << QStringList{} << 1;
}

void TestProperties::linksList()
{
    QFETCH(QString, text);
    QFETCH(QStringList, links);
    QFETCH(int, hrefs);
    const properties::Scan s = properties::scan(text);
    QCOMPARE(s.links, links);
    QCOMPARE(s.counts.hrefs, qsizetype(hrefs));
}

void TestProperties::splitCaption_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("file");
    // The split is at the last separator, and the folder keeps that separator: "C:\WEB\A.HTM"
    // gives "C:\WEB\" and "A.HTM".
    QTest::newRow("path") << "/home/web/a.htm" << "/" << "/home/web/" << "a.htm";
    QTest::newRow("windows path") << "C:\\WEB\\A.HTM" << "\\" << "C:\\WEB\\" << "A.HTM";
    // With no separator in the caption, the folder is empty and the whole caption is the file
    // name.
    QTest::newRow("untitled") << "Untitled:3" << "/" << "" << "Untitled:3";
    QTest::newRow("other separator is part of the name") << "C:\\WEB\\A.HTM" << "/" << "" << "C:\\WEB\\A.HTM";
}

void TestProperties::splitCaption()
{
    QFETCH(QString, caption);
    QFETCH(QString, separator);
    QFETCH(QString, folder);
    QFETCH(QString, file);
    const auto parts = properties::splitCaption(caption, separator.at(0));
    QCOMPARE(parts.folder, folder);
    QCOMPARE(parts.fileName, file);
}

void TestProperties::reportLayout()
{
    // The text is 69 characters with 2 CRs: seven ">" tags, two "</" tags, one "<A ", one "COLOR="
    // and one "HREF".
    const QString text = QStringLiteral("<HTML><HEAD></HEAD><BODY bgcolor=\"#FFFFFF\">\r\n<H2>T</H2><A HREF=\"x\">\r\n");
    const QString report = properties::report(properties::scan(text), {QStringLiteral("/w/"), QStringLiteral("a.htm")});
    const QStringList lines = report.split(QStringLiteral("\r\n"));
    // The report ends in CR LF, so splitting gives an empty 30th element.
    QCOMPARE(lines.size(), 30);  // 29 lines, each ending in CR LF
    QCOMPARE(lines.last(), QString());
    const QStringList expected{
        "    Filename _______________ a.htm",
        "      Folder _______________ /w/",
        "        Size _______________ 69 bytes ",
        "        CR`s __ CR        __ 2",
        " Size - CR`s __ -CR       __ 67 bytes",
        "     Header? __ <HEAD>    __ YES",
        "       HTML? __ <HTML>    __ YES",
        "       Body? __ <BODY>    __ YES",
        "    Address? __ <ADDRESS> __ NO",
        "  Total Tags __ <>        __ 7",
        " Paired Tags __ </>       __ 2",
        "       Links __ <A>       __ 1",
        "      Images __ <IMG>     __ 0",
        "    Comments __ <!>       __ 0",
        " Line Breaks __ <BR>      __ 0",
        "  Paragraphs __ <P>       __ 0",
        "      Rulers __ <HR>      __ 0",
        "   Heading 1 __ <H1>      __ 0",
        "   Heading 2 __ <H2>      __ 1",
        "   Heading 3 __ <H3>      __ 0",
        "   Heading 4 __ <H4>      __ 0",
        "   Heading 5 __ <H5>      __ 0",
        "   Heading 6 __ <H6>      __ 0",
        "  Colour use __ COLOR     __ 1",
        "      Tables __ <TABLE>   __ 0",
        "    Font use __ <FONT>    __ 0",
        "        Bold __ <B>       __ 0",
        "     Italics __ <I>       __ 0",
        "       Links __ <HREF>    __ 1"};
    QCOMPARE(lines.mid(0, 29), expected);
}

void TestProperties::reportSize_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("sizeLine");
    QTest::newRow("1023") << 1023 << "        Size _______________ 1023 bytes ";
    // From 1024 characters up, the size in whole Kb is added: 3×1024×1024 = 3145728 bytes gives
    // 3072 Kb.
    QTest::newRow("1024") << 1024 << "        Size _______________ 1024 bytes ( 1 Kb )";
    QTest::newRow("3 MB") << 3 * 1024 * 1024 << "        Size _______________ 3145728 bytes ( 3072 Kb )";
}

void TestProperties::reportSize()
{
    QFETCH(int, length);
    QFETCH(QString, sizeLine);
    // The scan is of the text alone, so the caption only changes the first two lines.
    const QString report = properties::report(properties::scan(QString(length, u'x')), {{}, QStringLiteral("a")});
    QCOMPARE(report.split(QStringLiteral("\r\n")).at(2), sizeLine);
}

void TestProperties::emptyDocument()
{
    // An empty folder is reported as "Not Saved!", and an empty text still gives every counter
    // line, down to the 29th.
    const QString report = properties::report(properties::scan(QString()), {QString(), QStringLiteral("Untitled:1")});
    const QStringList lines = report.split(QStringLiteral("\r\n"));
    QCOMPARE(lines.at(0), QStringLiteral("    Filename _______________ Untitled:1"));
    QCOMPARE(lines.at(1), QStringLiteral("      Folder _______________ Not Saved!"));
    QCOMPARE(lines.at(2), QStringLiteral("        Size _______________ 0 bytes "));
    QCOMPARE(lines.at(5), QStringLiteral("     Header? __ <HEAD>    __ NO"));
    QCOMPARE(lines.at(28), QStringLiteral("       Links __ <HREF>    __ 0"));
}

void TestProperties::printout()
{
    // A fixed time keeps the date line predictable; it is written month-day-year with a 24-hour
    // clock.
    const QDateTime when(QDate(1997, 6, 30), QTime(14, 5, 9));
    const QString report = QStringLiteral("line 1\r\nline 2\r\n");
    QStringList lines = properties::printout(report, {"\"a.gif\""}, {"\"b.htm\""}, QStringLiteral("/w/a.htm"), when);
    const QString rule(93, u'_');
    // Only the start of the heading line is checked.
    QVERIFY(lines.at(0).startsWith(QLatin1String("Vornic HTML Web Page Stats Printout of :-           ")));
    // Layout: path in brackets, date, rule, blank, report lines without CR LF, then for each list
    // a rule, blank, title, rule, blank, its entries, and a closing rule.
    QCOMPARE(lines.mid(1), (QStringList{"( /w/a.htm )", "on the 06-30-1997 at 14:05:09", rule, " ", "line 1", "line 2",
                                        rule, " ", "Graphics Used", rule, " ", "\"a.gif\"",
                                        rule, " ", "Links Used", rule, " ", "\"b.htm\"", rule}));
    lines = properties::printout(report, {}, {}, QStringLiteral("x"), when);
    // Empty lists drop their sections, together with the rule after the report: heading, path,
    // date, rule, blank and the two report lines make 7.
    QCOMPARE(lines.size(), 7);  // no list sections when the lists are empty
}

QTEST_GUILESS_MAIN(TestProperties)
#include "tst_properties.moc"
