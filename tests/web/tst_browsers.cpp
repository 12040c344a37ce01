/*
 * Drives the browser preview commands and the two browser dialogs through a real test-mode
 * application. Each test gets a fresh application, a temporary folder and no Browsers.dat in the
 * program folder from init, and cleanup drops both again. Modal dialogs go to the script installed
 * with dialogs().setScript, which gets each dialog and returns its result; message boxes record
 * their texts and take answers queued beforehand. FakeBrowser is a small shell script whose
 * recorded arguments show what each launch passed.
 */
#include "../testsupport.h"
#include "web/browseractions.h"
#include "output/previewcopy.h"
#include "web/browserinfodialog.h"
#include "web/browserlist.h"
#include "web/browsersdialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QUrl>
#include <QtTest>

using testsupport::readAll;

namespace {

/// A browser stand-in: writes each argument it was given on a line of its own.
struct FakeBrowser {
    QString program;
    QString output;

    // The program sits in a folder whose name has a blank, so each launch also checks that such a
    // path starts.
    explicit FakeBrowser(const QString &folder)
    {
        QDir().mkpath(folder + "/fake browser");
        program = folder + "/fake browser/browse";
        output = folder + "/args.txt";
        // The script writes into a .part file and renames it when done, so the output appears only
        // once complete and a waiting reader never sees half of it.
        const QByteArray script = "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + output.toUtf8()
                                  + ".part'\nmv '" + output.toUtf8() + ".part' '" + output.toUtf8() + "'\n";
        testsupport::writeAll(program, script);
        // Without the owner's execute bit the script could not be started.
        QFile::setPermissions(program, QFile::permissions(program) | QFileDevice::ExeOwner);
    }

    /// The arguments of the latest start (waits for the program to run).
    QStringList arguments() const
    {
        // Waits up to ten seconds; a missing file yields a line that makes any later comparison
        // fail with a readable value.
        if (!QTest::qWaitFor([this] { return QFile::exists(output); }, 10000))
            return {QStringLiteral("<not started>")};
        QStringList lines = QString::fromUtf8(readAll(output)).split(u'\n');
        // printf ends every argument with a newline, so the split leaves one empty last element; a
        // launch with no arguments gives an empty file and so an empty list.
        lines.removeLast();
        // Removed so the next call waits for the next launch.
        QFile::remove(output);
        return lines;
    }
};

// Finds a button by object name; a missing name yields null.
QPushButton *button(QDialog &d, const char *name) { return d.findChild<QPushButton *>(QString::fromLatin1(name)); }

// The browser list file lives in the program folder.
QString listFile(Application &app) { return app.state().programFolder + "Browsers.dat"; }

}  // namespace

class TestBrowsers : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void viewNowAndUpdateStartTheBrowser();
    void updateWithoutLastBrowserAsksFirst();
    void listOnlyLaunchesWithoutFile();
    void missingProgramIsReported();
    void ddeKindsUseTheCommandLine();
    void nothingSelected();
    void ddeBoxFollowsAndSavesTheSetting();
    void addEditDelete();
    void eleventhBrowser();
    void locationButtonRecognisesTheBrowser();
    void loadBrowserList();
    void shippedListOpensTheDesktopBrowser();

private:
    std::unique_ptr<Application> m_app;
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestBrowsers::init()
{
    // The per-user store is emptied first so nothing saved by an earlier case reaches the new
    // application.
    testsupport::clearUserStore();
    m_app = testsupport::makeApp();
    m_dir = std::make_unique<QTemporaryDir>();
    QFile::remove(listFile(*m_app));
}

void TestBrowsers::cleanup()
{
    m_app.reset();
    m_dir.reset();
}

void TestBrowsers::viewNowAndUpdateStartTheBrowser()
{
    FakeBrowser fake(m_dir->path());
    AppState &state = m_app->state();
    // The template uses the placeholder twice, once bare and once as a file URL, so one launch
    // checks both forms.
    state.part<BrowserState>().entries = {{"Fake", fake.program, "OTHER", "--new %!CURRENT PAD!% file:///%!CURRENT PAD!%"}};
    const QString folder = m_dir->path() + "/web pages/";
    QDir().mkpath(folder);
    DocumentWindow *doc = testsupport::newDocumentWithText(*m_app, "<p>one</p>");
    doc->setFilePath(folder + "page.htm");

    bool viewShown = false;
    // The script only works the browsers dialog and rejects any other. After the click, result()
    // holds what the button set.
    m_app->dialogs().setScript([&](QDialog &d) {
        auto *browsers = qobject_cast<BrowsersDialog *>(&d);
        if (!browsers)
            return int(QDialog::Rejected);
        viewShown = !browsers->viewNowButton()->isHidden();
        button(d, "cmdView")->click();
        return d.result();
    });
    m_app->runCommand("BROWSER}VIEW");
    QVERIFY(viewShown);
    // The first preview copy of a saved document goes next to it under this name, with a CRLF
    // added at its end.
    const QString first = folder + "!H$10002.htm";
    // The bare placeholder gives the path as it is; the URL one is fully encoded, so the blank in
    // "web pages" becomes %20.
    QCOMPARE(fake.arguments(), (QStringList{"--new", first, QUrl::fromLocalFile(first).toString(QUrl::FullyEncoded)}));
    QCOMPARE(readAll(first), QByteArray("<p>one</p>\r\n"));
    // Viewing remembers the browser, which lets UPDATE run without a dialog.
    QVERIFY(state.part<BrowserState>().lastBrowser);

    // Update Last Browser: no dialog, a fresh copy, the same browser.
    m_app->dialogs().setScript([](QDialog &) -> int { QTest::qFail("no dialog expected", __FILE__, __LINE__); return 0; });
    doc->currentPane()->setText("<p>two</p>");
    // UPDATE writes a fresh copy under the next name, deletes the previous one and starts the
    // remembered browser again.
    m_app->runCommand("BROWSER}UPDATE");
    const QString second = folder + "!H$10003.htm";
    QCOMPARE(fake.arguments().value(1), second);
    QVERIFY(!QFile::exists(first));
    QCOMPARE(readAll(second), QByteArray("<p>two</p>\r\n"));
    QVERIFY(m_app->messages().shownTexts().isEmpty());
}

void TestBrowsers::updateWithoutLastBrowserAsksFirst()
{
    testsupport::newDocumentWithText(*m_app, "x");
    int dialogs = 0;
    m_app->dialogs().setScript([&](QDialog &d) {
        dialogs += qobject_cast<BrowsersDialog *>(&d) != nullptr;
        return int(QDialog::Rejected);
    });
    // Without a remembered browser, UPDATE shows a message and opens the browsers dialog once.
    m_app->runCommand("BROWSER}UPDATE");
    QCOMPARE(m_app->messages().shownTexts(), QStringList{"No Default Browsers Chosen"});
    QCOMPARE(dialogs, 1);
    // The untitled document's copy went to the program folder.
    QVERIFY(QFile::exists(m_app->state().programFolder + "!H$10002.htm"));
}

// LIST opens the dialog with "View Now !" hidden. Launch starts the browser with no file, so even
// a template with a placeholder passes no arguments, no browser is remembered, and the preview
// path is cleared.
void TestBrowsers::listOnlyLaunchesWithoutFile()
{
    FakeBrowser fake(m_dir->path());
    m_app->state().part<BrowserState>().entries = {{"Fake", fake.program, "OTHER", "%!CURRENT PAD!%"}};
    m_app->state().part<previewcopy::PreviewState>().path = "/somewhere/!H$10002.htm";
    bool viewHidden = false;
    m_app->dialogs().setScript([&](QDialog &d) {
        auto *browsers = qobject_cast<BrowsersDialog *>(&d);
        viewHidden = browsers->viewNowButton()->isHidden();
        // A double-click on a name does nothing while "View Now !" is hidden.
        emit browsers->list()->itemDoubleClicked(browsers->list()->item(0));
        button(d, "cmdLaunch")->click();
        return int(QDialog::Accepted);
    });
    m_app->runCommand("BROWSER}LIST");
    QVERIFY(viewHidden);
    QCOMPARE(fake.arguments(), QStringList{});
    QVERIFY(!m_app->state().part<BrowserState>().lastBrowser);
    QVERIFY(m_app->state().part<previewcopy::PreviewState>().path.isEmpty());
}

void TestBrowsers::missingProgramIsReported()
{
    // The program path does not exist, so the launch is reported with that path in the message.
    const QString missing = m_dir->path() + "/no such/browser";
    m_app->state().part<BrowserState>().entries = {{"Gone", missing, "OTHER", "%!CURRENT PAD!%"}};
    testsupport::newDocumentWithText(*m_app, "x");
    m_app->dialogs().setScript([](QDialog &d) {
        button(d, "cmdView")->click();
        return d.result();
    });
    m_app->runCommand("BROWSER}VIEW");
    QCOMPARE(m_app->messages().shownTexts(), QStringList{"Browser `" + missing + "` not found please check location!"});
}

// With DDE preview on, the three old kinds still start through the command line with the preview
// path, and asking for DDE directly for MSIE3 returns false.
void TestBrowsers::ddeKindsUseTheCommandLine()
{
    FakeBrowser fake(m_dir->path());
    AppState &state = m_app->state();
    state.settings.useDdePreview = true;
    state.part<previewcopy::PreviewState>().path = "/tmp/!H$10009.htm";
    for (const char *kind : {"NETSCAPE", "MSIE3", "MSIE2"}) {
        browsers::showInBrowser(m_app->env(), {"B", fake.program, kind, "%!CURRENT PAD!%"});
        QCOMPARE(fake.arguments(), QStringList{"/tmp/!H$10009.htm"});
    }
    QVERIFY(!browsers::showFileByDde("MSIE3", state.part<previewcopy::PreviewState>().path));
}

// An empty list makes each button show a message instead of acting; Delete shares the text used by
// View and Launch.
void TestBrowsers::nothingSelected()
{
    m_app->state().part<previewcopy::PreviewState>().path = "/tmp/x.htm";
    BrowsersDialog dialog(m_app->env());
    QCOMPARE(dialog.list()->count(), 0);
    // The order of clicks is the order of the expected messages.
    for (const char *name : {"cmdView", "cmdLaunch", "cmdDelete", "cmdEdit"})
        button(dialog, name)->click();
    QCOMPARE(m_app->messages().shownTexts(),
             (QStringList{"No Browsers Selected To View With", "No Browsers Selected To View With",
                          "No Browsers Selected To View With", "No Browsers Selected To Edit"}));
}

// Clicking the box changes the setting at once and writes setupinfo.ini, which is read back here
// to show the saved value.
void TestBrowsers::ddeBoxFollowsAndSavesTheSetting()
{
    m_app->state().settings.useDdePreview = true;
    BrowsersDialog dialog(m_app->env());
    QVERIFY(dialog.ddeBox()->isChecked());
    dialog.ddeBox()->click();
    QVERIFY(!m_app->state().settings.useDdePreview);
    Settings saved;
    QVERIFY(settingsfile::read(QString::fromUtf8(readAll(m_app->state().programFolder + "setupinfo.ini")), saved));
    QVERIFY(!saved.useDdePreview);
}

// The dialog starts from one NETSCAPE entry, so Add appends after it and Edit of row 0 works on a
// kind that shows the DDE label.
void TestBrowsers::addEditDelete()
{
    AppState &state = m_app->state();
    state.part<BrowserState>().entries = {{"Old", "/opt/netscape", "NETSCAPE", "%!CURRENT PAD!%"}};
    BrowsersDialog dialog(m_app->env());

    // Add fills the fields as a user does, Done stores the entry and the file.
    m_app->dialogs().setScript([](QDialog &d) {
        // The script fills the fields as a user would, and Done both closes the dialog and stores
        // the entry.
        auto &info = dynamic_cast<BrowserInfoDialog &>(d);
        info.nameEdit()->setText("Mine, with comma");
        info.locationEdit()->setText("/opt/my browser/run");
        info.kindButton("OTHER")->setChecked(true);
        info.commandBox()->setEditText("-x %!CURRENT PAD!%");
        button(d, "cmdDone")->click();
        return d.result();
    });
    button(dialog, "cmdAdd")->click();
    QCOMPARE(dialog.list()->count(), 2);
    // The file is written again after Add, holding both entries in list order.
    QCOMPARE(readAll(listFile(*m_app)), QByteArray(" 2 \r\nOld\r\n/opt/netscape\r\nNETSCAPE\r\n%!CURRENT PAD!%\r\n"
                                                    "Mine, with comma\r\n/opt/my browser/run\r\nOTHER\r\n-x %!CURRENT PAD!%\r\n"));

    // Edit shows the entry; Done without touching the options keeps the kind.
    bool ddeShown = false;
    m_app->dialogs().setScript([&](QDialog &d) {
        auto &info = dynamic_cast<BrowserInfoDialog &>(d);
        ddeShown = !info.ddeLabel()->isHidden();
        info.nameEdit()->setText("Renamed");
        button(d, "cmdDone")->click();
        return d.result();
    });
    // Edit works on the selected row.
    dialog.list()->setCurrentRow(0);
    button(dialog, "cmdEdit")->click();
    QVERIFY(ddeShown);
    // The kind was not touched in the dialog, so it stays NETSCAPE.
    QCOMPARE(state.part<BrowserState>().entries[0], (BrowserEntry{"Renamed", "/opt/netscape", "NETSCAPE", "%!CURRENT PAD!%"}));

    // Cancel changes nothing.
    m_app->dialogs().setScript([](QDialog &d) {
        dynamic_cast<BrowserInfoDialog &>(d).nameEdit()->setText("ignored");
        button(d, "cmdCancel")->click();
        return d.result();
    });
    // Row 0 is still selected; Cancel drops the typed name.
    button(dialog, "cmdEdit")->click();
    QCOMPARE(state.part<BrowserState>().entries[0].name, QStringLiteral("Renamed"));

    // Delete asks; No keeps, Yes removes and saves.
    m_app->messages().queueAnswer(QMessageBox::No);
    // The answer is queued before the click because the question appears while the click is
    // handled.
    button(dialog, "cmdDelete")->click();
    QCOMPARE(state.part<BrowserState>().entries.size(), 2);
    QCOMPARE(m_app->messages().shown().last().title, QStringLiteral("Are you sure ?"));
    m_app->messages().queueAnswer(QMessageBox::Yes);
    // Each Yes removes one entry; after both the list is empty and the file holds only the count
    // line.
    button(dialog, "cmdDelete")->click();
    m_app->messages().queueAnswer(QMessageBox::Yes);
    button(dialog, "cmdDelete")->click();
    QCOMPARE(dialog.list()->count(), 0);
    QCOMPARE(readAll(listFile(*m_app)), QByteArray(" 0 \r\n"));
}

void TestBrowsers::eleventhBrowser()
{
    AppState &state = m_app->state();
    for (int i = 1; i <= 10; ++i)
        state.part<BrowserState>().entries.append({QString::number(i), "/b", "OTHER", ""});
    BrowsersDialog dialog(m_app->env());
    // The script accepts without clicking Done; the accepted result alone makes the dialog add the
    // entry.
    m_app->dialogs().setScript([](QDialog &d) {
        dynamic_cast<BrowserInfoDialog &>(d).nameEdit()->setText("eleven");
        return int(QDialog::Accepted);
    });
    button(dialog, "cmdAdd")->click();
    // The eleventh entry is reported, then replaces the tenth in the list, and the file is saved
    // with ten entries.
    QCOMPARE(m_app->messages().shownTexts(), QStringList{"Sorry only 10 browsers allowed"});
    QCOMPARE(dialog.list()->count(), 10);
    QCOMPARE(dialog.list()->item(9)->text(), QStringLiteral("eleven"));
    QVERIFY(readAll(listFile(*m_app)).startsWith(" 10 \r\n"));
}

void TestBrowsers::locationButtonRecognisesTheBrowser()
{
    // An empty entry starts with no kind chosen and the DDE label hidden.
    BrowserInfoDialog info(m_app->env(), BrowserEntry{});
    QVERIFY(!info.kindButton("OTHER")->isChecked());
    QVERIFY(info.ddeLabel()->isHidden());
    const QString firefox = m_dir->path() + "/firefox-esr";
    // The stub file has to exist so the file dialog can select it.
    testsupport::writeAll(firefox, "#!/bin/sh\n");
    m_app->dialogs().setScript([&](QDialog &d) {
        // Browse opens a file dialog; the script selects the stub and accepts.
        auto &files = dynamic_cast<QFileDialog &>(d);
        files.selectFile(firefox);
        return int(QDialog::Accepted);
    });
    button(info, "cmdBrowse")->click();
    QCOMPARE(info.locationEdit()->text(), firefox);
    // A recognised program fills in the name, the kind and the file URL template.
    QCOMPARE(info.nameEdit()->text(), QStringLiteral("Firefox"));
    QVERIFY(info.kindButton("OTHER")->isChecked());
    QCOMPARE(info.commandBox()->currentText(), QStringLiteral("file:///%!CURRENT PAD!%"));

    // The old program names select their kinds; a name already typed stays.
    info.nameEdit()->setText("Mine");
    // NETSCAPE.EXE selects its kind and shows the DDE label without replacing a name already
    // typed.
    info.takeLocation("C:\\PROGRAMS\\NETSCAPE.EXE");
    QVERIFY(info.kindButton("NETSCAPE")->isChecked());
    QVERIFY(!info.ddeLabel()->isHidden());
    QCOMPARE(info.nameEdit()->text(), QStringLiteral("Mine"));
    // An unrecognised program falls back to OTHER and hides the label again.
    info.takeLocation("/usr/bin/lynx");
    QVERIFY(info.kindButton("OTHER")->isChecked());
    QVERIFY(info.ddeLabel()->isHidden());
    QCOMPARE(info.entry().kind, QStringLiteral("OTHER"));
}

void TestBrowsers::loadBrowserList()
{
    AppState &state = m_app->state();
    const QString path = listFile(*m_app);
    // A stale entry shows that loading replaces the list.
    state.part<BrowserState>().entries = {{"stale", "", "", ""}};
    // With no file, loading clears the list and writes a file holding only the count line.
    browsers::loadBrowserList(m_app->env());
    QVERIFY(state.part<BrowserState>().entries.isEmpty());
    QCOMPARE(readAll(path), QByteArray(" 0 \r\n"));

    // A short file keeps the entries it holds completely and is written anew.
    testsupport::writeAll(path, " 2 \r\nA, b\r\n/opt/a\r\nOTHER\r\n-u %P%\r\nB\r\n");
    // The count says two but the second entry has only its name, so only the first is kept and the
    // file is written anew with count 1.
    browsers::loadBrowserList(m_app->env());
    QCOMPARE(state.part<BrowserState>().entries, (QList<BrowserEntry>{{"A, b", "/opt/a", "OTHER", "-u %P%"}}));
    QCOMPARE(readAll(path), QByteArray(" 1 \r\nA, b\r\n/opt/a\r\nOTHER\r\n-u %P%\r\n"));
}

void TestBrowsers::shippedListOpensTheDesktopBrowser()
{
    // VORNIC_DATA gives the folder of the shipped list, which is copied into the program folder
    // before loading.
    QVERIFY(QFile::copy(QStringLiteral(VORNIC_DATA "/Browsers.dat"), listFile(*m_app)));
    browsers::loadBrowserList(m_app->env());
    // The shipped list holds one entry that opens the page through xdg-open as a file URL.
    QCOMPARE(m_app->state().part<BrowserState>().entries,
             (QList<BrowserEntry>{{"Default Browser", "xdg-open", "OTHER", "file:///%!CURRENT PAD!%"}}));
}

QTEST_MAIN(TestBrowsers)
#include "tst_browsers.moc"
