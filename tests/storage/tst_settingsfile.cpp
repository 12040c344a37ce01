// The settings file: its 77-line layout, print-style numbers and the repair rules.
#include "../testsupport.h"

#include "storage/settings.h"

#include <QtTest>

namespace {
// Splits written settings text into its lines; the text ends with CRLF, so the split leaves one
// empty element that is dropped, e.g. "a\r\nb\r\n" gives ["a", "b", ""] and then ["a", "b"].
QStringList fileLines(const QString &text)
{
    QStringList lines = text.split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}
}  // namespace

// Checks the settings text format, the helper functions behind it, and how the LOADSETUP and
// SAVESETUP commands of a test-mode application treat setupinfo.ini in the program folder.
class TestSettingsFile : public QObject
{
    Q_OBJECT
private slots:
    void printNumber_data();
    void printNumber();
    void layoutOfDefaults();
    void roundTrip();
    void normaliseExtension_data();
    void normaliseExtension();
    void truncatedOrDamaged_data();
    void truncatedOrDamaged();
    void firstRunCreatesFile();
    void shortFileRepaired();
    void lowerCaseEndMarkerRewritten();
    void vanishedHomeFolderFallsBack();
    void unwritableFileReported();
};

// Each number ends in a blank and a non-negative one also starts with one, while -1 puts its sign
// in that place.
void TestSettingsFile::printNumber_data()
{
    QTest::addColumn<qint64>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("true") << qint64(-1) << "-1 ";
    QTest::newRow("false") << qint64(0) << " 0 ";
    QTest::newRow("colour") << qint64(16711680) << " 16711680 ";
}

void TestSettingsFile::printNumber()
{
    QFETCH(qint64, value);
    QFETCH(QString, text);
    QCOMPARE(settingsfile::printNumber(value), text);
}

void TestSettingsFile::layoutOfDefaults()
{
    Settings s = Settings::defaults(QStringLiteral("/prog/"));
    s.customButtons[2].command = QStringLiteral("HTML}<B>}</B>");
    const QString text = settingsfile::write(s);
    QVERIFY(text.endsWith(QStringLiteral("*END*\r\n")));
    const QStringList lines = fileLines(text);
    // 77 lines, counting the final *END* line.
    QCOMPARE(lines.size(), 77);
    QCOMPARE(lines[0], QStringLiteral("Vornic HTML INI FILE"));
    QCOMPARE(lines[4], QStringLiteral("-1 "));        // KeepSelectedText
    QCOMPARE(lines[5], QStringLiteral(" 0 "));        // UppercaseTags
    QCOMPARE(lines[6], QStringLiteral(" 16711680 "));  // TagColour
    QCOMPARE(lines[10], QStringLiteral(" 12583104 "));  // CommentColour
    QCOMPARE(lines[21], QStringLiteral("*.htm;*.html"));
    QCOMPARE(lines[24], QStringLiteral("Custom Macro Button 1"));
    QCOMPARE(lines[25], QStringLiteral(" 0 "));
    QCOMPARE(lines[32], QStringLiteral("Custom Macro Button 3"));
    QCOMPARE(lines[35], QStringLiteral("HTML}<B>}</B>"));
    QCOMPARE(lines[60], QStringLiteral("Custom Macro Button 10"));
    QCOMPARE(lines[65], QStringLiteral("-1 "));  // MaximizePadOnStartup
    QCOMPARE(lines[67], QStringLiteral("/prog/"));  // HtmlHome
    QCOMPARE(lines[75], QStringLiteral(" 0 "));  // CenterWithParagraph
}

void TestSettingsFile::roundTrip()
{
    Settings s = Settings::defaults(QStringLiteral("/p/"));
    s.userName = QStringLiteral("Ann O'Hara");
    s.companyName = QStringLiteral("Acme, Inc.");  // a comma survives whole-line reading
    s.uppercaseTags = true;
    s.tagColour = 123456;
    s.filenameCase = 2;
    s.customButtons[9] = {QStringLiteral("Bold it"), 39, 1, QStringLiteral("HTML}<B>}</B>")};
    s.centerWithParagraph = true;
    // The target starts from defaults with another home folder, so any line the reader skipped
    // would show up as a difference in the written text.
    Settings back = Settings::defaults(QStringLiteral("/other/"));
    QVERIFY(settingsfile::read(settingsfile::write(s), back));
    // Comparing the written texts checks every field at once, including the ones not set above.
    QCOMPARE(settingsfile::write(back), settingsfile::write(s));
}

void TestSettingsFile::normaliseExtension_data()
{
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    // A leading dot or a bare extension gains the missing "*." part; a list already in pattern
    // form passes unchanged.
    QTest::newRow("dot") << ".txt" << "*.txt";
    QTest::newRow("bare") << "htm" << "*.htm";
    QTest::newRow("already") << "*.htm;*.html" << "*.htm;*.html";
}

void TestSettingsFile::normaliseExtension()
{
    QFETCH(QString, in);
    QFETCH(QString, out);
    QCOMPARE(settingsfile::normaliseExtension(in), out);
}

void TestSettingsFile::truncatedOrDamaged_data()
{
    QTest::addColumn<int>("keepLines");
    QTest::addColumn<int>("damageLine");  // 0-based line to replace with text, -1 none
    QTest::addColumn<bool>("upperKept");  // line 6 read before the failure
    QTest::newRow("ends after line 24") << 24 << -1 << true;
    QTest::newRow("number line holds text") << 77 << 8 << true;
    QTest::newRow("damage before uppercase") << 77 << 4 << false;
}

void TestSettingsFile::truncatedOrDamaged()
{
    QFETCH(int, keepLines);
    QFETCH(int, damageLine);
    QFETCH(bool, upperKept);
    Settings written = Settings::defaults(QStringLiteral("/p/"));
    written.uppercaseTags = true;
    written.maximizePadOnNewPage = false;  // line 74, never reached after a failure
    // The written file is cut to keepLines lines; mid with 77 keeps all of them.
    QStringList lines = fileLines(settingsfile::write(written)).mid(0, keepLines);
    if (damageLine >= 0)
        lines[damageLine] = QStringLiteral("not a number");
    Settings read = Settings::defaults(QStringLiteral("/p/"));
    // Rebuilt with a final CRLF so only the cut or the damaged line differs from a real file; read
    // must report failure.
    QVERIFY(!settingsfile::read(lines.join(QStringLiteral("\r\n")) + "\r\n", read));
    // Fields read before the failure keep their new values, while the rest keep the defaults the
    // target started with.
    QCOMPARE(read.uppercaseTags, upperKept);
    QCOMPARE(read.maximizePadOnNewPage, true);
}

void TestSettingsFile::firstRunCreatesFile()
{
    auto app = testsupport::makeApp();
    const QString path = app->state().programFolder + "setupinfo.ini";
    // Removing the file makes LOADSETUP behave as on a first run.
    QFile::remove(path);
    app->runCommand(QStringLiteral("LOADSETUP"));
    const QStringList lines = fileLines(QString::fromUtf8(testsupport::readAll(path)));
    QCOMPARE(lines.size(), 77);
    QCOMPARE(lines.first(), QStringLiteral("Vornic HTML INI FILE"));
    QCOMPARE(lines.last(), QStringLiteral("*END*"));
    // A first run creates the file without showing any message.
    QVERIFY(app->messages().shown().isEmpty());
}

void TestSettingsFile::shortFileRepaired()
{
    auto app = testsupport::makeApp();
    const QString path = app->state().programFolder + "setupinfo.ini";
    Settings s = Settings::defaults(app->state().programFolder);
    s.userName = QStringLiteral("Kept Name");
    QStringList lines = fileLines(settingsfile::write(s)).mid(0, 24);
    QVERIFY(testsupport::writeAll(path, (lines.join(QStringLiteral("\r\n")) + "\r\n").toUtf8()));
    app->runCommand(QStringLiteral("LOADSETUP"));
    // The values the short file holds are taken over, and the file is written again at full
    // length.
    QCOMPARE(app->state().settings.userName, QStringLiteral("Kept Name"));
    const QStringList after = fileLines(QString::fromUtf8(testsupport::readAll(path)));
    QCOMPARE(after.size(), 77);
    QCOMPARE(after[1], QStringLiteral("Kept Name"));
}

void TestSettingsFile::lowerCaseEndMarkerRewritten()
{
    auto app = testsupport::makeApp();
    const QString path = app->state().programFolder + "setupinfo.ini";
    QString text = settingsfile::write(Settings::defaults(app->state().programFolder));
    // Only the end marker holds this text, so the marker is all that changes case.
    text.replace(QStringLiteral("*END*"), QStringLiteral("*end*"));
    QVERIFY(testsupport::writeAll(path, text.toUtf8()));
    app->runCommand(QStringLiteral("LOADSETUP"));
    // LOADSETUP rewrites the file, leaving the marker upper-case again.
    QVERIFY(testsupport::readAll(path).endsWith("*END*\r\n"));
}

void TestSettingsFile::vanishedHomeFolderFallsBack()
{
    auto app = testsupport::makeApp();
    QTemporaryDir gone;
    Settings s = Settings::defaults(app->state().programFolder);
    s.htmlHome = gone.path() + "/site/";
    // The folder exists while the file is written and is removed before loading, so only the load
    // sees it missing.
    QDir().mkpath(s.htmlHome);
    QVERIFY(testsupport::writeAll(app->state().programFolder + "setupinfo.ini", settingsfile::write(s).toUtf8()));
    QDir(gone.path() + "/site").removeRecursively();
    app->runCommand(QStringLiteral("LOADSETUP"));
    // A home folder that no longer exists falls back to the program folder.
    QCOMPARE(app->state().settings.htmlHome, app->state().programFolder);
}

void TestSettingsFile::unwritableFileReported()
{
    // A folder in the file's place cannot be replaced, whoever runs the test.
    auto app = testsupport::makeApp();
    const QString path = app->state().programFolder + "setupinfo.ini";
    QFile::remove(path);
    // A folder at the file's path makes opening it for writing fail.
    QVERIFY(QDir().mkpath(path));
    app->state().settings.userName = QStringLiteral("unchanged in memory");
    app->runCommand(QStringLiteral("SAVESETUP"));
    // Removed before the checks, since a failing QCOMPARE returns at once and would leave the
    // folder behind.
    QDir(path).removeRecursively();
    QCOMPARE(app->state().settings.userName, QStringLiteral("unchanged in memory"));
    // A failed save leaves the settings in memory as they were and shows one error message.
    QCOMPARE(app->messages().shownTexts(), QStringList{"Serious Error trying to write to `settings.ini` file"});
}

QTEST_MAIN(TestSettingsFile)
#include "tst_settingsfile.moc"
