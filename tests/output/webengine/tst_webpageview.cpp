// The WebEngine viewer of the quick view with a page that tries to read local
// files: it shows its own images, style sheets and frames, but its script reads
// no other local file and shows none in a frame.
#include "../../testsupport.h"

#include "options/optionsdialog.h"
#include "storage/settings.h"
#include "output/webengine/webpageview.h"
#include "platform/userstore.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QtTest>

namespace {
// The same limit applies to each load, each script answer and each retried check.
constexpr int LoadTimeoutMs = 30000;

/// Loads \a url and waits until it has loaded.
bool loadPage(WebPageView &view, const QUrl &url)
{
    // The spy is attached before load() so that a fast loadFinished is not missed. wait returns
    // false if nothing arrives in time.
    QSignalSpy finished(&view, &PageView::loadFinished);
    view.load(url);
    return finished.wait(LoadTimeoutMs);
}

/// The value of a script run in the loaded page.
QVariant evaluate(WebPageView &view, const QString &script)
{
    QVariant result;
    bool done = false;
    // runJavaScript answers through the callback later, so the event loop spins until done is set.
    // On a timeout the function only warns and returns an invalid QVariant, which then parses as
    // an empty JSON object.
    view.view()->page()->runJavaScript(script, [&](const QVariant &v) {
        result = v;
        done = true;
    });
    if (!QTest::qWaitFor([&] { return done; }, LoadTimeoutMs))
        qWarning("The script did not answer: %s", qPrintable(script));
    return result;
}
}  // namespace

class TestWebPageView : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void pageScriptReadsNoOtherLocalFile();
    void scriptsRunOnlyWhenTheOptionSaysSo_data();
    void scriptsRunOnlyWhenTheOptionSaysSo();
};

void TestWebPageView::init()
{
    testsupport::clearUserStore();
}

void TestWebPageView::pageScriptReadsNoOtherLocalFile()
{
    QTemporaryDir site;
    QTemporaryDir elsewhere;
    const QString secretText = elsewhere.filePath(QStringLiteral("secret.txt"));
    const QString secretPage = elsewhere.filePath(QStringLiteral("secret.htm"));
    QVERIFY(testsupport::writeAll(secretText, "SECRET-TEXT"));
    QVERIFY(testsupport::writeAll(secretPage, "<script>parent.postMessage('secret frame', '*')</script>SECRET-PAGE"));
    QVERIFY(testsupport::writeAll(site.filePath(QStringLiteral("style.css")), "body { color: rgb(1, 2, 3); }"));
    QVERIFY(testsupport::writeAll(site.filePath(QStringLiteral("inner.htm")), "<script>parent.postMessage('own frame', '*')</script>"));
    QImage picture(7, 5, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QVERIFY(picture.save(site.filePath(QStringLiteral("pic.png"))));
    // The placeholders are replaced as plain text. SECRETPAGE is replaced first, because SECRET is
    // its prefix and replacing SECRET first would break the longer placeholder.
    const QByteArray secretUrl = QUrl::fromLocalFile(secretText).toEncoded();
    // The probe records what it gets into window.results. A synchronous XMLHttpRequest adds its
    // text or "xhr blocked", fetch later adds its text or "fetch blocked", and each frame that
    // loads posts a message that is stored as "frame:" plus its text.
    const QByteArray probe = R"(<html><head><title>probe</title><link rel="stylesheet" href="style.css"></head>
<body><img id="pic" src="pic.png">
<script>
window.results = [];
window.addEventListener('message', function (e) { results.push('frame:' + e.data); });
try {
  var x = new XMLHttpRequest();
  x.open('GET', 'SECRET', false);
  x.send();
  results.push('xhr:' + x.responseText);
} catch (e) { results.push('xhr blocked'); }
fetch('SECRET').then(function (r) { return r.text(); })
  .then(function (t) { results.push('fetch:' + t); }, function () { results.push('fetch blocked'); });
</script>
<iframe src="inner.htm"></iframe>
<iframe id="secret" src="SECRETPAGE"></iframe>
</body></html>)";
    QVERIFY(testsupport::writeAll(site.filePath(QStringLiteral("probe.htm")),
                      QByteArray(probe).replace("SECRETPAGE", QUrl::fromLocalFile(secretPage).toEncoded())
                          .replace("SECRET", secretUrl)));

    WebPageView view;
    view.resize(640, 480);
    view.show();
    QVERIFY(loadPage(view, QUrl::fromLocalFile(site.filePath(QStringLiteral("probe.htm")))));
    // One JSON string carries the results, the picture's natural width (0 when it did not load)
    // and the body's computed colour, and it is parsed back in C++.
    const QString report = QStringLiteral(
        "JSON.stringify({results: window.results, pic: document.getElementById('pic').naturalWidth,"
        " colour: getComputedStyle(document.body).color})");
    QJsonObject seen;
    // Whether fetch succeeds or fails, it adds exactly one entry containing "fetch", so this waits
    // until fetch has settled either way.
    QTRY_VERIFY_WITH_TIMEOUT(
        (seen = QJsonDocument::fromJson(evaluate(view, report).toString().toUtf8()).object())
                .value(QStringLiteral("results")).toVariant().toStringList().filter(QStringLiteral("fetch")).size() == 1,
        LoadTimeoutMs);
    // A frame that would load posts its message at once; give the other one time too.
    QTRY_VERIFY_WITH_TIMEOUT(
        (seen = QJsonDocument::fromJson(evaluate(view, report).toString().toUtf8()).object())
            .value(QStringLiteral("results")).toVariant().toStringList().contains(QStringLiteral("frame:own frame")),
        LoadTimeoutMs);
    // After the page's own frame has reported, half a second more passes before the final report
    // that the checks below use.
    QTest::qWait(500);
    seen = QJsonDocument::fromJson(evaluate(view, report).toString().toUtf8()).object();
    const QStringList results = seen.value(QStringLiteral("results")).toVariant().toStringList();
    // No entry may contain the secret text, whether it came from XHR or fetch, and the secret
    // frame must not have posted. On failure the message lists every result.
    QVERIFY2(!results.join(u' ').contains(QStringLiteral("SECRET")), qPrintable(results.join(u'|')));
    QVERIFY2(!results.contains(QStringLiteral("frame:secret frame")), qPrintable(results.join(u'|')));
    // The page's own picture and style sheet are there.
    QCOMPARE(seen.value(QStringLiteral("pic")).toInt(), 7);
    QCOMPARE(seen.value(QStringLiteral("colour")).toString(), QStringLiteral("rgb(1, 2, 3)"));
}

void TestWebPageView::scriptsRunOnlyWhenTheOptionSaysSo_data()
{
    QTest::addColumn<int>("ticked");  // the Options dialog's check box as saved; -1: the dialog never saved
    QTest::addColumn<QString>("title");
    QTest::newRow("never set") << -1 << QStringLiteral("script ran");
    QTest::newRow("on") << 1 << QStringLiteral("script ran");
    QTest::newRow("off") << 0 << QStringLiteral("no script");
}

void TestWebPageView::scriptsRunOnlyWhenTheOptionSaysSo()
{
    QFETCH(int, ticked);
    QFETCH(QString, title);
    // For 0 and 1 the option is set the way a user sets it: the check box is found by its label,
    // starts ticked, is changed and saved. For -1 nothing is saved, and the default lets scripts
    // run.
    if (ticked >= 0) {
        auto app = testsupport::makeApp();
        OptionsDialog dialog(app->env());
        QCheckBox *box = nullptr;
        for (QCheckBox *b : dialog.findChildren<QCheckBox *>())
            if (b->text() == QLatin1String(OptionsDialog::RunPageScripts))
                box = b;
        QVERIFY(box);
        QVERIFY(box->isChecked());
        box->setChecked(ticked == 1);
        dialog.saveSetup();
        // The option is the user's own: the settings file does not carry it.
        const QByteArray setup = testsupport::readAll(app->state().programFolder
                                                      + QString::fromLatin1(settingsfile::FileName));
        // The settings file must exist after saving, so that the missing "Script" text means
        // something.
        QVERIFY(!setup.isEmpty());
        QVERIFY(!setup.contains("Script"));
    }
    QTemporaryDir site;
    const QString page = site.filePath(QStringLiteral("page.htm"));
    // The page's own title is "no script" and only a running script changes it, so the view's
    // title shows whether scripts ran.
    QVERIFY(testsupport::writeAll(page, "<html><head><title>no script</title></head><body>"
                            "<script>document.title = 'script ran';</script></body></html>"));
    WebPageView view;
    view.show();
    QVERIFY(loadPage(view, QUrl::fromLocalFile(page)));
    QTRY_COMPARE_WITH_TIMEOUT(view.title(), title, LoadTimeoutMs);
}

int main(int argc, char *argv[])
{
    // As in the quick-view tests, WebEngine needs shared OpenGL contexts set before the
    // QApplication is created.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    TestWebPageView test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_webpageview.moc"
