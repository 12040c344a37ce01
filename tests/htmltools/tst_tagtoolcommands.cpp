// The tag tools run as commands on a real pane: matching, the tag editor, the
// transforms, the effects and the line tools.
#include "../testsupport.h"

#include "htmltools/dictionaries.h"
#include "htmltools/sortlinesdialog.h"
#include "htmltools/tageditordialog.h"

#include <QColorDialog>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QtTest>

namespace {
// Finds a dialog's push button by object name. findChild returns null when no child has that name,
// so the click that follows depends on the name being right.
QPushButton *button(QDialog &d, const char *name) { return d.findChild<QPushButton *>(QLatin1String(name)); }
}  // namespace

// Each slot opens a document with open() and runs a command by name through runCommand. It then
// checks the pane's text and selection, the messages shown and the application state. Dialogs are
// answered by a script set with dialogs().setScript, which gets each dialog, works its widgets and
// returns a result code. Message boxes take answers queued beforehand, used in the order they are
// shown.
class TestTagToolCommands : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls init before and cleanup after each test function and data row. So each row gets
    // a fresh Application, and no settings, messages or queued answers carry over.
    void init();
    void cleanup();

    void matchTag_data();
    void matchTag();
    void matchTagInLargeDocument();

    void editTagReplace();
    void editTagEndTagAndCancel();
    void editTagCloseBoxLeavesDocument();
    void editTagOutsideTag();
    void editTagChooseColour();
    void editTagDeepInLargeDocument();

    void caseAll_data();
    void caseAll();
    void caseAllIsOneUndoStep();
    void caseAllKeepsColourOfFewChanges();
    void rewriteUndoKeepsPlace_data();
    void rewriteUndoKeepsPlace();
    void slashes_data();
    void slashes();
    void removeHtml();

    void selectionEffects_data();
    void selectionEffects();
    void lineTools_data();
    void lineTools();
    void sort_data();
    void sort();

private:
    // Puts text into a new document of m_app, then selects selLength characters from selStart in
    // that document's current pane.
    EditorPane *open(const QString &text, int selStart, int selLength = 0);
    std::unique_ptr<Application> m_app;
};

void TestTagToolCommands::init() { m_app = testsupport::makeApp(); }
void TestTagToolCommands::cleanup() { m_app.reset(); }

EditorPane *TestTagToolCommands::open(const QString &text, int selStart, int selLength)
{
    DocumentWindow *doc = testsupport::newDocumentWithText(*m_app, text);
    EditorPane *pane = doc->currentPane();
    pane->select(selStart, selLength);
    return pane;
}

void TestTagToolCommands::matchTag_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("message");
    QTest::newRow("start tag") << "x<B>a<BR>b</B>y" << 2 << "<B>a<BR>b</B>" << "";
    // Caret 15 lies inside "</UL>", which starts at 13. The partner is found backward over the
    // line breaks, and the whole list gets selected.
    QTest::newRow("end tag over lines") << "<UL>\r\n<LI>a\r\n</UL>" << 15 << "<UL>\r\n<LI>a\r\n</UL>" << "";
    // With no partner, the start tag alone stays selected and the message is shown.
    QTest::newRow("no partner keeps tag selected") << "<B>bold" << 1 << "<B>" << "Matching tag not found !";
    // Caret 4 is just after "<B>", outside any tag, so nothing gets selected.
    QTest::newRow("not in a tag") << "<B>bold</B>" << 4 << "" << "No Tag Selected";
}

void TestTagToolCommands::matchTag()
{
    QFETCH(QString, text);
    QFETCH(int, caret);
    QFETCH(QString, selected);
    QFETCH(QString, message);
    EditorPane *pane = open(text, caret);
    m_app->runCommand(QStringLiteral("MATCH}TAG"));
    QCOMPARE(pane->selText(), selected);
    QCOMPARE(m_app->messages().shownTexts(), message.isEmpty() ? QStringList() : QStringList{message});
    // Matching only moves the selection: in every row the text is left as it was.
    QCOMPARE(pane->text(), text);
}

void TestTagToolCommands::matchTagInLargeDocument()
{
    // Each row line is 24 characters, so 5000 of them make 120,000, well past 100,000.
    QString text = "<TABLE>\r\n";
    for (int i = 0; i < 5000; ++i)
        text += "<TR><TD>cell</TD></TR>\r\n";
    text += "</TABLE>\r\n";
    QVERIFY(text.size() > 100000);
    // The caret at size minus 5 is inside the closing "</TABLE>", which starts 10 characters
    // before the end. The element stops at its ">", leaving out the final "\r\n", so the expected
    // length is size minus 2.
    EditorPane *pane = open(text, text.size() - 5);
    m_app->runCommand(QStringLiteral("MATCH}TAG"));
    QCOMPARE(pane->selStart(), 0);
    QCOMPARE(pane->selLength(), text.size() - 2);
}

void TestTagToolCommands::editTagReplace()
{
    // With uppercaseTags on, the rewritten tag comes out in uppercase. The attribute dictionary is
    // replaced so that the list holds known entries.
    m_app->state().settings.uppercaseTags = true;
    m_app->state().part<Dictionaries>().attributes = {"WIDTH=", "ALIGN=", "HREF="};
    EditorPane *pane = open("x<a href=\"Me.HTM\">y", 4);
    QStringList seen;
    // The script runs while the tag editor is open. It records what it sees in seen, and the
    // checks happen after runCommand returns.
    m_app->dialogs().setScript([&](QDialog &d) {
        auto *box = d.findChild<QPlainTextEdit *>(QStringLiteral("txtTag"));
        // The editor shows the tag without its angle brackets. A start tag gives the "Main Tag"
        // frame, and the colour label starts at "#000000".
        seen << box->toPlainText() << d.findChild<QGroupBox *>(QStringLiteral("fraTag"))->title()
             << d.findChild<QLabel *>(QStringLiteral("lblColour"))->text();
        auto *list = d.findChild<QListWidget *>(QStringLiteral("lstAttributes"));
        seen << list->item(0)->text();  // sorted
        // Double-click an attribute, then insert a colour picked with the bars.
        emit list->itemDoubleClicked(list->findItems(QStringLiteral("ALIGN="), Qt::MatchExactly).first());
        box->insertPlainText(QStringLiteral("left"));
        // Red 255 and blue 16, with green left at 0, give the label "#FF0010".
        d.findChild<QScrollBar *>(QStringLiteral("hsbRed"))->setValue(255);
        d.findChild<QScrollBar *>(QStringLiteral("hsbBlue"))->setValue(16);
        seen << d.findChild<QLabel *>(QStringLiteral("lblColour"))->text();
        // The combo text picks the attribute name the colour is inserted under. It comes out as
        // BGCOLOR in the uppercase result.
        d.findChild<QComboBox *>(QStringLiteral("cboAttribute"))->setCurrentText(QStringLiteral("bgcolor="));
        button(d, "cmdInsertColour")->click();
        seen << (button(d, "cmdStoredUrl")->isEnabled() ? "url enabled" : "url disabled");
        button(d, "cmdReplace")->click();
        return d.result();
    });
    m_app->runCommand(QStringLiteral("EDITTAG"));
    QCOMPARE(seen, (QStringList{"a href=\"Me.HTM\"", "Main Tag", "#000000", "ALIGN=", "#FF0010", "url enabled"}));
    // After Replace, names and the unquoted value are uppercase and the quoted value is unchanged.
    // The replaced tag is left selected, and wizardResult becomes "GO".
    const QString tag = "<A HREF=\"Me.HTM\" ALIGN=LEFT BGCOLOR=\"#FF0010\">";
    QCOMPARE(pane->text(), "x" + tag + "y");
    QCOMPARE(pane->selText(), tag);
    QCOMPARE(m_app->state().wizardResult, QStringLiteral("GO"));
}

void TestTagToolCommands::editTagEndTagAndCancel()
{
    // Caret 6 falls inside "</B>", so the editor opens on the end tag with the "End of Tag" frame.
    EditorPane *pane = open("<B>x</B>", 6);
    QString frame;
    m_app->dialogs().setScript([&](QDialog &d) {
        bool closed = false;
        // closed records whether the dialog finished. This shows whether the first Cancel closed
        // it.
        QObject::connect(&d, &QDialog::finished, &d, [&closed] { closed = true; });
        frame = d.findChild<QGroupBox *>(QStringLiteral("fraUrl"))->title();
        d.findChild<QPlainTextEdit *>(QStringLiteral("txtTag"))->insertPlainText(QStringLiteral("changed"));
        // Cancel on an edited tag asks "Quit Tag Editor ?". The answer No must keep the dialog
        // open, and otherwise the script returns -1.
        m_app->messages().queueAnswer(QMessageBox::No);  // stays open
        button(d, "cmdCancel")->click();
        if (closed)
            return -1;  // closed although the answer was No
        // Answering Yes to the second prompt closes the editor. The document is unchanged, the end
        // tag stays selected and wizardResult is still "GO".
        m_app->messages().queueAnswer(QMessageBox::Yes);
        button(d, "cmdCancel")->click();
        return d.result();
    });
    m_app->runCommand(QStringLiteral("EDITTAG"));
    QCOMPARE(frame, QStringLiteral("End of Tag"));
    QCOMPARE(m_app->messages().shownTexts(), (QStringList{"Quit Tag Editor ?", "Quit Tag Editor ?"}));
    QCOMPARE(pane->text(), QStringLiteral("<B>x</B>"));
    QCOMPARE(pane->selText(), QStringLiteral("</B>"));
    QCOMPARE(m_app->state().wizardResult, QStringLiteral("GO"));
}

void TestTagToolCommands::editTagCloseBoxLeavesDocument()
{
    EditorPane *pane = open("<B>x</B>", 1);
    m_app->dialogs().setScript([&](QDialog &d) {
        d.findChild<QPlainTextEdit *>(QStringLiteral("txtTag"))->insertPlainText(QStringLiteral("I"));
        // Closing with the close box, even after an edit, asks nothing and leaves the document
        // unchanged.
        d.close();
        return d.result();
    });
    m_app->runCommand(QStringLiteral("EDITTAG"));
    QVERIFY(m_app->messages().shownTexts().isEmpty());
    QCOMPARE(pane->text(), QStringLiteral("<B>x</B>"));
}

void TestTagToolCommands::editTagOutsideTag()
{
    // Caret 3, just after "<B>", is outside any tag.
    EditorPane *pane = open("<B>x</B>", 3);
    bool shown = false;
    m_app->dialogs().setScript([&](QDialog &) {
        shown = true;
        return 0;
    });
    // Presetting "NO" shows that the command leaves wizardResult alone when no tag is under the
    // caret. The script is never called.
    m_app->state().wizardResult = QStringLiteral("NO");
    m_app->runCommand(QStringLiteral("EDITTAG"));
    QVERIFY(!shown);
    QCOMPARE(m_app->state().wizardResult, QStringLiteral("NO"));
    QCOMPARE(pane->selLength(), 0);
}

void TestTagToolCommands::editTagChooseColour()
{
    EditorPane *pane = open("<BODY>", 2);
    QStringList labels;
    m_app->dialogs().setScript([&](QDialog &d) {
        // The same script also receives the colour dialog that cmdChoose opens, so it tells the
        // two dialogs apart by type.
        if (auto *colours = qobject_cast<QColorDialog *>(&d)) {
            // QColor::name() gives lowercase hex while the label shows uppercase. Hence both
            // "#01a2ff" and "#01A2FF" appear in the expected list.
            labels << colours->currentColor().name();
            if (labels.size() == 1) {
                colours->setCurrentColor(QColor(1, 0xA2, 0xFF));
                return int(QDialog::Accepted);
            }
            return int(QDialog::Rejected);  // the second time: cancelled, nothing changes
        }
        // Moving to the end makes the inserted colour attribute follow the tag name.
        d.findChild<QPlainTextEdit *>(QStringLiteral("txtTag"))->moveCursor(QTextCursor::End);
        button(d, "cmdChoose")->click();
        labels << d.findChild<QLabel *>(QStringLiteral("lblColour"))->text();
        // The second Choose opens at the colour picked first. It is rejected, so the label keeps
        // "#01A2FF".
        button(d, "cmdChoose")->click();
        labels << d.findChild<QLabel *>(QStringLiteral("lblColour"))->text();
        button(d, "cmdInsertColour")->click();
        button(d, "cmdReplace")->click();
        return d.result();
    });
    m_app->runCommand(QStringLiteral("EDITTAG"));
    QCOMPARE(labels, (QStringList{"#000000", "#01A2FF", "#01a2ff", "#01A2FF"}));
    // The tag is rewritten in lowercase and the attribute is inserted as color=. The hex value
    // keeps the label's uppercase.
    QCOMPARE(pane->text(), QStringLiteral("<body color=\"#01A2FF\">"));
}

void TestTagToolCommands::editTagDeepInLargeDocument()
{
    // Many line breaks before the tag and one inside it: offsets stay exact.
    QString text;
    for (int i = 0; i < 4000; ++i)
        text += "<P>line of text</P>\r\n";
    // Each line is 21 characters, so the tag starts at 84,000.
    const int tagStart = int(text.size());
    text += "<IMG\r\nSRC=\"x.gif\">tail";
    // An offset of 8 puts the caret inside the tag, after its own line break.
    EditorPane *pane = open(text, tagStart + 8);
    m_app->dialogs().setScript([&](QDialog &d) {
        button(d, "cmdReplace")->click();
        return d.result();
    });
    m_app->runCommand(QStringLiteral("EDITTAG"));
    // Replace without edits still rewrites the tag in lowercase. The expected text and selection
    // show that no offset drifted over the 4000 earlier line breaks or the one inside the tag.
    QCOMPARE(pane->text(), text.left(tagStart) + "<img\r\nsrc=\"x.gif\">tail");
    QCOMPARE(pane->selStart(), tagStart);
    QCOMPARE(pane->selText(), QStringLiteral("<img\r\nsrc=\"x.gif\">"));
}

void TestTagToolCommands::caseAll_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("uppercaseBefore");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<bool>("uppercaseAfter");
    // Quoted values and text between tags keep their case, while comment text changes along with
    // the tags.
    const QString upper = "<A HREF=\"Me.htm\">Me</A>\r\n<!-- NOTE -->";
    const QString lower = "<a href=\"Me.htm\">Me</a>\r\n<!-- note -->";
    // The first queued answer closes "Operation completed". The default prompt appears only when
    // the command goes against the current uppercaseTags, and the answer given sets it.
    QTest::newRow("upper, accepted") << "ALL}UPPER" << false << int(QMessageBox::Yes) << upper
                                     << QStringList{"Operation completed", "Use Uppercase HTML from now on ?"} << true;
    QTest::newRow("upper, declined") << "ALL}UPPER" << false << int(QMessageBox::No) << upper
                                     << QStringList{"Operation completed", "Use Uppercase HTML from now on ?"} << false;
    // The setting already matches the command, so no prompt is shown.
    QTest::newRow("upper, already so") << "ALL}UPPER" << true << int(QMessageBox::Yes) << upper
                                       << QStringList{"Operation completed"} << true;
    QTest::newRow("lower, already so") << "ALL}LOWER" << false << int(QMessageBox::Yes) << lower
                                       << QStringList{"Operation completed"} << false;
    QTest::newRow("lower, accepted") << "ALL}LOWER" << true << int(QMessageBox::Yes) << lower
                                     << QStringList{"Operation completed", "Use Lowercase HTML from now on ?"} << false;
}

void TestTagToolCommands::caseAll()
{
    QFETCH(QString, command);
    QFETCH(bool, uppercaseBefore);
    QFETCH(int, answer);
    QFETCH(QString, expected);
    QFETCH(QStringList, messages);
    QFETCH(bool, uppercaseAfter);
    m_app->state().settings.uppercaseTags = uppercaseBefore;
    // Selecting 20,3 shows that the command drops the selection and leaves the caret at 20.
    EditorPane *pane = open("<a Href=\"Me.htm\">Me</A>\r\n<!-- Note -->", 20, 3);
    const QString settingsFile = m_app->state().programFolder + QStringLiteral("setupinfo.ini");
    // Removing the file first makes its existence afterwards show whether the command wrote it.
    QFile::remove(settingsFile);
    m_app->messages().queueAnswer(QMessageBox::Ok);
    m_app->messages().queueAnswer(QMessageBox::StandardButton(answer));
    m_app->runCommand(command);
    QCOMPARE(pane->text(), expected);
    QCOMPARE(pane->selStart(), 20);
    QCOMPARE(pane->selLength(), 0);
    QCOMPARE(m_app->messages().shownTexts(), messages);
    QCOMPARE(m_app->state().settings.uppercaseTags, uppercaseAfter);
    // The accepted default is written to the settings file.
    QCOMPARE(QFile::exists(settingsFile), messages.size() == 2 && answer == QMessageBox::Yes);
}

void TestTagToolCommands::caseAllIsOneUndoStep()
{
    // Many changed tags are written in one piece; one undo restores the page.
    QString text;
    // Builds 3000 lines, each with four tags that change.
    for (int i = 0; i < 3000; ++i)
        text += "<p class=\"x\">para <b>bold</b></p>\r\n";
    EditorPane *pane = open(text, 0);
    m_app->messages().queueAnswer(QMessageBox::Ok);
    m_app->messages().queueAnswer(QMessageBox::No);
    m_app->runCommand(QStringLiteral("ALL}UPPER"));
    // The attribute name CLASS is uppercased, while its quoted value "x" and the text are kept.
    QCOMPARE(pane->text(), QString(text).replace("<p class", "<P CLASS").replace("<b>", "<B>")
                               .replace("</b>", "</B>").replace("</p>", "</P>"));
    // A single undo must bring back the whole original text.
    pane->undo();
    QCOMPARE(pane->text(), text);
}

void TestTagToolCommands::caseAllKeepsColourOfFewChanges()
{
    EditorPane *pane = open("text <b>bold</b> text", 0);
    QTextCursor c(pane->document());
    // Positions 5 to 8 cover "<b>", which gets a blue foreground.
    c.setPosition(5);
    c.setPosition(8, QTextCursor::KeepAnchor);
    QTextCharFormat blue;
    blue.setForeground(Qt::blue);
    c.setCharFormat(blue);
    m_app->messages().queueAnswer(QMessageBox::Ok);
    m_app->messages().queueAnswer(QMessageBox::No);
    m_app->runCommand(QStringLiteral("ALL}UPPER"));
    QCOMPARE(pane->text(), QStringLiteral("text <B>bold</B> text"));
    QTextCursor probe(pane->document());
    probe.setPosition(7);  // after the rewritten "B"
    // The rewritten "B" keeps its blue colour, so the formatting of the changed characters
    // survives. The document is also marked modified.
    QCOMPARE(probe.charFormat().foreground().color(), QColor(Qt::blue));
    QVERIFY(m_app->activeDocument()->isModified());
}

void TestTagToolCommands::rewriteUndoKeepsPlace_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("lines");
    QTest::addColumn<QString>("line");
    // Up to 2000 changes are written one by one, more in one piece: both ways.
    const QString mixed = QStringLiteral("<p class=\"x\">para <img src=\"a\\b.gif\"></P>");
    // Each repetition adds two lines here, so 200 repetitions make 400 lines.
    QTest::newRow("upper, few changes") << "ALL}UPPER" << 200 << (mixed + "\r\n<br>text text text");
    QTest::newRow("upper, one piece") << "ALL}UPPER" << 1500 << mixed;
    QTest::newRow("lower, one piece") << "ALL}LOWER" << 1500 << mixed;
    // The "no slash here" line holds no backslash, so only every other line changes.
    QTest::newRow("slash, few changes") << "ALL}SLASH" << 400 << (mixed + "\r\nno slash here");
    QTest::newRow("slash, one piece") << "ALL}SLASH" << 3000 << mixed;
}

void TestTagToolCommands::rewriteUndoKeepsPlace()
{
    QFETCH(QString, command);
    QFETCH(int, lines);
    QFETCH(QString, line);
    QString text;
    for (int i = 0; i < lines; ++i)
        text += line + "\r\n";
    // Places the caret three quarters down plus 3. For example, a 1000-character text gives 753.
    const int caret = int(text.size()) * 3 / 4 + 3;
    EditorPane *pane = open(text, caret);
    // Focus and ensureCursorVisible scroll the view to the caret. processEvents lets layout and
    // scrolling settle before the value is read.
    pane->setFocus();
    pane->ensureCursorVisible();
    QCoreApplication::processEvents();
    const int view = pane->verticalScrollBar()->value();
    // A scroll value above 0 means the view has moved, so keeping it is a real check.
    QVERIFY(view > 0);
    // After handling pending events, checks that the caret and the scroll value are both
    // unchanged. On failure it reports the step named by when.
    auto placeKept = [&](const char *when) {
        QCoreApplication::processEvents();
        QVERIFY2(pane->selStart() == caret, when);
        QVERIFY2(pane->verticalScrollBar()->value() == view, when);
    };

    // Ok answers the completion message, and No declines the default prompt in the rows that ask
    // it.
    m_app->messages().queueAnswer(QMessageBox::Ok);
    m_app->messages().queueAnswer(QMessageBox::No);
    m_app->runCommand(command);
    const QString rewritten = pane->text();
    QVERIFY(rewritten != text);
    placeKept("rewrite");
    pane->undo();
    QCOMPARE(pane->text(), text);
    placeKept("undo");
    pane->redo();
    QCOMPARE(pane->text(), rewritten);
    placeKept("redo");
    // Ctrl+Z goes through the pane's key handling and must keep the place just as undo() does.
    QTest::keyClick(pane, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(pane->text(), text);
    placeKept("undo key");

    // Typing after an undo starts a new history: undoing the typing goes to it, not to the kept place.
    pane->setSelStart(5);
    QTest::keyClick(pane, Qt::Key_X);
    pane->undo();
    QCOMPARE(pane->text(), text);
    QCOMPARE(pane->selStart(), 5);
}

void TestTagToolCommands::slashes_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("keepSelected");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("selLength");
    const QString text = "<IMG SRC=\"a\\b.gif\">\r\n<A HREF=\"c\\d.htm\">";
    // The selection 24,12 covers HREF="c\d.htm, which holds only the backslash at 31. So
    // CONVERT}SLASH changes that one alone, and the selection start stays 24 in all rows.
    QTest::newRow("all, keep") << "ALL}SLASH" << true << "<IMG SRC=\"a/b.gif\">\r\n<A HREF=\"c/d.htm\">" << 12;
    // Without keeping, the selection collapses to length 0 at its start.
    QTest::newRow("all, no keep") << "ALL}SLASH" << false << "<IMG SRC=\"a/b.gif\">\r\n<A HREF=\"c/d.htm\">" << 0;
    QTest::newRow("selected, keep") << "CONVERT}SLASH" << true << "<IMG SRC=\"a\\b.gif\">\r\n<A HREF=\"c/d.htm\">"
                                    << 12;
    QTest::newRow("selected, no keep") << "CONVERT}SLASH" << false
                                       << "<IMG SRC=\"a\\b.gif\">\r\n<A HREF=\"c/d.htm\">" << 0;
}

void TestTagToolCommands::slashes()
{
    QFETCH(QString, command);
    QFETCH(bool, keepSelected);
    QFETCH(QString, expected);
    QFETCH(int, selLength);
    // The working copy is read, not the setting itself.
    m_app->state().settings.keepSelectedText = !keepSelected;
    m_app->state().keepSelectedTextWorking = keepSelected;
    EditorPane *pane = open("<IMG SRC=\"a\\b.gif\">\r\n<A HREF=\"c\\d.htm\">", 24, 12);
    m_app->runCommand(command);
    QCOMPARE(pane->text(), expected);
    QCOMPARE(pane->selStart(), 24);
    QCOMPARE(pane->selLength(), selLength);
}

void TestTagToolCommands::removeHtml()
{
    EditorPane *pane = open("<P><B>bold</B> text</P>", 0);
    m_app->runCommand(QStringLiteral("REMOVEHTML"));
    // The message appears with the title "No Selected Text!", and the text is left unchanged.
    QCOMPARE(m_app->messages().shownTexts(), QStringList{"Only Works With Selected Text!"});
    QCOMPARE(m_app->messages().shown().first().title, QStringLiteral("No Selected Text!"));
    QCOMPARE(pane->text(), QStringLiteral("<P><B>bold</B> text</P>"));
    // Selecting 3,16 covers "<B>bold</B> text". The tags inside it are removed, while the <P> pair
    // outside is kept.
    pane->select(3, 16);
    m_app->runCommand(QStringLiteral("REMOVEHTML"));
    QCOMPARE(pane->text(), QStringLiteral("<P>bold text</P>"));
}

void TestTagToolCommands::selectionEffects_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("selLength");
    QTest::addColumn<bool>("uppercase");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("message");
    // Builds 99 a's and a space: 100 characters forming a single word.
    const QString hundred = QString(99, u'a') + u' ';
    // BIG}FIRST wraps the first character in a size +2 FONT tag. It writes uppercase even though
    // uppercaseTags is off.
    QTest::newRow("big first, always upper") << "BIG}FIRST" << "word" << 4 << false << "<FONT SIZE=+2>w</FONT>ord" << "";
    QTest::newRow("big first, nothing selected") << "BIG}FIRST" << "word" << 0 << false << "word"
                                                 << "Only Works With Selected Text!";
    // BIG}ALL wraps the first letter of each word in size +3, with tag case following
    // uppercaseTags.
    QTest::newRow("big all, lower case tags") << "BIG}ALL" << "ab cd" << 5 << false
                                              << "<font size=+3>a</font>b <font size=+3>c</font>d" << "";
    QTest::newRow("big all, 100 characters") << "BIG}ALL" << hundred << 100 << true
                                             << "<FONT SIZE=+3>a</FONT>" + QString(98, u'a') + u' ' << "";
    // 101 characters are left as they are, and unlike WAVETEXT no message is shown.
    QTest::newRow("big all, 101 characters") << "BIG}ALL" << hundred + u'b' << 101 << true << hundred + u'b' << "";
    // In this two-character case, WAVETEXT gives each character its own size: +3 for the first and
    // +2 for the second.
    QTest::newRow("wave") << "WAVETEXT" << "ab" << 2 << true << "<FONT SIZE=+3>a</FONT><FONT SIZE=+2>b</FONT>" << "";
    QTest::newRow("wave, too much") << "WAVETEXT" << hundred + u'b' << 101 << true << hundred + u'b'
                                    << "Sorry too much text";
}

void TestTagToolCommands::selectionEffects()
{
    QFETCH(QString, command);
    QFETCH(QString, text);
    QFETCH(int, selLength);
    QFETCH(bool, uppercase);
    QFETCH(QString, expected);
    QFETCH(QString, message);
    m_app->state().settings.uppercaseTags = uppercase;
    EditorPane *pane = open(text, 0, selLength);
    m_app->runCommand(command);
    QCOMPARE(pane->text(), expected);
    QCOMPARE(m_app->messages().shownTexts(), message.isEmpty() ? QStringList() : QStringList{message});
    // None of these effects writes wizardResult.
    QVERIFY(m_app->state().wizardResult.isEmpty());
}

void TestTagToolCommands::lineTools_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("selStart");
    QTest::addColumn<int>("selLength");
    QTest::addColumn<QString>("expected");
    const QString six(6, u' ');
    const QString text = "one\r\ntwo\r\nthree";
    // A caret alone indents just its own line, by six spaces.
    QTest::newRow("indent caret") << text << "INDENT" << 0 << 0 << six + "one\r\ntwo\r\nthree";
    // Selection 0 to 10 ends at the start of "three", yet that line is indented too.
    QTest::newRow("indent two lines with LF") << text << "INDENT" << 0 << 10
                                              << six + "one\r\n" + six + "two\r\n" + six + "three";
    // Caret 1 deletes the first line together with its line break.
    QTest::newRow("delete first line") << text << "DELETELINE" << 1 << 0 << "two\r\nthree";
    // Caret 5 sits at the start of "two" and deletes that line.
    QTest::newRow("delete line at its start") << text << "DELETELINE" << 5 << 0 << "one\r\nthree";
    // Deleting the last line removes only its text, so the break before it stays.
    QTest::newRow("delete last line") << text << "DELETELINE" << 12 << 0 << "one\r\ntwo\r\n";
    QTest::newRow("indent empty document") << "" << "INDENT" << 0 << 0 << "";
    QTest::newRow("delete line, empty document") << "" << "DELETELINE" << 0 << 0 << "";
}

void TestTagToolCommands::lineTools()
{
    QFETCH(QString, text);
    QFETCH(QString, command);
    QFETCH(int, selStart);
    QFETCH(int, selLength);
    QFETCH(QString, expected);
    EditorPane *pane = open(text, selStart, selLength);
    m_app->runCommand(command);
    QCOMPARE(pane->text(), expected);
}

void TestTagToolCommands::sort_data()
{
    QTest::addColumn<QString>("action");  // what the dialog script does
    QTest::addColumn<int>("selStart");
    QTest::addColumn<int>("selLength");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("message");
    const QString text = "x\r\npear\r\nApple\r\nfig";
    // The text is 19 characters, so 3 plus 17 reaches one past its end. The sorted lines are
    // written back each ending in "\r\n", the last included, and the sorted block is left
    // selected.
    QTest::newRow("ascending") << "done" << 3 << 17 << "x\r\nApple\r\nfig\r\npear\r\n" << "Apple\r\nfig\r\npear\r\n"
                               << "";
    QTest::newRow("descending") << "descending" << 3 << 17 << "x\r\npear\r\nfig\r\nApple\r\n"
                                << "pear\r\nfig\r\nApple\r\n" << "";
    // Cancel and the close box both leave the text and the selection as they were.
    QTest::newRow("cancel") << "cancel" << 3 << 17 << text << "pear\r\nApple\r\nfig" << "";
    QTest::newRow("close box") << "close" << 3 << 17 << text << "pear\r\nApple\r\nfig" << "";
    // One selected line gives the message instead of a sort.
    QTest::newRow("single line") << "done" << 3 << 4 << text << "pear" << "No Multi Line Selected Text";
    QTest::newRow("nothing selected") << "done" << 3 << 0 << text << "" << "No Selected Lines";
}

void TestTagToolCommands::sort()
{
    QFETCH(QString, action);
    QFETCH(int, selStart);
    QFETCH(int, selLength);
    QFETCH(QString, expected);
    QFETCH(QString, selected);
    QFETCH(QString, message);
    EditorPane *pane = open("x\r\npear\r\nApple\r\nfig", selStart, selLength);
    QStringList lists;
    m_app->dialogs().setScript([&](QDialog &d) {
        // Before acting, records both lists: the unsorted one in document order and the ascending
        // preview.
        for (const char *name : {"lstUnsorted", "lstSorted"}) {
            auto *list = d.findChild<QListWidget *>(QLatin1String(name));
            QStringList items;
            for (int i = 0; i < list->count(); ++i)
                items << list->item(i)->text();
            lists << items.join(u',');
        }
        // Choosing descending reverses the order written back.
        if (action == "descending")
            d.findChild<QRadioButton *>(QStringLiteral("optDescending"))->setChecked(true);
        if (action == "cancel")
            button(d, "cmdCancel")->click();
        else if (action == "close")
            d.close();
        else
            button(d, "cmdDone")->click();
        return d.result();
    });
    m_app->runCommand(QStringLiteral("SORT"));
    QCOMPARE(pane->text(), expected);
    QCOMPARE(pane->selText(), selected);
    QCOMPARE(m_app->messages().shownTexts(), message.isEmpty() ? QStringList() : QStringList{message});
    // The lists are checked only in rows that show no message.
    if (message.isEmpty())
        QCOMPARE(lists, (QStringList{"pear,Apple,fig", "Apple,fig,pear"}));
}

// QTEST_MAIN is used because these tests create dialogs and widgets.
QTEST_MAIN(TestTagToolCommands)
#include "tst_tagtoolcommands.moc"
