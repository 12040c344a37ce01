// Document, window, panel, tool, folder, help, wizard and browser commands.
#include "../dialogscript.h"
#include "../testsupport.h"

#include "shell/aboutdialog.h"
#include "shell/appidentity.h"
#include "options/folderchooser.h"
#include "shell/helpwindow.h"
#include "platform/productinfo.h"

#include <QDropEvent>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QScreen>
#include <QSignalSpy>
#include <QTextBrowser>
#include <QTreeView>
#include <QUrl>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

// There is no init here: each test builds its own application with makeApp and drops it on return.
class TestWindowCommands : public QObject
{
    Q_OBJECT
private slots:
    void newPadReusesFreeSlot();
    void newSetupOpensUnchangedDocument();
    void closeAllStopsAtCancel();
    void toolbarLevels();
    void toolboxKeptOnScreen();
    void panels();
    void messageAndPopup();
    void windowStatesAndTiling();
    void titleNamesProductOnce();
    void folderFromCommand();
    void folderFromChooser();
    void folderChooserOpensOnStartFolder();
    void launchNeverUsesShell();
    void helpRequests();
    void helpBesideModalDialog();
    void missingHelp();
    void aboutAndCredits();
    void wizardAndBrowserSteps_data();
    void wizardAndBrowserSteps();
    void droppedFilesOpen();

private:
    // Paths are made by appending a file name directly, so the variable's value must already end
    // with a separator.
    QString home() const { return qEnvironmentVariable("VORNIC_HOME"); }
    QString copyHelpPages(Application &app) const;
};

void TestWindowCommands::newPadReusesFreeSlot()
{
    auto app = testsupport::makeApp();
    for (int i = 0; i < 3; ++i)
        app->runCommand(QStringLiteral("NEWPAD"));
    // With three pads in slots 1 to 3, closing the second frees slot 2.
    app->closeDocument(app->document(2));
    app->runCommand(QStringLiteral("NEWPAD"));
    // The next pad takes the free slot, so its caption is Untitled:2 and the slot count stays 3
    // rather than growing to 4.
    QCOMPARE(app->activeDocument()->caption(), QStringLiteral("Untitled:2"));
    QCOMPARE(app->documentSlotCount(), 3);
}

void TestWindowCommands::newSetupOpensUnchangedDocument()
{
    auto app = testsupport::makeApp();
    // Clicks the dialog's cmdOK button when it has one and returns whatever result the click left.
    app->dialogs().setScript([](QDialog &d) {
        if (auto *ok = d.findChild<QPushButton *>(QStringLiteral("cmdOK")))
            ok->click();
        return d.result();
    });
    app->runCommand(QStringLiteral("NEWSETUP"));
    app->dialogs().clearScript();
    QCOMPARE(app->openDocumentCount(), 1);
    QVERIFY(!app->activeDocument()->isModified());
    // Opening the new document must not leave the colouring flag set.
    QVERIFY(!app->state().colouringBusy);
}

void TestWindowCommands::closeAllStopsAtCancel()
{
    auto app = testsupport::makeApp();
    DocumentWindow *a = testsupport::newDocumentWithText(*app, QStringLiteral("a"));
    DocumentWindow *b = testsupport::newDocumentWithText(*app, QStringLiteral("b"));
    testsupport::newDocumentWithText(*app, QStringLiteral("c"));
    // Only b needs asking about saving, so the single queued Cancel answers b's prompt. At that
    // point a has already closed.
    b->markModified();
    app->activateDocument(a);
    int focusCalls = 0;
    // Counts each ran signal from the dispatcher. A command that stops partway must not emit it.
    QObject::connect(&app->dispatcher(), &Dispatcher::ran, [&] { ++focusCalls; });
    app->messages().queueAnswer(QMessageBox::Cancel);
    app->runCommand(QStringLiteral("CLOSEALL"));
    QVERIFY(app->isSlotFree(1));  // closed before the cancel: stays closed
    QVERIFY(!app->isSlotFree(2));
    QVERIFY(app->state().closeAllStop);
    QCOMPARE(app->messages().shown().size(), 1);
    QCOMPARE(focusCalls, 0);  // CLOSEALL stops

    // The second pass answers No, so b closes without saving, every document closes and the stop
    // flag is cleared.
    app->messages().queueAnswer(QMessageBox::No);
    app->runCommand(QStringLiteral("CLOSEALL"));
    QCOMPARE(app->openDocumentCount(), 0);
    QVERIFY(!app->state().closeAllStop);
}

void TestWindowCommands::toolbarLevels()
{
    auto app = testsupport::makeApp();
    MainWindow *main = app->mainWindow();
    // Argument 1 of each signal carries the new height in twips, 790 for two rows.
    QSignalSpy levels(main, &MainWindow::toolbarLevelChanged);
    app->runCommand(QStringLiteral("TOOLBARS}2"));
    QCOMPARE(levels.size(), 1);
    QCOMPARE(levels.first().value(1).toInt(), 790);
    // Hiding the toolbar keeps the level, so TOOLBAR}ON shows it again at two rows without
    // emitting another level change.
    app->runCommand(QStringLiteral("TOOLBARS}NONE"));
    QVERIFY(!main->isToolbarVisible());
    QCOMPARE(app->state().toolbarLevel, 2);
    app->runCommand(QStringLiteral("TOOLBAR}ON"));
    QVERIFY(main->isToolbarVisible());
    QCOMPARE(app->state().toolbarLevel, 2);
    QCOMPARE(levels.size(), 1);
    app->runCommand(QStringLiteral("TOOLBAR}NEXT"));
    QVERIFY(!main->isToolbarVisible());
    app->runCommand(QStringLiteral("TOOLBARS}ALL"));
    QVERIFY(main->isToolbarVisible());
    QCOMPARE(levels.last().value(1).toInt(), 1190);
}

void TestWindowCommands::toolboxKeptOnScreen()
{
    auto app = testsupport::makeApp();
    QWidget *box = app->mainWindow()->floatingToolbox();
    const QRect screen = box->screen()->geometry();
    // Puts half the toolbox beyond the screen's right edge. Showing it must slide it back so its
    // frame ends exactly at the right edge, at the same top.
    box->move(screen.right() - box->frameGeometry().width() / 2, screen.top() + 40);
    app->runCommand(QStringLiteral("TOOLBOX}ON"));
    QVERIFY(box->isVisible());
    QCOMPARE(box->frameGeometry().right(), screen.right());
    QCOMPARE(box->frameGeometry().top(), screen.top() + 40);

    // Its close box only hides it until the program shuts down.
    box->close();
    QVERIFY(!box->isVisible());
    // Closing goes through the command path, so the history records TOOLBOX}OFF and the same
    // widget remains available.
    QCOMPARE(app->state().commandHistory.last(), QStringLiteral("TOOLBOX}OFF"));
    QVERIFY(app->mainWindow()->floatingToolbox() == box);
}

void TestWindowCommands::panels()
{
    auto app = testsupport::makeApp();
    MainWindow *main = app->mainWindow();
    QSignalSpy sideBar(main, &MainWindow::sideBarRefreshRequested);
    const struct {
        const char *on;
        const char *off;
        MainWindow::Panel panel;
    } rows[] = {{"SIDEBAR}ON", "SIDEBAR}OFF", MainWindow::Panel::SideBar},
                {"DOCBAR}ON", "DOCBAR}OFF", MainWindow::Panel::DocumentBar},
                {"COMMANDLINE}on", "COMMANDLINE}off", MainWindow::Panel::CommandLine}};
    for (const auto &r : rows) {
        app->runCommand(QString::fromLatin1(r.on));
        QVERIFY2(main->isPanelVisible(r.panel), r.on);
        app->runCommand(QString::fromLatin1(r.off));
        QVERIFY2(!main->isPanelVisible(r.panel), r.off);
    }
    // Over all six commands the side bar asked for exactly two refreshes, and no command showed a
    // message.
    QCOMPARE(sideBar.size(), 2);
    QVERIFY(app->messages().shown().isEmpty());
}

void TestWindowCommands::messageAndPopup()
{
    auto app = testsupport::makeApp();
    app->runCommand(QStringLiteral("MESSAGE}Saving"));
    // An empty MESSAGE argument clears status field 3.
    app->runCommand(QStringLiteral("MESSAGE}"));
    QCOMPARE(app->mainWindow()->statusText(3), QString());
    app->runCommand(QStringLiteral("POPUP}Hello there"));
    QCOMPARE(app->messages().shown().size(), 1);
    QCOMPARE(app->messages().shown().first().text, QStringLiteral("Hello there"));
    QCOMPARE(app->messages().shown().first().title, QStringLiteral("Vornic HTML 97"));
}

void TestWindowCommands::windowStatesAndTiling()
{
    auto app = testsupport::makeApp();
    // New pads must open unmaximised, otherwise tiling would have nothing to arrange side by side.
    app->state().settings.maximizePadOnNewPage = false;
    for (int i = 0; i < 3; ++i)
        app->newDocument();
    QMdiArea *mdi = app->mainWindow()->mdiArea();
    const QRect area = mdi->viewport()->rect();

    app->runCommand(QStringLiteral("WINDOWTILE}HORIZONTAL"));
    QSet<int> tops;
    for (QMdiSubWindow *sub : mdi->subWindowList()) {
        QCOMPARE(sub->width(), area.width());
        tops << sub->y();
    }
    // Horizontal tiling gives full-width windows at three different heights. Vertical tiling below
    // gives full-height windows at three different x positions.
    QCOMPARE(tops.size(), 3);  // stacked rows

    app->runCommand(QStringLiteral("WINDOWTILE}VERTICAL"));
    QSet<int> lefts;
    for (QMdiSubWindow *sub : mdi->subWindowList()) {
        QCOMPARE(sub->height(), area.height());
        lefts << sub->x();
    }
    QCOMPARE(lefts.size(), 3);  // side-by-side columns

    // The MDI frame that holds the active document, whose state the WINDOW commands change.
    QWidget *frame = app->activeDocument()->parentWidget();
    app->runCommand(QStringLiteral("WINDOWMAX"));
    QVERIFY(frame->isMaximized());
    app->runCommand(QStringLiteral("WINDOWNORMAL"));
    QVERIFY(!frame->isMaximized());
    app->runCommand(QStringLiteral("WINDOWMIN"));
    QVERIFY(frame->isMinimized());
    app->runCommand(QStringLiteral("WINDOWARRANGEICONS"));
    // Arranging icons moves the minimised frame down to the bottom of the MDI viewport.
    QCOMPARE(frame->geometry().bottom(), area.bottom());
    app->runCommand(QStringLiteral("WINDOWCASCADE"));
    // VORNMAX and VORNNORM act on the main window rather than on the document frames.
    app->runCommand(QStringLiteral("VORNMAX"));
    QVERIFY(app->mainWindow()->isMaximized());
    app->runCommand(QStringLiteral("VORNNORM"));
    QVERIFY(!app->mainWindow()->isMaximized());
    QVERIFY(app->messages().shown().isEmpty());
}

void TestWindowCommands::titleNamesProductOnce()
{
    // Sets the application identity before building the app, so the display name that shown()
    // reads is already in place.
    appidentity::apply();
    auto app = testsupport::makeApp();
    // The title as the window system shows it: Qt adds " — " and the display
    // name, when one is set, to a title that does not end in it already.
    auto shown = [](const QString &title) {
        const QString name = QGuiApplication::applicationDisplayName();
        if (name == QCoreApplication::applicationName() || title.endsWith(name))
            return title;
        return title + QStringLiteral(" \u2014 ") + name;
    };
    const QString product = QString::fromLatin1(productinfo::ProductName);
    DocumentWindow *doc = testsupport::newDocumentWithText(*app, QStringLiteral("x"));
    app->runCommand(QStringLiteral("WINDOWMAX"));
    const QString maximised = shown(app->mainWindow()->windowTitle());
    QVERIFY2(maximised.contains(doc->caption()), qPrintable(maximised));
    // When maximised, the title holds the document caption and names the product exactly once,
    // even after the display name is added.
    QVERIFY2(maximised.count(product) == 1, qPrintable(maximised));
    app->runCommand(QStringLiteral("WINDOWNORMAL"));
    // With the document restored, only the product name remains.
    QCOMPARE(shown(app->mainWindow()->windowTitle()), product);
}

void TestWindowCommands::folderFromCommand()
{
    auto app = testsupport::makeApp();
    QTemporaryDir dir;
    const QString path = QDir::toNativeSeparators(dir.path());  // no trailing separator
    int focusCalls = 0;
    QObject::connect(&app->dispatcher(), &Dispatcher::ran, [&] { ++focusCalls; });
    // The folder is stored as given, without a trailing separator, and the command does not emit
    // ran.
    app->runCommand(QStringLiteral("FOLDER?}ART}") + path);
    QCOMPARE(app->state().settings.artHome, path);
    QCOMPARE(focusCalls, 0);
    // ensureFolder adds the missing separator to the stored path.
    app->ensureFolder(app->state().settings.artHome);
    QCOMPARE(app->state().settings.artHome, path + QDir::separator());
}

void TestWindowCommands::folderFromChooser()
{
    auto app = testsupport::makeApp();
    QTemporaryDir dir;
    QDir(dir.path()).mkdir(QStringLiteral("pages"));
    const QString chosen = QDir::toNativeSeparators(dir.path() + QStringLiteral("/pages"));
    const QString before = app->state().settings.htmlHome;

    // Cancelled: the marker, nothing changes.
    app->runCommand(QStringLiteral("FOLDER?}HTML"));
    // A cancelled chooser leaves this marker in wizardResult.
    QCOMPARE(app->state().wizardResult, QStringLiteral("<--``3234"));
    QCOMPARE(app->state().settings.htmlHome, before);

    QString caption;
    // The script sets the folder the chooser reports and accepts it, as a user picking "pages"
    // would.
    app->dialogs().setScript([&](QDialog &d) {
        auto *chooser = qobject_cast<FolderChooser *>(&d);
        caption = d.windowTitle();
        chooser->setFolder(chosen);
        return int(QDialog::Accepted);
    });
    // The keyword and its argument are matched without regard to case.
    app->runCommand(QStringLiteral("folder?}html"));
    QCOMPARE(caption, QStringLiteral("Folder ?"));
    QCOMPARE(app->state().settings.htmlHome, chosen + QDir::separator());
    // Choosing a folder also makes it the process's current directory.
    QCOMPARE(QDir::toNativeSeparators(QDir::currentPath()) + QDir::separator(), chosen + QDir::separator());

    // A drive that cannot be read is reported and the list stays.
    FolderChooser chooser(app->env(), chosen);
    QVERIFY(!chooser.setDrive(QStringLiteral("/no/such/drive")));
    QCOMPARE(app->messages().shownTexts().last(), QStringLiteral("Drive Not Available"));
    QCOMPARE(app->messages().shown().last().title, QStringLiteral("Drive Error"));
    QCOMPARE(chooser.chosenFolder(), chosen + QDir::separator());
}

void TestWindowCommands::folderChooserOpensOnStartFolder()
{
    // Deep enough, with enough folders beside it, to lie far below the first screenful.
    auto app = testsupport::makeApp();
    QTemporaryDir dir;
    for (int i = 0; i < 40; ++i)
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("d%1/inner").arg(i, 2, 10, QLatin1Char('0'))));
    const QString start = QDir::cleanPath(dir.filePath(QStringLiteral("d33")));
    FolderChooser chooser(app->env(), QDir::toNativeSeparators(start));
    chooser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chooser));
    auto *list = chooser.findChild<QTreeView *>(QStringLiteral("Dir1"));
    QVERIFY(list);
    auto *model = qobject_cast<QFileSystemModel *>(list->model());
    // QFileSystemModel fills in the background, so both the current index and its scroll position
    // are polled.
    QTRY_COMPARE(QDir::cleanPath(model->filePath(list->currentIndex())), start);
    QTRY_VERIFY(list->viewport()->rect().contains(list->visualRect(list->currentIndex())));
    QVERIFY(list->selectionModel()->isSelected(list->currentIndex()));
    // Rows that arrive later do not push it out of sight.
    QTest::qWait(300);
    QVERIFY(list->viewport()->rect().contains(list->visualRect(list->currentIndex())));
    QCOMPARE(chooser.chosenFolder(), QDir::toNativeSeparators(start) + QDir::separator());
}

void TestWindowCommands::launchNeverUsesShell()
{
    auto app = testsupport::makeApp();
    QTemporaryDir dir;
    const QString marker = dir.filePath(QStringLiteral("made-by-shell"));
    // Through a shell, the part after ";" would create the marker file. Run directly, the whole
    // line is handed to echo as arguments, and nothing reports an error.
    app->runCommand(QStringLiteral("LAUNCH}/bin/echo hello; touch ") + marker);
    QVERIFY(app->messages().shown().isEmpty());
    // Gives any process started time to finish before checking that no file appeared.
    QTest::qWait(300);
    QVERIFY(!QFile::exists(marker));

    app->runCommand(QStringLiteral("LAUNCH}/no/such/program --flag"));
    app->runCommand(QStringLiteral("LAUNCH}"));
    // A missing program and an empty command line each show the same error once.
    QCOMPARE(app->messages().shownTexts(),
             (QStringList{"Error Can`t find Application", "Error Can`t find Application"}));
}

QString TestWindowCommands::copyHelpPages(Application &app) const
{
    // The file names are appended directly, so help::folder must end with a separator. QFile::copy
    // does not overwrite, so leftover files stay as they are, and the callers remove the folder
    // when they finish.
    const QString helpDir = help::folder(app);
    QDir().mkpath(helpDir);
    for (const QString &f : QDir(QStringLiteral(VORNIC_DATA "/help")).entryList(QDir::Files))
        QFile::copy(QStringLiteral(VORNIC_DATA "/help/") + f, helpDir + f);
    return helpDir;
}

void TestWindowCommands::helpRequests()
{
    auto app = testsupport::makeApp();
    const QString helpDir = copyHelpPages(*app);

    const struct {
        const char *command;
        const char *page;
    } rows[] = {{"HELP", "index.html"},
                {"HTMLHELP", "htmlref.html"},
                {"USEHELP?", "usinghelp.html"},
                {"HELPSEARCH", "index.html"}};
    for (const auto &r : rows) {
        app->runCommand(QString::fromLatin1(r.command));
        HelpWindow *w = help::window(*app);
        QVERIFY(w && w->isVisible());
        // Compares the page without its fragment, since a request may jump to an anchor.
        QCOMPARE(w->browser()->source().toString().section(u'#', 0, 0), QString::fromLatin1(r.page));
        QVERIFY(!w->browser()->toPlainText().isEmpty());
    }
    HelpWindow *w = help::window(*app);
    QVERIFY(w->topicList()->count() > 20);
    // The search filters the topic list, which must still hold a match for "table wizard".
    w->searchField()->setText(QStringLiteral("table wizard"));
    QVERIFY(w->topicList()->count() >= 1);
    QVERIFY(help::showContext(*app, 114));
    QCOMPARE(w->browser()->source().toString(), QStringLiteral("wizards.html#table-wizard"));
    QVERIFY(app->messages().shown().isEmpty());
    QDir(helpDir).removeRecursively();
}

void TestWindowCommands::helpBesideModalDialog()
{
    auto app = testsupport::makeApp();
    const QString helpDir = copyHelpPages(*app);
    testsupport::newDocumentWithText(*app, QString());
    QPointer<HelpWindow> help;
    QRect dialogFrame;
    QString shownWhileOpen;
    app->dialogs().setScript([&](QDialog &d) {
        // As exec() shows it: modal to the whole application.
        d.setWindowModality(Qt::ApplicationModal);
        d.show();
        d.move(0, 0);
        // QVERIFY returns from the function it is in, and this script must return an int, so the
        // check runs inside a lambda that returns void.
        [&] { QVERIFY(QTest::qWaitForWindowExposed(&d)); }();
        testsupport::click(d, "cmdHelp");
        help = help::window(*app);
        // Without a help window the dialog is rejected, and the test fails at the later check on
        // help.
        if (!help)
            return int(QDialog::Rejected);
        [&] { QVERIFY(QTest::qWaitForWindowExposed(help)); }();
        dialogFrame = d.frameGeometry();
        // A click that goes the way of every user input reaches the help window.
        QPushButton *contents = nullptr;
        for (QPushButton *b : help->findChildren<QPushButton *>())
            if (b->text() == QStringLiteral("&Contents"))
                contents = b;
        // Sent through the window handle, so the click takes the same path through the window
        // system and the modality rules as real input.
        QTest::mouseClick(help->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          contents->mapTo(help.data(), contents->rect().center()));
        shownWhileOpen = help->browser()->source().toString();
        // Rejecting closes the dialog, and the test then checks that the help window outlives it.
        d.reject();
        return d.result();
    });
    app->runCommand(QStringLiteral("WIZARD}RULE"));
    app->dialogs().clearScript();
    QVERIFY(help);
    QCOMPARE(shownWhileOpen, QStringLiteral("index.html"));
    // Beside the dialog, not over it, and on the screen.
    const QRect area = help->screen()->availableGeometry();
    QVERIFY2(!help->frameGeometry().intersects(dialogFrame), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(help->x()).arg(help->y()).arg(help->width()).arg(help->height())));
    QVERIFY(area.contains(help->frameGeometry()));
    // The dialog has gone; the help window stays open with the main window.
    QVERIFY(help->isVisible());
    QCOMPARE(help->parentWidget(), static_cast<QWidget *>(app->mainWindow()));
    QCOMPARE(help::window(*app), help.data());
    QDir(helpDir).removeRecursively();
}

void TestWindowCommands::missingHelp()
{
    auto app = testsupport::makeApp();
    // The help folder is removed so that every help command finds nothing.
    QDir(help::folder(*app)).removeRecursively();
    int focusCalls = 0;
    QObject::connect(&app->dispatcher(), &Dispatcher::ran, [&] { ++focusCalls; });
    for (const char *c : {"HELP", "HTMLHELP", "USEHELP?", "HELPSEARCH"})
        app->runCommand(QString::fromLatin1(c));
    QCOMPARE(app->messages().shownTexts().count(QStringLiteral("No Help File Found!")), 4);
    QCOMPARE(app->messages().shown().first().title, QStringLiteral("STOP!"));
    QCOMPARE(focusCalls, 0);
}

void TestWindowCommands::aboutAndCredits()
{
    auto app = testsupport::makeApp();
    QStringList texts;
    app->dialogs().setScript([&](QDialog &d) {
        // Only the About dialog's text is collected. Any other dialog is simply accepted.
        if (auto *about = qobject_cast<AboutDialog *>(&d))
            texts << about->text();
        return int(QDialog::Accepted);
    });
    app->runCommand(QStringLiteral("ABOUT?"));
    app->runCommand(QStringLiteral("Credits"));
    QCOMPARE(texts.size(), 2);
    for (const QString &t : texts) {
        QVERIFY(t.contains(QLatin1String("Vornic HTML 97")));
        QVERIFY(t.contains(productinfo::currentVersionText()));
    }
    // The second text comes from Credits, and only its text is checked for the credit line.
    QVERIFY(texts[1].contains(QString::fromLatin1(productinfo::CreditLine)));
}

void TestWindowCommands::wizardAndBrowserSteps_data()
{
    QTest::addColumn<QString>("command");
    // True when the command stops without the dispatcher's ran signal. The message column holds
    // the single expected text, or empty for none.
    QTest::addColumn<bool>("stops");
    QTest::addColumn<QString>("message");
    for (const char *w : {"TABLE", "FORM", "LINK", "IMAGE", "URL", "RULE", "BGSOUND", "HOME", "FRAME"})
        QTest::newRow(w) << QStringLiteral("WIZARD}") + QString::fromLatin1(w) << true << QString();
    for (const char *w : {"FONT", "LIST", "MARQUEE"})
        QTest::newRow(w) << QStringLiteral("WIZARD}") + QString::fromLatin1(w) << false << QString();
    // The test's program folder holds no colour schemes: the document wizard says so.
    QTest::newRow("DOCUMENT") << "WIZARD}DOCUMENT" << false << "Using Default values";
    QTest::newRow("browser view") << "BROWSER}VIEW" << false << QString();
    QTest::newRow("browser list") << "BROWSER}LIST" << false << QString();
    QTest::newRow("browser update") << "BROWSER}UPDATE" << true << "No Default Browsers Chosen";
}

void TestWindowCommands::wizardAndBrowserSteps()
{
    QFETCH(QString, command);
    QFETCH(bool, stops);
    QFETCH(QString, message);
    auto app = testsupport::makeApp();
    DocumentWindow *doc = testsupport::newDocumentWithText(*app, QStringLiteral("abc"));
    int focusCalls = 0;
    QObject::connect(&app->dispatcher(), &Dispatcher::ran, [&] { ++focusCalls; });
    app->runCommand(command);
    QCOMPARE(app->openDocumentCount(), 1);
    QCOMPARE(doc->currentPane()->text(), QStringLiteral("abc"));
    // A step that stops must emit no ran signal; any other emits it exactly once.
    QCOMPARE(focusCalls, stops ? 0 : 1);
    QCOMPARE(app->messages().shownTexts(), message.isEmpty() ? QStringList() : QStringList{message});
}

void TestWindowCommands::droppedFilesOpen()
{
    auto app = testsupport::makeApp();
    const QString page = home() + QStringLiteral("dropped.htm");
    QVERIFY(testsupport::writeAll(page, "<p>dropped</p>"));
    // The toolbar is hidden with "ON" saved as its state, so the check below shows that a drop
    // brings the toolbar back from the saved state.
    app->state().savedToolbarState = QStringLiteral("ON");
    app->mainWindow()->setToolbarVisible(false);

    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(page)});
    // A file manager offers copy and move and proposes a move (Shift): the editor only
    // reads the file, so it takes a copy and the source never deletes the file.
    const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction;
    QDragEnterEvent enter(QPoint(50, 50), offered, &mime, Qt::LeftButton, Qt::ShiftModifier);
    QCoreApplication::sendEvent(app->mainWindow(), &enter);
    QVERIFY(enter.isAccepted());
    // The source offers both copy and move. The window must pick copy, so the source never deletes
    // the file after the drop.
    QCOMPARE(enter.dropAction(), Qt::CopyAction);
    QDropEvent drop(QPointF(50, 50), offered, &mime, Qt::LeftButton, Qt::ShiftModifier);
    // Shift makes the proposed action a move, which the drop must turn into a copy.
    QCOMPARE(drop.proposedAction(), Qt::MoveAction);
    QCoreApplication::sendEvent(app->mainWindow(), &drop);
    QCOMPARE(drop.dropAction(), Qt::CopyAction);
    QVERIFY(QFile::exists(page));
    QCOMPARE(app->openDocumentCount(), 1);
    QCOMPARE(app->activeDocument()->caption(), QDir::toNativeSeparators(page));
    QVERIFY(app->mainWindow()->isToolbarVisible());

    // On a pane the file opens too, instead of its path being typed into the text.
    QWidget *viewport = app->activeDocument()->currentPane()->viewport();
    QDragEnterEvent enterPane(QPoint(5, 5), offered, &mime, Qt::LeftButton, Qt::ShiftModifier);
    QCoreApplication::sendEvent(viewport, &enterPane);
    QCOMPARE(enterPane.dropAction(), Qt::CopyAction);
    QDropEvent onPane(QPointF(5, 5), offered, &mime, Qt::LeftButton, Qt::ShiftModifier);
    QCoreApplication::sendEvent(viewport, &onPane);
    QCOMPARE(onPane.dropAction(), Qt::CopyAction);
    // The pane shows the file's contents, not its path.
    QCOMPARE(app->activeDocument()->currentPane()->text(), QStringLiteral("<p>dropped</p>"));

    // A web address is no file: nothing opens.
    QMimeData web;
    // A non-local URL is no file, so the window rejects the drag at enter.
    web.setUrls({QUrl(QStringLiteral("http://example.com/a.htm"))});
    QDragEnterEvent webEnter(QPoint(50, 50), Qt::CopyAction, &web, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(app->mainWindow(), &webEnter);
    QVERIFY(!webEnter.isAccepted());
}

// The dialogs and windows used here need a full QApplication, which QTEST_MAIN creates.
QTEST_MAIN(TestWindowCommands)
#include "tst_windowcommands.moc"
