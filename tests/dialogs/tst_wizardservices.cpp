/*
 * Tests the helpers behind the insertion wizards. One group splits colour values into red, green
 * and blue, joins them back, and writes and reads HTML colour text. The others cover the default
 * file-filter string, the link, base and credit text that linkgen builds, URL assembly from
 * separate parts, and the scan for anchor names. Each case feeds literal input to one free
 * function and compares its returned text or parts.
 */
#include "storage/settings.h"
#include "dialogs/linkgen.h"
#include "dialogs/wizardservices.h"

#include <QtTest>

using namespace wizardservices;

class TestWizardServices : public QObject
{
    Q_OBJECT
private slots:
    void colourSplitAndText_data();
    void colourSplitAndText();
    void colourTextRead_data();
    void colourTextRead();
    void defaultExtensionFilter();

    void link_data();
    void link();
    void linkToUs();
    void urlAssembly_data();
    void urlAssembly();
    void anchorScan_data();
    void anchorScan();
    void base_data();
    void base();
};

// A colour holds red in its low byte, green in the middle byte and blue in the high byte, while
// the HTML text lists red first. So 0x0F0801 gives red 1, green 8, blue 15 and "#01080F", and bits
// above 24 are dropped, so 0x7F00FF80 gives "#80FF00".
void TestWizardServices::colourSplitAndText_data()
{
    QTest::addColumn<qint64>("colour");
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");
    QTest::addColumn<QString>("html");
    QTest::newRow("pure red") << qint64(255) << 255 << 0 << 0 << "#FF0000";
    QTest::newRow("black") << qint64(0) << 0 << 0 << 0 << "#000000";
    QTest::newRow("green") << qint64(65280) << 0 << 255 << 0 << "#00FF00";
    QTest::newRow("blue") << qint64(0xFF0000) << 0 << 0 << 255 << "#0000FF";
    QTest::newRow("small parts get their zero") << qint64(0x0F0801) << 1 << 8 << 15 << "#01080F";
    QTest::newRow("bits above 24 ignored") << qint64(0x7F00FF80) << 0x80 << 0xFF << 0 << "#80FF00";
}

void TestWizardServices::colourSplitAndText()
{
    QFETCH(qint64, colour);
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);
    QFETCH(QString, html);
    const ColourParts parts = splitColour(colour);
    QCOMPARE(parts, (ColourParts{red, green, blue}));
    QCOMPARE(htmlColourText(parts), html);
    // joinColour rebuilds only the low 24 bits, so the input is masked before comparing.
    QCOMPARE(joinColour(parts), colour & 0xFFFFFF);
}

// Accepted text is six hex digits with or without a leading "#", in any case, and comes back
// upper-case. The non-hex characters in "#GG1234" read as 00. Any other length, such as three
// digits or seven characters without "#", is rejected.
void TestWizardServices::colourTextRead_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<bool>("hash");
    QTest::addColumn<QString>("html");
    QTest::newRow("with #") << "#00EE12" << true << true << "#00EE12";
    QTest::newRow("six digits") << "FF000F" << true << false << "#FF000F";
    QTest::newRow("lower case digits") << "#ff0000" << true << true << "#FF0000";
    QTest::newRow("mixed case") << "aBcDeF" << true << false << "#ABCDEF";
    QTest::newRow("a non-digit counts 0") << "#GG1234" << true << true << "#001234";
    QTest::newRow("too short") << "#FFF" << false << false << "";
    QTest::newRow("seven without #") << "FF00001" << false << false << "";
    QTest::newRow("empty") << "" << false << false << "";
}

void TestWizardServices::colourTextRead()
{
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QFETCH(bool, hash);
    QFETCH(QString, html);
    // hadHash starts at the opposite of the expected value, so a match shows readColourText wrote
    // it.
    bool hadHash = !hash;
    const auto parts = readColourText(text, &hadHash);
    QCOMPARE(parts.has_value(), accepted);
    // For rejected text the hash flag is not checked.
    if (!accepted)
        return;
    QCOMPARE(hadHash, hash);
    QCOMPARE(htmlColourText(*parts), html);
}

// The filter is a "|"-separated list of description and pattern pairs. The given patterns come
// first under "Default", followed by fixed entries ending with all files.
void TestWizardServices::defaultExtensionFilter()
{
    QCOMPARE(wizardservices::defaultExtensionFilter("*.htm;*.html"),
             QStringLiteral("Default (*.htm;*.html)|*.htm;*.html|All Web Documents (*.htm,*.html)|*.htm;*.html|PC HTML "
                            "(*.htm)|*.htm|UNIX HTML (*.html)|*.html|MINI HTML (*.h)|*.h|HTML+ (*.xbm)|*.xbm|Text "
                            "(*.txt)|*.txt|Template Files (*.tpl)|*.tpl|Backup Files (*.bak)|*.bak|All Files (*.*)|*.*"));
}

// href is always written with quotes, even when empty. TARGET and then NAME follow in upper case,
// each only when non-empty, and the text sits between the tags.
void TestWizardServices::link_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("html");
    QTest::newRow("destination only") << "page.htm" << "" << "" << "Home" << "<a href=\"page.htm\">Home</a>";
    QTest::newRow("target then name") << "a.htm" << "_top" << "n1" << "x"
                                      << "<a href=\"a.htm\" TARGET=\"_top\" NAME=\"n1\">x</a>";
    QTest::newRow("empty url kept quoted") << "" << "" << "" << "" << "<a href=\"\"></a>";
}

void TestWizardServices::link()
{
    QFETCH(QString, url);
    QFETCH(QString, target);
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, html);
    QCOMPARE(linkgen::generateLink({url, target, name, text}), html);
}

// generateLinkToUs places the given home link and date into a fixed credit block framed by CR LF
// lines. generateQuickLink gives an empty anchor.
void TestWizardServices::linkToUs()
{
    QCOMPARE(linkgen::generateLinkToUs("http://home/", "7/3/97"),
             QStringLiteral("\r\n<! Link to Vornic HTML 97 Home Page !>\r\n<br><h5><b><i>Created using <a "
                            "href=\"http://home/\">Vornic HTML 97 </a> on 7/3/97</b></i></h5>\r\n"
                            "<!--------------------------------------->\r\n"));
    QCOMPARE(linkgen::generateQuickLink(), QStringLiteral("<a href=\"\"></a>"));
}

// Parts are joined without doubled slashes, a port follows a ":", and an anchor follows a "#". The
// scheme "none" yields a relative path, and mailto and news take only the server part. The file
// scheme with an empty server still gets its separating slash, giving three slashes in a row.
void TestWizardServices::urlAssembly_data()
{
    QTest::addColumn<QStringList>("parts");  // type, server, port, dir, file, anchor
    QTest::addColumn<QString>("url");
    QTest::newRow("http, all parts") << QStringList{"http://", "www.x.org", "", "docs", "a.htm", ""}
                                     << "http://www.x.org/docs/a.htm";
    QTest::newRow("no doubled slash") << QStringList{"http://", "www.x.org/", "", "docs/", "a.htm", "top"}
                                      << "http://www.x.org/docs/a.htm#top";
    QTest::newRow("port") << QStringList{"ftp://", "host", "21", "pub", "", ""} << "ftp://host:21/pub";
    QTest::newRow("leading slash of dir dropped") << QStringList{"http://", "h", "", "/docs", "f", ""}
                                                  << "http://h/docs/f";
    QTest::newRow("server only") << QStringList{"http://", "h", "", "", "", ""} << "http://h";
    QTest::newRow("none: relative") << QStringList{"none", "", "", "docs", "a.htm", "x"} << "docs/a.htm#x";
    QTest::newRow("mailto") << QStringList{"mailto:", "me@x.org", "", "", "", ""} << "mailto:me@x.org";
    QTest::newRow("news ignores path parts") << QStringList{"news:", "comp.lang", "1", "d", "f", "a"}
                                             << "news:comp.lang";
    QTest::newRow("bare file scheme") << QStringList{"file://", "", "", "/home/me", "a.htm", ""}
                                      << "file:///home/me/a.htm";
}

void TestWizardServices::urlAssembly()
{
    QFETCH(QStringList, parts);
    QFETCH(QString, url);
    QCOMPARE(linkgen::assembleUrl({parts[0], parts[1], parts[2], parts[3], parts[4], parts[5]}), url);
}

// Names come back as written with a "#" in front. An unclosed quoted value ends at ">" or, failing
// that, at the end of the text, while unquoted values and href values are not found.
void TestWizardServices::anchorScan_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("names as written") << "<a name=\"top\"></a>x<A NAME=\"End\">" << QStringList{"#top", "#End"};
    QTest::newRow("up to > when unquoted at end") << "<A NAME=\"x>y" << QStringList{"#x"};
    QTest::newRow("unquoted not found") << "<A NAME=x></A>" << QStringList{};
    QTest::newRow("href is not a name") << "<a href=\"#top\">" << QStringList{};
    QTest::newRow("runs to the end") << "<a name=\"last" << QStringList{"#last"};
}

void TestWizardServices::anchorScan()
{
    QFETCH(QString, html);
    QFETCH(QStringList, names);
    QCOMPARE(linkgen::scanAnchors(html), names);
}

// HREF and TARGET are each written only when non-empty, so with neither the tag is a bare
// "<BASE>".
void TestWizardServices::base_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("html");
    QTest::newRow("both") << "http://x/" << "main" << "<BASE HREF=\"http://x/\" TARGET=\"main\">";
    QTest::newRow("target only") << "" << "_top" << "<BASE TARGET=\"_top\">";
    QTest::newRow("neither") << "" << "" << "<BASE>";
}

void TestWizardServices::base()
{
    QFETCH(QString, link);
    QFETCH(QString, target);
    QFETCH(QString, html);
    QCOMPARE(linkgen::generateBase({link, target}), html);
}

QTEST_MAIN(TestWizardServices)
#include "tst_wizardservices.moc"
