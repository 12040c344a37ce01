/*
 * Tests the browser list helpers: filling a command template with a page path, splitting the
 * result into program arguments, the text form of the list, the cap on its size, and telling a
 * browser's kind and name from its program file. Each check is data-driven, with the rows added in
 * a _data slot and fetched by the slot of the same name, and none needs a GUI.
 */
#include "web/browserlist.h"

#include <QtTest>

class TestBrowserList : public QObject
{
    Q_OBJECT
private slots:
    void expandTemplate_data();
    void expandTemplate();
    void arguments_data();
    void arguments();
    void fileRoundTrip();
    void readShortOrBad_data();
    void readShortOrBad();
    void eleventhBrowserReplacesTenth();
    void recognise_data();
    void recognise();
};

// A %…% pair is replaced by the path whatever lies between, so %P% works like %!CURRENT PAD!%. A
// lone % drops the rest of the template and still inserts the path, so "a%%%b" gives a, the path,
// then the path again, with b lost.
void TestBrowserList::expandTemplate_data()
{
    QTest::addColumn<QString>("tmpl");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");
    const QString win = QStringLiteral("C:\\WEB\\!H$10005.htm");
    QTest::newRow("url template, drive path kept as is") << "file:///%!CURRENT PAD!%" << win
                                                         << "file:///C:\\WEB\\!H$10005.htm";
    QTest::newRow("path template") << "%!CURRENT PAD!%" << win << win;
    QTest::newRow("no placeholder passes unchanged") << "-new-window" << win << "-new-window";
    QTest::newRow("unclosed % drops the rest") << "-a %rest of it" << win << "-a " + win;
    QTest::newRow("two % in a row are a placeholder") << "x%%y" << win << "x" + win + "y";
    QTest::newRow("three % : placeholder then unclosed") << "a%%%b" << win << "a" + win + win;
    QTest::newRow("text after placeholder kept") << "-url %P% -x" << win << "-url " + win + " -x";
    QTest::newRow("absolute unix path gives one URL")
        << "file:///%!CURRENT PAD!%" << "/home/ann/!H$10002.htm" << "file:///home/ann/!H$10002.htm";
    QTest::newRow("URL is encoded") << "file:///%P%" << "/home/ann/my pages/!H$10002.htm"
                                    << "file:///home/ann/my%20pages/!H$10002.htm";
    QTest::newRow("plain placeholder keeps the path raw") << "%P%" << "/home/ann/my pages/a.htm"
                                                          << "/home/ann/my pages/a.htm";
    QTest::newRow("empty template") << "" << win << "";
}

void TestBrowserList::expandTemplate()
{
    QFETCH(QString, tmpl);
    QFETCH(QString, path);
    QFETCH(QString, expected);
    QCOMPARE(browserlist::expandCommandTemplate(tmpl, path), expected);
}

// Blanks outside double quotes separate arguments, but the placeholder's expansion stays one
// argument even with blanks, quotes or a semicolon, since no shell sees the list. An empty
// template gives no arguments at all.
void TestBrowserList::arguments_data()
{
    QTest::addColumn<QString>("tmpl");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QStringList>("expected");
    const QString blanks = QStringLiteral("/home/ann/my pages/!H$10002.htm");
    QTest::newRow("placeholder with a blank is one argument")
        << "%!CURRENT PAD!%" << blanks << QStringList{blanks};
    QTest::newRow("URL with blanks in the path")
        << "file:///%!CURRENT PAD!%" << blanks << QStringList{"file:///home/ann/my%20pages/!H$10002.htm"};
    QTest::newRow("options around it") << "--new-tab %!CURRENT PAD!% -x" << blanks
                                       << QStringList{"--new-tab", blanks, "-x"};
    QTest::newRow("quoted group") << "\"a b\" %P%" << "/p" << QStringList{"a b", "/p"};
    QTest::newRow("path with quotes and ; stays whole")
        << "%P%" << "/x/a\" b;rm.htm" << QStringList{"/x/a\" b;rm.htm"};
    QTest::newRow("no placeholder") << "-private" << blanks << QStringList{"-private"};
    QTest::newRow("empty") << "" << blanks << QStringList{};
}

void TestBrowserList::arguments()
{
    QFETCH(QString, tmpl);
    QFETCH(QString, path);
    QFETCH(QStringList, expected);
    QCOMPARE(browserlist::commandArguments(tmpl, path), expected);
}

// The list text holds a count line in the settings number style, then four lines per entry: name,
// program, kind and template. An entry with an empty kind and template therefore ends in two empty
// lines.
void TestBrowserList::fileRoundTrip()
{
    const QList<BrowserEntry> entries{
        {"Firefox, ESR", "/usr/bin/firefox-esr", "OTHER", "file:///%!CURRENT PAD!%"},
        {"Old", "C:\\Program Files\\Netscape\\NETSCAPE.EXE", "NETSCAPE", "%!CURRENT PAD!%"},
        {"No kind", "/opt/b", "", ""}};
    const QString text = browserlist::write(entries);
    QVERIFY(text.startsWith(" 3 \r\nFirefox, ESR\r\n/usr/bin/firefox-esr\r\nOTHER\r\nfile:///%!CURRENT PAD!%\r\n"));
    QVERIFY(text.endsWith("No kind\r\n/opt/b\r\n\r\n\r\n"));
    QList<BrowserEntry> back;
    QVERIFY(browserlist::read(text, back));
    // A comma in a name survives because each field is a whole line.
    QCOMPARE(back, entries);

    // An empty list is just the count line, and reading it succeeds with no entries; back is
    // reused, so the read replaces the three entries it held.
    QCOMPARE(browserlist::write({}), QStringLiteral(" 0 \r\n"));
    QVERIFY(browserlist::read(QStringLiteral(" 0 \r\n"), back));
    QVERIFY(back.isEmpty());
}

// Every row makes read fail. Entries complete before the fault are kept, so " 2 " with the second
// entry only two lines long keeps one, and a count with no entry lines keeps none.
void TestBrowserList::readShortOrBad_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kept");
    QTest::newRow("empty file") << "" << 0;
    QTest::newRow("count not a number") << "x\r\n" << 0;
    QTest::newRow("second entry cut short") << " 2 \r\nA\r\n/a\r\nOTHER\r\nt\r\nB\r\n/b\r\n" << 1;
    QTest::newRow("count only") << " 1 \r\n" << 0;
}

void TestBrowserList::readShortOrBad()
{
    QFETCH(QString, text);
    QFETCH(int, kept);
    QList<BrowserEntry> entries;
    QVERIFY(!browserlist::read(text, entries));
    QCOMPARE(entries.size(), kept);
}

// Add succeeds up to ten entries; the eleventh returns false but still takes the last place,
// leaving the count at 10 and the ninth entry as it was.
void TestBrowserList::eleventhBrowserReplacesTenth()
{
    QList<BrowserEntry> entries;
    for (int i = 1; i <= 10; ++i)
        QVERIFY(browserlist::add(entries, {QString::number(i), "/b", "OTHER", ""}));
    QVERIFY(!browserlist::add(entries, {"eleven", "/b", "OTHER", ""}));
    QCOMPARE(entries.size(), 10);
    QCOMPARE(entries[8].name, QStringLiteral("9"));
    QCOMPARE(entries[9].name, QStringLiteral("eleven"));
}

// Only the file name counts, in any letter case, and it must be a known name in full: firefoxish
// is not recognised, nor is a program inside a folder named firefox. The old Windows names get
// their own kinds, the others OTHER, and an unknown program gets an empty kind and name.
void TestBrowserList::recognise_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("name");
    QTest::newRow("netscape") << "C:\\NETSCAPE\\PROGRAM\\netscape.exe" << "NETSCAPE" << "Netscape";
    QTest::newRow("iexplore") << "C:\\IE\\IEXPLORE.EXE" << "MSIE3" << "MS Internet Explorer 3";
    QTest::newRow("ie20") << "C:\\IE\\IE20.EXE" << "MSIE2" << "MS Internet Explorer 2";
    QTest::newRow("firefox-esr") << "/usr/bin/firefox-esr" << "OTHER" << "Firefox";
    QTest::newRow("chromium") << "/usr/bin/chromium" << "OTHER" << "Chromium";
    QTest::newRow("google-chrome-stable") << "/usr/bin/google-chrome-stable" << "OTHER" << "Google Chrome";
    QTest::newRow("epiphany") << "/usr/bin/epiphany-browser" << "OTHER" << "Epiphany";
    QTest::newRow("konqueror") << "/usr/bin/konqueror" << "OTHER" << "Konqueror";
    QTest::newRow("unknown") << "/usr/bin/firefoxish" << "" << "";
    QTest::newRow("folder name does not count") << "/opt/firefox/run" << "" << "";
}

void TestBrowserList::recognise()
{
    QFETCH(QString, path);
    QFETCH(QString, kind);
    QFETCH(QString, name);
    const browserlist::Recognised r = browserlist::recognise(path);
    QCOMPARE(r.kind, kind);
    QCOMPARE(r.name, name);
}

QTEST_GUILESS_MAIN(TestBrowserList)
#include "tst_browserlist.moc"
