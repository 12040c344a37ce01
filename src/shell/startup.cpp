/*
 * Runs the editor's start-up. It loads dictionaries and settings, shows the splash window for at
 * least a minimum time and creates a first document window. It then runs the start-up screen or
 * opens a file named by the argument, and shows the main window with focus on the active document.
 * checkVersion and actOnChoice are steps of run that can also be called alone. The repeated
 * letEventsRun calls let pending events be handled between steps.
 */
#include "shell/startup.h"

#include "document/documentfiles.h"
#include "document/documentwindow.h"
#include "document/journal.h"
#include "storage/settings.h"
#include "htmltools/dictionaries.h"
#include "shell/application.h"
#include "command/macrodialog.h"
#include "shell/mainwindow.h"
#include "platform/productinfo.h"
#include "shell/splashwindow.h"
#include "shell/startuphooks.h"
#include "shell/startupscreen.h"
#include "shell/windowrules.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTabWidget>

namespace startup {

namespace {

// Least time in milliseconds the splash stays up in an interactive run.
constexpr int SplashMinimumMs = 700;

// Replays the saved toolbar state through the TOOLBAR command, so each choice that opens or
// creates a document puts the toolbar back as the settings left it; refreshIndicator also redraws
// the changed marks.
void restoreToolbar(Application &app, bool refreshIndicator)
{
    app.runCommand(QStringLiteral("TOOLBAR}") + app.state().savedToolbarState);
    if (refreshIndicator)
        app.showModifiedState();
}

void focusActiveDocument(Application &app)
{
    // Does nothing when no document is active; showCurrentPane is told whether the first tab is
    // the current one.
    if (DocumentWindow *doc = app.activeDocument())
        doc->showCurrentPane(doc->tabStrip()->currentIndex() == 0);
}

void centre(QWidget *window)
{
    if (QScreen *screen = QGuiApplication::primaryScreen())
        window->move(screen->availableGeometry().center() - window->rect().center());
}

}  // namespace

void checkVersion(Application &app, const QString &versionText)
{
    const QString section = QString::fromLatin1(VersionSection);
    const QString key = QString::fromLatin1(VersionKey);
    // windowrules::checkVersion decides from the stored value (section Version, key VER) whether
    // the notice shows and whether the new version text is stored.
    const windowrules::VersionCheck check =
        windowrules::checkVersion(app.userStore().value(section, key), versionText);
    if (check.showNotice)
        app.messages().show(QString::fromLatin1(UpgradeNotice));
    if (check.store)
        app.userStore().setValue(section, key, versionText);
}

void actOnChoice(Application &app, int choice)
{
    const QString marker = QString::fromLatin1(StartupScreen::CancelMarker);
    switch (choice) {
    case StartupScreen::NewWebPage:
        app.runCommand(QStringLiteral("NEWSETUP"));
        restoreToolbar(app, true);
        break;
    case StartupScreen::OpenWebPage:
        app.runCommand(QStringLiteral("OPEN?"));
        restoreToolbar(app, true);
        break;
    case StartupScreen::HomePageWizard:
        app.runCommand(QStringLiteral("WIZARD}HOME"));
        restoreToolbar(app, true);
        break;
    case StartupScreen::RunMacro:
        app.state().wizardResult = marker;
        openMacroDialog(app.env());
        restoreToolbar(app, true);
        break;
    // None and any unknown value run no command.
    default:
        break;
    }
    // After any of the four choices wizardResult holds the marker, so the active document is
    // focused only when the screen closed with None and wizardResult was not set to the marker.
    if (choice != StartupScreen::None)
        app.state().wizardResult = marker;
    // Only a screen closed by its close box leaves something else behind.
    if (app.state().wizardResult != marker)
        focusActiveDocument(app);
}

void run(Application &app, const QString &argument)
{
    AppState &state = app.state();
    Settings &settings = state.settings;
    MainWindow *main = app.mainWindow();
    const bool withArgument = !argument.isEmpty();
    // A batch run starts as the editor does, without what only a user sees:
    // the version notice, the splash window, the tips and the start-up screen.
    const bool windows = app.mode() != Application::Mode::Batch;

    // The main window stays hidden while it is set up and appears only near the end, once the
    // first document is settled.
    main->hide();
    emit main->hoverInformationAllowed(false);
    app.setStatusText(3, QString());
    state.macroState = MacroState::Idle;

    // Dictionaries are loaded here and again after the recovery offer.
    loadDictionaries(app.env());
    app.letEventsRun();

    const QString versionText = productinfo::currentVersionText();
    if (windows)
        checkVersion(app, versionText);

    app.runCommand(QStringLiteral("LOADSETUP"));
    app.letEventsRun();
    // Normalises the extension LOADSETUP just read, so it must come after that command.
    settings.defaultExtension = settingsfile::normaliseExtension(settings.defaultExtension);

    state.documentFolder = settings.htmlHome;
    startuphooks::loadCustomTags(app);
    startuphooks::loadBrowserList(app);
    startuphooks::setCustomButtonPictures(app);

    if (settings.maximizeEditorOnStartup)
        main->setWindowState(main->windowState() | Qt::WindowMaximized);
    app.letEventsRun();

    main->setToolbarLevel(state.toolbarLevel);
    state.commandHistory.clear();

    // QPointer turns null if the splash window is closed and freed early, so the later checks
    // never touch a deleted window.
    QPointer<SplashWindow> splash = windows ? new SplashWindow(versionText) : nullptr;
    if (splash) {
        splash->show();
        splash->repaint();
    }
    QElapsedTimer splashShown;
    splashShown.start();

    centre(main);
    QDir::setCurrent(state.programFolder);
    main->hide();

    // The first document window; the start-up screen or the argument replaces it.
    const bool startupScreen = windows && settings.showStartupRequest && !withArgument;
    // A document window is always created and marked unmodified, even when it is closed at once.
    DocumentWindow *first = app.newDocument();
    first->clearModified();
    if (startupScreen || withArgument)
        app.closeDocument(first);

    app.showModifiedState();
    app.files().refreshRecentMenus();
    startuphooks::resetSearchDirection(app);

    app.letEventsRun();
    // Long enough to be seen, gone within a second; tests do not wait.
    if (app.mode() == Application::Mode::Interactive && splashShown.elapsed() < SplashMinimumMs) {
        QEventLoop wait;
        QTimer::singleShot(SplashMinimumMs - int(splashShown.elapsed()), &wait, &QEventLoop::quit);
        wait.exec();
    }
    if (splash)
        splash->close();
    for (int i = 0; i < 3; ++i)
        app.letEventsRun();

    if (windows && settings.showTipsAtStartup && !withArgument)
        app.runCommand(QStringLiteral("TIPS"));

    if (startupScreen) {
        StartupScreen screen(app, main);
        app.dialogs().run(screen);
        // Only Cancel sets the marker here; the close box leaves wizardResult as it was.
        if (screen.cancelled())
            state.wizardResult = QString::fromLatin1(StartupScreen::CancelMarker);
        actOnChoice(app, screen.choice());
    }

    if (withArgument) {
        app.openFile(argument);
        restoreToolbar(app, true);
    }

    if (settings.maximizePadOnStartup)
        app.runCommand(QStringLiteral("WINDOWMAX"));

    startuphooks::loadUrlList(app);
    app.showDocumentList();

    main->show();
    app.letEventsRun();
    // Recovery is offered only once the main window is visible.
    journal::offerRecovery(app.env());

    loadDictionaries(app.env());
    app.letEventsRun();
    app.letEventsRun();

    emit main->hoverInformationAllowed(true);
    main->floatingToolbox();

    // Activation and focus are requested twice with events handled in between before the active
    // document gets focus.
    main->activateWindow();
    main->setFocus();
    app.letEventsRun();
    main->activateWindow();
    main->setFocus();
    app.letEventsRun();
    focusActiveDocument(app);
}

}  // namespace startup
