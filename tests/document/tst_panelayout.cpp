// The pane's own document layout: lines wrap at the pane's width and follow
// it, the horizontal scroll range follows the lines shown, and a document
// laid in elsewhere is shown the same way.
#include "document/editorpane.h"

#include <QApplication>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QtTest>

namespace {
QString words(int count)
{
    QString line;
    for (int i = 0; i < count; ++i)
        line += QStringLiteral("word%1 ").arg(i);
    return line;
}

/// Rows block \a number takes on screen, once the pane has painted.
int rowsOf(EditorPane &pane, int number)
{
    pane.viewport()->repaint();
    QApplication::processEvents();
    return pane.document()->findBlockByNumber(number).lineCount();
}

void showAt(EditorPane &pane, int width)
{
    pane.resize(width, 300);
    QApplication::processEvents();
}
}  // namespace

class TestPaneLayout : public QObject
{
    Q_OBJECT
private slots:
    void wrappedLinesFollowTheWidth_data();
    void wrappedLinesFollowTheWidth();
    void horizontalRangeFollowsTheWidestLine();
};

void TestPaneLayout::wrappedLinesFollowTheWidth_data()
{
    QTest::addColumn<bool>("adopted");
    QTest::newRow("text set in the pane") << false;
    QTest::newRow("document laid in elsewhere") << true;
}

void TestPaneLayout::wrappedLinesFollowTheWidth()
{
    QFETCH(bool, adopted);
    EditorPane pane;
    pane.setWrapping(true);
    pane.show();
    showAt(pane, 300);
    const QString text = QStringLiteral("<p>\r\n") + words(60) + QStringLiteral("\r\n</p>");
    if (adopted)
        pane.setText([&](const std::function<void(QStringView)> &add) { add(text); }, -1);
    else
        pane.setText(text);

    const int narrow = rowsOf(pane, 1);
    QVERIFY2(narrow > 3, qPrintable(QString::number(narrow)));
    QCOMPARE(rowsOf(pane, 0), 1);
    // The scroll range counts the rows of the lines shown.
    QCOMPARE(pane.document()->lineCount(), narrow + 2);

    showAt(pane, 700);
    const int wide = rowsOf(pane, 1);
    QVERIFY2(wide < narrow, qPrintable(QStringLiteral("%1 rows at 700 px, %2 at 300 px").arg(wide).arg(narrow)));
    showAt(pane, 300);
    QCOMPARE(rowsOf(pane, 1), narrow);

    pane.setWrapping(false);
    QCOMPARE(rowsOf(pane, 1), 1);
    QVERIFY(pane.horizontalScrollBar()->maximum() > 0);
    pane.setWrapping(true);
    QCOMPARE(rowsOf(pane, 1), narrow);
    QCOMPARE(pane.horizontalScrollBar()->maximum(), 0);  // nothing to scroll to once lines wrap
    QCOMPARE(pane.text(), text);
}

void TestPaneLayout::horizontalRangeFollowsTheWidestLine()
{
    EditorPane pane;
    pane.setWrapping(false);
    pane.show();
    showAt(pane, 300);
    pane.setText(QStringLiteral("<p>\r\n") + words(40) + QStringLiteral("\r\n</p>"));
    rowsOf(pane, 0);
    const int range = pane.horizontalScrollBar()->maximum();
    QVERIFY2(range > 300, qPrintable(QString::number(range)));
    // A narrower pane scrolls further; a new short text needs no scrolling.
    showAt(pane, 200);
    rowsOf(pane, 0);
    QCOMPARE(pane.horizontalScrollBar()->maximum(), range + 100);
    pane.setText(QStringLiteral("<p>short</p>"));
    rowsOf(pane, 0);
    QCOMPARE(pane.horizontalScrollBar()->maximum(), 0);
}

QTEST_MAIN(TestPaneLayout)
#include "tst_panelayout.moc"
