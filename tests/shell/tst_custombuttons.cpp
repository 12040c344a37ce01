// Custom macro buttons: their three actions, the chooser, the editor with its
// icon panel, the settings file and the toolbar icons; a batch run of each action.
#include "../batchrun.h"
#include "../dialogscript.h"
#include "../testsupport.h"

#include "shell/toolbar.h"
#include "shell/toolbarbuttons.h"
#include "palettes/toolbaricons.h"

#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QtTest>

using testsupport::click;
using testsupport::DialogScript;

class TestCustomButtons : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void actions_data();
    void actions();
    void editorSavesTheRecord();
    void fieldsFollowTheAction();
    void macroChosenWithTheFileDialog();
    void chooserOpensTheEditorOfTheButton();
    void pickedMacroIsLeftInTheSlot_data();
    void pickedMacroIsLeftInTheSlot();
    void eachActionInABatchRun();

private:
    // Button numbers start at 1 and the array index at 0, so n must be at least 1. The result is a
    // reference, so tests assign the record in place.
    CustomButton &record(int n) { return m_app->state().settings.customButtons[size_t(n - 1)]; }
    std::unique_ptr<Application> m_app;
};

namespace {
// Icons are compared by the pixels of a 16x16 rendering.
QImage picture(const QIcon &icon) { return icon.pixmap(16, 16).toImage(); }
}  // namespace

void TestCustomButtons::init()
{
    m_app = testsupport::makeApp();
    // The settings file is removed so that each test can tell whether a command wrote it.
    QFile::remove(m_app->state().programFolder + "setupinfo.ini");
}

// Each row gives button 7's action and command, the expected pane text, the dialogs opened and the
// messages shown. Action 1 runs the command itself, action 2 runs the macro file it names, and
// action 0 opens the editor. An "@" in the command stands for the program folder and is replaced
// in the test.
void TestCustomButtons::actions_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("dialogs");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("macro command") << 1 << "HTML}<b>}</b>" << "<b>a</b>" << QStringList{} << QStringList{};
    QTest::newRow("run a macro") << 2 << "@m.qms" << "<i>a</i>" << QStringList{} << QStringList{};
    QTest::newRow("run no macro") << 2 << "" << "a" << QStringList{} << QStringList{"No Macros Selected"};
    QTest::newRow("nothing opens the editor") << 0 << "HTML}<b>}</b>" << "a" << QStringList{"custbutedit"}
                                              << QStringList{};
}

void TestCustomButtons::actions()
{
    QFETCH(int, action);
    QFETCH(QString, command);
    QFETCH(QString, text);
    QFETCH(QStringList, dialogs);
    QFETCH(QStringList, messages);
    const QString macro = m_app->state().programFolder + "m.qms";
    // The macro selects everything and wraps it in <i>.
    QVERIFY(testsupport::writeAll(macro, "SELECTALL\r\nHTML}<i>}</i>\r\n"));
    command.replace("@", m_app->state().programFolder);
    // The record is written in the order description, icon index, action, command, as the other
    // tests read these fields by name.
    record(7) = {"Seven", 3, action, command};
    DocumentWindow *doc = testsupport::newDocumentWithText(*m_app, "a");
    // "a" is selected so that a wrapping command acts on it.
    m_app->runCommand("SELECTALL");
    // No steps are queued, so the script only records which dialogs open. In the action 0 row the
    // editor ends without saving.
    DialogScript script(m_app->dialogs());
    m_app->runCommand("CUSTOM}7");
    QCOMPARE(doc->currentPane()->text(), text);
    QCOMPARE(script.opened(), dialogs);
    QCOMPARE(m_app->messages().shownTexts(), messages);
    // The current custom button becomes 7 in every row, including the row with no macro.
    QCOMPARE(m_app->state().currentCustomButton, 7);
    QCOMPARE(record(7).action, action);  // a cancelled editor stores nothing
    // No row writes the settings file.
    QVERIFY(!QFile::exists(m_app->state().programFolder + "setupinfo.ini"));
}

void TestCustomButtons::editorSavesTheRecord()
{
    record(4) = {"Four", 4, 0, QString()};
    DialogScript script(m_app->dialogs());
    script.then([](QDialog &editor) {
        QCOMPARE(editor.windowTitle(), QStringLiteral("Custom Button"));
        QCOMPARE(editor.findChild<QLabel *>("lblHeading")->text(), QStringLiteral("Custom button 4"));
        // The icon panel is hidden until Change is pressed, holds 40 icon buttons, and hides again
        // once an icon is picked.
        auto *icons = editor.findChild<QGroupBox *>("fraIcons");
        QVERIFY(icons->isHidden());
        click(editor, "cmdChange");
        QVERIFY(!icons->isHidden());
        QCOMPARE(icons->findChildren<QToolButton *>().size(), 40);
        click(editor, "imgIcon17");
        QVERIFY(icons->isHidden());
        editor.findChild<QLineEdit *>("txtDescription")->setText("Bold it");
        click(editor, "optAction1");
        editor.findChild<QLineEdit *>("txtCommand")->setText("HTML}<b>}</b>");
        // Save stores the record, as the checks below show, and writes the settings file.
        click(editor, "cmdSave");
    });
    m_app->runCommand("CUSTOM}4");
    QCOMPARE(script.opened(), QStringList{"custbutedit"});
    QCOMPARE(record(4).description, QStringLiteral("Bold it"));
    QCOMPARE(record(4).iconIndex, 17);
    QCOMPARE(record(4).action, 1);
    QCOMPARE(record(4).command, QStringLiteral("HTML}<b>}</b>"));

    // Written as SAVESETUP writes it, and read back the same.
    Settings stored = Settings::defaults(m_app->state().programFolder);
    QVERIFY(settingsfile::read(QString::fromUtf8(testsupport::readAll(m_app->state().programFolder + "setupinfo.ini")),
                               stored));
    QCOMPARE(stored.customButtons[3].description, QStringLiteral("Bold it"));
    QCOMPARE(stored.customButtons[3].iconIndex, 17);
    QCOMPARE(stored.customButtons[3].command, QStringLiteral("HTML}<b>}</b>"));

    // The toolbar shows the new icon and description at once.
    ToolbarButton *button = m_app->mainWindow()->toolbar()->button(toolbarlayout::customButtonSlots()[3]);
    QCOMPARE(picture(button->overlayIcon()), picture(toolbaricons::customIcon(17)));
    QCOMPARE(button->accessibleName(), QStringLiteral("Bold it"));
}

void TestCustomButtons::fieldsFollowTheAction()
{
    // The button starts with action 2, so the editor opens with the macro-location fields.
    record(1) = {"One", 0, 2, "x.qms"};
    DialogScript script(m_app->dialogs());
    script.then([](QDialog &editor) {
        // The variable is the command line edit; the label that belongs to it is found below
        // through its buddy.
        auto *label = editor.findChild<QLineEdit *>("txtCommand");
        auto visible = [&](const char *name) { return !editor.findChild<QWidget *>(name)->isHidden(); };
        // Action 2 shows the text and the file button. Action 1 swaps the file button for the QMS
        // button. Action 0 hides all three, and the label as well.
        QVERIFY(visible("txtCommand") && visible("cmdFile") && !visible("cmdQMS"));
        click(editor, "optAction1");
        QVERIFY(visible("txtCommand") && !visible("cmdFile") && visible("cmdQMS"));
        click(editor, "optAction0");
        QVERIFY(!visible("txtCommand") && !visible("cmdFile") && !visible("cmdQMS"));
        QStringList labels;
        for (QLabel *l : editor.findChildren<QLabel *>())
            if (l->buddy() == label)
                labels << l->text() << (l->isHidden() ? "hidden" : "shown");
        QCOMPARE(labels, (QStringList{"C&ommand", "hidden"}));
        click(editor, "optAction2");
        for (QLabel *l : editor.findChildren<QLabel *>())
            if (l->buddy() == label)
                QCOMPARE(l->text(), QStringLiteral("Macro &Location"));
        click(editor, "cmdCancel");
    });
    m_app->runCommand("CUSTOM}1");
    // Cancel leaves the stored action at 2.
    QCOMPARE(record(1).action, 2);
}

void TestCustomButtons::macroChosenWithTheFileDialog()
{
    const QString macro = m_app->state().programFolder + "pick.qms";
    QVERIFY(testsupport::writeAll(macro, "CUT\r\n"));
    record(2) = {"Two", 0, 0, QString()};
    DialogScript script(m_app->dialogs());
    // The steps run in the order the dialogs open, and the file dialogs open inside the editor's
    // step. The empty second step meets the first file dialog and leaves it without a choice, so
    // the text stays empty. The third step chooses the macro in the second file dialog.
    script
        .then([](QDialog &editor) {
            click(editor, "optAction2");
            click(editor, "cmdFile");  // cancelled: nothing changes
            QCOMPARE(editor.findChild<QLineEdit *>("txtCommand")->text(), QString());
            click(editor, "cmdFile");
            click(editor, "cmdSave");
        })
        .then([](QDialog &) {})
        .then([&](QDialog &dialog) {
            auto &files = static_cast<QFileDialog &>(dialog);
            QCOMPARE(files.windowTitle(), QStringLiteral("Macro ?"));
            // The file dialog filters for the three macro extensions under one name.
            QCOMPARE(files.nameFilters(), QStringList{"Vornic HTML Macros (*.qms *.mcr *.mac)"});
            files.selectFile(macro);
            static_cast<QDialog &>(files).accept();
        });
    m_app->runCommand("CUSTOM}2");
    QCOMPARE(record(2).action, 2);
    // Canonical paths are compared, so a different spelling of the same file still matches.
    QCOMPARE(QFileInfo(record(2).command).canonicalFilePath(), QFileInfo(macro).canonicalFilePath());
}

void TestCustomButtons::chooserOpensTheEditorOfTheButton()
{
    record(3).description = "Third";
    DialogScript script(m_app->dialogs());
    script
        .then([](QDialog &chooser) {
            QCOMPARE(chooser.windowTitle(), QStringLiteral("Edit Custom Button ?"));
            // The caption is empty until the pointer enters a button, and then shows that button's
            // description.
            auto *caption = chooser.findChild<QLabel *>("lblCaption");
            QCOMPARE(caption->text(), QString());
            QEvent enter(QEvent::Enter);
            QCoreApplication::sendEvent(chooser.findChild<QToolButton *>("cmdCustom3"), &enter);
            QCOMPARE(caption->text(), QStringLiteral("Third"));
            click(chooser, "cmdCustom3");
        })
        .then([](QDialog &editor) {
            QCOMPARE(editor.findChild<QLabel *>("lblHeading")->text(), QStringLiteral("Custom button 3"));
            click(editor, "cmdChange");
            click(editor, "imgIcon39");
            click(editor, "cmdSave");
        });
    m_app->runCommand("CUSTOM}EDIT");
    // "cbutton" is the chooser and "custbutedit" is the editor of the button picked in it.
    QCOMPARE(script.opened(), (QStringList{"cbutton", "custbutedit"}));
    QCOMPARE(record(3).iconIndex, 39);
    QCOMPARE(m_app->state().currentCustomButton, 3);
    // customButtonSlots()[2] is the toolbar slot of button 3.
    ToolbarButton *button = m_app->mainWindow()->toolbar()->button(toolbarlayout::customButtonSlots()[2]);
    QCOMPARE(picture(button->overlayIcon()), picture(toolbaricons::customIcon(39)));
}

// Each row gives the command that reaches the editor of button 4 and whether a macro is picked
// with the file button.
void TestCustomButtons::pickedMacroIsLeftInTheSlot_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("pick");
    QTest::newRow("a button without action") << "CUSTOM}4" << true;
    QTest::newRow("through the chooser") << "CUSTOM}EDIT" << true;
    QTest::newRow("nothing picked") << "CUSTOM}EDIT" << false;
}

void TestCustomButtons::pickedMacroIsLeftInTheSlot()
{
    QFETCH(QString, command);
    QFETCH(bool, pick);
    const QString macro = m_app->state().programFolder + "pick.qms";
    QVERIFY(testsupport::writeAll(macro, "CUT\r\n"));
    record(4) = {"Four", 0, 0, QString()};
    m_app->state().wizardResult = "before";
    DialogScript script(m_app->dialogs());
    if (command.endsWith("EDIT"))
        script.then([](QDialog &chooser) { click(chooser, "cmdCustom4"); });
    script.then([&](QDialog &editor) {
        click(editor, "optAction2");
        if (pick)
            click(editor, "cmdFile");
        // The editor answers; the command writes the slot once it is done.
        QCOMPARE(m_app->state().wizardResult, QStringLiteral("before"));
        click(editor, "cmdCancel");
    });
    if (pick)
        script.then([&](QDialog &dialog) {
            static_cast<QFileDialog &>(dialog).selectFile(macro);
            dialog.accept();
        });
    m_app->runCommand(command);
    // Every queued step must have run, so no expected dialog was skipped.
    QVERIFY(script.allUsed());
    if (pick)
        QCOMPARE(QFileInfo(m_app->state().wizardResult).canonicalFilePath(), QFileInfo(macro).canonicalFilePath());
    else
        QCOMPARE(m_app->state().wizardResult, QStringLiteral("before"));
}

void TestCustomButtons::eachActionInABatchRun()
{
    QTemporaryDir dir;
    const QString home = dir.path() + "/home/";
    QVERIFY(QDir().mkpath(home));
    // The batch run reads its settings from this folder, written in the same form SAVESETUP uses.
    Settings settings = Settings::defaults(home);
    settings.customButtons[0] = {"Bold", 1, 1, "HTML}<b>}</b>"};
    // Button 2 runs para.qms by its full path, and button 3 has action 0, so it opens the editor.
    settings.customButtons[1] = {"Para", 2, 2, home + "para.qms"};
    settings.customButtons[2] = {"Edit me", 3, 0, QString()};
    const QByteArray ini = settingsfile::write(settings).toUtf8();
    QVERIFY(testsupport::writeAll(home + "setupinfo.ini", ini));
    QVERIFY(testsupport::writeAll(home + "para.qms", "SELECTALL\nHTML}<p>}</p>\n"));  // LF alone ends lines
    QVERIFY(testsupport::writeAll(dir.filePath("run.qms"),
                                  "SELECTALL\r\nCUSTOM}1\r\nCUSTOM}2\r\nCUSTOM}3\r\nSAVECURRENTPAD\r\n"));
    QVERIFY(testsupport::writeAll(dir.filePath("page.htm"), "text"));
    const testsupport::BatchRun run = testsupport::runBatch(dir.path(), {"run.qms", "page.htm"});
    QCOMPARE(run.errors, QString());
    QCOMPARE(run.exitCode, 0);
    // Button 1 wraps the selection in <b>. para.qms then selects everything again and wraps the
    // result in <p>, giving the nested result.
    QCOMPARE(testsupport::readAll(dir.filePath("page.htm")), QByteArray("<p><b>text</b></p>"));
    // The editor of button 3 was cancelled: the settings stay as they were.
    QCOMPARE(testsupport::readAll(home + "setupinfo.ini"), ini);
}

QTEST_MAIN(TestCustomButtons)
#include "tst_custombuttons.moc"
