// The page wizards as the dispatcher runs them: fields filled, buttons
// pressed, the document checked.
#include "../testsupport.h"
#include "dialogfill.h"
#include "wizards/bgsounddialog.h"
#include "wizards/embeddialog.h"
#include "wizards/ruledialog.h"
#include "wizards/tabledialog.h"

#include <QTableWidget>
#include <QtTest>

using dialogfill::click;
using dialogfill::type;

class TestPageWizards : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void tableEndToEnd();
    void tableGridFollowsFields();
    void tableCancelAsks();
    void tableQuick();
    void ruleEndToEnd();
    void ruleCancelAsksNothing();
    void bgSoundEndToEnd();
    void embedEndToEnd();

private:
    /// Runs \a command with \a fill as the script of the first dialog; later
    /// dialogs (previews) are closed.
    void runWith(const QString &command, const std::function<void(QDialog &)> &fill);
    QString documentText() const { return m_app->activeDocument()->currentPane()->text(); }

    std::unique_ptr<Application> m_app;
};

void TestPageWizards::init()
{
    m_app = testsupport::makeApp();
    testsupport::newDocumentWithText(*m_app, QStringLiteral("[sel]"));
    m_app->activeDocument()->currentPane()->select(0, 5);
}

void TestPageWizards::cleanup()
{
    m_app.reset();
}

void TestPageWizards::runWith(const QString &command, const std::function<void(QDialog &)> &fill)
{
    int depth = 0;
    m_app->dialogs().setScript([&](QDialog &dialog) {
        if (depth > 0)
            return int(QDialog::Accepted);
        ++depth;
        fill(dialog);
        --depth;
        return dialog.result();
    });
    m_app->runCommand(command);
    m_app->dialogs().clearScript();
}

void TestPageWizards::tableEndToEnd()
{
    m_app->state().settings.uppercaseTags = true;
    runWith(QStringLiteral("WIZARD}TABLE"), [](QDialog &d) {
        auto &table = dynamic_cast<TableDialog &>(d);
        QCOMPARE(d.windowTitle(), QStringLiteral("Table Wizard"));
        QVERIFY(type(d, "Border Width :", "1"));
        QVERIFY(type(d, "Columns :", "2"));
        QVERIFY(type(d, "Rows :", "2"));
        QVERIFY(type(d, "Heading Rows :", "1"));
        QVERIFY(type(d, "Width :", "80"));
        QVERIFY(click(d, "Percent"));
        const std::pair<QPoint, const char *> cells[] = {{{0, 0}, "a"}, {{1, 0}, "b"}, {{0, 1}, "c"}};
        for (const auto &[cell, text] : cells) {
            table.editCell(cell.y(), cell.x());
            table.cellEditor()->setText(QString::fromLatin1(text));
            QTest::keyClick(table.cellEditor(), Qt::Key_Return);
            QVERIFY(table.cellEditor()->isHidden());
        }
        // The last cell is still being edited when OK is pressed.
        table.editCell(1, 1);
        table.cellEditor()->setText(QStringLiteral("d"));
        // A preview in between changes nothing for OK.
        QVERIFY(click(d, "&Preview"));
        QVERIFY(click(d, "&OK"));
    });
    QCOMPARE(documentText(), QStringLiteral("<TABLE BORDER=1 WIDTH=80%>\r\n<TR><TH>a</TH><TH>b</TH></TR>\r\n"
                                            "<TR><TD>c</TD><TD>d</TD></TR>\r\n</TABLE>\r\n"));
}

void TestPageWizards::tableGridFollowsFields()
{
    runWith(QStringLiteral("WIZARD}TABLE"), [](QDialog &d) {
        auto &table = dynamic_cast<TableDialog &>(d);
        QCOMPARE(table.grid()->rowCount(), 1);
        QCOMPARE(table.grid()->columnCount(), 1);
        QVERIFY(type(d, "Columns :", "5"));
        QVERIFY(type(d, "Rows :", "3"));
        QCOMPARE(table.grid()->columnCount(), 5);
        QCOMPARE(table.grid()->rowCount(), 3);
        // Beyond what the grid shows the grid stays, and a pending edit is dropped.
        table.editCell(0, 0);
        table.cellEditor()->setText(QStringLiteral("lost"));
        QVERIFY(type(d, "Rows :", "250"));
        QVERIFY(table.cellEditor()->isHidden());
        QCOMPARE(table.grid()->rowCount(), 3);
        QVERIFY(!table.grid()->showGrid());
        QVERIFY(type(d, "Border Width :", "2"));
        QVERIFY(table.grid()->showGrid());
        QVERIFY(click(d, "&OK"));
        // The field shows the cap after building.
        QCOMPARE(qobject_cast<QComboBox *>(dialogfill::field(d, "Rows :"))->currentText(), QStringLiteral("200"));
    });
    const QString text = documentText();
    QCOMPARE(text.count(QStringLiteral("<tr>")), 200);
    QCOMPARE(text.count(QStringLiteral("<td></td>")), 1000);
}

void TestPageWizards::tableCancelAsks()
{
    m_app->messages().queueAnswer(QMessageBox::No);
    m_app->messages().queueAnswer(QMessageBox::Yes);
    runWith(QStringLiteral("WIZARD}TABLE"), [](QDialog &d) {
        QVERIFY(type(d, "Caption :", "Prices"));
        QVERIFY(click(d, "&Cancel"));
        // No keeps the dialog and its fields.
        QCOMPARE(d.result(), int(QDialog::Rejected));
        QCOMPARE(qobject_cast<QLineEdit *>(dialogfill::field(d, "Caption :"))->text(), QStringLiteral("Prices"));
        QVERIFY(click(d, "&Cancel"));
    });
    QCOMPARE(m_app->messages().shownTexts(),
             (QStringList{QStringLiteral("Quit Table Wizard ?"), QStringLiteral("Quit Table Wizard ?")}));
    QCOMPARE(m_app->messages().shown().constFirst().title, QStringLiteral("Are you sure ?"));
    QCOMPARE(documentText(), QStringLiteral("[sel]"));
    QCOMPARE(m_app->state().wizardResult, QStringLiteral("<--``3234"));
}

void TestPageWizards::tableQuick()
{
    m_app->state().settings.uppercaseTags = false;
    runWith(QStringLiteral("WIZARD}TABLE"), [](QDialog &d) { QVERIFY(click(d, "&Quick")); });
    QCOMPARE(documentText(), quickTable());
}

void TestPageWizards::ruleEndToEnd()
{
    m_app->state().settings.uppercaseTags = true;
    runWith(QStringLiteral("wizard}rule"), [](QDialog &d) {
        QCOMPARE(d.windowTitle(), QStringLiteral("Horizontal Rule"));
        QVERIFY(type(d, "Width :", "50"));
        QVERIFY(type(d, "Alignment :", "Center"));
        QVERIFY(type(d, "Thickness :", "2"));
        QVERIFY(click(d, "No Shading"));
        QVERIFY(click(d, "&OK"));
    });
    QCOMPARE(documentText(), QStringLiteral("<HR WIDTH=50% ALIGN=CENTER SIZE=2 NOSHADE>"));
}

void TestPageWizards::ruleCancelAsksNothing()
{
    runWith(QStringLiteral("WIZARD}RULE"), [](QDialog &d) {
        QVERIFY(type(d, "Width :", "50"));
        QVERIFY(click(d, "&Cancel"));
    });
    QVERIFY(m_app->messages().shownTexts().isEmpty());
    QCOMPARE(documentText(), QStringLiteral("[sel]"));
}

void TestPageWizards::bgSoundEndToEnd()
{
    m_app->state().settings.uppercaseTags = false;
    runWith(QStringLiteral("WIZARD}BGSOUND"), [](QDialog &d) {
        QVERIFY(type(d, "Sound File :", "Tune.mid"));
        QVERIFY(type(d, "Loop :", "infinite"));
        QVERIFY(click(d, "&Done"));
    });
    QCOMPARE(documentText(), QStringLiteral("<BGSOUND SRC=\"Tune.mid\" LOOP=INFINITE>"));
    // Cancelled: the marker, the document unchanged.
    runWith(QStringLiteral("WIZARD}BGSOUND"), [](QDialog &d) { QVERIFY(click(d, "&Cancel")); });
    QCOMPARE(m_app->state().wizardResult, QStringLiteral("<--``3234"));
}

void TestPageWizards::embedEndToEnd()
{
    m_app->state().settings.uppercaseTags = false;
    runWith(QStringLiteral("EMBED"), [](QDialog &d) {
        QCOMPARE(d.windowTitle(), QStringLiteral("Embedded Document"));
        QVERIFY(type(d, "File :", "Movie.AVI"));
        QVERIFY(type(d, "Width :", "200"));
        QVERIFY(click(d, "&OK"));
    });
    QCOMPARE(documentText(), QStringLiteral("<EMBED SRC=\"Movie.AVI\" WIDTH=200>"));
    runWith(QStringLiteral("EMBED"), [](QDialog &d) { QVERIFY(click(d, "&Cancel")); });
    QCOMPARE(m_app->state().wizardResult, QStringLiteral("$*&$%883"));
    QCOMPARE(documentText(), QStringLiteral("<EMBED SRC=\"Movie.AVI\" WIDTH=200>"));
}

QTEST_MAIN(TestPageWizards)
#include "tst_pagewizards.moc"
