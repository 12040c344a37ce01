// The frames of the fixed dialogs: a title and a close button, no minimise or
// maximise button, and (for fixed-border dialogs) a fixed size; every dialog
// the commands open keeps room for all it shows.
#include "../dialogcheck.h"
#include "../testsupport.h"

#include "htmltools/sortlinesdialog.h"
#include "htmltools/tageditordialog.h"
#include "shell/startupscreen.h"

#include <QAbstractButton>
#include <QtTest>

namespace {

/// Why \a dialog, squeezed as small as its frame lets it be, no longer shows
/// all it holds; empty when it does.
QString squeezedFault(QDialog &dialog)
{
    // The size hint is taken before squeezing, so it is the size the dialog asks for with all its
    // contents.
    dialog.show();
    const QSize wanted = dialog.sizeHint();
    // MSWindowsFixedSizeDialogHint is what marks a dialog as having a fixed border.
    const bool fixedBorder = dialog.windowFlags() & Qt::MSWindowsFixedSizeDialogHint;
    dialog.resize(1, 1);
    // The resize to 1x1 is clamped by the minimum size, and posting the pending events lets the
    // layout settle before the size is read.
    QCoreApplication::sendPostedEvents();
    const QString name = dialog.objectName() + QStringLiteral(" (") + dialog.windowTitle() + u')';
    // A fixed border must come with an equal minimum and maximum size. This check comes first,
    // because a dialog that resizes fails here before any size comparison.
    if (fixedBorder && dialog.minimumSize() != dialog.maximumSize())
        return name + QStringLiteral(": a fixed border, yet it resizes");
    // For example, a dialog that asks for 400x300 but squeezes to 380x300 fails this check.
    if (dialog.width() < wanted.width() || dialog.height() < wanted.height())
        return name + QStringLiteral(": %1x%2 is smaller than its %3x%4")
                          .arg(dialog.width()).arg(dialog.height()).arg(wanted.width()).arg(wanted.height());
    if (const QString cut = testsupport::cutText(dialog); !cut.isEmpty())
        return name + QStringLiteral(": ") + cut + QStringLiteral(" is cut");
    return {};
}

}  // namespace

// One test checks the window flags of fixed dialogs. The other opens each dialog through a command
// and squeezes it to its smallest size.
class TestDialogFrames : public QObject
{
    Q_OBJECT
private slots:
    void fixedDialogs();
    void dialogsHoldTheirContents_data();
    void dialogsHoldTheirContents();
};

void TestDialogFrames::fixedDialogs()
{
    auto app = testsupport::makeApp();
    SortLinesDialog sort(QStringLiteral("b\r\na"), app->mainWindow());
    TagEditorDialog tagEditor(app->env(), QStringLiteral("A HREF=\"x.htm\""), app->mainWindow());
    StartupScreen startup(*app, app->mainWindow());
    // The floating toolbox comes from the main window and is not expected to have a fixed size.
    QWidget *toolbox = app->mainWindow()->floatingToolbox();

    const struct {
        QWidget *window;
        bool fixedSize;
    } windows[] = {{&sort, true}, {&tagEditor, true}, {&startup, true}, {toolbox, false}};
    // Each window is shown and waited for until it is exposed, so the flags checked are those of a
    // real window. The object name labels any failure.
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

void TestDialogFrames::dialogsHoldTheirContents_data()
{
    QTest::addColumn<QString>("command");
    // For example, WIZARD}TABLE presses "&Preview", so two dialogs are expected.
    QTest::addColumn<QStringList>("presses");  // buttons pressed, one per dialog, that open the next dialog
    const struct {
        const char *command;
        QStringList presses;
    } rows[] = {
        {"WIZARD}TABLE", {"&Preview"}}, {"WIZARD}FORM", {}}, {"WIZARD}FRAME", {}}, {"WIZARD}HOME", {}},
        {"WIZARD}DOCUMENT", {}}, {"WIZARD}FONT", {}}, {"WIZARD}IMAGE", {}}, {"WIZARD}LIST", {}},
        {"WIZARD}LINK", {}}, {"WIZARD}URL", {}}, {"WIZARD}MARQUEE", {}}, {"WIZARD}RULE", {}},
        {"WIZARD}BGSOUND", {}}, {"EMBED", {}}, {"ANCHOR?", {}}, {"ASK}BASE", {}},
        {"NEWSETUP", {}}, {"TIMEDATE", {}}, {"COLOURCODE", {}}, {"FIND}!!ASK!!", {}},
        {"REPLACE}!!ASK!!", {}}, {"STATS", {}}, {"OPTIONS", {}}, {"COMMAND?", {"&QMS"}},
        {"CUSTOMTAGS", {"&Add A Tag"}}, {"URLMANAGER", {"&Add A New URL"}}, {"BROWSER}LIST", {"&Add"}}, {"TIPS", {}},
        {"ABOUT?", {}}, {"CREDITS", {}}, {"MACROS?", {}}, {"CUSTOM}EDIT", {}},
        {"QUICKVIEW", {}}, {"PRINT", {}}, {"PRINTERSETUP", {}}, {"OPEN?", {}},
        {"IMPORT}RICHTEXT", {}},
    };
    for (const auto &r : rows)
        QTest::newRow(r.command) << QString::fromLatin1(r.command) << r.presses;
}

void TestDialogFrames::dialogsHoldTheirContents()
{
    QFETCH(QString, command);
    QFETCH(QStringList, presses);
    // One dialog is expected for each press, plus the one the command opens first.
    const qsizetype dialogs = presses.size() + 1;
    auto app = testsupport::makeApp();
    // The command browser lists the shipped catalogue.
    const QString catalogue = app->state().programFolder + QStringLiteral("commands.dat");
    // The old copy is removed first because QFile::copy does not replace an existing file.
    QFile::remove(catalogue);
    QVERIFY(QFile::copy(QStringLiteral(VORNIC_DATA "/commands.dat"), catalogue));
    testsupport::newDocumentWithText(*app, QStringLiteral("<p>text</p>"));
    QStringList opened;
    QStringList faults;
    // Each dialog is recorded, squeezed and checked. The handler then presses the next listed
    // button, which may open another dialog that goes through this same handler, hides the dialog
    // and returns Rejected.
    app->dialogs().setScript([&](QDialog &d) {
        opened << d.objectName();
        const QString fault = squeezedFault(d);
        if (!fault.isEmpty())
            faults << fault;
        if (!presses.isEmpty()) {
            const QString press = presses.takeFirst();
            for (QAbstractButton *b : d.findChildren<QAbstractButton *>())
                if (b->text() == press) {
                    b->click();
                    break;
                }
        }
        d.hide();
        return int(QDialog::Rejected);
    });
    app->runCommand(command);
    // The script is cleared so that no later dialog is answered by this handler.
    app->dialogs().clearScript();
    // On failure, the names of the dialogs that did open are printed.
    QVERIFY2(opened.size() == dialogs, qPrintable(opened.join(u' ')));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

QTEST_MAIN(TestDialogFrames)
#include "tst_dialogframes.moc"
