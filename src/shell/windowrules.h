#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

/// The main window's arithmetic: toolbar heights, window arrangements, the
/// toolbox's screen rule and the version check. No widgets here.
namespace windowrules {

/// Toolbar panel height in twips for a level of 1, 2 or 3 rows (390, 790, 1190).
int toolbarHeightTwips(int level);

/// The toolbar level of a TOOLBARS sub-command ("1", "2", "3", "ALL"); 0 for "NONE" or anything else.
int toolbarLevelFor(const QString &subCommand);

/// Where the floating toolbox goes so that it stays within the screen: its right
/// and bottom edges are pulled back inside, then left and top are at least 1.
QPoint keepOnScreen(const QRect &box, const QSize &screen);

/// Two windows side by side: where a window goes beside \a anchor and where
/// the anchor stands then (both frame rectangles).
struct SideBySide {
    QRect anchor;
    QRect window;
};

/// Places a window of \a size beside \a anchor within \a area: to the right
/// of the anchor when it fits there, else to its left. When it fits on
/// neither side, it goes on the side with more room, and the anchor moves
/// towards the other edge as far as the window needs; the window takes the
/// room made, at least \a minimumWidth (overlapping the anchor only when even
/// that does not fit). It starts level with the anchor's top, raised as far
/// as it must to end inside the area, and is never larger than the area.
SideBySide sideBySide(const QRect &anchor, const QSize &size, int minimumWidth, const QRect &area);

/// Tiling: \a rows true gives stacked full-width rows ("tile horizontal"),
/// false gives side-by-side full-height columns ("tile vertical").
QList<QRect> tileRects(const QRect &area, int count, bool rows);

/// Places \a count minimised windows of \a iconSize along the bottom of \a area,
/// left to right, starting a new row above when a row is full.
QList<QRect> iconRects(const QRect &area, const QSize &iconSize, int count);

/// The upgrade check of start-up.
struct VersionCheck {
    bool showNotice = false;  // a different, non-empty version was stored
    bool store = false;       // the stored value must be replaced
};
VersionCheck checkVersion(const QString &stored, const QString &current);

/// Width of the command history list: the main window's width less 700 twips.
int historyListWidthTwips(int mainWindowWidthTwips);

}  // namespace windowrules
