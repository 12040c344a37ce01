/*
 * Tests the answers mechanism, which stands in for a user at modal windows: answersfile parses
 * text into blocks, each with a window title, named answers and one button to press. AnswersEngine
 * matches each window, message box or input box as it opens against the next block in order. It
 * fills fields found by label, frame title, tab, place number or cell, then presses the named
 * button; each fault is kept as a report, and the window is cancelled. DialogRunner and Messages
 * both hand their windows to the same engine, so nested windows use up blocks in the order they
 * open. The batch tests run the program with a macro and --answers and check the files and error
 * text it leaves.
 */
#include "../batchsupport.h"
#include "../testsupport.h"

#include "platform/answersengine.h"
#include "platform/answersfile.h"
#include "platform/commondialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

// Parsing and name rules first, then the engine on a sample dialog, then whole batch runs.
class TestAnswers : public QObject
{
    Q_OBJECT
private slots:
    void parseFile_data();
    void parseFile();
    void names_data();
    void names();

    void fillsFieldsByLabelCaptionPlaceCellAndTab();
    void subDialogThenSameWindowAgain();
    void faultsAreReportedAndTheWindowCancelled_data();
    void faultsAreReportedAndTheWindowCancelled();
    void messageAndInputBoxes();
    void colourAndFileDialogs();

    void batchRunAnswersBoxesAndDialogs();
    void batchRunNamesFieldsAsTheWindowShowsThem();
    void batchRunReportsWrongAndMissingAnswers_data();
    void batchRunReportsWrongAndMissingAnswers();
};

namespace {
// Parses answers text for the engine; on a parse error it logs the message and returns no blocks,
// so the engine then reports a missing block.
QList<answersfile::Block> blocks(const QString &text)
{
    QString error;
    const auto parsed = answersfile::parse(text, &error);
    if (!parsed)
        qWarning() << error;
    return parsed.value_or(QList<answersfile::Block>{});
}

/// A small dialog of every kind of field, in the way the program builds its own.
class SampleDialog : public QDialog
{
public:
    // Each field is reached by a different naming rule, so one block can test them all.
    explicit SampleDialog(const QString &title = QStringLiteral("Sample"))
    {
        setWindowTitle(title);
        auto *form = new QFormLayout(this);
        rows = new QLineEdit;
        form->addRow(QStringLiteral("&Rows :"), rows);
        scheme = new QComboBox;
        scheme->addItems({"Day", "Dusk", "Night"});
        form->addRow(QStringLiteral("Stored Colour Schemes :"), scheme);
        unnamed = new QLineEdit;
        // A row with no label is reachable only by its place: it is the third field, answered by
        // "#3".
        form->addRow(unnamed);
        bold = new QCheckBox(QStringLiteral("&Bold"));
        form->addRow(bold);
        startTag = new QLineEdit;
        // The label goes on after its colon; answers name it by the words before it, "Start Tag".
        form->addRow(QStringLiteral("Start Tag : <xxx>"), startTag);
        // A list alone in a titled frame, with a label of its own.
        auto *frame = new QGroupBox(QStringLiteral("Wizard Templates"));
        auto *frameLayout = new QFormLayout(frame);
        templates = new QListWidget;
        templates->addItems({"plain.wiz", "mine.wiz"});
        // A lone list in a titled frame answers to its own label and to the frame's title, "Wizard
        // Templates".
        frameLayout->addRow(QStringLiteral("T&emplate :"), templates);
        form->addRow(frame);
        // A frame of two fields answers to neither.
        auto *pair = new QGroupBox(QStringLiteral("Size"));
        auto *pairLayout = new QFormLayout(pair);
        // With two fields inside, the frame title "Size" names neither; only "Width" and "Height"
        // are offered.
        pairLayout->addRow(QStringLiteral("Width"), new QLineEdit);
        pairLayout->addRow(QStringLiteral("Height"), new QLineEdit);
        form->addRow(pair);
        tabs = new QTabWidget;
        auto *page = new QWidget;
        auto *pageLayout = new QFormLayout(page);
        list = new QListWidget;
        list->addItems({"one", "two"});
        pageLayout->addRow(QStringLiteral("&Items :"), list);
        tabs->addTab(new QLabel(QStringLiteral("first")), QStringLiteral("General"));
        // "tab = Advanced" selects this page, which must be shown before its "Items" list can be
        // answered.
        tabs->addTab(page, QStringLiteral("&Advanced"));
        form->addRow(tabs);
        // Answers address cells one-based, so "cell[2,3]" is item(1, 2).
        grid = new QTableWidget(3, 3);
        form->addRow(grid);
        auto *ok = new QPushButton(QStringLiteral("&OK"));
        auto *more = new QPushButton(QStringLiteral("&More..."));
        auto *cancel = new QPushButton(QStringLiteral("&Cancel"));
        // The button order OK, More..., Cancel is the order fault reports list them in.
        form->addRow(ok);
        form->addRow(more);
        form->addRow(cancel);
        connect(ok, &QPushButton::clicked, this, &QDialog::accept);
        connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
        // The sub dialog runs through the same runner, so its block is taken from the same engine;
        // on Accepted its Rows text is copied back with a prefix.
        connect(more, &QPushButton::clicked, this, [this] {
            SampleDialog sub(QStringLiteral("Sub"));
            if (runner->run(sub) == QDialog::Accepted)
                rows->setText(QStringLiteral("from sub ") + sub.rows->text());
        });
    }
    // Tests that press More... set this before running the dialog.
    DialogRunner *runner = nullptr;
    QLineEdit *rows, *unnamed, *startTag;
    QComboBox *scheme;
    QCheckBox *bold;
    QTabWidget *tabs;
    QListWidget *list, *templates;
    QTableWidget *grid;
};
}  // namespace

void TestAnswers::parseFile_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("blockCount");
    QTest::addColumn<QString>("error");
    // A ";" line and blank lines are skipped, leading blanks are dropped, and the value keeps
    // everything after the first "=", so "a = b" survives whole.
    QTest::newRow("two blocks, comments and blanks")
        << "; answers\n[Table Wizard]\nRows = 3\n  cell[1,2] = a = b\npress = OK\n\n[Are you sure ?]\npress = No\n" << 2
        << "";
    // A count of -1 marks a parse that must fail with this message; line numbers are one-based.
    QTest::newRow("answer before a title") << "Rows = 3\n" << -1 << "line 1: an answer before the first [title]";
    QTest::newRow("no equals sign") << "[X]\nRows 3\n" << -1 << "line 2: expected NAME = VALUE";
    // "press" ends its block, so any further answer needs a new title first.
    QTest::newRow("answer after press") << "[X]\npress = OK\nRows = 3\n" << -1
                                        << "line 3: an answer after \"press\" (press ends the block)";
    QTest::newRow("unclosed title") << "[X\n" << -1 << "line 1: a title needs its closing \"]\"";
}

void TestAnswers::parseFile()
{
    QFETCH(QString, text);
    QFETCH(int, blockCount);
    QFETCH(QString, error);
    QString fault;
    const auto parsed = answersfile::parse(text, &fault);
    // Only failing rows have a negative count.
    if (blockCount < 0) {
        QVERIFY(!parsed);
        QCOMPARE(fault, error);
        return;
    }
    QVERIFY(parsed);
    QCOMPARE(parsed->size(), blockCount);
    // Only the first data row gets here, so the expected contents are those of "[Table Wizard]".
    const answersfile::Block &first = parsed->first();
    QCOMPARE(first.title, QStringLiteral("Table Wizard"));
    QCOMPARE(first.press, QStringLiteral("OK"));
    // Two answers; the press is held apart from them.
    QCOMPARE(first.answers.size(), 2);
    QCOMPARE(first.answers[1].name, QStringLiteral("cell[1,2]"));
    QCOMPARE(first.answers[1].value, QStringLiteral("a = b"));
    QCOMPARE(first.answers[1].line, 4);
}

void TestAnswers::names_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("same");
    // The mnemonic "&" and a trailing colon are ignored.
    QTest::newRow("mnemonic and colon") << "&Rows :" << "Rows" << true;
    QTest::newRow("trailing colon in the file") << "Stored Colour Schemes :" << "Stored Colour Schemes : " << true;
    // Letter case is ignored as well.
    QTest::newRow("letter case") << "Li&nk To" << "link to" << true;
    QTest::newRow("different") << "Rows" << "Columns" << false;
    // Only a trailing colon is dropped; one inside the name is kept, so these differ.
    QTest::newRow("inner colon kept") << "Time: start" << "Time start" << false;
}

void TestAnswers::names()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, same);
    QCOMPARE(answersfile::sameName(a, b), same);
    // A blank after the comma is allowed in a cell address.
    QCOMPARE(answersfile::cellAddress(QStringLiteral("cell[2, 3]")), std::make_optional(std::make_pair(2, 3)));
    // Row 0 is refused, since addresses are one-based.
    QCOMPARE(answersfile::cellAddress(QStringLiteral("cell[0,1]")), std::nullopt);
    QCOMPARE(answersfile::fieldNumber(QStringLiteral("#2")), std::optional<int>(2));
}

void TestAnswers::fillsFieldsByLabelCaptionPlaceCellAndTab()
{
    AnswersEngine engine(blocks("[Sample]\nRows = 3\nStored Colour Schemes : = Dusk\n#3 = free text\nBold = on\n"
                                "tab = Advanced\nItems = two\ncell[2,3] = b\nStart Tag = <BIG>\n"
                                "Wizard Templates = mine.wiz\npress = OK\n"));
    SampleDialog dialog;
    int edits = 0;
    // textEdited is emitted for typed edits but not for setText(), so a count of 1 shows the field
    // was filled as if typed.
    connect(dialog.rows, &QLineEdit::textEdited, this, [&] { ++edits; });
    QCOMPARE(engine.runDialog(dialog), int(QDialog::Accepted));
    // finish() is true only when every block was used and nothing was reported.
    QVERIFY(engine.finish());
    QCOMPARE(dialog.rows->text(), QStringLiteral("3"));
    QCOMPARE(edits, 1);  // filled as a user types
    QCOMPARE(dialog.scheme->currentText(), QStringLiteral("Dusk"));
    QCOMPARE(dialog.unnamed->text(), QStringLiteral("free text"));
    QVERIFY(dialog.bold->isChecked());
    // Index 1 is the "&Advanced" page.
    QCOMPARE(dialog.tabs->currentIndex(), 1);
    QCOMPARE(dialog.list->currentItem()->text(), QStringLiteral("two"));
    QCOMPARE(dialog.grid->item(1, 2)->text(), QStringLiteral("b"));
    // The words before a label's colon, and the title of a frame around a single list.
    QCOMPARE(dialog.startTag->text(), QStringLiteral("<BIG>"));
    QCOMPARE(dialog.templates->currentItem()->text(), QStringLiteral("mine.wiz"));
}

void TestAnswers::subDialogThenSameWindowAgain()
{
    // The second "[Sample]" block answers the same window after the sub dialog has closed.
    AnswersEngine engine(blocks("[Sample]\npress = More...\n[Sub]\nRows = 7\npress = OK\n[Sample]\nBold = on\npress = OK\n"));
    DialogRunner runner;
    runner.setAnswers(&engine);
    SampleDialog dialog;
    dialog.runner = &runner;
    QCOMPARE(runner.run(dialog), int(QDialog::Accepted));
    QVERIFY(engine.finish());
    // "7" typed into Sub was copied back with the prefix on Sub's OK.
    QCOMPARE(dialog.rows->text(), QStringLiteral("from sub 7"));
    QVERIFY(dialog.bold->isChecked());
}

void TestAnswers::faultsAreReportedAndTheWindowCancelled_data()
{
    QTest::addColumn<QString>("answers");
    QTest::addColumn<QString>("report");
    // The offered names are the labels, frame titles and check box captions the window has,
    // without their "&" and trailing colons.
    QTest::newRow("no such field") << "[Sample]\nColumns = 3\npress = OK\n"
                                   << "line 2: \"Columns\" in \"Sample\" matches no field; the window offers: \"Rows\", "
                                      "\"Stored Colour Schemes\", \"Start Tag : <xxx>\", \"Template\", \"Width\", "
                                      "\"Height\", \"Items\", \"Bold\", \"Wizard Templates\"";
    QTest::newRow("frame of two fields") << "[Sample]\nSize = 3\npress = OK\n"
                                         << "line 2: \"Size\" in \"Sample\" matches no field; the window offers: \"Rows\", "
                                            "\"Stored Colour Schemes\", \"Start Tag : <xxx>\", \"Template\", \"Width\", "
                                            "\"Height\", \"Items\", \"Bold\", \"Wizard Templates\"";
    QTest::newRow("no such item") << "[Sample]\nStored Colour Schemes = Noon\npress = OK\n"
                                  << "line 2: \"Stored Colour Schemes\" in \"Sample\" has no item \"Noon\"";
    // The buttons are offered by caption, without their "&".
    QTest::newRow("no such button") << "[Sample]\npress = Apply\n"
                                    << "\"Sample\" has no button \"Apply\"; the window offers: \"OK\", \"More...\", \"Cancel\"";
    QTest::newRow("no press") << "[Sample]\nRows = 1\n" << "the block for \"Sample\" (line 1) presses no button";
    QTest::newRow("other title") << "[Table Wizard]\npress = OK\n"
                                 << "the window \"Sample\" opened, but the next block (line 1) is for \"Table Wizard\"";
    QTest::newRow("no block") << "" << "no block for the window \"Sample\"";
    // After Sub is cancelled, Sample is still open but no block is left for it.
    QTest::newRow("still open, nothing left") << "[Sample]\npress = More...\n[Sub]\npress = Cancel\n"
                                              << "no block for the window still open \"Sample\"";
}

void TestAnswers::faultsAreReportedAndTheWindowCancelled()
{
    QFETCH(QString, answers);
    QFETCH(QString, report);
    AnswersEngine engine(blocks(answers));
    DialogRunner runner;
    runner.setAnswers(&engine);
    SampleDialog dialog;
    dialog.runner = &runner;
    // Every fault ends with the window cancelled, whatever the block asked.
    QCOMPARE(runner.run(dialog), int(QDialog::Rejected));
    QVERIFY(!dialog.isVisible());
    QVERIFY(engine.failed());
    // Only the first report is compared.
    QCOMPARE(engine.reports().value(0), report);
}

void TestAnswers::messageAndInputBoxes()
{
    AnswersEngine engine(blocks("[Are you sure ?]\npress = No\n[Vornic HTML 97]\npress = Maybe\n[Rows ?]\nvalue = 12\n"
                                "[Rows ?]\npress = Cancel\n[Left over]\npress = OK\n"));
    Messages messages;
    // Batch mode makes Messages answer from the engine instead of showing a box.
    messages.setMode(Messages::Mode::Batch);
    messages.setAnswers(&engine);
    QCOMPARE(messages.show("Quit ?", QMessageBox::Yes | QMessageBox::No, QMessageBox::Question, "Are you sure ?"),
             QMessageBox::No);
    QVERIFY(!engine.failed());
    // The untitled box takes the block for the program's default title; "Maybe" names no button,
    // so the default Ok is returned and a fault is recorded.
    QCOMPARE(messages.show("Hello"), QMessageBox::Ok);  // the default, reported
    QVERIFY(engine.failed());
    // "value" answers an input box; the next block's Cancel makes input() return an empty string.
    QCOMPARE(messages.input("How many ?", "Rows ?", "2"), QStringLiteral("12"));
    QCOMPARE(messages.input("How many ?", "Rows ?", "2"), QString());
    // finish() fails for the earlier fault and for the "[Left over]" block nobody used.
    QVERIFY(!engine.finish());
    QCOMPARE(engine.reports(), (QStringList{"the message box \"Vornic HTML 97\" has no button \"Maybe\"",
                                            "the block for \"Left over\" (line 9) was not used"}));
}

void TestAnswers::colourAndFileDialogs()
{
    QTemporaryDir dir;
    QVERIFY(testsupport::writeAll(dir.filePath("page.htm"), "<p>"));
    // Relative file answers are looked up in the directory given here.
    AnswersEngine engine(blocks("[Pick]\ncolour = #12ab34\n[Pick]\npress = Cancel\n[Link to file ?]\nfile = page.htm\n"
                                "[Link to file ?]\nfile = missing.htm\n"),
                         dir.path());
    DialogRunner runner;
    runner.setAnswers(&engine);
    // The colour is read from its hex value.
    QCOMPARE(commondialogs::pickColour(runner, nullptr, Qt::black, "Pick"), std::optional<QColor>(QColor(0x12, 0xab, 0x34)));
    QCOMPARE(commondialogs::pickColour(runner, nullptr, Qt::black, "Pick"), std::nullopt);
    const QString filter = QStringLiteral("All Web Documents (*.htm,*.html)|*.htm;*.html|All Files (*.*)|*.*");
    // A file that exists is returned as a full path with native separators.
    QCOMPARE(commondialogs::openFileName(runner, nullptr, "Link to file ?", dir.path(), filter),
             QDir::toNativeSeparators(dir.filePath("page.htm")));
    QVERIFY(!engine.failed());
    // A missing file gives an empty name and a report with its full path.
    QCOMPARE(commondialogs::openFileName(runner, nullptr, "Link to file ?", dir.path(), filter), QString());
    QCOMPARE(engine.reports(), QStringList{"no such file: " + dir.filePath("missing.htm")});
    // The dialog lists the filter text's own descriptions and filters by the
    // patterns after them.
    QStringList filters;
    bool detailsHidden = false;
    // With answers off, the script inspects the real file dialog and cancels it.
    runner.setAnswers(nullptr);
    runner.setScript([&](QDialog &d) {
        auto &files = static_cast<QFileDialog &>(d);
        filters = files.nameFilters();
        detailsHidden = files.testOption(QFileDialog::HideNameFilterDetails);
        return int(QDialog::Rejected);
    });
    QCOMPARE(commondialogs::openFileName(runner, nullptr, "Link to file ?", dir.path(), filter), QString());
    // Each description keeps its own text, followed by Qt's list of patterns; "*.*" becomes "*".
    QCOMPARE(filters, (QStringList{"All Web Documents (*.htm,*.html) (*.htm *.html)", "All Files (*.*) (*)"}));
    QVERIFY(detailsHidden);
}

void TestAnswers::batchRunAnswersBoxesAndDialogs()
{
    QTemporaryDir dir;
    // Three lines, in the order b, c, a.
    QVERIFY(testsupport::writeAll(dir.filePath("page.htm"), "b\r\nc\r\na"));
    // The first SORT runs with nothing selected and shows a message box; EMAIL? asks for an
    // address; the second SORT opens the sort dialog on the whole page.
    QVERIFY(testsupport::writeAll(dir.filePath("m.qms"),
                                  "SORT\r\nEMAIL?\r\nSELECTALL\r\nSORT\r\nSAVECURRENTPAD\r\n"));
    QVERIFY(testsupport::writeAll(dir.filePath("answers.txt"),
                                  "[Vornic HTML 97]\npress = OK\n"
                                  "[E-Mail Address ?]\nvalue = me@example.org\npress = OK\n"
                                  "[Sort Selected Lines]\nDescending = on\npress = Done\n"));
    const auto run = batchsupport::runBatch(dir.path(), {"m.qms", "--answers", "answers.txt", "page.htm"});
    // In batch mode the message box text goes to the error output.
    QCOMPARE(run.errors, QStringLiteral("No Selected Lines\n"));
    QCOMPARE(run.exitCode, 0);
    // The link went in at the caret, then the lines were sorted descending.
    QCOMPARE(testsupport::readAll(dir.filePath("page.htm")),
             QByteArray("c\r\na\r\n<a href=\"mailto:me@example.org\">me@example.org</a>b\r\n"));
}

void TestAnswers::batchRunNamesFieldsAsTheWindowShowsThem()
{
    // The URL list by the title of its frame, the start and closing tags by
    // the words before the colons of "Start Tag : <xxx>" and "Closing Tag : </xxx>".
    QTemporaryDir dir;
    QVERIFY(QDir().mkpath(dir.filePath("home")));
    // A count line, then each URL followed by its title.
    QVERIFY(testsupport::writeAll(dir.filePath("home/urls.dat"), " 1 \r\na.htm\r\nA\r\nb.htm\r\nB\r\n"));
    QVERIFY(testsupport::writeAll(dir.filePath("m.qms"), "URLMANAGER\r\nCUSTOMTAGS\r\n"));
    // "Stored URL`s" is the frame title around the URL list, and "a.htm ( A )" is the line the
    // list shows for it.
    QVERIFY(testsupport::writeAll(dir.filePath("answers.txt"),
                                  "[URL Manager]\nStored URL`s = a.htm ( A )\npress = Delete\n[Are you sure ?]\npress = Yes\n"
                                  "[URL Manager]\npress = Save Changes\n"
                                  "[Custom Tags]\npress = Add A Tag\n"
                                  "[Add A Custom Tag]\nCaption = Big\nStart Tag = <BIG>\nClosing Tag = </BIG>\npress = OK\n"
                                  "[Custom Tags]\npress = OK\n"));
    const auto run = batchsupport::runBatch(dir.path(), {"m.qms", "--answers", "answers.txt"});
    // The delete confirmation text also goes to the error output.
    QCOMPARE(run.errors, QStringLiteral("Delete Selected URL ?\n"));
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(testsupport::readAll(dir.filePath("home/urls.dat")), QByteArray(" 1 \r\nb.htm\r\nB\r\n\r\n\r\n"));
    // The new tag is written to Custom.tgs in the program's home folder.
    QCOMPARE(testsupport::readAll(dir.filePath("home/Custom.tgs")), QByteArray(" 1 \r\nBig\r\n\r\n<BIG>\r\n</BIG>\r\n"));
}

void TestAnswers::batchRunReportsWrongAndMissingAnswers_data()
{
    QTest::addColumn<QByteArray>("answers");
    QTest::addColumn<QString>("report");
    QTest::newRow("wrong name") << QByteArray("[E-Mail Address ?]\nAddress = x\npress = OK\n")
                                << "answers: line 2: an input box takes only \"value\" and \"press\"\n";
    // With no answers at all, the first input box finds no block.
    QTest::newRow("missing block") << QByteArray() << "answers: no block for the input box \"E-Mail Address ?\"\n";
    // The "[Base]" block is never reached by any window, so it is reported as unused.
    QTest::newRow("unused block") << QByteArray("[E-Mail Address ?]\nvalue = x\n[Base]\npress = Done\n")
                                  << "answers: the block for \"Base\" (line 3) was not used\n";
}

void TestAnswers::batchRunReportsWrongAndMissingAnswers()
{
    QFETCH(QByteArray, answers);
    QFETCH(QString, report);
    QTemporaryDir dir;
    QVERIFY(testsupport::writeAll(dir.filePath("m.qms"), "EMAIL?\r\n"));
    QVERIFY(testsupport::writeAll(dir.filePath("answers.txt"), answers));
    const auto run = batchsupport::runBatch(dir.path(), {"m.qms", "--answers", "answers.txt"});
    // Any answers fault makes the batch run exit with 1.
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.errors, report);
}

// QTEST_MAIN builds the application object and runs every private slot in turn.
QTEST_MAIN(TestAnswers)
#include "tst_answers.moc"
