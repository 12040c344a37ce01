// The import dialogs' file filters as the dialog's name filters.
#include "htmltools/importfilters.h"
#include "platform/filefilters.h"

#include <QtTest>

// Checks that filefilters::nameFilters turns a filter string of alternating description and
// pattern fields, split by "|", into the name filters a file dialog takes: the description as
// written, then the patterns in brackets.
class TestImportFilters : public QObject
{
    Q_OBJECT
private slots:
    void nameFilters_data();
    void nameFilters();
    void defaultExtensionIsSecond();
};

void TestImportFilters::nameFilters_data()
{
    // The dialog hides the last group and shows the descriptions as written.
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("nameFilters");
    // A "*.*" pattern comes out as "(*)", while the description keeps its own "(*.*)" text, so the
    // rich text entries read twice.
    QTest::newRow("rich text import") << QString::fromLatin1(importfiles::RichTextFilter)
                                      << QStringList{"Rich Text Format (*.rtf) (*.rtf)", "Text (*.txt) (*.txt)",
                                                     "All Files (*.*) (*)"};
    // Semicolons between patterns become spaces in the bracketed part. A final description with no
    // pattern after it gives no entry.
    QTest::newRow("pattern list, dangling description")
        << "Web|*.htm;*.html|Dangling" << QStringList{"Web (*.htm;*.html) (*.htm *.html)"};
    // An empty filter string gives an empty list rather than one blank entry.
    QTest::newRow("empty") << "" << QStringList{};
}

void TestImportFilters::nameFilters()
{
    QFETCH(QString, filter);
    QTEST(filefilters::nameFilters(filter), "nameFilters");
}

void TestImportFilters::defaultExtensionIsSecond()
{
    // Builds the text import filter with "*.*" passed as the default pattern and expects that
    // pattern to be listed second, at index 1.
    const QStringList filters = filefilters::nameFilters(importfiles::textFilter(QStringLiteral("*.*")));
    QCOMPARE(filters.size(), 10);
    QCOMPARE(filters.value(1), QStringLiteral("Default (*.*) (*)"));
    // The description keeps its own comma-separated text, while the bracketed patterns come from
    // the pattern field with spaces between them.
    QCOMPARE(filters.value(2), QStringLiteral("All Web Documents (*.htm,*.html) (*.htm *.html)"));
}

QTEST_GUILESS_MAIN(TestImportFilters)
#include "tst_importfilters.moc"
