// The custom tags dialogs and pull-down, the floating toolbox and the tips
// window, driven through the real application in test mode.
#include "../testsupport.h"
#include "htmltools/dictionaries.h"
#include "palettes/customtag.h"
#include "palettes/customtageditdialog.h"
#include "palettes/customtagsdialog.h"
#include "palettes/customtagspulldown.h"
#include "palettes/draglist.h"
#include "palettes/floatingtoolbox.h"
#include "palettes/tipsdialog.h"

#include <QCheckBox>
#include <QDrag>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

// Each test slot runs against a fresh Application that init() builds and cleanup() destroys; the
// helpers drive the modal windows the application opens through its dialog script instead of a
// real event loop.
class TestPaletteWindows : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls init() before every test function, so each test starts with a new application
    // and an empty custom tags list, whatever makeApp loaded.
    void init();
    // QtTest calls cleanup() after every test function; resetting here lets the next init() build
    // a new application.
    void cleanup();
    void addTagWritesFileOnOk();
    void editDialogChecksAndCase();
    void customTagsLeavesTheLastEditsEnd_data();
    void customTagsLeavesTheLastEditsEnd();
    void deleteSecondOfThree();
    void cancelAfterAddRestoresList();
    void noSelectionAndLimit();
    void pulldownDoubleClickInserts_data();
    void pulldownDoubleClickInserts();
    void pulldownHeldPressDrags();
    void pulldownEditButtonRefills();
    void toolboxLists();
    void toolboxEntryActions();
    void toolboxCloseHidesAndShowsAgain();
    void tipsWindow();

private:
    /// Runs \a body inside the Custom Tags dialog; edit dialogs it opens get \a edit.
    void inCustomTags(std::function<void(CustomTagsDialog &)> body,
                      std::function<int(CustomTagEditDialog &)> edit = {});
    static int fillEdit(CustomTagEditDialog &d, const CustomTag &tag);
    QString customFile() const;
    void shoot(QWidget *w, const QString &name);

    // Owned by the test object: created in init(), destroyed in cleanup(), so it is null between
    // tests.
    std::unique_ptr<Application> m_app;
};

void TestPaletteWindows::init()
{
    m_app = testsupport::makeApp();
    m_app->state().part<CustomTags>().clear();
}

void TestPaletteWindows::cleanup()
{
    m_app.reset();
}

QString TestPaletteWindows::customFile() const
{
    // The whole Custom.tgs as text, so tests compare its exact layout, including the count line
    // and the CRLF line ends.
    return QString::fromUtf8(testsupport::readAll(m_app->state().programFolder + QStringLiteral("Custom.tgs")));
}

void TestPaletteWindows::shoot(QWidget *w, const QString &name)
{
    // Screenshots for a person to look at, only when asked for.
    const QString dir = qEnvironmentVariable("VORNIC_SCREENSHOTS");
    // With the variable unset or empty, tests write no image files.
    if (dir.isEmpty())
        return;
    // Resized to its size hint first, so the image has the widget's natural size rather than
    // whatever size it had before.
    w->adjustSize();
    w->grab().save(dir + u'/' + name + QStringLiteral(".png"));
}

int TestPaletteWindows::fillEdit(CustomTagEditDialog &d, const CustomTag &tag)
{
    const QList<QLineEdit *> edits = d.findChildren<QLineEdit *>();
    // Fields are found by their labels' buddies, as a user names them.
    for (QLabel *label : d.findChildren<QLabel *>()) {
        // Labels without a line-edit buddy (plain text, or labels of other kinds of field) are
        // skipped.
        auto *edit = qobject_cast<QLineEdit *>(label->buddy());
        if (!edit)
            continue;
        // The mnemonic ampersand is stripped and only the start is compared, so "&Caption :" or
        // "Start Tag : <xxx>" still match.
        const QString caption = label->text().remove(u'&');
        if (caption.startsWith(QLatin1String("Caption")))
            edit->setText(tag.caption);
        else if (caption.startsWith(QLatin1String("Description")))
            edit->setText(tag.description);
        else if (caption.startsWith(QLatin1String("Start")))
            edit->setText(tag.startTag);
        else if (caption.startsWith(QLatin1String("Closing")))
            edit->setText(tag.closingTag);
    }
    // accept() runs the dialog's own checks; if one refuses, for instance on an empty caption, the
    // result stays not Accepted and that is what the script gets back.
    d.accept();
    return d.result();
}

void TestPaletteWindows::inCustomTags(std::function<void(CustomTagsDialog &)> body,
                                      std::function<int(CustomTagEditDialog &)> edit)
{
    // While the script is set, each dialog the application opens is handed to this lambda, and the
    // int it returns is the dialog's result; the lambda captures body and edit by reference, and
    // both outlive runCommand.
    m_app->dialogs().setScript([&](QDialog &d) {
        // Edit windows opened from inside body, for instance by addTag(), get the edit callback;
        // with none given they end as if cancelled.
        if (auto *e = qobject_cast<CustomTagEditDialog *>(&d))
            return edit ? edit(*e) : int(QDialog::Rejected);
        if (auto *tags = qobject_cast<CustomTagsDialog *>(&d)) {
            // body runs while the Custom Tags dialog is open and must end it with accept() or
            // reject(); whichever it chose is passed back as the result.
            body(*tags);
            return tags->result();
        }
        // Any other window is cancelled.
        return int(QDialog::Rejected);
    });
    m_app->runCommand(QStringLiteral("CUSTOMTAGS"));
    // Cleared so later dialogs in the same test are not routed to lambdas that refer to this
    // call's locals.
    m_app->dialogs().clearScript();
}

void TestPaletteWindows::addTagWritesFileOnOk()
{
    // The description holds commas; the file keeps each field on a line of its own, so they
    // survive the round trip.
    const CustomTag note{"Note", "a box, with commas", "<DIV CLASS=note>", "</DIV>"};
    inCustomTags(
        [&](CustomTagsDialog &d) {
            // addTag() opens the edit window, which the script fills with note through fillEdit().
            d.addTag();
            QCOMPARE(d.list()->count(), 1);
            QCOMPARE(d.list()->item(0)->text(), note.displayLine());
            QVERIFY(d.isChanged());
            shoot(&d, QStringLiteral("customtags"));
            d.accept();
        },
        [&](CustomTagEditDialog &e) { return fillEdit(e, note); });
    // Custom.tgs holds a count line, then four lines per tag (caption, description, start tag,
    // closing tag), each ended by CRLF.
    QCOMPARE(customFile(),
             QStringLiteral(" 1 \r\nNote\r\na box, with commas\r\n<DIV CLASS=note>\r\n</DIV>\r\n"));
    QCOMPARE(m_app->state().part<CustomTags>(), QList<CustomTag>{note});

    // Inserted from the pull-down into a page.
    DocumentWindow *doc = testsupport::newDocumentWithText(*m_app, QStringLiteral("text"));
    // Selects the whole word "text", which the tag pair must wrap.
    doc->currentPane()->select(0, 4);
    m_app->state().keepSelectedTextWorking = true;
    // Index 0 is the only custom tag, note.
    customtags::insertIntoPane(m_app->env(), 0);
    QCOMPARE(doc->currentPane()->text(), QStringLiteral("<DIV CLASS=note>text</DIV>"));
}

void TestPaletteWindows::editDialogChecksAndCase()
{
    // Built directly rather than through the application, so accept() and reject() act at once
    // with no script involved.
    CustomTagEditDialog d(m_app->env(), CustomTag{"", "", "<b>", "</b>"});
    shoot(&d, QStringLiteral("addcustomtag"));
    QCOMPARE(d.windowTitle(), QStringLiteral("Add A Custom Tag"));
    // The caption field is limited to 20 characters.
    QCOMPARE(d.captionField()->maxLength(), 20);
    // Accepting with an empty caption shows a message and leaves the result not Accepted.
    d.accept();
    QCOMPARE(m_app->messages().shownTexts(), QStringList{"Caption must not be empty!"});
    QVERIFY(!d.result());
    d.captionField()->setText(QStringLiteral("Bold"));
    d.startTagField()->clear();
    // The caption now passes, so the next check, the empty start tag, refuses.
    d.accept();
    QCOMPARE(m_app->messages().shownTexts().last(), QStringLiteral("Start Tag must not be empty!"));
    // confirmedTag() stays empty as long as any check refuses.
    QVERIFY(!d.confirmedTag());
    d.startTagField()->setText(QStringLiteral("<b Class=x>"));
    // The button is found by its text without the mnemonic ampersand.
    for (QPushButton *b : d.findChildren<QPushButton *>())
        if (b->text().remove(u'&') == QLatin1String("Uppercase"))
            b->click();
    // Uppercase raises the start and closing tags, attributes included: "<b Class=x>" becomes "<B
    // CLASS=X>" and "</b>" becomes "</B>", while the caption "Bold" stays as typed.
    QCOMPARE(d.tag(), (CustomTag{"Bold", "", "<B CLASS=X>", "</B>"}));
    d.accept();
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QVERIFY(d.confirmedTag());
    QCOMPARE(*d.confirmedTag(), (CustomTag{"Bold", "", "<B CLASS=X>", "</B>"}));
    // A later reject() clears the confirmed tag, even after an accepted check.
    d.reject();
    QVERIFY(!d.confirmedTag());
}

void TestPaletteWindows::customTagsLeavesTheLastEditsEnd_data()
{
    // One letter per "Add A Custom Tag" window opened in turn: y ends with OK, n with Cancel.
    QTest::addColumn<QString>("edits");
    // The value wizardResult is expected to hold after CUSTOMTAGS returns.
    QTest::addColumn<QString>("left");
    // No edit window is opened, so the seeded value is left as it was.
    QTest::newRow("no edit window") << "" << "before";
    QTest::newRow("confirmed") << "y" << "32213213211";
    QTest::newRow("cancelled") << "n" << QString::fromUtf8("£*£*£*£*£");
    // "yn" leaves what "n" leaves, and "ny" what "y" leaves: only the last edit window's ending
    // counts.
    QTest::newRow("the last one counts") << "yn" << QString::fromUtf8("£*£*£*£*£");
    QTest::newRow("confirmed last") << "ny" << "32213213211";
}

void TestPaletteWindows::customTagsLeavesTheLastEditsEnd()
{
    QFETCH(QString, edits);
    QFETCH(QString, left);
    // Seeded so the test can tell whether CUSTOMTAGS wrote the value.
    m_app->state().wizardResult = QStringLiteral("before");
    // Counts the edit windows opened; it indexes edits and numbers the tags, so the first window
    // reads edits[0] and names its tag "Tag1".
    int next = 0;
    inCustomTags(
        [&](CustomTagsDialog &d) {
            for (int i = 0; i < edits.size(); ++i)
                d.addTag();
            QCOMPARE(m_app->state().wizardResult, QStringLiteral("before"));  // CUSTOMTAGS writes it on its way out
            d.accept();
        },
        [&](CustomTagEditDialog &e) {
            if (edits.at(next++) == u'y')
                return fillEdit(e, {"Tag" + QString::number(next), "", "<t>", ""});
            // Cancelled: the window's result is Rejected.
            e.reject();
            return e.result();
        });
    // Exactly one edit window per addTag() call.
    QCOMPARE(next, int(edits.size()));
    QCOMPARE(m_app->state().wizardResult, left);
}

void TestPaletteWindows::deleteSecondOfThree()
{
    AppState &state = m_app->state();
    // Row 1 of the dialog's list is "Two".
    state.part<CustomTags>() = {{"One", "", "<1>", ""}, {"Two", "", "<2>", ""}, {"Three", "", "<3>", ""}};
    inCustomTags([&](CustomTagsDialog &d) {
        d.list()->setCurrentRow(1);
        // Answers the confirmation box that deleteTag() shows.
        m_app->messages().queueAnswer(QMessageBox::Yes);
        d.deleteTag();
        QCOMPARE(m_app->messages().shown().last().text, QStringLiteral("Delete this custom tag ? ( Two )"));
        QCOMPARE(m_app->messages().shown().last().title, QStringLiteral("Are you sure ?"));
        d.accept();
    });
    // Two tags remain, in their order; the empty descriptions and closing tags are written as
    // empty lines.
    QCOMPARE(customFile(), QStringLiteral(" 2 \r\nOne\r\n\r\n<1>\r\n\r\nThree\r\n\r\n<3>\r\n\r\n"));
}

void TestPaletteWindows::cancelAfterAddRestoresList()
{
    AppState &state = m_app->state();
    state.part<CustomTags>() = {{"One", "", "<1>", "</1>"}};
    // Saved first, so the file and the state list agree before the dialog opens.
    QVERIFY(customtags::save(state));
    FloatingToolbox *box = qobject_cast<FloatingToolbox *>(m_app->mainWindow()->floatingToolbox());
    QVERIFY(box);
    inCustomTags(
        [&](CustomTagsDialog &d) {
            d.addTag();
            // addTag() changes the shared list at once, before OK is pressed.
            QCOMPARE(state.part<CustomTags>().size(), 2);
            // No answers the "lose all changes" question, so the dialog stays open and keeps the
            // added tag.
            m_app->messages().queueAnswer(QMessageBox::No);
            d.reject();
            QCOMPARE(state.part<CustomTags>().size(), 2);  // No keeps the dialog and its changes
            m_app->messages().queueAnswer(QMessageBox::Yes);
            // Yes closes the dialog and drops its changes.
            d.reject();
            QCOMPARE(m_app->messages().shownTexts().last(), QStringLiteral("Cancel and lose all changes ?"));
        },
        [&](CustomTagEditDialog &e) { return fillEdit(e, {"Two", "", "<2>", ""}); });
    // Cancelling restores the list the dialog opened with.
    QCOMPARE(state.part<CustomTags>(), (QList<CustomTag>{{"One", "", "<1>", "</1>"}}));
    // Refilled from the restored list, the toolbox shows only "One".
    box->fillCustom();
    QCOMPARE(box->list(FloatingToolbox::Custom)->count(), 1);
}

void TestPaletteWindows::noSelectionAndLimit()
{
    AppState &state = m_app->state();
    // 99 tags, the most the dialog allows.
    for (int i = 0; i < 99; ++i)
        state.part<CustomTags>() << CustomTag{QString::number(i), "", "<x>", ""};
    inCustomTags(
        [&](CustomTagsDialog &d) {
            // With no row selected, edit and delete each refuse with the same message.
            d.editTag();
            d.deleteTag();
            // At 99 tags, adding is refused with a message and the list stays at 99.
            d.addTag();
            QCOMPARE(m_app->messages().shownTexts(),
                     (QStringList{"No tags selected", "No tags selected", "Sorry only 99 Custom Tags allowed"}));
            QCOMPARE(state.part<CustomTags>().size(), 99);
            d.accept();
        },
        [&](CustomTagEditDialog &e) { return fillEdit(e, {"Extra", "", "<y>", ""}); });
}

void TestPaletteWindows::pulldownDoubleClickInserts_data()
{
    QTest::addColumn<QString>("closing");
    QTest::addColumn<bool>("keep");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("selected");
    // A tag pair wraps "word" and, with keep set, leaves it selected.
    QTest::newRow("pair keeps the word selected") << "</EM>" << true << "a <EM>word</EM> b" << "word";
    // Without keep, nothing is left selected after the insert.
    QTest::newRow("pair without keep") << "</EM>" << false << "a <EM>word</EM> b" << "";
    // A start tag with no closing tag replaces the selected "word".
    QTest::newRow("single tag replaces the selection") << "" << true << "a <EM> b" << "";
}

void TestPaletteWindows::pulldownDoubleClickInserts()
{
    QFETCH(QString, closing);
    QFETCH(bool, keep);
    AppState &state = m_app->state();
    state.part<CustomTags>() = {{"Em", "stress", "<EM>", closing}};
    state.keepSelectedTextWorking = keep;
    // With the setting off, the tags go into the page as stored rather than raised.
    state.settings.uppercaseTags = false;  // custom tags go in as stored
    DocumentWindow *doc = testsupport::newDocumentWithText(*m_app, QStringLiteral("a word b"));
    // Selects "word", four characters from position 2 of "a word b".
    doc->currentPane()->select(2, 4);
    CustomTagsPulldown *pulldown = openCustomTagsPulldown(m_app->env(), QPoint(10, 10));
    QCOMPARE(pulldown->list()->count(), 1);
    shoot(pulldown, QStringLiteral("customtagspulldown"));
    const QRect line = pulldown->list()->visualItemRect(pulldown->list()->item(0));
    // The click makes the line current before the double click inserts it.
    QTest::mouseClick(pulldown->list()->viewport(), Qt::LeftButton, {}, line.center());
    QTest::mouseDClick(pulldown->list()->viewport(), Qt::LeftButton, {}, line.center());
    // QTEST compares against the "text" column of the current data row.
    QTEST(doc->currentPane()->text(), "text");
    QTEST(doc->currentPane()->selText(), "selected");
    pulldown->close();
}

void TestPaletteWindows::pulldownHeldPressDrags()
{
    AppState &state = m_app->state();
    state.part<CustomTags>() = {{"Single", "", "<HR>", ""}, {"Pair", "", "<Q>", "</Q>"}};
    // Seeded so the test can tell whether a press overwrote the slots.
    state.dragOpenText = QStringLiteral("old");
    state.dragCloseText.clear();
    CustomTagsPulldown *pulldown = openCustomTagsPulldown(m_app->env(), QPoint(0, 0));
    DragList *list = pulldown->list();
    int drags = 0;
    // Replaces running the drag with counting it and checking that the tag MIME type is carried.
    list->setDragExecutor([&](QDrag &drag) {
        ++drags;
        QVERIFY(drag.mimeData()->hasFormat(QString::fromLatin1(EditorPane::TagDragMimeType)));
    });
    // A single tag leaves the slots; a quick click starts no drag.
    const QPoint single = list->visualItemRect(list->item(0)).center();
    // A click on a tag with no closing tag leaves the drag slots as they were.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, single);
    QCOMPARE(state.dragOpenText, QStringLiteral("old"));
    // Twice the hold time, so a drag armed by the click would have started by now.
    QTest::qWait(DragList::DragHoldMs * 2);
    QCOMPARE(drags, 0);
    // A pair fills the slots; holding the button drags it.
    const QPoint pair = list->visualItemRect(list->item(1)).center();
    // Pressing a tag pair fills both slots at once, before any drag.
    QTest::mousePress(list->viewport(), Qt::LeftButton, {}, pair);
    QCOMPARE(state.dragOpenText, QStringLiteral("<Q>"));
    QCOMPARE(state.dragCloseText, QStringLiteral("</Q>"));
    // The drag begins while the button is still held, after the hold time; retried for up to a
    // second.
    QTRY_COMPARE_WITH_TIMEOUT(drags, 1, 1000);
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, pair);
    pulldown->close();
}

void TestPaletteWindows::pulldownEditButtonRefills()
{
    CustomTagsPulldown *pulldown = openCustomTagsPulldown(m_app->env(), QPoint(0, 0));
    // Empty, since init() cleared the custom tags.
    QCOMPARE(pulldown->list()->count(), 0);
    QCOMPARE(pulldown->editButton()->text(), QStringLiteral("&Add / Edit custom tags"));
    // Any window that is not an edit window is taken to be the Custom Tags dialog, which adds one
    // tag and accepts.
    m_app->dialogs().setScript([&](QDialog &d) {
        if (auto *e = qobject_cast<CustomTagEditDialog *>(&d))
            return fillEdit(*e, {"New", "", "<N>", "</N>"});
        auto *tags = qobject_cast<CustomTagsDialog *>(&d);
        tags->addTag();
        tags->accept();
        return tags->result();
    });
    pulldown->editButton()->click();
    m_app->dialogs().clearScript();
    // The pull-down stays open after the dialog and lists the new tag.
    QVERIFY(pulldown->isVisible());
    QCOMPARE(pulldown->list()->count(), 1);
    pulldown->close();
}

void TestPaletteWindows::toolboxLists()
{
    AppState &state = m_app->state();
    // Given unsorted; the lists below show them in sorted order, so "<B>,</B>" comes first.
    state.part<Dictionaries>().tags = {"<I>,</I>", "<B>,</B>", "<HR>"};
    state.part<Dictionaries>().attributes = {"WIDTH=", "ALIGN="};
    state.part<Dictionaries>().extended = {ExtendedEntry::fromLine("amp|38|Ampersand"), ExtendedEntry::fromLine("odd|x|Odd")};
    state.part<CustomTags>() = {{"Em", "stress", "<EM>", "</EM>"}};
    auto *box = qobject_cast<FloatingToolbox *>(m_app->mainWindow()->floatingToolbox());
    QVERIFY(box);
    box->load();
    QCOMPARE(box->windowTitle(), QStringLiteral("Floating Toolbox"));
    // The toolbox opens on the Custom tab.
    QCOMPARE(box->tabs()->currentIndex(), int(FloatingToolbox::Custom));
    QStringList tabs;
    for (int i = 0; i < box->tabs()->count(); ++i)
        tabs << box->tabs()->tabText(i);
    QCOMPARE(tabs, (QStringList{"Tags", "Attributes", "Extended", "Custom"}));
    QCOMPARE(box->list(FloatingToolbox::Tags)->item(0)->text(), QStringLiteral("<B>,</B>"));
    QCOMPARE(box->list(FloatingToolbox::Attributes)->item(0)->text(), QStringLiteral("ALIGN="));
    QCOMPARE(box->list(FloatingToolbox::Extended)->item(1)->text(), QStringLiteral("  - odd - Odd"));
    // A custom entry shows the caption, the start and closing tags in brackets, then the
    // description.
    QCOMPARE(box->list(FloatingToolbox::Custom)->item(0)->text(), QStringLiteral("Em (<EM> </EM>) - stress"));
    for (int t = 0; t < 4; ++t) {
        box->tabs()->setCurrentIndex(t);
        shoot(box, QStringLiteral("toolbox%1").arg(t));
    }

    // Clicking a tab shows custom tags added meanwhile; the other lists stay as loaded.
    state.part<CustomTags>() << CustomTag{"Q", "", "<Q>", "</Q>"};
    // Cleared to show that the Tags list is not reloaded when a tab is clicked.
    state.part<Dictionaries>().tags.clear();
    box->show();
    QTabBar *bar = box->tabs()->tabBar();
    // Clicking a tab refills the Custom list (now 2 entries) while Tags keeps the 3 it loaded.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(FloatingToolbox::Tags).center());
    QCOMPARE(box->list(FloatingToolbox::Custom)->count(), 2);
    QCOMPARE(box->list(FloatingToolbox::Tags)->count(), 3);
}

void TestPaletteWindows::toolboxEntryActions()
{
    AppState &state = m_app->state();
    state.part<Dictionaries>().tags = {"<B>,</B>"};
    state.part<Dictionaries>().attributes = {"Align="};
    state.part<Dictionaries>().extended = {ExtendedEntry::fromLine("amp|38|Ampersand")};
    state.settings.uppercaseTags = false;
    state.keepSelectedTextWorking = false;
    auto *box = qobject_cast<FloatingToolbox *>(m_app->mainWindow()->floatingToolbox());
    box->load();
    DocumentWindow *doc = testsupport::newDocumentWithText(*m_app, QStringLiteral("word"));
    EditorPane *pane = doc->currentPane();

    // Pressing an entry fills the drag slots; with uppercaseTags off, "<B>,</B>" gives "<b>" and
    // "</b>".
    box->pressEntry(FloatingToolbox::Tags, 0);
    QCOMPARE(state.dragOpenText, QStringLiteral("<b>"));
    QCOMPARE(state.dragCloseText, QStringLiteral("</b>"));
    pane->select(0, 4);
    // Activating with "word" selected wraps it and records the command, with its parts separated
    // by "}".
    box->activateEntry(FloatingToolbox::Tags, 0);
    QCOMPARE(m_app->state().lastCommand, QStringLiteral("HTML}<b>}</b>"));
    QCOMPARE(pane->text(), QStringLiteral("<b>word</b>"));

    // With the setting on, "Align=" is raised to "ALIGN="; an attribute has no closing text.
    state.settings.uppercaseTags = true;
    box->pressEntry(FloatingToolbox::Attributes, 0);
    QCOMPARE(state.dragOpenText, QStringLiteral("ALIGN="));
    QCOMPARE(state.dragCloseText, QString());
    // Caret at the start, so the attribute goes in before "<b>".
    pane->setSelStart(0);
    box->activateEntry(FloatingToolbox::Attributes, 0);
    QVERIFY(pane->text().startsWith(QLatin1String("ALIGN=<b>")));

    // The extended entry gives "&amp;", built from its name "amp".
    box->pressEntry(FloatingToolbox::Extended, 0);
    QCOMPARE(state.dragOpenText, QStringLiteral("&amp;"));
    pane->setText(QString());
    box->activateEntry(FloatingToolbox::Extended, 0);
    QCOMPARE(pane->text(), QStringLiteral("&amp;"));
}

void TestPaletteWindows::toolboxCloseHidesAndShowsAgain()
{
    m_app->state().part<Dictionaries>().tags = {"<B>,</B>"};
    auto *box = qobject_cast<FloatingToolbox *>(m_app->mainWindow()->floatingToolbox());
    // Shows the toolbox and fills its lists.
    m_app->runCommand(QStringLiteral("TOOLBOX}ON"));
    QVERIFY(box->isVisible());
    QCOMPARE(box->list(FloatingToolbox::Tags)->count(), 1);
    // Closing only hides it: the main window keeps the same object, and showing it again finds its
    // list still filled.
    box->close();
    QVERIFY(!box->isVisible());
    QCOMPARE(m_app->mainWindow()->floatingToolbox(), box);
    m_app->runCommand(QStringLiteral("TOOLBOX}ON"));
    QVERIFY(box->isVisible());
    QCOMPARE(box->list(FloatingToolbox::Tags)->count(), 1);
}

void TestPaletteWindows::tipsWindow()
{
    Settings &s = m_app->state().settings;
    // The setting is on, so the "don't show" box must start unticked.
    s.showTipsAtStartup = true;
    QString title, boxText, number, tip;
    bool boxTicked = true;
    m_app->dialogs().setScript([&](QDialog &d) {
        auto *tips = qobject_cast<TipsDialog *>(&d);
        if (!tips)
            return int(QDialog::Rejected);
        title = tips->windowTitle();
        boxTicked = tips->dontShowBox()->isChecked();
        boxText = tips->dontShowBox()->text();
        // The random source is fixed, so Next Tip always picks the same tip.
        tips->setRandomSource([] { return 0.5; });
        for (QPushButton *b : tips->findChildren<QPushButton *>())
            if (b->text() == QLatin1String("Next &Tip"))
                b->click();
        number = tips->numberLabel()->text();
        tip = tips->tipLabel()->text();
        shoot(tips, QStringLiteral("tips"));
        // Ticking the box, then closing through closeAndStore(), turns the setting off and writes
        // it to setupinfo.ini.
        tips->dontShowBox()->setChecked(true);
        tips->closeAndStore();
        return tips->result();
    });
    m_app->runCommand(QStringLiteral("TIPS"));
    QCOMPARE(title, QStringLiteral("Tips"));
    QVERIFY(!boxTicked);
    QCOMPARE(boxText, QStringLiteral("&Don`t Show `Tips Screen` next time..."));
    QCOMPARE(number, QStringLiteral("Tip #  14/  27"));
    QCOMPARE(tip, QStringLiteral("You can access a list of options by clicking the right mouse button"));
    QVERIFY(!s.showTipsAtStartup);
    // The ini file is read back into fresh Settings to show the change reached the disk.
    const QString ini = QString::fromUtf8(testsupport::readAll(m_app->state().programFolder + "setupinfo.ini"));
    Settings back;
    settingsfile::read(ini, back);
    QVERIFY(!back.showTipsAtStartup);
}

// QTEST_MAIN builds the application object and runs every private slot in turn.
QTEST_MAIN(TestPaletteWindows)
#include "tst_palettewindows.moc"
