// The frame wizard, home page wizard, new-document setup and document wizard
// driven as a user fills them in, through the dispatcher.
#include "../testsupport.h"

#include "dialogs/urllist.h"
#include "wizards/colourschemes.h"
#include "wizards/documentwizard.h"
#include "wizards/framewizard.h"
#include "wizards/homepagewizard.h"
#include "wizards/newdocumentsetup.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QtTest>

// Each test drives the wizards in a running application through a dialog script, which takes the
// dialog's place when it opens and returns its result.
class TestWholePageWizards : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void frameWizardOpensNewframe();
    void frameCancelAfterAnEditAsks();
    void homePageFromTemplate();
    void homePageUnreadableTemplate();
    void newSetupOk();
    void newSetupBlankAndCancel();
    void documentWizardRewritesInOneUndoStep();
    void documentWizardSchemes();

private:
    // Created afresh in init and dropped in cleanup, so no test sees another's documents or
    // settings.
    std::unique_ptr<Application> m_app;
};

namespace {
// Finds a dialog's widget by object name. When none matches it logs a warning naming it and
// returns null.
template <typename T>
T *child(QDialog &d, const char *name)
{
    T *w = d.findChild<T *>(QString::fromLatin1(name));
    if (!w)
        qWarning("no child %s", name);
    return w;
}

QPushButton *button(QDialog &d, const char *name) { return child<QPushButton>(d, name); }

// Returns the first open document whose window title contains the caption, or null when none does.
DocumentWindow *documentCaptioned(Application &app, const QString &caption)
{
    for (DocumentWindow *doc : app.openDocuments())
        if (doc->windowTitle().contains(caption))
            return doc;
    return nullptr;
}
}  // namespace

// Upper-case tags are set so every expected page below is written in upper case.
void TestWholePageWizards::init()
{
    m_app = testsupport::makeApp();
    m_app->state().settings.uppercaseTags = true;
}

// The scripts capture each test's locals by reference, so the script is cleared before the
// application is dropped.
void TestWholePageWizards::cleanup()
{
    m_app->dialogs().clearScript();
    m_app.reset();
}

// Two stored URLs, one external and one local, should fill each frame's URL list.
void TestWholePageWizards::frameWizardOpensNewframe()
{
    m_app->state().part<UrlList>().highest = 1;
    m_app->state().part<UrlList>().entries = {UrlEntry{QStringLiteral("http://a.example/"), QStringLiteral("A")},
                                      UrlEntry{QStringLiteral("b.htm"), QStringLiteral("B")}};
    bool rowsFollowLayout = false;
    // The checks inside the script are gathered into one flag, because they can only run while the
    // dialog is open. The flag is tested after the command returns.
    m_app->dialogs().setScript([&](QDialog &d) {
        auto &w = static_cast<FrameWizard &>(d);
        child<QLineEdit>(d, "Text1")->setText(QStringLiteral("Two Frames"));
        auto *url2 = child<QComboBox>(d, "Combo2");
        // The URL lists hold the stored URLs; rows #3 to #5 are hidden for layout 11.
        rowsFollowLayout = url2->count() == 2 && child<QComboBox>(d, "Combo3")->isHidden();
        // Layout 8 shows row #5, and layout 9 hides it again and reports 9 as the chosen layout.
        child<QAbstractButton>(d, "Layout8")->click();
        rowsFollowLayout = rowsFollowLayout && !child<QComboBox>(d, "Combo5")->isHidden();
        child<QAbstractButton>(d, "Layout9")->click();
        rowsFollowLayout = rowsFollowLayout && child<QComboBox>(d, "Combo5")->isHidden() && w.layout() == 9;
        child<QComboBox>(d, "Combo1")->setEditText(QStringLiteral("main.htm"));
        // Index 0 picks the first stored URL. In the result that URL comes first, and main.htm,
        // with its scrolling "NO", comes second.
        url2->setCurrentIndex(0);
        child<QComboBox>(d, "Combo6")->setEditText(QStringLiteral("NO"));
        button(d, "cmdOK")->click();
        return d.result();
    });
    m_app->runCommand(QStringLiteral("WIZARD}FRAME"));
    QVERIFY(rowsFollowLayout);
    DocumentWindow *doc = documentCaptioned(*m_app, QStringLiteral("Newframe.htm"));
    QVERIFY(doc);
    const QString text = doc->currentPane()->text();
    QVERIFY(text.startsWith(QLatin1String("<HTML>\r\n<HEAD>\r\n<TITLE>Two Frames</TITLE>")));
    QVERIFY(text.contains(QLatin1String("<FRAMESET COLS=25%,75%>\r\n<FRAME SCROLLING=\"\" SRC=\"http://a.example/\">\r\n"
                                        "<FRAME SCROLLING=\"NO\" SRC=\"main.htm\">")));
    QVERIFY(text.endsWith(QLatin1String("</HTML>")));

    // The caption names no file: Save and Save As ask, proposing Newframe.htm in the document folder.
    QVERIFY(doc->isUntitled());
    const QString proposal = QDir(m_app->state().documentFolder).filePath(QStringLiteral("Newframe.htm"));
    QStringList proposed;
    // This script only records the file each save dialog proposes, then rejects the dialog, so
    // nothing is saved.
    m_app->dialogs().setScript([&](QDialog &d) {
        if (auto *files = qobject_cast<QFileDialog *>(&d))
            proposed << QDir::cleanPath(files->selectedFiles().value(0));
        return int(QDialog::Rejected);
    });
    m_app->runCommand(QStringLiteral("SAVECURRENTPAD"));
    m_app->runCommand(QStringLiteral("SAVECURRENTPADAS"));
    // Closing it and answering Yes to the save question asks the same way.
    doc->markModified();
    m_app->messages().queueAnswer(QMessageBox::Yes);
    QVERIFY(!m_app->closeDocument(doc));
    // Save, Save As and the close each proposed the same path once.
    QCOMPARE(proposed, QStringList(3, QDir::cleanPath(proposal)));
    QVERIFY(!QFileInfo::exists(proposal));
    QVERIFY(doc->isUntitled());
    QVERIFY(doc->windowTitle().contains(QLatin1String("Newframe.htm")));
}

// The queued answers are used in order. The first Cancel gets No and must not reject the dialog,
// and the second gets Yes. If the reject count is wrong, the script returns Accepted, so the
// wizard would then make a document and the count check would catch it.
void TestWholePageWizards::frameCancelAfterAnEditAsks()
{
    const int before = m_app->openDocumentCount();
    m_app->messages().queueAnswer(QMessageBox::No);
    m_app->messages().queueAnswer(QMessageBox::Yes);
    bool stayedOpen = false;
    m_app->dialogs().setScript([&](QDialog &d) {
        // Title, scrolling and layout are not edits; a destination URL is.
        child<QLineEdit>(d, "Text1")->setText(QStringLiteral("t"));
        child<QAbstractButton>(d, "Layout1")->click();
        child<QComboBox>(d, "Combo1")->setEditText(QStringLiteral("x.htm"));
        QSignalSpy rejected(&d, &QDialog::rejected);
        button(d, "cmdCancel")->click();
        stayedOpen = rejected.isEmpty();
        button(d, "cmdCancel")->click();
        return rejected.size() == 1 ? d.result() : int(QDialog::Accepted);
    });
    m_app->messages().clearShown();
    m_app->runCommand(QStringLiteral("WIZARD}FRAME"));
    QVERIFY(stayedOpen);
    QCOMPARE(m_app->messages().shownTexts(),
             QStringList({QStringLiteral("Quit Frame Wizard ?"), QStringLiteral("Quit Frame Wizard ?")}));
    QCOMPARE(m_app->openDocumentCount(), before);
}

// The template's first line is 80 dashes, then fixed-width fields split by "||". The title and
// author are read with their trailing blanks, which the description comparison shows.
void TestWholePageWizards::homePageFromTemplate()
{
    const QString folder = m_app->state().programFolder;
    const QString header = QString(80, u'-') + QStringLiteral("Test Page           ||Tester           ||Notes here              |");
    QVERIFY(testsupport::writeAll(folder + "test.wiz",
                                  (header + "\r\n<title>@!TITLE!@</title>\r\n<body @!BACKGROUND!@>@!HEADING!@\r\n"
                                            "@!TEXT!@\r\n@!LINK1!@@!LINK2!@\r\n@!EMAIL!@@!UPDATED!@</body>")
                                      .toUtf8()));
    QString description;
    bool nextWaited = false;
    m_app->dialogs().setScript([&](QDialog &d) {
        auto &w = static_cast<HomePageWizard &>(d);
        QPushButton *next = button(d, "cmdNext");
        // Before a template is chosen, Next and Back are both off.
        nextWaited = !next->isEnabled() && !button(d, "cmdBack")->isEnabled();
        auto *list = child<QListWidget>(d, "File1");
        list->setCurrentRow(int(list->findItems(QStringLiteral("test.wiz"), Qt::MatchExactly).first()
                                    ? list->row(list->findItems(QStringLiteral("test.wiz"), Qt::MatchExactly).first())
                                    : 0));
        description = child<QLineEdit>(d, "txtTitle")->text() + u'|' + child<QLineEdit>(d, "txtAuthor")->text();
        next->click();
        // Check1 centres the heading, as the CENTER element in the result shows.
        child<QLineEdit>(d, "Text2")->setText(QStringLiteral("Ann's Page"));
        child<QLineEdit>(d, "Text4")->setText(QStringLiteral("Welcome"));
        child<QCheckBox>(d, "Check1")->setChecked(true);
        next->click();
        child<QLineEdit>(d, "Text1")->setText(QStringLiteral("bg.gif"));
        next->click();
        // Each line of the text becomes a line ending in <BR>, with no BR after the last one.
        child<QPlainTextEdit>(d, "Text5")->setPlainText(QStringLiteral("one\ntwo"));
        next->click();
        child<QLineEdit>(d, "Text6")->setText(QStringLiteral("Home"));
        child<QLineEdit>(d, "Text7")->setText(QStringLiteral("index.htm"));
        // This link is given no text of its own, and the result holds no anchor for it.
        child<QLineEdit>(d, "Text9")->setText(QStringLiteral("no-text.htm"));
        next->click();
        child<QLineEdit>(d, "Text12")->setText(QStringLiteral("ann@example.org"));
        // Finishing is allowed only at stage 6, where Next is off. Otherwise the script returns 0
        // and no home page is made.
        if (w.stage() != 6 || next->isEnabled())
            return 0;
        button(d, "cmdFinished")->click();
        return d.result();
    });
    m_app->runCommand(QStringLiteral("WIZARD}HOME"));
    QVERIFY(nextWaited);
    QCOMPARE(description, QStringLiteral("Test Page           |Tester           "));
    DocumentWindow *doc = m_app->activeDocument();
    QVERIFY(doc);
    const QString text = doc->currentPane()->text();
    // The template's header line stays at the top of the page, so the comparison starts after it.
    QCOMPARE(text.mid(header.size()),
             QStringLiteral("\r\n<TITLE>Ann's Page</TITLE>\r\n<BODY BACKGROUND=\"bg.gif\"><CENTER>Welcome</CENTER>\r\n"
                            "one<BR>\r\ntwo\r\n<A HREF=\"index.htm\">Home</A>\r\n"
                            "E-Mail Me At : <A HREF=\"mailto:ann@example.org\">ann@example.org</A><BR></BODY>"));
}

// The template is listed when the wizard opens, then deleted before it is picked. Picking it must
// show one "Can't open file!" message and leave Next off.
void TestWholePageWizards::homePageUnreadableTemplate()
{
    const QString path = m_app->state().programFolder + "gone.wiz";
    QVERIFY(testsupport::writeAll(path, "@!TITLE!@"));
    bool nextStaysOff = false;
    m_app->dialogs().setScript([&](QDialog &d) {
        auto *list = child<QListWidget>(d, "File1");
        const auto found = list->findItems(QStringLiteral("gone.wiz"), Qt::MatchExactly);
        // Returning 0 rejects the dialog, so a template missing from the list gives no message and
        // the message check fails.
        if (found.isEmpty())
            return 0;
        // Listed when the wizard opened, gone when it is clicked.
        QFile::remove(path);
        list->setCurrentItem(found.first());
        nextStaysOff = !button(d, "cmdNext")->isEnabled();
        button(d, "cmdCancel")->click();
        return d.result();
    });
    m_app->messages().clearShown();
    const int before = m_app->openDocumentCount();
    m_app->runCommand(QStringLiteral("WIZARD}HOME"));
    QCOMPARE(m_app->messages().shownTexts(), QStringList{QStringLiteral("Can't open file!")});
    QVERIFY(nextStaysOff);
    QCOMPARE(m_app->openDocumentCount(), before);
}

// With title T and Check4 cleared, the page must be exactly this skeleton, ending in an ADDRESS
// block.
void TestWholePageWizards::newSetupOk()
{
    m_app->dialogs().setScript([&](QDialog &d) {
        child<QLineEdit>(d, "Text1")->setText(QStringLiteral("T"));
        child<QCheckBox>(d, "Check4")->setChecked(false);
        button(d, "cmdOK")->click();
        return d.result();
    });
    m_app->runCommand(QStringLiteral("NEWSETUP"));
    DocumentWindow *doc = m_app->activeDocument();
    QVERIFY(doc);
    EditorPane *pane = doc->currentPane();
    QCOMPARE(pane->text(), QStringLiteral("<HTML>\r\n<HEAD>\r\n<TITLE>T</TITLE>\r\n</HEAD>\r\n<BODY>\r\n\r\n</BODY>\r\n"
                                          "<ADDRESS>\r\n</ADDRESS>\r\n</HTML>\r\n"));
    // The caret sits on the empty line inside the body; the new text is not a change.
    QCOMPARE(pane->text().mid(pane->selStart(), 9), QStringLiteral("\r\n</BODY>"));
    QVERIFY(pane->text().left(pane->selStart()).endsWith(QLatin1String("<BODY>\r\n")));
    QVERIFY(!doc->isModified());
}

// Blank opens a new, empty document with the caret at position 0.
void TestWholePageWizards::newSetupBlankAndCancel()
{
    m_app->dialogs().setScript([&](QDialog &d) {
        button(d, "cmdBlank")->click();
        return d.result();
    });
    const int before = m_app->openDocumentCount();
    m_app->runCommand(QStringLiteral("NEWSETUP"));
    QCOMPARE(m_app->openDocumentCount(), before + 1);
    QCOMPARE(m_app->activeDocument()->currentPane()->text(), QString());
    QCOMPARE(m_app->activeDocument()->currentPane()->selStart(), 0);

    // Cancel after an edit asks; Yes leaves without a new document.
    m_app->messages().queueAnswer(QMessageBox::Yes);
    m_app->messages().clearShown();
    m_app->dialogs().setScript([&](QDialog &d) {
        // Typing into Text3 counts as an edit, so Cancel asks before leaving.
        child<QLineEdit>(d, "Text3")->setText(QStringLiteral("c"));
        button(d, "cmdCancel")->click();
        return d.result();
    });
    m_app->runCommand(QStringLiteral("NEWSETUP"));
    QCOMPARE(m_app->messages().shownTexts(), QStringList{QStringLiteral("Cancel New Document ?")});
    // The Yes leaves without a new page, so the count is unchanged from after the blank document.
    QCOMPARE(m_app->openDocumentCount(), before + 1);
}

// The wizard reads the page's title and background colour into its fields. Its changes rewrite
// only the title and BGCOLOR, and the LINK line is kept.
void TestWholePageWizards::documentWizardRewritesInOneUndoStep()
{
    const QString page = QStringLiteral(
        "<HTML>\r\n<HEAD>\r\n<TITLE>Old</TITLE>\r\n<LINK REL=\"stylesheet\" HREF=\"site.css\">\r\n</HEAD>\r\n"
        "<BODY BGCOLOR=\"#ffcc00\">\r\n<P>text</P>\r\n</BODY>\r\n</HTML>");
    DocumentWindow *doc = testsupport::newDocumentWithText(*m_app, page);
    QString readTitle;
    int red = -1;
    m_app->dialogs().setScript([&](QDialog &d) {
        readTitle = child<QLineEdit>(d, "Text1")->text();
        red = child<QSlider>(d, "HScroll1")->value();
        child<QLineEdit>(d, "Text1")->setText(QStringLiteral("New"));
        // With red 0xFF and green 0xCC read from the page, blue 0x33 makes the background
        // "#FFCC33", written with upper-case digits.
        child<QSlider>(d, "HScroll3")->setValue(0x33);  // the background's blue
        button(d, "cmdOK")->click();
        return d.result();
    });
    m_app->runCommand(QStringLiteral("WIZARD}DOCUMENT"));
    QCOMPARE(readTitle, QStringLiteral("Old"));
    QCOMPARE(red, 0xFF);  // lower-case digits are read as their values
    EditorPane *pane = doc->currentPane();
    QCOMPARE(pane->text(), QStringLiteral("<HTML>\r\n<HEAD>\r\n<TITLE>New</TITLE>\r\n"
                                          "<LINK REL=\"stylesheet\" HREF=\"site.css\">\r\n</HEAD>\r\n"
                                          "<BODY BGCOLOR=\"#FFCC33\">\r\n<P>text</P>\r\n</BODY>\r\n</HTML>"));
    // A single undo brings back the exact original text, so the whole rewrite is one undo step.
    pane->undo();
    QCOMPARE(pane->text(), page);
}

// The scheme file is deleted first. The name given to the input box contains a comma, to check
// that the stored name survives the file format.
void TestWholePageWizards::documentWizardSchemes()
{
    const QString path = m_app->state().programFolder + QString::fromLatin1(colourschemes::FileName);
    QFile::remove(path);
    testsupport::newDocumentWithText(*m_app, QStringLiteral("<BODY>x</BODY>"));
    m_app->messages().clearShown();
    m_app->messages().queueInput(QStringLiteral("Mine, with a comma"));
    int schemesListed = -1;
    m_app->dialogs().setScript([&](QDialog &d) {
        // HScroll1 sets red to 10, and the other two channels keep 192, as the stored colour
        // shows.
        child<QSlider>(d, "HScroll1")->setValue(10);
        button(d, "cmdSaveScheme")->click();
        schemesListed = child<QComboBox>(d, "Combo6")->count();
        return int(QDialog::Rejected);
    });
    m_app->runCommand(QStringLiteral("WIZARD}DOCUMENT"));
    // A missing file is reported and written anew, then the saved scheme goes into it.
    QCOMPARE(m_app->messages().shownTexts().first(), QStringLiteral("Using Default values"));
    // After the save, the scheme list holds two entries.
    QCOMPARE(schemesListed, 2);
    bool complete = false;
    // Reading the file back must report it complete and hold just the saved scheme, with its name
    // and first colour intact.
    const QList<ColourScheme> stored =
        colourschemes::read(QString::fromUtf8(testsupport::readAll(path)), &complete);
    QVERIFY(complete);
    QCOMPARE(stored.size(), 1);
    QCOMPARE(stored.first().name, QStringLiteral("Mine, with a comma"));
    QCOMPARE(stored.first().colours[0], (PageColour{10, 192, 192}));
}

QTEST_MAIN(TestWholePageWizards)
#include "tst_wholepagewizards.moc"
