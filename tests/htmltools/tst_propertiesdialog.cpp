// The Properties dialog over a real document: its tabs, lists and counts.
#include "../testsupport.h"

#include "htmltools/propertiesdialog.h"

#include <QLabel>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

// Runs the STATS command on a document and reads the Properties dialog through a script that
// stands in for the user.
class TestPropertiesDialog : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void showsReportAndLists();
    void savedDocumentSplitsCaption();

private:
    std::unique_ptr<Application> m_app;
};

void TestPropertiesDialog::init() { m_app = testsupport::makeApp(); }
void TestPropertiesDialog::cleanup() { m_app.reset(); }

void TestPropertiesDialog::showsReportAndLists()
{
    // The page has a quoted and an unquoted image source, a link with a target and one with an
    // empty target, and a ">" in plain text.
    DocumentWindow *doc = testsupport::newDocumentWithText(
        *m_app, QStringLiteral("<html><body>\r\n<img src=\"a.gif\"><img src=b.gif>\r\n"
                               "<a href=\"x.htm\">x</a> <a href=\"\">e</a> 1 > 0\r\n</body></html>\r\n"));
    // The script fills this while the dialog is open; the checks run on it after runCommand
    // returns.
    struct Seen {
        QString title, tab, file, report, graphicsTotal, linksTotal, tagsTotal, firstTag;
        QStringList tabs;
        bool printEnabled = false, doneEnabled = false;
        QColor tagsBase, totalText, totalBack;
    } seen;
    // The script is handed the dialog and returns the result to use for it.
    m_app->dialogs().setScript([&](QDialog &d) {
        auto *tabs = d.findChild<QTabWidget *>();
        seen.title = d.windowTitle();
        seen.tab = tabs->tabText(tabs->currentIndex());
        for (int i = 0; i < tabs->count(); ++i)
            seen.tabs << tabs->tabText(i);
        seen.file = d.findChild<QLabel *>(QStringLiteral("lblFile"))->text();
        seen.report = d.findChild<QPlainTextEdit *>(QStringLiteral("txtReport"))->toPlainText();
        // Each list's total is shown in a label named after the list with "Total" added.
        auto total = [&](const char *name) {
            return d.findChild<QLabel *>(QLatin1String(name) + QStringLiteral("Total"))->text();
        };
        seen.graphicsTotal = total("lstGraphics");
        seen.linksTotal = total("lstLinks");
        seen.tagsTotal = total("lstTags");
        auto *tags = d.findChild<QListView *>(QStringLiteral("lstTags"));
        seen.firstTag = tags->model()->index(0, 0).data().toString();
        seen.tagsBase = tags->palette().color(QPalette::Base);
        auto *totalLabel = d.findChild<QLabel *>(QStringLiteral("lstTagsTotal"));
        seen.totalText = totalLabel->palette().color(QPalette::WindowText);
        seen.totalBack = totalLabel->palette().color(QPalette::Window);
        seen.printEnabled = d.findChild<QPushButton *>(QStringLiteral("cmdPrint"))->isEnabled();
        seen.doneEnabled = d.findChild<QPushButton *>(QStringLiteral("cmdDone"))->isEnabled();
        // When VORNIC_SHOTS names a folder, each tab is shown and saved as an image there;
        // otherwise the dialog is never shown.
        if (!qEnvironmentVariableIsEmpty("VORNIC_SHOTS")) {
            const QString dir = qEnvironmentVariable("VORNIC_SHOTS");
            d.show();
            for (int i = 0; i < tabs->count(); ++i) {
                tabs->setCurrentIndex(i);
                d.grab().save(dir + QStringLiteral("/properties%1.png").arg(i));
            }
        }
        // Clicking Done sets the dialog's result, which the script then returns.
        d.findChild<QPushButton *>(QStringLiteral("cmdDone"))->click();
        return d.result();
    });
    m_app->runCommand(QStringLiteral("STATS"));
    QCOMPARE(seen.title, QStringLiteral("Properties"));
    QCOMPARE(seen.tabs, (QStringList{"General Information", "Graphics Used", "Links Used", "Tags Used"}));
    // The dialog opens on the last tab.
    QCOMPARE(seen.tab, QStringLiteral("Tags Used"));
    QCOMPARE(seen.file, QStringLiteral("File : ") + doc->caption());
    // The report pane shows "\n" where the report itself has CR LF, and an unsaved document's
    // folder reads "Not Saved!".
    QVERIFY(seen.report.startsWith(QStringLiteral("    Filename _______________ ") + doc->caption()
                                   + QStringLiteral("\n      Folder _______________ Not Saved!\n")));
    // The empty link target still counts among the HREFs.
    QVERIFY(seen.report.contains(QLatin1String("       Links __ <HREF>    __ 2\n")));
    QCOMPARE(seen.graphicsTotal, QStringLiteral("1"));  // the unquoted source is not listed
    QCOMPARE(seen.linksTotal, QStringLiteral("1"));     // nor the empty link target
    // Eleven: eight tags inside the text's lines, "</body>", "</html>" and the " 1 >" piece.
    QCOMPARE(seen.tagsTotal, QStringLiteral("11"));     // the ">" in plain text counts
    // Tags are listed upper-case.
    QCOMPARE(seen.firstTag, QStringLiteral("<HTML>"));
    QCOMPARE(seen.tagsBase, QColor(Qt::green));
    QCOMPARE(seen.totalText, QColor(Qt::white));
    QCOMPARE(seen.totalBack, QColor(Qt::red));
    QVERIFY(seen.printEnabled && seen.doneEnabled);
}

void TestPropertiesDialog::savedDocumentSplitsCaption()
{
    QTemporaryDir dir;
    const QString path = QDir::toNativeSeparators(dir.filePath(QStringLiteral("page.htm")));
    QVERIFY(testsupport::writeAll(path, "<p>x</p>\r\n"));
    // Opens the file through the command string, with "}" between the command name and the path.
    m_app->runCommand(QStringLiteral("OPEN}") + path);
    QString file;
    QString report;
    m_app->dialogs().setScript([&](QDialog &d) {
        file = d.findChild<QLabel *>(QStringLiteral("lblFile"))->text();
        report = d.findChild<QPlainTextEdit *>(QStringLiteral("txtReport"))->toPlainText();
        // Returns Accepted without pressing any button, since only the labels are read.
        return int(QDialog::Accepted);
    });
    m_app->runCommand(QStringLiteral("STATS"));
    QCOMPARE(file, QStringLiteral("File : page.htm"));
    // A saved document's folder line ends with the native separator, and the file label shows only
    // the name.
    const QString folder = QDir::toNativeSeparators(dir.path()) + QDir::separator();
    // Prints the whole report if the folder line is missing.
    QVERIFY2(report.contains(QStringLiteral("      Folder _______________ ") + folder + u'\n'), qPrintable(report));
}

QTEST_MAIN(TestPropertiesDialog)
#include "tst_propertiesdialog.moc"
