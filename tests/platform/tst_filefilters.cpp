// Name filters of the file dialogs: what the dialog filters by and what it shows.
#include "platform/filefilters.h"

#include <QRegularExpression>
#include <QtTest>

namespace {
// The part a file dialog with HideNameFilterDetails shows: everything before
// the last parenthesised group, as Qt's own dialog reads a name filter.
QString shownPart(const QString &filter)
{
    // Group 1 is everything before a final parenthesised group that holds no parentheses and ends
    // the string. "Pages (old) only (*.htm)" gives "Pages (old) only ", which simplified() trims.
    // If there is no such group, the whole filter is returned.
    static const QRegularExpression lastGroup(QStringLiteral("^(.*)\\(([^()]*)\\)$"));
    const QRegularExpressionMatch m = lastGroup.match(filter);
    return m.hasMatch() ? m.captured(1).simplified() : filter;
}
QString patternPart(const QString &filter)
{
    static const QRegularExpression lastGroup(QStringLiteral("^(.*)\\(([^()]*)\\)$"));
    // Without a match, captured(2) is an empty string, so a filter with no trailing group fails
    // the comparison instead of crashing.
    return lastGroup.match(filter).captured(2);
}
}  // namespace

class TestFileFilters : public QObject
{
    Q_OBJECT
private slots:
    void nameFilter_data();
    void nameFilter();
    void wholeFilterText();
};

// description and patterns are the inputs to nameFilter. shown is what the dialog displays, and
// filteredBy is the space-separated list inside the last parentheses.
void TestFileFilters::nameFilter_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("patterns");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("filteredBy");
    QTest::newRow("names its pattern") << "PC HTML (*.htm)" << "*.htm" << "PC HTML (*.htm)" << "*.htm";
    // "*.*" is expected to be filtered as "*".
    QTest::newRow("all files") << "All Files (*.*)" << "*.*" << "All Files (*.*)" << "*";
    // The ';'-separated pattern list is expected to become space-separated. The description is
    // shown unchanged even when it already names its patterns.
    QTest::newRow("comma list") << "All Web Documents (*.htm,*.html)" << "*.htm;*.html"
                                << "All Web Documents (*.htm,*.html)" << "*.htm *.html";
    QTest::newRow("semicolon list") << "Default (*.htm;*.html)" << "*.htm;*.html" << "Default (*.htm;*.html)"
                                    << "*.htm *.html";
    // A description with no parenthesised group is expected to get the patterns appended in
    // parentheses.
    QTest::newRow("no patterns named") << "Rich Text" << "*.rtf" << "Rich Text (*.rtf)" << "*.rtf";
    // The inner "(old)" stays in the shown text, because only the final group is read as patterns.
    QTest::newRow("parenthesis inside") << "Pages (old) only" << "*.htm" << "Pages (old) only (*.htm)" << "*.htm";
    QTest::newRow("trailing blank") << "Text (*.txt) " << "*.txt" << "Text (*.txt)" << "*.txt";
}

void TestFileFilters::nameFilter()
{
    QFETCH(QString, description);
    QFETCH(QString, patterns);
    QFETCH(QString, shown);
    QFETCH(QString, filteredBy);
    const QString filter = filefilters::nameFilter(description, patterns);
    QCOMPARE(shownPart(filter), shown);
    QCOMPARE(patternPart(filter), filteredBy);
}

void TestFileFilters::wholeFilterText()
{
    // The text alternates description and pattern at each '|'. The unpaired trailing "Dangling" is
    // expected to be dropped. Each description keeps its own "(*.htm)" and gets a further group,
    // so the last group is still the real pattern list.
    QCOMPARE(filefilters::nameFilters(QStringLiteral("PC HTML (*.htm)|*.htm|All Files (*.*)|*.*|Dangling")),
             (QStringList{"PC HTML (*.htm) (*.htm)", "All Files (*.*) (*)"}));
    // An empty filter text gives no filters at all.
    QVERIFY(filefilters::nameFilters(QString()).isEmpty());
}

QTEST_GUILESS_MAIN(TestFileFilters)
#include "tst_filefilters.moc"
