// The command catalogue: reading commands.dat, taking syntax lines apart, and
// the shipped catalogue against the dispatcher's keyword chain.
#include "command/commandcatalogue.h"
#include "command/commandfields.h"
#include "command/dispatcher.h"
#include "command/keywords.h"
#include "wizards/wizardtable.h"

#include <QFile>
#include <QSet>
#include <QtTest>

using commandcatalogue::Entry;

// Data-driven QtTest cases: each _data slot fills rows that its paired slot fetches and checks.
// initTestCase runs first and gives the WIZARD row its sub-commands before any catalogue is
// matched against the chain.
class TestCommandCatalogue : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void parse_data();
    void parse();
    void parseSyntax_data();
    void parseSyntax();
    void shippedCatalogueCoversTheChain();
};

namespace {
// These helpers reduce parsed entries to one field each, so a case compares plain string lists.
QStringList names(const QList<Entry> &entries)
{
    QStringList out;
    for (const Entry &e : entries)
        out << e.name;
    return out;
}
QStringList syntaxes(const QList<Entry> &entries)
{
    QStringList out;
    for (const Entry &e : entries)
        out << e.syntax;
    return out;
}
}  // namespace

void TestCommandCatalogue::initTestCase()
{
    // The wizards name the WIZARD row's sub-commands when they register it.
    commandchain::setSubCommands(QString::fromLatin1(kw::Wizard), wizardtable::names());
}

void TestCommandCatalogue::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("syntaxes");
    // These rows fix the reading rules. A name line loses its first five characters whatever they
    // are, so "abc" leaves an empty name. LF alone also ends a line, and a final syntax line needs
    // no break. A name with no following line gets an empty syntax.
    QTest::newRow("crlf pairs") << "0001 Cut\r\nCUT\r\n0002 Toolbar\r\nTOOLBAR}(ON/OFF)\r\n"
                                << QStringList{"Cut", "Toolbar"} << QStringList{"CUT", "TOOLBAR}(ON/OFF)"};
    QTest::newRow("last pair without a break") << "0001 Cut\r\nCUT\r\n0002 Paste\r\nPASTE"
                                               << QStringList{"Cut", "Paste"} << QStringList{"CUT", "PASTE"};
    QTest::newRow("lf alone") << "XXXXXCut\nCUT\n" << QStringList{"Cut"} << QStringList{"CUT"};
    QTest::newRow("prefix of any content") << "ab}/(Name\r\nK" << QStringList{"Name"} << QStringList{"K"};
    QTest::newRow("short name line") << "abc\r\nK\r\n" << QStringList{""} << QStringList{"K"};
    QTest::newRow("name without syntax") << "0001 Cut\r\nCUT\r\n0002 Odd\r\n" << QStringList{"Cut", "Odd"}
                                         << QStringList{"CUT", ""};
    QTest::newRow("empty file") << "" << QStringList{} << QStringList{};
}

void TestCommandCatalogue::parse()
{
    QFETCH(QString, text);
    QFETCH(QStringList, names);
    QFETCH(QStringList, syntaxes);
    const QList<Entry> entries = commandcatalogue::parse(text);
    QCOMPARE(::names(entries), names);
    QCOMPARE(::syntaxes(entries), syntaxes);
}

void TestCommandCatalogue::parseSyntax_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<QStringList>("group1");
    QTest::addColumn<QStringList>("group2");
    QTest::newRow("parenthesised group") << "TOOLBAR}(NEXT/ON/OFF)" << "TOOLBAR" << QStringList{"NEXT", "ON", "OFF"}
                                         << QStringList{};
    QTest::newRow("no brace") << "SAVEALL" << "SAVEALL" << QStringList{} << QStringList{};
    // Group one loses its blanks and only its outer brackets, so "( A / B ) / C)" gives A, B) and
    // C.
    QTest::newRow("blanks and brackets ignored")
        << "X}( A / B ) / C)" << "X" << QStringList{"A", "B)", "C"} << QStringList{};
    // The second group stays one entry, blanks included, and anything after a third brace is
    // dropped.
    QTest::newRow("second group one entry") << "HTML}(<B>/<I>)}</B> and more}dropped" << "HTML"
                                            << QStringList{"<B>", "<I>"} << QStringList{"</B> and more"};
    QTest::newRow("empty groups") << "OPEN}}" << "OPEN" << QStringList{} << QStringList{};
    // Empty alternatives between two slashes are skipped.
    QTest::newRow("empty alternative") << "A}(ON//OFF)" << "A" << QStringList{"ON", "OFF"} << QStringList{};
}

void TestCommandCatalogue::parseSyntax()
{
    QFETCH(QString, line);
    QFETCH(QString, keyword);
    QFETCH(QStringList, group1);
    QFETCH(QStringList, group2);
    const commandcatalogue::Syntax syntax = commandcatalogue::parseSyntax(line);
    QCOMPARE(syntax.keyword, keyword);
    QCOMPARE(syntax.subCommands1, group1);
    QCOMPARE(syntax.subCommands2, group2);
}

void TestCommandCatalogue::shippedCatalogueCoversTheChain()
{
    QFile file(QStringLiteral(VORNIC_DATA "/") + commandcatalogue::FileName);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // No LF directly follows another, and every LF has a CR before it, so every line ends with CR
    // LF.
    QVERIFY2(!bytes.contains("\n\n") && bytes.count('\n') == bytes.count("\r\n"), "lines end with CR LF");
    const QList<Entry> entries = commandcatalogue::parse(QString::fromLatin1(bytes));

    QSet<QString> catalogued;
    const auto &chain = Dispatcher::chain();
    for (const Entry &e : entries) {
        // An entry whose name is blank fails, and the message names its syntax line.
        QVERIFY2(!e.name.trimmed().isEmpty(), qPrintable(e.syntax));
        const commandcatalogue::Syntax syntax = commandcatalogue::parseSyntax(e.syntax);
        QVERIFY2(!catalogued.contains(syntax.keyword), qPrintable("twice: " + syntax.keyword));
        catalogued << syntax.keyword;
        // The keyword is matched together with its first listed alternative (empty text when there
        // is none), the way a command line built from the catalogue would look.
        const int row = Dispatcher::matchRow(CommandFields::split(syntax.keyword + "}" + syntax.subCommands1.value(0)));
        QVERIFY2(row >= 0, qPrintable("not in the chain: " + e.syntax));
        // The matched row must list the keyword itself, not only accept it.
        QVERIFY2(chain[size_t(row)].keywords.contains(syntax.keyword), qPrintable(e.syntax));
        // Rows with sub-commands list exactly those, in the chain's order.
        const QStringList subs = chain[size_t(row)].subCommands;
        if (!subs.isEmpty())
            QCOMPARE(syntax.subCommands1, subs);
        // Every command the browser can assemble from the entry is recognised by that row.
        for (const QString &sub : syntax.subCommands1) {
            // Example: TOOLBAR}(NEXT/ON/OFF) is checked as TOOLBAR}NEXT}, TOOLBAR}ON} and
            // TOOLBAR}OFF}, and each must match the same row.
            const QString command = syntax.keyword + "}" + sub + "}" + syntax.subCommands2.value(0);
            QVERIFY2(Dispatcher::matchRow(CommandFields::split(command)) == row, qPrintable(command));
        }
    }
    // This is the reverse check: every keyword of every chain row needs a catalogue entry, so the
    // two loops together make the catalogue and the chain list the same keywords.
    for (const Dispatcher::Row &r : chain)
        for (const QString &keyword : r.keywords)
            QVERIFY2(catalogued.contains(keyword), qPrintable("missing from the catalogue: " + keyword));
}

// QTEST_MAIN supplies main and runs the private slots, with initTestCase before the rest.
QTEST_MAIN(TestCommandCatalogue)
#include "tst_commandcatalogue.moc"
