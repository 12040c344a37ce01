// The document bar: tab captions, rebuilding from the document list, tab clicks.
#include "../testsupport.h"

#include "shell/documentbar.h"
#include "shell/statuspanels.h"

#include <QLabel>
#include <QStatusBar>
#include <QtTest>

// Each private slot below is run by QTEST_MAIN as a separate test; a slot ending in _data supplies
// the rows that the slot of the same name without the suffix reads through QFETCH.
class TestDocumentBar : public QObject
{
    Q_OBJECT
private slots:
    void tabCaption_data();
    void tabCaption();
    void documentIndexOf_data();
    void documentIndexOf();
    void documentsOneAndThreeShowTwoTabs();
    void closingTheLastLeavesOneEmptyTab();
    void captionFollowsSaveAs();
    void timePanelRunsTimeDate();
    void keyPanelsGreyWhenTheirKeyIsOff();
    void panelsKeepWidthsInNarrowWindow();
};

// The rows expect the index, a space, and then the caption's last path part with its first
// character upper-cased and the rest lower-cased, so "/web/INDEX.HTM" with index 3 gives "3
// Index.htm".
void TestDocumentBar::tabCaption_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("tab");
    // The platform separator is used so that these rows hold on every system. The backslash row
    // uses literal backslashes and is still split, giving "2 About.html".
    const QString sep = QDir::separator();
    QTest::newRow("path") << 3 << sep + "web" + sep + "INDEX.HTM" << "3 Index.htm";
    QTest::newRow("backslash path") << 2 << "C:\\WEB\\PAGES\\about.HTML" << "2 About.html";
    // A caption with no separator, such as "Untitled:4", is kept whole, and its case is still
    // unchanged.
    QTest::newRow("untitled used whole") << 4 << "Untitled:4" << "4 Untitled:4";
    // The search for a separator skips position 0, so "/Top" is not split. The whole caption is
    // then cased: the separator stays as it is and "Top" becomes "top", giving "1 /top".
    QTest::newRow("separator in first place not searched") << 1 << sep + "Top" << "1 " + sep + "top";
    // The index is written out in full, so 12 takes two characters before the space.
    QTest::newRow("two-digit index") << 12 << "x" + sep + "y.htm" << "12 Y.htm";
}

void TestDocumentBar::tabCaption()
{
    QFETCH(int, index);
    QFETCH(QString, caption);
    QFETCH(QString, tab);
    QCOMPARE(DocumentBar::tabCaption(index, caption), tab);
}

// documentIndexOf reads the number from a tab's text. Only the first two characters are read, so
// "3 " gives 3 with its trailing space allowed, and "123 x" gives 12. Empty text, or text that
// does not start with digits, gives 0.
void TestDocumentBar::documentIndexOf_data()
{
    QTest::addColumn<QString>("tab");
    QTest::addColumn<int>("index");
    QTest::newRow("one digit") << "3 Index.htm" << 3;
    QTest::newRow("two digits") << "12 Page.htm" << 12;
    QTest::newRow("only the first two characters") << "123 x" << 12;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("no number") << "x1 y" << 0;
}

void TestDocumentBar::documentIndexOf()
{
    QFETCH(QString, tab);
    QFETCH(int, index);
    QCOMPARE(DocumentBar::documentIndexOf(tab), index);
}

// The tabs are rebuilt from the list of open documents. Indices are not renumbered after a close,
// so the tab texts keep 1 and 3, and a click maps a tab back to its own document.
void TestDocumentBar::documentsOneAndThreeShowTwoTabs()
{
    auto app = testsupport::makeApp();
    DocumentBar *bar = app->mainWindow()->documentBar();
    QVERIFY(bar);
    DocumentWindow *one = testsupport::newDocumentWithText(*app, QString());
    DocumentWindow *two = testsupport::newDocumentWithText(*app, QString());
    DocumentWindow *three = testsupport::newDocumentWithText(*app, QString());
    // Documents are numbered from 1 in the order they are created.
    QCOMPARE(three->index(), 3);
    QVERIFY(app->closeDocument(two));
    // After document 2 closes, only two tabs remain. The gap in the numbering stays visible in the
    // tab texts.
    QCOMPARE(bar->count(), 2);
    QCOMPARE(bar->tabText(0), QStringLiteral("1 Untitled:1"));
    QCOMPARE(bar->tabText(1), QStringLiteral("3 Untitled:3"));

    // A real click on the first tab brings document 1 forward, and on the second document 3.
    QVERIFY(QTest::qWaitForWindowExposed(app->mainWindow()));
    // tabRect gives the tab's rectangle in the bar's coordinates, so its centre is a point that
    // lands on that tab.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
    QCOMPARE(app->activeDocument(), one);
    QCOMPARE(bar->currentIndex(), 0);
    // Status panel 1 shows the same caption as the active document's tab.
    QCOMPARE(app->mainWindow()->statusText(1), QStringLiteral("1 Untitled:1"));
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    QCOMPARE(app->activeDocument(), three);
    QCOMPARE(app->mainWindow()->statusText(1), QStringLiteral("3 Untitled:3"));
}

// A bar with no documents still holds one tab with empty text, rather than no tabs at all.
void TestDocumentBar::closingTheLastLeavesOneEmptyTab()
{
    auto app = testsupport::makeApp();
    DocumentBar *bar = app->mainWindow()->documentBar();
    QCOMPARE(bar->count(), 1);
    QCOMPARE(bar->tabText(0), QString());
    DocumentWindow *doc = testsupport::newDocumentWithText(*app, QString());
    QCOMPARE(bar->tabText(0), QStringLiteral("1 Untitled:1"));
    QCOMPARE(app->mainWindow()->statusText(1), QStringLiteral("1 Untitled:1"));
    // Closing the only document returns the bar to its starting state and also clears status panel
    // 1.
    QVERIFY(app->closeDocument(doc));
    QCOMPARE(bar->count(), 1);
    QCOMPARE(bar->tabText(0), QString());
    QCOMPARE(app->mainWindow()->statusText(1), QString());
    // A click on the empty tab selects nothing and does no harm.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
    // A click on the empty tab must leave no document active.
    QCOMPARE(app->activeDocument(), nullptr);
}

// Setting a file path updates the tab without any explicit rebuild. "/site/NEWS.HTM" shows as "1
// News.htm".
void TestDocumentBar::captionFollowsSaveAs()
{
    auto app = testsupport::makeApp();
    DocumentWindow *doc = testsupport::newDocumentWithText(*app, QString());
    doc->setFilePath(QDir::separator() + QStringLiteral("site") + QDir::separator() + QStringLiteral("NEWS.HTM"));
    QCOMPARE(app->mainWindow()->documentBar()->tabText(0), QStringLiteral("1 News.htm"));
}

// The status panels are found by object name. The time panel's text must parse as a time, and a
// click on it must record TIMEDATE in the command history.
void TestDocumentBar::timePanelRunsTimeDate()
{
    auto app = testsupport::makeApp();
    auto *time = app->mainWindow()->statusBar()->findChild<QLabel *>(QStringLiteral("StatusPanelTime"));
    QVERIFY(time);
    // QTime::fromString returns an invalid time when the text does not match "H:mm". This checks
    // the format, such as "9:05", and not the value shown.
    QVERIFY(QTime::fromString(time->text(), QStringLiteral("H:mm")).isValid());
    QVERIFY(app->mainWindow()->statusBar()->findChild<QLabel *>(QStringLiteral("StatusPanelInsert")));
    QVERIFY(app->mainWindow()->statusBar()->findChild<QLabel *>(QStringLiteral("StatusPanelCaps")));
    QTest::mouseClick(time, Qt::LeftButton);
    QCOMPARE(app->state().commandHistory.last(), QStringLiteral("TIMEDATE"));
}

// Long text in panel 3 must not squeeze or push its neighbours. Every panel stays visible, at
// least its minimum width, inside the bar, and in order without overlap.
void TestDocumentBar::panelsKeepWidthsInNarrowWindow()
{
    auto app = testsupport::makeApp();
    MainWindow *window = app->mainWindow();
    QStatusBar *bar = window->statusBar();
    app->setStatusText(3, QStringLiteral("A message long enough to fill the whole of its panel"));
    window->resize(50, 400);  // the window takes its smallest width
    // The events are processed so the resize and relayout finish before any geometry is read.
    QCoreApplication::processEvents();
    QList<QLabel *> panels;
    // The names are listed in their left-to-right order, which the overlap check below relies on.
    for (const char *name : {"StatusPanel1", "StatusPanel2", "StatusPanel3", "StatusPanelInsert", "StatusPanelCaps",
                             "StatusPanelTime"}) {
        auto *panel = bar->findChild<QLabel *>(QLatin1String(name));
        QVERIFY2(panel && panel->isVisible(), name);
        panels << panel;
    }
    for (qsizetype i = 0; i < panels.size(); ++i) {
        const QRect r = panels[i]->geometry();
        QVERIFY2(r.width() >= panels[i]->minimumWidth(), qPrintable(panels[i]->objectName()));
        QVERIFY2(bar->rect().contains(r), qPrintable(panels[i]->objectName()));
        // Each panel must begin strictly to the right of the previous panel's last pixel.
        if (i > 0)
            QVERIFY2(panels[i - 1]->geometry().right() < r.left(), qPrintable(panels[i]->objectName()));
    }
}

// The panels show their key's state by text colour. Insert starts in the Active colour and Caps in
// the Disabled colour, and each key press toggles its own panel.
void TestDocumentBar::keyPanelsGreyWhenTheirKeyIsOff()
{
    auto app = testsupport::makeApp();
    QMainWindow *main = app->mainWindow();
    // The window must be shown and exposed so that key clicks sent to its window handle reach it.
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main));
    QStatusBar *bar = main->statusBar();
    auto *insert = bar->findChild<QLabel *>(QStringLiteral("StatusPanelInsert"));
    auto *caps = bar->findChild<QLabel *>(QStringLiteral("StatusPanelCaps"));
    QVERIFY(insert && caps);
    const QColor on = bar->palette().color(QPalette::Active, QPalette::WindowText);
    const QColor off = bar->palette().color(QPalette::Disabled, QPalette::WindowText);
    // The comparisons below could not tell on from off if the palette used one colour for both
    // states.
    QVERIFY(on != off);
    // The label's own Active WindowText colour is read. This means the panel is recoloured and not
    // disabled.
    auto shown = [](QLabel *label) { return label->palette().color(QPalette::Active, QPalette::WindowText); };
    QCOMPARE(shown(insert), on);
    QCOMPARE(shown(caps), off);
    // Each key press flips its panel, back and forth, not just the first time.
    for (const QColor &expected : {off, on, off}) {
        // keyClick sends both a press and a release to the window.
        QTest::keyClick(main->windowHandle(), Qt::Key_Insert);
        QCOMPARE(shown(insert), expected);
    }
    for (const QColor &expected : {on, off}) {
        QTest::keyClick(main->windowHandle(), Qt::Key_CapsLock);
        QCOMPARE(shown(caps), expected);
    }
}

// QTEST_MAIN creates the application object and runs every private slot in order.
QTEST_MAIN(TestDocumentBar)
#include "tst_documentbar.moc"
