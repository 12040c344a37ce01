// Settings and data files as the program reads them: a damaged or cut-short
// file is kept as NAME.damaged before it is written anew, and one line in
// another encoding leaves the other lines as they are.
#include "../testsupport.h"

#include "storage/settings.h"
#include "options/setupstore.h"
#include "palettes/customtag.h"
#include "web/browseractions.h"
#include "web/browserlist.h"
#include "web/urlactions.h"
#include "dialogs/urllist.h"

#include <QtTest>

class TestDataFiles : public QObject
{
    Q_OBJECT
private slots:
    void damagedFileIsKept_data();
    void damagedFileIsKept();
    void oneStrayByteChangesOnlyItsLine();
};

namespace {
void load(Application &app, const QString &name)
{
    if (name == QLatin1String(settingsfile::FileName))
        setupstore::load(app.env());
    else if (name == QLatin1String(customtags::FileName))
        customtags::load(app.state());
    else if (name == QLatin1String(browserlist::FileName))
        browsers::loadBrowserList(app.env());
    else
        urlactions::loadUrlList(app.env());
}
}  // namespace

void TestDataFiles::damagedFileIsKept_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("damaged");
    QTest::newRow("settings cut short") << settingsfile::FileName << QByteArray("Vornic HTML INI FILE\r\nJos\xC3\xA9\r\n");
    QTest::newRow("custom tags cut short") << customtags::FileName << QByteArray(" 3 \r\nCap\r\nDesc\r\n<x>\r\n");
    QTest::newRow("custom tags not a count") << customtags::FileName << QByteArray("garbage\r\n");
    QTest::newRow("browsers cut short") << browserlist::FileName << QByteArray(" 2 \r\nName\r\n");
    QTest::newRow("urls cut short") << urllist::FileName << QByteArray(" 5 \r\nhttp://a/\r\n");
}

void TestDataFiles::damagedFileIsKept()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, damaged);
    auto app = testsupport::makeApp();
    const QString path = app->state().programFolder + name;
    const QString copy = path + ".damaged";
    QFile::remove(copy);
    QVERIFY(testsupport::writeAll(path, damaged));
    load(*app, name);
    QCOMPARE(testsupport::readAll(copy), damaged);
    const QByteArray rewritten = testsupport::readAll(path);
    QVERIFY(rewritten != damaged);

    // The file written anew reads whole: no second copy, the first one stays.
    QVERIFY(QFile::remove(copy));
    load(*app, name);
    QVERIFY(!QFile::exists(copy));
    QCOMPARE(testsupport::readAll(path), rewritten);

    // A missing file is simply written: there is nothing to keep.
    QVERIFY(QFile::remove(path));
    load(*app, name);
    QVERIFY(QFile::exists(path));
    QVERIFY(!QFile::exists(copy));
}

void TestDataFiles::oneStrayByteChangesOnlyItsLine()
{
    auto app = testsupport::makeApp();
    Settings &s = app->state().settings;
    s.userName = QString::fromUtf8("José");
    s.companyName = QStringLiteral("CAFE");
    QVERIFY(setupstore::save(app->env()));
    const QString path = app->state().programFolder + settingsfile::FileName;
    QByteArray bytes = testsupport::readAll(path);
    bytes.replace("CAFE", "Caf\xE9");  // an older editor's Windows-1252 line
    QVERIFY(testsupport::writeAll(path, bytes));
    s.userName.clear();
    setupstore::load(app->env());
    QCOMPARE(s.userName, QString::fromUtf8("José"));
    QCOMPARE(s.companyName, QString::fromUtf8("Café"));
    QVERIFY(!QFile::exists(path + ".damaged"));
}

QTEST_MAIN(TestDataFiles)
#include "tst_datafiles.moc"
