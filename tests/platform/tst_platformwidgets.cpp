// The windows the platform layer makes: message and input boxes wide enough
// for their whole title and default text, and the frame of fixed dialogs.
#include "platform/fixeddialog.h"
#include "platform/messages.h"

#include <QDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QScreen>
#include <QVBoxLayout>
#include <QtTest>

namespace {
// Measures the pixel width of text in a bold copy of the widget's font. The tests require the
// window to be wider than this plus a 60-pixel margin.
int boldAdvance(const QWidget &w, const QString &text)
{
    QFont f = w.font();
    f.setBold(true);
    return QFontMetrics(f).horizontalAdvance(text);
}
}  // namespace

class TestPlatformWidgets : public QObject
{
    Q_OBJECT
private slots:
    void messageBoxShowsTitle_data();
    void messageBoxShowsTitle();
    void inputBoxShowsTitleAndDefault_data();
    void inputBoxShowsTitleAndDefault();
    void fixedDialogHasNoMinMaxButtons();
};

void TestPlatformWidgets::messageBoxShowsTitle_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    // A one-character body, so any width beyond the text's needs must come from the title.
    QTest::newRow("one character") << "7" << "Vornic HTML 97";
    QTest::newRow("short question") << "Done" << "Convert All Tags To Upper Case ?";
}

void TestPlatformWidgets::messageBoxShowsTitle()
{
    QFETCH(QString, text);
    QFETCH(QString, title);
    const auto box = Messages::makeMessageBox(text, QMessageBox::Ok, QMessageBox::NoIcon, title);
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box.get()));
    // On failure, the actual width is printed.
    QVERIFY2(box->width() > boldAdvance(*box, title) + 60, qPrintable(QString::number(box->width())));
    // However long the title, the box may not exceed the screen's available width.
    QVERIFY(box->width() <= box->screen()->availableGeometry().width());
}

void TestPlatformWidgets::inputBoxShowsTitleAndDefault_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("defaultText");
    QTest::newRow("e-mail") << "E-Mail Address ?" << "somebody.with.a.long.name@example-provider.co.uk";
    QTest::newRow("long title, no default") << "Width Of The Table In Pixels Or Percent ?" << "";
    // 2000 'W's are wider than any screen, so this row tests the upper bound, not the lower one.
    QTest::newRow("text wider than the screen") << "Text" << QString(2000, u'W');
}

void TestPlatformWidgets::inputBoxShowsTitleAndDefault()
{
    QFETCH(QString, title);
    QFETCH(QString, defaultText);
    // "Prompt" is the message; title and defaultText are the values under test.
    const auto box = Messages::makeInputBox(QStringLiteral("Prompt"), title, defaultText);
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box.get()));
    const int screenWidth = box->screen()->availableGeometry().width();
    QVERIFY(box->width() <= screenWidth);
    // The required width is capped at 8/10 of the screen. On a 1000-pixel screen, a title needing
    // 900 pixels only requires the box to be wider than 800.
    QVERIFY(box->width() > std::min(boldAdvance(*box, title) + 60, screenWidth * 8 / 10));
    auto *edit = box->findChild<QLineEdit *>();
    QVERIFY(edit);
    QCOMPARE(edit->text(), defaultText);
    // The edit must show the whole default text plus two average character widths, again capped at
    // 8/10 of the screen.
    const int needed = edit->fontMetrics().horizontalAdvance(defaultText) + 2 * edit->fontMetrics().averageCharWidth();
    QVERIFY(edit->width() >= std::min(needed, screenWidth * 8 / 10));
}

void TestPlatformWidgets::fixedDialogHasNoMinMaxButtons()
{
    // Each window type must keep its type after makeFixedDialog. It must lose the minimize and
    // maximize hints, keep the close and title hints, and get a fixed size where the minimum
    // equals the maximum.
    for (const Qt::WindowType type : {Qt::Dialog, Qt::Tool, Qt::Window}) {
        QWidget window(nullptr, type);
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(new QLineEdit(&window));
        makeFixedDialog(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const Qt::WindowFlags flags = window.windowFlags();
        QCOMPARE(window.windowType(), type);
        QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(flags & Qt::WindowTitleHint);
        QCOMPARE(window.minimumSize(), window.maximumSize());
    }
}

// QTEST_MAIN rather than the GUI-less form, because these tests create and show widgets.
QTEST_MAIN(TestPlatformWidgets)
#include "tst_platformwidgets.moc"
