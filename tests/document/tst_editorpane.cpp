// The editor pane's CR LF semantics over a real QPlainTextEdit.
#include "document/editorpane.h"

#include <QApplication>
#include <QtTest>

class TestEditorPane : public QObject
{
    Q_OBJECT
private slots:
    void textKeepsCharacters();
    void offsets_data();
    void offsets();
    void selectionAcrossBreaks();
    void setSelTextWithBreaks();
    void clampsOutOfRange();
};

// A non-breaking space, a tab, a surrogate pair and CR LF pairs, including an empty last line,
// must come back unchanged. textLength counts UTF-16 units, with each CR LF as two.
void TestEditorPane::textKeepsCharacters()
{
    EditorPane pane;
    const QString text = QString::fromUtf8("a\u00A0b\r\n\tc \U0001F600\r\n\r\n");
    pane.setText(text);
    QCOMPARE(pane.text(), text);  // no non-breaking space turned into a blank
    QCOMPARE(pane.textLength(), int(text.size()));
    // A bare LF given to setText comes back as CR LF.
    pane.setText(QStringLiteral("x\ny"));
    QCOMPARE(pane.text(), QStringLiteral("x\r\ny"));
}

void TestEditorPane::offsets_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("position");
    // "ab\r\ncd\r\n\r\ne": positions a0 b1 |2 c3 d4 |5 |6 e7
    QTest::newRow("start") << 0 << 0;
    QTest::newRow("before CR") << 2 << 2;
    // Offset 3 falls between CR and LF and has no position of its own, so it maps to 2, the same
    // as offset 2.
    QTest::newRow("between CR and LF") << 3 << 2;
    QTest::newRow("second line") << 4 << 3;
    QTest::newRow("empty line") << 8 << 6;
    QTest::newRow("last char") << 10 << 7;
    QTest::newRow("end") << 11 << 8;
}

void TestEditorPane::offsets()
{
    QFETCH(int, offset);
    QFETCH(int, position);
    EditorPane pane;
    pane.setText(QStringLiteral("ab\r\ncd\r\n\r\ne"));
    QCOMPARE(pane.positionFromOffset(offset), position);
    // Mapping position 2 back gives offset 2, never 3, so the reverse check skips this row.
    if (offset != 3)
        QCOMPARE(pane.offsetFromPosition(position), offset);
}

void TestEditorPane::selectionAcrossBreaks()
{
    EditorPane pane;
    pane.setText(QStringLiteral("ab\r\ncd\r\nef"));
    // Start 1 with length 7 covers "b", CR LF, "cd" and the second CR LF; both breaks count as two
    // characters.
    pane.select(1, 7);
    QCOMPARE(pane.selStart(), 1);
    QCOMPARE(pane.selLength(), 7);
    QCOMPARE(pane.selText(), QStringLiteral("b\r\ncd\r\n"));
    pane.select(4, 3);  // ends between CR and LF: the whole break is taken
    QCOMPARE(pane.selText(), QStringLiteral("cd\r\n"));
    pane.setSelStart(4);
    QCOMPARE(pane.selLength(), 0);
    pane.setSelLength(2);
    QCOMPARE(pane.selText(), QStringLiteral("cd"));
}

void TestEditorPane::setSelTextWithBreaks()
{
    EditorPane pane;
    pane.setText(QStringLiteral("<p>x</p>"));
    pane.select(3, 1);
    pane.setSelText(QStringLiteral("A\r\nB"));
    QCOMPARE(pane.text(), QStringLiteral("<p>A\r\nB</p>"));
    // "<p>" is 3 characters and "A\r\nB" is 4, so the caret ends at 7.
    QCOMPARE(pane.selStart(), 7);  // caret after the new text
    QCOMPARE(pane.selLength(), 0);
}

void TestEditorPane::clampsOutOfRange()
{
    EditorPane pane;
    pane.setText(QStringLiteral("abc"));
    // The length is clipped at the end of the text, which leaves only "c".
    pane.select(2, 50);
    QCOMPARE(pane.selText(), QStringLiteral("c"));
    // Start offsets outside 0 to 3 are clamped to the nearest end.
    pane.setSelStart(-4);
    QCOMPARE(pane.selStart(), 0);
    pane.setSelStart(99);
    QCOMPARE(pane.selStart(), 3);
}

QTEST_MAIN(TestEditorPane)
#include "tst_editorpane.moc"
