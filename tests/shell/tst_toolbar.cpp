// The toolbar: hover, press and right-click effects with real mouse events,
// the grips, the indicators and the command every button sends.
#include "../testsupport.h"

#include "palettes/colourpalette.h"
#include "palettes/tagpalette.h"
#include "platform/paths.h"
#include "shell/toolbar.h"
#include "shell/toolbarbuttons.h"
#include "shell/toolbargrip.h"
#include "palettes/toolbaricons.h"
#include "shell/toolbarinfo.h"

#include <QStatusBar>
#include <QtTest>

using Picture = ToolbarButton::Picture;

// Each test function works on a fresh application, because QtTest calls init before and cleanup
// after every one. The tests drive the real main window's toolbar with simulated mouse events and
// read back button pictures, status text and the command history.
class TestToolbar : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void everyButtonSendsItsCommand_data();
    void everyButtonSendsItsCommand();
    void quickHoversLeaveOnlyTheLastRaised();
    void hoverEndsAfterTheHoverTimer();
    void leftClickOnBoldWrapsAfterThePressDelay();
    void hoverIsIgnoredWhilePressed();
    void rightClickShowsTheInformationWindow();
    void commandsEndTheHoverHighlight();
    void grips();
    void saveIndicators();
    void customButtonIconsAndCaptions();
    void levelsSetTheHeight_data();
    void levelsSetTheHeight();
    void iconsAreCrispAndComplete();
    void clickElsewhereClosesThePaletteAndActsThere();

private:
    QStringList commandsSince(int historySize) const;
    // A move to the very point of the last one is dropped, so come from a corner first.
    void moveOnto(QWidget *w)
    {
        QTest::mouseMove(w, QPoint(1, 1));
        QTest::mouseMove(w, w->rect().center());
    }
    // A left click, and the wait for the press to complete (the press timer
    // runs out and the button's command runs).
    void clickAndWait(ToolbarButton *b)
    {
        QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
        // The click returns while the button is still pressed, because the command waits for the
        // press timer. QTRY_VERIFY then polls until the press ends, up to its default five
        // seconds.
        QVERIFY(m_toolbar->isPressed());
        QTRY_VERIFY(!m_toolbar->isPressed());
    }

    // Owns the whole application. m_toolbar points into its main window and is only valid until
    // cleanup resets this.
    std::unique_ptr<Application> m_app;
    Toolbar *m_toolbar = nullptr;
};

void TestToolbar::init()
{
    m_app = testsupport::makeApp();
    m_toolbar = m_app->mainWindow()->toolbar();
    QVERIFY(m_toolbar);
    // Mouse events need the window mapped with its real geometry, so every test waits for exposure
    // before moving the pointer.
    QVERIFY(QTest::qWaitForWindowExposed(m_app->mainWindow()));
}

void TestToolbar::cleanup() { m_app.reset(); }

// Hovering a button sends MESSAGE commands that land in the history too, so these are skipped. For
// example, with five entries before a click on Bold and [MESSAGE}Bold, HTML}<B>}</B>] added after
// it, the result is just the HTML entry.
QStringList TestToolbar::commandsSince(int historySize) const
{
    QStringList sent;
    const QStringList &history = m_app->state().commandHistory;
    for (int i = historySize; i < history.size(); ++i)
        if (!history[i].startsWith(QLatin1String("MESSAGE}")))
            sent << history[i];
    return sent;
}

void TestToolbar::everyButtonSendsItsCommand_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<int>("palette");  // tag palette number opened, 12 the colour palette, 0 none

    // Palette defaults to 0, so only palette rows pass it. Row names join index and message, for
    // example "28 Bold".
    const auto row = [](int index, const char *message, QStringList commands, int palette = 0) {
        QTest::addRow("%d %s", index, message) << index << QString::fromLatin1(message) << commands << palette;
    };
    row(0, "New Document", {"NEWSETUP"});
    row(4, "Open New Document", {"OPEN?"});
    row(8, "Save", {"SAVECURRENTPAD"});
    row(48, "Save All", {"SAVEALL"});
    row(12, "Print", {"PRINT"});
    row(16, "Cut Selected Text", {"Cut"});
    row(20, "Copy Selected Text", {"Copy"});
    row(24, "Paste Selected Text", {"Paste"});
    row(40, "Delete Selected Text", {"Delete"});
    row(132, "Find", {"FIND}!!ASK!!"});
    row(120, "Undo", {"UNDO"});
    // The expected tags are the ones the test function stores in lastOpenTag and lastCloseTag
    // before clicking, so this row depends on that setup.
    row(44, "Repeat Last HTML", {"HTML}<EM>}</EM>"});
    row(52, "Tile Windows Horizontal", {"WINDOWTILE}HORIZONTAL"});
    row(76, "Tile Windows Vertical", {"WINDOWTILE}VERTICAL"});
    row(80, "Cascade Windows", {"WINDOWCASCADE"});
    row(84, "Maximize Window", {"WINDOWMAX"});
    row(228, "Floating Toolbox", {"TOOLBOX}ON"});
    row(128, "Preview in Browser", {"BROWSER}VIEW"});
    row(136, "Update Browser", {"BROWSER}UPDATE"});
    row(88, "Tool Tips", {"TIPS"});
    row(92, "Help !", {"HELP"});
    row(28, "Bold", {"HTML}<B>}</B>"});
    row(32, "Italics", {"HTML}<I>}</I>"});
    row(36, "Underline", {"HTML}<U>}</U>"});
    row(60, "Center", {"HTML}<CENTER>}</CENTER>"});
    row(64, "Paragraph", {"HTML}<P>"});
    row(68, "Line Break", {"HTML}<BR>"});
    row(56, "Horizontal Rule", {"WIZARD}RULE"});
    row(72, "Comment", {"HTML}<!- } ->"});
    row(96, "Sort Selected Text", {"SORT"});
    row(100, "Insert Colour Code", {"COLOURCODE"});
    row(104, "Font Wizard", {"WIZARD}FONT"});
    row(140, "Macro", {"MACROS?"});
    // Maps custom button n (1 to 10) to its toolbar index. For n = 3 the row uses index 216 and
    // expects "CUSTOM}3" with caption "Custom Macro Button 3", matching the descriptions the test
    // function writes for slots n - 1.
    const int customSlots[10] = {164, 168, 216, 224, 220, 108, 144, 148, 152, 156};
    for (int n = 1; n <= 10; ++n)
        QTest::addRow("%d custom %d", customSlots[n - 1], n)
            << customSlots[n - 1] << QStringLiteral("Custom Macro Button %1").arg(n)
            << QStringList{QStringLiteral("CUSTOM}%1").arg(n)} << 0;
    row(116, "Side bar ON/OFF", {"SIDEBAR}ON"});
    // Opens the colour palette without dispatching anything, so the command list is empty and 12
    // selects the ColourPalette check.
    row(112, "Colour Creator", {}, 12);
    // The expected entry is the marker pushed by the stub opener that the test function installs,
    // not a dispatcher command.
    row(124, "Custom Tags", {"(custom tags palette)"});
    // Each pull-down sends nothing and opens the tag palette whose number() is given in the last
    // column.
    row(172, "Page Pull down", {}, 1);
    row(192, "Heading Pull down", {}, 6);
    row(196, "Logical Pull down", {}, 7);
    row(200, "Text/Physical Pull down", {}, 8);
    row(188, "Block Pull down", {}, 5);
    row(176, "List Pull down", {}, 2);
    row(180, "Form Pull down", {}, 3);
    row(184, "Misc Pull down", {}, 4);
    row(204, "Math Pull down", {}, 9);
    row(208, "Frame Pull down", {}, 10);
    row(212, "Table Pull down", {}, 11);
}

void TestToolbar::everyButtonSendsItsCommand()
{
    QFETCH(int, index);
    QFETCH(QString, message);
    QFETCH(QStringList, commands);
    QFETCH(int, palette);

    // Only the command that reaches the dispatcher matters here: every action
    // but MESSAGE is replaced by one that does nothing.
    for (const Dispatcher::Row &row : Dispatcher::chain())
        for (const QString &keyword : row.keywords)
            if (keyword != QLatin1String("MESSAGE"))
                m_app->dispatcher().setAction(keyword, [](CommandContext &) {});
    // Slot n gets caption n + 1, so the hover text of each custom button matches its data row.
    for (int n = 0; n < 10; ++n)
        m_app->state().settings.customButtons[size_t(n)].description = QStringLiteral("Custom Macro Button %1").arg(n + 1);
    m_app->state().lastOpenTag = QStringLiteral("<EM>");
    m_app->state().lastCloseTag = QStringLiteral("</EM>");
    // The stub writes a marker straight into the history, so commandsSince sees the custom tags
    // button the same way as a dispatched command.
    m_toolbar->setCustomTagsPaletteOpener(
        [this](const QPoint &) { m_app->state().commandHistory << QStringLiteral("(custom tags palette)"); });

    ToolbarButton *b = m_toolbar->button(index);
    QVERIFY(b);
    QVERIFY(b->isVisible());
    // Taken before the hover, so the hover's MESSAGE entries also fall in the range and are
    // filtered out by commandsSince.
    const int before = int(m_app->state().commandHistory.size());
    moveOnto(b);
    // Status field 3 holds the hover caption that MESSAGE writes. It is kept live by not replacing
    // MESSAGE above.
    QCOMPARE(m_app->mainWindow()->statusText(3), message);
    clickAndWait(b);
    QCOMPARE(commandsSince(before), commands);

    // The palette left open by the click, or null when the button opened none.
    QWidget *open = m_toolbar->openPalette();
    if (palette == 0) {
        QVERIFY(!open);
    } else if (palette == 12) {
        QVERIFY(qobject_cast<ColourPalette *>(open));
    } else {
        auto *tags = qobject_cast<TagPalette *>(open);
        QVERIFY(tags);
        QCOMPARE(tags->number(), palette);
        QVERIFY(tags->isVisible());
        // It drops down under its button.
        QVERIFY(tags->geometry().top() >= b->mapToGlobal(QPoint(0, b->height())).y() - 1
                || tags->geometry().bottom() == tags->screen()->availableGeometry().bottom());
    }
}

void TestToolbar::quickHoversLeaveOnlyTheLastRaised()
{
    ToolbarButton *bold = m_toolbar->button(28);
    ToolbarButton *italic = m_toolbar->button(32);
    moveOnto(bold);
    QCOMPARE(bold->picture(), Picture::Hover);
    // The move to Italics lowers Bold at once, without waiting for the hover timer.
    moveOnto(italic);
    QCOMPARE(bold->picture(), Picture::Normal);
    QCOMPARE(italic->picture(), Picture::Hover);
    QCOMPARE(m_toolbar->hoveredIndex(), 32);
    QCOMPARE(m_app->mainWindow()->statusText(3), QStringLiteral("Italics"));
    // Hovering goes through the dispatcher as a MESSAGE command, which is why commandsSince drops
    // such entries.
    QCOMPARE(m_app->state().commandHistory.last(), QStringLiteral("MESSAGE}Italics"));

    // Moving over the toolbar's free area ends the highlight.
    QTest::mouseMove(m_toolbar, QPoint(m_toolbar->width() - 3, 3));
    QCOMPARE(italic->picture(), Picture::Normal);
}

void TestToolbar::hoverEndsAfterTheHoverTimer()
{
    ToolbarButton *find = m_toolbar->button(132);
    moveOnto(find);
    QVERIFY(m_toolbar->isHoverTimerRunning());
    // Halfway through HoverMs the raised picture must still show.
    QTest::qWait(Toolbar::HoverMs / 2);
    QCOMPARE(find->picture(), Picture::Hover);
    // Within one more HoverMs the picture must fall back, and the timer must then be stopped
    // rather than left to fire again.
    QTRY_COMPARE_WITH_TIMEOUT(find->picture(), Picture::Normal, Toolbar::HoverMs);
    QVERIFY(!m_toolbar->isHoverTimerRunning());
}

void TestToolbar::leftClickOnBoldWrapsAfterThePressDelay()
{
    DocumentWindow *doc = testsupport::newDocumentWithText(*m_app, QStringLiteral("a word here"));
    EditorPane *pane = doc->currentPane();
    // Going by the expected result, this selects the four characters of "word" starting at
    // position 2.
    pane->select(2, 4);
    ToolbarButton *bold = m_toolbar->button(28);
    moveOnto(bold);

    // Halfway through the delay the button is sunken and nothing is inserted yet.
    Picture during = Picture::Normal;
    QString textDuring;
    // Fires while the press is still pending, so it captures the picture and the text before the
    // command runs.
    QTimer::singleShot(Toolbar::PressMs / 2, this, [&] {
        during = bold->picture();
        textDuring = pane->text();
    });
    QElapsedTimer clock;
    clock.start();
    QTest::mousePress(bold, Qt::LeftButton, {}, bold->rect().center());
    // The press returns at once; the command waits for the press timer.
    QCOMPARE(bold->picture(), Picture::Pressed);
    QVERIFY(m_toolbar->isPressed());
    QTRY_COMPARE(pane->text(), QStringLiteral("a <b>word</b> here"));
    // Allows 5 ms of slack for timer granularity. A command that ran on the press itself would
    // fail this.
    QVERIFY(clock.elapsed() >= Toolbar::PressMs - 5);
    QCOMPARE(during, Picture::Pressed);
    QCOMPARE(textDuring, QStringLiteral("a word here"));
    // The pointer still rests on the button, so after the command it returns to Hover, not Normal.
    QCOMPARE(bold->picture(), Picture::Hover);
    QVERIFY(!m_toolbar->isPressed());
    // Releases the button so the mouse state is not left down for later tests.
    QTest::mouseRelease(bold, Qt::LeftButton, {}, bold->rect().center());
}

void TestToolbar::hoverIsIgnoredWhilePressed()
{
    ToolbarButton *bold = m_toolbar->button(28);
    ToolbarButton *italic = m_toolbar->button(32);
    moveOnto(bold);
    // Starts at -1 so that, if the timer never fired, the comparison below fails.
    int italicDuring = -1;
    // Hovers another button halfway through the press. It must stay Normal, so hover is ignored
    // until the pressed command has run.
    QTimer::singleShot(Toolbar::PressMs / 2, this, [&] {
        moveOnto(italic);
        italicDuring = int(italic->picture());
    });
    QTest::mousePress(bold, Qt::LeftButton, {}, bold->rect().center());
    QTRY_VERIFY(!m_toolbar->isPressed());
    QCOMPARE(italicDuring, int(Picture::Normal));
    QTest::mouseRelease(bold, Qt::LeftButton, {}, bold->rect().center());
}

void TestToolbar::rightClickShowsTheInformationWindow()
{
    ToolbarButton *cascade = m_toolbar->button(80);
    moveOnto(cascade);
    QTest::mouseClick(cascade, Qt::RightButton, {}, cascade->rect().center());
    ToolbarInfo *info = m_toolbar->infoWindow();
    QVERIFY(info->isVisible());
    QCOMPARE(info->objectName(), QStringLiteral("info"));
    // The caption comes back padded with one space on each side.
    QCOMPARE(info->text(), QStringLiteral(" Cascade Windows "));
    QCOMPARE(info->palette().color(QPalette::Window), QColor(255, 255, 192));
    // Below the button, a little to the right of its left edge.
    const QPoint buttonTopLeft = cascade->mapToGlobal(QPoint(0, 0));
    QVERIFY(info->geometry().top() > buttonTopLeft.y() + cascade->height() - 1);
    QVERIFY(info->geometry().left() > buttonTopLeft.x());
    QCOMPARE(cascade->picture(), Picture::Hover);  // a right click runs nothing
    // Still showing 400 ms before LifetimeMs, and hidden within 1000 ms after that. This puts its
    // lifetime between LifetimeMs - 400 and about LifetimeMs + 600.
    QTest::qWait(ToolbarInfo::LifetimeMs - 400);
    QVERIFY(info->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!info->isVisible(), 1000);

    // Moving to another button closes a window still showing.
    QTest::mouseClick(cascade, Qt::RightButton, {}, cascade->rect().center());
    QVERIFY(info->isVisible());
    // Only a hover over button 84 happens here, with no click, so closing the window is up to the
    // hover itself.
    moveOnto(m_toolbar->button(84));
    QVERIFY(!info->isVisible());
}

void TestToolbar::commandsEndTheHoverHighlight()
{
    ToolbarButton *bold = m_toolbar->button(28);
    moveOnto(bold);
    // MESSAGE, which hovering itself sends, must not end the highlight. The SELECTALL command that
    // follows must lower it and stop the hover timer.
    m_app->runCommand(QStringLiteral("MESSAGE}elsewhere"));
    QCOMPARE(bold->picture(), Picture::Hover);
    m_app->runCommand(QStringLiteral("SELECTALL"));
    QCOMPARE(bold->picture(), Picture::Normal);
    QVERIFY(!m_toolbar->isHoverTimerRunning());
}

void TestToolbar::grips()
{
    testsupport::newDocumentWithText(*m_app, QString());
    ToolbarButton *bold = m_toolbar->button(28);
    moveOnto(bold);
    ToolbarGrip *grip2 = m_toolbar->grip(2);
    moveOnto(grip2);
    QCOMPARE(bold->picture(), Picture::Normal);
    // A grip takes over the status text and lowers any raised button.
    QCOMPARE(m_app->mainWindow()->statusText(3), QString::fromLatin1(Toolbar::GripMessage));

    const double dpi = m_toolbar->logicalDpiY();
    // Double-clicking grip 2 shows two rows. 790 twips is 790/1440 inch, about 52.7 pixels at 96
    // dpi before toPixels rounds it.
    QTest::mouseDClick(grip2, Qt::LeftButton, {}, grip2->rect().center());
    QCOMPARE(m_toolbar->level(), 2);
    QCOMPARE(m_app->state().toolbarLevel, 2);
    QCOMPARE(m_toolbar->height(), twips::toPixels(790, dpi));
    // Grip 1 must be visible once two rows show, since the next double click uses it.
    QVERIFY(m_toolbar->grip(1)->isVisible());

    QTest::mouseDClick(m_toolbar->grip(1), Qt::LeftButton, {}, m_toolbar->grip(1)->rect().center());
    QCOMPARE(m_toolbar->level(), 1);
    QCOMPARE(m_toolbar->height(), twips::toPixels(390, dpi));

    const int before = int(m_app->state().commandHistory.size());
    // Grip 0 does not change the level: it sends TOOLBAR}NEXT, which hides the toolbar.
    QTest::mouseDClick(m_toolbar->grip(0), Qt::LeftButton, {}, m_toolbar->grip(0)->rect().center());
    QCOMPARE(commandsSince(before), QStringList{QStringLiteral("TOOLBAR}NEXT")});
    QVERIFY(!m_app->mainWindow()->isToolbarVisible());
    // The grip went away inside the double click; end the click where the pointer is now.
    QTest::mouseRelease(m_app->mainWindow(), Qt::LeftButton, {}, QPoint(5, 5));
}

void TestToolbar::saveIndicators()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString a = dir.filePath(QStringLiteral("a.htm"));
    const QString b = dir.filePath(QStringLiteral("b.htm"));
    QVERIFY(testsupport::writeAll(a, "one"));
    QVERIFY(testsupport::writeAll(b, "two"));
    m_app->runCommand(QStringLiteral("OPEN}") + a);
    m_app->runCommand(QStringLiteral("OPEN}") + b);
    QCOMPARE(m_app->openDocumentCount(), 2);
    ToolbarButton *save = m_toolbar->button(8);
    ToolbarButton *saveAll = m_toolbar->button(48);
    QVERIFY(!save->changedMark());
    QVERIFY(!saveAll->changedMark());

    // Document 1 is the first file opened, a.htm. Changing its text sets both Save and Save All
    // marks.
    DocumentWindow *first = m_app->document(1);
    m_app->activateDocument(first);
    first->currentPane()->setSelText(QStringLiteral("x"));
    QVERIFY(save->changedMark());
    QVERIFY(saveAll->changedMark());

    // The other document unchanged: Save shows its state, Save All still the first one's.
    m_app->activateDocument(m_app->document(2));
    QVERIFY(!save->changedMark());
    QVERIFY(saveAll->changedMark());

    // Saving every document clears Save All and, for the active one, Save.
    m_app->runCommand(QStringLiteral("SAVEALL"));
    QVERIFY(!saveAll->changedMark());
    QVERIFY(!save->changedMark());
}

void TestToolbar::customButtonIconsAndCaptions()
{
    // QIcon objects are compared by their 16x16 renderings, pixel for pixel.
    const auto imageOf = [](const QIcon &icon) { return icon.pixmap(16, 16).toImage(); };
    ToolbarButton *third = m_toolbar->button(216);  // custom button 3
    QCOMPARE(imageOf(third->overlayIcon()), imageOf(toolbaricons::customIcon(2)));  // the initial icons 0..4

    // Slot 2 is the third custom button, index 216. Nothing changes on screen until
    // refreshCustomButtonIcons reapplies the settings.
    m_app->state().settings.customButtons[2].iconIndex = 37;
    m_app->state().settings.customButtons[2].description = QStringLiteral("Sign the page");
    refreshCustomButtonIcons(*m_app);
    QCOMPARE(imageOf(third->overlayIcon()), imageOf(toolbaricons::customIcon(37)));
    moveOnto(third);
    // The hover text of a custom button is taken from its settings description.
    QCOMPARE(m_app->mainWindow()->statusText(3), QStringLiteral("Sign the page"));
}

void TestToolbar::levelsSetTheHeight_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("twips");
    // Each further row adds 400 twips of height: 390, 790 and 1190.
    QTest::newRow("one row") << 1 << 390;
    QTest::newRow("two rows") << 2 << 790;
    QTest::newRow("three rows") << 3 << 1190;
}

void TestToolbar::levelsSetTheHeight()
{
    QFETCH(int, level);
    QFETCH(int, twips);
    applyToolbarLevel(*m_app, level);
    QCOMPARE(m_toolbar->height(), twips::toPixels(twips, m_toolbar->logicalDpiY()));
    // Every row that fits is whole; the first row of the cut-off part begins below the height.
    for (int r = 0; r < 3; ++r) {
        // A grip's parent is the row widget that holds it. At level 2, rows 0 and 1 must end above
        // the toolbar height and row 2 must not.
        QWidget *row = m_toolbar->grip(r)->parentWidget();
        QCOMPARE(row->geometry().bottom() < m_toolbar->height(), r < level);
    }
}

void TestToolbar::iconsAreCrispAndComplete()
{
    // Every picture exists and renders sharply at double resolution.
    QStringList names;
    for (const ToolbarButtonEntry &entry : toolbarlayout::buttons())
        if (!entry.icon.isEmpty())
            names << entry.icon;
    for (const QString &name : names) {
        const QIcon icon = toolbaricons::buttonIcon(name);
        // QIcon::pixmap can return a smaller pixmap than asked for, so the width check shows the
        // icon really has a 32-pixel rendering.
        const QImage image = icon.pixmap(QSize(32, 32)).toImage();
        QVERIFY2(!image.isNull() && image.width() == 32, qPrintable(name));
        int opaque = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                opaque += qAlpha(image.pixel(x, y)) > 200;
        QVERIFY2(opaque > 20, qPrintable(name));
    }
    // Every custom picture, from 0 to CustomIconCount - 1, must render.
    for (int i = 0; i < toolbaricons::CustomIconCount; ++i)
        QVERIFY(!toolbaricons::customIcon(i).pixmap(32, 32).isNull());
}

void TestToolbar::clickElsewhereClosesThePaletteAndActsThere()
{
    DocumentWindow *doc = testsupport::newDocumentWithText(*m_app, QStringLiteral("one two"));
    ToolbarButton *headings = m_toolbar->button(192);
    ToolbarButton *blocks = m_toolbar->button(188);
    // Opens the heading palette, number 6, under its button.
    clickAndWait(headings);
    QPointer<TagPalette> first = qobject_cast<TagPalette *>(m_toolbar->openPalette());
    QVERIFY(first && first->isVisible());

    // A press on another palette button reaches the open pop-up first: it closes,
    // and the same press opens the other palette.
    const QPoint onBlocks = first->mapFromGlobal(blocks->mapToGlobal(blocks->rect().center()));
    // The press must land outside the palette, on the blocks button. It still goes to the palette
    // first, and the palette has to pass it on.
    QVERIFY(!first->rect().contains(onBlocks));
    QTest::mouseClick(first, Qt::LeftButton, {}, onBlocks);
    // The QPointer becomes null if the palette deletes itself on close, so either outcome is
    // accepted.
    QTRY_VERIFY(first.isNull() || !first->isVisible());
    auto openTags = [this] { return qobject_cast<TagPalette *>(m_toolbar->openPalette()); };
    // Number 5 is the block palette, which the same press must open.
    QTRY_VERIFY(openTags() && openTags()->number() == 5);
    TagPalette *second = openTags();
    QTRY_VERIFY(second->isVisible());

    // A colour palette closed by a press in the pane inserts nothing there.
    second->close();
    clickAndWait(m_toolbar->button(112));
    QPointer<QWidget> colours = m_toolbar->openPalette();
    QVERIFY(qobject_cast<ColourPalette *>(colours));
    EditorPane *pane = doc->currentPane();
    // A point 300 pixels into the pane's first line, expressed in the palette's coordinates so the
    // press is sent to the open palette.
    const QPoint inPane = colours->mapFromGlobal(pane->viewport()->mapToGlobal(QPoint(300, 5)));
    QTest::mouseClick(colours, Qt::LeftButton, {}, inPane);
    QTRY_VERIFY(colours.isNull() || !colours->isVisible());
    QCOMPARE(pane->text(), QStringLiteral("one two"));
    // Position 7 is the end of "one two": the press passed through to the pane placed the caret
    // past the text, and nothing was inserted.
    QTRY_COMPARE(pane->textCursor().position(), 7);  // the press placed the caret
}

// The widgets need a full QApplication, which QTEST_MAIN creates.
QTEST_MAIN(TestToolbar)
#include "tst_toolbar.moc"
