// The tag case rule of the insertion rules, and the centre substitution.
#include "command/tagcase.h"

#include <QtTest>

// Checks tagcase::normalise, which changes letter case only inside tags, and substituteCentre,
// which rewrites a centre tag pair.
class TestTagCase : public QObject
{
    Q_OBJECT
private slots:
    void normaliseTagCase_data();
    void normaliseTagCase();
    void centreSubstitution();
};

// Quoted attribute values keep their case and unquoted ones change. Quotes do not hide ">" or "<":
// a ">" inside quotes still ends the tag, and a "<" inside quotes starts a new one. An unclosed
// tag runs to the end of the text.
void TestTagCase::normaliseTagCase_data()
{
    QTest::addColumn<QString>("in");
    QTest::addColumn<bool>("upper");
    QTest::addColumn<QString>("out");
    QTest::newRow("upper image tag") << "<img Src=\"Pic.GIF\" alt=Hello>Some Text" << true
                                     << "<IMG SRC=\"Pic.GIF\" ALT=HELLO>Some Text";
    QTest::newRow("lower") << "<A HREF=\"X.htm\">Link</A>" << false << "<a href=\"X.htm\">Link</a>";
    QTest::newRow("gt inside quotes ends tag") << "<a title=\"x>Y\" B>Z" << true << "<A TITLE=\"x>Y\" B>Z";
    QTest::newRow("text only") << "Plain Text" << true << "Plain Text";
    QTest::newRow("< inside quotes starts a tag") << "<a t=\"x<b c\">" << true << "<A T=\"x<B C\">";
    QTest::newRow("unclosed tag to the end") << "x <p align=left" << true << "x <P ALIGN=LEFT";
    // "ß" stays as it is while "ä" becomes "Ä", so the case change never turns one character into
    // two.
    QTest::newRow("non-ASCII in a tag") << "<straße ä>Ä" << true << "<STRAßE Ä>Ä";
    QTest::newRow("line breaks in a tag") << "<A\r\nHREF=X>Y" << false << "<a\r\nhref=x>Y";
    // A comment is copied as written, up to its "-->"; the tags around it follow the case.
    QTest::newRow("comment kept") << "<B><!-- Created on 14 Dec 2026 --></B>" << false
                                  << "<b><!-- Created on 14 Dec 2026 --></b>";
    // A comment opened by "<!--" is copied untouched up to its first "-->", even when it holds
    // tags, quotes or ">".
    QTest::newRow("comment holding tags and quotes")
        << "<!-- <a Href=x> \"Q\" > Still --><I>" << true << "<!-- <a Href=x> \"Q\" > Still --><I>";
    QTest::newRow("comment after an unclosed tag") << "<p Align=Left<!-- Note -->x" << true
                                                   << "<P ALIGN=LEFT<!-- Note -->x";
    QTest::newRow("comment ends at its first -->") << "<!-- A -->b<Hr>--><!--C-->" << false
                                                   << "<!-- A -->b<hr>--><!--C-->";
    QTest::newRow("unclosed comment to the end") << "<br><!-- Open <B>" << true << "<BR><!-- Open <B>";
    // The "-->" inside "<!-->" does not close that comment, so the comment runs to the next "-->"
    // and only the tag after that changes.
    QTest::newRow("<!--> is no whole comment") << "<!--><Hr>-->x<Hr>" << false << "<!--><Hr>-->x<hr>";
    // Declarations starting "<!" that are not comments are treated like any other tag.
    QTest::newRow("other declarations follow the case")
        << "<!Doctype Html><! Frame Details !>" << true << "<!DOCTYPE HTML><! FRAME DETAILS !>";
}

void TestTagCase::normaliseTagCase()
{
    QFETCH(QString, in);
    QFETCH(bool, upper);
    QFETCH(QString, out);
    QCOMPARE(tagcase::normalise(in, upper), out);
}

// substituteCentre returns false and leaves the strings alone when its flag is off or the pair is
// not a centre tag. With the flag on, it matches the centre tag whatever its case.
void TestTagCase::centreSubstitution()
{
    QString open = QStringLiteral("<center>");
    QString close = QStringLiteral("</CENTER>");
    QVERIFY(!tagcase::substituteCentre(open, close, false));
    QCOMPARE(open, QStringLiteral("<center>"));
    QVERIFY(tagcase::substituteCentre(open, close, true));
    QCOMPARE(open, QStringLiteral("<P ALIGN=CENTER>"));
    QCOMPARE(close, QStringLiteral("</P>"));
    QString bold = QStringLiteral("<B>");
    QString boldEnd = QStringLiteral("</B>");
    QVERIFY(!tagcase::substituteCentre(bold, boldEnd, true));
}

QTEST_GUILESS_MAIN(TestTagCase)
#include "tst_tagcase.moc"
