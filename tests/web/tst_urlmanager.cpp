/*
 * Exercises the URL list: reading and writing its file, the URL Manager dialog driven by scripted
 * answers, importing links from a page, the URL chooser and the tag editor's stored-URL button.
 * Each test gets a fresh application from init with the list file deleted, and cleanup drops that
 * application. runAnswered parses an answers script and hooks one engine into both the dialog and
 * the message services for a single action. It then unhooks the engine and returns its reports, so
 * an empty list means the script ran as expected. Results are read back from the application
 * state's UrlList part and from the file itself.
 */
#include "../testsupport.h"

#include "platform/answersengine.h"
#include "web/urlactions.h"
#include "dialogs/urlchooserdialog.h"
#include "dialogs/urllist.h"

#include <QtTest>

class TestUrlManager : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void startUpWritesAMissingFile();
    void fileRoundTripsThroughLoadAndSave();
    void managerEditsAndSaves();
    void managerCancelAsks();
    void importOfARealPage();
    void chooserMapsALineToItsEntry();
    void chooserDoneNeedsAUrl();
    void tagEditorStoredUrl();

private:
    QStringList runAnswered(const std::function<void()> &action, const QString &answers);
    // The list file sits in the program folder of the application under test.
    QString urlsFile() const { return m_app->state().programFolder + QStringLiteral("urls.dat"); }

    // Replaced in init and reset in cleanup, so no list state carries over from one test to the
    // next.
    std::unique_ptr<Application> m_app;
};

void TestUrlManager::init()
{
    m_app = testsupport::makeApp();
    // The file is deleted after the application is built, so a list file left by an earlier run is
    // never loaded and startUpWritesAMissingFile sees it missing.
    QFile::remove(urlsFile());
}

void TestUrlManager::cleanup() { m_app.reset(); }

QStringList TestUrlManager::runAnswered(const std::function<void()> &action, const QString &answers)
{
    QString error;
    const auto parsed = answersfile::parse(answers, &error);
    // A script that does not parse comes back as a one-item list holding the parser's error, so
    // the caller's isEmpty check fails without the action running.
    if (!parsed)
        return {error};
    AnswersEngine engine(*parsed, QStringLiteral(VORNIC_FIXTURES));
    // Both services share one engine, so dialog steps and confirmation messages consume a single
    // script in order.
    m_app->dialogs().setAnswers(&engine);
    m_app->messages().setAnswers(&engine);
    action();
    engine.finish();
    // Both services are detached before the local engine is destroyed on return.
    m_app->dialogs().setAnswers(nullptr);
    m_app->messages().setAnswers(nullptr);
    return engine.reports();
}

void TestUrlManager::startUpWritesAMissingFile()
{
    urlactions::loadUrlList(m_app->env());
    // With no file, loading writes a highest index of 0 followed by one free entry, its empty URL
    // line and empty description line, each ended by CRLF.
    QCOMPARE(testsupport::readAll(urlsFile()), QByteArray(" 0 \r\n\r\n\r\n"));
    QCOMPARE(m_app->state().part<UrlList>().highest, 0);
}

void TestUrlManager::fileRoundTripsThroughLoadAndSave()
{
    // Highest index 2 means three entries of two lines each, URL then description. The middle
    // entry is free, the commas stay inside their lines, and the accented description must survive
    // both reading and writing.
    const QByteArray file(" 2 \r\nhttp://x.org/a,b.htm\r\nOne, two\r\n\r\n\r\nnews:c\r\nCafé\r\n");
    QVERIFY(testsupport::writeAll(urlsFile(), file));
    urlactions::loadUrlList(m_app->env());
    QCOMPARE(testsupport::readAll(urlsFile()), file);  // complete: not rewritten
    // Deleting the file first makes the next comparison test what saveUrlList writes from memory
    // rather than what loading left on disk.
    QFile::remove(urlsFile());
    QVERIFY(urlactions::saveUrlList(m_app->env()));
    QCOMPARE(testsupport::readAll(urlsFile()), file);
}

void TestUrlManager::managerEditsAndSaves()
{
    UrlList &urls = m_app->state().part<UrlList>();
    urls.highest = 2;
    // Highest is the last index, so three entries, and the empty middle entry is a free slot.
    urls.entries = {UrlEntry{"a.htm", "A"}, UrlEntry{}, UrlEntry{"c.htm", "C"}};
    // The script adds an entry, edits the description of c.htm, deletes a.htm after a confirmation
    // and saves. Rows are picked by their text in the form URL ( description ).
    QVERIFY(runAnswered([&] { m_app->runCommand(QStringLiteral("URLMANAGER")); },
                        "[URL Manager]\npress = Add A New URL\n"
                        "[Add A URL to URL Manager]\nURL = http://x.org/a,b\nDescription = One, two\npress = Done\n"
                        "[URL Manager]\n#1 = c.htm ( C )\npress = Edit\n"
                        "[Add A URL to URL Manager]\nDescription = See\npress = Done\n"
                        "[URL Manager]\n#1 = a.htm ( A )\npress = Delete\n[Are you sure ?]\npress = Yes\n"
                        "[URL Manager]\npress = Save Changes\n")
                .isEmpty());
    QCOMPARE(urls.highest, 2);
    // After saving, the filled entries come first, c.htm ahead of the added URL, and the free slot
    // is last, while highest stays 2.
    QCOMPARE(urls.entries, (QVector<UrlEntry>{{"c.htm", "See"}, {"http://x.org/a,b", "One, two"}, {}}));
    QCOMPARE(testsupport::readAll(urlsFile()), QByteArray(" 2 \r\nc.htm\r\nSee\r\nhttp://x.org/a,b\r\nOne, two\r\n\r\n\r\n"));

    // Clear All, then save: the highest index stays, every entry is free.
    QVERIFY(runAnswered([&] { m_app->runCommand(QStringLiteral("URLMANAGER")); },
                        "[URL Manager]\npress = Clear All\n[Are you absolutely sure ?]\npress = Yes\n"
                        "[URL Manager]\npress = Save Changes\n")
                .isEmpty());
    // Three free entries write six empty lines under the unchanged count of 2.
    QCOMPARE(testsupport::readAll(urlsFile()), QByteArray(" 2 \r\n\r\n\r\n\r\n\r\n\r\n\r\n"));
}

void TestUrlManager::managerCancelAsks()
{
    UrlList &urls = m_app->state().part<UrlList>();
    urls.entries = {UrlEntry{"a.htm", "A"}};
    // Each Cancel asks for confirmation: No returns to the manager, Yes leaves it and discards the
    // earlier Clear All.
    QVERIFY(runAnswered([&] { m_app->runCommand(QStringLiteral("URLMANAGER")); },
                        "[URL Manager]\npress = Clear All\n[Are you absolutely sure ?]\npress = Yes\n"
                        "[URL Manager]\npress = Cancel\n[Are you sure ?]\npress = No\n"
                        "[URL Manager]\npress = Cancel\n[Are you sure ?]\npress = Yes\n")
                .isEmpty());
    // mid(1) skips the first message shown, leaving one quit prompt for each Cancel.
    QCOMPARE(m_app->messages().shownTexts().mid(1),
             (QStringList{"Quit URL Manager and lose all changes ?", "Quit URL Manager and lose all changes ?"}));
    QCOMPARE(urls.entries, (QVector<UrlEntry>{{"a.htm", "A"}}));  // nothing saved
    // Leaving by Cancel neither changes the in-memory list nor writes a file.
    QVERIFY(!QFile::exists(urlsFile()));
}

void TestUrlManager::importOfARealPage()
{
    // The first import reads a fixture page. The second is cancelled at its file prompt and must
    // add nothing.
    QVERIFY(runAnswered([&] { m_app->runCommand(QStringLiteral("URLMANAGER")); },
                        "[URL Manager]\npress = Import links or bookmarks\n"
                        "[Import a Pages URL`s]\nfile = web/about.html\n"
                        "[URL Manager]\npress = Import links or bookmarks\n[Import a Pages URL`s]\npress = Cancel\n"
                        "[URL Manager]\npress = Save Changes\n")
                .isEmpty());
    const UrlList &urls = m_app->state().part<UrlList>();
    // The page's links fill entries up to index 6. Each entry pairs a link's address with its link
    // text, as the first and last checked entries show.
    QCOMPARE(urls.highest, 6);
    QCOMPARE(urls.entries[1], (UrlEntry{"https://docutils.sourceforge.io/rst.html", "reStructuredText"}));
    QCOMPARE(urls.entries[6], (UrlEntry{"https://github.com/python/cpython/tree/3.11/Misc/ACKS", "Misc/ACKS"}));
}

void TestUrlManager::chooserMapsALineToItsEntry()
{
    UrlList &urls = m_app->state().part<UrlList>();
    urls.highest = 3;
    // Indices 0 and 2 are free. The chooser lists entries as description - ( URL ), and picking
    // the D row must return the URL of entry 3.
    urls.entries = {UrlEntry{}, UrlEntry{"b.htm", "B"}, UrlEntry{}, UrlEntry{"d.htm", "D"}};
    std::optional<QString> picked;
    QVERIFY(runAnswered([&] { picked = UrlChooserDialog::pick(m_app->env(), nullptr); },
                        "[URL ?]\n#1 = D - ( d.htm )\npress = Done\n")
                .isEmpty());
    QCOMPARE(picked, std::optional<QString>(QStringLiteral("d.htm")));
    // Opened from inside another dialog, the chooser leaves the shared result slot to that dialog's command.
    m_app->state().wizardResult = QStringLiteral("before");
    QVERIFY(runAnswered([&] { picked = UrlChooserDialog::pick(m_app->env(), nullptr); }, "[URL ?]\npress = Cancel\n")
                .isEmpty());
    // Cancel yields no value at all, not an empty string.
    QCOMPARE(picked, std::nullopt);
    QCOMPARE(m_app->state().wizardResult, QStringLiteral("before"));
}

void TestUrlManager::chooserDoneNeedsAUrl()
{
    std::optional<QString> picked;
    // Done with an empty URL field does not close the chooser, so the script answers a second URL
    // ? step and the typed URL comes back on the second Done.
    QVERIFY(runAnswered([&] { picked = UrlChooserDialog::pick(m_app->env(), nullptr); },
                        "[URL ?]\npress = Done\n[URL ?]\nURL = http://typed/\npress = Done\n")
                .isEmpty());
    QCOMPARE(picked, std::optional<QString>(QStringLiteral("http://typed/")));
}

void TestUrlManager::tagEditorStoredUrl()
{
    // The document holds one anchor whose HREF has no value.
    DocumentWindow *doc = testsupport::newDocumentWithText(*m_app, QStringLiteral("<A HREF=>x</A>"));
    doc->currentPane()->select(3, 0);
    // STORED URL opens the chooser from inside the tag editor. The typed value already carries its
    // quotes, and Replace tag writes the edited tag back.
    QVERIFY(runAnswered([&] { m_app->runCommand(QStringLiteral("EDITTAG")); },
                        "[Tag Editor]\npress = STORED URL\n[URL ?]\nURL = \"a.htm\"\npress = Done\n"
                        "[Tag Editor]\npress = Replace tag\n")
                .isEmpty());
    // Only the opening tag is rewritten: its name and attribute come out in lower case with the
    // chosen URL after href= and a blank, while the closing tag keeps its case.
    QCOMPARE(doc->currentPane()->text().left(21), QStringLiteral("<a href= \"a.htm\">x</A"));
}

// QTEST_MAIN is used rather than the GUI-less form because these tests drive dialogs.
QTEST_MAIN(TestUrlManager)
#include "tst_urlmanager.moc"
