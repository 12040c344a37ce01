#pragma once

#include <QString>
#include <QUrl>

struct ActionEnv;
class DocumentWindow;
class PageView;

/// The quick view: the quick-view tab of a document window and the Quick View
/// window, both showing a preview copy of the document.
namespace quickview {

constexpr const char *Constructing = "Constructing Quick View Web Page";
constexpr const char *TitleStart = "Vornic HTML 97 Quick Display of `";
constexpr const char *TitleEnd = "`";
constexpr const char *NoTitle = "Vornic HTML 97 Quick Display -- No Title Available";

/// The status label's text for a loaded page with \a title (empty: none).
QString titleLabel(const QString &title);

/// WritePreviewCopy for \a window: its current pane's text, in its folder and
/// encoding, under the hourglass. Returns the preview path.
QString writePreviewCopy(ActionEnv &env, DocumentWindow &window, const QString &prefix);
/// The same for the active document; false when there is none.
bool writeActivePreview(ActionEnv &env, const QString &prefix);

/// The quick-view tab's viewer (Webster1) of \a window, made when first needed.
PageView *pageView(DocumentWindow &window);

/// ShowQuickViewTab: a fresh preview copy in the window's viewer; the status
/// label reads "Constructing ..." until the page has loaded, then its title.
void showQuickViewTab(ActionEnv &env, DocumentWindow &window);

/// OpenQuickViewWindow: a preview copy of the active document in the Quick
/// View window, modal. \a homePage is what the window's icon opens.
void openQuickViewWindow(ActionEnv &env, const QUrl &homePage);
/// The Quick View window on \a url (the Help menu's product home page).
void openUrlWindow(ActionEnv &env, const QUrl &url, const QUrl &homePage);

/// Gives the dispatcher its QUICKVIEW action (the Quick View window).
void registerQuickViewActions(ActionEnv &env, const QUrl &homePage);

}  // namespace quickview
