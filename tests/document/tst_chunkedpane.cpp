// Long lines kept in chunks of 8 characters: nothing outside the pane can tell.
#include "document/editorpane.h"

#include <QApplication>
#include <QClipboard>
#include <QScrollBar>
#include <QTextBlock>
#include <QtTest>

namespace {
// Chunk length the tests set through VORNIC_CHUNK_LENGTH; with 8, the 26 letters fill blocks of 8,
// 8, 8 and 2.
constexpr int Chunk = 8;
const QString Letters = QStringLiteral("abcdefghijklmnopqrstuvwxyz");  // cut at 8, 16 and 24

// True when the offset falls neither between the CR and the LF of a line
// break nor between the halves of a surrogate pair.
bool onCharacter(const QString &text, int offset)
{
    // Offsets at either end or beyond count as on a character, so the loops also test 0 and the
    // full length.
    if (offset <= 0 || offset >= text.size())
        return true;
    // An offset between CR and LF, or inside a surrogate pair, names no place in the text, and the
    // tests skip it.
    return !(text[offset - 1] == u'\r' && text[offset] == u'\n')
        && !(text[offset - 1].isHighSurrogate() && text[offset].isLowSurrogate());
}

// The blocks of the pane hold no more than twice a chunk.
bool chunksBounded(const EditorPane &pane)
{
    // QTextBlock::length includes the block's separator, so length - 1 is the text it holds. More
    // than two chunks in one block means an edit was not cut again.
    for (QTextBlock b = pane.document()->firstBlock(); b.isValid(); b = b.next()) {
        if (b.length() - 1 > 2 * Chunk)
            return false;
    }
    return true;
}
}  // namespace

// Tests EditorPane keeping long lines as several document blocks while text, offsets, selections,
// undo, keys and the clipboard behave as if each line were whole.
class TestChunkedPane : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void sameText_data();
    void sameText();
    void edits_data();
    void edits();
    void typingCutsAgain();
    void keysCrossBreaks();
    void homeAndEndOfTheLine();
    void lineBreakInAChunk();
    void copyLeavesBreaksOut();
    void wholeLinesUpToTheLimit();
    void hookStandsClearOfText_data();
    void hookStandsClearOfText();
};

void TestChunkedPane::initTestCase()
{
    // The variable is set before any pane is built, and the first pane must report it as its chunk
    // length.
    qputenv("VORNIC_CHUNK_LENGTH", QByteArray::number(Chunk));
    EditorPane pane;
    QCOMPARE(pane.chunkLength(), Chunk);
}

void TestChunkedPane::sameText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("blocks");
    // Expected block counts follow from cutting each line at 8. For example, "x" plus 52 letters
    // gives 1 + 7 = 8 blocks, and five emoji plus "x" is 11 code units, which gives 2 blocks.
    QTest::newRow("short lines") << QStringLiteral("ab\r\ncd") << 2;
    QTest::newRow("one long line") << Letters << 4;
    QTest::newRow("long line between short ones") << (QStringLiteral("<p>\r\n") + Letters + QStringLiteral("\r\n\r\nend")) << 7;
    QTest::newRow("tags") << QStringLiteral("<a href=x>link</a><b>bold</b><i>it</i>") << 5;
    QTest::newRow("pairs") << QString::fromUtf8("\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600x\r\ny") << 3;
    QTest::newRow("long last line") << (QStringLiteral("x\r\n") + Letters + Letters) << 8;
}

void TestChunkedPane::sameText()
{
    QFETCH(QString, text);
    QFETCH(int, blocks);
    EditorPane pane;
    pane.setText(text);
    QCOMPARE(pane.document()->blockCount(), blocks);
    QCOMPARE(pane.text(), text);
    QCOMPARE(pane.textLength(), int(text.size()));
    // rawText uses a lone LF for each CR LF, so after a line break its offsets fall behind those
    // of text.
    QCOMPARE(pane.rawText(), QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    // Loading text creates no undo step.
    QCOMPARE(pane.document()->isUndoAvailable(), false);
    // Handed over in pieces of a few characters, the page is the same.
    EditorPane inPieces;
    qsizetype longest = 0;
    for (const QString &line : text.split(QStringLiteral("\r\n")))
        longest = std::max(longest, line.size());
    // The feeder hands over the text in pieces of three characters, each extended by one so that
    // no piece ends between CR and LF or between the halves of a pair. The resulting chunk breaks
    // must match those of the whole-text load.
    inPieces.setText(
        [&text](const auto &add) {
            for (qsizetype at = 0, n = 0; at < text.size(); at += n) {
                n = std::min<qsizetype>(3, text.size() - at);
                // For "ab\r\ncd" the first piece "ab\r" ends in CR, so it grows to "ab\r\n", and
                // "cd" follows.
                if (at + n < text.size() && (text[at + n - 1] == u'\r' || text[at + n - 1].isHighSurrogate()))
                    ++n;
                add(QStringView(text).mid(at, n));
            }
        },
        longest);
    QCOMPARE(inPieces.document()->blockCount(), blocks);
    QCOMPARE(inPieces.chunkMap().breaks(), pane.chunkMap().breaks());
    QCOMPARE(inPieces.text(), text);
    QCOMPARE(inPieces.document()->isUndoAvailable(), false);
    // Every offset and every selection reads as in the text.
    for (int a = 0; a <= text.size(); ++a) {
        if (!onCharacter(text, a))
            continue;
        // Each offset must map to a document position and back unchanged, and each selection must
        // read back its start, length and text.
        QCOMPARE(pane.offsetFromPosition(pane.positionFromOffset(a)), a);
        pane.setSelStart(a);
        QCOMPARE(pane.selStart(), a);
        for (int n = 0; a + n <= text.size(); ++n) {
            if (!onCharacter(text, a + n))
                continue;
            pane.select(a, n);
            QCOMPARE(pane.selText(), text.mid(a, n));
            QCOMPARE(pane.selStart(), a);
            QCOMPARE(pane.selLength(), n);
        }
    }
}

// Each row replaces length characters at start with insert; the positions sit at, across or inside
// the chunk breaks at 8, 16 and 24.
void TestChunkedPane::edits_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("insert");
    QTest::newRow("insert at a break") << Letters << 8 << 0 << QStringLiteral("XY");
    QTest::newRow("delete across a break") << Letters << 6 << 4 << QString();
    QTest::newRow("delete a whole chunk") << Letters << 8 << 8 << QString();
    QTest::newRow("replace across two breaks") << Letters << 7 << 10 << QStringLiteral("-");
    QTest::newRow("line break at a break") << Letters << 16 << 0 << QStringLiteral("\r\n");
    QTest::newRow("line break inside a chunk") << Letters << 12 << 0 << QStringLiteral("\r\n");
    QTest::newRow("lines into a chunk") << Letters << 10 << 2 << QStringLiteral("1\r\n2\r\n3");
    QTest::newRow("long text in") << Letters << 3 << 0 << (Letters + Letters);
    QTest::newRow("join two lines") << (Letters + QStringLiteral("\r\n") + Letters) << 25 << 3 << QString();
    QTest::newRow("everything") << Letters << 0 << 26 << QStringLiteral("new");
}

void TestChunkedPane::edits()
{
    QFETCH(QString, text);
    QFETCH(int, start);
    QFETCH(int, length);
    QFETCH(QString, insert);
    EditorPane pane;
    pane.setText(text);
    pane.select(start, length);
    pane.setSelText(insert);
    const QString expected = text.left(start) + insert + text.mid(start + length);
    QCOMPARE(pane.text(), expected);
    // The caret ends after the inserted text: in "lines into a chunk", 10 + 7 gives 17.
    QCOMPARE(pane.selStart(), start + int(insert.size()));
    QVERIFY(chunksBounded(pane));
    // One step back and forth, exactly.
    pane.undo();
    QCOMPARE(pane.text(), text);
    pane.redo();
    QCOMPARE(pane.text(), expected);
    pane.undo();
    QCOMPARE(pane.text(), text);
    // Ending back at the load state, with no undo available, shows that the edit and its
    // re-cutting formed a single undo step.
    QVERIFY(!pane.document()->isUndoAvailable());
}

void TestChunkedPane::typingCutsAgain()
{
    EditorPane pane;
    pane.setText(Letters);
    pane.setSelStart(12);
    // Twenty characters typed at 12 grow the line to 46 characters, which must be cut again, and
    // the caret ends at 12 + 20 = 32.
    QTest::keyClicks(&pane, QStringLiteral("0123456789ABCDEFGHIJ"));
    const QString expected = Letters.left(12) + QStringLiteral("0123456789ABCDEFGHIJ") + Letters.mid(12);
    QCOMPARE(pane.text(), expected);
    QVERIFY(chunksBounded(pane));
    QCOMPARE(pane.selStart(), 32);
    // Typing may form several undo steps; undoing all of them must restore the letters.
    while (pane.document()->isUndoAvailable())
        pane.undo();
    QCOMPARE(pane.text(), Letters);
}

void TestChunkedPane::keysCrossBreaks()
{
    EditorPane pane;
    pane.setText(Letters);
    // Right and Left step one character over a break, as within a line.
    pane.setSelStart(7);
    // Offset 8 starts the second chunk. One Right from 7 reaches it and the next reaches 9, so the
    // break costs no keystroke of its own.
    QTest::keyClick(&pane, Qt::Key_Right);
    QCOMPARE(pane.selStart(), 8);
    QTest::keyClick(&pane, Qt::Key_Right);
    QCOMPARE(pane.selStart(), 9);
    QTest::keyClick(&pane, Qt::Key_Left);
    QTest::keyClick(&pane, Qt::Key_Left);
    QCOMPARE(pane.selStart(), 7);
    QTest::keyClick(&pane, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(&pane, Qt::Key_Right, Qt::ShiftModifier);
    // Two Shift+Right presses from 7 select "h" and "i", which lie on both sides of the first
    // break.
    QCOMPARE(pane.selText(), QStringLiteral("hi"));

    // Backspace at the start of a chunk and Delete at its end remove the
    // character beyond the break, never the break alone.
    const QTextBlock second = pane.document()->findBlockByNumber(1);
    QTextCursor c = pane.textCursor();
    // The caret sits at the start of the second block, offset 8, so Backspace must remove "h" at
    // offset 7.
    c.setPosition(second.position());
    pane.setTextCursor(c);
    QTest::keyClick(&pane, Qt::Key_Backspace);
    QCOMPARE(pane.text(), QStringLiteral("abcdefgijklmnopqrstuvwxyz"));
    c.setPosition(pane.document()->findBlockByNumber(1).position() - 1);  // the end of the first chunk
    pane.setTextCursor(c);
    QTest::keyClick(&pane, Qt::Key_Delete);
    QCOMPARE(pane.text(), QStringLiteral("abcdefgjklmnopqrstuvwxyz"));
    // Each Ctrl+Z takes back one of the two deletions.
    QTest::keyClick(&pane, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(&pane, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(pane.text(), Letters);
}

// With wrapping off, Home and End go to the ends of the whole line rather than of the chunk. From
// offset 25 the line starts at 5, after "top\r\n", and ends at 5 + 26 = 31.
void TestChunkedPane::homeAndEndOfTheLine()
{
    EditorPane pane;
    pane.setWrapping(false);
    pane.setText(QStringLiteral("top\r\n") + Letters + QStringLiteral("\r\nend"));
    pane.setSelStart(5 + 20);
    QTest::keyClick(&pane, Qt::Key_Home);
    QCOMPARE(pane.selStart(), 5);
    QTest::keyClick(&pane, Qt::Key_End);
    QCOMPARE(pane.selStart(), 5 + 26);
    QTest::keyClick(&pane, Qt::Key_Home, Qt::ShiftModifier);
    QCOMPARE(pane.selText(), Letters);
}

// Return inside a chunk inserts CR LF and puts the caret past both, at 14. Undo removes the typed
// "!" and the line break in separate steps.
void TestChunkedPane::lineBreakInAChunk()
{
    EditorPane pane;
    pane.setText(Letters);
    pane.setSelStart(12);
    QTest::keyClick(&pane, Qt::Key_Return);
    const QString broken = Letters.left(12) + QStringLiteral("\r\n") + Letters.mid(12);
    QCOMPARE(pane.text(), broken);
    QCOMPARE(pane.selStart(), 14);
    QTest::keyClicks(&pane, QStringLiteral("!"));
    QCOMPARE(pane.text(), Letters.left(12) + QStringLiteral("\r\n!") + Letters.mid(12));
    pane.undo();
    QCOMPARE(pane.text(), broken);
    pane.undo();
    QCOMPARE(pane.text(), Letters);
    pane.redo();
    QCOMPARE(pane.text(), broken);
}

// The selection of 12 from offset 2 covers the CR LF and 10 letters. The clipboard gets a single
// LF for the line break and nothing for the chunk break, and pasting at 0 puts a CR LF back.
void TestChunkedPane::copyLeavesBreaksOut()
{
    EditorPane pane;
    pane.setText(QStringLiteral("12\r\n") + Letters);
    pane.select(2, 12);
    pane.copy();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("\n") + Letters.left(10));
    pane.setSelStart(0);
    pane.paste();
    QCOMPARE(pane.text(), QStringLiteral("\r\n") + Letters.left(10) + QStringLiteral("12\r\n") + Letters);
}

void TestChunkedPane::wholeLinesUpToTheLimit()
{
    // Without a length set, lines stay whole up to the limit; one character
    // more cuts the line into chunks, in the same step as the keystroke.
    qunsetenv("VORNIC_CHUNK_LENGTH");
    // The pane is built while the variable is unset and keeps the default limit after it is set
    // again. This shows the setting is read at construction, and resetting it serves the tests
    // that follow.
    EditorPane pane;
    qputenv("VORNIC_CHUNK_LENGTH", QByteArray::number(Chunk));
    const QString line(linechunks::DefaultLineLimit, u'x');
    pane.setText(line + QStringLiteral("\r\n") + line);
    QCOMPARE(pane.document()->blockCount(), 2);
    pane.setSelStart(10);
    QTest::keyClicks(&pane, QStringLiteral("y"));
    const QString longer = line.left(10) + u'y' + line.mid(10);
    QCOMPARE(pane.text(), longer + QStringLiteral("\r\n") + line);
    // One block for the second line plus the chunks into which the first line, now one character
    // over the limit, is cut.
    QCOMPARE(pane.document()->blockCount(), 1 + (linechunks::DefaultLineLimit + 1 + 999) / linechunks::DefaultLength);
    pane.undo();
    QCOMPARE(pane.text(), line + QStringLiteral("\r\n") + line);
    QCOMPARE(pane.document()->blockCount(), 2);
}

// Rows cover the hook with and without wrapping, and with the unwrapped rows scrolled fully to the
// right.
void TestChunkedPane::hookStandsClearOfText_data()
{
    QTest::addColumn<bool>("wrap");
    QTest::addColumn<bool>("scrolled");
    QTest::newRow("unwrapped") << false << false;
    QTest::newRow("unwrapped, scrolled sideways") << false << true;
    QTest::newRow("wrapped") << true << false;
}

void TestChunkedPane::hookStandsClearOfText()
{
    QFETCH(bool, wrap);
    QFETCH(bool, scrolled);
    EditorPane pane;
    pane.setWrapping(wrap);
    // Narrow when unwrapped, so that the rows can be scrolled sideways until
    // their text meets the left edge of the text area.
    pane.resize(wrap ? 240 : 60, 160);
    // Thirty-two characters fill four chunks, so every block after the first continues a line and
    // must show a hook.
    pane.setText(QString(4 * Chunk, u'u'));
    pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pane));
    if (scrolled) {
        QScrollBar *sideways = pane.horizontalScrollBar();
        QVERIFY(sideways->maximum() > 0);
        sideways->setValue(sideways->maximum());
    }
    // Pixels that differ from the Base colour count as ink.
    const QImage shot = pane.grab().toImage();
    const QRgb base = pane.palette().color(QPalette::Base).rgb();
    const int textLeft = pane.viewport()->geometry().left();
    // Each row of a continued chunk shows its hook left of the text area,
    // with a clear gap before the text, which may start right at its edge.
    for (QTextBlock b = pane.document()->firstBlock().next(); b.isValid(); b = b.next()) {
        // cursorRect is in viewport coordinates; adding the viewport's position moves it into the
        // pane coordinates of the grabbed image.
        const QRect row = pane.cursorRect(QTextCursor(b)).translated(pane.viewport()->pos());
        // Finds the rightmost ink in the row between the left of the contents and the text area;
        // it stays -1 when the row has none.
        int inkRight = -1;
        for (int y = row.top(); y <= row.bottom(); ++y)
            for (int x = pane.contentsRect().left(); x < textLeft; ++x)
                if (shot.pixel(x, y) != base)
                    inkRight = std::max(inkRight, x);
        QVERIFY2(inkRight >= 0, "no hook");
        // At least 3 columns of background must lie between the hook's last ink and the first
        // column of the text area.
        QVERIFY2(textLeft - 1 - inkRight >= 3,
                 qPrintable(QStringLiteral("hook ends at %1, text starts at %2").arg(inkRight).arg(textLeft)));
    }
}

QTEST_MAIN(TestChunkedPane)
#include "tst_chunkedpane.moc"
