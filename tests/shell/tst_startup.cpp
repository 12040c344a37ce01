// Start-up and shut-down of the main window.
#include "../testsupport.h"

#include "storage/settings.h"
#include "platform/userstore.h"
#include "shell/splashwindow.h"
#include "shell/startup.h"
#include "shell/startupscreen.h"

#include <QCheckBox>
#include <QSettings>
#include <QPushButton>
#include <QtTest>

// Each test starts from an empty settings file and user store; some write a settings file first,
// then run the start-up sequence or one of its steps.
class TestStartup : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void fileArgumentOpensWithoutScreens();
    void versionNotice();
    void defaultExtensionNormalised_data();
    void defaultExtensionNormalised();
    void cancelledStartupScreen();
    void startupChoices_data();
    void startupChoices();
    void noStartupRequestKeepsFirstDocument();
    void checkBoxStoresSettingAtOnce();
    void shutDownAsksAndMayCancel();

private:
    /// Writes a settings file with \a change applied to the defaults.
    void writeSettings(const std::function<void(Settings &)> &change);
    // Taken from the VORNIC_HOME environment variable; the settings file and the test pages live
    // in this folder.
    QString m_folder;
};

// Removes the settings file and clears the stored values, so every test starts as a first start
// with default settings.
void TestStartup::init()
{
    m_folder = qEnvironmentVariable("VORNIC_HOME");
    QFile::remove(m_folder + QString::fromLatin1(settingsfile::FileName));
    QSettings store(QSettings::NativeFormat, QSettings::UserScope, UserStore::Application, UserStore::Application);
    store.clear();
}

// Starts from the defaults with both homes set to the test folder, applies change, and writes the
// file that the next application start will read.
void TestStartup::writeSettings(const std::function<void(Settings &)> &change)
{
    Settings s = Settings::defaults(m_folder);
    s.htmlHome = m_folder;
    s.artHome = m_folder;
    change(s);
    // A failed write returns only from this helper, so the test would go on with a missing or old
    // settings file.
    QVERIFY(testsupport::writeAll(m_folder + QString::fromLatin1(settingsfile::FileName),
                                  settingsfile::write(s).toUtf8()));
}

// A start with a file name opens that file and runs no dialog at all: every dialog would be
// counted and rejected.
void TestStartup::fileArgumentOpensWithoutScreens()
{
    const QString page = m_folder + QStringLiteral("page.htm");
    QVERIFY(testsupport::writeAll(page, "<html>hello</html>\r\n"));
    auto app = testsupport::makeApp();
    int dialogsRun = 0;
    app->dialogs().setScript([&](QDialog &) {
        ++dialogsRun;
        return int(QDialog::Rejected);
    });
    startup::run(*app, page);

    QCOMPARE(dialogsRun, 0);
    QVERIFY(!app->state().commandHistory.contains(QStringLiteral("TIPS")));
    QCOMPARE(app->openDocumentCount(), 1);
    QCOMPARE(app->activeDocument()->caption(), page);
    QCOMPARE(app->activeDocument()->currentPane()->text(), QStringLiteral("<html>hello</html>\r\n"));
    QVERIFY(!app->activeDocument()->isModified());
    // The toolbar state recorded when the first window closed comes back.
    QVERIFY(app->mainWindow()->isToolbarVisible());
    QVERIFY(app->mainWindow()->isVisible());
    // The splash window is gone once start-up is over.
    for (QWidget *w : QApplication::topLevelWidgets())
        QVERIFY(!qobject_cast<SplashWindow *>(w) || !w->isVisible());
}

void TestStartup::versionNotice()
{
    auto app = testsupport::makeApp();
    const QString notice = QString::fromLatin1(startup::UpgradeNotice);
    // First start: stored silently, also through the whole sequence.
    startup::run(*app, QString());
    QVERIFY(!app->messages().shownTexts().contains(notice));
    // "VER" is the value returned when nothing is stored, so a missing entry fails the prefix
    // check.
    const QString current = app->userStore().value(QStringLiteral("Version"), QStringLiteral("VER"));
    QVERIFY(current.startsWith(QLatin1String("Beta ")));

    // A later version thanks the user once.
    startup::checkVersion(*app, QStringLiteral("Beta 9.9 r9"));
    // The same version given twice shows the notice only once, because the first call stores it.
    startup::checkVersion(*app, QStringLiteral("Beta 9.9 r9"));
    QCOMPARE(app->messages().shownTexts().count(notice), 1);
    QCOMPARE(app->userStore().value(QStringLiteral("Version"), QStringLiteral("VER")), QStringLiteral("Beta 9.9 r9"));
}

// A leading dot or a bare extension gets "*." in front; a pattern list that already has one is
// kept as it is.
void TestStartup::defaultExtensionNormalised_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("expected");
    QTest::newRow("dot") << ".txt" << "*.txt";
    QTest::newRow("bare") << "htm" << "*.htm";
    QTest::newRow("pattern kept") << "*.htm;*.html" << "*.htm;*.html";
}

void TestStartup::defaultExtensionNormalised()
{
    QFETCH(QString, stored);
    QFETCH(QString, expected);
    // Start-up screen and tips are turned off so that run opens no dialogs in this test.
    writeSettings([&](Settings &s) {
        s.defaultExtension = stored;
        s.showStartupRequest = false;
        s.showTipsAtStartup = false;
    });
    auto app = testsupport::makeApp();
    startup::run(*app, QString());
    QCOMPARE(app->state().settings.defaultExtension, expected);
}

// Cancelling the start-up screen leaves no document open and the toolbar hidden, while the saved
// toolbar state stays "ON".
void TestStartup::cancelledStartupScreen()
{
    auto app = testsupport::makeApp();
    bool sawScreen = false;
    app->dialogs().setScript([&](QDialog &d) {
        auto *screen = qobject_cast<StartupScreen *>(&d);
        if (!screen)
            return int(QDialog::Rejected);
        // If the check box is unchecked or the title differs, the screen is rejected without
        // cancel, and the later checks fail.
        sawScreen = true;
        // The screen shows the setting and offers the four choices.
        if (!screen->showAgainBox()->isChecked() || screen->windowTitle() != QLatin1String("Startup"))
            return int(QDialog::Rejected);
        screen->cancel();
        return int(QDialog::Rejected);
    });
    startup::run(*app, QString());
    QVERIFY(sawScreen);
    QCOMPARE(app->openDocumentCount(), 0);
    // Compared with the same value that startupChoices expects for every choice.
    QCOMPARE(app->state().wizardResult, QStringLiteral("*28182**!"));
    QVERIFY(!app->mainWindow()->isToolbarVisible());
    QCOMPARE(app->state().savedToolbarState, QStringLiteral("ON"));
    QVERIFY(app->mainWindow()->isVisible());
}

// Each choice must put its command in the history, followed directly by TOOLBAR}ON; the last
// column is the number of documents open afterwards.
void TestStartup::startupChoices_data()
{
    QTest::addColumn<int>("choice");
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("documents");
    QTest::newRow("new web page") << int(StartupScreen::NewWebPage) << "NEWSETUP" << 1;
    QTest::newRow("open, dialog cancelled") << int(StartupScreen::OpenWebPage) << "OPEN?" << 0;
    QTest::newRow("home page wizard, cancelled") << int(StartupScreen::HomePageWizard) << "WIZARD}HOME" << 0;
}

void TestStartup::startupChoices()
{
    QFETCH(int, choice);
    QFETCH(QString, command);
    QFETCH(int, documents);
    auto app = testsupport::makeApp();
    app->dialogs().setScript([&](QDialog &d) {
        if (auto *screen = qobject_cast<StartupScreen *>(&d))
            screen->choose(StartupScreen::Choice(choice));
        else if (auto *ok = d.findChild<QPushButton *>(QStringLiteral("cmdOK")); ok && choice == StartupScreen::NewWebPage)
            ok->click();  // the new-document setup, filled in as it stands
        return d.result();
    });
    startup::run(*app, QString());
    const QStringList history = app->state().commandHistory;
    // indexOf gives -1 when the command is missing, and the failure message then prints the whole
    // history.
    const int at = int(history.indexOf(command));
    QVERIFY2(at >= 0, qPrintable(history.join(u' ')));
    QCOMPARE(history.value(at + 1), QStringLiteral("TOOLBAR}ON"));
    QCOMPARE(app->openDocumentCount(), documents);
    QVERIFY(app->mainWindow()->isToolbarVisible());
    QCOMPARE(app->state().wizardResult, QStringLiteral("*28182**!"));
}

// With the start-up screen off, the first untitled document stays, and the tips and WINDOWMAX
// commands still run.
void TestStartup::noStartupRequestKeepsFirstDocument()
{
    writeSettings([](Settings &s) {
        s.showStartupRequest = false;
        s.showTipsAtStartup = true;
    });
    auto app = testsupport::makeApp();
    startup::run(*app, QString());
    QCOMPARE(app->openDocumentCount(), 1);
    QCOMPARE(app->activeDocument()->caption(), QStringLiteral("Untitled:1"));
    QVERIFY(app->state().commandHistory.contains(QStringLiteral("TIPS")));
    QVERIFY(app->state().commandHistory.contains(QStringLiteral("WINDOWMAX")));
    // The document's parent widget is the one that is maximised.
    QVERIFY(app->activeDocument()->parentWidget()->isMaximized());
}

// Clicking the check box changes the setting in memory and writes the settings file at once,
// without closing the screen.
void TestStartup::checkBoxStoresSettingAtOnce()
{
    auto app = testsupport::makeApp();
    StartupScreen screen(*app);
    QVERIFY(screen.showAgainBox()->isChecked());
    screen.showAgainBox()->click();
    QVERIFY(!app->state().settings.showStartupRequest);
    // Read over the defaults so any key missing from the file keeps its default value.
    Settings read = Settings::defaults(m_folder);
    QVERIFY(settingsfile::read(QString::fromUtf8(testsupport::readAll(m_folder + "setupinfo.ini")), read));
    QVERIFY(!read.showStartupRequest);
}

// QUIT asks about the changed document. Cancel keeps everything open and does not start shutting
// down; No discards the change and closes the document and the main window.
void TestStartup::shutDownAsksAndMayCancel()
{
    auto app = testsupport::makeApp();
    DocumentWindow *doc = testsupport::newDocumentWithText(*app, QStringLiteral("x"));
    doc->currentPane()->setSelText(QStringLiteral("y"));  // changed
    app->messages().queueAnswer(QMessageBox::Cancel);
    app->runCommand(QStringLiteral("QUIT"));
    QCOMPARE(app->openDocumentCount(), 1);
    QVERIFY(app->mainWindow()->isVisible());
    QVERIFY(!app->state().shuttingDown);
    QVERIFY(app->messages().shownTexts().last().startsWith(QLatin1String("The text in [Untitled:1] has changed.")));

    app->messages().queueAnswer(QMessageBox::No);
    app->runCommand(QStringLiteral("QUIT"));
    QCOMPARE(app->openDocumentCount(), 0);
    QVERIFY(app->state().shuttingDown);
    QVERIFY(!app->mainWindow()->isVisible());
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
