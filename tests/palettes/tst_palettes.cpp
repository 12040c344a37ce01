// The pull-down tag palettes and the colour palette, driven with real mouse events.
#include "../testsupport.h"

#include "palettes/colourpalette.h"
#include "palettes/colourswatch.h"
#include "palettes/palettetables.h"
#include "palettes/tagpalette.h"
#include "shell/toolbar.h"

#include <QColorDialog>
#include <QPushButton>
#include <QtTest>

// Each test gets a newly built application from init and loses it in cleanup, so settings, command
// history, documents and scripted dialogs changed by one test never reach the next.
class TestPalettes : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void everyEntrySendsItsCommand_data();
    void everyEntrySendsItsCommand();
    void entryColours();
    void hoverLeavesExactlyOneHighlighted();
    void pressedEntryTakesThePressedColour();
    void clickOutsideClosesWithoutSending();
    void boldFromTheTextPaletteWrapsTheSelection();
    void palettesShowEveryEntryInItsColumns();

    void colourPaletteInsertsAndRemembers();
    void moreColoursThroughTheColourDialog();
    void swatchBordersFollowThePointer();

private:
    // Returns tag palette number `number` (counted from 1) shown over the main window, or null if
    // it is never exposed; tests that click an entry expect the palette to go away by itself
    // afterwards.
    TagPalette *openPalette(int number);
    // Moves the pointer one pixel beside pos and then onto pos before clicking, so the widget sees
    // a real move into the target and its hover state is already set when the press arrives.
    void click(QWidget *w, const QPoint &pos);

    // Owned by the fixture and rebuilt for every test function.
    std::unique_ptr<Application> m_app;
};

void TestPalettes::init()
{
    m_app = testsupport::makeApp();
    // openPalette maps positions from this window to screen coordinates, so the window must be
    // mapped first.
    QVERIFY(QTest::qWaitForWindowExposed(m_app->mainWindow()));
}

void TestPalettes::cleanup() { m_app.reset(); }

TagPalette *TestPalettes::openPalette(int number)
{
    auto *palette = new TagPalette(m_app->env(), number);
    // (40, 90) in main-window coordinates, converted to screen coordinates because a pop-up
    // palette is placed on the screen, not inside the window.
    palette->move(m_app->mainWindow()->mapToGlobal(QPoint(40, 90)));
    palette->show();
    if (!QTest::qWaitForWindowExposed(palette))
        return nullptr;
    return palette;
}

void TestPalettes::click(QWidget *w, const QPoint &pos)
{
    QTest::mouseMove(w, pos + QPoint(1, 0));
    QTest::mouseMove(w, pos);
    QTest::mouseClick(w, Qt::LeftButton, {}, pos);
}

void TestPalettes::everyEntrySendsItsCommand_data()
{
    // Palette numbers start at 1, entry indices at 0; each row is named like "8.2 Bold" from those
    // two numbers and the caption.
    QTest::addColumn<int>("palette");
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("command");
    // A single double-quote character, spliced into the Select and Base Target commands so they
    // need no escaping.
    const QString q(QLatin1Char('"'));
    const QList<QList<QStringList>> tables{
        {{"Banner", "HTML}<BANNER>}</BANNER>"}, {"Base", "ASK}BASE"}, {"Body", "HTML}<BODY>}</BODY>"},
         {"Division", "HTML}<DIV>}</DIV>"}, {"Document Type", "HTML}<!DOCTYPE >"}, {"Head", "HTML}<HEAD>}</HEAD>"},
         {"HTML", "HTML}<HTML>}</HTML>"}, {"IS Index", "HTML}<ISINDEX>"}, {"Meta", "HTML}<META>"},
         {"Next ID", "HTML}<NEXTID>"}, {"Range", "HTML}<RANGE>"}, {"Spot", "HTML}<SPOT ID=}>"},
         {"Style", "HTML}<STYLE>}</STYLE>"}, {"Title", "HTML}<TITLE>}</TITLE>"}},
        // The three definition list entries insert the tags their captions name.
        {{"List Wizard", "WIZARD}LIST"}, {"Ordered List", "HTML}<OL>}</OL>"}, {"Un-Ordered List", "HTML}<UL>}</UL>"},
         {"Menu", "HTML}<MENU>}</MENU>"}, {"Directory List", "HTML}<DIR></DIR>"}, {"List Item", "HTML}<LI>"},
         {"Definition List", "HTML}<DL>}</DL>"}, {"Definition Title", "HTML}<DT>"}, {"Definition Item", "HTML}<DD>"}},
        {{"Form Wizard", "WIZARD}FORM"}, {"Form", "HTML}<FORM>}</FORM>"}, {"Input", "HTML}<INPUT }>"},
         {"Option", "HTML}<OPTION }>"}, {"Select", "HTML}<SELECT NAME=" + q + q + "></SELECT>"}},
        {{"Line Break", "HTML}<BR>"}, {"No Break", "HTML}<NOBR>}</NOBR>"}, {"Word Break", "HTML}<WBR>"},
         {"Horizontal Rule Wizard", "WIZARD}RULE"}, {"Comment", "HTML}<!- } ->"}, {"Tab", "HTML}<TAB>"},
         {"Background Sound", "WIZARD}BGSOUND"}, {"Marquee", "WIZARD}MARQUEE"}},
        {{"Address", "HTML}<ADDRESS>}</ADDRESS>"}, {"Note", "HTML}<NOTE>}</NOTE>"},
         {"Block Quote", "HTML}<BLOCKQUOTE>}</BLOCKQUOTE>"}, {"Byline", "HTML}<BYLINE>}</BYLINE>"},
         {"Center", "HTML}<CENTER>}</CENTER>"}, {"Literal", "HTML}<LIT>}</LIT>"}, {"Paragraph", "HTML}<P>"},
         {"Preformated", "HTML}<PRE>}</PRE>"}},
        {{"Heading Size 1 <H1>", "HTML}<H1>}</H1>"}, {"Heading Size 2 <H2>", "HTML}<H2>}</H2>"},
         {"Heading Size 3 <H3>", "HTML}<H3>}</H3>"}, {"Heading Size 4 <H4>", "HTML}<H4>}</H4>"},
         {"Heading Size 5 <H5>", "HTML}<H5>}</H5>"}, {"Heading Size 6 <H6>", "HTML}<H6>}</H6>"}},
        {{"Abbreviation", "HTML}<ABBREV>}</ABBREV>"}, {"Acronym", "HTML}<ACRONYM>}</ACRONYM>"},
         {"Argument", "HTML}<ARG>}</ARG>"}, {"Citation", "HTML}<CITE>}</CITE>"}, {"Code", "HTML}<CODE>}</CODE>"},
         {"Def Instance", "HTML}<DFN>}</DFN>"}, {"Quote", "HTML}<Q>}</Q>"}, {"Person", "HTML}<PERSON>}</PERSON>"},
         {"Sample", "HTML}<SAMP>}</SAMP>"}, {"Variable", "HTML}<VAR>}</VAR>"}},
        {{"Big", "HTML}<BIG>}</BIG>"}, {"Blink", "HTML}<BLINK>}</BLINK>"}, {"Bold", "HTML}<B>}</B>"},
         {"Emphasis", "HTML}<EM>}</EM>"}, {"Italic", "HTML}<I>}</I>"}, {"Keyboard", "HTML}<KBD>}</KBD>"},
         {"Small", "HTML}<SMALL>}</SMALL>"}, {"Strikethrough", "HTML}<STRIKE>}</STRIKE>"},
         {"Strong Emphasis", "HTML}<STRONG>}</STRONG>"}, {"Subscript", "HTML}<SUB>}</SUB>"},
         {"Superscript", "HTML}<SUP>}</SUP>"}, {"Typewriter Text", "HTML}<TT>}</TT>"},
         {"Underlined", "HTML}<U>}</U>"}, {"Font Wizard", "WIZARD}FONT"}, {"Base Font", "HTML}<BASEFONT>"}},
        {{"Array", "HTML}<ARRAY>}</ARRAY>"}, {"Above", "HTML}<ABOVE>"}, {"Below", "HTML}<BELOW>"}, {"Box", "HTML}{}}"},
         {"Math", "HTML}<MATH>}</MATH>"}, {"Over", "HTML}<OVER>"}, {"Root", "HTML}<ROOT>"},
         {"Square Root", "HTML}<SQRT>"}, {"Subscript", "HTML}_"}, {"Superscript", "HTML}^"},
         {"Text", "HTML}<TEXT>}</TEXT>"}, {"Upright Font", "HTML}<T>}</T>"}, {"Upright Bold Font", "HTML}<BT>}</BT>"}},
        {{"Frame Wizard", "WIZARD}FRAME"}, {"Frame Set", "HTML}<FRAMESET>}</FRAMESET>"}, {"Frame", "HTML}<FRAME>"},
         {"IFrame", "HTML}<IFRAME>"}, {"No Frame", "HTML}<NOFRAMES>}</NOFRAMES>"},
         {"Base Target", "HTML}<BASE TARGET=" + q + "}" + q + ">"}},
        {{"Table Wizard", "WIZARD}TABLE"}, {"Table", "HTML}<TABLE>}</TABLE>"}, {"Caption", "HTML}<CAPTION>}</CAPTION>"},
         {"Table Header", "HTML}<TH>}</TH>"}, {"Table Data", "HTML}<TD>}</TD>"}, {"Table Row", "HTML}<TR>}</TR>"}},
    };
    // Table index p is palette number p + 1.
    for (int p = 0; p < tables.size(); ++p)
        for (int e = 0; e < tables[p].size(); ++e)
            QTest::addRow("%d.%d %s", p + 1, e, qPrintable(tables[p][e][0]))
                << p + 1 << e << tables[p][e][0] << tables[p][e][1];
}

void TestPalettes::everyEntrySendsItsCommand()
{
    QFETCH(int, palette);
    QFETCH(int, entry);
    QFETCH(QString, caption);
    QFETCH(QString, command);

    // Checking that the entry exists and carries the expected caption first means a mismatch
    // between this table and palettes::table fails on the caption rather than on a confusing
    // command.
    QCOMPARE(palettes::table(palette).entries.size() > entry, true);
    QCOMPARE(palettes::table(palette).entries[entry].caption, caption);
    // Only the command that reaches the dispatcher counts: no action runs.
    for (const Dispatcher::Row &row : Dispatcher::chain())
        for (const QString &keyword : row.keywords)
            m_app->dispatcher().setAction(keyword, [](CommandContext &) {});
    // Every dispatcher keyword now has an empty action, so clicking records the command in the
    // history without changing the application.
    TagPalette *p = openPalette(palette);
    QVERIFY(p);
    QPointer<TagPalette> guard(p);
    // Only commands recorded after this index come from the click, and exactly one must be there.
    const int before = int(m_app->state().commandHistory.size());
    click(p, p->entryRect(entry).center());
    QCOMPARE(m_app->state().commandHistory.mid(before), QStringList{command});
    // QTRY_VERIFY keeps polling, so the palette may be destroyed some time after the click returns
    // rather than during it.
    QTRY_VERIFY(guard.isNull());  // it closed after the click
}

void TestPalettes::entryColours()
{
    // Checked in both directions: an entry has this brownish text colour when its command starts
    // with "WIZARD}", and never otherwise.
    const QColor wizard(128, 64, 64);
    // Palette 1 entry 1 is Base, a non-wizard entry with navy text.
    QCOMPARE(palettes::table(1).entries[1].textColour, QColor(0, 0, 128));  // Base
    for (int n = 1; n <= palettes::Count; ++n)
        for (const PaletteEntry &e : palettes::table(n).entries) {
            const bool opensDialog = e.command.startsWith(QLatin1String("WIZARD}"));
            QCOMPARE(e.textColour == wizard, opensDialog);
        }
}

void TestPalettes::hoverLeavesExactlyOneHighlighted()
{
    // The setting keeps red in the low byte and blue in the high byte, so 0x00FF8000 splits into
    // red 0x00, green 0x80 and blue 0xFF, which is the QColor(0, 128, 255) expected below.
    m_app->state().settings.pulldownHighlightColour = 0x00FF8000;  // blue 255, green 128
    TagPalette *p = openPalette(7);
    QVERIFY(p);
    // Before the pointer enters, no entry counts as hovered.
    QCOMPARE(p->hoverIndex(), -1);
    const QColor back(192, 192, 192);
    const QColor highlight(0, 128, 255);
    // Visiting entries 0, 1 and 6 in turn proves that each move clears the previous highlight.
    for (int i : {0, 1, 6}) {
        QTest::mouseMove(p, p->entryRect(i).center());
        QCOMPARE(p->hoverIndex(), i);
        int highlighted = 0;
        // Palette 7 has ten entries, Abbreviation to Variable, so this loop covers all of them.
        for (int e = 0; e < 10; ++e) {
            const QColor c = p->entryBackground(e);
            QVERIFY(c == back || c == highlight);
            highlighted += c == highlight;
        }
        QCOMPARE(highlighted, 1);
        // The grab checks the pixel actually painted two pixels inside the entry, not just the
        // colour the palette reports.
        QCOMPARE(p->grab().toImage().pixelColor(p->entryRect(i).topLeft() + QPoint(2, 2)), highlight);
    }
    p->close();
}

void TestPalettes::pressedEntryTakesThePressedColour()
{
    TagPalette *p = openPalette(6);
    QVERIFY(p);
    const QPoint pos = p->entryRect(2).center();
    QTest::mouseMove(p, pos);
    QTest::mousePress(p, Qt::LeftButton, {}, pos);
    // While the button is held down, the pressed entry turns yellow.
    QCOMPARE(p->entryBackground(2), QColor(255, 255, 0));
    QCOMPARE(p->grab().toImage().pixelColor(p->entryRect(2).topLeft() + QPoint(2, 2)), QColor(255, 255, 0));
    // Released elsewhere: no command.
    const int before = int(m_app->state().commandHistory.size());
    // Releasing over a different entry (4) must leave the command history as it was.
    QTest::mouseRelease(p, Qt::LeftButton, {}, p->entryRect(4).center());
    QCOMPARE(m_app->state().commandHistory.size(), before);
    p->close();
}

void TestPalettes::clickOutsideClosesWithoutSending()
{
    // The document text is checked at the end to show that the dismissing click did not reach the
    // editor.
    testsupport::newDocumentWithText(*m_app, QStringLiteral("text"));
    TagPalette *p = openPalette(11);
    QVERIFY(p);
    QPointer<TagPalette> guard(p);
    const int before = int(m_app->state().commandHistory.size());
    // A click anywhere else goes to the pop-up first, which closes.
    QTest::mouseClick(p, Qt::LeftButton, {}, QPoint(p->width() + 50, p->height() + 50));
    QTRY_VERIFY(guard.isNull());
    QCOMPARE(m_app->state().commandHistory.size(), before);
    QCOMPARE(m_app->activeDocument()->currentPane()->text(), QStringLiteral("text"));
}

void TestPalettes::boldFromTheTextPaletteWrapsTheSelection()
{
    DocumentWindow *doc = testsupport::newDocumentWithText(*m_app, QStringLiteral("one two"));
    // From offset 4 with length 3, this selects "two" in "one two".
    doc->currentPane()->select(4, 3);
    TagPalette *p = openPalette(8);
    QVERIFY(p);
    // Entry 2 of palette 8 is Bold, whose command HTML}<B>}</B> is expected to wrap the selection
    // in lower-case tags.
    click(p, p->entryRect(2).center());
    QCOMPARE(doc->currentPane()->text(), QStringLiteral("one <b>two</b>"));
}

void TestPalettes::palettesShowEveryEntryInItsColumns()
{
    // For each palette, every entry listed in its columns must lie inside the widget, go down
    // within a column, start to the right of the previous column's first entry and be wider than
    // its caption.
    for (int n = 1; n <= palettes::Count; ++n) {
        // Built without being shown; the rectangles checked come from entryRect alone.
        TagPalette p(m_app->env(), n);
        const PaletteTable &t = palettes::table(n);
        QRect all;
        for (int c = 0; c < t.columns.size(); ++c)
            for (int k = 0; k < t.columns[c].size(); ++k) {
                const QRect r = p.entryRect(t.columns[c][k]);
                QVERIFY(p.rect().contains(r));
                all |= r;
                if (k > 0)  // top to bottom within the column
                    QVERIFY(r.top() > p.entryRect(t.columns[c][k - 1]).top());
                if (c > 0)  // columns left to right
                    QVERIFY(r.left() > p.entryRect(t.columns[c - 1][0]).left());
                // The caption fits its entry.
                QVERIFY(p.fontMetrics().horizontalAdvance(t.entries[t.columns[c][k]].caption) < r.width());
            }
        int listed = 0;
        for (const QVector<int> &col : t.columns)
            listed += int(col.size());
        // The column lists together must hold as many indices as the table has entries.
        QCOMPARE(listed, int(t.entries.size()));
    }
}

// Colour palettes read the toolbar's recent row; a click on a swatch inserts its HTML text at the
// cursor, stores it in wizardResult and closes the palette.
void TestPalettes::colourPaletteInsertsAndRemembers()
{
    DocumentWindow *doc = testsupport::newDocumentWithText(*m_app, QString());
    EditorPane *pane = doc->currentPane();
    Toolbar *toolbar = m_app->mainWindow()->toolbar();
    QVERIFY(toolbar);
    const auto openColours = [&] {
        // A new palette for each round, so it shows what earlier clicks remembered.
        auto *p = new ColourPalette(m_app->env(), toolbar->recentColours());
        p->show();
        return QTest::qWaitForWindowExposed(p) ? p : nullptr;
    };
    const auto clickSwatch = [&](ColourSwatch *s) { click(s, s->rect().center()); };

    // Pure red (stored 0000FF) is the first swatch of the sixth row.
    ColourPalette *p = openColours();
    QVERIFY(p);
    QCOMPARE(p->fixedSwatch(25)->colour(), QColor(255, 0, 0));
    QPointer<ColourPalette> guard(p);
    clickSwatch(p->fixedSwatch(25));
    QTRY_VERIFY(guard.isNull());
    QCOMPARE(pane->text(), QStringLiteral("#FF0000"));
    QCOMPARE(m_app->state().wizardResult, QStringLiteral("#FF0000"));

    // The same swatch again: inserted again, remembered once.
    p = openColours();
    // The red just inserted now leads the recent row.
    QCOMPARE(p->recentSwatch(0)->colour(), QColor(255, 0, 0));
    clickSwatch(p->fixedSwatch(25));
    QCOMPARE(pane->text(), QStringLiteral("#FF0000#FF0000"));
    // Red stays first and 0 (black) still follows it, so a second click on red added no duplicate.
    QCOMPARE(toolbar->recentColours().colours[0], 0x0000FF);
    QCOMPARE(toolbar->recentColours().colours[1], 0);

    // The black fixed swatch leaves the row unchanged: black is already in it.
    p = openColours();
    // Fixed swatch 30 is black.
    clickSwatch(p->fixedSwatch(30));
    QCOMPARE(pane->text(), QStringLiteral("#FF0000#FF0000#000000"));
    QCOMPARE(toolbar->recentColours().colours[0], 0x0000FF);

    // A recent swatch inserts its colour without changing the row.
    p = openColours();
    // Recent swatch 0 is the red remembered earlier.
    clickSwatch(p->recentSwatch(0));
    QCOMPARE(pane->text(), QStringLiteral("#FF0000#FF0000#000000#FF0000"));
    QCOMPARE(toolbar->recentColours().colours[1], 0);
}

void TestPalettes::moreColoursThroughTheColourDialog()
{
    DocumentWindow *doc = testsupport::newDocumentWithText(*m_app, QString());
    Toolbar *toolbar = m_app->mainWindow()->toolbar();
    auto *p = new ColourPalette(m_app->env(), toolbar->recentColours());
    p->show();
    QVERIFY(QTest::qWaitForWindowExposed(p));
    // Cancelled (the default in tests): nothing inserted, the palette closes.
    QPointer<ColourPalette> guard(p);
    QTest::mouseClick(p->moreButton(), Qt::LeftButton);
    QTRY_VERIFY(guard.isNull());
    QCOMPARE(doc->currentPane()->text(), QString());

    // From here on, the colour dialog is given a colour and accepted instead of being cancelled.
    m_app->dialogs().setScript([](QDialog &dialog) {
        static_cast<QColorDialog &>(dialog).setCurrentColor(QColor(0x12, 0x34, 0x56));
        return int(QDialog::Accepted);
    });
    p = new ColourPalette(m_app->env(), toolbar->recentColours());
    p->show();
    QVERIFY(QTest::qWaitForWindowExposed(p));
    QTest::mouseClick(p->moreButton(), Qt::LeftButton);
    QCOMPARE(doc->currentPane()->text(), QStringLiteral("#123456"));
    // Inserted as #123456 but stored as 0x563412, because the stored value keeps red in the low
    // byte and blue in the high byte.
    QCOMPARE(toolbar->recentColours().colours[0], 0x563412);
    // Removes the script so no later dialog in this test is answered by it.
    m_app->dialogs().clearScript();
}

// A swatch loses its border while it counts as hovered; fixed and recent swatches each keep their
// own hovered swatch.
void TestPalettes::swatchBordersFollowThePointer()
{
    auto *p = new ColourPalette(m_app->env(), m_app->mainWindow()->toolbar()->recentColours());
    p->show();
    QVERIFY(QTest::qWaitForWindowExposed(p));
    ColourSwatch *a = p->fixedSwatch(0);
    ColourSwatch *b = p->fixedSwatch(1);
    ColourSwatch *r = p->recentSwatch(2);
    QTest::mouseMove(a, a->rect().center());
    QVERIFY(!a->hasBorder());
    QTest::mouseMove(b, b->rect().center());
    QVERIFY(a->hasBorder());
    QVERIFY(!b->hasBorder());
    QTest::mouseMove(r, r->rect().center());
    QVERIFY(!r->hasBorder());
    // Moving into the recent group leaves b without its border; only leaving for the More button
    // gives both groups their borders back.
    QVERIFY(!b->hasBorder());  // one hovered swatch per group
    QTest::mouseMove(p->moreButton(), p->moreButton()->rect().center());
    QVERIFY(b->hasBorder());
    QVERIFY(r->hasBorder());
    p->close();
}

// A full GUI main, since these tests show windows and read their painted pixels.
QTEST_MAIN(TestPalettes)
#include "tst_palettes.moc"
