// The whole-page wizards in a real batch run, answered from a file the way a
// user fills them in: a frameset, a home page, a new page and a document
// wizard rewrite, each saved and checked.
#include "../batchsupport.h"
#include "../testsupport.h"

#include <QtTest>

// Each test runs the real program in batch mode in its own temporary folder, and reads the files
// it saved.
class TestWholePageBatch : public QObject
{
    Q_OBJECT
private slots:
    void wizardsAnsweredFromAFile();
    void framePageSaveAsksForAName();
    void missingAnswerIsReported();
};

namespace {
// Decodes a file in the run's folder as UTF-8 so it can be compared as text.
QString read(const QTemporaryDir &dir, const QString &name)
{
    return QString::fromUtf8(testsupport::readAll(dir.filePath(name)));
}
}  // namespace

// One macro runs four wizards, each followed by a save. The plain save writes page.htm back, and
// each Save As takes its file name from the next "Save Web Document As ?" section.
void TestWholePageBatch::wizardsAnsweredFromAFile()
{
    QTemporaryDir dir;
    // plain.wiz, copied from the test data into the home folder, is the template named by the home
    // page wizard's Template answer.
    QDir(dir.path()).mkpath(QStringLiteral("home"));
    QVERIFY(QFile::copy(QStringLiteral(VORNIC_DATA "/plain.wiz"), dir.filePath("home/plain.wiz")));
    QVERIFY(testsupport::writeAll(dir.filePath("page.htm"),
                                  "<HTML><HEAD><TITLE>Old</TITLE><LINK REL=\"stylesheet\" HREF=\"s.css\"></HEAD>"
                                  "<BODY BGCOLOR=\"#ffffff\">text</BODY></HTML>"));
    QVERIFY(testsupport::writeAll(dir.filePath("run.qms"), "WIZARD}DOCUMENT\r\nSAVECURRENTPAD\r\n"
                                                           "WIZARD}FRAME\r\nSAVECURRENTPADAS\r\n"
                                                           "NEWSETUP\r\nSAVECURRENTPADAS\r\n"
                                                           "WIZARD}HOME\r\nSAVECURRENTPADAS\r\n"));
    // Sections are used in the order the dialogs appear. The home page wizard is listed once for
    // each stage it passes through, and each stage ends with its own press.
    QVERIFY(testsupport::writeAll(dir.filePath("run.ans"), R"([Document Wizard]
tab = Title And Meta
Title = Batch Title
press = OK

[Frame Wizard]
Page Title = Framed
Layout 9 = on
Frame #1 = main.htm
Frame #2 = nav.htm
press = OK

[Save Web Document As ?]
file = frames.htm

[New Document Setup]
Page Title = Fresh
DATE CREATED = off
<ADDRESS> </ADDRESS> = off
press = OK

[Save Web Document As ?]
file = new.htm

[Home Page Wizard]
Template = plain.wiz
press = Next
[Home Page Wizard]
Web Page Title = Ann
Web Page Heading = Hello
press = NEXT
[Home Page Wizard]
press = NEXT
[Home Page Wizard]
press = NEXT
[Home Page Wizard]
press = NEXT
[Home Page Wizard]
Your E-Mail Address = ann@example.org
press = FINISHED

[Save Web Document As ?]
file = home.htm
)"));
    const batchsupport::BatchRun run = batchsupport::runBatch(
        dir.path(), {QStringLiteral("run.qms"), QStringLiteral("--answers"), QStringLiteral("run.ans"),
                     QStringLiteral("page.htm")});
    QCOMPARE(run.errors, QString());
    QCOMPARE(run.exitCode, 0);

    // The tags the wizard writes follow the tag case (lower here); the page's own tags stay.
    QCOMPARE(read(dir, "page.htm"), QStringLiteral("<HTML><HEAD><title>Batch Title</TITLE>"
                                                   "<LINK REL=\"stylesheet\" HREF=\"s.css\"></HEAD>"
                                                   "<body bgcolor=\"#FFFFFF\">text</BODY></HTML>"));
    // Layout 9 gives columns of 25% and 75%, and the frame answered as #2 comes first in the
    // frameset.
    const QString frames = read(dir, "frames.htm");
    QVERIFY2(frames.contains(QLatin1String("<title>Framed</title>")), qPrintable(frames));
    QVERIFY(frames.contains(QLatin1String("<frameset cols=25%,75%>\r\n<frame scrolling=\"\" src=\"nav.htm\">\r\n"
                                          "<frame scrolling=\"\" src=\"main.htm\">")));
    // With the date and ADDRESS options off, the new page is only the skeleton with its title.
    QCOMPARE(read(dir, "new.htm"), QStringLiteral("<html>\r\n<head>\r\n<title>Fresh</title>\r\n</head>\r\n<body>\r\n"
                                                  "\r\n</body>\r\n</html>\r\n"));
    const QString home = read(dir, "home.htm");
    QVERIFY2(home.contains(QLatin1String("<title>Ann</title>")), qPrintable(home));
    QVERIFY(home.contains(QLatin1String("<h1>Hello</h1>")));
    QVERIFY(home.contains(QLatin1String("<a href=\"mailto:ann@example.org\">ann@example.org</a>")));
    // No "@!" left in the page means every placeholder in the template was filled in.
    QVERIFY(!home.contains(QLatin1String("@!")));
}

// The frame wizard's page names no file, so SAVECURRENTPAD asks for a name and gets second.htm.
// The Newframe.htm left from an earlier run must be untouched, and none may appear in the program
// folder.
void TestWholePageBatch::framePageSaveAsksForAName()
{
    // The page of an earlier run stays in the HTML home folder (the program folder here).
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("home"));
    const QByteArray earlier = "<html>the page of the last run</html>";
    QVERIFY(testsupport::writeAll(dir.filePath("home/Newframe.htm"), earlier));
    QVERIFY(testsupport::writeAll(dir.filePath("run.qms"), "WIZARD}FRAME\r\nSAVECURRENTPAD\r\n"));
    QVERIFY(testsupport::writeAll(dir.filePath("run.ans"), R"([Frame Wizard]
Page Title = Second Run
press = OK

[Save Web Document As ?]
file = second.htm
)"));
    const batchsupport::BatchRun run = batchsupport::runBatch(
        dir.path(), {QStringLiteral("run.qms"), QStringLiteral("--answers"), QStringLiteral("run.ans")});
    QCOMPARE(run.errors, QString());
    QCOMPARE(run.exitCode, 0);
    QVERIFY(read(dir, "second.htm").contains(QLatin1String("<title>Second Run</title>")));
    QCOMPARE(testsupport::readAll(dir.filePath("home/Newframe.htm")), earlier);
    QVERIFY(!QFileInfo::exists(dir.filePath("Newframe.htm")));
}

// The macro has no save. An answers file the run cannot apply gives exit code 1 and an error text
// that contains "answers:".
void TestWholePageBatch::missingAnswerIsReported()
{
    QTemporaryDir dir;
    QVERIFY(testsupport::writeAll(dir.filePath("run.qms"), "WIZARD}FRAME\r\n"));
    QVERIFY(testsupport::writeAll(dir.filePath("run.ans"), "[Frame Wizard]\nFrame #9 = x\npress = OK\n"));
    const batchsupport::BatchRun run = batchsupport::runBatch(
        dir.path(), {QStringLiteral("run.qms"), QStringLiteral("--answers"), QStringLiteral("run.ans")});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.errors.contains(QLatin1String("answers:")), qPrintable(run.errors));
}

QTEST_MAIN(TestWholePageBatch)
#include "tst_wholepagebatch.moc"
