// The Options dialog through OPTIONS, its controls found by their captions.
#include "../testsupport.h"
#include "options/optionsdialog.h"
#include "options/folderchooser.h"

#include <QAbstractButton>
#include <QColorDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QtTest>

// Each test gets a new Application from init, which cleanup drops, so settings that one test
// writes are not in memory for the next test.
class TestOptionsDialog : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void showsTheFileAsEditedByHand();
    void saveStoresControls();
    void wordWrapAppliesToOpenDocuments();
    void resetColoursThenCancelKeepsDefaults();
    void pickedColourIsSaved();
    void homeFolderButton();
    void pages();

private:
    /// Runs OPTIONS with \a body acting on the dialog; other dialogs get \a other.
    void inOptions(std::function<void(OptionsDialog &)> body, std::function<int(QDialog &)> other = {});
    static QAbstractButton *button(QWidget &d, const QString &caption);
    static QLineEdit *field(QWidget &d, const QString &label);
    Settings storedSettings() const;

    std::unique_ptr<Application> m_app;
};

void TestOptionsDialog::init()
{
    m_app = testsupport::makeApp();
}

void TestOptionsDialog::cleanup()
{
    m_app.reset();
}

// Compares each caption with its & mnemonic markers removed, so "&Save Setup" matches "Save
// Setup". Returns the first match, or null when none matches.
QAbstractButton *TestOptionsDialog::button(QWidget &d, const QString &caption)
{
    for (QAbstractButton *b : d.findChildren<QAbstractButton *>())
        if (b->text().remove(u'&') == caption)
            return b;
    return nullptr;
}

// Finds a field through the label in front of it. Returns null when no label matches or when the
// label's buddy is not a QLineEdit.
QLineEdit *TestOptionsDialog::field(QWidget &d, const QString &label)
{
    for (QLabel *l : d.findChildren<QLabel *>())
        if (l->text().remove(u'&') == label)
            return qobject_cast<QLineEdit *>(l->buddy());
    return nullptr;
}

// Reads setupinfo.ini from disk into fresh Settings, so a test sees what was written to the file
// rather than the in-memory settings.
Settings TestOptionsDialog::storedSettings() const
{
    Settings s;
    settingsfile::read(QString::fromUtf8(testsupport::readAll(m_app->state().programFolder + "setupinfo.ini")), s);
    return s;
}

// The script lambda captures body and other by reference. It is used only while runCommand runs,
// and clearScript removes it before the function returns.
void TestOptionsDialog::inOptions(std::function<void(OptionsDialog &)> body, std::function<int(QDialog &)> other)
{
    m_app->dialogs().setScript([&](QDialog &d) {
        if (auto *options = qobject_cast<OptionsDialog *>(&d)) {
            body(*options);
            // body has to close the dialog (reject, Save Setup or Cancel) for result() to give the
            // outcome that OPTIONS receives.
            return options->result();
        }
        // Any other dialog that OPTIONS opens, such as a colour or folder picker, goes to other,
        // or is rejected when no other is given.
        return other ? other(d) : int(QDialog::Rejected);
    });
    m_app->runCommand(QStringLiteral("OPTIONS"));
    m_app->dialogs().clearScript();
}

void TestOptionsDialog::showsTheFileAsEditedByHand()
{
    // The values go only into the file, never into state().settings, so the checks below prove
    // that the dialog shows what is on disk.
    Settings edited = m_app->state().settings;
    edited.userEmail = QStringLiteral("me@example.org");
    edited.uppercaseTags = true;
    // These two are expected to show as the "Best Trim (Reletive)" and "Uppercase" choices.
    edited.localFileReference = 2;
    edited.filenameCase = 1;
    edited.errorColour = 0x123456;
    QVERIFY(testsupport::writeAll(m_app->state().programFolder + "setupinfo.ini", settingsfile::write(edited).toUtf8()));
    QString email;
    bool upper = false, bestTrim = false, uppercaseNames = false;
    ColourValue error = 0;
    QString commandLine;
    inOptions([&](OptionsDialog &d) {
        email = field(d, QStringLiteral("User E-Mail :"))->text();
        upper = button(d, QStringLiteral("Uppercase Tags"))->isChecked();
        bestTrim = button(d, QStringLiteral("Best Trim (Reletive)"))->isChecked();
        uppercaseNames = button(d, QStringLiteral("Uppercase"))->isChecked();
        // In this test, colour label 2 shows errorColour.
        error = d.labelColour(2);
        // If no label named lblFact1 exists, commandLine stays empty and the last comparison
        // fails.
        if (auto *l = d.findChild<QLabel *>(QStringLiteral("lblFact1")))
            commandLine = l->text();
        d.reject();
    });
    QCOMPARE(email, QStringLiteral("me@example.org"));
    QVERIFY(upper);
    QVERIFY(bestTrim);
    QVERIFY(uppercaseNames);
    QCOMPARE(error, 0x123456);
    QCOMPARE(commandLine, QStringLiteral("Clean Run !"));
}

void TestOptionsDialog::saveStoresControls()
{
    // Both are saved as false first, so the test can tell a box the dialog turned on from one it
    // left as it was loaded.
    m_app->state().settings.useDdePreview = false;
    m_app->state().settings.keepSelectedText = false;
    QVERIFY(m_app->saveSettings());
    inOptions([&](OptionsDialog &d) {
        field(d, QStringLiteral("Default Extension :"))->setText(QStringLiteral(".txt"));
        button(d, QStringLiteral("Use DDE in Browser Preview"))->setChecked(true);
        field(d, QStringLiteral("User E-Mail :"))->setText(QStringLiteral("a, b"));
        button(d, QStringLiteral("Lowercase"))->setChecked(true);
        button(d, QStringLiteral("Save Setup"))->click();
    });
    const Settings stored = storedSettings();
    // The typed ".txt" is stored with a leading *, as "*.txt".
    QCOMPARE(stored.defaultExtension, QStringLiteral("*.txt"));
    QVERIFY(stored.useDdePreview);
    QVERIFY(!stored.keepSelectedText);
    QCOMPARE(stored.userEmail, QStringLiteral("a, b"));
    // The "Lowercase" choice is stored as filenameCase 2. The previous test shows "Uppercase" as
    // 1.
    QCOMPARE(stored.filenameCase, 2);
    // Save Setup also updates the in-memory settings, not just the file.
    QCOMPARE(m_app->state().settings.defaultExtension, QStringLiteral("*.txt"));

    // The extension button puts the default back.
    inOptions([&](OptionsDialog &d) {
        button(d, QStringLiteral("Default to `*.htm;*.html`"))->click();
        button(d, QStringLiteral("Save Setup"))->click();
    });
    QCOMPARE(storedSettings().defaultExtension, QStringLiteral("*.htm;*.html"));
}

void TestOptionsDialog::wordWrapAppliesToOpenDocuments()
{
    m_app->state().settings.wordWrap = false;
    QVERIFY(m_app->saveSettings());
    DocumentWindow *a = testsupport::newDocumentWithText(*m_app, QStringLiteral("first"));
    DocumentWindow *b = testsupport::newDocumentWithText(*m_app, QStringLiteral("second"));
    EditorPane *before = a->currentPane();
    const auto wraps = [](DocumentWindow *doc) { return doc->currentPane()->lineWrapMode() != QPlainTextEdit::NoWrap; };
    // A save with wrap still off must leave both open documents unwrapped.
    inOptions([&](OptionsDialog &d) { button(d, QStringLiteral("Save Setup"))->click(); });
    QVERIFY(!wraps(a) && !wraps(b));
    inOptions([&](OptionsDialog &d) {
        button(d, QStringLiteral("Word Wrap ?"))->setChecked(true);
        button(d, QStringLiteral("Save Setup"))->click();
    });
    QVERIFY(storedSettings().wordWrap);
    // The pane is the same object, so the new setting is applied to the existing panes, and their
    // texts are kept.
    QCOMPARE(a->currentPane(), before);  // the same pane, now wrapping
    QVERIFY(wraps(a) && wraps(b));
    QCOMPARE(a->currentPane()->text(), QStringLiteral("first"));
    QCOMPARE(b->currentPane()->text(), QStringLiteral("second"));
}

// Reset Colors changes the in-memory settings at once, and Cancel does not undo that. Only the
// file keeps the old values.
void TestOptionsDialog::resetColoursThenCancelKeepsDefaults()
{
    Settings &s = m_app->state().settings;
    s.tagColour = 1;
    s.pulldownPressedColour = 2;
    QVERIFY(m_app->saveSettings());
    ColourValue shown = 0;
    inOptions([&](OptionsDialog &d) {
        QCOMPARE(d.labelColour(0), 1);
        button(d, QStringLiteral("Reset Colors"))->click();
        // After the reset, label 7 shows 65535, the same value pulldownPressedColour is given.
        shown = d.labelColour(7);
        button(d, QStringLiteral("Cancel"))->click();
    });
    QCOMPARE(shown, 65535);
    QCOMPARE(s.tagColour, 16711680);
    QCOMPARE(s.pulldownPressedColour, 65535);
    QCOMPARE(storedSettings().tagColour, 1);  // nothing written
}

void TestOptionsDialog::pickedColourIsSaved()
{
    inOptions(
        [&](OptionsDialog &d) {
            // Opens a QColorDialog, which the second script answers with the colour 0x10, 0x20,
            // 0x30.
            d.pickColour(5);
            button(d, QStringLiteral("Save Setup"))->click();
        },
        [](QDialog &d) {
            auto *colours = qobject_cast<QColorDialog *>(&d);
            if (!colours)
                return int(QDialog::Rejected);
            colours->setCurrentColor(QColor(0x10, 0x20, 0x30));
            colours->accept();
            return int(QDialog::Accepted);
        });
    // The stored value puts red in the low byte and blue in the high byte: red 0x10, green 0x20
    // and blue 0x30 give 0x302010.
    QCOMPARE(storedSettings().pulldownBackColour, 0x302010);
}

void TestOptionsDialog::homeFolderButton()
{
    QTemporaryDir dir;
    // Uses native separators with a trailing separator, the form the field is expected to show.
    const QString folder = QDir::toNativeSeparators(dir.path()) + QDir::separator();
    QString shown;
    inOptions(
        [&](OptionsDialog &d) {
            // The chooser that this opens is answered by the second script, which sets the folder
            // and returns Accepted without closing it.
            d.chooseHome(true);
            shown = field(d, QStringLiteral("HTML Home :"))->text();
            d.reject();
        },
        [&](QDialog &d) {
            auto *chooser = qobject_cast<FolderChooser *>(&d);
            if (!chooser)
                return int(QDialog::Rejected);
            chooser->setFolder(folder);
            return int(QDialog::Accepted);
        });
    QCOMPARE(shown, folder);
    // Stored in memory at once, even though the dialog was cancelled.
    QCOMPARE(m_app->state().settings.htmlHome, folder);
}

void TestOptionsDialog::pages()
{
    // When VORNIC_SCREENSHOTS names a folder, each tab is grabbed as options0.png, options1.png
    // and so on. Otherwise only the tab titles are collected.
    const QString shots = qEnvironmentVariable("VORNIC_SCREENSHOTS");
    QStringList tabs;
    inOptions([&](OptionsDialog &d) {
        QCOMPARE(d.windowTitle(), QStringLiteral("Options"));
        for (int i = 0; i < d.tabs()->count(); ++i) {
            tabs << d.tabs()->tabText(i);
            d.tabs()->setCurrentIndex(i);
            if (!shots.isEmpty()) {
                d.adjustSize();
                d.grab().save(shots + QStringLiteral("/options%1.png").arg(i));
            }
        }
        // Every label that names a field has it as its buddy.
        for (QLabel *l : d.findChildren<QLabel *>())
            if (l->text().endsWith(QLatin1String(" :")) && l->text().contains(u'&'))
                QVERIFY2(l->buddy(), qPrintable(l->text()));
        // The dialog is rejected, so nothing is saved.
        d.reject();
    });
    // The dialog's own pages, then the one the page check adds.
    QCOMPARE(tabs, (QStringList{"Tags", "Editor", "Start-up", "Folders", "Colors", "Check Page"}));
}

QTEST_MAIN(TestOptionsDialog)
#include "tst_optionsdialog.moc"
