// The page wizards as the dispatcher runs them: fields filled, buttons
// pressed, the document checked.
#include "../testsupport.h"
#include "dialogfill.h"
#include "dialogs/codepreviewdialog.h"
#include "wizards/bgsounddialog.h"
#include "wizards/embeddialog.h"
#include "wizards/fontdialog.h"
#include "wizards/formdialog.h"
#include "wizards/imagedialog.h"
#include "wizards/listdialog.h"
#include "wizards/marqueedialog.h"
#include "wizards/ruledialog.h"
#include "wizards/tabledialog.h"

#include <QListWidget>
#include <QSlider>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

using dialogfill::click;
using dialogfill::type;

// Each slot is run by QtTest with init before it and cleanup after it, so every test starts from a
// fresh Application whose one document holds "[sel]" fully selected. Tests that expect nothing
// inserted compare the text against "[sel]".
class TestPageWizards : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void tableEndToEnd();
    void tableGridFollowsFields();
    void tableCancelAsks();
    void tableQuick();
    void ruleEndToEnd();
    void ruleCancelAsksNothing();
    void bgSoundEndToEnd();
    void embedEndToEnd();
    void listImportAndSort();
    void listBuiltByHand();
    void listCancelAsks();
    void imageEndToEnd();
    void imageQuick();
    void fontEndToEnd_data();
    void fontEndToEnd();
    void fontQuickAndCancel();
    void fontPreviewShowsWhatOkInserts();
    void marqueeEndToEnd_data();
    void marqueeEndToEnd();
    void marqueeCancelAsks();
    void formEndToEnd();
    void formInsertElement();
    void formQuickAsks();

private:
    /// Runs \a command with \a fill as the script of the first dialog; later
    /// dialogs (previews) are closed.
    void runWith(const QString &command, const std::function<void(QDialog &)> &fill);
    // Reads the whole text of the active document's current pane. Tests that set up their own pane
    // text keep the pane pointer and read it directly instead.
    QString documentText() const { return m_app->activeDocument()->currentPane()->text(); }

    // Owned by the test object, built anew in init and destroyed in cleanup. Settings, state
    // slots, queued message answers and shown messages therefore never carry from one test into
    // the next.
    std::unique_ptr<Application> m_app;
};

void TestPageWizards::init()
{
    // A fresh application per test means every test starts from the same settings and an empty
    // message queue.
    m_app = testsupport::makeApp();
    testsupport::newDocumentWithText(*m_app, QStringLiteral("[sel]"));
    // Selecting 0 to 5 covers all five characters of "[sel]". Wizards that work on the selection
    // therefore see it, as the font Quick test shows when it wraps "[sel]".
    m_app->activeDocument()->currentPane()->select(0, 5);
}

void TestPageWizards::cleanup()
{
    // Destroying the application here, rather than in the next init, releases it even when a test
    // fails partway through.
    m_app.reset();
}

void TestPageWizards::runWith(const QString &command, const std::function<void(QDialog &)> &fill)
{
    // Counts how many dialogs are open inside fill. It is only above zero while fill runs, so only
    // dialogs opened from within fill are accepted at once. An example is the preview that
    // clicking "&Preview" opens.
    int depth = 0;
    // The script is called for each dialog that the application shows through its dialog service.
    // What the script returns is taken as that dialog's result.
    m_app->dialogs().setScript([&](QDialog &dialog) {
        if (depth > 0)
            return int(QDialog::Accepted);
        ++depth;
        fill(dialog);
        --depth;
        // After fill has clicked its buttons, the result set by the last button is passed back. OK
        // or Done gives Accepted, and a confirmed Cancel gives Rejected.
        return dialog.result();
    });
    m_app->runCommand(command);
    // The script captures depth and fill by reference, so it is cleared before this call returns
    // and they go out of scope.
    m_app->dialogs().clearScript();
}

void TestPageWizards::tableEndToEnd()
{
    // With uppercaseTags on, the expected tags and attribute names below are in upper case.
    m_app->state().settings.uppercaseTags = true;
    runWith(QStringLiteral("WIZARD}TABLE"), [](QDialog &d) {
        auto &table = dynamic_cast<TableDialog &>(d);
        QCOMPARE(d.windowTitle(), QStringLiteral("Table Wizard"));
        QVERIFY(type(d, "Border Width :", "1"));
        QVERIFY(type(d, "Columns :", "2"));
        QVERIFY(type(d, "Rows :", "2"));
        QVERIFY(type(d, "Heading Rows :", "1"));
        QVERIFY(type(d, "Width :", "80"));
        QVERIFY(click(d, "Percent"));
        // Each QPoint holds (column, row), while editCell takes (row, column), hence cell.y()
        // first. For example, {1, 0} edits row 0, column 1 and gets "b".
        const std::pair<QPoint, const char *> cells[] = {{{0, 0}, "a"}, {{1, 0}, "b"}, {{0, 1}, "c"}};
        for (const auto &[cell, text] : cells) {
            table.editCell(cell.y(), cell.x());
            table.cellEditor()->setText(QString::fromLatin1(text));
            // Return commits the cell and hides the editor, which the next line checks.
            QTest::keyClick(table.cellEditor(), Qt::Key_Return);
            QVERIFY(table.cellEditor()->isHidden());
        }
        // The last cell is still being edited when OK is pressed.
        table.editCell(1, 1);
        // Editing row 1, column 1 gives the "d" cell. It is never committed with Return, yet "d"
        // appears in the output, so OK takes in the pending edit.
        table.cellEditor()->setText(QStringLiteral("d"));
        // A preview in between changes nothing for OK.
        QVERIFY(click(d, "&Preview"));
        QVERIFY(click(d, "&OK"));
    });
    // With Heading Rows 1, row 0 comes out as TH cells (a, b) and row 1 as TD cells (c, d). Width
    // 80 with Percent gives WIDTH=80%. Every line ends in \r\n.
    QCOMPARE(documentText(), QStringLiteral("<TABLE BORDER=1 WIDTH=80%>\r\n<TR><TH>a</TH><TH>b</TH></TR>\r\n"
                                            "<TR><TD>c</TD><TD>d</TD></TR>\r\n</TABLE>\r\n"));
}

void TestPageWizards::tableGridFollowsFields()
{
    runWith(QStringLiteral("WIZARD}TABLE"), [](QDialog &d) {
        auto &table = dynamic_cast<TableDialog &>(d);
        // A new table dialog shows a 1 by 1 grid until the Rows and Columns fields change it.
        QCOMPARE(table.grid()->rowCount(), 1);
        QCOMPARE(table.grid()->columnCount(), 1);
        QVERIFY(type(d, "Columns :", "5"));
        QVERIFY(type(d, "Rows :", "3"));
        QCOMPARE(table.grid()->columnCount(), 5);
        QCOMPARE(table.grid()->rowCount(), 3);
        // Beyond what the grid shows the grid stays, and a pending edit is dropped.
        table.editCell(0, 0);
        table.cellEditor()->setText(QStringLiteral("lost"));
        QVERIFY(type(d, "Rows :", "250"));
        QVERIFY(table.cellEditor()->isHidden());
        QCOMPARE(table.grid()->rowCount(), 3);
        // The grid lines track the border width: none with the starting border, and shown once
        // Border Width is 2.
        QVERIFY(!table.grid()->showGrid());
        QVERIFY(type(d, "Border Width :", "2"));
        QVERIFY(table.grid()->showGrid());
        QVERIFY(click(d, "&OK"));
        // The field shows the cap after building.
        QCOMPARE(qobject_cast<QComboBox *>(dialogfill::field(d, "Rows :"))->currentText(), QStringLiteral("200"));
    });
    const QString text = documentText();
    // Rows typed as 250 are capped at 200, and with 5 columns that gives 200 × 5 = 1000 cells.
    // Every one is empty, so the dropped "lost" edit was not written into any cell. Tags are lower
    // case here because uppercaseTags is left at its starting value.
    QCOMPARE(text.count(QStringLiteral("<tr>")), 200);
    QCOMPARE(text.count(QStringLiteral("<td></td>")), 1000);
}

void TestPageWizards::tableCancelAsks()
{
    // Answers are used in queue order: No for the first Cancel prompt, then Yes for the second.
    m_app->messages().queueAnswer(QMessageBox::No);
    m_app->messages().queueAnswer(QMessageBox::Yes);
    runWith(QStringLiteral("WIZARD}TABLE"), [](QDialog &d) {
        QVERIFY(type(d, "Caption :", "Prices"));
        QVERIFY(click(d, "&Cancel"));
        // No keeps the dialog and its fields.
        QCOMPARE(d.result(), int(QDialog::Rejected));
        QCOMPARE(qobject_cast<QLineEdit *>(dialogfill::field(d, "Caption :"))->text(), QStringLiteral("Prices"));
        QVERIFY(click(d, "&Cancel"));
    });
    QCOMPARE(m_app->messages().shownTexts(),
             (QStringList{QStringLiteral("Quit Table Wizard ?"), QStringLiteral("Quit Table Wizard ?")}));
    // Both prompts share the same text, so only the first one's title is checked.
    QCOMPARE(m_app->messages().shown().constFirst().title, QStringLiteral("Are you sure ?"));
    QCOMPARE(documentText(), QStringLiteral("[sel]"));
    // A cancelled table wizard leaves the document alone and puts this fixed string into the
    // shared wizardResult slot.
    QCOMPARE(m_app->state().wizardResult, QStringLiteral("<--``3234"));
}

void TestPageWizards::tableQuick()
{
    m_app->state().settings.uppercaseTags = false;
    runWith(QStringLiteral("WIZARD}TABLE"), [](QDialog &d) { QVERIFY(click(d, "&Quick")); });
    // With no fields filled, Quick inserts the text that quickTable() gives, in lower case here.
    QCOMPARE(documentText(), quickTable());
}

void TestPageWizards::ruleEndToEnd()
{
    m_app->state().settings.uppercaseTags = true;
    // The command is given in lower case and still runs the rule wizard.
    runWith(QStringLiteral("wizard}rule"), [](QDialog &d) {
        QCOMPARE(d.windowTitle(), QStringLiteral("Horizontal Rule"));
        QVERIFY(type(d, "Width :", "50"));
        QVERIFY(type(d, "Alignment :", "Center"));
        QVERIFY(type(d, "Thickness :", "2"));
        QVERIFY(click(d, "No Shading"));
        QVERIFY(click(d, "&OK"));
    });
    // Width 50 comes out as a percentage even though no Percent option is clicked. The alignment
    // typed as "Center" is upper-cased with the tags.
    QCOMPARE(documentText(), QStringLiteral("<HR WIDTH=50% ALIGN=CENTER SIZE=2 NOSHADE>"));
}

void TestPageWizards::ruleCancelAsksNothing()
{
    runWith(QStringLiteral("WIZARD}RULE"), [](QDialog &d) {
        QVERIFY(type(d, "Width :", "50"));
        QVERIFY(click(d, "&Cancel"));
    });
    // Unlike the table wizard, the rule wizard's Cancel closes without a prompt even after a field
    // has changed.
    QVERIFY(m_app->messages().shownTexts().isEmpty());
    QCOMPARE(documentText(), QStringLiteral("[sel]"));
}

void TestPageWizards::bgSoundEndToEnd()
{
    // The BGSOUND element comes out in upper case even with uppercaseTags off, and the loop typed
    // as "infinite" comes out as INFINITE.
    m_app->state().settings.uppercaseTags = false;
    runWith(QStringLiteral("WIZARD}BGSOUND"), [](QDialog &d) {
        QVERIFY(type(d, "Sound File :", "Tune.mid"));
        QVERIFY(type(d, "Loop :", "infinite"));
        QVERIFY(click(d, "&Done"));
    });
    QCOMPARE(documentText(), QStringLiteral("<BGSOUND SRC=\"Tune.mid\" LOOP=INFINITE>"));
    // Cancelled: the marker, the document unchanged.
    runWith(QStringLiteral("WIZARD}BGSOUND"), [](QDialog &d) { QVERIFY(click(d, "&Cancel")); });
    // The same fixed string as a cancelled table wizard ends up in wizardResult.
    QCOMPARE(m_app->state().wizardResult, QStringLiteral("<--``3234"));
}

void TestPageWizards::embedEndToEnd()
{
    // As with BGSOUND, the EMBED element is upper case even with uppercaseTags off. The file name
    // keeps the case it was typed in.
    m_app->state().settings.uppercaseTags = false;
    runWith(QStringLiteral("EMBED"), [](QDialog &d) {
        QCOMPARE(d.windowTitle(), QStringLiteral("Embedded Document"));
        QVERIFY(type(d, "File :", "Movie.AVI"));
        QVERIFY(type(d, "Width :", "200"));
        QVERIFY(click(d, "&OK"));
    });
    QCOMPARE(documentText(), QStringLiteral("<EMBED SRC=\"Movie.AVI\" WIDTH=200>"));
    runWith(QStringLiteral("EMBED"), [](QDialog &d) { QVERIFY(click(d, "&Cancel")); });
    // A cancelled embed dialog writes a different fixed string from the table and sound wizards,
    // and it leaves the first insert in place.
    QCOMPARE(m_app->state().wizardResult, QStringLiteral("$*&$%883"));
    QCOMPARE(documentText(), QStringLiteral("<EMBED SRC=\"Movie.AVI\" WIDTH=200>"));
}

void TestPageWizards::listImportAndSort()
{
    EditorPane *pane = m_app->activeDocument()->currentPane();
    pane->setText(QStringLiteral("b\r\na\r\nc"));
    // All three lines are selected, so the wizard offers to import them as list items.
    pane->select(0, pane->textLength());
    m_app->state().settings.uppercaseTags = true;
    m_app->messages().queueAnswer(QMessageBox::Yes);  // import
    m_app->messages().queueAnswer(QMessageBox::Yes);  // remove
    runWith(QStringLiteral("WIZARD}LIST"), [](QDialog &d) {
        auto &list = dynamic_cast<ListDialog &>(d);
        // Imported items keep the order of the selected lines until sorting is ticked.
        QCOMPARE(list.items().shown(), (QStringList{"b", "a", "c"}));
        QVERIFY(click(d, "Sort List ?"));
        QCOMPARE(list.items().shown(), (QStringList{"a", "b", "c"}));
        // Removing from the sorted view, then unticking: gone from both.
        list.itemView()->setCurrentRow(1);
        QVERIFY(click(d, "&Remove from list"));
        QVERIFY(click(d, "Sort List ?"));
        QCOMPARE(list.itemView()->count(), 2);
        QVERIFY(click(d, "Bulleted List"));
        // The Type entry typed here comes out as TYPE=DISC in the element.
        QVERIFY(type(d, "Type :", "SOFT SQUARE"));
        QVERIFY(click(d, "&OK"));
    });
    QCOMPARE(m_app->messages().shownTexts(),
             (QStringList{QStringLiteral("Import Selected Text Lines ?"), QStringLiteral("Remove current list item ?")}));
    QCOMPARE(m_app->messages().shown().constFirst().title, QStringLiteral("Import Text ?"));
    // The whole selection is replaced by the list, and only a and c are left.
    QCOMPARE(pane->text(), QStringLiteral("<UL TYPE=DISC>\r\n<LI>a\r\n<LI>c\r\n</UL>\r\n"));
}

void TestPageWizards::listBuiltByHand()
{
    m_app->state().settings.uppercaseTags = false;
    // With import declined, the list starts empty even though "[sel]" is selected.
    m_app->messages().queueAnswer(QMessageBox::No);  // no import
    runWith(QStringLiteral("WIZARD}LIST"), [](QDialog &d) {
        // The kind's fields show once a kind is clicked.
        QVERIFY(!dialogfill::field(d, "Start # :"));
        QVERIFY(click(d, "Numbered List"));
        // Only the part before the first comma reaches the element, as type=i.
        QVERIFY(type(d, "Type :", "i,ii,iii,,,,"));
        QVERIFY(type(d, "Start # :", "4"));
        QVERIFY(type(d, "Heading :", "Steps"));
        QVERIFY(type(d, "New Line :", "First"));
        // Return in the New Line field adds the line just as the Add button does, so "First" is
        // added here.
        QTest::keyClick(dialogfill::field(d, "New Line :"), Qt::Key_Return);
        QVERIFY(type(d, "New Line :", "Second"));
        QVERIFY(click(d, "&Add to list"));
        // Adding a line empties the New Line field so the next item can be typed.
        QVERIFY(qobject_cast<QLineEdit *>(dialogfill::field(d, "New Line :"))->text().isEmpty());
        QVERIFY(click(d, "&OK"));
    });
    QCOMPARE(documentText(),
             QStringLiteral("<ol type=i start=4>\r\n<lh>Steps</lh>\r\n<li>First\r\n<li>Second\r\n</ol>\r\n"));
}

void TestPageWizards::listCancelAsks()
{
    // Three prompts are answered in order: import, Clear All, then the quit prompt from Cancel.
    m_app->messages().queueAnswer(QMessageBox::No);   // no import
    m_app->messages().queueAnswer(QMessageBox::Yes);  // clear all
    m_app->messages().queueAnswer(QMessageBox::Yes);  // quit
    // A non-empty value set beforehand lets the last check show that the slot was emptied.
    m_app->state().wizardResult = QStringLiteral("before");
    runWith(QStringLiteral("WIZARD}LIST"), [](QDialog &d) {
        QVERIFY(type(d, "New Line :", "x"));
        QVERIFY(click(d, "&Add to list"));
        QVERIFY(click(d, "Clear All"));
        QCOMPARE(dynamic_cast<ListDialog &>(d).itemView()->count(), 0);
        QVERIFY(click(d, "&Cancel"));
    });
    QCOMPARE(m_app->messages().shownTexts().last(), QStringLiteral("Quit List Wizard ?"));
    QCOMPARE(documentText(), QStringLiteral("[sel]"));
    // Emptied on load, left so by Cancel.
    QCOMPARE(m_app->state().wizardResult, QString());
}

void TestPageWizards::imageEndToEnd()
{
    m_app->state().settings.uppercaseTags = true;
    runWith(QStringLiteral("WIZARD}IMAGE"), [](QDialog &d) {
        auto &image = dynamic_cast<ImageDialog &>(d);
        // The image dialog opens on its Advanced tab, which holds the link, border, units and
        // alignment fields.
        QCOMPARE(image.tabs()->tabText(image.tabs()->currentIndex()), QStringLiteral("Advanced"));
        QVERIFY(type(d, "Link Destination URL (HREF) :", "Next.htm"));
        QVERIFY(type(d, "Border Width :", "None"));
        QVERIFY(type(d, "Units :", "inch"));
        QVERIFY(type(d, "Alignment :", "middle"));
        // Tab 0 holds the source and ALT fields, so the test switches to it before typing them.
        image.tabs()->setCurrentIndex(0);
        QVERIFY(type(d, "Image URL (SRC) :", "Pics/A.gif"));
        QVERIFY(type(d, "Alternative text for text only browsers (ALT) :", "A picture"));
        QVERIFY(click(d, "&OK"));
        // The border field reads "None" again.
        image.tabs()->setCurrentIndex(1);
        QCOMPARE(qobject_cast<QComboBox *>(dialogfill::field(d, "Border Width :"))->currentText(), QStringLiteral("None"));
    });
    // A link destination wraps the IMG element in an A element. Border "None" becomes BORDER=0 and
    // the unit "inch" becomes UNITS=EN.
    QCOMPARE(documentText(), QStringLiteral("<A HREF=\"Next.htm\"><IMG SRC=\"Pics/A.gif\" ALT=\"A picture\" BORDER=0 "
                                            "ALIGN=MIDDLE UNITS=EN></A>"));
}

void TestPageWizards::imageQuick()
{
    runWith(QStringLiteral("WIZARD}IMAGE"), [](QDialog &d) { QVERIFY(click(d, "&Quick")); });
    // Quick with no fields filled gives an empty SRC and the ALT text shown here, in upper case
    // because uppercaseTags is left at its starting value here.
    QCOMPARE(documentText(), QStringLiteral("<IMG SRC=\"\" ALT=\"_IMAGE_\">"));
    m_app->messages().queueAnswer(QMessageBox::Yes);
    runWith(QStringLiteral("WIZARD}IMAGE"), [](QDialog &d) {
        QVERIFY(type(d, "Width :", "10"));
        QVERIFY(click(d, "&Cancel"));
    });
    // A changed field makes the image wizard's Cancel ask once, and the queued Yes lets it close.
    QCOMPARE(m_app->messages().shownTexts(), QStringList{QStringLiteral("Quit Image Wizard ?")});
}

void TestPageWizards::fontEndToEnd_data()
{
    // Each row runs fontEndToEnd once with keepSelectedTextWorking set to its value.
    QTest::addColumn<bool>("keepSelected");
    QTest::newRow("keep selected text") << true;
    QTest::newRow("caret after") << false;
}

void TestPageWizards::fontEndToEnd()
{
    QFETCH(bool, keepSelected);
    EditorPane *pane = m_app->activeDocument()->currentPane();
    pane->setText(QStringLiteral("say hello now"));
    // In "say hello now", start 4 and length 5 select "hello". The example label shows this text
    // first.
    pane->select(4, 5);
    m_app->state().settings.uppercaseTags = false;
    m_app->state().keepSelectedTextWorking = keepSelected;
    runWith(QStringLiteral("WIZARD}FONT"), [](QDialog &d) {
        auto &font = dynamic_cast<FontDialog &>(d);
        QCOMPARE(font.example()->text(), QStringLiteral("hello"));
        QVERIFY(type(d, "Text Size :", "+2"));
        QVERIFY(click(d, "Italics"));
        QVERIFY(click(d, "Superscript"));
        font.setTextColour(QColor(255, 0, 0));
        QVERIFY(type(d, "Text :", "Hello"));
        // The Text field replaces the selected text in the example and in the inserted element.
        QCOMPARE(font.example()->text(), QStringLiteral("Hello"));
        QVERIFY(font.example()->font().italic());
        QVERIFY(click(d, "&Preview"));
        QVERIFY(click(d, "&OK"));
    });
    // The FONT element carries size and colour, with the italic and superscript tags nested inside
    // it in that order. Red 255, 0, 0 becomes #FF0000.
    QCOMPARE(pane->text(),
             QStringLiteral("say <font size=+2 color=\"#FF0000\"><i><sup>Hello</sup></i></font> now"));
    // When kept, the selection covers only the wrapped text, not the tags around it. Otherwise no
    // text stays selected.
    if (keepSelected)
        QCOMPARE(pane->selText(), QStringLiteral("Hello"));
    else
        QCOMPARE(pane->selLength(), 0);
}

void TestPageWizards::fontQuickAndCancel()
{
    EditorPane *pane = m_app->activeDocument()->currentPane();
    m_app->state().settings.uppercaseTags = true;
    runWith(QStringLiteral("WIZARD}FONT"), [](QDialog &d) {
        QVERIFY(click(d, "Bold"));
        QVERIFY(click(d, "&Cancel"));
    });
    // The font wizard's Cancel closes without a prompt even after Bold is ticked.
    QVERIFY(m_app->messages().shownTexts().isEmpty());
    QCOMPARE(pane->text(), QStringLiteral("[sel]"));
    runWith(QStringLiteral("WIZARD}FONT"), [](QDialog &d) { QVERIFY(click(d, "&Quick")); });
    // Quick wraps the selection in bare FONT tags. The Bold from the cancelled run does not
    // appear.
    QCOMPARE(pane->text(), QStringLiteral("<FONT>[sel]</FONT>"));
}

void TestPageWizards::fontPreviewShowsWhatOkInserts()
{
    EditorPane *pane = m_app->activeDocument()->currentPane();
    pane->setText(QStringLiteral("say hello now"));
    pane->select(4, 5);
    m_app->state().settings.uppercaseTags = false;
    m_app->state().wizardResult = QStringLiteral("before");
    QString shown;
    bool filled = false;
    // A script of its own is used here instead of runWith, so that the preview's text can be
    // captured as well as the wizard filled.
    m_app->dialogs().setScript([&](QDialog &d) {
        if (auto *preview = qobject_cast<CodePreviewDialog *>(&d)) {
            shown = preview->shownText();
            return int(QDialog::Accepted);
        }
        // The && chain stops at the first step that fails, leaving filled false for the check
        // below.
        filled = type(d, "Text :", "two\nlines") && click(d, "Bold") && click(d, "&Preview") && click(d, "&OK");
        return d.result();
    });
    m_app->runCommand(QStringLiteral("WIZARD}FONT"));
    m_app->dialogs().clearScript();
    QVERIFY(filled);
    // The opening part, the text (with the pane's line breaks) and the closing part, in the pane's tag case.
    QVERIFY2(shown.contains(QLatin1String("<b>two\r\nlines</b>")), qPrintable(shown));
    // The preview text is exactly what replaces "hello" in the pane.
    QCOMPARE(pane->text(), "say " + shown + " now");
    // The command leaves the slots empty once the parts are in place.
    QCOMPARE(m_app->state().wizardResult, QString());
}

void TestPageWizards::marqueeEndToEnd_data()
{
    QTest::addColumn<bool>("keepSelected");
    QTest::newRow("keep selected text") << true;
    // With keepSelectedTextWorking off, the caret is left at the start of the inserted element.
    // The font wizard leaves it after the element instead.
    QTest::newRow("caret at the start") << false;
}

void TestPageWizards::marqueeEndToEnd()
{
    QFETCH(bool, keepSelected);
    EditorPane *pane = m_app->activeDocument()->currentPane();
    pane->setText(QStringLiteral("x hello y"));
    // Start 2 and length 5 select "hello" in "x hello y".
    pane->select(2, 5);
    m_app->state().settings.uppercaseTags = true;
    m_app->state().keepSelectedTextWorking = keepSelected;
    runWith(QStringLiteral("WIZARD}MARQUEE"), [](QDialog &d) {
        QVERIFY(type(d, "Loop :", "Unlimited"));
        QVERIFY(type(d, "Behavior :", "Scroll to the edge of the page"));
        QVERIFY(type(d, "Width :", "50"));
        QVERIFY(click(d, "Percent"));
        // Green 191 is BF in hex. Red and blue keep their starting values, which come out as C0,
        // giving #C0BFC0.
        qobject_cast<QSlider *>(dialogfill::field(d, "Green :"))->setValue(191);
        QVERIFY(click(d, "&Done"));
    });
    const QString element = QStringLiteral(
        "<MARQUEE BEHAVIOR=SLIDE LOOP=INFINITE DIRECTION=LEFT WIDTH=50% BGCOLOR=#C0BFC0>hello</MARQUEE>");
    // "Unlimited" becomes LOOP=INFINITE and the chosen behaviour becomes BEHAVIOR=SLIDE.
    // DIRECTION=LEFT is written even though no direction was clicked.
    QCOMPARE(pane->text(), QStringLiteral("x ") + element + QStringLiteral(" y"));
    QCOMPARE(pane->selStart(), 2);
    // The selection starts where the element was inserted. When kept, it spans the whole element,
    // tags included.
    QCOMPARE(pane->selLength(), keepSelected ? int(element.size()) : 0);
}

void TestPageWizards::marqueeCancelAsks()
{
    m_app->messages().queueAnswer(QMessageBox::Yes);
    runWith(QStringLiteral("WIZARD}MARQUEE"), [](QDialog &d) {
        // Clicking a direction counts as a change, so Cancel asks before quitting.
        QVERIFY(click(d, "Right"));
        QVERIFY(click(d, "&Cancel"));
    });
    QCOMPARE(m_app->messages().shownTexts(), QStringList{QStringLiteral("Quit Marquee Wizard ?")});
    QCOMPARE(documentText(), QStringLiteral("[sel]"));
}

void TestPageWizards::formEndToEnd()
{
    m_app->state().settings.uppercaseTags = true;
    runWith(QStringLiteral("WIZARD}FORM"), [](QDialog &d) {
        auto &form = dynamic_cast<FormDialog &>(d);
        // The form wizard opens on its element page, so the test goes back to the setup page for
        // the form's own attributes.
        QCOMPARE(form.pages()->tabText(form.pages()->currentIndex()), QStringLiteral("Form Elements"));
        QVERIFY(click(d, "<<< Return To Form Setup"));
        QVERIFY(type(d, "Form URL :", "/cgi-bin/Mail"));
        QVERIFY(click(d, "POST"));
        QVERIFY(type(d, "Encode Type :", "multipart/form-data"));
        QVERIFY(click(d, "Enter Form Elements >>>>"));
        // The text box: Max Length is MAXLENGTH, Size/Columns is SIZE.
        QVERIFY(type(d, "Name", "who"));
        QVERIFY(type(d, "Max Length", "20"));
        QVERIFY(type(d, "Size/Columns", "30"));
        QVERIFY(click(d, "Add Element into form contents >>>>"));
        // Adding an element switches to the contents page. The test then goes back to add the next
        // one.
        QCOMPARE(form.pages()->tabText(form.pages()->currentIndex()), QStringLiteral("Form Contents"));
        QVERIFY(click(d, "<<<< Add another form Element"));
        QVERIFY(click(d, "Submit Button"));
        // The Submit Button kind has no Max Length field, and its title starts as "Submit".
        QVERIFY(!dialogfill::field(d, "Max Length"));
        QCOMPARE(qobject_cast<QLineEdit *>(dialogfill::field(d, "Button Title"))->text(), QStringLiteral("Submit"));
        QVERIFY(click(d, "Add Element into form contents >>>>"));
        QCOMPARE(form.contents()->rowCount(), 2);
        // Contents column 0 numbers the rows with a leading space. Column 1 names the kind, and
        // column 9 holds " 0" for the button.
        QCOMPARE(form.contents()->item(0, 0)->text(), QStringLiteral(" 1"));
        QCOMPARE(form.contents()->item(1, 0)->text(), QStringLiteral(" 2"));
        QCOMPARE(form.contents()->item(1, 1)->text(), QStringLiteral("Submit Button"));
        QCOMPARE(form.contents()->item(1, 9)->text(), QStringLiteral(" 0"));
        QVERIFY(click(d, "&Insert Form"));
    });
    // Each element is followed by <BR> and \r\n inside the FORM, whose attributes come from the
    // setup page.
    QCOMPARE(documentText(),
             QStringLiteral("<FORM METHOD=POST ACTION=\"/cgi-bin/Mail\" ENCTYPE=\"multipart/form-data\">\r\n"
                            "<INPUT NAME=\"who\" TYPE=\"TEXT\" MAXLENGTH=\"20\" SIZE=30><BR>\r\n"
                            "<INPUT TYPE=\"SUBMIT\" VALUE=\"Submit\"><BR>\r\n</FORM>\r\n"));
}

void TestPageWizards::formInsertElement()
{
    m_app->state().settings.uppercaseTags = false;
    runWith(QStringLiteral("WIZARD}FORM"), [](QDialog &d) {
        QVERIFY(click(d, "Dropdown List"));
        QVERIFY(type(d, "Name", "A"));
        QVERIFY(type(d, "Rows", "2"));
        QVERIFY(click(d, "Multiple Selection"));
        QVERIFY(click(d, "Preview This Element"));
        // Insert Element puts in just the one element, with no FORM around it. Rows 2 gives two
        // OPTION lines.
        QVERIFY(click(d, "Insert Element"));
    });
    QCOMPARE(documentText(), QStringLiteral("<select multiple name=\"A\">\r\n<option>\r\n<option>\r\n</select>"));
}

void TestPageWizards::formQuickAsks()
{
    m_app->state().settings.uppercaseTags = true;
    // The No answer goes to the first Quick prompt and the Yes answer to the second.
    m_app->messages().queueAnswer(QMessageBox::No);
    m_app->messages().queueAnswer(QMessageBox::Yes);
    runWith(QStringLiteral("WIZARD}FORM"), [](QDialog &d) {
        // Choosing a type alone is no change: Cancel would not ask.
        QVERIFY(click(d, "Password"));
        QVERIFY(!dynamic_cast<FormDialog &>(d).isChanged());
        QVERIFY(type(d, "Name", "pw"));
        QVERIFY(click(d, "&Quick"));
        // After No, the dialog stays open with its result Rejected, and its fields are kept.
        QCOMPARE(d.result(), int(QDialog::Rejected));
        QVERIFY(click(d, "&Quick"));
    });
    QCOMPARE(m_app->messages().shownTexts(),
             (QStringList{QStringLiteral("Lose all changes"), QStringLiteral("Lose all changes")}));
    // Quick with Yes inserts quickForm(true), not the element typed in the dialog.
    QCOMPARE(documentText(), quickForm(true));
    // Clearing the shown messages means the next check sees only the prompt from the cancelled
    // run.
    m_app->messages().clearShown();
    m_app->messages().queueAnswer(QMessageBox::Yes);
    runWith(QStringLiteral("WIZARD}FORM"), [](QDialog &d) {
        QVERIFY(type(d, "Name", "x"));
        QVERIFY(click(d, "&Cancel"));
    });
    QCOMPARE(m_app->messages().shownTexts(), QStringList{QStringLiteral("Quit Form Wizard ?")});
}

// QTEST_MAIN provides main, which creates the Qt application and runs each private slot of
// TestPageWizards as a test.
QTEST_MAIN(TestPageWizards)
#include "tst_pagewizards.moc"
