// Local paths as link text: home trimming, the file scheme, slashes, the file
// name alone, in the side bar's plain form and the wizards' encoded form.
#include "document/locallink.h"
#include "storage/settings.h"

#include <QDir>
#include <QtTest>

// The enum is registered with the meta-type system, which QTest::addColumn and QFETCH need for a
// column of this type.
Q_DECLARE_METATYPE(LocalLinkForm)

class TestLocalLink : public QObject
{
    Q_OBJECT
private slots:
    void pathToLink_data();
    void pathToLink();
};

void TestLocalLink::pathToLink_data()
{
    QTest::addColumn<LocalLinkForm>("form");
    QTest::addColumn<int>("reference");
    QTest::addColumn<bool>("scheme");
    QTest::addColumn<bool>("slashes");
    QTest::addColumn<QString>("home");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("link");
    const LocalLinkForm text = LocalLinkForm::Text;
    const LocalLinkForm encoded = LocalLinkForm::Encoded;
    // Only the last row depends on this, because there the file name is split at the native
    // separator.
    const bool backslashSeparator = QDir::separator() == u'\\';

    // The side bar's drag texts.
    const QString winHome = QStringLiteral("C:\\WEB\\");
    QTest::newRow("text: best trim") << text << 2 << true << true << winHome << "c:\\web\\pics\\a.gif"
                                     << "file:///pics/a.gif";
    // A path outside the home keeps its drive. Its slashes are still converted, and the scheme is
    // off in this row.
    QTest::newRow("text: best trim outside home") << text << 2 << false << true << winHome << "d:\\x\\a.gif"
                                                  << "d:/x/a.gif";
    QTest::newRow("text: full, all off") << text << 0 << false << false << winHome << "C:\\WEB\\A.HTM"
                                         << "C:\\WEB\\A.HTM";
    QTest::newRow("text: full with scheme") << text << 0 << true << true << winHome << "C:\\WEB\\A.HTM"
                                            << "file:///C:/WEB/A.HTM";
    // With the file name alone, no scheme is added even though the scheme flag is on.
    QTest::newRow("text: file name only, no conversion") << text << 1 << true << false << winHome << "C:\\WEB\\A.HTM"
                                                         << "A.HTM";
    QTest::newRow("text: absolute path keeps three slashes") << text << 0 << true << true << winHome
                                                             << "/srv/web/a.htm" << "file:///srv/web/a.htm";

    // The wizards' URL fields.
    QTest::newRow("encoded: best trim under home") << encoded << 2 << true << true << "/Web/" << "/web/pics/a.gif"
                                                   << "file:///pics/a.gif";
    QTest::newRow("encoded: best trim outside home") << encoded << 2 << false << false << "/web/" << "/other/a.gif"
                                                     << "/other/a.gif";
    QTest::newRow("encoded: full, nothing on") << encoded << 0 << false << false << "/web/" << "/web/a b.htm"
                                               << "/web/a b.htm";
    // Only the encoded form with a scheme turns the blank into %20; the same path in text form
    // keeps the blank.
    QTest::newRow("encoded: full path with scheme: one URL") << encoded << 0 << true << true << "" << "/web/a b.htm"
                                                             << "file:///web/a%20b.htm";
    QTest::newRow("encoded: file name only, scheme on") << encoded << 1 << true << false << "" << "/web/pics/a.gif"
                                                        << "a.gif";
    QTest::newRow("encoded: file name only, all on") << encoded << 1 << true << true << "" << "/web/pics/a.gif"
                                                     << "a.gif";
    // The path is relative and there is no home, so only the backslash turns into a slash.
    QTest::newRow("encoded: backslashes converted") << encoded << 0 << false << true << "" << "pics\\a.gif"
                                                    << "pics/a.gif";

    // Where the two forms part.
    QTest::newRow("text: scheme before the path as written") << text << 0 << true << true << "" << "/web/a b.htm"
                                                             << "file:///web/a b.htm";
    QTest::newRow("text: file name after a backslash") << text << 1 << false << false << "" << "pics\\a.gif"
                                                       << "a.gif";
    // Only where the native separator is a backslash does "a.gif" come out alone; elsewhere the
    // whole "pics\a.gif" counts as the file name.
    QTest::newRow("encoded: file name after the native separator")
        << encoded << 1 << false << false << "" << "pics\\a.gif"
        << (backslashSeparator ? QStringLiteral("a.gif") : QStringLiteral("pics\\a.gif"));
}

void TestLocalLink::pathToLink()
{
    QFETCH(LocalLinkForm, form);
    QFETCH(int, reference);
    QFETCH(bool, scheme);
    QFETCH(bool, slashes);
    QFETCH(QString, home);
    QFETCH(QString, path);
    QFETCH(QString, link);
    // Each row fills only the four settings the conversion reads and then compares
    // localPathToUrl's result with the expected link.
    Settings s;
    s.localFileReference = reference;
    s.addFileScheme = scheme;
    s.convertBackslashes = slashes;
    s.htmlHome = home;
    QCOMPARE(localPathToUrl(path, s, form), link);
}

QTEST_GUILESS_MAIN(TestLocalLink)
#include "tst_locallink.moc"
