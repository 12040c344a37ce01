// The dictionary files: reading up to "**END**", capacities, the loaders'
// messages and the shipped files.
#include "../testsupport.h"

#include "htmltools/dictionaries.h"
#include "htmltools/dictionaryfile.h"

#include <QtTest>

class TestDictionaries : public QObject
{
    Q_OBJECT
private slots:
    void read_data();
    void read();
    void capacity();
    void missingFilesReported();
    void unfinishedFileKeepsLines();
    void shippedFilesLoadWhole();
};

// Each row gives the file text, whether bars become commas, the expected lines, and whether the
// **END** line was reached. That line must match exactly, with the same case and no trailing
// blank, and nothing after it is kept.
void TestDictionaries::read_data()
{
    QTest::addColumn<QString>("content");
    QTest::addColumn<bool>("bars");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("complete");
    // With bars on, "<B>|</B>" becomes "<B>,</B>", and the CR LF endings are stripped from every
    // line.
    QTest::newRow("CR LF") << "<B>|</B>\r\n<BR>\r\n**END**\r\n" << true << QStringList{"<B>,</B>", "<BR>"} << true;
    QTest::newRow("bars kept") << "a|1|x\r\n**END**" << false << QStringList{"a|1|x"} << true;
    QTest::newRow("END first") << "**END**\r\nHREF=\r\n" << false << QStringList{} << true;
    QTest::newRow("nothing read after END") << "A=\n**END**\nB=\n" << false << QStringList{"A="} << true;
    QTest::newRow("END is case-sensitive") << "**end**\r\n" << false << QStringList{"**end**"} << false;
    QTest::newRow("END with blank is no end") << "**END** \r\n" << false << QStringList{"**END** "} << false;
    QTest::newRow("empty lines kept") << "\r\nA=\r\n**END**" << false << QStringList{"", "A="} << true;
    // With no END line, complete is false even for an empty file, but the lines read before the
    // end of the text are still returned.
    QTest::newRow("no END") << "A=\r\nB=" << false << QStringList{"A=", "B="} << false;
    QTest::newRow("empty file") << "" << false << QStringList{} << false;
}

void TestDictionaries::read()
{
    QFETCH(QString, content);
    QFETCH(bool, bars);
    QFETCH(QStringList, lines);
    QFETCH(bool, complete);
    // No row has anywhere near 10 lines, so only the END rules decide these results.
    const dictionary::ReadResult r = dictionary::read(content, 10, bars);
    QCOMPARE(r.lines, lines);
    QCOMPARE(r.complete, complete);
}

void TestDictionaries::capacity()
{
    QString content;
    for (int i = 1; i <= 405; ++i)
        content += QString::number(i) + "\r\n";
    content += "**END**\r\n";
    const dictionary::ReadResult r = dictionary::read(content, Dictionaries::TagsCapacity, true);
    QCOMPARE(r.lines.size(), 399);
    QCOMPARE(r.lines.last(), QStringLiteral("399"));
    QVERIFY(r.complete);  // the later lines are read and dropped
}

// All three files are deleted before loading. Each missing file gets its own message, in the order
// Attributes, Tags, Extended, and the first message carries the program's title.
void TestDictionaries::missingFilesReported()
{
    auto app = testsupport::makeApp();
    const QString folder = app->state().programFolder;
    for (const char *name : {Dictionaries::TagsFile, Dictionaries::AttributesFile, Dictionaries::ExtendedFile})
        QFile::remove(folder + QLatin1String(name));
    // Tags are seeded with "old" so the test can show that a failed load empties the list rather
    // than leaving stale entries behind.
    app->state().part<Dictionaries>().tags = QStringList{"old"};
    app->messages().clearShown();
    loadDictionaries(app->env());
    // The expected text joins the folder to the last sentence with \n\r, exactly as the message
    // carries it.
    const QString tail = "` Not found!\r\nPlease Create this file in `Notepad` in\r\n" + folder
                         + "\n\rList some text in it making sure the last line is `**END**`";
    QCOMPARE(app->messages().shownTexts(),
             (QStringList{"File `Attributes.dat" + tail, "File `Tags.dat" + tail, "File `Extended.dat" + tail}));
    QCOMPARE(app->messages().shown().first().title, QStringLiteral("Vornic HTML 97"));
    QVERIFY(app->state().part<Dictionaries>().tags.isEmpty());
}

// Tags.dat has no END line, so it is reported with the same "Not found!" text as a missing file,
// yet its two lines are still loaded. Attributes.dat holds only END, so it loads empty with no
// message.
void TestDictionaries::unfinishedFileKeepsLines()
{
    auto app = testsupport::makeApp();
    const QString folder = app->state().programFolder;
    QVERIFY(testsupport::writeAll(folder + "Attributes.dat", "**END**\r\n"));
    QVERIFY(testsupport::writeAll(folder + "Tags.dat", "<B>|</B>\r\n<I>|</I>\r\n"));
    QVERIFY(testsupport::writeAll(folder + "Extended.dat", "amp|38|AMPERSAND\r\nodd\r\n**END**\r\n"));
    app->messages().clearShown();
    loadDictionaries(app->env());
    QCOMPARE(app->messages().shownTexts().size(), 1);
    QVERIFY(app->messages().shownTexts().first().startsWith("File `Tags.dat` Not found!"));
    QVERIFY(app->state().part<Dictionaries>().attributes.isEmpty());
    QCOMPARE(app->state().part<Dictionaries>().tags, (QStringList{"<B>,</B>", "<I>,</I>"}));
    // Extended lines become ExtendedEntry values. A line without bars, such as "odd", still yields
    // an entry whose line field keeps the raw text.
    const QList<ExtendedEntry> &ext = app->state().part<Dictionaries>().extended;
    QCOMPARE(ext.size(), 2);
    QCOMPARE(ext[0].name, QStringLiteral("amp"));
    QCOMPARE(ext[0].code, 38);
    QCOMPARE(ext[0].description, QStringLiteral("AMPERSAND"));
    QCOMPARE(ext[1].line, QStringLiteral("odd"));
}

// Copies each shipped data file from VORNIC_DATA into the program folder, then expects the whole
// set to load with no message.
void TestDictionaries::shippedFilesLoadWhole()
{
    auto app = testsupport::makeApp();
    const QString folder = app->state().programFolder;
    int lineCounts[3] = {};
    const char *names[3] = {Dictionaries::AttributesFile, Dictionaries::TagsFile, Dictionaries::ExtendedFile};
    for (int i = 0; i < 3; ++i) {
        const QString name = QLatin1String(names[i]);
        const QByteArray bytes = testsupport::readAll(QStringLiteral(VORNIC_DATA "/") + name);
        // The file must end with END followed by CR LF, or the line count below would be wrong.
        QVERIFY2(bytes.endsWith("**END**\r\n"), qPrintable(name));
        // Each CR LF ends one line, and the last line is END, which is not kept. For example, 120
        // CR LF pairs mean 119 entries.
        lineCounts[i] = int(bytes.count("\r\n")) - 1;
        QFile::remove(folder + name);
        QVERIFY(testsupport::writeAll(folder + name, bytes));
    }
    app->messages().clearShown();
    loadDictionaries(app->env());
    QVERIFY(app->messages().shownTexts().isEmpty());
    const Dictionaries &d = app->state().part<Dictionaries>();
    QCOMPARE(d.attributes.size(), lineCounts[0]);
    QCOMPARE(d.tags.size(), lineCounts[1]);
    QCOMPARE(d.extended.size(), lineCounts[2]);
    QVERIFY(d.attributes.contains("HREF="));
    QVERIFY(d.tags.contains("<B>,</B>"));
    QVERIFY(d.tags.contains("<BR>"));
    QVERIFY(d.tags.contains("<MARQUEE>,</MARQUEE>"));
    // The entry named nbsp is looked up to confirm that a real shipped line splits into code 160
    // and its description.
    const auto nbsp = std::find_if(d.extended.begin(), d.extended.end(),
                                   [](const ExtendedEntry &e) { return e.name == "nbsp"; });
    QVERIFY(nbsp != d.extended.end());
    QCOMPARE(nbsp->code, 160);
    QCOMPARE(nbsp->description, QStringLiteral("NO-BREAK SPACE"));
}

QTEST_MAIN(TestDictionaries)
#include "tst_dictionaries.moc"
