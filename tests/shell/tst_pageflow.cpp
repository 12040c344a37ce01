// One session through the dispatcher: options changed and saved, a custom tag
// added and inserted from the pull-down, a rich-text and a text file imported
// into the same page.
#include "../testsupport.h"
#include "options/optionsdialog.h"
#include "palettes/customtageditdialog.h"
#include "palettes/customtagsdialog.h"
#include "palettes/customtagspulldown.h"
#include "palettes/draglist.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QLineEdit>
#include <QtTest>

// A single test that steps through several dialogs and commands in one session, with the dialog
// script answering each modal dialog as it appears.
class TestPageFlow : public QObject
{
    Q_OBJECT
private slots:
    void optionsCustomTagAndImports();
};

namespace {
// Finds a button by its caption with the "&" mnemonic markers removed; returns nullptr when no
// button matches, and the callers use the result directly.
QAbstractButton *button(QWidget &d, const QString &caption)
{
    for (QAbstractButton *b : d.findChildren<QAbstractButton *>())
        if (b->text().remove(u'&') == caption)
            return b;
    return nullptr;
}
}  // namespace

void TestPageFlow::optionsCustomTagAndImports()
{
    auto app = testsupport::makeApp();
    const QString home = app->state().programFolder;
    QTemporaryDir dir;
    const QString text = dir.filePath(QStringLiteral("note.txt"));
    QVERIFY(testsupport::writeAll(text, "x < y"));
    const QString rtf = QStringLiteral(VORNIC_FIXTURES "/rtf/pandoc.rtf");
    QString fileAnswer;

    // Runs in place of each modal dialog and returns its result code. The file dialog gets
    // whatever fileAnswer holds when it opens, so fileAnswer is set before each import command.
    app->dialogs().setScript([&](QDialog &d) {
        if (qobject_cast<OptionsDialog *>(&d)) {
            button(d, QStringLiteral("Uppercase Tags"))->setChecked(true);
            button(d, QStringLiteral("Save Setup"))->click();
        } else if (auto *edit = qobject_cast<CustomTagEditDialog *>(&d)) {
            edit->captionField()->setText(QStringLiteral("Mark"));
            edit->startTagField()->setText(QStringLiteral("<mark>"));
            edit->findChild<QLineEdit *>(QStringLiteral("txtClosingTag"))->setText(QStringLiteral("</mark>"));
            edit->accept();
        } else if (auto *tags = qobject_cast<CustomTagsDialog *>(&d)) {
            tags->addTag();
            tags->accept();
        } else if (auto *files = qobject_cast<QFileDialog *>(&d)) {
            files->selectFile(fileAnswer);
            // Accepted is returned directly because selectFile alone does not close or accept the
            // dialog.
            return int(QDialog::Accepted);
        }
        // Every other dialog returns the result its own accept or button click has already set.
        return d.result();
    });

    app->runCommand(QStringLiteral("OPTIONS"));
    Settings stored;
    // Read back from the program folder on disk, to prove Save Setup wrote the file and did not
    // just change the settings in memory.
    settingsfile::read(QString::fromUtf8(testsupport::readAll(home + "setupinfo.ini")), stored);
    QVERIFY(stored.uppercaseTags);

    app->runCommand(QStringLiteral("CUSTOMTAGS"));
    // Expected bytes, each line ending in CRLF: the tag count, the caption, an empty line, the
    // opening tag and the closing tag.
    QCOMPARE(testsupport::readAll(home + "Custom.tgs"), QByteArray(" 1 \r\nMark\r\n\r\n<mark>\r\n</mark>\r\n"));

    DocumentWindow *doc = testsupport::newDocumentWithText(*app, QStringLiteral("a word"));
    EditorPane *pane = doc->currentPane();
    // Start 2, length 4 selects "word" in "a word", so the inserted tag wraps that word.
    pane->select(2, 4);
    CustomTagsPulldown *pulldown = openCustomTagsPulldown(app->env(), QPoint(0, 0));
    const QPoint line = pulldown->list()->visualItemRect(pulldown->list()->item(0)).center();
    // A single click and then the double click, the order in which the window system delivers a
    // double click.
    QTest::mouseClick(pulldown->list()->viewport(), Qt::LeftButton, {}, line);
    QTest::mouseDClick(pulldown->list()->viewport(), Qt::LeftButton, {}, line);
    pulldown->close();
    // Custom tags go in as stored, whatever the tag case setting.
    QCOMPARE(pane->text(), QStringLiteral("a <mark>word</mark>"));

    // Moves the caret to the end so the import goes after the tagged text and does not replace it.
    pane->setSelStart(pane->textLength());
    fileAnswer = rtf;
    app->runCommand(QStringLiteral("IMPORT}RICHTEXT"));
    // The imported text is left selected, so the check looks at the selection and not at the whole
    // page.
    QVERIFY(pane->selText().contains(QString::fromUtf8("Un caf\xc3\xa9 \xc3\xa0 Paris")));
    pane->setSelStart(pane->textLength());
    fileAnswer = text;
    app->runCommand(QStringLiteral("IMPORT}TEXT"));
    // Plain text is wrapped in PRE tags with CRLF lines, and its "<" is inserted as it stands.
    QCOMPARE(pane->selText(), QStringLiteral("<PRE>\r\nx < y\r\n</PRE>"));
    QVERIFY(pane->text().startsWith(QStringLiteral("a <mark>word</mark>")));
    QVERIFY(pane->text().endsWith(QStringLiteral("</PRE>")));
    QVERIFY(doc->isModified());
    QVERIFY(app->messages().shown().isEmpty());
}

QTEST_MAIN(TestPageFlow)
#include "tst_pageflow.moc"
