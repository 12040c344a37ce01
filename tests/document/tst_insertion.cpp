// The insertion rules: tag case, wrapping, Repeat Last Tag, prepared pairs and blocks.
#include "../testsupport.h"

#include "document/insertion.h"

#include <QtTest>

class TestInsertion : public QObject
{
    Q_OBJECT
private slots:
    void htmlCommand_data();
    void htmlCommand();
    void repeatLastTagWithoutDocument();
    void repeatBeforeAnyTagDoesNothing();
    void preparedPairAndBlock();
    void dropOnPane();
};

// A command has the form keyword}open tag}close tag. The columns give the three tag settings and
// then the expected text, the selection afterwards and the remembered last tags.
void TestInsertion::htmlCommand_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("upper");
    QTest::addColumn<bool>("keep");
    QTest::addColumn<bool>("centre");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("lastOpen");
    QTest::addColumn<QString>("lastClose");
    // Text "one WORD two" with WORD selected.
    QTest::newRow("bold keeps selection") << "HTML}<B>}</B>" << false << true << false << "one <b>WORD</b> two"
                                          << "WORD" << "<b>" << "</b>";
    // Without Keep Selected Text, the tags still surround WORD but nothing stays selected.
    QTest::newRow("no keep") << "HTML}<B>}</B>" << false << false << false << "one <b>WORD</b> two" << ""
                             << "<b>" << "</b>";
    // The command keyword may be lower case. Upper case applies to the whole tag, attribute value
    // included, and "FILE.HTM" is unquoted here.
    QTest::newRow("upper converts whole argument")
        << "surround}<a href=file.htm>}</a>" << true << true << false << "one <A HREF=FILE.HTM>WORD</A> two"
        << "WORD" << "<A HREF=FILE.HTM>" << "</A>";
    // With no close part, the open tag replaces the selection, and the remembered close tag is
    // empty.
    QTest::newRow("insert only replaces") << "HTML}<BR>" << false << true << false << "one <br> two" << "" << "<br>"
                                          << "";
    // Even with no close part given, a paragraph tag gets "</P>" around the selection.
    QTest::newRow("paragraph wraps selection") << "HTML}<P>" << true << true << false << "one <P>WORD</P> two"
                                               << "WORD" << "<P>" << "</P>";
    // With centerWithParagraph on, a center pair becomes a paragraph aligned to the centre, and
    // that replacement is what gets remembered.
    QTest::newRow("centre substitution") << "HTML}<center>}</CENTER>" << true << true << true
                                         << "one <P ALIGN=CENTER>WORD</P> two" << "WORD" << "<P ALIGN=CENTER>"
                                         << "</P>";
}

void TestInsertion::htmlCommand()
{
    QFETCH(QString, command);
    QFETCH(bool, upper);
    QFETCH(bool, keep);
    QFETCH(bool, centre);
    QFETCH(QString, result);
    QFETCH(QString, selected);
    QFETCH(QString, lastOpen);
    QFETCH(QString, lastClose);
    auto app = testsupport::makeApp();
    app->state().settings.uppercaseTags = upper;
    app->state().settings.keepSelectedText = keep;
    app->state().settings.centerWithParagraph = centre;
    DocumentWindow *doc = testsupport::newDocumentWithText(*app, QStringLiteral("one WORD two"));
    // Start 4 with length 4 selects "WORD" in "one WORD two".
    doc->currentPane()->select(4, 4);
    app->runCommand(command);
    QCOMPARE(doc->currentPane()->text(), result);
    QCOMPARE(doc->currentPane()->selText(), selected);
    QCOMPARE(app->state().lastOpenTag, lastOpen);
    QCOMPARE(app->state().lastCloseTag, lastClose);
    QVERIFY(app->messages().shown().isEmpty());
}

void TestInsertion::repeatLastTagWithoutDocument()
{
    auto app = testsupport::makeApp();
    // With no document open, the HTML command still records the last tags, in lower case, and
    // shows no message.
    app->runCommand(QStringLiteral("HTML}<I>}</I>"));
    QCOMPARE(app->state().lastOpenTag, QStringLiteral("<i>"));
    QVERIFY(app->messages().shown().isEmpty());
    // An empty selection with Keep Selected Text leaves the caret between the tags.
    DocumentWindow *doc = testsupport::newDocumentWithText(*app, QStringLiteral("ab"));
    doc->currentPane()->setSelStart(1);
    app->runCommand(QStringLiteral("HTML}") + app->state().lastOpenTag + "}" + app->state().lastCloseTag);
    QCOMPARE(doc->currentPane()->text(), QStringLiteral("a<i></i>b"));
    // The caret lands at 1 plus 3 for "<i>".
    QCOMPARE(doc->currentPane()->selStart(), 4);
    QCOMPARE(doc->currentPane()->selLength(), 0);
}

void TestInsertion::repeatBeforeAnyTagDoesNothing()
{
    // A fresh AppState has no last open tag, so there is no command to repeat. An open tag alone
    // gives a command with an empty close part.
    AppState state;
    QCOMPARE(insertion::repeatLastTagCommand(state), QString());
    state.lastOpenTag = QStringLiteral("<br>");
    QCOMPARE(insertion::repeatLastTagCommand(state), QStringLiteral("HTML}<br>}"));
}

// insertPreparedPair puts the wizard's open part, its selection text and its closing part at the
// caret, and with upper case on it turns the tag and attribute names to upper case. The quoted
// value "Red" keeps its case. Afterwards all three wizard fields are empty.
void TestInsertion::preparedPairAndBlock()
{
    auto app = testsupport::makeApp();
    AppState &s = app->state();
    s.settings.uppercaseTags = true;
    EditorPane *pane = testsupport::newDocumentWithText(*app, QStringLiteral("xy"))->currentPane();
    pane->setSelStart(1);
    s.wizardResult = QStringLiteral("<font color=\"Red\">");
    s.wizardSelection = QStringLiteral("in");
    s.wizardClosingPart = QStringLiteral("</font>");
    insertion::insertPreparedPair(s, pane, true);
    QCOMPARE(pane->text(), QStringLiteral("x<FONT COLOR=\"Red\">in</FONT>y"));
    QCOMPARE(pane->selText(), QStringLiteral("in"));
    QVERIFY(s.wizardResult.isEmpty() && s.wizardClosingPart.isEmpty() && s.wizardSelection.isEmpty());

    pane->setText(QStringLiteral("ab"));
    pane->setSelStart(1);
    // With keepSelectedTextWorking set, insertBlock leaves the inserted block selected, CR LF
    // included.
    s.keepSelectedTextWorking = true;
    s.wizardResult = QStringLiteral("<hr>\r\n<hr>");
    insertion::insertBlock(s, pane);
    QCOMPARE(pane->text(), QStringLiteral("a<HR>\r\n<HR>b"));
    QCOMPARE(pane->selText(), QStringLiteral("<HR>\r\n<HR>"));
}

void TestInsertion::dropOnPane()
{
    auto app = testsupport::makeApp();
    AppState &s = app->state();
    DocumentWindow *doc = testsupport::newDocumentWithText(*app, QStringLiteral("x abc y"));
    doc->currentPane()->select(2, 3);
    // With both drag texts empty, the drop changes nothing.
    doc->dropTagPair();  // both drag texts empty: nothing happens
    QCOMPARE(doc->currentPane()->text(), QStringLiteral("x abc y"));
    s.dragOpenText = QStringLiteral("<HR>");
    s.keepSelectedTextWorking = true;
    // With only an open text set, it goes in front of the selection "abc". The tag appears as
    // "<hr>" because the fresh app's tag case setting is applied, and the selection stays on "abc"
    // because keepSelectedTextWorking is set.
    doc->dropTagPair();
    QCOMPARE(doc->currentPane()->text(), QStringLiteral("x <hr>abc y"));
    QCOMPARE(doc->currentPane()->selText(), QStringLiteral("abc"));
    QCOMPARE(s.dragOpenText, QStringLiteral("<HR>"));  // the drop does not clear the drag texts
}

QTEST_MAIN(TestInsertion)
#include "tst_insertion.moc"
