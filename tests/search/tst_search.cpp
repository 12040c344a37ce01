// The search steps, the Replace All pass and the line lookup over plain text.
#include "search/search.h"

#include <QtTest>

using search::LineLookup;

class TestSearch : public QObject
{
    Q_OBJECT
private slots:
    void findStep_data();
    void findStep();
    void findNextWalksOn();
    void replacePass_data();
    void replacePass();
    void replaceNeverSearchesInsertedText();
    void leadingNumber_data();
    void leadingNumber();
    void lineStart_data();
    void lineStart();
    void lineStartInManyLines();
};

// direction is stored as an int: the rows use 1 for down, 0 for up and 2 for all document.
// lastMatch is the start of the previous match, and found is the expected offset or -1.
void TestSearch::findStep_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("what");
    QTest::addColumn<int>("direction");
    QTest::addColumn<bool>("matchCase");
    QTest::addColumn<int>("selStart");
    QTest::addColumn<int>("lastMatch");
    QTest::addColumn<bool>("firstSearch");
    QTest::addColumn<int>("found");
    // lastMatch 5 differs from the caret, so the character at the caret may match: the "b" at 1.
    QTest::newRow("down from caret") << "abcb" << "b" << 1 << false << 0 << 5 << false << 1;
    // With the caret on the last match, the search must move past it and find the "b" at 3.
    QTest::newRow("down on last match moves on") << "abcb" << "b" << 1 << false << 1 << 1 << false << 3;
    // firstSearch makes the caret's own position eligible, even though it equals lastMatch.
    QTest::newRow("first search tests the caret") << "abcb" << "b" << 1 << false << 1 << 1 << true << 1;
    // The only "b" at or past the caret is the one at 3, which is the last match, so nothing is
    // found.
    QTest::newRow("down not found") << "abcb" << "b" << 1 << false << 3 << 3 << false << -1;
    QTest::newRow("case ignored") << "<div>" << "DIV" << 1 << false << 0 << 9 << false << 1;
    QTest::newRow("case kept") << "<div>" << "DIV" << 1 << true << 0 << 9 << false << -1;
    // From caret 4, the "b" at 3 touches the character just before the caret and is skipped, so
    // the "b" at 1 is found.
    QTest::newRow("up skips char before caret") << "abab" << "b" << 0 << false << 4 << 9 << false << 1;
    // Going up, a match may start before the caret and end after it: "abc" at 1 ends at 4, past
    // caret 3.
    QTest::newRow("up match may run past caret") << "xabcd" << "abc" << 0 << false << 3 << 9 << false << 1;
    // With the caret on the last match, the "b" directly before the caret, at 1, is found.
    // Contrast row 361, where that character is skipped.
    QTest::newRow("up on last match") << "bbbb" << "b" << 0 << false << 2 << 2 << false << 1;
    // The only "a" is at 0, the character before the caret, so going up finds nothing.
    QTest::newRow("up at top") << "abc" << "a" << 0 << false << 1 << 9 << false << -1;
    // All document acts as up here: from caret 4, the "a" at 2 is found.
    QTest::newRow("all document goes up") << "abab" << "a" << 2 << false << 4 << 9 << false << 2;
    QTest::newRow("empty text finds nothing") << "abc" << "" << 1 << false << 0 << 9 << false << -1;
    // A match may span a "\r\n" pair.
    QTest::newRow("across a line break") << "ab\r\ncd" << "b\r\nc" << 1 << false << 0 << 9 << false << 1;
}

void TestSearch::findStep()
{
    QFETCH(QString, text);
    QFETCH(QString, what);
    QFETCH(int, direction);
    QFETCH(bool, matchCase);
    QFETCH(int, selStart);
    QFETCH(int, lastMatch);
    QFETCH(bool, firstSearch);
    QFETCH(int, found);
    SearchState state;
    state.text = what;
    state.direction = SearchDirection(direction);
    state.matchCase = matchCase;
    state.lastMatch = lastMatch;
    state.firstSearch = firstSearch;
    QCOMPARE(search::findStep(text, selStart, state), qsizetype(found));
}

void TestSearch::findNextWalksOn()
{
    // Find "b" in abcb from the caret at 0, then Find Next twice with the caret on the match.
    SearchState state;
    state.text = QStringLiteral("b");
    state.firstSearch = true;
    const QString text = QStringLiteral("abcb");
    qsizetype caret = 0;
    QList<qsizetype> steps;
    // Each step moves the caret to the match and records it as lastMatch, so the next step moves
    // past it.
    for (int i = 0; i < 3; ++i) {
        const qsizetype found = search::findStep(text, caret, state);
        steps << found;
        if (found >= 0)
            caret = found;
        // lastMatch is set even when nothing was found, so the caret stays at 3 after the third
        // step.
        state.lastMatch = caret;
        state.firstSearch = false;
    }
    QCOMPARE(steps, (QList<qsizetype>{1, 3, -1}));
    QCOMPARE(caret, qsizetype(3));
}

// start is the caret the pass begins from, and up gives its direction. count is the number of
// matches, and caret is where the caret ends up in the new text.
void TestSearch::replacePass_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("find");
    QTest::addColumn<QString>("with");
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("up");
    QTest::addColumn<bool>("matchCase");
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("caret");
    // Four adjacent single-character matches. The caret ends after the last "b", at 4.
    QTest::newRow("adjacent matches all replaced") << "aaaa" << "a" << "b" << 0 << false << false << "bbbb" << 4 << 4;
    // Matches are taken at 0 and 2, never at 1, so they do not overlap. The caret ends after the
    // second "x", at 2.
    QTest::newRow("no overlap") << "aaaa" << "aa" << "x" << 0 << false << false << "xx" << 2 << 2;
    QTest::newRow("longer replacement") << "a<b>c<B>" << "<b>" << "<strong>" << 0 << false << false
                                        << "a<strong>c<strong>" << 2 << 18;
    // Only the lower-case "<b>" at 1 matches, so the caret is 1 + 3 = 4.
    QTest::newRow("case kept") << "a<b>c<B>" << "<b>" << "<i>" << 0 << false << true << "a<i>c<B>" << 1 << 4;
    // The "a" at 0 lies before the caret and is kept. The "a" at 2 becomes "x", and the caret ends
    // at 3.
    QTest::newRow("from the caret down") << "abab" << "a" << "x" << 1 << false << false << "abxb" << 1 << 3;
    QTest::newRow("deleting") << "a-b-c" << "-" << "" << 0 << false << false << "abc" << 2 << 2;
    // A start past the 5-character text replaces all three matches. Going up, the caret ends after
    // the topmost replacement, at 1.
    QTest::newRow("up from the end") << "aXaXa" << "a" << "b" << 6 << true << false << "bXbXb" << 3 << 1;
    // Start 3 skips the character before it, the "a" at 2, so only two matches are replaced.
    QTest::newRow("up skips char before start") << "aaa" << "a" << "b" << 3 << true << false << "bba" << 2 << 1;
    // Start 5 lies past the end of "aaaa", so no character is skipped and all four are replaced.
    QTest::newRow("up adjacent") << "aaaa" << "a" << "b" << 5 << true << false << "bbbb" << 4 << 1;
    QTest::newRow("nothing") << "abc" << "z" << "y" << 0 << false << false << "abc" << 0 << 0;
    // An empty find text gives no matches. The check at the end of replacePass skips
    // caretAfterPass when the count is zero.
    QTest::newRow("empty find never loops") << "abc" << "" << "x" << 0 << false << false << "abc" << 0 << 0;
    // Five same-length replacements leave the length at 13, and the caret ends after the last "b".
    // These matches split into runs at each line break.
    QTest::newRow("runs end at line breaks") << "a a\r\na\r\n\r\na a" << "a" << "b" << 0 << false << false
                                            << "b b\r\nb\r\n\r\nb b" << 5 << 13;
    // Each replacement adds 4 characters, giving 7 + 8 = 15. The second match, at 4, moves to 8,
    // so the caret ends at 8 + 6 = 14.
    QTest::newRow("over line breaks") << "a\r\nb\r\nc" << "\r\n" << "<br>\r\n" << 0 << false << false
                                      << "a<br>\r\nb<br>\r\nc" << 2 << 14;
}

void TestSearch::replacePass()
{
    QFETCH(QString, text);
    QFETCH(QString, find);
    QFETCH(QString, with);
    QFETCH(int, start);
    QFETCH(bool, up);
    QFETCH(bool, matchCase);
    QFETCH(QString, result);
    QFETCH(int, count);
    QFETCH(int, caret);
    // The match offsets refer to the original text. replaced builds the whole new text from them
    // at once.
    const auto matches = search::replaceMatches(text, find, start, up, matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive);
    QCOMPARE(matches.size(), qsizetype(count));
    QCOMPARE(search::replaced(text, matches, find.size(), with), result);
    // The runs a pane edits, applied from the last, give the same text; a run
    // holds no line break, and a line break (or a match holding one) parts two runs.
    QString edited = text;
    // Runs are applied from the last backwards. Editing later text never shifts earlier offsets,
    // so the original offsets in matches stay valid.
    const auto runs = search::replaceRuns(text, matches, find.size());
    const bool breakInFind = find.contains(u'\n');
    for (qsizetype i = runs.size() - 1; i >= 0; --i) {
        const qsizetype from = matches[runs[i].first];
        const qsizetype to = matches[runs[i].last] + find.size();
        if (runs[i].first != runs[i].last)
            QVERIFY(!text.mid(from, to - from).contains(u'\n'));
        // When the find text holds a line break, the match itself separates runs, so no break need
        // lie in the gap.
        if (i > 0 && !breakInFind) {
            const qsizetype gap = matches[runs[i - 1].last] + find.size();
            QVERIFY(text.mid(gap, from - gap).contains(u'\n'));
        }
        edited.replace(from, to - from, search::replacedRun(text, matches, runs[i], find.size(), with));
    }
    QCOMPARE(edited, result);
    if (count > 0)
        QCOMPARE(search::caretAfterPass(matches, find.size(), with.size(), up), qsizetype(caret));
}

void TestSearch::replaceNeverSearchesInsertedText()
{
    // A replacement holding the find text: both ways the pass ends and replaces each original once.
    const QString text = QStringLiteral("x.x.x");
    for (const bool up : {false, true}) {
        // Going up, a start of size + 1 keeps the final "x" from being skipped, as the rule in row
        // 429 would otherwise do. The matches come from the original text only, so each "x" is
        // replaced once.
        const auto matches = search::replaceMatches(text, u"x", up ? text.size() + 1 : 0, up, Qt::CaseSensitive);
        QCOMPARE(search::replaced(text, matches, 1, u"xx"), QStringLiteral("xx.xx.xx"));
    }
}

// Leading blanks are expected to be skipped and trailing text ignored. No number gives 0, and an
// exponent counts only when digits follow the "e".
void TestSearch::leadingNumber_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<double>("value");
    QTest::newRow("plain") << "12" << 12.0;
    QTest::newRow("blanks and trailing text") << "  42abc" << 42.0;
    QTest::newRow("fraction") << "3.6" << 3.6;
    QTest::newRow("negative") << "-5" << -5.0;
    QTest::newRow("no number") << "abc" << 0.0;
    QTest::newRow("exponent") << "2e3x" << 2000.0;
    QTest::newRow("e without digits") << "7e" << 7.0;
}

void TestSearch::leadingNumber()
{
    QFETCH(QString, answer);
    QFETCH(double, value);
    QCOMPARE(search::leadingNumber(answer), value);
}

void TestSearch::lineStart_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<int>("offset");
    const int top = int(LineLookup::Outcome::Top);
    const int high = int(LineLookup::Outcome::TooHigh);
    const int none = int(LineLookup::Outcome::NoSuchLine);
    const int found = int(LineLookup::Outcome::Found);
    const QString two = QStringLiteral("ab\r\ncd\r\n");
    // Zero, and an answer with no number, mean the top of the text.
    QTest::newRow("zero is the top") << two << "0" << top << 0;
    QTest::newRow("no number is the top") << two << "x" << top << 0;
    QTest::newRow("line 1") << two << "1" << found << 0;
    QTest::newRow("below 1 is line 1") << two << "-3" << found << 0;
    QTest::newRow("line 2") << two << "2" << found << 4;
    QTest::newRow("rounded") << two << "1.6" << found << 4;
    // A final "\r\n" does not open a third line. For NoSuchLine the offset is 0.
    QTest::newRow("after the final break") << two << "3" << none << 0;
    QTest::newRow("last line without break") << "ab\r\ncd" << "2" << found << 4;
    QTest::newRow("empty line") << "ab\r\n\r\ncd" << "2" << found << 4;
    QTest::newRow("line 1 of empty text") << "" << "1" << found << 0;
    // A number above 32767 is still looked up as a line. Only values past 2147483647 give TooHigh.
    QTest::newRow("beyond 16 bits") << "a\r\n" << "40000" << none << 0;
    QTest::newRow("highest number") << "a\r\n" << "2147483647" << none << 0;
    // 2147483648 is one past the largest int. 1e400 is too large even for a double; both give
    // TooHigh.
    QTest::newRow("too high") << "a\r\n" << "2147483648" << high << 0;
    QTest::newRow("huge") << "a\r\n" << "1e400" << high << 0;
}

void TestSearch::lineStart()
{
    QFETCH(QString, text);
    QFETCH(QString, answer);
    QFETCH(int, outcome);
    QFETCH(int, offset);
    const LineLookup line = search::lineStart(text, answer);
    QCOMPARE(int(line.outcome), outcome);
    QCOMPARE(line.offset, qsizetype(offset));
}

void TestSearch::lineStartInManyLines()
{
    // 200,000 lines of ten characters: every line number the text has is reached.
    QString text;
    for (int i = 0; i < 200000; ++i)
        text += QStringLiteral("%1\r\n").arg(i, 8, 10, QLatin1Char('0'));
    text.chop(2);
    const LineLookup last = search::lineStart(text, u"200000");
    QCOMPARE(int(last.outcome), int(LineLookup::Outcome::Found));
    QCOMPARE(text.mid(last.offset), QStringLiteral("00199999"));
    QCOMPARE(int(search::lineStart(text, u"200001").outcome), int(LineLookup::Outcome::NoSuchLine));
    // A line number above 32767, in the middle of a long text, must land on its exact line:
    // "00039999".
    QCOMPARE(text.mid(search::lineStart(text, u"40000").offset, 8), QStringLiteral("00039999"));
}

QTEST_GUILESS_MAIN(TestSearch)
#include "tst_search.moc"
