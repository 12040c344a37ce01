// Each page wizard in a headless run of the real program: a macro opens it,
// an answers file fills its fields and presses its button, the saved page is checked.
#include "../batchsupport.h"
#include "../testsupport.h"

#include <QTemporaryDir>
#include <QtTest>

// Each data row is one whole batch run of the program, so the rows check the wizard dialogs, the
// answers-file reader and the save together rather than the HTML generators alone.
class TestPageWizardsBatch : public QObject
{
    Q_OBJECT
private slots:
    void wizard_data();
    void wizard();
};

// The five columns are the page text before the run, the macro that opens the wizard, the answers
// that fill and press the dialog, the exact bytes of page.htm afterwards, and the message-box
// texts the run reports.
void TestPageWizardsBatch::wizard_data()
{
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QByteArray>("macro");
    QTest::addColumn<QByteArray>("answers");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<QString>("messages");  // message boxes shown, as the batch run reports them

    // The two by two grid with one heading row puts a and b in TH cells and c and d in TD cells.
    // The table lands ahead of the existing text "hello" and keeps its CRLF line ends, with tags
    // in lower case.
    QTest::newRow("table") << QByteArray("hello") << QByteArray("WIZARD}TABLE\r\n")
                           << QByteArray("[Table Wizard]\nBorder Width = 1\nColumns = 2\nRows = 2\nHeading Rows = 1\n"
                                         "cell[1,1] = a\ncell[1,2] = b\ncell[2,1] = c\ncell[2,2] = d\npress = OK\n")
                           << QByteArray("<table border=1>\r\n<tr><th>a</th><th>b</th></tr>\r\n"
                                         "<tr><td>c</td><td>d</td></tr>\r\n</table>\r\nhello") << QString();
    // The Caption edit is what makes Cancel ask first. The "Are you sure ?" section answers that
    // question with Yes, so the page keeps its original bytes and only the question's text appears
    // in the reported messages.
    QTest::newRow("table cancelled after an edit")
        << QByteArray("hello") << QByteArray("WIZARD}TABLE\r\n")
        << QByteArray("[Table Wizard]\nCaption = x\npress = Cancel\n[Are you sure ?]\npress = Yes\n")
        << QByteArray("hello") << QStringLiteral("Quit Table Wizard ?\n");
    // Width 50 comes out as 50% without any percent answer.
    QTest::newRow("rule") << QByteArray("hello") << QByteArray("WIZARD}RULE\r\n")
                          << QByteArray("[Horizontal Rule]\nWidth = 50\nAlignment = Center\nThickness = 2\n"
                                        "No Shading = on\npress = OK\n")
                          << QByteArray("<hr width=50% align=center size=2 noshade>hello") << QString();
    // SELECTALL selects both lines, and the import question is answered Yes. Sort List puts "a"
    // before "b", and the list replaces the selection, so none of the original text remains.
    QTest::newRow("list") << QByteArray("b\r\na") << QByteArray("SELECTALL\r\nWIZARD}LIST\r\n")
                          << QByteArray("[Import Text ?]\npress = Yes\n[List Wizard]\nSort List ? = on\n"
                                        "Bulleted List = on\nType = SQUARE\npress = OK\n")
                          << QByteArray("<ul type=square>\r\n<li>a\r\n<li>b\r\n</ul>\r\n") << QStringLiteral("Import Selected Text Lines ?\n");
    // The tab answer switches pages before the image URL is typed. Units inch is written as
    // units=en, and the link wraps the image element.
    QTest::newRow("image") << QByteArray("hello") << QByteArray("WIZARD}IMAGE\r\n")
                           << QByteArray("[Image Wizard]\nLink Destination URL (HREF) = next.htm\nUnits = inch\n"
                                         "tab = Image\nImage URL (SRC) = a.gif\npress = OK\n")
                           << QByteArray("<a href=\"next.htm\"><img src=\"a.gif\" units=en></a>hello") << QString();
    // The selected text is wrapped in the font element. Blue 255, with the other channels left at
    // zero, gives "#0000FF".
    QTest::newRow("font") << QByteArray("hello") << QByteArray("SELECTALL\r\nWIZARD}FONT\r\n")
                          << QByteArray("[Font Wizard]\nText Size = +2\nItalics = on\nBlue = 255\npress = OK\n")
                          << QByteArray("<font size=+2 color=\"#0000FF\"><i>hello</i></font>") << QString();
    // The selected text becomes the marquee's content, and Right gives direction=right.
    QTest::newRow("marquee") << QByteArray("hello") << QByteArray("SELECTALL\r\nWIZARD}MARQUEE\r\n")
                             << QByteArray("[Marquee Wizard]\nLoop = 3\nRight = on\npress = Done\n")
                             << QByteArray("<marquee loop=3 direction=right>hello</marquee>") << QString();
    // Two sections share the dialog name and are used in order. The first adds one text input to
    // the form's contents, and the second switches to the setup tab, picks GET and a URL, then
    // inserts the whole form.
    QTest::newRow("form") << QByteArray("hello") << QByteArray("WIZARD}FORM\r\n")
                          << QByteArray("[Form Wizard]\nName = who\nMax Length = 20\nSize/Columns = 30\n"
                                        "press = Add Element into form contents >>>>\n"
                                        "[Form Wizard]\ntab = Form Setup\nGET = on\nForm URL = /cgi\npress = Insert Form\n")
                          << QByteArray("<form method=get action=\"/cgi\">\r\n"
                                        "<input name=\"who\" type=\"TEXT\" maxlength=\"20\" size=30><br>\r\n</form>\r\nhello") << QString();
    // These tags stay upper case while the other rows are lower case. The file name keeps the case
    // it was typed in.
    QTest::newRow("background sound")
        << QByteArray("hello") << QByteArray("WIZARD}BGSOUND\r\n")
        << QByteArray("[Background Sound]\nSound File = Tune.MID\nLoop = infinite\npress = Done\n")
        << QByteArray("<BGSOUND SRC=\"Tune.MID\" LOOP=INFINITE>hello") << QString();
    // This wizard opens through its own macro command, EMBED, not through WIZARD}.
    QTest::newRow("embedded document")
        << QByteArray("hello") << QByteArray("EMBED\r\n")
        << QByteArray("[Embedded Document]\nFile = Movie.AVI\nWidth = 200\nHeight = 100\npress = OK\n")
        << QByteArray("<EMBED SRC=\"Movie.AVI\" WIDTH=200 HEIGHT=100>hello") << QString();
}

// Three files are written into a fresh temporary folder. The program then runs on them with the
// macro first and the answers file after --answers. The run must report exactly the expected
// messages and exit with code 0.
void TestPageWizardsBatch::wizard()
{
    QFETCH(QByteArray, page);
    QFETCH(QByteArray, macro);
    QFETCH(QByteArray, answers);
    QFETCH(QByteArray, expected);
    QFETCH(QString, messages);
    QTemporaryDir dir;
    QVERIFY(testsupport::writeAll(dir.filePath("page.htm"), page));
    // SAVECURRENTPAD is added after each macro so the wizard's change is written to page.htm on
    // disk, which is the file the last comparison reads.
    QVERIFY(testsupport::writeAll(dir.filePath("m.qms"), macro + "SAVECURRENTPAD\r\n"));
    QVERIFY(testsupport::writeAll(dir.filePath("answers.txt"), answers));
    const auto run = batchsupport::runBatch(dir.path(), {"m.qms", "--answers", "answers.txt", "page.htm"});
    QCOMPARE(run.errors, messages);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(testsupport::readAll(dir.filePath("page.htm")), expected);
}

QTEST_MAIN(TestPageWizardsBatch)
#include "tst_pagewizardsbatch.moc"
