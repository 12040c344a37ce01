// The custom tag file, the custom tag insertion, the floating toolbox's entry
// rules and the tips texts.
#include "command/appstate.h"
#include "htmltools/dictionaries.h"
#include "palettes/customtag.h"
#include "palettes/tips.h"
#include "palettes/toolboxentries.h"

#include <QTemporaryDir>
#include <QtTest>

// These tests call the palette text functions directly, except the load tests, which work on a
// temporary program folder.
class TestPaletteTexts : public QObject
{
    Q_OBJECT
private slots:
    void customFileRoundTrip();
    void customFileRead_data();
    void customFileRead();
    void customLoadWritesMissingFile();
    void customLoadKeepsCompleteEntries();
    void displayLine();
    void insertion_data();
    void insertion();
    void tagEntries_data();
    void tagEntries();
    void extendedLines_data();
    void extendedLines();
    void tips();
};

void TestPaletteTexts::customFileRoundTrip()
{
    // The second entry has an empty description and an empty closing tag; the third has a
    // non-ASCII caption and quotes in its description.
    const QList<CustomTag> tags{{"Note", "a, b and c", "<DIV CLASS=note>", "</DIV>"},
                                {"Break", "", "<BR>", ""},
                                {QString::fromUtf8("Caf\xc3\xa9"), "\"quoted\" text", "<SPAN>", "</SPAN>"}};
    const QString text = customtags::write(tags);
    // The expected text shows the format: the count with a space on each side, then four
    // CRLF-ended lines per entry (caption, description, opening tag, closing tag), so an empty
    // description still takes its own empty line.
    QVERIFY(text.startsWith(QStringLiteral(" 3 \r\nNote\r\na, b and c\r\n<DIV CLASS=note>\r\n</DIV>\r\nBreak\r\n\r\n")));
    QVERIFY(text.endsWith(QStringLiteral("</SPAN>\r\n")));
    QList<CustomTag> back;
    QVERIFY(customtags::read(text, back));
    QCOMPARE(back, tags);
    // An empty list still writes its count line.
    QCOMPARE(customtags::write({}), QStringLiteral(" 0 \r\n"));
}

void TestPaletteTexts::customFileRead_data()
{
    // complete is what read returns; entries is how many entries it kept. A file that declares 2
    // entries but holds one whole entry and a lone caption gives false and keeps that one entry.
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("complete");
    QTest::addColumn<int>("entries");
    QTest::newRow("empty list") << " 0 \r\n" << true << 0;
    QTest::newRow("one entry without final break") << " 1 \r\na\r\nb\r\n<c>\r\n</c>" << true << 1;
    QTest::newRow("empty closing tag last") << " 1 \r\na\r\nb\r\n<c>\r\n\r\n" << true << 1;
    QTest::newRow("short file keeps the entries before") << " 2 \r\na\r\nb\r\n<c>\r\n</c>\r\nx\r\n" << false << 1;
    QTest::newRow("count not a number") << "many\r\n" << false << 0;
    QTest::newRow("empty file") << "" << false << 0;
}

void TestPaletteTexts::customFileRead()
{
    QFETCH(QString, text);
    QFETCH(bool, complete);
    QFETCH(int, entries);
    QList<CustomTag> tags;
    QCOMPARE(customtags::read(text, tags), complete);
    QCOMPARE(tags.size(), entries);
}

void TestPaletteTexts::customLoadWritesMissingFile()
{
    QTemporaryDir dir;
    AppState state;
    // Ends in '/' because the file name is appended directly below.
    state.programFolder = dir.path() + u'/';
    // Custom.tgs does not exist yet, so load must create it holding an empty list.
    customtags::load(state);
    QFile file(state.programFolder + QStringLiteral("Custom.tgs"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray(" 0 \r\n"));
    QVERIFY(state.part<CustomTags>().isEmpty());
}

void TestPaletteTexts::customLoadKeepsCompleteEntries()
{
    QTemporaryDir dir;
    AppState state;
    state.programFolder = dir.path() + u'/';
    QFile file(state.programFolder + QStringLiteral("Custom.tgs"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The second entry stops after its caption, so load keeps only the first and rewrites the file
    // with a count of 1.
    file.write(" 2 \r\nOne\r\nfirst\r\n<A>\r\n</A>\r\nTwo\r\n");
    file.close();
    customtags::load(state);
    QCOMPARE(state.part<CustomTags>(), (QList<CustomTag>{{"One", "first", "<A>", "</A>"}}));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray(" 1 \r\nOne\r\nfirst\r\n<A>\r\n</A>\r\n"));
}

void TestPaletteTexts::displayLine()
{
    // The format is "caption (opening closing) - description"; the space and the " - " stay even
    // when the closing tag or the description is empty.
    QCOMPARE((CustomTag{"Note", "box", "<DIV>", "</DIV>"}).displayLine(), QStringLiteral("Note (<DIV> </DIV>) - box"));
    QCOMPARE((CustomTag{"Br", "", "<BR>", ""}).displayLine(), QStringLiteral("Br (<BR> ) - "));
}

void TestPaletteTexts::insertion_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("closing");
    QTest::addColumn<bool>("keep");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("reselect");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("length");
    // The word is wrapped and reselected at its new place: it starts after the four characters of
    // "<EM>" and keeps its length of 4. Without keep there is no reselection, and a tag without a
    // closing part replaces the selection.
    QTest::newRow("pair keeps word") << "<EM>" << "</EM>" << true << "<EM>word</EM>" << true << 4 << 4;
    QTest::newRow("pair without keep") << "<em>" << "</em>" << false << "<em>word</em>" << false << 4 << 4;
    QTest::newRow("single tag replaces selection") << "<HR>" << "" << true << "<HR>" << false << 0 << 0;
}

void TestPaletteTexts::insertion()
{
    QFETCH(QString, start);
    QFETCH(QString, closing);
    QFETCH(bool, keep);
    const customtags::Insertion ins = customtags::insertion({"c", "", start, closing}, QStringLiteral("word"), keep);
    QTEST(ins.text, "text");
    QTEST(ins.reselect, "reselect");
    // from and length are only compared when reselection happens.
    if (ins.reselect) {
        QTEST(int(ins.selectFrom), "from");
        QTEST(int(ins.selectLength), "length");
    }
}

void TestPaletteTexts::tagEntries_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("uppercase");
    QTest::addColumn<QString>("open");
    QTest::addColumn<QString>("close");
    QTest::addColumn<QString>("command");
    // An entry is split at its first comma into opening and closing parts, and both take the
    // requested case; the command is "HTML}" with the parts joined by "}", or just the opening
    // part when there is no closing part.
    QTest::newRow("pair to lower case") << "<B>,</B>" << false << "<b>" << "</b>" << "HTML}<b>}</b>";
    QTest::newRow("pair to upper case") << "<i>,</i>" << true << "<I>" << "</I>" << "HTML}<I>}</I>";
    QTest::newRow("single tag") << "<HR>" << false << "<hr>" << "" << "HTML}<hr>";
    QTest::newRow("second comma belongs to the closing part")
        << "<A>,</A>,x" << true << "<A>" << "</A>,X" << "HTML}<A>}</A>,X";
}

void TestPaletteTexts::tagEntries()
{
    QFETCH(QString, entry);
    QFETCH(bool, uppercase);
    const toolboxentries::TagPair pair = toolboxentries::tagPair(entry, uppercase);
    QTEST(pair.open, "open");
    QTEST(pair.close, "close");
    QTEST(toolboxentries::tagCommand(entry, uppercase), "command");
    // With true, every letter is upper-cased, not just the tag name.
    QCOMPARE(toolboxentries::converted(QStringLiteral("Align="), true), QStringLiteral("ALIGN="));
}

void TestPaletteTexts::extendedLines_data()
{
    QTest::addColumn<QString>("dataLine");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("entity");
    // A data line is "name|code|description". The display line starts with the character for that
    // code, or a space when the code is 0 or not a number; entityOfLine turns the name after the
    // first " - " into "&name;". For example 233 gives é.
    QTest::newRow("ampersand") << "amp|38|Ampersand" << "& - amp - Ampersand" << "&amp;";
    QTest::newRow("code not a number") << "odd|x|Odd one" << "  - odd - Odd one" << "&odd;";
    QTest::newRow("code zero") << "nul|0|Nothing" << "  - nul - Nothing" << "&nul;";
    QTest::newRow("accented") << "eacute|233|e acute" << QString::fromUtf8("\xc3\xa9 - eacute - e acute") << "&eacute;";
}

void TestPaletteTexts::extendedLines()
{
    QFETCH(QString, dataLine);
    QFETCH(QString, line);
    QCOMPARE(toolboxentries::extendedLine(ExtendedEntry::fromLine(dataLine)), line);
    QTEST(toolboxentries::entityOfLine(line), "entity");
}

void TestPaletteTexts::tips()
{
    // Both numbers follow two spaces whatever their width, as the 27/27 case shows.
    QCOMPARE(tips::label(5), QStringLiteral("Tip #  5/  27"));
    QCOMPARE(tips::label(27), QStringLiteral("Tip #  27/  27"));
    // Inputs at the two ends of [0, 1) give the first tip and the last tip.
    QCOMPARE(tips::pick(0.0), 1);
    QCOMPARE(tips::pick(0.9999), 27);
    QCOMPARE(tips::text(1), QStringLiteral("You can right click on the button bar and a small description will be displayed"));
    QCOMPARE(tips::text(22), QStringLiteral("You can Select text with the mouse, then choose the HTML Tag. Instead of inserting at "
                                            "the cursor position, VORN will surround the text you've selected."));
    QCOMPARE(tips::text(27), QStringLiteral("To insert the current time and/or date into your document, just click the time box at "
                                            "the bottom right of the screen."));
    // Tips are numbered from 1 to Count; the number after the last tip gives empty text.
    for (int n = 1; n <= tips::Count; ++n)
        QVERIFY(!tips::text(n).isEmpty());
    QVERIFY(tips::text(28).isEmpty());
}

QTEST_MAIN(TestPaletteTexts)
#include "tst_palettetexts.moc"
