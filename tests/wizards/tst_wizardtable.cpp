/*
 * Checks the wizard table against the command dispatcher. Each WIZARD} name in the table must open
 * its own dialog, and rejecting it must leave the document and the number of open documents as
 * they were, with no dispatcher error. The dispatcher's WIZARD} row must list exactly the table's
 * names, so a name outside the table gets the error message.
 */
#include "../dialogscript.h"
#include "../testsupport.h"

#include "command/commandfields.h"
#include "command/dispatcher.h"
#include "document/documentwindow.h"
#include "document/editorpane.h"
#include "wizards/wizardtable.h"

#include <QtTest>

class TestWizardTable : public QObject
{
    Q_OBJECT
private slots:
    void everyWizardOpensItsDialog_data();
    void everyWizardOpensItsDialog();
    void theChainKnowsOnlyTheTablesNames();
};

void TestWizardTable::everyWizardOpensItsDialog_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("dialog");
    // Order matters: the same list, in this order, is compared with wizardtable::names().
    const QList<std::pair<const char *, const char *>> rows = {
        {"FONT", "Fontwiz"},  {"FRAME", "Frame"},     {"FORM", "Formwiz"},  {"TABLE", "Tablewiz"},
        {"DOCUMENT", "docwiz"}, {"LINK", "URLwiz"},   {"MARQUEE", "Scroll"}, {"IMAGE", "imagewiz"},
        {"URL", "URLcons"},   {"HOME", "Homewiz"},    {"LIST", "listwiz"},  {"RULE", "HR"},
        {"BGSOUND", "BGSound"},
    };
    for (const auto &[name, dialog] : rows)
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(dialog);
    // The table and this list hold the same wizards.
    QStringList listed;
    for (const auto &row : rows)
        listed << QString::fromLatin1(row.first);
    QCOMPARE(wizardtable::names(), listed);
}

void TestWizardTable::everyWizardOpensItsDialog()
{
    QFETCH(QString, name);
    QFETCH(QString, dialog);
    auto app = testsupport::makeApp();
    DocumentWindow *doc = testsupport::newDocumentWithText(*app, QStringLiteral("<P>text</P>"));
    testsupport::DialogScript script(app->dialogs());
    // Each dialog the script sees is rejected, like a Cancel.
    script.then([](QDialog &d) { d.reject(); });
    // The name is sent in lower case, so recognition must not depend on case.
    app->runCommand(QStringLiteral("WIZARD}") + name.toLower());
    // value(0) returns an empty string when no dialog opened, so the compare fails instead of
    // reading past the end.
    QCOMPARE(script.opened().value(0), dialog);
    // Cancelled: nothing placed, no new document, the command recognised.
    QCOMPARE(doc->currentPane()->text(), QStringLiteral("<P>text</P>"));
    QCOMPARE(app->openDocuments().size(), 1);
    for (const QString &shown : app->messages().shownTexts())
        QVERIFY2(!shown.startsWith(QLatin1String(Dispatcher::ErrorText)), qPrintable(shown));
}

void TestWizardTable::theChainKnowsOnlyTheTablesNames()
{
    auto app = testsupport::makeApp();
    // matchRow returns -1 when no row matches, as the CALENDAR check shows.
    const int row = Dispatcher::matchRow(CommandFields::split(QStringLiteral("WIZARD}TABLE")));
    QVERIFY(row >= 0);
    QCOMPARE(Dispatcher::chain()[size_t(row)].subCommands, wizardtable::names());
    QCOMPARE(Dispatcher::matchRow(CommandFields::split(QStringLiteral("WIZARD}CALENDAR"))), -1);
    app->runCommand(QStringLiteral("WIZARD}CALENDAR"));
    // The error message is ErrorText, then CRLF, then the command as typed.
    QCOMPARE(app->messages().shownTexts(), QStringList{QString::fromLatin1(Dispatcher::ErrorText) + "\r\nWIZARD}CALENDAR"});
}

QTEST_MAIN(TestWizardTable)
#include "tst_wizardtable.moc"
