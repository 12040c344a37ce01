// The clipboard, editing and insertion commands on the focused pane.
#include "../testsupport.h"

#include "platform/productinfo.h"

#include <QClipboard>
#include <QtTest>

// Each test builds a fresh application, usually opens a document with known text, runs a command
// by name, and checks the pane text, the clipboard and the messages shown.
class TestEditingCommands : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void clipboard_data();
    void clipboard();
    void appendCollects();
    void noDocumentLeavesClipboard();
    void deleteRule_data();
    void deleteRule();
    void caseKeepsSelection();
    void cursorAtEdgesQuiet();
    void fixedInsertions_data();
    void fixedInsertions();
    void emailLink_data();
    void emailLink();
    void undoIsMultiLevel();
    void dialogStepsLeaveDocument_data();
    void dialogStepsLeaveDocument();
};

// Qt Test calls init before each test function and each data row. A clipboard of "clip" afterwards
// therefore means the command left it untouched.
void TestEditingCommands::init() { QGuiApplication::clipboard()->setText(QStringLiteral("clip")); }

// Command names are matched regardless of case ("Cut", "paste"). Text after "}" is the command's
// argument.
void TestEditingCommands::clipboard_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("selStart");
    QTest::addColumn<int>("selLength");
    QTest::addColumn<QString>("text");       // document afterwards
    QTest::addColumn<QString>("clipboard");  // clipboard afterwards
    QTest::newRow("cut") << "CUT" << 0 << 3 << "def" << "abc";
    // With nothing selected, Cut changes neither the document nor the clipboard.
    QTest::newRow("cut nothing selected") << "Cut" << 1 << 0 << "abcdef" << "clip";
    QTest::newRow("copy") << "COPY" << 3 << 3 << "abcdef" << "def";
    QTest::newRow("copy nothing selected") << "COPY" << 3 << 0 << "abcdef" << "clip";
    // Pasting replaces the selected "abc" with "clip", giving "clipdef".
    QTest::newRow("paste over selection") << "paste" << 0 << 3 << "clipdef" << "clip";
    QTest::newRow("empty clipboard") << "EMPTYCLIPBOARD" << 0 << 0 << "abcdef" << "";
    // The argument after "}" becomes the clipboard text as it stands, markup included.
    QTest::newRow("clipboard text") << "CLIPBOARD}<P>x" << 0 << 0 << "abcdef" << "<P>x";
    // An empty argument leaves the earlier clipboard text in place instead of clearing it.
    QTest::newRow("clipboard empty text") << "CLIPBOARD}" << 0 << 0 << "abcdef" << "clip";
}

// Each row selects a range, runs the command, and then checks the document, the clipboard and that
// no message was shown.
void TestEditingCommands::clipboard()
{
    QFETCH(QString, command);
    QFETCH(int, selStart);
    QFETCH(int, selLength);
    QFETCH(QString, text);
    QFETCH(QString, clipboard);
    auto app = testsupport::makeApp();
    DocumentWindow *doc = testsupport::newDocumentWithText(*app, QStringLiteral("abcdef"));
    doc->currentPane()->select(selStart, selLength);
    app->runCommand(command);
    QCOMPARE(doc->currentPane()->text(), text);
    QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
    QVERIFY(app->messages().shown().isEmpty());
}

// APPEND adds the selection to the end of the clipboard. EMPTYCLIPBOARD comes first so init's
// "clip" is not kept at the front.
void TestEditingCommands::appendCollects()
{
    auto app = testsupport::makeApp();
    DocumentWindow *doc = testsupport::newDocumentWithText(*app, QStringLiteral("one two\r\nthree"));
    app->runCommand(QStringLiteral("EMPTYCLIPBOARD"));
    doc->currentPane()->select(0, 4);
    app->runCommand(QStringLiteral("APPEND"));
    // CR LF counts as two positions: from position 4, eight characters are "two\r\nthr". Appended
    // after "one ", this gives "one two\r\nthr".
    doc->currentPane()->select(4, 8);
    app->runCommand(QStringLiteral("APPEND"));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("one two\r\nthr"));
}

void TestEditingCommands::noDocumentLeavesClipboard()
{
    auto app = testsupport::makeApp();
    // With no document open, each editing command must do nothing at all: the clipboard stays the
    // same and no message appears.
    for (const char *c : {"CUT", "COPY", "APPEND", "PASTE", "DELETE", "UCASETEXT", "NEXTLINE", "UNDO"})
        app->runCommand(QString::fromLatin1(c));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("clip"));
    QVERIFY(app->messages().shown().isEmpty());
}

// Delete removes the selection if there is one, and otherwise one character after the cursor,
// except that a CR LF pair goes as a whole.
void TestEditingCommands::deleteRule_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("selStart");
    QTest::addColumn<int>("selLength");
    QTest::addColumn<QString>("expected");
    QTest::newRow("before CR LF removes both") << "ab\r\ncd" << 2 << 0 << "abcd";
    QTest::newRow("one character") << "ab\r\ncd" << 0 << 0 << "b\r\ncd";
    // Removing "b\r\nc" from position 1 for 4 characters leaves "ad".
    QTest::newRow("selection") << "ab\r\ncd" << 1 << 4 << "ad";
    // Position 6 is the end of the six-character text, so there is nothing to delete.
    QTest::newRow("at the very end nothing") << "ab\r\ncd" << 6 << 0 << "ab\r\ncd";
    // Position 3 is the second "\r" of "a\r\n\r\nb". Deleting its pair gives "a\r\nb".
    QTest::newRow("empty line") << "a\r\n\r\nb" << 3 << 0 << "a\r\nb";
}

void TestEditingCommands::deleteRule()
{
    QFETCH(QString, text);
    QFETCH(int, selStart);
    QFETCH(int, selLength);
    QFETCH(QString, expected);
    auto app = testsupport::makeApp();
    DocumentWindow *doc = testsupport::newDocumentWithText(*app, text);
    doc->currentPane()->select(selStart, selLength);
    app->runCommand(QStringLiteral("Delete"));
    QCOMPARE(doc->currentPane()->text(), expected);
}

// Case commands change tags and text alike and keep the selection as it was.
void TestEditingCommands::caseKeepsSelection()
{
    auto app = testsupport::makeApp();
    DocumentWindow *doc = testsupport::newDocumentWithText(*app, QStringLiteral("say <b>Hello</b>\r\nthere"));
    EditorPane *pane = doc->currentPane();
    // Sixteen characters from position 4 cover "<b>Hello</b>\r\nth". Only "th" of "there" is
    // upper-cased, giving "THere".
    pane->select(4, 16);
    app->runCommand(QStringLiteral("UCASETEXT"));
    QCOMPARE(pane->text(), QStringLiteral("say <B>HELLO</B>\r\nTHere"));
    QCOMPARE(pane->selStart(), 4);
    QCOMPARE(pane->selLength(), 16);
    app->runCommand(QStringLiteral("LCASETEXT"));
    QCOMPARE(pane->text(), QStringLiteral("say <b>hello</b>\r\nthere"));
    QCOMPARE(pane->selText(), QStringLiteral("<b>hello</b>\r\nth"));
}

// Moving the cursor past either end of the text leaves it where it is and shows no message.
void TestEditingCommands::cursorAtEdgesQuiet()
{
    auto app = testsupport::makeApp();
    DocumentWindow *doc = testsupport::newDocumentWithText(*app, QStringLiteral("ab"));
    doc->currentPane()->setSelStart(0);
    app->runCommand(QStringLiteral("CURSOR}LEFT"));
    QCOMPARE(doc->currentPane()->selStart(), 0);
    doc->currentPane()->setSelStart(2);
    app->runCommand(QStringLiteral("CURSOR}RIGHT"));
    QCOMPARE(doc->currentPane()->selStart(), 2);
    QVERIFY(app->messages().shown().isEmpty());
}

// Each row inserts at position 2 of "abcd", between "ab" and "cd".
void TestEditingCommands::fixedInsertions_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("uppercase");
    QTest::addColumn<QString>("expected");
    QTest::newRow("next line") << "NEXTLINE" << false << "ab\r\ncd";
    // Only the first argument is typed, and the later "}ignored" part is dropped.
    QTest::newRow("type") << "TYPE}<HR>}ignored" << false << "ab<HR>cd";
    QTest::newRow("user") << "INSERT}USER" << false << "abAda Lovelacecd";
    // INSERT's argument is matched regardless of case, like the command names.
    QTest::newRow("company") << "insert}company" << false << "abAnalytical Ltdcd";
    // VERSION inserts an anchor whose tag case follows the uppercaseTags setting. Compare this row
    // with the next one.
    QTest::newRow("version lower") << "VERSION" << false
                                   << "ab<a href=\"http://www.vornic.example/html97/\">Vornic HTML 97</a> Version VERcd";
    QTest::newRow("version upper") << "VERSION" << true
                                   << "ab<A HREF=\"http://www.vornic.example/html97/\">Vornic HTML 97</A> Version VERcd";
}

// The settings are set before the document is created, and the cursor is placed between "ab" and
// "cd".
void TestEditingCommands::fixedInsertions()
{
    QFETCH(QString, command);
    QFETCH(bool, uppercase);
    QFETCH(QString, expected);
    auto app = testsupport::makeApp();
    app->state().settings.userName = QStringLiteral("Ada Lovelace");
    app->state().settings.companyName = QStringLiteral("Analytical Ltd");
    app->state().settings.uppercaseTags = uppercase;
    DocumentWindow *doc = testsupport::newDocumentWithText(*app, QStringLiteral("abcd"));
    doc->currentPane()->setSelStart(2);
    app->runCommand(command);
    // Each "VER" in the expected text is replaced with productinfo::currentVersionText(), so the
    // rows do not hold the version text themselves.
    QCOMPARE(doc->currentPane()->text(), expected.replace(QLatin1String("VER"), productinfo::currentVersionText()));
}

// The answer is given to the prompt. An empty answer inserts nothing.
void TestEditingCommands::emailLink_data()
{
    QTest::addColumn<bool>("uppercase");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("expected");
    QTest::newRow("upper") << true << "Jo@Example.COM" << "<A HREF=\"mailto:Jo@Example.COM\">Jo@Example.COM</A>";
    QTest::newRow("lower") << false << "Jo@Example.COM" << "<a href=\"mailto:Jo@Example.COM\">Jo@Example.COM</a>";
    QTest::newRow("empty answer") << false << "" << "";
}

// EMAIL? prompts for an address, and the tag case follows the uppercaseTags setting. The prompt's
// title and text are checked. The answer is used only for this link and is never written back to
// settings.userEmail.
void TestEditingCommands::emailLink()
{
    QFETCH(bool, uppercase);
    QFETCH(QString, answer);
    QFETCH(QString, expected);
    auto app = testsupport::makeApp();
    app->state().settings.uppercaseTags = uppercase;
    app->state().settings.userEmail = QStringLiteral("me@here");
    DocumentWindow *doc = testsupport::newDocumentWithText(*app, QString());
    // The answer must be queued before runCommand so that the prompt finds it.
    app->messages().queueInput(answer);
    app->runCommand(QStringLiteral("EMAIL?"));
    QCOMPARE(doc->currentPane()->text(), expected);
    QCOMPARE(app->messages().shown().first().title, QStringLiteral("E-Mail Address ?"));
    QCOMPARE(app->messages().shown().first().text, QStringLiteral("Please Enter E-Mail Address"));
    QCOMPARE(app->state().settings.userEmail, QStringLiteral("me@here"));
}

// Each command is its own undo step. Two UNDOs go back from "XaBc" to "Xabc" and then to "abc".
void TestEditingCommands::undoIsMultiLevel()
{
    auto app = testsupport::makeApp();
    DocumentWindow *doc = testsupport::newDocumentWithText(*app, QString());
    EditorPane *pane = doc->currentPane();
    app->runCommand(QStringLiteral("TYPE}abc"));
    pane->setSelStart(0);
    app->runCommand(QStringLiteral("TYPE}X"));
    // In "Xabc" this selects the single "b".
    pane->select(2, 1);
    app->runCommand(QStringLiteral("UCASETEXT"));
    QCOMPARE(pane->text(), QStringLiteral("XaBc"));
    app->runCommand(QStringLiteral("UNDO"));
    QCOMPARE(pane->text(), QStringLiteral("Xabc"));
    app->runCommand(QStringLiteral("UNDO"));
    QCOMPARE(pane->text(), QStringLiteral("abc"));
}

// The stops value tells whether Dispatcher::ran stays silent: true means it is never emitted, and
// false means it is emitted once. TIMEDATE is the only row where it is emitted.
void TestEditingCommands::dialogStepsLeaveDocument_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("stops");
    QTest::newRow("time and date") << "TIMEDATE" << false;
    QTest::newRow("colour code") << "COLOURCODE" << true;
    QTest::newRow("embed") << "EMBED" << true;
    QTest::newRow("base") << "ASK}BASE" << true;
    QTest::newRow("anchor") << "ANCHOR?" << true;
}

void TestEditingCommands::dialogStepsLeaveDocument()
{
    // Cancelled dialogs leave their markers: nothing is inserted and no error is reported.
    QFETCH(QString, command);
    QFETCH(bool, stops);
    auto app = testsupport::makeApp();
    DocumentWindow *doc = testsupport::newDocumentWithText(*app, QStringLiteral("abc"));
    // focusCalls counts the emissions of Dispatcher::ran.
    int focusCalls = 0;
    QObject::connect(&app->dispatcher(), &Dispatcher::ran, [&] { ++focusCalls; });
    app->runCommand(command);
    QCOMPARE(doc->currentPane()->text(), QStringLiteral("abc"));
    // No step may mark the document modified, even though its text is unchanged.
    QVERIFY(!doc->isModified());
    QCOMPARE(focusCalls, stops ? 0 : 1);
    QVERIFY(app->messages().shown().isEmpty());
}

// QTEST_MAIN creates the application object and runs every private slot.
QTEST_MAIN(TestEditingCommands)
#include "tst_editingcommands.moc"
