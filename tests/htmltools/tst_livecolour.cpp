// Colour as you type: after any edit the pane shows what a fresh colour text
// of the whole page shows, without marking the document changed or adding to
// its undo history; plain colour text holds until the next edit.
#include "../testsupport.h"
#include "shownformat.h"

#include "htmltools/colourrunner.h"
#include "htmltools/livecolour.h"
#include "options/editingaidsettings.h"
#include "shell/application.h"

#include <QTextBlock>
#include <QTextLayout>
#include <QtTest>

namespace {

/// Colour and styles at each character, one line of text per character.
QStringList looks(EditorPane *pane)
{
    // Each entry reads "index colour flags", for example "30 #0000ff B". The lists of two panes
    // can then be compared whole and show which character differs.
    QStringList out;
    const QString text = pane->text();
    for (int i = 0; i < text.size(); ++i) {
        // CR and LF are left out, so only the formats of the other characters are compared.
        if (text[i] == u'\r' || text[i] == u'\n')
            continue;
        const QTextCharFormat f = shownFormat(pane, i);
        // "-" stands for no foreground brush at all, so an uncoloured character never matches one
        // set to black.
        const QString colour = f.hasProperty(QTextFormat::ForegroundBrush) ? f.foreground().color().name() : "-";
        out << QStringLiteral("%1 %2 %3%4%5")
                   .arg(i)
                   .arg(colour)
                   .arg(f.fontWeight() == QFont::Bold ? "B" : "")
                   .arg(f.fontItalic() ? "I" : "")
                   .arg(f.fontUnderline() ? "U" : "");
    }
    return out;
}

// Uses CR LF line ends, a comment, quoted attribute values, quotes in plain text and lower-case
// tags, so that edits can break each of these.
const QString Page = QStringLiteral("<HTML><HEAD><TITLE>t</TITLE></HEAD>\r\n"
                                    "<BODY BGCOLOR=\"#FFFFFF\">\r\n"
                                    "<P ALIGN=\"LEFT\">one <B>two</B> three</P>\r\n"
                                    "<!-- a note -->\r\n"
                                    "<A HREF=\"x.htm\">link</A> and \"quoted\" text\r\n"
                                    "<I>four</I> <U>five</U> <b>six</b>\r\n"
                                    "</BODY></HTML>");

}  // namespace

class TestLiveColour : public QObject
{
    Q_OBJECT
private slots:
    // The user store is cleared before the application is built, so the colour-as-you-type option
    // starts off; followsTheOption depends on this.
    void init()
    {
        testsupport::clearUserStore();
        m_app = testsupport::makeApp();
    }
    void cleanup() { m_app.reset(); }
    void editsShowWhatColourTextShows_data();
    void editsShowWhatColourTextShows();
    void neitherModifiedNorUndone();
    void plainUntilTheNextEdit();
    void followsTheOption();

private:
    // Each test gets its own application, and cleanup destroys it.
    std::unique_ptr<Application> m_app;
};

void TestLiveColour::editsShowWhatColourTextShows_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("at");       // the edit starts before the first occurrence of this
    QTest::addColumn<int>("remove");       // characters selected there and replaced
    QTest::addColumn<QString>("typed");    // "\n" is Enter
    QTest::addColumn<bool>("smart");

    // Each row gives a page, an anchor, how many characters to replace there, what to type, and
    // whether smart colour or plain colour text is the reference.
    QTest::newRow("comment opened") << Page << "<P ALIGN" << 0 << "<!" << false;
    QTest::newRow("comment closed early") << Page << "a note" << 0 << ">" << false;
    QTest::newRow("comment taken away") << Page << "<!--" << 2 << "" << false;
    QTest::newRow("unclosed quote") << Page << "one" << 0 << "\"" << false;
    // The link's closing quote is taken out of the page first, and a quote is then typed before
    // "link", past the ">".
    QTest::newRow("quote closed again") << QString(Page).replace("\"x.htm\"", "\"x.htm") << "link" << 0 << "\""
                                        << false;
    QTest::newRow("quote removed") << Page << "\"#FFFFFF\"" << 1 << "" << false;
    // The tag opened on the first line stays open over the next two lines until ">" is typed, so
    // the colours on lines below the edit must change.
    QTest::newRow("tag closed lines below") << QStringLiteral("<A HREF=x\r\nline\r\nmore\r\n<B>b</B> \"q\"") << "\r\nline"
                                            << 0 << ">" << false;
    QTest::newRow("tag opened without end") << Page << "two" << 0 << "<X" << false;
    // Selects "</HTML>" (7 characters) and types it back with "<" added, which leaves a lone "<"
    // as the last character.
    QTest::newRow("lone < at the end") << Page << "</HTML>" << 7 << "</HTML><" << false;
    QTest::newRow("stray > after the last tag") << QStringLiteral("<P>a</P>\r\nb > c") << "c" << 0 << ">" << false;
    QTest::newRow("line break inside a tag") << Page << "HREF" << 0 << "\n" << false;
    QTest::newRow("lines joined") << Page << "\r\n<!--" << 2 << " " << false;
    // 40 characters from "<!--" cover the whole 17-character comment line with its CR LF and 23
    // characters of the next line, up to "</A". Typing "x" leaves "x>" at the start of that line.
    QTest::newRow("lines cut out") << Page << "<!--" << 40 << "x" << false;
    // "<HTML>" is at offset 0 and the count is the page length, so the whole page is replaced by
    // an unclosed tag with an open quote.
    QTest::newRow("everything replaced") << Page << "<HTML>" << int(Page.size()) << "<P \"a" << false;
    // With smart set, the reference document is coloured by smartColour instead of COLTEXT, and
    // bold, italic and underline must match as well.
    QTest::newRow("bold opened") << Page << "one" << 0 << "<b>" << true;
    QTest::newRow("bold closed early") << Page << "three" << 0 << "</B>" << true;
    QTest::newRow("italic taken away") << Page << "<I>" << 1 << "" << true;
    QTest::newRow("underline added at the end") << Page << "</BODY>" << 0 << "<U>x</U>" << true;
    // Each tag is 14 to 16 characters long depending on the digits (10×14 + 90×15 + 600×16 =
    // 11090), so the line runs to about eleven thousand characters.
    QString longLine = QStringLiteral("<P>");
    for (int i = 0; i < 700; ++i)
        longLine += QStringLiteral("<I a=\"%1\">w</I>").arg(i);
    // The anchor is the start of the 351st tag, so the quote is typed between two tags in the
    // middle of the long line.
    QTest::newRow("long line in chunks") << QStringLiteral("<P>start\r\n") + longLine + QStringLiteral("\r\nend")
                                         << "<I a=\"350" << 0 << "\"" << false;
}

// Edits a pane while live colour runs, then loads the edited text into a new document, colours it
// with the command, and compares the two panes character by character.
void TestLiveColour::editsShowWhatColourTextShows()
{
    QFETCH(QString, text);
    QFETCH(QString, at);
    QFETCH(int, remove);
    QFETCH(QString, typed);
    QFETCH(bool, smart);
    m_app->state().settings.smartColour = smart;
    // Both documents are shown maximised in a main window of the same size, so their panes are
    // laid out alike before the formats are read.
    m_app->mainWindow()->resize(1600, 1200);
    DocumentWindow *doc = testsupport::newDocumentWithText(*m_app, text);
    doc->parentWidget()->showMaximized();
    EditorPane *pane = doc->currentPane();
    // Live colour is started before the edit, so the edit itself triggers the recolouring being
    // checked.
    LiveColour::of(pane, m_app->state().settings)->start();
    pane->setFocus();
    const int offset = int(text.indexOf(at));
    // Fails the row if its anchor is not in the text, instead of editing at offset -1.
    QVERIFY(offset >= 0);
    pane->select(offset, remove);
    // With nothing to type, Delete removes the selection; every such row selects at least one
    // character.
    if (typed.isEmpty())
        QTest::keyClick(pane, Qt::Key_Delete);
    for (const QString &piece : typed.split(u'\n')) {
        if (&piece != &typed.split(u'\n').constFirst())
            QTest::keyClick(pane, Qt::Key_Return);
        QTest::keyClicks(pane, piece);
    }
    // Lets any work queued by the key presses finish before the edited text is read.
    QCoreApplication::processEvents();
    const QString edited = pane->text();
    // Makes sure the edit really changed the text, so the row tests something.
    QVERIFY(edited != text);

    DocumentWindow *fresh = testsupport::newDocumentWithText(*m_app, edited);
    fresh->parentWidget()->showMaximized();
    if (smart)
        m_app->colourRunner().smartColour();
    else
        m_app->runCommand(QStringLiteral("COLTEXT"));
    QCoreApplication::processEvents();
    m_app->activateDocument(doc);
    QCoreApplication::processEvents();
    // The fresh document was coloured once from scratch, so any difference shows where live colour
    // fell behind.
    QCOMPARE(looks(pane), looks(fresh->currentPane()));
}

// Live colour must neither mark the document changed nor add undo steps, both when it starts and
// after each edit.
void TestLiveColour::neitherModifiedNorUndone()
{
    DocumentWindow *doc = testsupport::newDocumentWithText(*m_app, Page);
    EditorPane *pane = doc->currentPane();
    pane->setFocus();
    // Typing "ab" first leaves some undo steps, so the count checked after start is not trivially
    // zero.
    pane->setSelStart(3);
    QTest::keyClicks(pane, QStringLiteral("ab"));
    doc->clearModified();
    const int steps = pane->document()->availableUndoSteps();
    LiveColour::of(pane, m_app->state().settings)->start();
    QVERIFY(!doc->isModified());
    QCOMPARE(pane->document()->availableUndoSteps(), steps);
    // A typed quote must still mark the document modified; only the colouring is kept out of the
    // modified flag.
    QTest::keyClicks(pane, QStringLiteral("\""));
    QVERIFY(doc->isModified());
    // Undoing every step must bring back the exact page, with colours that match that page: plain
    // text black, tag names blue.
    while (pane->document()->isUndoAvailable())
        pane->undo();
    QCOMPARE(pane->text(), Page);
    QCOMPARE(shownFormat(pane, int(Page.indexOf("one"))).foreground().color(), QColor(0, 0, 0));
    QCOMPARE(shownFormat(pane, int(Page.indexOf("BODY"))).foreground().color(), QColor(0, 0, 255));
}

// PLAINTEXT turns the tags black, and they stay black until the next key press colours the page
// again.
void TestLiveColour::plainUntilTheNextEdit()
{
    DocumentWindow *doc = testsupport::newDocumentWithText(*m_app, Page);
    EditorPane *pane = doc->currentPane();
    LiveColour::of(pane, m_app->state().settings)->start();
    const int body = int(Page.indexOf("BODY"));
    QCOMPARE(shownFormat(pane, body).foreground().color(), QColor(0, 0, 255));
    m_app->runCommand(QStringLiteral("PLAINTEXT"));
    QCOMPARE(shownFormat(pane, body).foreground().color(), QColor(0, 0, 0));
    pane->setFocus();
    pane->moveCursor(QTextCursor::End);
    // One space typed at the end is enough to recolour a tag on an earlier line.
    QTest::keyClicks(pane, QStringLiteral(" "));
    QCOMPARE(shownFormat(pane, body).foreground().color(), QColor(0, 0, 255));
}

void TestLiveColour::followsTheOption()
{
    // Off by default: a new page shows plain; turned on, the open pages colour
    // and the setting is kept per user, not in the settings file.
    DocumentWindow *doc = testsupport::newDocumentWithText(*m_app, Page);
    EditorPane *pane = doc->currentPane();
    const int body = int(Page.indexOf("BODY"));
    // A new page has no foreground brush at all, not just a black one.
    QVERIFY(!shownFormat(pane, body).hasProperty(QTextFormat::ForegroundBrush));
    auto &aids = m_app->state().part<EditingAidSettings>();
    QVERIFY(!aids.colourAsYouType);
    aids.colourAsYouType = true;
    // change() applies the option to panes already open, which the next check reads without any
    // edit.
    aids.change(m_app->userStore());
    QCOMPARE(shownFormat(pane, body).foreground().color(), QColor(0, 0, 255));
    // A separate settings object is loaded from the user store to show the option was written
    // there.
    EditingAidSettings stored;
    stored.load(m_app->userStore());
    QVERIFY(stored.colourAsYouType);
    DocumentWindow *second = testsupport::newDocumentWithText(*m_app, Page);
    QCOMPARE(shownFormat(second->currentPane(), body).foreground().color(), QColor(0, 0, 255));
    // The option is turned off and the store cleared again, so later tests start with plain pages.
    aids.colourAsYouType = false;
    aids.change(m_app->userStore());
    testsupport::clearUserStore();
}

QTEST_MAIN(TestLiveColour)
#include "tst_livecolour.moc"
