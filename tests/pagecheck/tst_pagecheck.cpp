// The page check without a window: HTML Tidy's reports mapped to the page's
// lines and columns, the links checked against the disk, the spelling with
// Hunspell, the summary and the compiler form.
#include "problemsfixture.h"

#include "pagecheck/htmlentities.h"
#include "pagecheck/htmlscan.h"
#include "pagecheck/hunspellspeller.h"
#include "pagecheck/linkcheck.h"
#include "pagecheck/pagecheck.h"
#include "pagecheck/spellcheck.h"
#include "pagecheck/textplaces.h"
#include "pagecheck/tidychecker.h"
#include "platform/userstore.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace pagecheck;

namespace {
// The folder of the fixture site; tests name pages inside it, and the link rows expect
// img/logo.png and other.html to be there, since links to them are not reported.
const QString Site = problemsfixture::site();
/// A real page of Debian's python3.11-doc (tools/deps.sh installs it).
constexpr const char *RealPage = "/usr/share/doc/python3.11/html/library/bisect.html";

// Gives an empty string when the file cannot be opened, so a missing fixture shows up as a failed
// comparison and not as a crash.
QString readText(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

/// A problem as one comparable line: "LINE:COLUMN severity: message".
QString row(const Problem &p)
{
    return QStringLiteral("%1:%2 %3: %4").arg(p.line).arg(p.column).arg(QLatin1String(severityName(p.severity)), p.message);
}

// Keeps the order of the problems, so each QCOMPARE on these lists checks the order as well as the
// contents.
QStringList rows(const std::vector<Problem> &problems)
{
    QStringList list;
    for (const Problem &p : problems)
        list << row(p);
    return list;
}

/// A dictionary folder with a tiny dictionary "xx" that knows "alpha" and "beta".
void writeTinyDictionary(const QString &folder)
{
    // The .aff file only sets the encoding; the .dic file starts with its word count, 2, as
    // Hunspell's format asks, and then has one word per line.
    QFile aff(folder + QStringLiteral("/xx.aff"));
    QVERIFY(aff.open(QIODevice::WriteOnly));
    aff.write("SET UTF-8\n");
    aff.close();
    QFile dic(folder + QStringLiteral("/xx.dic"));
    QVERIFY(dic.open(QIODevice::WriteOnly));
    dic.write("2\nalpha\nbeta\n");
}

// Records each scanHtml callback as one string. A tag is its name with "/" before it for an end
// tag, and each attribute is NAME=VALUE, or the name alone when valueStart is negative (as for
// ismap). A run of text is shown in brackets.
class Tags : public HtmlVisitor
{
public:
    explicit Tags(QStringView text) : m_text(text) {}
    void tag(const Tag &t) override
    {
        QString s = (t.end ? QStringLiteral("/") : QString()) + t.name.toString();
        for (const Attribute &a : t.attributes)
            s += u' ' + a.name.toString() + (a.valueStart >= 0 ? u'=' + a.value.toString() : QString());
        found << s;
    }
    // from and to are a half-open range of offsets into the scanned text; m_text is a non-owning
    // view, so it must be the same string given to scanHtml and must outlive the scan.
    void text(qsizetype from, qsizetype to) override { found << u'[' + m_text.mid(from, to - from).toString() + u']'; }
    QStringList found;

private:
    QStringView m_text;
};
}  // namespace

class TestPageCheck : public QObject
{
    Q_OBJECT
private slots:
    void textPlaces_data();
    void textPlaces();
    void htmlScan_data();
    void htmlScan();
    void references_data();
    void references();
    void problemsFixture_data();
    void problemsFixture();
    void longLine();
    void doctypeDecidesTheVersion();
    void settingsHideReports();
    void settingsInTheUserStore();
    void links_data();
    void links();
    void untitledPage();
    void baseHref_data();
    void baseHref();
    void words_data();
    void words();
    void pageLanguage_data();
    void pageLanguage();
    void dictionaryOfThePage();
    void userWords();
    void summaryAndCompilerForm();
    void cancelled();
    void sameCountAsTidyCommand();
};

// In each row, offset is the UTF-16 index into the text, and line and column count from 1. Trace
// for "CR LF": in "ab\r\ncd", offset 5 is d, so CR LF counts as one break, giving 2:2.
void TestPageCheck::textPlaces_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("column");
    QTest::newRow("start") << "ab\ncd" << 0 << 1 << 1;
    QTest::newRow("LF") << "ab\ncd" << 4 << 2 << 2;
    QTest::newRow("CR LF") << "ab\r\ncd" << 5 << 2 << 2;
    QTest::newRow("lone CR") << "ab\rcd" << 4 << 2 << 2;
    QTest::newRow("editor line break") << QStringLiteral("ab\u2029cd") << 4 << 2 << 2;
    QTest::newRow("empty lines") << "\r\n\r\n\r\nx" << 6 << 4 << 1;
    QTest::newRow("tab is one column") << "\t\tx" << 2 << 1 << 3;
    // The emoji takes two UTF-16 units, 1 and 2, so b at offset 3 is column 3: a surrogate pair
    // counts as one column.
    QTest::newRow("outside the BMP is one") << QStringLiteral("a\U0001F600b") << 3 << 1 << 3;
    // Offset 5 is one past the last character, which still maps to a place, 2:3.
    QTest::newRow("end of text") << "ab\ncd" << 5 << 2 << 3;
}

// Checks both directions: offsetOf must undo placeOf for every row, including the place just past
// the end.
void TestPageCheck::textPlaces()
{
    QFETCH(QString, text);
    QFETCH(int, offset);
    QFETCH(int, line);
    QFETCH(int, column);
    const TextPlaces places(text);
    const TextPlaces::Place place = places.placeOf(offset);
    QCOMPARE(place.line, line);
    QCOMPARE(place.column, column);
    QCOMPARE(places.offsetOf(line, column), offset);
}

// The end tag keeps its case, as in "/B". Comments, doctypes and processing instructions give no
// callbacks. Inside script and style, a "<" or a quoted "</p>" is neither a tag nor text.
void TestPageCheck::htmlScan_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QStringList>("found");
    QTest::newRow("tags and text") << "a<b>c</B>d" << QStringList{"[a]", "b", "[c]", "/B", "[d]"};
    QTest::newRow("attributes") << "<img src=\"a b.png\" alt='x' width=3 ismap>"
                                << QStringList{"img src=a b.png alt=x width=3 ismap"};
    QTest::newRow("blanks around =") << "<a href = \"x\">" << QStringList{"a href=x"};
    QTest::newRow("> inside quotes") << "<a title=\"a>b\">t" << QStringList{"a title=a>b", "[t]"};
    QTest::newRow("comment, doctype, pi") << "<!DOCTYPE html><!-- <b> --><?x?>t" << QStringList{"[t]"};
    QTest::newRow("script and style are no text")
        << "<script>if (a<b) x='</p>';</script>t<style>p{}</style>" << QStringList{"script", "/script", "[t]", "style", "/style"};
    // A "<" that is not followed by a letter stays in the text, so the whole string is one run.
    QTest::newRow("a < of the text") << "1 < 2 <3" << QStringList{"[1 < 2 <3]"};
    // A tag that is still open at the end of the text is reported with the attributes read so far.
    QTest::newRow("tag not closed") << "x<a href=y" << QStringList{"[x]", "a href=y"};
    QTest::newRow("end tag attributes ignored") << "</p class=x>" << QStringList{"/p"};
}

void TestPageCheck::htmlScan()
{
    QFETCH(QString, html);
    QFETCH(QStringList, found);
    Tags tags(html);
    scanHtml(html, tags);
    QCOMPARE(tags.found, found);
}

// Numeric references take decimal, x or X. Code point 0 and a lone surrogate each decode to
// U+FFFD. Unknown names, a missing semicolon and "&#;" are left as written.
void TestPageCheck::references_data()
{
    QTest::addColumn<QString>("raw");
    QTest::addColumn<QString>("decoded");
    QTest::newRow("named") << "caf&eacute; &amp; &lt;" << QStringLiteral("café & <");
    QTest::newRow("numeric") << "&#65;&#x42;&#X43;" << "ABC";
    QTest::newRow("outside the BMP") << "&#x1F600;" << QStringLiteral("\U0001F600");
    QTest::newRow("no character") << "&#0;&#xD800;" << QStringLiteral("\uFFFD\uFFFD");
    QTest::newRow("unknown or unended stay") << "&bogus; &amp x &#;" << "&bogus; &amp x &#;";
}

// sources receives one raw offset for each decoded UTF-16 unit, so it must be as long as the
// decoded text. The first entry must point at a raw character equal to the raw text's first one.
void TestPageCheck::references()
{
    QFETCH(QString, raw);
    QFETCH(QString, decoded);
    std::vector<qsizetype> sources;
    QCOMPARE(decodeReferences(raw, &sources), decoded);
    QCOMPARE(qsizetype(sources.size()), decoded.size());
    if (!sources.empty())
        QCOMPARE(raw.at(sources.front()), raw.front());
}

// The same page is checked with three kinds of line ends, and each must give the same rows and
// summary.
void TestPageCheck::problemsFixture_data()
{
    QTest::addColumn<QString>("lineEnd");
    QTest::newRow("LF") << "\n";
    QTest::newRow("CR LF") << "\r\n";
    QTest::newRow("editor's line breaks") << QStringLiteral("\u2029");
}

// Runs the full check, markup and spelling together, on problems.html after its LF line ends are
// swapped for the row's line ends.
void TestPageCheck::problemsFixture()
{
    QFETCH(QString, lineEnd);
    TidyChecker tidy;
    HunspellDictionaries dictionaries(HunspellDictionaries::systemFolders(), QDir::temp().filePath("no-words.txt"));
    if (!dictionaries.english())
        QSKIP("no English dictionary (apt-get install -y hunspell-en-us)");
    CheckRequest request;
    request.text = readText(Site + QStringLiteral("/problems.html")).replace(u'\n', lineEnd);
    request.filePath = QDir::toNativeSeparators(Site + QStringLiteral("/problems.html"));
    // The pair gives the markup checker and the dictionaries; links are checked too, against the
    // folder of filePath.
    const CheckResult result = checkPage(request, {&tidy, &dictionaries});
    QCOMPARE(rows(result.problems), problemsfixture::rows());
    QCOMPARE(summaryText(result.summary), problemsfixture::summary());
    // Each offset is the place its line and column name, whatever the line ends.
    const TextPlaces places(request.text);
    // Offsets count raw UTF-16 units, so a CR LF adds 2 while its line number rises by 1; this
    // loop shows that line, column and offset agree for each line-end style.
    for (const Problem &p : result.problems)
        QCOMPARE(places.offsetOf(p.line, p.column), p.offset);
    // Row 11 is the unknown word Café. Its offset and length cover the raw "Caf&eacute;", 11
    // units, and not the 4-letter decoded word.
    const Problem &word = result.problems[11];
    QCOMPARE(request.text.mid(word.offset, word.length), QStringLiteral("Caf&eacute;"));
}

// img is the 1-based column of "<img". Tidy's attribute report sits at the tag's start. The broken
// link is at img+10, where the value starts after the 10 characters of `<img src="`. "recieve" is
// at img+42: 5+15+8+12 characters of tag text, then ">" and a space.
void TestPageCheck::longLine()
{
    // Line 3 holds 10,000 characters, its problems near the end.
    const QString line = problemsfixture::longLine(QStringLiteral("<img src=\"gone.png\" alt=\"x\" colour=\"red\"> recieve</p>"));
    QCOMPARE(line.size(), 10000);
    const int img = int(line.indexOf(u"<img")) + 1;
    CheckRequest request;
    request.text = QStringLiteral("<!DOCTYPE html>\r\n<html lang=\"en\"><head><title>Long</title></head><body>\r\n")
                 + line + QStringLiteral("\r\n</body></html>\r\n");
    request.filePath = QDir::toNativeSeparators(Site + QStringLiteral("/long.html"));
    TidyChecker tidy;
    HunspellDictionaries dictionaries(HunspellDictionaries::systemFolders(), QDir::temp().filePath("no-words.txt"));
    if (!dictionaries.english())
        QSKIP("no English dictionary (apt-get install -y hunspell-en-us)");
    const CheckResult result = checkPage(request, {&tidy, &dictionaries});
    QCOMPARE(rows(result.problems),
             (QStringList{QStringLiteral("3:%1 warning: <img> proprietary attribute \"colour\"").arg(img),
                          QStringLiteral("3:%1 error: broken link \"gone.png\": no such file").arg(img + 10),
                          QStringLiteral("3:%1 warning: unknown word \"recieve\"").arg(img + 42)}));
    // The offset must land on the word itself in the CR LF text, 10,000 characters into its line.
    QCOMPARE(request.text.mid(result.problems[2].offset, 7), QStringLiteral("recieve"));
}

// checkLinks and checkSpelling are off, and the null second member means no dictionaries, so only
// the markup checker reports.
void TestPageCheck::doctypeDecidesTheVersion()
{
    // FONT and CENTER are HTML 4.01; a page without a doctype is read as HTML5.
    const QString body = QStringLiteral("<html><head><title>T</title></head><body>\n<p><font color=\"red\">x</font></p>\n"
                                        "<center>c</center>\n</body></html>\n");
    const QString html401 = QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "
                                           "\"http://www.w3.org/TR/html4/loose.dtd\">\n");
    TidyChecker tidy;
    CheckRequest request;
    request.checkLinks = request.checkSpelling = false;
    request.text = html401 + body;
    QCOMPARE(rows(checkPage(request, {&tidy, nullptr}).problems), QStringList());
    request.text = body;
    QCOMPARE(rows(checkPage(request, {&tidy, nullptr}).problems),
             (QStringList{"1:1 warning: missing <!DOCTYPE> declaration", "2:4 warning: <font> element removed from HTML5",
                          "3:1 warning: <center> element removed from HTML5"}));
}

void TestPageCheck::settingsHideReports()
{
    const QString page = QStringLiteral("<!DOCTYPE html>\n<html><head><title>T</title></head><body>\n"
                                        "<p colour=\"red\"><img src=\"a.png\"><foo></p>\n</body></html>\n");
    TidyChecker tidy;
    CheckRequest request;
    request.checkLinks = request.checkSpelling = false;
    request.text = page;
    auto check = [&] { return rows(checkPage(request, {&tidy, nullptr}).problems); };
    QCOMPARE(check(), (QStringList{"3:1 warning: <p> proprietary attribute \"colour\"",
                                   "3:17 warning: <img> lacks \"alt\" attribute", "3:34 error: <foo> is not recognized!",
                                   "3:34 warning: discarding unexpected <foo>"}));
    // Errors are always shown; warnings can be hidden all at once or by kind.
    request.markup.showWarnings = false;
    QCOMPARE(check(), QStringList{"3:34 error: <foo> is not recognized!"});
    request.markup.showWarnings = true;
    // Reports are hidden by Tidy's message code, such as PROPRIETARY_ATTRIBUTE, not by their text.
    request.markup.hiddenReports = QStringList{"PROPRIETARY_ATTRIBUTE", "DISCARDING_UNEXPECTED"};
    QCOMPARE(check(), (QStringList{"3:17 warning: <img> lacks \"alt\" attribute", "3:34 error: <foo> is not recognized!"}));
    // The accessibility checks report on their own setting, even with the warnings hidden.
    request.markup.hiddenReports.clear();
    request.markup.showWarnings = false;
    // Level 1 adds Tidy's bracketed accessibility reports at the image. The plain "lacks alt"
    // warning stays hidden because showWarnings is false.
    request.markup.accessibilityLevel = 1;
    QCOMPARE(check(), (QStringList{"3:17 warning: [2.1.1.1]: ensure information not conveyed through color alone (image).",
                                   "3:17 warning: [1.1.1.1]: <img> missing 'alt' text.",
                                   "3:17 warning: [1.1.2.1]: <img> missing 'longdesc' and d-link.",
                                   "3:34 error: <foo> is not recognized!"}));
}

// A fresh store loads settings equal to the defaults, and saving and then loading gives back every
// field.
void TestPageCheck::settingsInTheUserStore()
{
    UserStore store;
    QCOMPARE(MarkupSettings::load(store), MarkupSettings());
    MarkupSettings s;
    s.showWarnings = false;
    s.hiddenReports = QStringList{"TRIM_EMPTY_ELEMENT", "PROPRIETARY_ATTRIBUTE"};
    s.accessibilityLevel = 2;
    s.save(store);
    QCOMPARE(MarkupSettings::load(store), s);
    // The raw value 9 is written under the Accessibility Level key; loading it yields
    // MaxAccessibilityLevel.
    store.setValue(QString::fromLatin1(MarkupSettings::Section), QStringLiteral("Accessibility Level"), "9");
    QCOMPARE(MarkupSettings::load(store).accessibilityLevel, MarkupSettings::MaxAccessibilityLevel);
}

// A column is the first character of the attribute value; for example `<img src="` takes 10
// characters, so the column is 11. In "every attribute", the values start at 18, then 23+14=37,
// then 42+14=56.
void TestPageCheck::links_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QStringList>("found");  // "COLUMN severity: message", all on line 1
    QTest::newRow("present file") << "<img src=\"img/logo.png\">" << QStringList();
    QTest::newRow("missing file") << "<img src=\"img/none.png\">"
                                  << QStringList{"1:11 error: broken link \"img/none.png\": no such file"};
    // Logo.png is reported even though img/logo.png exists, so the letter case of the path matters
    // here.
    QTest::newRow("the file system's case") << "<img src=\"img/Logo.png\">"
                                            << QStringList{"1:11 error: broken link \"img/Logo.png\": no such file"};
    QTest::newRow("every attribute") << "<body background=a.gif><form action=b.cgi><script src='c.js'></script>"
                                     << QStringList{"1:18 error: broken link \"a.gif\": no such file",
                                                    "1:37 error: broken link \"b.cgi\": no such file",
                                                    "1:56 error: broken link \"c.js\": no such file"};
    // The query is dropped and %2E is decoded before the file is looked up, so both links resolve
    // to existing files.
    QTest::newRow("query and escapes") << "<a href=\"other.html?x=1\"><a href=\"img/logo%2Epng\">" << QStringList();
    QTest::newRow("folder") << "<a href=\"img/\"><a href=\"../site/img\">" << QStringList();
    // id and name both define anchors; "#", "#top" and anchors into a file that is not HTML are
    // never reported.
    QTest::newRow("anchor in the page") << "<a href=\"#b\"></a><p id=\"b\"><a name=\"c\" href=\"#c\">" << QStringList();
    QTest::newRow("anchor is case-sensitive") << "<a href=\"#B\"></a><p id=\"b\">"
                                              << QStringList{"1:10 error: broken link \"#B\": no anchor \"B\""};
    QTest::newRow("top and bare #") << "<a href=\"#\"><a href=\"#top\">" << QStringList();
    QTest::newRow("anchor in another page") << "<a href=\"other.html#present\"><a href=\"other.html#gone\">"
                                            << QStringList{"1:39 error: broken link \"other.html#gone\": no anchor \"gone\""};
    QTest::newRow("anchor of a page that is no HTML") << "<a href=\"img/logo.png#x\">" << QStringList();
    // References are decoded in both href and id, so "#x&amp;y" matches id "x&amp;y", and the
    // report shows the decoded name a&b.
    QTest::newRow("entities in values") << "<a href=\"other.html#a&amp;b\"><p id=\"x&amp;y\"><a href=\"#x&amp;y\">"
                                        << QStringList{"1:10 error: broken link \"other.html#a&b\": no anchor \"a&b\""};
    // Each remote URL gets one note at its first place, with a count when it repeats: the second
    // a.example link is folded into the note at column 10. "//c.example/x" also counts as remote.
    QTest::newRow("remote once each, counted")
        << "<a href=\"http://a.example/\"><a href=\"https://b.example/\"><a href=\"http://a.example/\"><img src=\"//c.example/x\">"
        << QStringList{"1:10 note: remote link \"http://a.example/\" not checked (2 times)",
                       "1:38 note: remote link \"https://b.example/\" not checked",
                       "1:96 note: remote link \"//c.example/x\" not checked"};
    QTest::newRow("not checked, not listed") << "<a href=\"mailto:x@y\"><a href=\"javascript:go()\"><img src=\"data:x\">"
                                             << QStringList();
    // A drive letter followed by a colon is read as a local path, not as a URL scheme, so the
    // missing file is reported.
    QTest::newRow("a drive path is no scheme") << "<img src=\"C:\\web\\x.gif\">"
                                               << QStringList{"1:11 error: broken link \"C:\\web\\x.gif\": no such file"};
}

// Markup and spelling are off and the checker pair is empty, so only link problems come back;
// relative links resolve against the folder of filePath.
void TestPageCheck::links()
{
    QFETCH(QString, html);
    QFETCH(QStringList, found);
    CheckRequest request;
    request.text = html;
    request.filePath = QDir::toNativeSeparators(Site + QStringLiteral("/page.html"));
    request.checkMarkup = request.checkSpelling = false;
    QCOMPARE(rows(checkPage(request, {}).problems), found);
}

// The page has no filePath. a.png is at 1, "#none" is at 17+10=27, and the absolute image is at
// column 61.
void TestPageCheck::untitledPage()
{
    // Relative links of an untitled page are left with one note; anchors and
    // absolute paths are still checked.
    const QString html = QStringLiteral("<img src=\"a.png\"><a href=\"#none\"><img src=\"b.png\"><img src=\"")
                       + Site + QStringLiteral("/img/none.png\">");
    CheckRequest request;
    request.text = html;
    request.checkMarkup = request.checkSpelling = false;
    const CheckResult result = checkPage(request, {});
    QCOMPARE(rows(result.problems),
             (QStringList{QStringLiteral("1:1 note: ") + QLatin1String(UntitledPageText),
                          "1:27 error: broken link \"#none\": no anchor \"none\"",
                          QStringLiteral("1:61 error: broken link \"%1/img/none.png\": no such file").arg(Site)}));
    // The note is not counted; only the missing anchor and the missing absolute file count as
    // broken links.
    QCOMPARE(result.summary.brokenLinks, 2);
}

// With base img/, whether given as a folder, a file in it or a file URL, the image resolves to
// img/img/logo.png, which is missing. Site + "/" finds the real file, and a remote base turns the
// relative link into a remote note.
void TestPageCheck::baseHref_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<QStringList>("found");  // "1:27" stands for the image's place
    QTest::newRow("folder of the page's own") << "img/" << QStringList{"1:27 error: broken link \"img/logo.png\": no such file"};
    QTest::newRow("a file in a folder") << "img/index.html" << QStringList{"1:27 error: broken link \"img/logo.png\": no such file"};
    QTest::newRow("file URL") << QString(QUrl::fromLocalFile(Site + "/img/").toString()) << QStringList{"1:27 error: broken link \"img/logo.png\": no such file"};
    QTest::newRow("absolute path") << Site + "/" << QStringList();
    QTest::newRow("remote") << "http://example.com/" << QStringList{"1:27 note: remote link \"img/logo.png\" not checked"};
}

void TestPageCheck::baseHref()
{
    QFETCH(QString, base);
    QFETCH(QStringList, found);
    CheckRequest request;
    request.text = QStringLiteral("<base href=\"%1\"><img src=\"img/logo.png\">").arg(base);
    // The base value varies in length, so the image's column is measured, and the 1:27 in the
    // expected rows is replaced with it.
    const int column = int(request.text.indexOf(u"img/logo")) + 1;
    request.filePath = QDir::toNativeSeparators(Site + QStringLiteral("/page.html"));
    request.checkMarkup = request.checkSpelling = false;
    QStringList expected;
    for (const QString &f : found)
        expected << QString(f).replace(QStringLiteral("1:27"), QStringLiteral("1:%1").arg(column));
    QCOMPARE(rows(checkPage(request, {}).problems), expected);
}

// Offset and length count raw UTF-16 units, so "caf&eacute;" gives café with length 11, and
// "na&#239;ve" starts at 12 with length 10.
void TestPageCheck::words_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QStringList>("words");  // "word@offset+length"
    QTest::newRow("text between tags") << "<p>One <b>two</b></p>" << QStringList{"One@3+3", "two@10+3"};
    QTest::newRow("alt and title, no other values")
        << "<img alt=\"red car\" src=\"blue\"><a title='Go'>" << QStringList{"red@10+3", "car@14+3", "Go@40+2"};
    QTest::newRow("not script, style, comments")
        << "<script>var x</script><style>p {}</style><!-- note -->ok" << QStringList{"ok@54+2"};
    QTest::newRow("references decoded") << "caf&eacute; na&#239;ve" << QStringList{QStringLiteral("café@0+11"), QStringLiteral("naïve@12+10")};
    // An apostrophe inside a word is kept, while quotes around a word are dropped: 'quoted' gives
    // quoted at 7, length 6.
    QTest::newRow("apostrophes inside") << "don't 'quoted' it’s" << QStringList{"don't@0+5", "quoted@7+6", QStringLiteral("it’s@15+4")};
    QTest::newRow("hyphen splits") << "well-known" << QStringList{"well@0+4", "known@5+5"};
    // A token with a digit or an underscore is dropped whole, not split, so only abc at 18
    // remains.
    QTest::newRow("digits and _ make no word") << "h2o snake_case 42 abc" << QStringList{"abc@18+3"};
    // U+1D49C takes two UTF-16 units, so its word is 3 units long, and c starts at 4.
    QTest::newRow("letters outside the BMP") << QStringLiteral("\U0001D49Cb c") << QStringList{QStringLiteral("\U0001D49Cb@0+3"), "c@4+1"};
}

// forEachWord calls back once per word, in page order; the string records each word with its
// offset and length.
void TestPageCheck::words()
{
    QFETCH(QString, html);
    QFETCH(QStringList, words);
    QStringList found;
    forEachWord(html, [&](const PageWord &w) { found << QStringLiteral("%1@%2+%3").arg(w.word).arg(w.offset).arg(w.length); });
    QCOMPARE(found, words);
}

// Only the html element's lang, or xml:lang, counts, and the attribute name is matched without
// regard to case; a lang on body or p is ignored, giving an empty language.
void TestPageCheck::pageLanguage_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("language");
    QTest::newRow("lang") << "<!DOCTYPE html><HTML LANG=\"de-CH\"><body lang=fr>" << "de-CH";
    QTest::newRow("xml:lang") << "<html xml:lang=\"fr\">" << "fr";
    QTest::newRow("none") << "<html><body lang=fr>" << "";
    QTest::newRow("no html tag") << "<p lang=fr>x" << "";
}

void TestPageCheck::pageLanguage()
{
    QFETCH(QString, html);
    QFETCH(QString, language);
    QCOMPARE(pagecheck::pageLanguage(html), language);
}

// The tiny xx dictionary's folder comes first. "XX-yy" yields only xx, and with these folders the
// first candidate for en-GB is en_US.
void TestPageCheck::dictionaryOfThePage()
{
    QTemporaryDir folder;
    writeTinyDictionary(folder.path());
    HunspellDictionaries dictionaries({folder.path(), QStringLiteral("/usr/share/hunspell")}, folder.filePath("words.txt"));
    QCOMPARE(dictionaries.candidates("XX-yy"), QStringList{"xx"});
    if (!dictionaries.english())
        QSKIP("no English dictionary (apt-get install -y hunspell-en-us)");
    QCOMPARE(dictionaries.candidates("en-GB").first(), QStringLiteral("en_US"));
    auto spell = [&](const QString &html) { return rows(checkSpelling(html, dictionaries)); };
    // The page's own language when its dictionary is there...
    QCOMPARE(spell("<html lang=\"xx\"><p>alpha gamma beta</p>"), QStringList{"1:1 warning: unknown word \"gamma\""});
    // ... else English, with a note.
    QCOMPARE(spell("<html lang=\"fr\"><p>house maison</p>"),
             (QStringList{"1:1 note: no spelling dictionary for \"fr\": the text was checked as English",
                          "1:1 warning: unknown word \"maison\""}));
    // A repeated unknown word is reported once with its count. Every spelling row here from
    // checkSpelling reads 1:1.
    QCOMPARE(spell("<html><p>house teh teh</p>"), QStringList{"1:1 warning: unknown word \"teh\" (2 times)"});
}

// The word list sits in a subfolder that the fresh temporary folder lacks. After addUserWord it
// holds exactly one line, so the folder is made as needed.
void TestPageCheck::userWords()
{
    QTemporaryDir folder;
    const QString list = folder.filePath("sub/words.txt");
    {
        HunspellDictionaries dictionaries(HunspellDictionaries::systemFolders(), list);
        std::shared_ptr<Speller> english = dictionaries.english();
        if (!english)
            QSKIP("no English dictionary (apt-get install -y hunspell-en-us)");
        QVERIFY(!english->knows("Vornic"));
        QVERIFY(english->suggestions("recieve").contains("receive"));
        QVERIFY(dictionaries.addUserWord("Vornic"));
        // The speller that was fetched before the word was added already knows it, so adding a
        // word updates the live dictionary.
        QVERIFY(english->knows("Vornic"));
    }
    // The file is read after the block's dictionaries are gone, and it holds the word with a
    // newline after it.
    QCOMPARE(readText(list), QStringLiteral("Vornic\n"));
    // A later run knows the word from the start.
    HunspellDictionaries later(HunspellDictionaries::systemFolders(), list);
    QVERIFY(later.english()->knows("Vornic"));
}

void TestPageCheck::summaryAndCompilerForm()
{
    // The Summary fields go in the order errors, warnings, broken links, words; a count of 1 takes
    // the singular.
    QCOMPARE(summaryText({3, 12, 2, 5}), QStringLiteral("3 errors, 12 warnings, 2 broken links, 5 words"));
    QCOMPARE(summaryText({1, 1, 1, 1}), QStringLiteral("1 error, 1 warning, 1 broken link, 1 word"));
    QCOMPARE(summaryText({}), QStringLiteral("0 errors, 0 warnings, 0 broken links, 0 words"));
    // An error or a broken link fails a run, while warnings and unknown words alone never do.
    QVERIFY(failsRun({1, 0, 0, 0}));
    QVERIFY(failsRun({0, 0, 1, 0}));
    QVERIFY(!failsRun({0, 9, 0, 9}));
    Problem p;
    p.severity = Severity::Error;
    p.line = 12;
    p.column = 7;
    p.message = QStringLiteral("broken link \"a.png\": no such file");
    // The compiler form is PATH:LINE:COLUMN: severity: message, which editors and build tools can
    // parse.
    QCOMPARE(compilerLine("/web/page.html", p), QStringLiteral("/web/page.html:12:7: error: broken link \"a.png\": no such file"));
}

// The cancel flag is set before the call, so the check returns at once, marked cancelled and with
// no problems, even though problems.html has many.
void TestPageCheck::cancelled()
{
    TidyChecker tidy;
    CheckProgress progress;
    progress.cancel = true;
    CheckRequest request;
    request.text = readText(Site + QStringLiteral("/problems.html"));
    request.filePath = Site + QStringLiteral("/problems.html");
    const CheckResult result = checkPage(request, {&tidy, nullptr}, &progress);
    QVERIFY(result.cancelled);
    QVERIFY(result.problems.empty());
}

// tidy -e prints only errors and warnings, and its totals line goes to standard error. The regular
// expression accepts both singular and plural forms.
void TestPageCheck::sameCountAsTidyCommand()
{
    if (!QFile::exists(QLatin1String(RealPage)))
        QSKIP("page not installed (apt-get install -y python3.11-doc)");
    const QString tidyCommand = QStandardPaths::findExecutable(QStringLiteral("tidy"));
    if (tidyCommand.isEmpty())
        QSKIP("the tidy command is not installed (apt-get install -y tidy)");
    QProcess p;
    p.start(tidyCommand, {QStringLiteral("-e"), QString::fromLatin1(RealPage)});
    // Waits up to 60 seconds for tidy; a hang fails the test instead of blocking it.
    QVERIFY(p.waitForFinished(60000));
    const QString report = QString::fromLocal8Bit(p.readAllStandardError());
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Tidy found (\\d+) warnings? and (\\d+) errors?!")).match(report);
    QVERIFY2(m.hasMatch(), qPrintable(report));
    TidyChecker tidy;
    CheckRequest request;
    request.text = readText(QString::fromLatin1(RealPage));
    request.checkLinks = request.checkSpelling = false;
    const CheckResult result = checkPage(request, {&tidy, nullptr});
    // The warning count must be above zero, so equal counts show that the markup checker matches
    // the tidy command on this page and not that both found nothing.
    QVERIFY(result.summary.warnings > 0);
    QCOMPARE(result.summary.warnings, m.captured(1).toInt());
    QCOMPARE(result.summary.errors, m.captured(2).toInt());
}

// No GUI application is made, since nothing here needs a window.
QTEST_GUILESS_MAIN(TestPageCheck)
#include "tst_pagecheck.moc"
