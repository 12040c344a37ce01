/*
 * Writes preview copies of a document's current text and shows them either in the document
 * window's own quick-view tab or in the modal Quick View window. writePreviewCopy gathers folder,
 * text, encoding and file permissions into one request and writes it through the shared preview
 * state. showQuickViewTab and openQuickViewWindow both begin with that write, then keep
 * quickViewCopies up to date so that a copy nobody shows any more is discarded. The tab's viewer
 * is made lazily by pageView, and the tab's label tracks the viewer's loadFinished signal.
 */
#include "output/quickview.h"

#include "command/actionenv.h"
#include "command/appstate.h"
#include "command/busypointer.h"
#include "command/dispatcher.h"
#include "command/keywords.h"
#include "document/documentwindow.h"
#include "document/editorpane.h"
#include "output/pageview.h"
#include "output/previewcopy.h"
#include "output/quickviewwindow.h"
#include "platform/dialogrunner.h"

#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QPointer>

namespace quickview {

QString titleLabel(const QString &title)
{
    // An empty title gives the fixed no-title text instead of empty quotes.
    if (title.isEmpty())
        return QString::fromLatin1(NoTitle);
    return QString::fromLatin1(TitleStart) + title + QString::fromLatin1(TitleEnd);
}

QString writePreviewCopy(ActionEnv &env, DocumentWindow &window, const QString &prefix)
{
    AppState &state = env.state;
    previewcopy::CopyRequest request;
    request.folder = previewcopy::previewFolder(window.filePath(), state.programFolder);
    request.prefix = prefix;
    request.text = window.fileText();
    request.fixedName = state.settings.fixedNamePreview;
    request.format = window.format();
    // Untitled documents, and paths that are not regular files, leave the request's permissions at
    // their default.
    if (!window.isUntitled()) {
        const QFileInfo file(window.filePath());
        if (file.isFile())
            request.permissions = file.permissions();
    }
    // The busy pointer lasts only for the write; it is released when this function returns.
    BusyPointer busy(env.documents);
    const QString path = previewcopy::write(state.part<previewcopy::PreviewState>(), request);
    return path;
}

bool writeActivePreview(ActionEnv &env, const QString &prefix)
{
    DocumentWindow *window = env.documents.activeDocument();
    if (!window)
        return false;
    writePreviewCopy(env, *window, prefix);
    return true;
}

PageView *pageView(DocumentWindow &window)
{
    // Made on first use: a web viewer is heavy, and most documents are never viewed.
    QWidget *holder = window.quickViewHolder();
    // Only direct children are searched, so a viewer nested deeper in the holder is not reused.
    if (auto *view = holder->findChild<PageView *>(QString(), Qt::FindDirectChildrenOnly))
        return view;
    PageView *view = PageView::create(holder);
    view->setObjectName(QStringLiteral("Webster1"));
    holder->layout()->addWidget(view);
    return view;
}

void showQuickViewTab(ActionEnv &env, DocumentWindow &window)
{
    const QString path = writePreviewCopy(env, window, QString::fromLatin1(previewcopy::QuickViewPrefix));
    // The window's earlier copy goes (in another folder when the document was
    // saved elsewhere since); this one goes when the window closes.
    previewcopy::QuickViewCopies &copies = env.state.part<previewcopy::PreviewState>().quickViewCopies;
    // The unloaded hook is connected only while no copy is recorded, so each window gets it once.
    // The hook reads quickViewCopy at close time, so it discards whichever copy is current then.
    if (window.quickViewCopy().isEmpty())
        QObject::connect(&window, &DocumentWindow::unloaded, &window,
                         [&copies](DocumentWindow *closed) { copies.discard(closed->quickViewCopy()); });
    else if (window.quickViewCopy() != path)
        copies.discard(window.quickViewCopy());
    window.setQuickViewCopy(path);
    PageView *view = pageView(window);
    QLabel *label = window.quickViewLabel();
    label->setText(QString::fromLatin1(Constructing));
    // The label follows the page once it has loaded; a newer load replaces the wait.
    QObject::disconnect(view, &PageView::loadFinished, label, nullptr);
    QObject::connect(view, &PageView::loadFinished, label, [view, label] {
        // A finish that arrives while a newer load is still running leaves the label alone.
        if (!view->isLoading())
            label->setText(titleLabel(view->title()));
    });
    view->load(QUrl::fromLocalFile(path));
}

void openUrlWindow(ActionEnv &env, const QUrl &url, const QUrl &homePage)
{
    // The dialog lives on the stack and runs modally. Once it returns, pending events are
    // processed before the caller continues.
    QuickViewWindow window(url, homePage, env.documents.dialogParent());
    env.dialogs.run(window);
    env.documents.letEventsRun();
}

void openQuickViewWindow(ActionEnv &env, const QUrl &homePage)
{
    DocumentWindow *window = env.documents.activeDocument();
    if (!window)
        return;
    const QString path = writePreviewCopy(env, *window, QString::fromLatin1(previewcopy::QuickViewPrefix));
    openUrlWindow(env, QUrl::fromLocalFile(path), homePage);
    // Unless the document's own tab shows the same file (a fixed name).
    if (path != window->quickViewCopy())
        env.state.part<previewcopy::PreviewState>().quickViewCopies.discard(path);
}

void registerQuickViewActions(ActionEnv &env, const QUrl &homePage)
{
    // homePage is captured by value; env is captured by reference.
    env.dispatcher.setAction(QString::fromLatin1(kw::Quickview),
                             [&env, homePage](CommandContext &) { openQuickViewWindow(env, homePage); });
}

}  // namespace quickview
