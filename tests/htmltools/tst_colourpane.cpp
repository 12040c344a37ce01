// Colouring a live editor pane: looks only, no undo entry, no Modified flag;
// colours that stay with their characters while the user types; plain colour
// text; smart colour; the short-selection rule; Esc.
#include "../testsupport.h"
#include "shownformat.h"

#include "htmltools/colouringactions.h"
#include "htmltools/colourlayer.h"
#include "htmltools/colourrunner.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextLayout>
#include <QtTest>

namespace {

const QColor Blue(0, 0, 255);
const QColor Green(0, 128, 0);
const QColor Red(255, 0, 0);
const QColor Purple(192, 0, 192);
const QColor Black(0, 0, 0);

QColor shownColour(EditorPane *pane, int offset)
{
    const QTextCharFormat f = shownFormat(pane, offset);
    return f.hasProperty(QTextFormat::ForegroundBrush) ? f.foreground().color() : QColor();
}

/// Colour of each character of \a text found in the pane, by the kind letters
/// T(ag), C(ontainer), E(rror), M (comment), N(ormal), - (none); a line break,
/// which shows no colour, as |.
QString colourLetters(EditorPane *pane, const QString &text)
{
    const int from = int(pane->text().indexOf(text));
    QString out;
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r' || text[i] == u'\n') {
            out += u'|';
            continue;
        }
        const QColor c = shownColour(pane, from + i);
        out += c == Blue ? u'T' : c == Green ? u'C' : c == Red ? u'E' : c == Purple ? u'M' : c == Black ? u'N' : u'-';
    }
    return out;
}

}  // namespace

class TestColourPane : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void colourTextChangesOnlyTheLooks();
    void typingKeepsColoursInPlace();
    void editsAcrossLines();
    void linesJoinedAndSplit_data();
    void linesJoinedAndSplit();
    void linesScrolledIntoView_data();
    void linesScrolledIntoView();
    void plainColourText();
    void shortSelectionRule();
    void smartColour();
    void escapeCancels();
    void rewrittenPageShowsPlain_data();
    void rewrittenPageShowsPlain();

private:
    std::unique_ptr<Application> m_app;
};

void TestColourPane::init() { m_app = testsupport::makeApp(); }

void TestColourPane::cleanup() { m_app.reset(); }

void TestColourPane::colourTextChangesOnlyTheLooks()
{
    DocumentWindow *doc = testsupport::newDocumentWithText(
        *m_app, QStringLiteral("<!-- c --><P ALIGN=\"LEFT\">Hi <B x<I>there</I>\r\n<P>second line"));
    EditorPane *pane = doc->currentPane();
    pane->setFocus();
    pane->moveCursor(QTextCursor::End);
    QTest::keyClicks(pane, QStringLiteral("!"));  // one undo step, then a saved state
    doc->clearModified();
    const int undoSteps = pane->document()->availableUndoSteps();
    const QString text = pane->text();
    int changes = 0;
    connect(pane, &QPlainTextEdit::textChanged, this, [&] { ++changes; });

    m_app->runCommand(QStringLiteral("COLTEXT"));

    QVERIFY(!doc->isModified());
    QCOMPARE(pane->document()->availableUndoSteps(), undoSteps);
    QCOMPARE(pane->text(), text);
    QVERIFY(!pane->document()->isModified() || changes == 0);
    QVERIFY(!m_app->state().colouringBusy);
    QVERIFY(!QGuiApplication::overrideCursor());
    QCOMPARE(colourLetters(pane, QStringLiteral("<!-- c -->")), QStringLiteral("MMMMMMMMMM"));
    QCOMPARE(colourLetters(pane, QStringLiteral("<P ALIGN=\"LEFT\">Hi")), QStringLiteral("TTTTTTTTTCCCCCCTNN"));
    QCOMPARE(colourLetters(pane, QStringLiteral("<B x<I>there</I>")), QStringLiteral("EEEETTTNNNNNTTTT"));
    QCOMPARE(colourLetters(pane, QStringLiteral("<P>second")), QStringLiteral("TTTNNNNNN"));

    // Undo still undoes the typing, not the colouring.
    pane->undo();
    QVERIFY(!pane->text().endsWith(u'!'));
}

void TestColourPane::typingKeepsColoursInPlace()
{
    DocumentWindow *doc = testsupport::newDocumentWithText(*m_app, QStringLiteral("<B>bold</B> and \"q\" end"));
    EditorPane *pane = doc->currentPane();
    m_app->runCommand(QStringLiteral("COLTEXT"));
    pane->setFocus();

    // After the ">" of <B>: the new characters take the tag colour.
    pane->setSelStart(3);
    QTest::keyClicks(pane, QStringLiteral("xy"));
    QCOMPARE(pane->text(), QStringLiteral("<B>xybold</B> and \"q\" end"));
    QCOMPARE(colourLetters(pane, QStringLiteral("<B>xybold</B>")), QStringLiteral("TTTTTNNNNTTTT"));
    QVERIFY(doc->isModified());

    // Inside the quoted value: Container; the text after keeps its colours in place.
    pane->setSelStart(int(pane->text().indexOf(u'q')));
    QTest::keyClicks(pane, QStringLiteral("zz"));
    QCOMPARE(colourLetters(pane, QStringLiteral("and \"zzq\" end")), QStringLiteral("NNNNCCCCCNNNN"));

    // Deleting takes the characters' colours with them.
    pane->setSelStart(0);
    QTest::keyClick(pane, Qt::Key_Delete);
    QCOMPARE(colourLetters(pane, QStringLiteral("B>xyb")), QStringLiteral("TTTTN"));

    // Replacing a selection: the new text takes the colour of the character before it.
    pane->select(int(pane->text().indexOf(QLatin1String("bold"))), 4);
    QTest::keyClicks(pane, QStringLiteral("W"));
    QCOMPARE(colourLetters(pane, QStringLiteral("xyW</B>")), QStringLiteral("TTTTTTT"));
}

void TestColourPane::editsAcrossLines()
{
    DocumentWindow *doc =
        testsupport::newDocumentWithText(*m_app, QStringLiteral("<P>one</P>\r\n<A HREF=\"x\">two</A>\r\nthree"));
    EditorPane *pane = doc->currentPane();
    m_app->runCommand(QStringLiteral("COLTEXT"));
    pane->setFocus();

    // Enter inside a tag splits its colours over two lines.
    pane->setSelStart(int(pane->text().indexOf(QLatin1String("HREF"))));
    QTest::keyClick(pane, Qt::Key_Return);
    QCOMPARE(pane->text().count(QLatin1String("\r\n")), 3);
    QCOMPARE(colourLetters(pane, QStringLiteral("<A \r\nHREF=\"x\">two")), QStringLiteral("TTT||TTTTTCCCTNNN"));
    // The line break inside the tag has the tag's colour, so a line start there does too.
    QTest::keyClicks(pane, QStringLiteral("Q"));
    QCOMPARE(colourLetters(pane, QStringLiteral("QHREF")), QStringLiteral("TTTTT"));
    QTest::keyClick(pane, Qt::Key_Backspace);

    // Backspace joins the lines again.
    QTest::keyClick(pane, Qt::Key_Backspace);
    QCOMPARE(colourLetters(pane, QStringLiteral("<A HREF=\"x\">two</A>")), QStringLiteral("TTTTTTTTCCCTNNNTTTT"));

    // A pasted block of lines takes the colour of the character before it.
    pane->setSelStart(int(pane->text().indexOf(QLatin1String("one"))));
    pane->insertPlainText(QStringLiteral("a\nb\nc"));
    QCOMPARE(colourLetters(pane, QStringLiteral("<P>a\r\nb\r\ncone</P>")), QStringLiteral("TTTT||T||TNNNTTTT"));

    // Undo and redo of the paste keep the rest in place.
    pane->undo();
    QCOMPARE(colourLetters(pane, QStringLiteral("<P>one</P>")), QStringLiteral("TTTNNNTTTT"));
    QCOMPARE(colourLetters(pane, QStringLiteral("three")), QStringLiteral("NNNNN"));

    // A new text drops the colours.
    m_app->state().colouringBusy = true;
    pane->setText(QStringLiteral("<P>fresh"));
    m_app->state().colouringBusy = false;
    QCOMPARE(colourLetters(pane, QStringLiteral("<P>fresh")), QStringLiteral("--------"));

    // So does replacing everything by typing.
    m_app->runCommand(QStringLiteral("COLTEXT"));
    pane->selectAll();
    QTest::keyClicks(pane, QStringLiteral("abcd"));
    QCOMPARE(colourLetters(pane, QStringLiteral("abcd")), QStringLiteral("----"));
}

void TestColourPane::linesJoinedAndSplit_data()
{
    // Each edit on "<P>one</P>|(empty)|<!-- c -->|"q" <B>b</B>|(empty)|end":
    // text removed from \a from for \a length offsets, then \a breaks line
    // breaks typed there. Lines come and go at their starts, their ends,
    // next to empty lines and many at once.
    QTest::addColumn<QString>("start");  // the text the edit starts at
    QTest::addColumn<int>("shift");      // ... this many offsets after its start
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("breaks");
    QTest::newRow("enter at a line start") << QStringLiteral("<!--") << 0 << 0 << 1;
    QTest::newRow("enter at a line end") << QStringLiteral("\r\n\r\n<!--") << 0 << 0 << 1;
    QTest::newRow("enter inside a line") << QStringLiteral("<B>") << 1 << 0 << 1;
    QTest::newRow("two breaks at a line start") << QStringLiteral("\"q\"") << 0 << 0 << 2;
    QTest::newRow("an empty line's break") << QStringLiteral("\r\n<!--") << 0 << 2 << 0;
    QTest::newRow("the break before an empty line") << QStringLiteral("\r\n\r\n<!--") << 0 << 2 << 0;
    QTest::newRow("lines from a line start") << QStringLiteral("<!--") << 0 << 15 << 0;
    QTest::newRow("lines from inside a line") << QStringLiteral("one") << 1 << 20 << 0;
    QTest::newRow("lines from inside a line, retyped") << QStringLiteral("one") << 1 << 20 << 2;
    QTest::newRow("lines from an empty line") << QStringLiteral("\r\nend") << -2 << 5 << 0;
}

void TestColourPane::linesJoinedAndSplit()
{
    QFETCH(QString, start);
    QFETCH(int, shift);
    QFETCH(int, length);
    QFETCH(int, breaks);
    const QString page = QStringLiteral("<P>one</P>\r\n\r\n<!-- c -->\r\n\"q\" <B>b</B>\r\n\r\nend");
    DocumentWindow *doc = testsupport::newDocumentWithText(*m_app, page);
    EditorPane *pane = doc->currentPane();
    m_app->runCommand(QStringLiteral("COLTEXT"));
    pane->setFocus();
    const QString before = colourLetters(pane, page);
    const int from = int(page.indexOf(start)) + shift;

    pane->select(from, length);
    if (length > 0)
        QTest::keyClick(pane, Qt::Key_Delete);
    for (int i = 0; i < breaks; ++i)
        QTest::keyClick(pane, Qt::Key_Return);
    // The text around the edit keeps its looks; typed line breaks show none.
    const QString typed = QStringLiteral("\r\n").repeated(breaks);
    QCOMPARE(pane->text(), page.left(from) + typed + page.mid(from + length));
    QCOMPARE(colourLetters(pane, pane->text()), before.left(from) + QString(typed.size(), u'|') + before.mid(from + length));

    // Undone, as before outside the text the edit removed.
    while (pane->text() != page && pane->document()->isUndoAvailable())
        pane->undo();
    QCOMPARE(pane->text(), page);
    const QString undone = colourLetters(pane, page);
    QCOMPARE(undone.left(from), before.left(from));
    QCOMPARE(undone.mid(from + length), before.mid(from + length));
}

void TestColourPane::linesScrolledIntoView_data()
{
    QTest::addColumn<bool>("wordWrap");
    QTest::newRow("wrapping pane") << true;
    QTest::newRow("unwrapped pane") << false;
}

void TestColourPane::linesScrolledIntoView()
{
    // Lines far below the view get their colours when they come into view.
    QFETCH(bool, wordWrap);
    m_app->state().settings.wordWrap = wordWrap;
    QString text;
    for (int i = 0; i < 2000; ++i)
        text += QStringLiteral("<P>line %1</P>\r\n").arg(i);
    text += QStringLiteral("<B>last</B>");
    DocumentWindow *doc = testsupport::newDocumentWithText(*m_app, text);
    EditorPane *pane = doc->currentPane();
    m_app->runCommand(QStringLiteral("COLTEXT"));
    QVERIFY2(shownColour(pane, int(text.indexOf(QLatin1String("<B>last")))) != Blue,
             "the last line must start out of view");
    pane->moveCursor(QTextCursor::End);
    pane->ensureCursorVisible();
    pane->viewport()->repaint();
    QCOMPARE(colourLetters(pane, QStringLiteral("<B>last</B>")), QStringLiteral("TTTNNNNTTTT"));
    QCOMPARE(colourLetters(pane, QStringLiteral("<P>line 1999</P>")), QStringLiteral("TTTNNNNNNNNNTTTT"));
    QVERIFY(!doc->isModified());  // showing colours is no change either
    QCOMPARE(pane->document()->availableUndoSteps(), 0);
}

void TestColourPane::plainColourText()
{
    DocumentWindow *doc = testsupport::newDocumentWithText(*m_app, QStringLiteral("<b>x</b> \"y\""));
    EditorPane *pane = doc->currentPane();
    m_app->state().settings.smartColour = true;
    m_app->colourRunner().smartColour();
    QVERIFY(shownFormat(pane, 0).fontWeight() == QFont::Bold);
    pane->select(2, 3);
    m_app->runCommand(QStringLiteral("PLAINTEXT"));
    QCOMPARE(colourLetters(pane, QStringLiteral("<b>x</b> \"y\"")), QStringLiteral("NNNNNNNNNNNN"));
    QVERIFY(shownFormat(pane, 0).fontWeight() != QFont::Bold);
    QCOMPARE(pane->selStart(), 2);
    QCOMPARE(pane->selLength(), 3);
    QVERIFY(!doc->isModified());
    QVERIFY(!m_app->state().colouringBusy);
}

void TestColourPane::shortSelectionRule()
{
    const QString text = QStringLiteral("<P>aaaa</P><B>bbbbbbbb</B><I>c</I>");
    DocumentWindow *doc = testsupport::newDocumentWithText(*m_app, text);
    EditorPane *pane = doc->currentPane();

    // 9 characters: the whole text, selection restored.
    pane->select(11, 9);
    m_app->runCommand(QStringLiteral("COLTEXT"));
    QCOMPARE(colourLetters(pane, text), QStringLiteral("TTTNNNNTTTTTTTNNNNNNNNTTTTTTTNTTTT"));
    QCOMPARE(pane->selStart(), 11);
    QCOMPARE(pane->selLength(), 9);

    // 10 characters after a plain run: only that range, caret at its start;
    // the "<" just past the range is not found.
    m_app->runCommand(QStringLiteral("PLAINTEXT"));
    pane->select(11, 10);
    m_app->runCommand(QStringLiteral("COLTEXT"));
    QCOMPARE(colourLetters(pane, text), QStringLiteral("NNNNNNNNNNNTTTNNNNNNNNNNNNNNNNNNNN"));
    QCOMPARE(pane->selStart(), 11);
    QCOMPARE(pane->selLength(), 0);
}

void TestColourPane::smartColour()
{
    DocumentWindow *doc = testsupport::newDocumentWithText(*m_app, QStringLiteral("a <b>word</b> <i>it</i> z"));
    EditorPane *pane = doc->currentPane();
    pane->select(1, 2);
    m_app->colourRunner().smartColour();
    for (int i = 0; i < pane->textLength(); ++i) {
        const QTextCharFormat f = shownFormat(pane, i);
        QCOMPARE(f.fontWeight() == QFont::Bold, i >= 2 && i < 13);
        QCOMPARE(f.fontItalic(), i >= 14 && i < 23);
    }
    QCOMPARE(colourLetters(pane, QStringLiteral("<b>word</b>")), QStringLiteral("TTTNNNNTTTT"));
    QCOMPARE(pane->selStart(), 1);
    QCOMPARE(pane->selLength(), 0);
    QVERIFY(!doc->isModified());
}

void TestColourPane::escapeCancels()
{
    DocumentWindow *doc = testsupport::newDocumentWithText(*m_app, QStringLiteral("x <P>a</P> \"q\" <B>b</B>"));
    EditorPane *pane = doc->currentPane();
    pane->setFocus();
    pane->setSelStart(3);
    // Esc arrives while the run lets events run: the tag pass stops at its next step.
    QCoreApplication::postEvent(pane, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    QCoreApplication::postEvent(pane, new QKeyEvent(QEvent::KeyPress, Qt::Key_Z, Qt::NoModifier, QStringLiteral("Z")));
    m_app->runCommand(QStringLiteral("COLTEXT"));
    QCOMPARE(colourLetters(pane, QStringLiteral("<P>a</P> \"q\"")), QStringLiteral("NNNNNNNNNNNN"));
    QVERIFY(!m_app->state().colouringBusy);
    QVERIFY(!m_app->state().colouringCancel);
    QVERIFY(!QGuiApplication::overrideCursor());
    // The selection stays on the last coloured range (here the reset range).
    QCOMPARE(pane->selStart(), 0);
    QCOMPARE(pane->selLength(), pane->textLength());
    // A key typed meanwhile does not land on that selection.
    QCoreApplication::processEvents();
    QVERIFY(!pane->text().contains(u'Z'));
    QVERIFY(!doc->isModified());
}

QTEST_MAIN(TestColourPane)
void TestColourPane::rewrittenPageShowsPlain_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("upper") << QStringLiteral("ALL}UPPER");
    QTest::newRow("slashes") << QStringLiteral("ALL}SLASH");
    QTest::newRow("replace all") << QStringLiteral("REPLACE}!!ASK!!");
}

void TestColourPane::rewrittenPageShowsPlain()
{
    // The rewrite changes pieces far apart: the text between them must not
    // take the comment's colour, and the page shows plain afterwards, also
    // once the rewrite is undone.
    QFETCH(QString, command);
    DocumentWindow *doc = testsupport::newDocumentWithText(
        *m_app, QStringLiteral("<!-- c:\\a --><BODY>\r\n<A HREF=\"x\">Link</A>\r\n<b>bold\\</b>"));
    EditorPane *pane = doc->currentPane();
    m_app->runCommand(QStringLiteral("COLTEXT"));
    QCOMPARE(colourLetters(pane, QStringLiteral("<BODY>")), QStringLiteral("TTTTTT"));
    m_app->messages().queueAnswer(QMessageBox::Ok);
    m_app->messages().queueAnswer(QMessageBox::No);
    m_app->dialogs().setScript([](QDialog &d) {  // the Replace dialog: every "a" on all three lines
        d.findChild<QComboBox *>(QStringLiteral("cboFind"))->setEditText(QStringLiteral("a"));
        d.findChild<QLineEdit *>(QStringLiteral("txtReplace"))->setText(QStringLiteral("e"));
        d.findChild<QPushButton *>(QStringLiteral("cmdReplaceAll"))->click();
        return d.result();
    });
    m_app->runCommand(command);
    QVERIFY(pane->text() != QStringLiteral("<!-- c:\\a --><BODY>\r\n<A HREF=\"x\">Link</A>\r\n<b>bold\\</b>"));
    const QString plain = QString(pane->text().size(), u'-');
    auto shown = [&] {
        QString out;
        for (int i = 0; i < pane->text().size(); ++i)
            out += shownColour(pane, i).isValid() ? u'x' : u'-';
        return out;
    };
    QCOMPARE(shown(), plain);
    pane->undo();
    QCOMPARE(shown(), plain);
}

#include "tst_colourpane.moc"
