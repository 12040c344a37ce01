/*
 * Keeps a bottom tab bar in step with the application's open documents. refresh resizes the tab
 * list to the document count, captions each tab from its document's index and window caption, and
 * selects the active document's tab. It reruns on every document-list change and on each window's
 * caption change, hooked once per window through a property flag. A click reads the document index
 * back out of the tab caption and activates that document, so the caption format and its parsing
 * must stay matched.
 */
#include "shell/documentbar.h"

#include "document/documentwindow.h"
#include "document/editorpane.h"
#include "platform/paths.h"
#include "shell/application.h"
#include "shell/mainwindow.h"

namespace {
// Dynamic property set on each DocumentWindow once its captionChanged is connected, so repeated
// refreshes never connect the same window twice.
constexpr const char *CaptionHookedProperty = "vornicDocumentBarHooked";
}

DocumentBar::DocumentBar(Application &app, QWidget *parent) : QTabBar(parent), m_app(app)
{
    setObjectName(QStringLiteral("SSTab1"));
    setShape(QTabBar::RoundedSouth);
    setDocumentMode(true);
    setExpanding(false);
    setDrawBase(true);
    setUsesScrollButtons(true);
    setElideMode(Qt::ElideNone);
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QTabBar::tabBarClicked, this, &DocumentBar::onTabClicked);
    connect(&app, &Application::documentListChanged, this, &DocumentBar::refresh);
    refresh();
}

QString DocumentBar::tabCaption(int index, const QString &windowCaption)
{
    // The file name follows the last separator from the second character on;
    // a caption without one (an untitled document) is used whole.
    int cut = -1;
    // The loop stops at index 1, so a separator in the first position is never a cut. For example,
    // "C:\Web\INDEX.HTM" with index 3 cuts at the last backslash and gives "3 Index.htm".
    for (int i = windowCaption.size() - 1; i >= 1; --i)
        if (windowCaption[i] == paths::separator() || windowCaption[i] == QLatin1Char('\\')) {
            cut = i;
            break;
        }
    const QString name = cut >= 0 ? windowCaption.mid(cut + 1) : windowCaption;
    return QString::number(index) + QLatin1Char(' ') + name.left(1).toUpper() + name.mid(1).toLower();
}

int DocumentBar::documentIndexOf(const QString &tabCaption)
{
    // Only the first two characters are read, so "12 Page" gives 12, "123 Page" also gives 12, and
    // "Page" gives 0.
    const QString head = tabCaption.left(2);
    int digits = 0;
    while (digits < head.size() && head[digits].isDigit())
        ++digits;
    return digits ? head.left(digits).toInt() : 0;
}

void DocumentBar::refresh()
{
    m_refreshing = true;
    hookCaptions();
    const QList<DocumentWindow *> docs = m_app.openDocuments();  // in index order
    // With no documents one empty tab is kept rather than none, so tab 0 always exists.
    if (docs.isEmpty()) {
        while (count() > 1)
            removeTab(count() - 1);
        if (count() == 0)
            addTab(QString());
        setTabText(0, QString());
    } else {
        while (count() > docs.size())
            removeTab(count() - 1);
        while (count() < docs.size())
            addTab(QString());
        for (int k = 0; k < docs.size(); ++k) {
            setTabText(k, tabCaption(docs[k]->index(), docs[k]->caption()));
            setTabToolTip(k, docs[k]->caption());
            // Matching is by document index rather than tab position, and setCurrentIndex is
            // called only when the tab differs.
            if (docs[k]->index() == m_app.state().activeDocumentIndex && currentIndex() != k)
                setCurrentIndex(k);
        }
    }
    // Pending events are not let run here: the refresh is called from inside
    // document list changes, where a closing window may still be on its way.
    m_refreshing = false;
    // Status panel 1 shows the current tab's caption, which is empty when no documents are open.
    m_app.setStatusText(1, tabText(currentIndex()));
}

void DocumentBar::onTabClicked(int tab)
{
    // Clicks while refresh is rebuilding tabs are ignored, as are clicks outside any tab (index
    // -1).
    if (m_refreshing || tab < 0)
        return;
    DocumentWindow *doc = m_app.document(documentIndexOf(tabText(tab)));
    if (!doc)
        return;  // a caption without a number selects nothing
    m_app.activateDocument(doc);
    if (EditorPane *pane = doc->focusedPane())
        pane->setFocus();
}

void DocumentBar::hookCaptions()
{
    for (DocumentWindow *doc : m_app.openDocuments()) {
        if (doc->property(CaptionHookedProperty).toBool())
            continue;
        doc->setProperty(CaptionHookedProperty, true);
        // The bar never disconnects, so the property flag is the only thing that prevents
        // duplicate connections.
        connect(doc, &DocumentWindow::captionChanged, this, &DocumentBar::refresh);
    }
}
