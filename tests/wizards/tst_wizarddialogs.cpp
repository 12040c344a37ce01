/*
 * Tests the wizard dialogs by driving them through an AnswersEngine, whose text blocks are headed
 * by a window title and set fields by label or press buttons with "press = ...". init gives each
 * test a fresh Application holding one empty document, and cleanup drops both. Most tests go
 * through runAnswered, which puts one engine on both the dialog and message services, runs a
 * command and returns the engine's reports, so an empty list means the answers fit the windows
 * that opened. The two batch tests run a macro file with an --answers file in a separate run and
 * check the saved page or the error text.
 */
#include "../batchsupport.h"
#include "../testsupport.h"

#include "htmltools/colourcodedialog.h"
#include "platform/answersengine.h"
#include "shell/helpwindow.h"
#include "dialogs/urllist.h"
#include "dialogs/urlwizard.h"
#include "dialogs/wizarddialog.h"

#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QtTest>

// QtTest runs each private slot as a test, calling init before it and cleanup after it, so no test
// sees another's document or settings.
class TestWizardDialogs : public QObject
{
    Q_OBJECT
private slots:
    // Builds a new application and a document with empty text, so inserted markup can be compared
    // exactly.
    void init();
    // Clears the non-owning document pointer before the application that owns the window is
    // destroyed.
    void cleanup();

    void cancelAsksOnlyAfterAnEdit();
    void okNormalisesTheResult();
    void linkWizard_data();
    void linkWizard();
    void urlWizardFields();
    void anchorCommand_data();
    void anchorCommand();
    void baseFromStoredUrl();
    void colourCode_data();
    void colourCode();
    void editSelectedColour_data();
    void editSelectedColour();
    void timeDate();
    void helpButton();

    void batchRunFillsAPage();
    void batchRunReportsAWrongAnswer();

private:
    /// Runs \a command with its windows answered from \a answers; the reports of the engine.
    QStringList runAnswered(const QString &command, const QString &answers);

    // Owns the whole application under test; it is rebuilt for every test.
    std::unique_ptr<Application> m_app;
    // Borrowed from m_app; it is valid only between init and cleanup.
    DocumentWindow *m_doc = nullptr;
};

namespace {
/// A wizard with a cancel question, as the table or form wizards have.
class QuestionWizard : public WizardDialog
{
public:
    // Builds a name field whose label is its buddy, an OK button that finishes with paragraph
    // markup, and the base class's cancel and help buttons. The text set before finishLoad does
    // not count as an edit, so a Cancel with no edit closes without asking the cancel question.
    explicit QuestionWizard(ActionEnv &env)
        : WizardDialog(env, {.caption = "Test Wizard", .objectName = "testwiz", .cancelQuestion = "Quit Test Wizard ?"},
                       nullptr)
    {
        name = new QLineEdit(this);
        auto *label = new QLabel(QStringLiteral("&Name :"), this);
        label->setBuddy(name);
        QPushButton *ok = makeButton(QStringLiteral("&OK"), "cmdOK");
        // The markup is written in upper case; okNormalisesTheResult shows that finishWith
        // rewrites tag and attribute names to the tag-case setting but keeps the value "X" and the
        // typed text.
        connect(ok, &QPushButton::clicked, this, [this] { finishWith("<P CLASS=\"X\">" + name->text() + "</P>"); });
        auto *layout = new QVBoxLayout(this);
        // Every widget is parented to the dialog, which deletes them with it.
        for (QWidget *w : std::initializer_list<QWidget *>{label, name, ok, makeCancelButton(), makeHelpButton()})
            layout->addWidget(w);
        name->setText(QStringLiteral("start"));  // filled during load: not a change
        finishLoad();
    }
    QLineEdit *name;
};

// Parses answer text into blocks; on a parse error it logs the message and returns an empty list,
// so the engine then has no answers for any window.
QList<answersfile::Block> blocks(const QString &text)
{
    QString error;
    const auto parsed = answersfile::parse(text, &error);
    if (!parsed)
        qWarning() << error;
    return parsed.value_or(QList<answersfile::Block>{});
}
}  // namespace

void TestWizardDialogs::init()
{
    m_app = testsupport::makeApp();
    m_doc = testsupport::newDocumentWithText(*m_app, QString());
}

void TestWizardDialogs::cleanup()
{
    m_doc = nullptr;
    m_app.reset();
}

// The engine is local, so both services are unset before returning; otherwise they would keep a
// pointer to a destroyed engine. The result of finish is not checked here; problems show up in the
// returned reports.
QStringList TestWizardDialogs::runAnswered(const QString &command, const QString &answers)
{
    AnswersEngine engine(blocks(answers), QStringLiteral(VORNIC_FIXTURES));
    m_app->dialogs().setAnswers(&engine);
    m_app->messages().setAnswers(&engine);
    m_app->runCommand(command);
    engine.finish();
    m_app->dialogs().setAnswers(nullptr);
    m_app->messages().setAnswers(nullptr);
    return engine.reports();
}

// First run: Cancel with no edit closes at once, and no message or result is produced. Second run:
// after an edit, each Cancel asks "Quit Test Wizard ?" titled "Are you sure ?". No keeps the
// wizard open with the edit in place, and Yes on the second ask closes it, so two messages are
// shown.
void TestWizardDialogs::cancelAsksOnlyAfterAnEdit()
{
    AppState &state = m_app->state();
    state.wizardResult = QStringLiteral("old");
    {
        // The inner scope destroys the first engine and wizard before the second engine is
        // installed.
        AnswersEngine engine(blocks("[Test Wizard]\npress = Cancel\n"));
        m_app->dialogs().setAnswers(&engine);
        m_app->messages().setAnswers(&engine);
        QuestionWizard wizard(m_app->env());
        QCOMPARE(m_app->dialogs().run(wizard), int(QDialog::Rejected));
        QVERIFY(engine.finish());
        QCOMPARE(m_app->messages().shown().size(), 0);
        QCOMPARE(wizard.result(), std::nullopt);
    }
    AnswersEngine engine(blocks("[Test Wizard]\nName = edited\npress = Cancel\n[Are you sure ?]\npress = No\n"
                                "[Test Wizard]\npress = Cancel\n[Are you sure ?]\npress = Yes\n"));
    m_app->dialogs().setAnswers(&engine);
    m_app->messages().setAnswers(&engine);
    QuestionWizard wizard(m_app->env());
    QCOMPARE(m_app->dialogs().run(wizard), int(QDialog::Rejected));
    QVERIFY(engine.finish());
    QCOMPARE(m_app->messages().shownTexts(), (QStringList{"Quit Test Wizard ?", "Quit Test Wizard ?"}));
    QCOMPARE(m_app->messages().shown().first().title, QStringLiteral("Are you sure ?"));
    QCOMPARE(wizard.name->text(), QStringLiteral("edited"));  // No kept the field as it was
    QCOMPARE(wizard.result(), std::nullopt);
    // The command that opens a wizard writes the shared slot, never the wizard.
    QCOMPARE(state.wizardResult, QStringLiteral("old"));
    m_app->dialogs().setAnswers(nullptr);
    m_app->messages().setAnswers(nullptr);
}

// With uppercaseTags off, OK turns the wizard's "<P CLASS=\"X\">" into lower-case names while "X"
// and "Hi" stay as typed.
void TestWizardDialogs::okNormalisesTheResult()
{
    AnswersEngine engine(blocks("[Test Wizard]\nName = Hi\npress = OK\n"));
    m_app->dialogs().setAnswers(&engine);
    m_app->state().settings.uppercaseTags = false;
    QuestionWizard wizard(m_app->env());
    QCOMPARE(m_app->dialogs().run(wizard), int(QDialog::Accepted));
    QCOMPARE(wizard.result(), std::optional<QString>(QStringLiteral("<p class=\"X\">Hi</p>")));
    m_app->dialogs().setAnswers(nullptr);
}

// Square brackets in page only mark the selected word; the test strips them before selecting
// "Home". Rows cover upper case, a preview before OK, Cancel, Quick (an empty link), picking a
// local anchor, the anchor that is picked alone when it is the only one, building the address in
// the URL wizard, and browsing to a file.
void TestWizardDialogs::linkWizard_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("uppercase");
    QTest::addColumn<QString>("answers");
    QTest::addColumn<QString>("result");
    QTest::newRow("selection as text, upper case")
        << "[Home]" << true << "[Link Wizard]\nURL Destination (HREF) = page.htm\npress = OK\n"
        << "<A HREF=\"page.htm\">Home</A>";
    QTest::newRow("preview, then OK builds again")
        << "[Home]" << false
        << "[Link Wizard]\nURL Destination (HREF) = a.htm\nTarget = _top\nName = n\npress = Preview\n"
           "[Code Preview]\npress = CLOSE\n[Link Wizard]\npress = OK\n"
        << "<a href=\"a.htm\" target=\"_top\" name=\"n\">Home</a>";
    QTest::newRow("cancel inserts nothing") << "[Home]" << false << "[Link Wizard]\npress = Cancel\n" << "Home";
    // Quick gives an empty link in place of the selection, so the word "Home" is not part of the
    // expected text.
    QTest::newRow("quick") << "[Home]" << false << "[Link Wizard]\npress = Quick\n" << "<a href=\"\"></a>";
    QTest::newRow("local anchor, names as written")
        << "<a name=\"top\"></a>[Home]<A NAME=\"End\"></A>" << false
        << "[Link Wizard]\npress = Anchor\n[Choose A Local Anchor]\nAnchors = #top\npress = OK\n"
           "[Link Wizard]\npress = OK\n"
        << "<a href=\"#top\">Home</a>";
    // Only one anchor exists, so OK in the chooser takes "#only" with no selection answer.
    QTest::newRow("the only anchor is taken without a click")
        << "<a name=\"only\"></a>[Home]" << false
        << "[Link Wizard]\npress = Anchor\n[Choose A Local Anchor]\npress = OK\n[Link Wizard]\npress = OK\n"
        << "<a href=\"#only\">Home</a>";
    QTest::newRow("URL button") << "[Home]" << false
                                << "[Link Wizard]\npress = URL\n[URL Wizard]\nResource Type = http://\n"
                                   "Server = x.org\nDir = /docs\nFile = a.htm\npress = OK\n[Link Wizard]\npress = OK\n"
                                << "<a href=\"http://x.org/docs/a.htm\">Home</a>";
    // With localFileReference set to 1, the browsed "web/about.html" is written as the file name
    // alone.
    QTest::newRow("browse a page") << "[Home]" << false
                                   << "[Link Wizard]\npress = Browse\n[Link to file ?]\nfile = web/about.html\n"
                                      "[Link Wizard]\npress = OK\n"
                                   << "<a href=\"about.html\">Home</a>";
}

void TestWizardDialogs::linkWizard()
{
    QFETCH(QString, page);
    QFETCH(bool, uppercase);
    QFETCH(QString, answers);
    QFETCH(QString, result);
    m_app->state().settings.uppercaseTags = uppercase;
    m_app->state().settings.localFileReference = 1;  // file name only
    // remove changes the fetched copy, which then becomes the pane text.
    m_doc->currentPane()->setText(page.remove(u'[').remove(u']'));
    const qsizetype at = m_doc->currentPane()->text().indexOf(QLatin1String("Home"));
    // "Home" is 4 characters long, which is the selection length.
    m_doc->currentPane()->select(int(at), 4);
    QCOMPARE(runAnswered(QStringLiteral("WIZARD}LINK"), answers), QStringList{});
    // contains rather than equality, because the surrounding text, such as the anchors in the
    // local-anchor rows, stays in the pane.
    QVERIFY(m_doc->currentPane()->text().contains(result));
}

// Checks two field rules directly, then three inserts at the caret: a mailto address, an address
// with the page's only anchor appended as written ("#TOP"), and a free URL inserted unchanged.
void TestWizardDialogs::urlWizardFields()
{
    UrlWizard wizard(m_app->env());
    auto field = [&](const char *name) { return wizard.findChild<QLineEdit *>(QLatin1String(name)); };
    field("Text3")->setText(QStringLiteral("/docs"));
    // Setting "/docs" leaves "docs" in Text3, and Text6 shows the same text.
    QCOMPARE(field("Text3")->text(), QStringLiteral("docs"));  // the field loses its leading "/"
    QCOMPARE(field("Text6")->text(), QStringLiteral("docs"));

    QCOMPARE(runAnswered(QStringLiteral("WIZARD}URL"),
                         "[URL Wizard]\nResource Type = mailto:\nE-Mail = me@x.org\npress = OK\n"),
             QStringList{});
    QCOMPARE(m_doc->currentPane()->text(), QStringLiteral("mailto:me@x.org"));

    // The caret is at 0, so the inserted address lands before the existing anchor tag, as
    // startsWith checks.
    m_doc->currentPane()->setText(QStringLiteral("<A NAME=\"TOP\"></A>"));
    m_doc->currentPane()->select(0, 0);
    QCOMPARE(runAnswered(QStringLiteral("WIZARD}URL"),
                         "[URL Wizard]\nResource Type = http://\nServer = h\nFile = a.htm\npress = Local\n"
                         "[Choose A Local Anchor]\npress = OK\n[URL Wizard]\npress = OK\n"),
             QStringList{});
    QVERIFY(m_doc->currentPane()->text().startsWith(QLatin1String("http://h/a.htm#TOP<A NAME")));
    // Not case-normalised, inserted unchanged.
    QCOMPARE(runAnswered(QStringLiteral("WIZARD}URL"), "[URL Wizard]\nURL = <B>x</B>\npress = OK\n"), QStringList{});
    QVERIFY(m_doc->currentPane()->text().contains(QLatin1String("<B>x</B>")));
}

// The "|" marks where the caret sits. Each accepted anchor is inserted before it with its name
// upper-cased whatever the tag case; Cancel leaves "|" alone.
void TestWizardDialogs::anchorCommand_data()
{
    QTest::addColumn<bool>("uppercase");
    QTest::addColumn<QString>("answers");
    QTest::addColumn<QString>("text");
    QTest::newRow("lower-case tags, upper-case name") << false << "[Insert An Anchor]\nName = top\npress = OK\n"
                                                      << "<a name=\"TOP\"></a>|";
    QTest::newRow("Enter in the name field") << true << "[Insert An Anchor]\nName = x\npress = OK\n"
                                             << "<A NAME=\"X\"></A>|";
    QTest::newRow("cancel") << false << "[Insert An Anchor]\nName = top\npress = Cancel\n" << "|";
}

void TestWizardDialogs::anchorCommand()
{
    QFETCH(bool, uppercase);
    QFETCH(QString, answers);
    QFETCH(QString, text);
    m_app->state().settings.uppercaseTags = uppercase;
    m_doc->currentPane()->setText(QStringLiteral("|"));
    m_doc->currentPane()->select(0, 0);
    QCOMPARE(runAnswered(QStringLiteral("ANCHOR?"), answers), QStringList{});
    QCOMPARE(m_doc->currentPane()->text(), text);
    // Only accepted rows grow the text past one character; the caret then sits just after the
    // anchor, before "|".
    if (text.size() > 1)
        QCOMPARE(m_doc->currentPane()->selStart(), int(text.size()) - 1);  // caret after the anchor
}

// Two stored URLs are offered through the "S" button; "#1" picks the second entry by its "name - (
// url )" label. After a target and a preview, Done writes the base tag into the empty document. A
// second run that types a link but cancels must leave that tag unchanged.
void TestWizardDialogs::baseFromStoredUrl()
{
    UrlList &urls = m_app->state().part<UrlList>();
    urls.highest = 1;
    urls.entries = {UrlEntry{"http://x.org/", "Home"}, UrlEntry{"http://y.org/", "Other"}};
    QCOMPARE(runAnswered(QStringLiteral("ASK}BASE"),
                         "[Base]\npress = S\n[URL ?]\n#1 = Other - ( http://y.org/ )\npress = Done\n"
                         "[Base]\nTarget = _top\npress = Preview\n[Code Preview]\npress = CLOSE\n[Base]\npress = Done\n"),
             QStringList{});
    QCOMPARE(m_doc->currentPane()->text(), QStringLiteral("<base href=\"http://y.org/\" target=\"_top\">"));
    QCOMPARE(runAnswered(QStringLiteral("ASK}BASE"), "[Base]\nLink To = z\npress = Cancel\n"), QStringList{});
    QCOMPARE(m_doc->currentPane()->text(), QStringLiteral("<base href=\"http://y.org/\" target=\"_top\">"));
}

// Sliders give upper-case hex pairs: Red 255 and Blue 15 make FF, 00 and 0F, so "#FF000F". A
// cancelled chooser keeps the slider values (Green 1 gives "#000100"), and Cancel inserts nothing.
void TestWizardDialogs::colourCode_data()
{
    QTest::addColumn<QString>("answers");
    QTest::addColumn<QString>("text");
    QTest::newRow("confirmed at once") << "[Colour Code]\npress = Done\n" << "#000000";
    QTest::newRow("sliders") << "[Colour Code]\nRed = 255\nBlue = 15\npress = Done\n" << "#FF000F";
    QTest::newRow("colour chooser") << "[Colour Code]\npress = Choose a Colour\n[Select Color]\ncolour = #102030\n"
                                       "[Colour Code]\npress = Done\n"
                                    << "#102030";
    QTest::newRow("chooser cancelled") << "[Colour Code]\nGreen = 1\npress = Choose a Colour\n[Select Color]\n"
                                          "press = Cancel\n[Colour Code]\npress = Done\n"
                                       << "#000100";
    QTest::newRow("cancel") << "[Colour Code]\nRed = 9\npress = Cancel\n" << "";
}

void TestWizardDialogs::colourCode()
{
    QFETCH(QString, answers);
    QFETCH(QString, text);
    QCOMPARE(runAnswered(QStringLiteral("COLOURCODE"), answers), QStringList{});
    QCOMPARE(m_doc->currentPane()->text(), text);
}

// The selected code is read and written back: lower case comes back upper case, and a code without
// "#" stays without it. Cancel keeps the original. "#12" is too short, so only a message box opens
// and the text stays the same.
void TestWizardDialogs::editSelectedColour_data()
{
    QTest::addColumn<QString>("selection");
    QTest::addColumn<QString>("answers");
    QTest::addColumn<QString>("text");
    QTest::newRow("unchanged") << "#00EE12" << "[Colour Code]\npress = Done\n" << "a #00EE12 b";
    QTest::newRow("lower case read") << "#ff0000" << "[Colour Code]\nBlue = 1\npress = Done\n" << "a #FF0001 b";
    QTest::newRow("six digits stay six") << "00EE12" << "[Colour Code]\nRed = 255\npress = Done\n" << "a FFEE12 b";
    QTest::newRow("cancel") << "#123456" << "[Colour Code]\nRed = 0\npress = Cancel\n" << "a #123456 b";
    QTest::newRow("not a colour") << "#12" << "[Vornic HTML 97]\npress = OK\n" << "a #12 b";
}

void TestWizardDialogs::editSelectedColour()
{
    QFETCH(QString, selection);
    QFETCH(QString, answers);
    QFETCH(QString, text);
    m_doc->currentPane()->setText("a " + selection + " b");
    // The selection starts at index 2, just after "a ".
    m_doc->currentPane()->select(2, int(selection.size()));
    m_doc->currentPane()->setFocus();
    QCOMPARE(runAnswered(QStringLiteral("EDITCOLOUR"), answers), QStringList{});
    QCOMPARE(m_doc->currentPane()->text(), text);
    // Only the "#12" row shows the message; its exact text, with CRLF breaks, is checked.
    if (selection == QLatin1String("#12"))
        QCOMPARE(m_app->messages().shownTexts().last(),
                 QStringLiteral("No Colour code selected\r\nSelect a colour code first \r\ni.e. select #00EE12 with mouse"));
}

// Cancel inserts nothing; OK inserts today's date in the system locale's short format, which the
// test builds the same way.
void TestWizardDialogs::timeDate()
{
    QCOMPARE(runAnswered(QStringLiteral("TIMEDATE"), "[Date and Time]\npress = Cancel\n"), QStringList{});
    QCOMPARE(m_doc->currentPane()->text(), QString());
    QCOMPARE(runAnswered(QStringLiteral("TIMEDATE"), "[Date and Time]\npress = OK\n"), QStringList{});
    QCOMPARE(m_doc->currentPane()->text(), QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
}

// Without help files, Help shows "No Help File Found!" and leaves the wizard open for a Cancel.
// After the help page is copied in, Help opens the help window at the wizard's own anchor and asks
// nothing.
void TestWizardDialogs::helpButton()
{
    // No help pages in the program folder.
    QCOMPARE(runAnswered(QStringLiteral("WIZARD}LINK"),
                         "[Link Wizard]\npress = Help\n[STOP!]\npress = OK\n[Link Wizard]\npress = Cancel\n"),
             QStringList{});
    QCOMPARE(m_app->messages().shownTexts().last(), QStringLiteral("No Help File Found!"));
    // With them, the wizard's own topic.
    QVERIFY(QDir().mkpath(help::folder(*m_app)));
    QVERIFY(QFile::copy(QStringLiteral(VORNIC_DATA "/help/wizards.html"), help::folder(*m_app) + "wizards.html"));
    QCOMPARE(runAnswered(QStringLiteral("WIZARD}LINK"), "[Link Wizard]\npress = Help\n[Link Wizard]\npress = Cancel\n"),
             QStringList{});
    HelpWindow *help = help::window(*m_app);
    QVERIFY(help);
    QVERIFY(help->browser()->source().toString().endsWith(QLatin1String("wizards.html#link-wizard")));
}

// The macro wraps the whole page, trailing CRLF included, in a link, then moves to a new line
// before each later insert: an upper-cased anchor name, a base with no target, colour 255/128/0 as
// "#FF8000", and the date. It then saves the page. The expected text shows lower-case tags in this
// run.
void TestWizardDialogs::batchRunFillsAPage()
{
    QTemporaryDir dir;
    QVERIFY(testsupport::writeAll(dir.filePath("page.htm"), "<p>Home</p>\r\n"));
    QVERIFY(testsupport::writeAll(dir.filePath("m.qms"),
                                  "SELECTALL\r\nWIZARD}LINK\r\nNEXTLINE\r\nANCHOR?\r\nNEXTLINE\r\nASK}BASE\r\n"
                                  "NEXTLINE\r\nCOLOURCODE\r\nNEXTLINE\r\nTIMEDATE\r\nSAVECURRENTPAD\r\n"));
    QVERIFY(testsupport::writeAll(dir.filePath("answers.txt"),
                                  "[Link Wizard]\nURL Destination (HREF) = index.htm\nTarget = _top\npress = OK\n"
                                  "[Insert An Anchor]\nName = top\npress = OK\n"
                                  "[Base]\nLink To = http://x.org/\npress = Done\n"
                                  "[Colour Code]\nRed = 255\nGreen = 128\npress = Done\n"
                                  "[Date and Time]\npress = OK\n"));
    // The arguments are the macro file, the answers file and the page to open, all relative to the
    // temporary folder.
    const auto run = batchsupport::runBatch(dir.path(), {"m.qms", "--answers", "answers.txt", "page.htm"});
    QCOMPARE(run.errors, QString());
    QCOMPARE(run.exitCode, 0);
    const QString date = QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
    QCOMPARE(QString::fromUtf8(testsupport::readAll(dir.filePath("page.htm"))),
             "<a href=\"index.htm\" target=\"_top\"><p>Home</p>\r\n</a>\r\n<a name=\"TOP\"></a>\r\n"
             "<base href=\"http://x.org/\">\r\n#FF8000\r\n"
                 + date);
}

void TestWizardDialogs::batchRunReportsAWrongAnswer()
{
    QTemporaryDir dir;
    QVERIFY(testsupport::writeAll(dir.filePath("page.htm"), "x"));
    QVERIFY(testsupport::writeAll(dir.filePath("m.qms"), "WIZARD}LINK\r\nANCHOR?\r\nSAVECURRENTPAD\r\n"));
    QVERIFY(testsupport::writeAll(dir.filePath("answers.txt"), "[Link Wizard]\nURL = index.htm\npress = OK\n"));
    const auto run = batchsupport::runBatch(dir.path(), {"m.qms", "--answers", "answers.txt", "page.htm"});
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.errors, QStringLiteral("answers: line 2: \"URL\" in \"Link Wizard\" is a button: use \"press = URL\"\n"
                                        "answers: no block for the window \"Insert An Anchor\"\n"));
    QCOMPARE(testsupport::readAll(dir.filePath("page.htm")), QByteArray("x"));
}

// The class is declared in this .cpp, so its moc output must be included here for Q_OBJECT to
// link.
QTEST_MAIN(TestWizardDialogs)
#include "tst_wizarddialogs.moc"
