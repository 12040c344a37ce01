// The editing aids other than colour as you type, through real panes: line
// numbers, the matching tag shown, tag completion, and the View menu's
// "Editing Aids" items that turn them on and off.
#include "../testsupport.h"

#include "htmltools/dictionaries.h"
#include "htmltools/matchingtag.h"
#include "htmltools/tagcompleter.h"
#include "options/editingaidsettings.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QMenu>
#include <QTextBlock>
#include <QtTest>

namespace {

/// The extra selections of \a pane as "start-end" in CR LF offsets.
QStringList shownSelections(EditorPane *pane)
{
    QStringList out;
    // Each selection's start and end go through offsetFromPosition, so a line break counts as two
    // characters, just as in the test's own strings.
    for (const QTextEdit::ExtraSelection &s : pane->extraSelections())
        out << QStringLiteral("%1-%2").arg(pane->offsetFromPosition(s.cursor.selectionStart()))
                   .arg(pane->offsetFromPosition(s.cursor.selectionEnd()));
    return out;
}

}  // namespace

// Each test gets a fresh Application and an emptied user store, which is cleared again in cleanup.
// This way an aid turned on in one test cannot reach the next through saved settings.
class TestEditingAids : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        testsupport::clearUserStore();
        m_app = testsupport::makeApp();
    }
    void cleanup()
    {
        m_app.reset();
        testsupport::clearUserStore();
    }
    void lineNumbers();
    void matchingTag_data();
    void matchingTag();
    void matchingTagGivesUpBeyondItsReach();
    void completion_data();
    void completion();
    void completionNeverOpensForCommands();
    void completionOpensUnderTheCaret();
    void viewMenuTurnsAidsOnAndOff();

private:
    // Sets one EditingAidSettings flag through a member pointer, then calls change with the user
    // store. That call is what makes open panes react, and it also saves the value, which
    // lineNumbers reads back.
    void turnOn(bool EditingAidSettings::*aid, bool on = true)
    {
        auto &aids = m_app->state().part<EditingAidSettings>();
        aids.*aid = on;
        aids.change(m_app->userStore());
    }
    std::unique_ptr<Application> m_app;
};

void TestEditingAids::lineNumbers()
{
    // A line longer than the line limit is shown in chunks: one number.
    const QString longLine = QString(6000, u'x');
    // A 6000-character line is longer than the line limit, so this document gets chunks and the
    // pane has a margin strip even with line numbers off.
    DocumentWindow *doc =
        testsupport::newDocumentWithText(*m_app, QStringLiteral("one\r\ntwo\r\n") + longLine + QStringLiteral("\r\nfour"));
    EditorPane *pane = doc->currentPane();
    // The chunk strip's width is the baseline: the line-number margin must exceed it, and turning
    // numbers off must return to exactly this value.
    const int plainMargin = pane->viewport()->geometry().left();  // the chunk hook's strip only
    QVERIFY(pane->hasChunks());
    turnOn(&EditingAidSettings::lineNumbers);
    QVERIFY(pane->lineNumbers());
    QVERIFY(pane->viewport()->geometry().left() > plainMargin);
    QTextBlock b = pane->document()->firstBlock();
    QStringList numbers;
    // Continuation blocks of a chunked line print "-" instead of a number.
    for (; b.isValid(); b = b.next())
        numbers << (pane->isContinuation(b.position()) ? QStringLiteral("-") : QString::number(pane->lineNumberAt(b.position())));
    // The long line takes six blocks, its first chunk numbered 3 and five continuations, yet the
    // fourth source line is still numbered 4.
    QCOMPARE(numbers.join(u' '), QStringLiteral("1 2 3 - - - - - 4"));
    QCOMPARE(pane->lineNumberAt(pane->document()->lastBlock().position() - 2), 3);

    turnOn(&EditingAidSettings::lineNumbers, false);
    QVERIFY(!pane->lineNumbers());
    QCOMPARE(pane->viewport()->geometry().left(), plainMargin);

    // Without chunks and without numbers the pane has no margin at all.
    DocumentWindow *small = testsupport::newDocumentWithText(*m_app, QStringLiteral("a\r\nb"));
    const int none = small->currentPane()->viewport()->geometry().left();
    turnOn(&EditingAidSettings::lineNumbers);
    QVERIFY(small->currentPane()->viewport()->geometry().left() > none);
    // Reading the store back shows the change was saved: line numbers are on and colour as you
    // type is still off.
    EditingAidSettings stored;
    stored.load(m_app->userStore());
    QVERIFY(stored.lineNumbers && !stored.colourAsYouType);
}

void TestEditingAids::matchingTag_data()
{
    QTest::addColumn<QString>("caretBefore");  // the caret goes before the first occurrence of this
    QTest::addColumn<int>("shift");            // ... and this many characters on
    QTest::addColumn<QStringList>("shown");    // extra selections (CR LF offsets)
    QTest::addColumn<bool>("error");

    // "<B>a <B>b</B>\r\n</B> <I>x"  (offsets: 0 <B>, 5 <B>, 9 </B>, 15 </B>, 20 <I>)
    QTest::newRow("in the start tag's name") << "<B>a" << 1 << QStringList{"0-3", "15-19"} << false;
    // Shift 0 puts the caret before '<' and shift 3 puts it after '>'. Both positions still count
    // as inside the start tag.
    QTest::newRow("just before its <") << "<B>a" << 0 << QStringList{"0-3", "15-19"} << false;
    QTest::newRow("after its >") << "<B>a" << 3 << QStringList{"0-3", "15-19"} << false;
    // From an end tag, the end tag is listed first and then its partner. The inner </B> at 9 pairs
    // with the <B> at 5, not with the one at 0.
    QTest::newRow("inner pair, from the end tag") << "</B>\r\n" << 2 << QStringList{"9-13", "5-8"} << false;
    QTest::newRow("outer end tag on the next line") << "</B> <I>" << 3 << QStringList{"15-19", "0-3"} << false;
    // The lone <I> marks only itself, with the error tint instead of the pair colour.
    QTest::newRow("unmatched") << "<I>" << 1 << QStringList{"20-23"} << true;
    // "a <B>" starts at 3, and shift 1 gives 4, between "a" and the blank. That is outside any
    // tag, so nothing is shown.
    QTest::newRow("in text") << "a <B>" << 1 << QStringList{} << false;
}

void TestEditingAids::matchingTag()
{
    QFETCH(QString, caretBefore);
    QFETCH(int, shift);
    QFETCH(QStringList, shown);
    QFETCH(bool, error);
    const QString text = QStringLiteral("<B>a <B>b</B>\r\n</B> <I>x");
    DocumentWindow *doc = testsupport::newDocumentWithText(*m_app, text);
    EditorPane *pane = doc->currentPane();
    // The caret goes to the end first, with the aid still off, so the test starts from a known
    // empty state.
    pane->setSelStart(int(text.size()));
    QVERIFY(pane->extraSelections().isEmpty());  // off by default
    turnOn(&EditingAidSettings::showMatchingTag);
    pane->setSelStart(int(text.indexOf(caretBefore)) + shift);
    QCOMPARE(shownSelections(pane), shown);
    if (!shown.isEmpty()) {
        const QColor background = pane->extraSelections().constFirst().format.background().color();
        // Only the first selection's background is checked. A pair must use PairBackground
        // exactly, and an error must use something else.
        QCOMPARE(background == QColor::fromRgb(MatchingTag::PairBackground), !error);
        QCOMPARE(background.green() < 200 && background.blue() > 150, error);  // a tint of the error colour (red)
    }
    // The marks are extra selections only, so the document stays unmodified.
    QVERIFY(!doc->isModified());
    // Moving into plain text takes the marks away.
    pane->setSelStart(int(text.size()));
    QVERIFY(pane->extraSelections().isEmpty());
}

// Reach + 10 filler characters separate the tags, so neither direction finds the partner and
// nothing is shown. An unmatched <P> is not flagged as an error either while more than Reach
// characters follow it.
void TestEditingAids::matchingTagGivesUpBeyondItsReach()
{
    const QString filler = QString(MatchingTag::Reach + 10, u'a');
    const QString text = QStringLiteral("<DIV>") + filler + QStringLiteral("</DIV> <P>") + filler;
    DocumentWindow *doc = testsupport::newDocumentWithText(*m_app, text);
    EditorPane *pane = doc->currentPane();
    turnOn(&EditingAidSettings::showMatchingTag);
    pane->setSelStart(2);  // the partner lies beyond the reach: nothing shown
    QVERIFY(pane->extraSelections().isEmpty());
    pane->setSelStart(int(text.indexOf(QLatin1String("<P>"))) + 1);  // unmatched, but more text than the reach follows
    QVERIFY(pane->extraSelections().isEmpty());
    pane->setSelStart(int(text.indexOf(QLatin1String("</DIV>"))) + 2);  // the start tag is beyond the reach too
    QVERIFY(pane->extraSelections().isEmpty());
}

void TestEditingAids::completion_data()
{
    QTest::addColumn<QString>("before");  // the text already there, the caret at its end
    QTest::addColumn<QString>("keys");    // typed one by one; "\t" Tab, "\n" Enter, "\x1b" Esc
    QTest::addColumn<bool>("uppercase");
    QTest::addColumn<QString>("first");   // the first name offered after the keys ("" none shown)
    QTest::addColumn<QString>("after");   // the text then

    // Enter accepts the first offered name and writes it in the case chosen by uppercaseTags.
    QTest::newRow("tag, Enter") << "" << "<ta\n" << false << "" << "<table";
    QTest::newRow("tag, Tab, upper case") << "" << "<ta\t" << true << "" << "<TABLE";
    // Names are offered without brackets, in lower case when uppercaseTags is off. "<t" shows
    // table first, while "<tb" narrows the list to tbody.
    QTest::newRow("typing narrows") << "" << "<t" << false << "table" << "<t";
    QTest::newRow("typing on") << "" << "<tb" << false << "tbody" << "<tb";
    QTest::newRow("no match closes") << "" << "<tx" << false << "" << "<tx";
    QTest::newRow("a < alone offers nothing") << "" << "<" << false << "" << "<";
    QTest::newRow("Esc closes, nothing inserted") << "" << "<ta\x1b" << false << "" << "<ta";
    QTest::newRow("Enter after Esc is a line break") << "" << "<ta\x1b\n" << false << "" << "<ta\r\n";
    // After "</" the innermost open tag is offered first. Here that is LI, since the later <BR>
    // has no end tag in the dictionary.
    QTest::newRow("end tag: innermost open first") << "<UL><LI>one</LI><LI>two<BR>" << "</" << true << "LI"
                                                   << "<UL><LI>one</LI><LI>two<BR></";
    // Accepting an end tag inserts its name together with the closing >.
    QTest::newRow("end tag inserted with its >") << "<ul><li>one</li>\r\n<p>x" << "</\n" << false << ""
                                                 << "<ul><li>one</li>\r\n<p>x</p>";
    // Once </li> has closed the inner tag, ul is the innermost open one.
    QTest::newRow("end tag after the inner one closed") << "<ul><li>one</li>" << "</\n" << false << ""
                                                        << "<ul><li>one</li></ul>";
    // A blank inside an unfinished tag starts attribute completion, and "cl" offers CLASS= ahead
    // of CLEAR=.
    QTest::newRow("attribute after a blank") << "<p" << " cl" << false << "class=" << "<p cl";
    QTest::newRow("attribute inserted") << "<P" << " cla\t" << true << "" << "<P CLASS=";
    // A blank inside a quoted value, or after a tag's >, offers no attributes.
    QTest::newRow("no attribute inside a quoted value") << "<p title=\"a" << " " << false << "" << "<p title=\"a ";
    QTest::newRow("no attribute outside a tag") << "<p>a" << " " << false << "" << "<p>a ";
}

void TestEditingAids::completion()
{
    QFETCH(QString, before);
    QFETCH(QString, keys);
    QFETCH(bool, uppercase);
    QFETCH(QString, first);
    QFETCH(QString, after);
    Dictionaries &d = m_app->state().part<Dictionaries>();
    // A small dictionary replaces the loaded one so that the offers are predictable.
    d.tags = QStringList{"<TABLE>,</TABLE>", "<TBODY>,</TBODY>", "<LI>,</LI>", "<UL>,</UL>", "<BR>", "<P>,</P>"};
    d.attributes = QStringList{"CLASS=", "CLEAR=", "ALIGN="};
    m_app->state().settings.uppercaseTags = uppercase;
    turnOn(&EditingAidSettings::completeTags);
    DocumentWindow *doc = testsupport::newDocumentWithText(*m_app, before);
    EditorPane *pane = doc->currentPane();
    pane->setFocus();
    pane->moveCursor(QTextCursor::End);
    // Tab, Enter and Esc are sent as key clicks, and every other character is typed as text.
    for (const QChar key : keys) {
        if (key == u'\t')
            QTest::keyClick(pane, Qt::Key_Tab);
        else if (key == u'\n')
            QTest::keyClick(pane, Qt::Key_Return);
        else if (key == u'\x1b')
            QTest::keyClick(pane, Qt::Key_Escape);
        else
            QTest::keyClicks(pane, QString(key));
    }
    QCompleter *completer = TagCompleter::existing(pane)->completer();
    const bool shown = completer->popup()->isVisible();
    // A hidden pop-up compares as the empty string, which is how rows with no offer write "first".
    QCOMPARE(shown ? completer->popup()->currentIndex().data().toString() : QString(), first);
    QCOMPARE(pane->text(), after);
}

// Text that arrives through the TYPE} command does not open the pop-up, even with completion on.
// With completion off, a typed key opens nothing, and Enter is a plain line break stored as CR LF.
void TestEditingAids::completionNeverOpensForCommands()
{
    m_app->state().part<Dictionaries>().tags = QStringList{"<TABLE>,</TABLE>"};
    turnOn(&EditingAidSettings::completeTags);
    DocumentWindow *doc = testsupport::newDocumentWithText(*m_app, QString());
    EditorPane *pane = doc->currentPane();
    pane->setFocus();
    m_app->runCommand(QStringLiteral("TYPE}<ta"));
    QCOMPARE(pane->text(), QStringLiteral("<ta"));
    QVERIFY(!TagCompleter::existing(pane)->completer()->popup()->isVisible());
    // Off, a key opens nothing either.
    turnOn(&EditingAidSettings::completeTags, false);
    QTest::keyClicks(pane, QStringLiteral("b"));
    QVERIFY(!TagCompleter::existing(pane)->completer()->popup()->isVisible());
    QTest::keyClick(pane, Qt::Key_Return);
    QCOMPARE(pane->text(), QStringLiteral("<tab\r\n"));
}

void TestEditingAids::completionOpensUnderTheCaret()
{
    // With the line numbers' margin the text area starts well right of the pane.
    m_app->state().part<Dictionaries>().tags = QStringList{"<TABLE>,</TABLE>"};
    turnOn(&EditingAidSettings::lineNumbers);
    turnOn(&EditingAidSettings::completeTags);
    DocumentWindow *doc = testsupport::newDocumentWithText(*m_app, QStringLiteral("some text "));
    // The main window is shown so that the pop-up's position and mapToGlobal give real screen
    // coordinates.
    m_app->mainWindow()->show();
    EditorPane *pane = doc->currentPane();
    pane->setFocus();
    pane->moveCursor(QTextCursor::End);
    QTest::keyClicks(pane, QStringLiteral("<t"));
    QWidget *popup = TagCompleter::existing(pane)->completer()->popup();
    QVERIFY(popup->isVisible());
    const QPoint caret = pane->viewport()->mapToGlobal(pane->cursorRect().bottomLeft());
    // The pop-up's x must be within 2 pixels of the caret's bottom-left on screen, so the
    // line-number margin has to be included when placing it.
    QVERIFY2(std::abs(popup->x() - caret.x()) <= 2,
             qPrintable(QStringLiteral("pop-up at %1, caret at %2").arg(popup->x()).arg(caret.x())));
}

void TestEditingAids::viewMenuTurnsAidsOnAndOff()
{
    DocumentWindow *doc = testsupport::newDocumentWithText(*m_app, QStringLiteral("<B>x</B>"));
    QMenu *aidsMenu = nullptr;
    for (QMenu *menu : doc->menus())
        for (QAction *a : menu->actions())
            if (a->menu() && a->text() == QLatin1String("Editing &Aids"))
                aidsMenu = a->menu();
    QVERIFY(aidsMenu);
    QStringList captions;
    for (QAction *a : aidsMenu->actions())
        captions << a->text().remove(u'&');
    QCOMPARE(captions, (QStringList{"Colour As You Type", "Line Numbers", "Show Matching Tag", "Complete Tags"}));
    QAction *numbers = aidsMenu->actions().at(1);
    // The menu's checks are read only after aboutToShow, which is emitted by hand because the menu
    // is never opened.
    emit aidsMenu->aboutToShow();
    QVERIFY(!numbers->isChecked());
    numbers->trigger();
    // Pending events are handled before the pane is checked.
    QCoreApplication::processEvents();
    QVERIFY(doc->currentPane()->lineNumbers());
    emit aidsMenu->aboutToShow();
    QVERIFY(numbers->isChecked());
    numbers->trigger();
    QCoreApplication::processEvents();
    QVERIFY(!doc->currentPane()->lineNumbers());
}

QTEST_MAIN(TestEditingAids)
#include "tst_editingaids.moc"
