// The document window: slots and captions, the pane and word wrap, the
// Modified flag, the save prompt and the unload step.
#include "../testsupport.h"

#include "document/documentfiles.h"
#include "platform/paths.h"

#include <QContextMenuEvent>
#include <QFileDialog>
#include <QMenu>
#include <QMdiSubWindow>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextLayout>
#include <QtTest>

class TestDocumentWindow : public QObject
{
    Q_OBJECT
private slots:
    // init runs before every test function and before each data row, so every test starts from a
    // cleared user store rather than from whatever an earlier test left behind.
    void init() { testsupport::clearUserStore(); }
    void captionsAndSlotReuse();
    void paneWrapsAsSettingSays_data();
    void paneWrapsAsSettingSays();
    void wordWrapSkipsFreedSlots();
    void wordWrapSwitchKeepsTheDocument_data();
    void wordWrapSwitchKeepsTheDocument();
    void busyWritesDoNotMarkModified();
    void filePathApartFromCaption();
    void savePrompt_data();
    void savePrompt();
    void untitledYesThenCancelKeepsWindow_data();
    void untitledYesThenCancelKeepsWindow();
    void closingLastDocumentTurnsPanelsOff();
    void vgaButtonSize();
    void doubleClickSendsEditTag();
    void keyboardOpensPopupMenu_data();
    void keyboardOpensPopupMenu();
};

// Three NEWPAD commands fill slots 1, 2 and 3. Closing slot 2 frees it, and the next NEWPAD fills
// that slot instead of adding a fourth, so the slot count stays at 3.
void TestDocumentWindow::captionsAndSlotReuse()
{
    auto app = testsupport::makeApp();
    for (int i = 0; i < 3; ++i)
        app->runCommand(QStringLiteral("NEWPAD"));
    // The slot number shows up in three places: the caption suffix, the Tag property (as text) and
    // index().
    DocumentWindow *second = app->document(2);
    QCOMPARE(second->caption(), QStringLiteral("Untitled:2"));
    QVERIFY(second->isUntitled());
    QCOMPARE(second->property("Tag").toString(), QStringLiteral("2"));
    // closeDocument returns true when the window really closed; this document was never edited, so
    // no save prompt comes up.
    QVERIFY(app->closeDocument(second));
    QVERIFY(app->isSlotFree(2));
    app->runCommand(QStringLiteral("NEWPAD"));
    QCOMPARE(app->documentSlotCount(), 3);
    // The reused slot gives back the same caption and index the closed document had.
    QCOMPARE(app->activeDocument()->caption(), QStringLiteral("Untitled:2"));
    QCOMPARE(app->activeDocument()->index(), 2);
}

void TestDocumentWindow::paneWrapsAsSettingSays_data()
{
    QTest::addColumn<bool>("wordWrap");
    QTest::newRow("wrap on") << true;
    QTest::newRow("wrap off") << false;
}

// The check lambda runs four times: on a fresh window, after the MDI frame is restored and
// resized, after a tab round trip, and after another document took activation and this one was
// activated again. Each time there must still be exactly one visible pane, wrapping as the setting
// says and holding the focus.
void TestDocumentWindow::paneWrapsAsSettingSays()
{
    QFETCH(bool, wordWrap);
    auto app = testsupport::makeApp();
    app->state().settings.wordWrap = wordWrap;
    DocumentWindow *doc = app->newDocument();
    // Captures by reference, so each call reads doc and wordWrap as they stand at that moment.
    auto check = [&] {
        QCOMPARE(doc->findChildren<EditorPane *>().size(), 1);
        QVERIFY(doc->currentPane()->isVisible());
        QCOMPARE(doc->currentPane()->lineWrapMode(), wordWrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
        QCOMPARE(doc->focusedPane(), doc->currentPane());
    };
    check();
    // This assumes the document's parent is a QMdiSubWindow. Restoring it and resizing it to 300
    // by 200 changes the pane width, which WidgetWidth wrapping follows.
    qobject_cast<QMdiSubWindow *>(doc->parentWidget())->showNormal();
    doc->parentWidget()->resize(300, 200);
    check();
    // Switching the tab strip to index 1 and back to 0 must not leave a second pane behind or hide
    // the first.
    doc->tabStrip()->setCurrentIndex(1);
    doc->tabStrip()->setCurrentIndex(0);
    check();
    // The new document takes activation; activateDocument then hands it back to doc.
    app->newDocument();
    app->activateDocument(doc);
    check();
}

// After slot 2 is freed, applyWordWrap has to handle the documents in slots 1 and 3 and pass over
// the empty slot. Text, selections and the Modified flag must come through unchanged.
void TestDocumentWindow::wordWrapSkipsFreedSlots()
{
    auto app = testsupport::makeApp();
    DocumentWindow *one = testsupport::newDocumentWithText(*app, QStringLiteral("first\r\ntext"));
    DocumentWindow *two = testsupport::newDocumentWithText(*app, QStringLiteral("two"));
    DocumentWindow *three = testsupport::newDocumentWithText(*app, QStringLiteral("third doc"));
    // Offsets count CR and LF as two characters. In "first\r\ntext", start 2 with length 5 covers
    // "rst\r\n".
    one->currentPane()->select(2, 5);
    // In "third doc", start 6 with length 3 covers "doc".
    three->currentPane()->select(6, 3);
    app->closeDocument(two);
    // applyWordWrap acts on the setting, so the setting is changed first.
    app->state().settings.wordWrap = true;
    app->applyWordWrap();
    QCOMPARE(one->currentPane()->text(), QStringLiteral("first\r\ntext"));
    QCOMPARE(one->currentPane()->selText(), QStringLiteral("rst\r\n"));
    QCOMPARE(three->currentPane()->selText(), QStringLiteral("doc"));
    QCOMPARE(one->currentPane()->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QCOMPARE(three->currentPane()->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    // Rewrapping is not an edit, so neither document may become Modified.
    QVERIFY(!one->isModified() && !three->isModified());
}

namespace {
/// The formats the pane's blocks are laid out with (the colours it shows).
QList<QList<QTextLayout::FormatRange>> shownFormats(const EditorPane *pane)
{
    // Goes block by block from firstBlock until the block is invalid and collects each layout's
    // format ranges. Comparing two snapshots shows whether the colouring survived.
    QList<QList<QTextLayout::FormatRange>> formats;
    for (QTextBlock b = pane->document()->firstBlock(); b.isValid(); b = b.next())
        formats.append(b.layout()->formats());
    return formats;
}
}  // namespace

void TestDocumentWindow::wordWrapSwitchKeepsTheDocument_data()
{
    QTest::addColumn<bool>("wrapBefore");
    // 12000 makes the pane keep the line in chunks, as hasChunks checks. With 0 the loop adds
    // nothing, and the text is "<P>one</P>\r\n\r\n<I>two</I>".
    QTest::addColumn<int>("longLine");  // length of a line kept in chunks (0: none)
    QTest::newRow("wrap turned on") << false << 0;
    QTest::newRow("wrap turned off") << true << 0;
    QTest::newRow("wrap turned on, long line") << false << 12000;
    QTest::newRow("wrap turned off, long line") << true << 12000;
}

void TestDocumentWindow::wordWrapSwitchKeepsTheDocument()
{
    QFETCH(bool, wrapBefore);
    QFETCH(int, longLine);
    auto app = testsupport::makeApp();
    app->state().settings.wordWrap = wrapBefore;
    QString line;
    // Each pass adds 18 characters, and the loop stops at the first length of at least longLine:
    // 667 passes give 12006 characters.
    while (line.size() < longLine)
        line += QStringLiteral("<B>bold</B> words ");
    const QString original = QStringLiteral("<P>one</P>\r\n") + line + QStringLiteral("\r\n<I>two</I>");
    DocumentWindow *doc = testsupport::newDocumentWithText(*app, original);
    EditorPane *pane = doc->currentPane();
    QCOMPARE(pane->hasChunks(), longLine > 0);
    // Running COLTEXT must leave the Modified flag clear.
    app->runCommand(QStringLiteral("COLTEXT"));
    QVERIFY(!doc->isModified());
    // The caret sits after "<P", so the typed x turns the first line into "<Px>one</P>". That edit
    // is what undo takes back after the wrap switch.
    pane->setSelStart(2);
    app->runCommand(QStringLiteral("TYPE}x"));  // the edit to undo after the switch
    const QString edited = pane->text();
    QCOMPARE(edited, QStringLiteral("<Px>one</P>\r\n") + line + QStringLiteral("\r\n<I>two</I>"));
    QVERIFY(doc->isModified());
    // Status panel 2 shows the Modified state as the words Changed or Unchanged.
    QCOMPARE(app->mainWindow()->statusText(2), QStringLiteral("Changed"));
    // A selection and a repaint are set up before the snapshot, so the test can check that the
    // switch keeps the selection and the laid-out formats.
    pane->select(1, 9);
    pane->viewport()->repaint();
    const auto colours = shownFormats(pane);
    QVERIFY(!colours.first().isEmpty());
    const std::vector<int> chunks = pane->chunkMap().breaks();

    // Flipping the setting must keep the same pane object and change only its wrap mode. Text,
    // selection 1 to 10, chunk breaks and formats must stay as before, even after another repaint.
    app->state().settings.wordWrap = !wrapBefore;
    app->applyWordWrap();
    QCOMPARE(doc->currentPane(), pane);
    QCOMPARE(pane->lineWrapMode(), wrapBefore ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
    QCOMPARE(pane->text(), edited);
    QCOMPARE(pane->selStart(), 1);
    QCOMPARE(pane->selLength(), 9);
    QCOMPARE(pane->chunkMap().breaks(), chunks);
    QCOMPARE(shownFormats(pane), colours);
    pane->viewport()->repaint();
    QCOMPARE(shownFormats(pane), colours);
    QVERIFY(doc->isModified());

    // The edit made before the switch is undone, and the page is as it was
    // opened again (Unchanged); redo brings the edit back.
    pane->undo();
    QCOMPARE(pane->text(), original);
    QVERIFY(!doc->isModified());
    QCOMPARE(app->mainWindow()->statusText(2), QStringLiteral("Unchanged"));
    pane->redo();
    QCOMPARE(pane->text(), edited);
    QVERIFY(doc->isModified());

    // Back again: the history still holds the edit.
    app->state().settings.wordWrap = wrapBefore;
    app->applyWordWrap();
    pane->undo();
    QCOMPARE(pane->text(), original);
    // Only the number of breaks is compared: undoing the x moves every later position back by one.
    // With no long line there are none.
    QCOMPARE(pane->chunkMap().breaks().size(), longLine > 0 ? chunks.size() : size_t(0));
}

// Text loaded through newDocumentWithText leaves the flag clear, while one typed character sets
// it.
void TestDocumentWindow::busyWritesDoNotMarkModified()
{
    auto app = testsupport::makeApp();
    DocumentWindow *doc = testsupport::newDocumentWithText(*app, QStringLiteral("abc"));
    QVERIFY(!doc->isModified());
    app->runCommand(QStringLiteral("TYPE}x"));
    QVERIFY(doc->isModified());
}

void TestDocumentWindow::filePathApartFromCaption()
{
    // An untitled document shows a caption but has no file; a proposed name
    // is shown, still without a file; saving names the file.
    QTemporaryDir dir;
    auto app = testsupport::makeApp();
    DocumentWindow *doc = testsupport::newDocumentWithText(*app, QStringLiteral("text"));
    QCOMPARE(doc->caption(), QStringLiteral("Untitled:1"));
    QVERIFY(doc->filePath().isEmpty() && doc->isUntitled());
    doc->setProposedName(QStringLiteral("Frames.htm"));
    QCOMPARE(doc->caption(), QStringLiteral("Frames.htm"));
    QVERIFY(doc->filePath().isEmpty() && doc->isUntitled());
    // filePath and caption are compared with exactly this string, so the path is built in native
    // form.
    const QString path = QDir::toNativeSeparators(dir.filePath("Frames.htm"));
    QVERIFY(app->files().writeDocumentFile(doc, path));
    QCOMPARE(doc->filePath(), path);
    QCOMPARE(doc->caption(), path);
    QVERIFY(!doc->isUntitled() && doc->proposedName().isEmpty());
}

// Each answer to the save prompt fixes three results: whether the window closes, whether
// closeAllStop is set and whether the file is rewritten. Only Cancel keeps the window and sets the
// stop flag.
void TestDocumentWindow::savePrompt_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("stopFlag");
    QTest::addColumn<bool>("written");
    QTest::newRow("yes saves") << int(QMessageBox::Yes) << true << false << true;
    QTest::newRow("no discards") << int(QMessageBox::No) << true << false << false;
    QTest::newRow("cancel keeps") << int(QMessageBox::Cancel) << false << true << false;
}

void TestDocumentWindow::savePrompt()
{
    QFETCH(int, answer);
    QFETCH(bool, closed);
    QFETCH(bool, stopFlag);
    QFETCH(bool, written);
    QTemporaryDir dir;
    const QString path = QDir::toNativeSeparators(dir.filePath("p.htm"));
    // The file on disk starts as "old". SELECTALL followed by TYPE}new replaces the whole text, so
    // the document is modified and differs from the file.
    QVERIFY(testsupport::writeAll(path, "old"));
    auto app = testsupport::makeApp();
    app->runCommand(QStringLiteral("OPEN}") + path);
    DocumentWindow *doc = app->activeDocument();
    app->runCommand(QStringLiteral("SELECTALL"));
    app->runCommand(QStringLiteral("TYPE}new"));
    // The answer is queued before the close, so the prompt takes it without waiting for a user.
    app->messages().queueAnswer(QMessageBox::StandardButton(answer));
    app->runCommand(QStringLiteral("CLOSECURRENTPAD"));
    QCOMPARE(app->messages().shownTexts(),
             QStringList{"The text in [" + path + "] has changed.\n\rDo you want to save the changes?"});
    // The main window's caption, not its title bar naming the maximised document.
    QCOMPARE(app->messages().shown().first().title, QStringLiteral("Vornic HTML 97"));
    QCOMPARE(app->openDocumentCount(), closed ? 0 : 1);
    QCOMPARE(app->state().closeAllStop, stopFlag);
    // Only Yes writes "new"; No and Cancel both leave the file as "old".
    QCOMPARE(testsupport::readAll(path), written ? QByteArray("new") : QByteArray("old"));
    if (!closed)
        QCOMPARE(doc->currentPane()->text(), QStringLiteral("new"));
}

void TestDocumentWindow::untitledYesThenCancelKeepsWindow_data()
{
    QTest::addColumn<QString>("defaultExtension");
    QTest::addColumn<QString>("proposed");
    // The first extension of the setting, never the pattern itself as a file name.
    QTest::newRow("default list") << QStringLiteral("*.htm;*.html") << QStringLiteral("untitled.htm");
    QTest::newRow("single") << QStringLiteral("*.txt") << QStringLiteral("untitled.txt");
    QTest::newRow("all files") << QStringLiteral("*.*") << QStringLiteral("untitled");
}

// Answering Yes for a modified untitled document opens a file dialog. Cancelling that dialog must
// abort the close, so closeDocument returns false and the window keeps its text.
void TestDocumentWindow::untitledYesThenCancelKeepsWindow()
{
    QFETCH(QString, defaultExtension);
    QFETCH(QString, proposed);
    auto app = testsupport::makeApp();
    app->state().settings.defaultExtension = defaultExtension;
    DocumentWindow *doc = testsupport::newDocumentWithText(*app, QStringLiteral("keep"));
    // newDocumentWithText leaves the flag clear, and without it the close would not prompt at all.
    doc->markModified();
    QString shown;
    // The script stands in for the user: it records the file name preselected in the dialog (the
    // name only, via QFileInfo) and then rejects, just as Cancel would.
    app->dialogs().setScript([&](QDialog &d) {
        const QStringList sel = static_cast<QFileDialog &>(d).selectedFiles();
        shown = sel.isEmpty() ? QString() : QFileInfo(sel.first()).fileName();
        return int(QDialog::Rejected);
    });
    app->messages().queueAnswer(QMessageBox::Yes);
    QVERIFY(!app->closeDocument(doc));
    QCOMPARE(shown, proposed);
    QCOMPARE(app->openDocumentCount(), 1);
    QCOMPARE(doc->currentPane()->text(), QStringLiteral("keep"));
}

// Closing the only document saves the toolbar state as "ON" and then hides the toolbar, clears
// status panels 1 and 2, and shows no message because the document was unmodified.
void TestDocumentWindow::closingLastDocumentTurnsPanelsOff()
{
    auto app = testsupport::makeApp();
    app->newDocument();
    // The toolbar is shown and panel 1 is filled first, so that their reset can be seen.
    app->mainWindow()->setToolbarVisible(true);
    app->setStatusText(1, QStringLiteral("x"));
    app->runCommand(QStringLiteral("CLOSECURRENTPAD"));
    QCOMPARE(app->openDocumentCount(), 0);
    QCOMPARE(app->state().savedToolbarState, QStringLiteral("ON"));
    QVERIFY(!app->mainWindow()->isToolbarVisible());
    QVERIFY(app->mainWindow()->statusText(1).isEmpty());
    QVERIFY(app->mainWindow()->statusText(2).isEmpty());
    QVERIFY(app->messages().shown().isEmpty());
}

// vgaSize sets the MDI frame, unmaximised, to 9720 by 7890 twips. At 96 dpi, 15 twips make a pixel
// (1440 per inch), which gives 648 by 526. Both sides use the x DPI.
void TestDocumentWindow::vgaButtonSize()
{
    auto app = testsupport::makeApp();
    DocumentWindow *doc = app->newDocument();
    doc->vgaSize();
    QWidget *frame = doc->parentWidget();
    QVERIFY(!frame->isMaximized());
    const double dpi = doc->logicalDpiX();
    QCOMPARE(frame->size(), QSize(twips::toPixels(9720, dpi), twips::toPixels(7890, dpi)));
}

void TestDocumentWindow::doubleClickSendsEditTag()
{
    auto app = testsupport::makeApp();
    DocumentWindow *doc = testsupport::newDocumentWithText(*app, QStringLiteral("<b>x</b>"));
    QTest::mouseDClick(doc->currentPane()->viewport(), Qt::LeftButton);
    // The double click is checked only through the command history, which must contain EDITTAG.
    QVERIFY(app->state().commandHistory.contains(QStringLiteral("EDITTAG")));
}

void TestDocumentWindow::keyboardOpensPopupMenu_data()
{
    QTest::addColumn<bool>("wordWrap");
    // The rows cover both key combinations, a wrapped pane and a keyboard-reason QContextMenuEvent
    // sent without any key press.
    QTest::addColumn<int>("key");  // 0: the keyboard context-menu request a window system sends
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Shift+F10") << false << int(Qt::Key_F10) << int(Qt::ShiftModifier);
    QTest::newRow("Menu key") << false << int(Qt::Key_Menu) << int(Qt::NoModifier);
    QTest::newRow("Menu key, wrapped pane") << true << int(Qt::Key_Menu) << int(Qt::NoModifier);
    QTest::newRow("window system request") << false << 0 << int(Qt::NoModifier);
}

void TestDocumentWindow::keyboardOpensPopupMenu()
{
    QFETCH(bool, wordWrap);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    auto app = testsupport::makeApp();
    app->state().settings.wordWrap = wordWrap;
    DocumentWindow *doc = testsupport::newDocumentWithText(*app, QStringLiteral("first line\r\nsecond line"));
    EditorPane *pane = doc->currentPane();
    // "first line\r\n" is 12 characters, so offset 18 puts the caret after "second".
    pane->setSelStart(18);  // on the second line
    QMenu *menu = doc->contextMenu();
    QVERIFY(!menu->isVisible());
    if (key) {
        QTest::keyClick(pane, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    } else {
        const QPoint centre = pane->cursorRect().center();
        // The request carries the caret centre, as a window system's keyboard request would; no
        // mouse position is involved.
        QContextMenuEvent request(QContextMenuEvent::Keyboard, centre, pane->mapToGlobal(centre));
        QCoreApplication::sendEvent(pane, &request);
    }
    // QTRY_VERIFY keeps processing events until the menu shows or the timeout passes, so the menu
    // may open after the event is handled.
    QTRY_VERIFY(menu->isVisible());
    // The menu opens at the caret, not at the mouse pointer.
    const QRect caret(pane->viewport()->mapToGlobal(pane->cursorRect().topLeft()), pane->cursorRect().size());
    // The menu's left edge may be at most 2 pixels from the caret, and its top must lie within the
    // caret's height plus 2. On failure both values are printed.
    QVERIFY2(qAbs(menu->x() - caret.left()) <= 2, qPrintable(QStringLiteral("%1 %2").arg(menu->x()).arg(caret.left())));
    QVERIFY2(menu->y() >= caret.top() && menu->y() <= caret.bottom() + 2,
             qPrintable(QStringLiteral("%1 %2-%3").arg(menu->y()).arg(caret.top()).arg(caret.bottom())));
    // The key must not have typed anything. toPlainText shows the single '\n' the QPlainTextEdit
    // stores, where text() would give CR LF.
    QCOMPARE(pane->toPlainText(), QStringLiteral("first line\nsecond line"));
    // Hiding the menu keeps the popup from staying open after the test.
    menu->hide();
}

QTEST_MAIN(TestDocumentWindow)
#include "tst_documentwindow.moc"
