/*
 * Tests the URL list helpers. The stored file starts with the highest entry index, then gives each
 * of the highest + 1 entries as a URL line and a description line. The helpers also handle the
 * "url ( description )" lines the manager edits, rebuild a list from such lines, and collect links
 * from HTML. Reading reports through an out flag whether the file held every entry it promised,
 * and writing a complete file must give back the same bytes.
 */
#include "dialogs/urllist.h"

#include <QFile>
#include <QtTest>

class TestUrlList : public QObject
{
    Q_OBJECT
private slots:
    void fileRoundTrip_data();
    void fileRoundTrip();
    void shortOrBadFile_data();
    void shortOrBadFile();
    void managerLines_data();
    void managerLines();
    void saveFromLines();
    void linkImport_data();
    void linkImport();
    void linkImportOfARealPage();
};

void TestUrlList::fileRoundTrip_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("highest");
    // A fresh file holds highest 0 and one empty entry: the number line followed by two empty
    // lines.
    QTest::newRow("fresh file") << QByteArray(" 0 \r\n\r\n\r\n") << 0;
    // Commas in either field are kept as written, and empty entries in the middle read back as
    // default UrlEntry values.
    QTest::newRow("commas survive") << QByteArray(" 2 \r\nhttp://x.org/a,b.htm\r\nOne, two\r\n\r\n\r\nnews:c\r\nC\r\n")
                                    << 2;
}

void TestUrlList::fileRoundTrip()
{
    QFETCH(QByteArray, file);
    QFETCH(int, highest);
    // complete starts false so that a pass shows read set it to true.
    bool complete = false;
    const UrlList list = urllist::read(QString::fromUtf8(file), &complete);
    QVERIFY(complete);
    QCOMPARE(list.highest, highest);
    QCOMPARE(list.entries.size(), highest + 1);
    QCOMPARE(urllist::write(list).toUtf8(), file);
    if (highest == 2) {
        QCOMPARE(list.entries[0], (UrlEntry{"http://x.org/a,b.htm", "One, two"}));
        QCOMPARE(list.entries[1], UrlEntry{});
    }
}

void TestUrlList::shortOrBadFile_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("highest");
    QTest::addColumn<QString>("firstUrl");
    // A short file keeps its stated highest index, fills what it has and pads the rest with empty
    // entries. A header that is not a number, or the value the row calls beyond 16 bits, gives
    // highest 0. Every row must report the file as incomplete.
    QTest::newRow("missing entries") << " 3 \r\na\r\nA\r\n" << 3 << "a";
    QTest::newRow("not a number") << "x\r\na\r\nA\r\n" << 0 << "";
    QTest::newRow("beyond 16 bits") << " 40000 \r\n" << 0 << "";
    QTest::newRow("empty") << "" << 0 << "";
}

void TestUrlList::shortOrBadFile()
{
    QFETCH(QString, file);
    QFETCH(int, highest);
    QFETCH(QString, firstUrl);
    // complete starts true so that a pass shows read cleared it.
    bool complete = true;
    const UrlList list = urllist::read(file, &complete);
    QVERIFY(!complete);
    QCOMPARE(list.highest, highest);
    QCOMPARE(list.entries.size(), highest + 1);
    QCOMPARE(list.entries[0].url, firstUrl);
}

void TestUrlList::managerLines_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("description");
    // The URL is the text before " (", and the description is trimmed and ends at the last ")".
    // Anything after that is ignored, and a line with no parentheses gets an empty description.
    QTest::newRow("plain") << "http://x.org/ ( Home )" << "http://x.org/" << "Home";
    QTest::newRow("empty description") << "page.htm (  )" << "page.htm" << "";
    QTest::newRow("no description part") << "page.htm" << "page.htm" << "";
    QTest::newRow("parenthesis in description") << "a ( b (c) )" << "a" << "b (c)";
    QTest::newRow("rest ignored") << "a ( b ) tail" << "a" << "b";
}

void TestUrlList::managerLines()
{
    QFETCH(QString, line);
    QFETCH(QString, url);
    QFETCH(QString, description);
    const UrlEntry e = urllist::parseManagerLine(line);
    QCOMPARE(e, (UrlEntry{url, description}));
    // managerLine followed by parseManagerLine must return the same entry. chooserLine puts the
    // description first and the URL in parentheses.
    QCOMPARE(urllist::parseManagerLine(urllist::managerLine(e)), e);
    QCOMPARE(urllist::chooserLine({"u", "d"}), QStringLiteral("d - ( u )"));
}

// fromManagerLines keeps the old highest index when given fewer lines and leaves the unused
// entries empty. With no lines at all, the written file is " 3 " followed by eight empty lines,
// two for each of four entries.
void TestUrlList::saveFromLines()
{
    UrlList old;
    old.highest = 3;
    old.entries = QVector<UrlEntry>(4, UrlEntry{"x", "X"});
    // Fewer lines: the highest index stays, the rest are free.
    UrlList saved = urllist::fromManagerLines(old, {"a ( A )"});
    QCOMPARE(saved.highest, 3);
    QCOMPARE(saved.entries, (QVector<UrlEntry>{{"a", "A"}, {}, {}, {}}));
    // Every line deleted: n + 1 free entries.
    QCOMPARE(urllist::write(urllist::fromManagerLines(old, {})), QStringLiteral(" 3 \r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n"));
    // More lines than before: the highest index rises, far past the old limit of 101.
    QStringList many;
    // 500 lines raise highest to 499. Writing that list and reading it back must give the same
    // entries and a complete file.
    for (int i = 0; i < 500; ++i)
        many << QStringLiteral("u%1 ( d )").arg(i);
    saved = urllist::fromManagerLines(old, many);
    QCOMPARE(saved.highest, 499);
    QCOMPARE(saved.entries[499], (UrlEntry{"u499", "d"}));
    bool complete = false;
    QCOMPARE(urllist::read(urllist::write(saved), &complete).entries, saved.entries);
    QVERIFY(complete);
}

// Each anchor with a non-empty href gives one entry, in page order. Its description is the text
// after the last ">" before the closing tag, with a line break turned into one space. An anchor
// whose closing tag comes only after the next anchor gets an empty description.
void TestUrlList::linkImport_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("two upper-case links") << "<A HREF=\"page1.htm\">One</A> and <A HREF=\"page2.htm\">Two</A>"
                                          << QStringList{"page1.htm ( One )", "page2.htm ( Two )"};
    QTest::newRow("lower case") << "<a href=\"page1.htm\">One</a>" << QStringList{"page1.htm ( One )"};
    QTest::newRow("no closing tag before the next") << "<a href=\"a.htm\">A <a href=\"b.htm\">B</a>"
                                                    << QStringList{"a.htm (  )", "b.htm ( B )"};
    QTest::newRow("text after the last >") << "<a href=\"a.htm\"><b>bold</b> tail</a>"
                                           << QStringList{"a.htm (  tail )"};
    QTest::newRow("empty href skipped") << "<a href=\"\">x</a>" << QStringList{};
    QTest::newRow("line break in text") << "<a href=\"a.htm\">one\r\ntwo</a>" << QStringList{"a.htm ( one two )"};
    QTest::newRow("no links") << "<p>plain</p>" << QStringList{};
}

void TestUrlList::linkImport()
{
    QFETCH(QString, html);
    QFETCH(QStringList, lines);
    QStringList got;
    for (const UrlEntry &e : urllist::importLinks(html))
        got << urllist::managerLine(e);
    QCOMPARE(got, lines);
}

void TestUrlList::linkImportOfARealPage()
{
    // A real page from the fixtures: fragment-only links are included, non-ASCII link text is
    // kept, and a link whose text ends inside nested markup gets an empty description.
    QFile page(QStringLiteral(VORNIC_FIXTURES "/web/about.html"));
    QVERIFY(page.open(QIODevice::ReadOnly));
    QStringList got;
    for (const UrlEntry &e : urllist::importLinks(QString::fromUtf8(page.readAll())))
        got << urllist::managerLine(e);
    QCOMPARE(got, (QStringList{
                      QString::fromUtf8("#about-these-documents ( ¶ )"),
                      "https://docutils.sourceforge.io/rst.html ( reStructuredText )",
                      "https://www.sphinx-doc.org/ ( Sphinx )",
                      "bugs.html#reporting-bugs (  )",  // the text ends at </span>, the last ">"
                      "https://docutils.sourceforge.io/ ( Docutils )",
                      QString::fromUtf8("#contributors-to-the-python-documentation ( ¶ )"),
                      "https://github.com/python/cpython/tree/3.11/Misc/ACKS ( Misc/ACKS )",
                  }));
}

QTEST_GUILESS_MAIN(TestUrlList)
#include "tst_urllist.moc"
