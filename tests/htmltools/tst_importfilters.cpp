// The import dialogs' file filters as the dialog's name filters.
#include "htmltools/importfilters.h"

#include <QtTest>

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
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("nameFilters");
    QTest::newRow("pattern list, dangling description")
        << "Web|*.htm;*.html|Dangling" << QStringList{"Web (*.htm *.html)"};
    QTest::newRow("every file") << "All|*.*" << QStringList{"All (*)"};
    QTest::newRow("empty") << "" << QStringList{};
}

void TestImportFilters::nameFilters()
{
    QFETCH(QString, filter);
    QTEST(importfiles::nameFilters(filter), "nameFilters");
}

void TestImportFilters::defaultExtensionIsSecond()
{
    const QStringList filters = importfiles::nameFilters(importfiles::textFilter(QStringLiteral("*.*")));
    QCOMPARE(filters.value(1), QStringLiteral("Default (*.*) (*)"));
}

QTEST_GUILESS_MAIN(TestImportFilters)
#include "tst_importfilters.moc"
