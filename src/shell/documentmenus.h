#pragma once

#include <QList>
#include <QString>

class Application;
class DocumentWindow;
class QAction;
class QMenu;

/// The document window's menu bar and pane pop-up menu: every item with its
/// shortcut and the command it sends.
namespace documentmenus {

/// Object name of the "&Toolbar On/Off" item, whose check mark follows the toolbar.
constexpr const char *ToolbarItemName = "mnuToolbar";

/// What the builder hands back to the window.
struct Menus {
    QList<QMenu *> menus;             // in menu bar order
    QMenu *recentMenu = nullptr;      // "&Recent Files"
    QList<QAction *> recentActions;   // item 0 is the separator before the entries
    QMenu *contextMenu = nullptr;     // the panes' pop-up menu
};

/// Builds the menus of \a window (parented to it). Every command item stores its
/// command string in the action's data and sends it through RunCommand.
Menus build(DocumentWindow &window, Application &app);

/// The "&Toolbar On/Off" item of a menu list, or nullptr.
QAction *toolbarItem(const QList<QMenu *> &menus);

}  // namespace documentmenus
