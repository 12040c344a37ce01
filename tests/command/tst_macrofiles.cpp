// Macro files: new names, the editor's text and the file's, macros recorded
// from the command history, and writing.
#include "command/macrofiles.h"
#include "command/macrorunner.h"
#include "storage/documentfile.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

// Checks the macro file helpers directly, without an application or dialogs.
class TestMacroFiles : public QObject
{
    Q_OBJECT
private slots:
    void newMacroName_data();
    void newMacroName();
    void fileText_data();
    void fileText();
    void editorRoundTripDoesNotGrow();
    void fromHistory_data();
    void fromHistory();
    void historyMacroRunsTheSameCommands();
    void writeFailureGivesTheReason();
    void listsOnlyMacros();
};

void TestMacroFiles::newMacroName_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("name");
    QTest::newRow("no extension") << "Tidy" << "Tidy.qms";
    QTest::newRow("has it") << "Tidy.qms" << "Tidy.qms";
    // Only a lower-case '.qms' ending counts. Other macro extensions and any blanks are kept, and
    // '.qms' is added after them.
    QTest::newRow("upper case is not it") << "Tidy.QMS" << "Tidy.QMS.qms";
    QTest::newRow("other macro extension") << "Tidy.mac" << "Tidy.mac.qms";
    QTest::newRow("blanks kept") << "New Macro" << "New Macro.qms";
}

void TestMacroFiles::newMacroName()
{
    QFETCH(QString, answer);
    QFETCH(QString, name);
    QCOMPARE(macrofiles::newMacroName(answer), name);
}

void TestMacroFiles::fileText_data()
{
    QTest::addColumn<QString>("editor");
    QTest::addColumn<QString>("file");
    // Editor \n line ends become \r\n, and a closing break is added only when missing. An empty
    // text becomes one CRLF, and a blank last line is kept.
    QTest::newRow("closing break added") << "CUT\nPASTE" << "CUT\r\nPASTE\r\n";
    QTest::newRow("ends with a break already") << "CUT\nPASTE\n" << "CUT\r\nPASTE\r\n";
    QTest::newRow("empty") << "" << "\r\n";
    QTest::newRow("blank last line kept") << "CUT\n\n" << "CUT\r\n\r\n";
}

void TestMacroFiles::fileText()
{
    QFETCH(QString, editor);
    QFETCH(QString, file);
    QCOMPARE(macrofiles::toFileText(editor), file);
}

void TestMacroFiles::editorRoundTripDoesNotGrow()
{
    // Open, save, open, save: the file stays the same, whatever its line ends were.
    for (const QString &original : {QStringLiteral("A\r\nB\r\n"), QStringLiteral("A\nB\n"), QStringLiteral("A\r\nB")}) {
        QString file = original;
        for (int i = 0; i < 3; ++i)
            file = macrofiles::toFileText(macrofiles::toEditorText(file));
        QCOMPARE(file, QStringLiteral("A\r\nB\r\n"));
    }
}

void TestMacroFiles::fromHistory_data()
{
    QTest::addColumn<QStringList>("history");
    QTest::addColumn<QString>("macro");
    QTest::addColumn<int>("skipped");
    QTest::newRow("as recorded") << QStringList{"SELECTALL", "HTML}<B>}</B>", "MESSAGE}hi"}
                                 << "SELECTALL\r\nHTML}<B>}</B>\r\nMESSAGE}hi\r\n" << 0;
    // COMMAND? and MACROS? in any case, and CUSTOM entries, are left out without being counted.
    QTest::newRow("askers and buttons left out")
        << QStringList{"COMMAND?", "command?", "TYPE}a", "MACROS?", "Custom}3", "CUSTOM}EDIT", "TYPE}b"}
        << "TYPE}a\r\nTYPE}b\r\n" << 0;
    // Entries holding \r or \n are left out and counted in skipped: here 2.
    QTest::newRow("line breaks cannot be one line") << QStringList{"TYPE}a\r\nb", "CUT", "TYPE}c\n"} << "CUT\r\n" << 2;
    QTest::newRow("nothing") << QStringList{} << "" << 0;
}

void TestMacroFiles::fromHistory()
{
    QFETCH(QStringList, history);
    QFETCH(QString, macro);
    QFETCH(int, skipped);
    // left starts at -1 so that the test shows fromHistory writes the count even when it is 0.
    int left = -1;
    QCOMPARE(macrofiles::fromHistory(history, &left), macro);
    QCOMPARE(left, skipped);
}

void TestMacroFiles::historyMacroRunsTheSameCommands()
{
    const QStringList history{"SELECTALL", "HTML}<P ALIGN=center>}</P>", "TYPE}a; b", ";not a comment in the history"};
    // The closing CRLF produces an empty final element after splitting. The remaining lines equal
    // the history, including the ';' line and the '; ' inside a field.
    QStringList lines = documentfile::splitLines(macrofiles::fromHistory(history));
    QCOMPARE(lines.takeLast(), QString());
    QCOMPARE(lines, history);
}

void TestMacroFiles::writeFailureGivesTheReason()
{
    QTemporaryDir dir;
    // A directory with the target's name makes write fail and fill in a reason.
    QVERIFY(QDir(dir.path()).mkdir("taken.qms"));
    QString error;
    QVERIFY(!macrofiles::write(dir.filePath("taken.qms"), "CUT\r\n", &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(macrofiles::write(dir.filePath("ok.qms"), "CUT\r\n", &error));
    QString text;
    QVERIFY(macrofiles::read(dir.filePath("ok.qms"), &text));
    QCOMPARE(text, QStringLiteral("CUT\r\n"));
    // Reading a directory fails.
    QVERIFY(!macrofiles::read(dir.path(), &text));
}

void TestMacroFiles::listsOnlyMacros()
{
    QTemporaryDir dir;
    for (const char *name : {"b.qms", "A.mcr", "c.mac", "d.htm", "setupinfo.ini"}) {
        QFile f(dir.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    // Only .qms, .mcr and .mac files are listed, in name order; other files in the folder are left
    // out.
    QCOMPARE(macrofiles::list(dir.path()), (QStringList{"A.mcr", "b.qms", "c.mac"}));
}

QTEST_MAIN(TestMacroFiles)
#include "tst_macrofiles.moc"
