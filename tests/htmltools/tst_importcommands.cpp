// IMPORT}TEXT and IMPORT}RICHTEXT through the dispatcher, with the file dialog scripted.
#include "../testsupport.h"
#include "htmltools/importactions.h"

#include <QFileDialog>
#include <QtTest>

class TestImportCommands : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void textImportKeepsTagsAndSelectsBlock();
    void richTextImportConvertsAndSelects();
    void largeFileIsImported();
    void cancelLeavesDocument();
    void unreadableFileReported();
    void dialogTitlesAndFilters();

private:
    /// Answers the next file dialog with \a path (an empty path cancels it).
    void answerWith(const QString &path);

    std::unique_ptr<Application> m_app;
    // The directory is shared by every test in the run, and QTemporaryDir removes it when the test
    // object is destroyed.
    QTemporaryDir m_dir;
    // These two fields record what the last scripted file dialog showed, so a test can check them
    // after the command returns.
    QString m_title;
    QStringList m_filters;
};

void TestImportCommands::init()
{
    m_app = testsupport::makeApp();
}

void TestImportCommands::cleanup()
{
    m_app.reset();
}

void TestImportCommands::answerWith(const QString &path)
{
    // The dialog's title and filters are recorded before it is answered, so even a cancelled
    // dialog can be inspected. A dialog that is not a QFileDialog is rejected and nothing is
    // recorded.
    m_app->dialogs().setScript([this, path](QDialog &d) {
        auto *dialog = qobject_cast<QFileDialog *>(&d);
        if (!dialog)
            return int(QDialog::Rejected);
        m_title = dialog->windowTitle();
        m_filters = dialog->nameFilters();
        if (path.isEmpty())
            return int(QDialog::Rejected);
        dialog->selectFile(path);
        return int(QDialog::Accepted);
    });
}

// Plain text is inserted at the caret, wrapped in <PRE> lines, with its LF endings turned into CR
// LF and its < and & left as they are. The whole inserted block is then selected.
void TestImportCommands::textImportKeepsTagsAndSelectsBlock()
{
    const QString path = m_dir.filePath(QStringLiteral("notes.txt"));
    QVERIFY(testsupport::writeAll(path, "one <B> & two\nthree"));
    DocumentWindow *doc = testsupport::newDocumentWithText(*m_app, QStringLiteral("AB"));
    EditorPane *pane = doc->currentPane();
    // The caret sits between A and B, so the block lands in the middle of the text.
    pane->setSelStart(1);
    answerWith(path);
    m_app->runCommand(QStringLiteral("IMPORT}TEXT"));
    const QString block = QStringLiteral("<PRE>\r\none <B> & two\r\nthree\r\n</PRE>");
    QCOMPARE(pane->text(), QStringLiteral("A") + block + QStringLiteral("B"));
    QCOMPARE(pane->selStart(), 1);
    QCOMPARE(pane->selText(), block);
}

void TestImportCommands::richTextImportConvertsAndSelects()
{
    // LF line ends, a font table and formatting scoped by groups, as a word processor writes it.
    const QString path = m_dir.filePath(QStringLiteral("letter.rtf"));
    QVERIFY(testsupport::writeAll(path, "{\\rtf1\\ansi{\\fonttbl{\\f0 Helvetica;}}\\f0 Hello {\\b bold} and "
                                        "{\\i caf\\'e9} text.\\par\nSecond line.\\par\n}\n"));
    DocumentWindow *doc = testsupport::newDocumentWithText(*m_app, QStringLiteral("xy"));
    EditorPane *pane = doc->currentPane();
    // The selection "x" is replaced by the import, and the new text is selected from 0.
    pane->select(0, 1);
    answerWith(path);
    m_app->runCommand(QStringLiteral("IMPORT}RICHTEXT"));
    const QString html =
        QString::fromUtf8("Hello <B>bold</B> and <I>caf\xc3\xa9</I> text.<BR>\r\nSecond line.<BR>\r\n");
    QCOMPARE(pane->text(), html + QStringLiteral("y"));
    QCOMPARE(pane->selStart(), 0);
    QCOMPARE(pane->selText(), html);
    QVERIFY(m_app->messages().shown().isEmpty());
}

void TestImportCommands::largeFileIsImported()
{
    // Well past the old 65,000-byte limit.
    const QString path = m_dir.filePath(QStringLiteral("big.txt"));
    QVERIFY(testsupport::writeAll(path, QByteArray(70000, 'a')));
    DocumentWindow *doc = testsupport::newDocumentWithText(*m_app, QString());
    answerWith(path);
    m_app->runCommand(QStringLiteral("IMPORT}TEXT"));
    // The 15 extra characters are the wrapper: "<PRE>\r\n" is 7 characters and "\r\n</PRE>" is 8.
    QCOMPARE(doc->currentPane()->text().size(), 70000 + 15);
    QVERIFY(m_app->messages().shown().isEmpty());
}

void TestImportCommands::cancelLeavesDocument()
{
    DocumentWindow *doc = testsupport::newDocumentWithText(*m_app, QStringLiteral("keep"));
    // An empty answer cancels the dialog. Both commands must then leave the text and the modified
    // flag unchanged, with no message shown.
    for (const char *command : {"IMPORT}TEXT", "IMPORT}RICHTEXT"}) {
        answerWith(QString());
        m_app->runCommand(QString::fromLatin1(command));
        QCOMPARE(doc->currentPane()->text(), QStringLiteral("keep"));
    }
    QVERIFY(m_app->messages().shown().isEmpty());
    QVERIFY(!doc->isModified());
}

void TestImportCommands::unreadableFileReported()
{
    DocumentWindow *doc = testsupport::newDocumentWithText(*m_app, QStringLiteral("keep"));
    // The message must quote the path in the same native form the dialog was given.
    const QString missing = QDir::toNativeSeparators(m_dir.filePath(QStringLiteral("gone.rtf")));
    answerWith(missing);
    m_app->runCommand(QStringLiteral("IMPORT}RICHTEXT"));
    QCOMPARE(m_app->messages().shownTexts(), QStringList{QStringLiteral("Can't open file: ") + missing});
    QCOMPARE(doc->currentPane()->text(), QStringLiteral("keep"));
}

void TestImportCommands::dialogTitlesAndFilters()
{
    testsupport::newDocumentWithText(*m_app, QString());
    m_app->state().settings.defaultExtension = QStringLiteral("*.htm;*.html");
    answerWith(QString());
    m_app->runCommand(QStringLiteral("IMPORT}TEXT"));
    QCOMPARE(m_title, QStringLiteral("Insert Text File"));
    // The second filter is built from defaultExtension: its label keeps the semicolons while the
    // pattern uses blanks. Text import lists ten filters in all, and rich text import lists three.
    QCOMPARE(m_filters.value(1), QStringLiteral("Default (*.htm;*.html) (*.htm *.html)"));
    QCOMPARE(m_filters.size(), 10);
    answerWith(QString());
    m_app->runCommand(QStringLiteral("IMPORT}RICHTEXT"));
    QCOMPARE(m_title, QStringLiteral("Import a Rich Text File"));
    QCOMPARE(m_filters, (QStringList{"Rich Text Format (*.rtf) (*.rtf)", "Text (*.txt) (*.txt)", "All Files (*.*) (*)"}));
}

QTEST_MAIN(TestImportCommands)
#include "tst_importcommands.moc"
