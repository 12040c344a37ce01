// The tag matcher: the tag under the caret and the partner search.
#include "htmltools/tagmatch.h"

#include <QtTest>

using tagmatch::Span;

// Registers Span with Qt's meta-type system so that a QVariant can hold it. QCOMPARE on two Spans
// below relies on Span having an operator==.
Q_DECLARE_METATYPE(tagmatch::Span)

class TestTagMatch : public QObject
{
    Q_OBJECT
private slots:
    // Each _data slot fills a table. QtTest then runs the slot of the same name without the suffix
    // once for each row, with QFETCH reading that row's columns.
    void tagUnderCaret_data();
    void tagUnderCaret();
    void namePart_data();
    void namePart();
    void findElement_data();
    void findElement();
    void beyondSixteenBits();
};

void TestTagMatch::tagUnderCaret_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");
    QTest::addColumn<int>("start");  // -1: not in a tag
    QTest::addColumn<int>("length");
    // The caret is a position between characters. Caret 6 lies inside "<FONT SIZE=2>", which
    // starts at 2 and is 13 characters long.
    QTest::newRow("inside") << "ab<FONT SIZE=2>cd" << 6 << 2 << 13;
    // Caret 3 just after "<" counts as inside the tag. Caret 5 just after ">" and caret 2 just
    // before "<" in the next rows do not.
    QTest::newRow("directly after <") << "ab<B>cd" << 3 << 2 << 3;
    QTest::newRow("directly after >") << "ab<B>cd" << 5 << -1 << 0;
    QTest::newRow("before <") << "ab<B>cd" << 2 << -1 << 0;
    QTest::newRow("between tags") << "<B>x</B>" << 3 << -1 << 0;
    // Looking on from caret 3, a "<" comes before any ">". So the first "<" is not taken as
    // opening a tag that ends at the later ">".
    QTest::newRow("< in tail") << "<B x<I>" << 3 << -1 << 0;
    QTest::newRow("no > after") << "<B xx" << 3 << -1 << 0;
    // "<A\r\nHREF=x>" is 11 characters long. The line break inside it does not end the tag.
    QTest::newRow("spans a line break") << "<A\r\nHREF=x>" << 5 << 0 << 11;
    QTest::newRow("caret at end of text") << "<B" << 2 << -1 << 0;
    // The ">" of a long tag lies beyond the 200-character tail window.
    QTest::newRow("long tag, caret near start") << "<IMG ALT=\"" + QString(250, u'x') + "\">" << 2 << -1 << 0;
    // Here 150 x's make a 162-character tag. Its ">" at 161 is only 61 characters after caret 100,
    // so it is found, while the row above puts ">" 259 characters after caret 2.
    QTest::newRow("long tag, caret near end") << "<IMG ALT=\"" + QString(150, u'x') + "\">" << 100 << 0 << 162;
    // Caret 201 is 201 characters after the "<" at 0, and that "<" is found. One more x in the
    // next row puts the "<" 202 characters back, and the test expects no tag.
    QTest::newRow("< just inside head window") << "<" + QString(200, u'x') + ">" << 201 << 0 << 202;
    QTest::newRow("< beyond head window") << "<" + QString(201, u'x') + ">" << 202 << -1 << 0;
}

void TestTagMatch::tagUnderCaret()
{
    QFETCH(QString, text);
    QFETCH(int, caret);
    QFETCH(int, start);
    QFETCH(int, length);
    // The result tests false when there is no tag. Otherwise it dereferences to the Span of the
    // whole tag, from "<" through ">".
    const auto tag = tagmatch::tagUnderCaret(text, caret);
    if (start < 0) {
        QVERIFY(!tag);
    } else {
        QVERIFY(tag);
        QCOMPARE(*tag, (Span{start, length}));
    }
}

void TestTagMatch::namePart_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("name");
    // The rows expect the leading "<" or "</" and the name, cut at the first space, tab, line
    // break, "/" or ">".
    QTest::newRow("attributes") << "<FONT SIZE=2>" << "<FONT";
    QTest::newRow("end tag") << "</TD>" << "</TD";
    QTest::newRow("bare") << "<B>" << "<B";
    QTest::newRow("self-closing") << "<BR/>" << "<BR";
    QTest::newRow("line break") << "<A\r\nHREF=x>" << "<A";
    QTest::newRow("tab") << "<A\tHREF=x>" << "<A";
}

void TestTagMatch::namePart()
{
    QFETCH(QString, tag);
    QFETCH(QString, name);
    QCOMPARE(tagmatch::namePart(tag), name);
}

void TestTagMatch::findElement_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("element");  // empty: no partner
    QTest::newRow("simple") << "x<B>bold</B>y" << 2 << "<B>bold</B>";
    // The name is compared without regard to case, and a space before the end tag's ">" is
    // allowed.
    QTest::newRow("ignores case") << "<b>bold</B >" << 1 << "<b>bold</B >";
    // Same-name start tags nest. From the outer <DIV>, the first </DIV> closes the inner one, so
    // the second </DIV> is the partner.
    QTest::newRow("nested same name") << "<DIV><DIV>a</DIV>b</DIV>c" << 1 << "<DIV><DIV>a</DIV>b</DIV>";
    QTest::newRow("inner of nested") << "<DIV><DIV>a</DIV>b</DIV>" << 6 << "<DIV>a</DIV>";
    // Caret 20 lies inside the outer </DIV> at 18 to 23. The search runs backward and passes over
    // the inner pair to reach the start tag at 0.
    QTest::newRow("backward from end tag") << "<DIV><DIV>a</DIV>b</DIV>c" << 20 << "<DIV><DIV>a</DIV>b</DIV>";
    QTest::newRow("backward inner") << "<DIV><DIV>a</DIV>b</DIV>" << 13 << "<DIV>a</DIV>";
    // Names match only whole: a line break or the body inside a bold element is not another bold tag.
    QTest::newRow("bold holding a line break") << "<B>one<BR>two</B>" << 1 << "<B>one<BR>two</B>";
    QTest::newRow("backward over BR and BODY") << "<BODY><B>a<BR>b</B></BODY>" << 17 << "<B>a<BR>b</B>";
    // A line break between the end tag's name and its ">" still counts as a match for "P".
    QTest::newRow("end tag name followed by line break") << "<P>a</P\r\n>" << 1 << "<P>a</P\r\n>";
    QTest::newRow("attributes on start tag") << "<A HREF=\"x\">link</A>" << 3 << "<A HREF=\"x\">link</A>";
    // "<P/>" counts as a start tag. So the first </P> pairs with it, and the second </P> ends the
    // outer element.
    QTest::newRow("self-closing same name counts") << "<P>a<P/>b</P>c</P>" << 1 << "<P>a<P/>b</P>c</P>";
    // Quotes and comments are not special.
    QTest::newRow("end tag in a comment counts") << "<B>a<!-- </B> --></B>" << 1 << "<B>a<!-- </B>";
    QTest::newRow("no end tag") << "<B>bold" << 1 << "";
    // Caret 6 is inside "</B>" with no start tag before it, so the backward search finds nothing.
    QTest::newRow("end tag without start") << "text</B>" << 6 << "";
    // An end tag that lacks its ">" still ends the element, which then runs to the end of the
    // text.
    QTest::newRow("partner without >") << "<B>a</B" << 1 << "<B>a</B";
}

void TestTagMatch::findElement()
{
    QFETCH(QString, text);
    QFETCH(int, caret);
    QFETCH(QString, element);
    const auto tag = tagmatch::tagUnderCaret(text, caret);
    // Every row's caret must be inside a tag, because findElement takes the Span that
    // tagUnderCaret returned.
    QVERIFY(tag);
    const auto found = tagmatch::findElement(text, *tag);
    if (element.isEmpty()) {
        QVERIFY(!found);
    } else {
        QVERIFY(found);
        QCOMPARE(text.mid(found->start, found->length), element);
    }
}

void TestTagMatch::beyondSixteenBits()
{
    // Positions past 32,767 and 65,535 work like any other.
    const QString filler = QString(70000, u'x');
    // The inner pair sits between two 70,000-character fillers, giving a 140,030-character text.
    // Both the forward and the backward counts therefore cross 65,535.
    const QString text = "<TABLE>" + filler + "<TABLE></TABLE>" + filler + "</TABLE>";
    // Caret 3 is inside the first <TABLE>. The element found must run from 0 over the whole text.
    const auto fromStart = tagmatch::findElement(text, *tagmatch::tagUnderCaret(text, 3));
    QVERIFY(fromStart);
    QCOMPARE(fromStart->length, text.size());
    // The final "</TABLE>" takes the last 8 characters, so size minus 4 falls inside it.
    const qsizetype endTag = text.size() - 4;
    const auto fromEnd = tagmatch::findElement(text, *tagmatch::tagUnderCaret(text, endTag));
    QVERIFY(fromEnd);
    QCOMPARE(fromEnd->start, 0);
}

// The matcher works on plain strings, so a QCoreApplication without widgets is enough here.
QTEST_GUILESS_MAIN(TestTagMatch)
#include "tst_tagmatch.moc"
