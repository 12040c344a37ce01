// Opening a large page in a thread of its own: the window keeps running,
// shows how far the page is, and Esc or Cancel leave everything as it was;
// what arrives meanwhile waits its turn.
#include "../testsupport.h"

#include "command/macrorunner.h"
#include "document/documentfiles.h"
#include "document/journal.h"
#include "document/openingprogress.h"
#include "shell/startup.h"

#include <QProgressBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <functional>

namespace {
/// A page of \a lines CR LF lines, each telling its number, with \a mark first.
QByteArray bigPage(int lines, const QByteArray &mark)
{
    QByteArray page = mark;
    page.reserve(qsizetype(lines) * 64);
    for (int i = 0; i < lines; ++i)
        page += "<p class=\"line\">Line " + QByteArray::number(i) + " of a large page, caf\xC3\xA9.</p>\r\n";
    return page;
}

/// Watches the status bar while a command runs, every few milliseconds.
struct Watcher {
    QTimer timer;
    QStatusBar *bar;
    bool progressSeen = false;
    int highest = 0;
    std::function<void(QProgressBar *)> onProgress;

    explicit Watcher(Application &app) : bar(app.mainWindow()->statusBar())
    {
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            auto *meter = bar->findChild<QProgressBar *>(QStringLiteral("openingProgress"));
            if (!meter)
                return;
            progressSeen = true;
            highest = std::max(highest, meter->value());
            if (onProgress)
                onProgress(meter);
        });
        timer.start();
    }
};
}  // namespace

class TestPageOpening : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cancelledOpenLeavesNothing_data();
    void cancelledOpenLeavesNothing();
    void macroLineAfterOpenRunsOnTheOpenedPage();
    void twoLargePagesInARowKeepBoth();
    void largePageNamedAtStartShowsTheWindowFirst();

private:
    QTemporaryDir m_dir;
    QString m_big;
    QByteArray m_bigBytes;
};

void TestPageOpening::initTestCase()
{
    QVERIFY(m_dir.isValid());
    testsupport::clearUserStore();
    m_big = m_dir.filePath("big.htm");
    m_bigBytes = bigPage(400000, "<!-- big -->\r\n");  // about 24 MB
    QVERIFY(m_bigBytes.size() > DocumentFiles::BackgroundOpenBytes);
    QVERIFY(testsupport::writeAll(m_big, m_bigBytes));
}

void TestPageOpening::cancelledOpenLeavesNothing_data()
{
    QTest::addColumn<bool>("byButton");
    QTest::newRow("esc") << false;
    QTest::newRow("cancel button") << true;
}

void TestPageOpening::cancelledOpenLeavesNothing()
{
    QFETCH(bool, byButton);
    auto app = testsupport::makeApp();
    journal::install(app->env(), true);
    DocumentWindow *other = testsupport::newDocumentWithText(*app, QStringLiteral("other"));
    bool cancelled = false;
    Watcher watch(*app);
    watch.onProgress = [&](QProgressBar *meter) {
        // Halfway: the text is being laid in.
        if (cancelled || meter->value() <= 200)
            return;
        cancelled = true;
        if (byButton)
            QTest::mouseClick(watch.bar->findChild<QToolButton *>(QStringLiteral("openingCancel")), Qt::LeftButton);
        else
            QTest::keyClick(app->mainWindow(), Qt::Key_Escape);
    };
    app->runCommand(QStringLiteral("OPEN}") + m_big);
    QVERIFY(cancelled);
    QCOMPARE(app->openDocuments().size(), 1);
    QCOMPARE(app->activeDocument(), other);
    QCOMPARE(other->currentPane()->text(), QStringLiteral("other"));
    QVERIFY(app->messages().shown().isEmpty());
    // The progress is gone from the status bar, and nothing was journalled.
    QVERIFY(!watch.bar->findChild<QProgressBar *>(QStringLiteral("openingProgress")));
    QTest::qWait(2500);
    QCOMPARE(QDir(journal::folder()).entryList({QStringLiteral("*.jnl")}, QDir::Files).size(), 0);
    // The page opens afterwards as any other.
    app->runCommand(QStringLiteral("OPEN}") + m_big);
    QCOMPARE(app->openDocuments().size(), 2);
}

void TestPageOpening::macroLineAfterOpenRunsOnTheOpenedPage()
{
    auto app = testsupport::makeApp();
    DocumentWindow *other = testsupport::newDocumentWithText(*app, QStringLiteral("other"));
    const QString macro = m_dir.filePath("open-then-type.qms");
    QVERIFY(testsupport::writeAll(macro, "OPEN}" + m_big.toUtf8() + "\r\nTYPE}X\r\n"));
    Watcher watch(*app);
    QVERIFY(macrorunner::run(app->env(), macro).opened);
    QVERIFY(watch.progressSeen);  // it was opened the long way
    QCOMPARE(app->openDocuments().size(), 2);
    DocumentWindow *page = app->activeDocument();
    QVERIFY(page != other);
    QCOMPARE(other->currentPane()->text(), QStringLiteral("other"));
    EditorPane *pane = page->currentPane();
    QCOMPARE(pane->text().left(14), QStringLiteral("X<!-- big -->\r"));
    QVERIFY(page->isModified());
    // The page's own history begins with the open: one undo takes the X back.
    pane->undo();
    QCOMPARE(pane->text(), QString::fromUtf8(m_bigBytes));
    QVERIFY(!pane->document()->isUndoAvailable());
}

void TestPageOpening::twoLargePagesInARowKeepBoth()
{
    auto app = testsupport::makeApp();
    const QString second = m_dir.filePath("second.htm");
    // Windows-1252 with a lone LF: decoded whole, then laid in piece by piece;
    // a line far longer than any chunk is cut as the page is laid in.
    const QByteArray secondBytes = bigPage(100000, "<!-- second -->\n" + QByteArray(300000, 'w') + "\r\n")
                                       .replace("\xC3\xA9", "\xE9");
    QVERIFY(testsupport::writeAll(second, secondBytes));
    // A second start hands its file over while the first page is still being read.
    bool handed = false;
    Watcher watch(*app);
    watch.onProgress = [&](QProgressBar *) {
        if (!handed) {
            handed = true;
            app->openFile(second);
        }
    };
    app->runCommand(QStringLiteral("OPEN}") + m_big);
    QVERIFY(handed);
    QCOMPARE(app->openDocuments().size(), 1);  // the second waits its turn
    QTRY_COMPARE(app->openDocuments().size(), 2);
    const QList<DocumentWindow *> docs = app->openDocuments();
    QCOMPARE(docs[0]->caption(), QDir::toNativeSeparators(m_big));
    QCOMPARE(docs[1]->caption(), QDir::toNativeSeparators(second));
    QCOMPARE(docs[0]->currentPane()->text(), QString::fromUtf8(m_bigBytes));
    QCOMPARE(docs[1]->currentPane()->text(), QString::fromLatin1(secondBytes).replace(QStringLiteral("-->\n"), QStringLiteral("-->\r\n")));
    QVERIFY(!docs[0]->isModified() && !docs[1]->isModified());
    QVERIFY(docs[1]->currentPane()->hasChunks());
}

void TestPageOpening::largePageNamedAtStartShowsTheWindowFirst()
{
    // Started with a large page: how far it is shows in the main window's
    // status bar, so the window is on the screen meanwhile, not only after.
    auto app = testsupport::makeApp();
    app->dialogs().setScript([](QDialog &) { return int(QDialog::Rejected); });
    bool progressOnScreen = false;
    Watcher watch(*app);
    watch.onProgress = [&](QProgressBar *meter) { progressOnScreen = progressOnScreen || meter->isVisible(); };
    startup::run(*app, m_big);
    QVERIFY(progressOnScreen);
    QCOMPARE(app->openDocumentCount(), 1);
    QCOMPARE(app->activeDocument()->caption(), m_big);
    QVERIFY(app->mainWindow()->isVisible());
}

QTEST_MAIN(TestPageOpening)
#include "tst_pageopening.moc"
