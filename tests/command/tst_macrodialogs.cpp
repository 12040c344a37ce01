// The Macro dialog, the Macro Editor, the command browser and the Command
// dialog, driven as a user fills them in.
#include "../dialogscript.h"
#include "../testsupport.h"

#include "command/appstate.h"
#include "command/commandbrowser.h"
#include "command/commanddialog.h"
#include "command/macroeditor.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QtTest>

using testsupport::click;
using testsupport::DialogScript;

// Each test starts from the application and emptied program folder that init prepares. Dialogs are
// driven through DialogScript: each then() callback handles the next dialog opened, in order.
// opened() lists the dialogs that appeared and allUsed() confirms that every callback ran.
class TestMacroDialogs : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void macroCreatedEditedRunAndDeleted();
    void macroDialogRefusals();
    void newMacroNames_data();
    void newMacroNames();
    void macroDialogLeavesItsAnswers_data();
    void macroDialogLeavesItsAnswers();
    void failedSaveKeepsTheEditorOpen();
    void editorInsertsPickedCommand();
    void browserAssemblesCommand();
    void browserWithoutCatalogue();
    void commandDialogRunsAndRefuses();
    void commandDialogLeavesTheBrowsersAnswer();

private:
    // Rebuilt by init before every test.
    std::unique_ptr<Application> m_app;
    // Joined to file names by plain concatenation, so it is expected to end with a separator.
    QString m_folder;
};

namespace {
// Looks up a list box by object name, such as File1, lstCommands or lstSub1.
QListWidget *list(QWidget &w, const char *name) { return w.findChild<QListWidget *>(QString::fromLatin1(name)); }

// QVERIFY2 returns from this helper only. On a miss the failure is recorded with the name, but the
// calling callback carries on.
void select(QListWidget *files, const QString &name)
{
    const auto items = files->findItems(name, Qt::MatchExactly);
    QVERIFY2(!items.isEmpty(), qPrintable(name));
    files->setCurrentItem(items.first());
}

/// The texts of the message boxes shown, input boxes left out.
QStringList messageBoxes(const Messages &messages)
{
    QStringList texts;
    // Entries flagged inputBox are skipped, so a name prompt answered through queueInput does not
    // count as a box.
    for (const Messages::Shown &shown : messages.shown())
        if (!shown.inputBox)
            texts << shown.text;
    return texts;
}

void doubleClick(QListWidget *l, const QString &text)
{
    const auto items = l->findItems(text, Qt::MatchExactly);
    QVERIFY2(!items.isEmpty(), qPrintable(text));
    l->setCurrentItem(items.first());
    // Makes the item current, then emits itemDoubleClicked directly, which is the signal the
    // browser acts on.
    emit l->itemDoubleClicked(items.first());
}
}  // namespace

void TestMacroDialogs::init()
{
    m_app = testsupport::makeApp();
    m_folder = m_app->state().programFolder;
    // Removing every .qms, .mcr and .mac file gives each test an empty macro list.
    for (const QString &name : QDir(m_folder).entryList({"*.qms", "*.mcr", "*.mac"}, QDir::Files))
        QFile::remove(m_folder + name);
    QFile::remove(m_folder + "commands.dat");
    // QFile::copy does not overwrite an existing file, which is why the old catalogue is removed
    // first. The copy gives every test the same catalogue.
    QVERIFY(QFile::copy(QStringLiteral(VORNIC_DATA "/commands.dat"), m_folder + "commands.dat"));
}

void TestMacroDialogs::macroCreatedEditedRunAndDeleted()
{
    DocumentWindow *doc = testsupport::newDocumentWithText(*m_app, QString());
    Messages &messages = m_app->messages();
    // Other.mac gives the list one existing entry, so the count is 1 both before New and after the
    // final Delete.
    QVERIFY(testsupport::writeAll(m_folder + "Other.mac", "CUT\r\n"));
    {
        DialogScript script(m_app->dialogs());
        script.then([&](QDialog &macros) {
                  QCOMPARE(macros.windowTitle(), QStringLiteral("Macro"));
                  QCOMPARE(list(macros, "File1")->count(), 1);
                  // The queued input answers the name prompt that New shows.
                  messages.queueInput("Wrap");
                  // New and Edit each open an editor before their click returns. The next two
                  // then() callbacks handle those editors, which is why opened() lists Macedit
                  // twice after Rnmacro.
                  click(macros, "cmdNew");
                  select(list(macros, "File1"), "Wrap.qms");
                  click(macros, "cmdEdit");
                  select(list(macros, "File1"), "Wrap.qms");
                  click(macros, "cmdRun");
              })
            .then([&](QDialog &editor) {
                QCOMPARE(editor.findChild<QGroupBox *>()->title(), QStringLiteral("Macro - Wrap.qms"));
                auto *text = editor.findChild<QPlainTextEdit *>();
                // The editor of a new macro starts empty.
                QCOMPARE(text->toPlainText(), QString());
                text->setPlainText("TYPE}word\nSELECTALL");
                click(editor, "cmdSave");
            })
            .then([&](QDialog &editor) {
                auto *text = editor.findChild<QPlainTextEdit *>();
                // The second editor shows the saved file with \n line ends and a closing break.
                QCOMPARE(text->toPlainText(), QStringLiteral("TYPE}word\nSELECTALL\n"));
                text->moveCursor(QTextCursor::End);
                text->insertPlainText("HTML}<b>}</b>");
                click(editor, "cmdSave");
            });
        m_app->runCommand("MACROS?");
        QCOMPARE(script.opened(), (QStringList{"Rnmacro", "Macedit", "Macedit"}));
        QVERIFY(script.allUsed());
    }
    // Saved twice, with one closing line break, and run once.
    QCOMPARE(testsupport::readAll(m_folder + "Wrap.qms"), QByteArray("TYPE}word\r\nSELECTALL\r\nHTML}<b>}</b>\r\n"));
    // Running Wrap types 'word' into the empty document and selects all, and HTML then wraps the
    // selection in <b> and </b>.
    QCOMPARE(doc->currentPane()->text(), QStringLiteral("<b>word</b>"));
    QCOMPARE(messageBoxes(messages), QStringList());
    messages.clearShown();

    DialogScript script(m_app->dialogs());
    script.then([&](QDialog &macros) {
        select(list(macros, "File1"), "Wrap.qms");
        // A No answer leaves the file in place. A Yes deletes it, and the list drops back to
        // Other.mac alone.
        messages.queueAnswer(QMessageBox::No);
        click(macros, "cmdDelete");
        QVERIFY(QFile::exists(m_folder + "Wrap.qms"));
        messages.queueAnswer(QMessageBox::Yes);
        click(macros, "cmdDelete");
        QCOMPARE(list(macros, "File1")->count(), 1);
        click(macros, "cmdDone");
    });
    m_app->runCommand("MACROS?");
    QVERIFY(!QFile::exists(m_folder + "Wrap.qms"));
    // One confirmation box is shown for each Delete click.
    QCOMPARE(messages.shown().size(), 2);
    QCOMPARE(messages.shown()[0].text, QStringLiteral("Delete Macro Forever ?"));
    QCOMPARE(messages.shown()[0].title, QStringLiteral("Are you sure ?"));
}

void TestMacroDialogs::macroDialogRefusals()
{
    Messages &messages = m_app->messages();
    DialogScript script(m_app->dialogs());
    script.then([&](QDialog &macros) {
        // With nothing selected, Edit and Delete each show No Macros Selected. An empty name opens
        // nothing, and a name with a folder part is refused. Run with no selection reports
        // m_folder with no file name after it.
        click(macros, "cmdEdit");
        click(macros, "cmdDelete");
        messages.queueInput(QString());
        click(macros, "cmdNew");  // empty answer: no editor
        messages.queueInput("../outside");
        click(macros, "cmdNew");  // a folder part: refused
        click(macros, "cmdRun");
    });
    m_app->runCommand("MACROS?");
    // No editor opened, so the Macro dialog is the only dialog in the list.
    QCOMPARE(script.opened(), QStringList{"Rnmacro"});
    QCOMPARE(messageBoxes(messages),
             (QStringList{"No Macros Selected", "No Macros Selected", "A Macro name can't hold a folder: ../outside",
                          "Can't open macro : " + m_folder}));
}

void TestMacroDialogs::newMacroNames_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("file");
    // '.qms' is appended unless the answer already ends in lower-case '.qms'.
    QTest::newRow("appended") << "Tidy" << "Tidy.qms";
    QTest::newRow("upper-case extension") << "Tidy.QMS" << "Tidy.QMS.qms";
    QTest::newRow("kept") << "Tidy.qms" << "Tidy.qms";
}

void TestMacroDialogs::newMacroNames()
{
    QFETCH(QString, answer);
    QFETCH(QString, file);
    DialogScript script(m_app->dialogs());
    script.then([&](QDialog &macros) {
              m_app->messages().queueInput(answer);
              click(macros, "cmdNew");
          })
        .then([&](QDialog &editor) { click(editor, "cmdSave"); });
    m_app->runCommand("MACROS?");
    // Saving an untouched new editor writes a lone CRLF, which is what an empty editor text
    // becomes in the file.
    QCOMPARE(testsupport::readAll(m_folder + file), QByteArray("\r\n"));
}

void TestMacroDialogs::macroDialogLeavesItsAnswers_data()
{
    // The steps in the Macro dialog: "new:NAME" (an empty name is refused),
    // "edit"/"run" on Wrap.qms, "done"; the editor that opens is saved, or
    // cancelled with "cancel", or has its command browser cancelled first with "qms".
    QTest::addColumn<QStringList>("steps");
    // result and selection are the values wizardResult and wizardSelection must hold once MACROS?
    // returns.
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("selection");
    // Opening and closing the dialog changes neither value.
    QTest::newRow("nothing") << QStringList{"done"} << "before" << "before";
    QTest::newRow("edited and saved") << QStringList{"edit", "done"} << "MESSAGE}hi\r\n" << "Wrap.qms";
    // A cancelled editor leaves the editor's cancel answer; a cancelled browser leaves the
    // browser's cancel marker.
    QTest::newRow("editor cancelled") << QStringList{"edit", "cancel", "done"} << "<--``3234" << "Wrap.qms";
    QTest::newRow("browser cancelled") << QStringList{"edit", "qms", "done"} << "&*&^**&**&" << "Wrap.qms";
    QTest::newRow("new macro") << QStringList{"new:Tidy", "done"} << "" << "Tidy.qms";
    // A refused empty name still empties the result but keeps the old selection.
    QTest::newRow("name refused") << QStringList{"new:", "done"} << "" << "before";
    // There is no 'done' step here: Run closes the dialog itself, so seenInside stays empty and
    // the comparison below is skipped.
    QTest::newRow("left before a run") << QStringList{"edit", "cancel", "run"} << "<--``3234" << "Wrap.qms";
}

void TestMacroDialogs::macroDialogLeavesItsAnswers()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, result);
    QFETCH(QString, selection);
    QVERIFY(testsupport::writeAll(m_folder + "Wrap.qms", "MESSAGE}hi\r\n"));
    AppState &state = m_app->state();
    state.wizardResult = "before";
    state.wizardSelection = "before";
    QStringList seenInside;
    DialogScript script(m_app->dialogs());
    script.then([&](QDialog &macros) {
        for (const QString &step : steps) {
            if (step.startsWith("new:")) {
                m_app->messages().queueInput(step.mid(4));
                click(macros, "cmdNew");
            } else if (step == "edit" || step == "run") {
                select(list(macros, "File1"), "Wrap.qms");
                click(macros, step == "edit" ? "cmdEdit" : "cmdRun");
            } else if (step == "done") {
                // Records both slots just before Done, while the dialog is still open.
                seenInside << state.wizardResult << state.wizardSelection;
                click(macros, "cmdDone");
            }
        }
    });
    const bool browse = steps.contains("qms");
    const bool cancel = steps.contains("cancel");
    // An editor callback is queued only when a step opens an editor: an edit, or a new: step with
    // a non-empty name. A size above 4 excludes the bare 'new:'.
    if (steps.contains("edit") || (steps.first().size() > 4 && steps.first().startsWith("new:")))
        script.then([&](QDialog &editor) {
            if (browse)
                click(editor, "cmdQMS");
            click(editor, cancel ? "cmdCancel" : "cmdSave");
        });
    // The browser callback comes after the editor's because cmdQMS opens the browser from inside
    // the editor.
    if (browse)
        script.then([](QDialog &browser) { click(browser, "cmdCancel"); });
    m_app->runCommand("MACROS?");
    QVERIFY(script.allUsed());
    QCOMPARE(state.wizardResult, result);
    QCOMPARE(state.wizardSelection, selection);
    // While the dialog is open its steps write neither slot.
    if (!seenInside.isEmpty())
        QCOMPARE(seenInside, (QStringList{"before", "before"}));
}

void TestMacroDialogs::failedSaveKeepsTheEditorOpen()
{
    // A directory with the macro's name makes the save fail.
    QVERIFY(QDir(m_folder).mkdir("Busy.qms"));
    MacroEditor editor(m_app->env(), "Busy.qms", "TYPE}x\r\n");
    editor.textBox()->appendPlainText("CUT");
    click(editor, "cmdSave");
    // The failed save leaves the editor unaccepted, shows one message and keeps the text the user
    // typed.
    QCOMPARE(editor.result(), int(QDialog::Rejected));
    QCOMPARE(m_app->messages().shown().size(), 1);
    QVERIFY(!m_app->messages().shown()[0].text.isEmpty());
    // The file text becomes TYPE}x\n in the editor, and appendPlainText adds CUT as a new block,
    // which gives a blank line between them.
    QCOMPARE(editor.textBox()->toPlainText(), QStringLiteral("TYPE}x\n\nCUT"));
    QVERIFY(QDir(m_folder).rmdir("Busy.qms"));
    click(editor, "cmdSave");
    // Once the directory is gone, the same Save click writes the file and accepts, adding the
    // closing CRLF.
    QCOMPARE(editor.result(), int(QDialog::Accepted));
    QCOMPARE(testsupport::readAll(m_folder + "Busy.qms"), QByteArray("TYPE}x\r\n\r\nCUT\r\n"));
}

void TestMacroDialogs::editorInsertsPickedCommand()
{
    m_app->state().wizardResult = "before";
    MacroEditor editor(m_app->env(), "Pick.qms", "CUT\r\nPASTE\r\n");
    // A fresh editor has no answer until the browser or Cancel sets one.
    QVERIFY(!editor.answer());
    QTextCursor cursor = editor.textBox()->textCursor();
    // Positions 4 to 9 cover PASTE in 'CUT\nPASTE\n', so the picked command replaces that text.
    cursor.setPosition(4);  // start of PASTE
    cursor.setPosition(9, QTextCursor::KeepAnchor);
    editor.textBox()->setTextCursor(cursor);
    DialogScript script(m_app->dialogs());
    script.then([](QDialog &browser) {
              browser.findChild<QLineEdit *>("txtCommand")->setText("SAVEALL");
              click(browser, "cmdOK");
          })
        .then([](QDialog &browser) { click(browser, "cmdCancel"); });
    // OK in the browser puts SAVEALL in place of the selection and makes it the editor's answer.
    click(editor, "cmdQMS");
    QCOMPARE(editor.textBox()->toPlainText(), QStringLiteral("CUT\nSAVEALL\n"));
    QCOMPARE(editor.answer(), std::optional<QString>("SAVEALL"));
    // A cancelled browser leaves the text alone but changes the answer to the browser's cancel
    // marker.
    click(editor, "cmdQMS");
    QCOMPARE(editor.textBox()->toPlainText(), QStringLiteral("CUT\nSAVEALL\n"));
    QCOMPARE(editor.answer(), std::optional<QString>("&*&^**&**&"));
    // Cancelling the editor sets the editor's own cancel answer.
    click(editor, "cmdCancel");
    QCOMPARE(editor.answer(), std::optional<QString>("<--``3234"));
    // The editor answers; only the command that opened it writes the slot.
    QCOMPARE(m_app->state().wizardResult, QStringLiteral("before"));
}

void TestMacroDialogs::browserAssemblesCommand()
{
    // The catalogue alternates a numbered description line with a command template. A
    // parenthesised 'a/b/c' list supplies the choices for that field, and a plain field gives a
    // single choice. The last template has no final line break.
    QVERIFY(testsupport::writeAll(m_folder + "commands.dat",
                                  "0001 Toolbar\r\nTOOLBAR}(NEXT/ON/OFF)\r\n0002 Save all\r\nSAVEALL\r\n"
                                  "0003 Tags\r\nHTML}(<B>/<I>)}</B>"));
    DialogScript script(m_app->dialogs());
    script.then([](QDialog &browser) {
        QCOMPARE(browser.windowTitle(), QStringLiteral("QMS Commands"));
        QListWidget *commands = list(browser, "lstCommands");
        QCOMPARE(commands->count(), 3);
        auto *text = browser.findChild<QLineEdit *>("txtCommand");
        commands->setCurrentRow(1);
        QCOMPARE(text->text(), QStringLiteral("SAVEALL"));
        // SAVEALL has no sub-fields, so its first choice list is empty.
        QCOMPARE(list(browser, "lstSub1")->count(), 0);
        commands->setCurrentRow(2);  // the last pair, without a final line break
        QCOMPARE(list(browser, "lstSub2")->item(0)->text(), QStringLiteral("</B>"));
        commands->setCurrentRow(0);
        QCOMPARE(list(browser, "lstSub2")->count(), 0);
        QListWidget *sub1 = list(browser, "lstSub1");
        QCOMPARE(sub1->count(), 3);
        QCOMPARE(sub1->item(2)->text(), QStringLiteral("OFF"));
        // After Brace, double-clicking ON completes the text as TOOLBAR}ON.
        click(browser, "cmdBrace");
        doubleClick(sub1, "ON");
        QCOMPARE(text->text(), QStringLiteral("TOOLBAR}ON"));
        click(browser, "cmdOK");
    });
    m_app->state().wizardResult = "before";
    // browseCommands returns both the picked command and the answer, and leaves wizardResult
    // untouched.
    const CommandPick pick = browseCommands(m_app->env());
    QCOMPARE(pick.command, std::optional<QString>("TOOLBAR}ON"));
    QCOMPARE(pick.answer, std::optional<QString>("TOOLBAR}ON"));
    QCOMPARE(m_app->state().wizardResult, QStringLiteral("before"));

    // A later then() on the same script handles the next dialog opened.
    script.then([](QDialog &browser) { click(browser, "cmdCancel"); });
    const CommandPick cancelled = browseCommands(m_app->env());
    // Cancel picks no command, and the answer is the cancel marker.
    QCOMPARE(cancelled.command, std::nullopt);
    QCOMPARE(cancelled.answer, std::optional<QString>("&*&^**&**&"));
}

void TestMacroDialogs::browserWithoutCatalogue()
{
    QFile::remove(m_folder + "commands.dat");
    MacroEditor editor(m_app->env(), "Keep.qms", "TYPE}x\r\n");
    DialogScript script(m_app->dialogs());
    // Without commands.dat, QMS shows one message and opens no dialog.
    click(editor, "cmdQMS");
    QCOMPARE(script.opened(), QStringList());
    QCOMPARE(m_app->messages().shownTexts(), QStringList{"Commands.dat Not Found"});
    // Nothing is picked and nothing is answered.
    QCOMPARE(editor.textBox()->toPlainText(), QStringLiteral("TYPE}x\n"));
    QCOMPARE(editor.answer(), std::nullopt);
}

void TestMacroDialogs::commandDialogRunsAndRefuses()
{
    DocumentWindow *doc = testsupport::newDocumentWithText(*m_app, QString());
    // The history now holds TYPE}a and SELECTALL. COMMAND? is added before its dialog opens, which
    // gives the combo three entries with the last command as its current text.
    m_app->runCommand("TYPE}a");
    m_app->runCommand("SELECTALL");
    Messages &messages = m_app->messages();
    DialogScript script(m_app->dialogs());
    script.then([&](QDialog &dialog) {
              QCOMPARE(dialog.objectName(), QStringLiteral("Cmand"));
              auto *combo = dialog.findChild<QComboBox *>();
              QCOMPARE(combo->count(), 3);
              QCOMPARE(combo->itemText(2), QStringLiteral("COMMAND?"));
              QCOMPARE(combo->currentText(), QStringLiteral("SELECTALL"));
              // Running COMMAND? from inside its own dialog is refused with a box, and the dialog
              // stays open.
              combo->setEditText("command?}x");
              click(dialog, "cmdRun");
              QCOMPARE(dialog.result(), int(QDialog::Rejected));
              // The browser's pick fills the combo; it is then edited before Run.
              click(dialog, "cmdQMS");
              QCOMPARE(combo->currentText(), QStringLiteral("HTML}<I>}</B>"));
              combo->setEditText("HTML}<i>}</i>");
              click(dialog, "cmdRun");
          })
        .then([](QDialog &browser) {
            select(list(browser, "lstCommands"), "HTML tags around the selection");
            QCOMPARE(browser.findChild<QLineEdit *>("txtCommand")->text(), QStringLiteral("HTML"));
            click(browser, "cmdBrace");
            doubleClick(list(browser, "lstSub1"), "<I>");
            click(browser, "cmdBrace");
            doubleClick(list(browser, "lstSub2"), "</B>");
            click(browser, "cmdOK");
        });
    m_app->runCommand("COMMAND?");
    QCOMPARE(messages.shownTexts(), QStringList{"All Ready Asking for Command"});
    QCOMPARE(doc->currentPane()->text(), QStringLiteral("<i>a</i>"));
    // The command run from the dialog becomes both the last history entry and lastCommand.
    QCOMPARE(m_app->state().commandHistory.last(), QStringLiteral("HTML}<i>}</i>"));
    QCOMPARE(m_app->state().lastCommand, QStringLiteral("HTML}<i>}</i>"));
}

void TestMacroDialogs::commandDialogLeavesTheBrowsersAnswer()
{
    // A browser cancelled, then the dialog cancelled: COMMAND? leaves the
    // browser's cancel marker, and a command run from the dialog finds it.
    for (const bool run : {false, true}) {
        m_app->state().wizardResult = "before";
        QString seenByCommand;
        // Replaces the MESSAGE action so that it records wizardResult at the moment it runs.
        m_app->dispatcher().setAction(QString::fromLatin1("MESSAGE"),
                                      [&](CommandContext &) { seenByCommand = m_app->state().wizardResult; });
        DialogScript script(m_app->dialogs());
        script.then([&](QDialog &dialog) {
                  click(dialog, "cmdQMS");
                  // The browser's cancel does not touch the slot while the dialog is open.
                  QCOMPARE(m_app->state().wizardResult, QStringLiteral("before"));
                  dialog.findChild<QComboBox *>()->setEditText("MESSAGE}x");
                  click(dialog, run ? "cmdRun" : "cmdCancel");
              })
            .then([](QDialog &browser) { click(browser, "cmdCancel"); });
        m_app->runCommand("COMMAND?");
        QVERIFY(script.allUsed());
        // The marker is written whether the dialog ran a command or was cancelled. When run, the
        // command already sees the marker, so the slot is written before the command runs.
        QCOMPARE(m_app->state().wizardResult, QStringLiteral("&*&^**&**&"));
        QCOMPARE(seenByCommand, run ? QStringLiteral("&*&^**&**&") : QString());
    }
}

QTEST_MAIN(TestMacroDialogs)
#include "tst_macrodialogs.moc"
