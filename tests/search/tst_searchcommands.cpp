// Find, Find Next, Replace All and Go to Line as commands on a real pane,
// with the dialogs filled in by a script.
#include "../testsupport.h"

#include "search/finddialog.h"
#include "search/replacedialog.h"
#include "search/searchactions.h"
#include "search/searchstate.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Looks a button up by object name; findChild gives nullptr when there is none.
QPushButton *button(QDialog &d, const char *name) { return d.findChild<QPushButton *>(QLatin1String(name)); }
// Both the Find and the Replace dialog name their Find What combo "cboFind", so the scripts use
// this lookup for either.
QComboBox *findCombo(QDialog &d) { return d.findChild<QComboBox *>(QStringLiteral("cboFind")); }

/// Fills the Replace dialog and presses Replace All.
DialogRunner::Script replaceScript(const QString &find, const QString &with, const QString &direction,
                                   bool matchCase = false)
{
    // Captures by value, so the script stays valid after the caller's strings are gone; it runs
    // while the dialog is open.
    return [=](QDialog &d) {
        findCombo(d)->setEditText(find);
        d.findChild<QLineEdit *>(QStringLiteral("txtReplace"))->setText(with);
        // click() toggles, so it is used only when the box's state differs from the wanted one,
        // and it goes through the same signal as a user's click.
        if (matchCase != d.findChild<QCheckBox *>(QStringLiteral("chkCase"))->isChecked())
            d.findChild<QCheckBox *>(QStringLiteral("chkCase"))->click();
        // direction is the object name of a radio button: optAll, optDown or optUp.
        d.findChild<QRadioButton *>(direction)->click();
        button(d, "cmdReplaceAll")->click();
        // Returns the dialog's own result after Replace All rather than a fixed code.
        return d.result();
    };
}
}  // namespace

// init gives each test a fresh Application. A script set on m_app->dialogs() fills in each dialog
// a command opens, in place of a user.
class TestSearchCommands : public QObject
{
    Q_OBJECT
private slots:
    // QTest calls init before each test function and each data row, so search text, direction and
    // history never carry over.
    void init();
    void cleanup();

    void findDialogSteps();
    void findDialogStartsFromSelection();
    void findNextUpOverLines();
    void findNextWithoutTextOpensDialog();
    void dialogsLabelTheirFields();
    void typedTextStaysAsTyped_data();
    void typedTextStaysAsTyped();
    void replaceAll_data();
    void replaceAll();
    void replaceAllIsOneUndoStep_data();
    void replaceAllIsOneUndoStep();
    void replaceAllNeedsFindText();
    void replaceFromEditMenu();
    void replaceAllMatchesSed_data();
    void replaceAllMatchesSed();
    void goToLine_data();
    void goToLine();

private:
    // Opens a new document with the text and selects selLength characters from selStart; with a
    // length of 0 it only places the caret.
    EditorPane *open(const QString &text, int selStart = 0, int selLength = 0);
    std::unique_ptr<Application> m_app;
};

void TestSearchCommands::init() { m_app = testsupport::makeApp(); }
void TestSearchCommands::cleanup() { m_app.reset(); }

EditorPane *TestSearchCommands::open(const QString &text, int selStart, int selLength)
{
    DocumentWindow *doc = testsupport::newDocumentWithText(*m_app, text);
    EditorPane *pane = doc->currentPane();
    pane->select(selStart, selLength);
    return pane;
}

void TestSearchCommands::findDialogSteps()
{
    EditorPane *pane = open(QStringLiteral("abcb"));
    QList<int> found;
    // Three Find clicks for "b" in "abcb" land at 1 and then 3. The third finds nothing past 3,
    // shows the message and leaves the selection on 3.
    m_app->dialogs().setScript([&](QDialog &d) {
        findCombo(d)->setEditText(QStringLiteral("b"));
        for (int i = 0; i < 3; ++i) {
            button(d, "cmdFind")->click();
            found << pane->selStart();
        }
        d.reject();
        return d.result();
    });
    m_app->runCommand(QStringLiteral("FIND}!!ASK!!"));
    QCOMPARE(found, (QList<int>{1, 3, 3}));
    QCOMPARE(pane->selText(), QStringLiteral("b"));
    QCOMPARE(m_app->messages().shownTexts(), QStringList{QStringLiteral("Cannot find \"b\"")});
    // The history gets the text once, although it was searched three times.
    QCOMPARE(m_app->state().part<SearchState>().history, QStringList{QStringLiteral("b")});

    // Find Next from the top with the text kept; any FIND field but the dialog's does the same.
    m_app->messages().clearShown();
    // Caret back to 0: FINDNEXT reuses the stored "b" and finds it at 1.
    pane->setSelStart(0);
    m_app->runCommand(QStringLiteral("FINDNEXT"));
    QCOMPARE(pane->selStart(), 1);
    // From the selection at 1, the next match is at 3, and no message is shown.
    m_app->runCommand(QStringLiteral("FIND}X"));
    QCOMPARE(pane->selStart(), 3);
    QVERIFY(m_app->messages().shownTexts().isEmpty());
}

void TestSearchCommands::findDialogStartsFromSelection()
{
    EditorPane *pane = open(QStringLiteral("one <DIV> two <div>"), 4, 5);
    // The stored direction is Up, so the dialog must open with Up checked.
    m_app->state().part<SearchState>().direction = SearchDirection::Up;
    QString shown;
    m_app->dialogs().setScript([&](QDialog &d) {
        // The dialog seeds Find What from the current selection, "<DIV>" at 4.
        shown = findCombo(d)->currentText();
        // QVERIFY returns from its enclosing function on failure. The immediately called lambda
        // keeps that return inside itself, because the script must return an int.
        [&] { QVERIFY(d.findChild<QRadioButton *>(QStringLiteral("optUp"))->isChecked()); }();
        d.findChild<QRadioButton *>(QStringLiteral("optDown"))->click();
        d.findChild<QCheckBox *>(QStringLiteral("chkCase"))->click();
        button(d, "cmdFind")->click();  // first search: the selected match itself
        button(d, "cmdFind")->click();  // case kept: the lower-case one is not found
        d.reject();
        return d.result();
    });
    m_app->runCommand(QStringLiteral("FIND}!!ASK!!"));
    QCOMPARE(shown, QStringLiteral("<DIV>"));
    QCOMPARE(pane->selStart(), 4);
    const SearchState &s = m_app->state().part<SearchState>();
    // The choices made in the dialog are stored in SearchState even though it was closed with
    // reject.
    QCOMPARE(s.text, QStringLiteral("<DIV>"));
    QVERIFY(s.matchCase);
    QCOMPARE(s.direction, SearchDirection::Down);
    QCOMPARE(m_app->messages().shownTexts(), QStringList{QStringLiteral("Cannot find \"<DIV>\"")});
}

void TestSearchCommands::findNextUpOverLines()
{
    EditorPane *pane = open(QStringLiteral("ab\r\nab\r\nab"), 10);
    SearchState &search = m_app->state().part<SearchState>();
    // "B" without Match Case matches the lower-case b's. After the topmost match at 1, the third
    // search finds nothing, keeps the selection and shows the message.
    search.text = QStringLiteral("B");
    search.direction = SearchDirection::Up;
    QList<int> found;
    for (int i = 0; i < 3; ++i) {
        m_app->runCommand(QStringLiteral("FINDNEXT"));
        found << pane->selStart();
    }
    QCOMPARE(found, (QList<int>{5, 1, 1}));
    QCOMPARE(pane->selText(), QStringLiteral("b"));
    QCOMPARE(m_app->messages().shownTexts(), QStringList{QStringLiteral("Cannot find \"B\"")});
}

void TestSearchCommands::findNextWithoutTextOpensDialog()
{
    open(QStringLiteral("abc"));
    QString caption;
    bool findEnabled = true;
    m_app->dialogs().setScript([&](QDialog &d) {
        caption = d.windowTitle();
        // Find stays disabled while Find What is empty.
        findEnabled = button(d, "cmdFind")->isEnabled();
        return int(QDialog::Rejected);
    });
    m_app->runCommand(QStringLiteral("FINDNEXT"));
    QCOMPARE(caption, QStringLiteral("Find"));
    QVERIFY(!findEnabled);  // nothing to look for yet
}

void TestSearchCommands::dialogsLabelTheirFields()
{
    open(QStringLiteral("abc"));
    QStringList labels;
    m_app->dialogs().setScript([&](QDialog &d) {
        // Only labels with a buddy are collected: those tied to an input, whose & mnemonic moves
        // focus to it.
        for (QLabel *l : d.findChildren<QLabel *>())
            if (l->buddy())
                labels << d.objectName() + u':' + l->text();
        // When the variable names a folder, each dialog is shown and saved there as a PNG named
        // after its object name.
        if (!qEnvironmentVariableIsEmpty("VORNIC_SHOTS")) {
            d.show();
            d.grab().save(qEnvironmentVariable("VORNIC_SHOTS") + u'/' + d.objectName() + QStringLiteral(".png"));
        }
        return int(QDialog::Rejected);
    });
    m_app->runCommand(QStringLiteral("FIND}!!ASK!!"));
    m_app->runCommand(QStringLiteral("REPLACE}!!ASK!!"));
    // The Find dialog's object name is "frmFind" and Replace's is "Replace". The Replace labels
    // carry a space before the colon.
    QCOMPARE(labels, (QStringList{"frmFind:Fi&nd What:", "Replace:Fi&nd What :", "Replace:&Replace With :"}));
}

void TestSearchCommands::typedTextStaysAsTyped_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("matchCase");
    QTest::addColumn<QStringList>("offered");
    const QStringList earlier{QStringLiteral("Availability")};
    // Without Match Case, the history entry "Availability" is offered for the typed "AVAIL"
    // despite the case difference. With Match Case ticked, nothing is offered.
    QTest::newRow("find") << "FIND}!!ASK!!" << false << earlier;
    QTest::newRow("find, match case") << "FIND}!!ASK!!" << true << QStringList();
    QTest::newRow("replace") << "REPLACE}!!ASK!!" << false << earlier;
    QTest::newRow("replace, match case") << "REPLACE}!!ASK!!" << true << QStringList();
}

void TestSearchCommands::typedTextStaysAsTyped()
{
    QFETCH(QString, command);
    QFETCH(bool, matchCase);
    QFETCH(QStringList, offered);
    open(QStringLiteral("Availability AVAIL"));
    m_app->state().part<SearchState>().history = {QStringLiteral("Availability")};
    QString typed;
    QStringList shownList;
    m_app->dialogs().setScript([&](QDialog &d) {
        // Shown and active so that keyClicks reaches the combo as real key events; the lambda
        // keeps QVERIFY's early return inside itself.
        d.show();
        d.activateWindow();
        [&] { QVERIFY(QTest::qWaitForWindowActive(&d)); }();
        // Match Case ticked in the dialog itself: the list follows it at once.
        if (matchCase)
            d.findChild<QCheckBox *>(QStringLiteral("chkCase"))->click();
        QComboBox *what = findCombo(d);
        what->clearEditText();
        what->setFocus();
        QTest::keyClicks(what, QStringLiteral("AVAIL"));
        // Completion must not change the case of what was typed.
        typed = what->currentText();
        // completer() may be null; then nothing is listed.
        if (QCompleter *completer = what->completer()) {
            for (int row = 0; row < completer->completionCount(); ++row) {
                completer->setCurrentRow(row);
                shownList << completer->currentCompletion();
            }
        }
        // Find is pressed only where the dialog has such a button. Either way, the typed text must
        // end up as the stored search text.
        if (QPushButton *find = button(d, "cmdFind"))
            find->click();
        d.reject();
        return d.result();
    });
    m_app->runCommand(command);
    QCOMPARE(typed, QStringLiteral("AVAIL"));
    QCOMPARE(m_app->state().part<SearchState>().text, QStringLiteral("AVAIL"));
    QCOMPARE(shownList, offered);
}

void TestSearchCommands::replaceAll_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("find");
    QTest::addColumn<QString>("with");
    QTest::addColumn<QString>("direction");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("caretAfter");
    // caretAfter is the end of the last replacement made. In "one match keeps the rest", "<b>"
    // matches "<B>" without Match Case, and the caret ends at 1 + 8 = 9, after "<strong>".
    QTest::newRow("adjacent") << "aaaa" << 2 << "a" << "b" << QStringLiteral("optAll") << "bbbb" << "Replaced  4 times...." << 4;
    QTest::newRow("one match keeps the rest") << "x<B>y" << 0 << "<b>" << "<strong>" << "optDown"
                                              << "x<strong>y" << "Replaced  1 times...." << 9;
    // Down from caret 1 skips the first "a". Two are replaced, and the caret ends at 7, after the
    // second "bb".
    QTest::newRow("down from caret") << "a.a.a" << 1 << "a" << "bb" << "optDown" << "a.bb.bb"
                                     << "Replaced  2 times...." << 7;
    // Up from 5 replaces the a's at 2 and 0. Replacements are not searched again, so "aa" does not
    // match twice, and the caret ends at 2, after the first "aa".
    QTest::newRow("up with find in replacement") << "a.a.a" << 5 << "a" << "aa" << "optUp" << "aa.aa.a"
                                                 << "Replaced  2 times...." << 2;
    // On no match the text, caret and modified flag stay as they were.
    QTest::newRow("not found") << "abc" << 0 << "z" << "y" << QStringLiteral("optAll") << "abc" << "Text not found!" << 0;
    QTest::newRow("lines") << "a\r\nb\r\nc" << 0 << "b" << "B" << QStringLiteral("optAll") << "a\r\nB\r\nc"
                           << "Replaced  1 times...." << 4;
}

void TestSearchCommands::replaceAll()
{
    QFETCH(QString, text);
    QFETCH(int, caret);
    QFETCH(QString, find);
    QFETCH(QString, with);
    QFETCH(QString, direction);
    QFETCH(QString, result);
    QFETCH(QString, message);
    QFETCH(int, caretAfter);
    EditorPane *pane = open(text, caret);
    m_app->dialogs().setScript(replaceScript(find, with, direction));
    m_app->runCommand(QStringLiteral("REPLACE}!!ASK!!"));
    QCOMPARE(pane->text(), result);
    QCOMPARE(m_app->messages().shownTexts(), QStringList{message});
    QCOMPARE(pane->selStart(), caretAfter);
    QCOMPARE(m_app->state().part<SearchState>().text, find);
    QCOMPARE(m_app->state().part<SearchState>().history, QStringList{find});
    // The document counts as modified only when the text actually changed.
    QCOMPARE(m_app->activeDocument()->isModified(), text != result);
}

void TestSearchCommands::replaceAllIsOneUndoStep_data()
{
    QTest::addColumn<QString>("find");
    QTest::addColumn<QString>("with");
    QTest::addColumn<QString>("result");
    QTest::newRow("within lines") << "<p>" << "<P>" << "<p>a<P>b\r\n<P>c\r\n\r\n<P>";
    QTest::newRow("adding line breaks") << "<p>" << "<P>\r\n" << "<p>a<P>\r\nb\r\n<P>\r\nc\r\n\r\n<P>\r\n";
    QTest::newRow("joining lines") << "\r\n<p>" << " <P>" << "<p>a<p>b <P>c\r\n <P>";
}

void TestSearchCommands::replaceAllIsOneUndoStep()
{
    QFETCH(QString, find);
    QFETCH(QString, with);
    QFETCH(QString, result);
    // The caret at 1 makes a down search skip the "<p>" at 0, which is why every expected result
    // keeps it.
    const QString text = QStringLiteral("<p>a<p>b\r\n<p>c\r\n\r\n<p>");
    EditorPane *pane = open(text, 1);
    m_app->dialogs().setScript(replaceScript(find, with, QStringLiteral("optDown")));
    m_app->runCommand(QStringLiteral("REPLACE}!!ASK!!"));
    QCOMPARE(pane->text(), result);
    // A single undo restores the whole text and leaves nothing to undo, so the pass is one undo
    // step whether it adds, keeps or joins lines.
    pane->undo();
    QCOMPARE(pane->text(), text);
    QVERIFY(!pane->document()->isUndoAvailable());
    // Undo puts the caret back where it was before the pass, not at the first change.
    QTRY_COMPARE(pane->selStart(), 1);
    pane->redo();
    QCOMPARE(pane->text(), result);
}

void TestSearchCommands::replaceAllNeedsFindText()
{
    EditorPane *pane = open(QStringLiteral("abc"));
    bool enabledEmpty = true;
    bool enabledFilled = false;
    m_app->dialogs().setScript([&](QDialog &d) {
        // Empty Find What; Replace With is filled, so only the find text decides the button's
        // state.
        findCombo(d)->setEditText(QString());
        d.findChild<QLineEdit *>(QStringLiteral("txtReplace"))->setText(QStringLiteral("x"));
        enabledEmpty = button(d, "cmdReplaceAll")->isEnabled();
        // click() on a disabled button does nothing, so the text stays as it was and no message
        // appears.
        button(d, "cmdReplaceAll")->click();
        findCombo(d)->setEditText(QStringLiteral("b"));
        enabledFilled = button(d, "cmdReplaceAll")->isEnabled();
        d.reject();
        return d.result();
    });
    m_app->runCommand(QStringLiteral("REPLACE}!!ASK!!"));
    QVERIFY(!enabledEmpty);
    QVERIFY(enabledFilled);
    QCOMPARE(pane->text(), QStringLiteral("abc"));
    QVERIFY(m_app->messages().shownTexts().isEmpty());
    QCOMPARE(m_app->state().part<SearchState>().text, QStringLiteral("b"));  // Cancel keeps the find text
}

void TestSearchCommands::replaceFromEditMenu()
{
    EditorPane *pane = open(QStringLiteral("a b"));
    m_app->dialogs().setScript(replaceScript(QStringLiteral(" "), QStringLiteral("&nbsp;"), QStringLiteral("optAll")));
    // The edit-menu entry point opens the same dialog as the REPLACE command, so the same script
    // answers it.
    searchactions::showReplaceDialog(m_app->env());
    QCOMPARE(pane->text(), QStringLiteral("a&nbsp;b"));
}

void TestSearchCommands::replaceAllMatchesSed_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("find");
    QTest::addColumn<QString>("with");
    // The fixture row turns upper-case attributes into lower case; the installed-page row works on
    // a much larger file.
    QTest::newRow("fixture") << VORNIC_FIXTURES "/colour/article.htm" << "HREF=" << "href=";
    QTest::newRow("python docs") << "/usr/share/doc/python3.11/html/library/stdtypes.html" << "class=" << "klass=";
}

void TestSearchCommands::replaceAllMatchesSed()
{
    QFETCH(QString, page);
    QFETCH(QString, find);
    QFETCH(QString, with);
    const QString sed = QStandardPaths::findExecutable(QStringLiteral("sed"));
    if (sed.isEmpty())
        QSKIP("sed is not installed");
    if (!QFile::exists(page))
        QSKIP("page not installed (apt-get install -y python3.11-doc)");
    QProcess p;
    // The strings go into the s command unescaped, so find and with must hold no '/' or characters
    // that are special in a regular expression.
    p.start(sed, {QStringLiteral("s/%1/%2/g").arg(find, with), page});
    QVERIFY(p.waitForFinished());
    QString want = QString::fromUtf8(p.readAllStandardOutput());
    // Makes sure sed replaced something, so an empty pass cannot pass the test.
    QVERIFY(want.contains(with));

    m_app->runCommand(QStringLiteral("OPEN}") + page);
    EditorPane *pane = m_app->currentPane();
    m_app->dialogs().setScript(replaceScript(find, with, QStringLiteral("optAll"), true));
    m_app->runCommand(QStringLiteral("REPLACE}!!ASK!!"));
    QString got = pane->text();
    // Both sides are normalised to LF: the pane holds CR LF breaks, while sed keeps the file's own
    // breaks.
    got.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    want.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QCOMPARE(got, want);
    // constLast needs at least one shown message; the last one must be the replace count.
    QVERIFY(m_app->messages().shownTexts().constLast().startsWith(QLatin1String("Replaced  ")));
}

void TestSearchCommands::goToLine_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("message");
    QTest::newRow("line 2") << "ab\r\ncd\r\n" << "2" << 4 << "";
    QTest::newRow("line 1") << "ab\r\ncd\r\n" << "1" << 0 << "";
    QTest::newRow("zero") << "ab\r\ncd\r\n" << "0" << 0 << "";
    QTest::newRow("empty answer") << "ab\r\ncd\r\n" << "" << 5 << "";
    QTest::newRow("last line without break") << "ab\r\ncd" << "2" << 4 << "";
    QTest::newRow("after the last line") << "ab\r\ncd\r\n" << "3" << 5 << "No such line number";
    // 3000000000 is larger than an int can hold and gets its own message.
    QTest::newRow("too high") << "ab\r\ncd\r\n" << "3000000000" << 5 << "Line Number too High!";
}

void TestSearchCommands::goToLine()
{
    QFETCH(QString, text);
    QFETCH(QString, answer);
    QFETCH(int, caret);
    QFETCH(QString, message);
    EditorPane *pane = open(text, 5);
    // Queued input answers the "Goto which line ?" prompt, which is itself recorded as a shown
    // text.
    m_app->messages().queueInput(answer);
    m_app->runCommand(QStringLiteral("GOTOLINE}!!ASK!!"));
    QCOMPARE(pane->selStart(), caret);
    QCOMPARE(pane->selLength(), 0);
    QCOMPARE(pane->text(), text);
    QVERIFY(!m_app->activeDocument()->isModified());
    // Moving the caret must add no undo step.
    QVERIFY(!pane->document()->isUndoAvailable());
    QStringList expected{QStringLiteral("Goto which line ?")};
    if (!message.isEmpty())
        expected << message;
    QCOMPARE(m_app->messages().shownTexts(), expected);
    // After a real jump, a short highlight appears as one extra selection and later clears;
    // QTRY_VERIFY polls until it is gone.
    if (message.isEmpty() && !answer.isEmpty() && answer != QLatin1String("0")) {
        QCOMPARE(pane->extraSelections().size(), 1);  // the short highlight
        QTRY_VERIFY(pane->extraSelections().isEmpty());
    }
}

QTEST_MAIN(TestSearchCommands)
#include "tst_searchcommands.moc"
