// Selected-text effects, line tools and the tag editor's texts.
#include "htmltools/effects.h"
#include "htmltools/tageditortext.h"

#include <QtTest>

class TestEffects : public QObject
{
    Q_OBJECT
private slots:
    void bigFirst_data();
    void bigFirst();
    void bigAll_data();
    void bigAll();
    void wave_data();
    void wave();
    void indent_data();
    void indent();
    void currentLine_data();
    void currentLine();
    void sortLines_data();
    void sortLines();
    void tagEditorTexts();
};

// bigFirst wraps only the first character in a +2 font. A surrogate pair or a CR LF counts as one
// character and is never split.
void TestEffects::bigFirst_data()
{
    QTest::addColumn<QString>("selection");
    QTest::addColumn<QString>("expected");
    QTest::newRow("word") << "Hello" << "<FONT SIZE=+2>H</FONT>ello";
    QTest::newRow("one character") << "H" << "<FONT SIZE=+2>H</FONT>";
    QTest::newRow("surrogate pair stays whole") << QString::fromUtf8("\xF0\x9D\x90\x80x")
                                                 << QString::fromUtf8("<FONT SIZE=+2>\xF0\x9D\x90\x80</FONT>x");
    QTest::newRow("line break stays whole") << "\r\nab" << "<FONT SIZE=+2>\r\n</FONT>ab";
}

void TestEffects::bigFirst()
{
    QFETCH(QString, selection);
    QFETCH(QString, expected);
    QCOMPARE(effects::bigFirst(selection), expected);
}

// bigAll wraps the first character of each blank-separated word in +3. Runs of blanks shrink to
// one and leading blanks are dropped. A line break inside a word does not start a new word, but at
// the very start it is wrapped whole.
void TestEffects::bigAll_data()
{
    QTest::addColumn<QString>("selection");
    QTest::addColumn<QString>("expected");
    QTest::newRow("two words") << "big top" << "<FONT SIZE=+3>b</FONT>ig <FONT SIZE=+3>t</FONT>op";
    QTest::newRow("run of spaces") << "a  b" << "<FONT SIZE=+3>a</FONT> <FONT SIZE=+3>b</FONT>";
    QTest::newRow("leading spaces dropped") << "  ab" << "<FONT SIZE=+3>a</FONT>b";
    QTest::newRow("line break is no word start") << "ab\r\ncd" << "<FONT SIZE=+3>a</FONT>b\r\ncd";
    QTest::newRow("leading line break stays whole") << "\r\nab c" << "<FONT SIZE=+3>\r\n</FONT>ab <FONT SIZE=+3>c</FONT>";
}

void TestEffects::bigAll()
{
    QFETCH(QString, selection);
    QFETCH(QString, expected);
    QCOMPARE(effects::bigAll(selection), expected);
}

// wave cycles the sizes +3, +2, +1, +2 across the characters. In "abcd e" the fifth character, the
// blank, starts the cycle again at +3, and the sixth gets +2. A CR LF takes a single step of the
// cycle.
void TestEffects::wave_data()
{
    QTest::addColumn<QString>("selection");
    QTest::addColumn<QString>("expected");
    QTest::newRow("four characters") << "abcd"
                                     << "<FONT SIZE=+3>a</FONT><FONT SIZE=+2>b</FONT><FONT SIZE=+1>c</FONT>"
                                        "<FONT SIZE=+2>d</FONT>";
    QTest::newRow("cycle restarts, space included") << "abcd e"
                                                    << "<FONT SIZE=+3>a</FONT><FONT SIZE=+2>b</FONT>"
                                                       "<FONT SIZE=+1>c</FONT><FONT SIZE=+2>d</FONT>"
                                                       "<FONT SIZE=+3> </FONT><FONT SIZE=+2>e</FONT>";
    QTest::newRow("CR LF stays one line break") << "a\r\nb"
                                                << "<FONT SIZE=+3>a</FONT><FONT SIZE=+2>\r\n</FONT>"
                                                   "<FONT SIZE=+1>b</FONT>";
}

void TestEffects::wave()
{
    QFETCH(QString, selection);
    QFETCH(QString, expected);
    QCOMPARE(effects::wave(selection), expected);
}

// indent returns a range and its replacement, and each line touched gains six blanks. The
// selection grows back to the start of its first line. Start 0 with length 8 ends exactly at "ef",
// yet all three lines are indented, while start 1 with length 4 reaches only into "cd".
void TestEffects::indent_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("selStart");
    QTest::addColumn<int>("selLength");
    QTest::addColumn<QString>("expected");
    QTest::newRow("caret on first line") << "ab\r\ncd" << 0 << 0 << "      ab\r\ncd";
    QTest::newRow("grows back to line start") << "ab\r\ncdef" << 6 << 1 << "ab\r\n      cdef";
    QTest::newRow("two lines with final LF") << "ab\r\ncd\r\nef" << 0 << 8
                                             << "      ab\r\n      cd\r\n      ef";
    QTest::newRow("two lines, partial") << "ab\r\ncd\r\nef" << 1 << 4 << "      ab\r\n      cd\r\nef";
}

void TestEffects::indent()
{
    QFETCH(QString, text);
    QFETCH(int, selStart);
    QFETCH(int, selLength);
    QFETCH(QString, expected);
    const effects::Indent r = effects::indent(text, selStart, selLength);
    QString result = text;
    // The result is applied by replacing range.length characters at range.start.
    result.replace(r.range.start, r.range.length, r.text);
    QCOMPARE(result, expected);
}

// currentLine returns the span of the caret's line together with its CR LF, so removing the span
// leaves the other lines. A caret at 6, right after "cd", still belongs to that line. On a last
// line with no ending, only its text goes, leaving the previous CR LF behind. Empty text gives an
// empty span.
void TestEffects::currentLine_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("left");
    QTest::newRow("first line, after first char") << "ab\r\ncd\r\nef" << 1 << "cd\r\nef";
    QTest::newRow("first line, start") << "ab\r\ncd" << 0 << "cd";
    QTest::newRow("middle line") << "ab\r\ncd\r\nef" << 5 << "ab\r\nef";
    QTest::newRow("caret at start of a line") << "ab\r\ncd\r\nef" << 4 << "ab\r\nef";
    QTest::newRow("caret at end of a line") << "ab\r\ncd\r\nef" << 6 << "ab\r\nef";
    QTest::newRow("last line without line end") << "ab\r\ncd" << 5 << "ab\r\n";
    QTest::newRow("empty text") << "" << 0 << "";
}

void TestEffects::currentLine()
{
    QFETCH(QString, text);
    QFETCH(int, caret);
    QFETCH(QString, left);
    const tagmatch::Span line = effects::currentLine(text, caret);
    QCOMPARE(QString(text).remove(line.start, line.length), left);
}

// Sorting ignores case and keeps equal lines in their order, so "b" stays before "B". Every output
// line, the last included, ends with CR LF, and an empty line sorts first.
void TestEffects::sortLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("descending");
    QTest::addColumn<QString>("expected");
    QTest::newRow("no final line end") << "pear\r\nApple\r\nfig" << false << "Apple\r\nfig\r\npear\r\n";
    QTest::newRow("descending") << "pear\r\nApple\r\nfig\r\n" << true << "pear\r\nfig\r\nApple\r\n";
    QTest::newRow("empty line kept") << "b\r\n\r\na\r\n" << false << "\r\na\r\nb\r\n";
    QTest::newRow("case ignored, order kept") << "b\r\nB\r\na" << false << "a\r\nb\r\nB\r\n";
}

void TestEffects::sortLines()
{
    QFETCH(QString, text);
    QFETCH(bool, descending);
    QFETCH(QString, expected);
    // The descending flag is applied only at joining, after sortedLines has produced the ascending
    // order.
    QCOMPARE(effects::joinSorted(effects::sortedLines(effects::splitLines(text)), descending), expected);
}

// colourText writes each channel as two upper-case hex digits, so 10 becomes 0A. boxText drops the
// angle brackets but keeps the slash that isEndTag looks for. attributeInsertion appends a blank
// and the name, lower-cased when the flag is false. colourInsertion upper-cases the attribute and
// quotes the value.
void TestEffects::tagEditorTexts()
{
    QCOMPARE(tageditortext::colourText(255, 10, 0), QStringLiteral("#FF0A00"));
    QCOMPARE(tageditortext::boxText(u"</TD>"), QStringLiteral("/TD"));
    QVERIFY(tageditortext::isEndTag(u"/TD"));
    QVERIFY(!tageditortext::isEndTag(u"TD"));
    QCOMPARE(tageditortext::attributeInsertion("x", "Href=", false), QStringLiteral("x href="));
    QCOMPARE(tageditortext::colourInsertion("bgcolor=", "#00FF00", true), QStringLiteral(" BGCOLOR=\"#00FF00\""));
}

QTEST_GUILESS_MAIN(TestEffects)
#include "tst_effects.moc"
