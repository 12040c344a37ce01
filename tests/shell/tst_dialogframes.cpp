// The frames of the fixed dialogs: a title and a close button, no minimise or
// maximise button, and (for fixed-border dialogs) a fixed size.
#include "../testsupport.h"

#include "htmltools/sortlinesdialog.h"
#include "htmltools/tageditordialog.h"
#include "shell/startupscreen.h"

#include <QtTest>

class TestDialogFrames : public QObject
{
    Q_OBJECT
private slots:
    void fixedDialogs();
};

void TestDialogFrames::fixedDialogs()
{
    auto app = testsupport::makeApp();
    app->state().wizardResult = QStringLiteral("b\r\na");
    SortLinesDialog sort(app->env(), app->mainWindow());
    app->state().wizardResult = QStringLiteral("A HREF=\"x.htm\"");
    TagEditorDialog tagEditor(app->env(), app->mainWindow());
    StartupScreen startup(*app, app->mainWindow());
    QWidget *toolbox = app->mainWindow()->floatingToolbox();

    const struct {
        QWidget *window;
        bool fixedSize;
    } windows[] = {{&sort, true}, {&tagEditor, true}, {&startup, true}, {toolbox, false}};
    for (const auto &w : windows) {
        w.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.window));
        const Qt::WindowFlags flags = w.window->windowFlags();
        const QByteArray name = w.window->objectName().toLatin1();
        QVERIFY2(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)), name);
        QVERIFY2(flags & Qt::WindowCloseButtonHint, name);
        QVERIFY2(!w.fixedSize || w.window->minimumSize() == w.window->maximumSize(), name);
        QVERIFY2(!w.window->windowTitle().isEmpty(), name);
        w.window->hide();
    }
}

QTEST_MAIN(TestDialogFrames)
#include "tst_dialogframes.moc"
