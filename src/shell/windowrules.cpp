/*
 * Holds the main window's pure rules, parsing and geometry. They cover toolbar heights and levels,
 * keeping the floating toolbox on screen, placing two windows side by side, tile and
 * minimised-icon layouts, the start-up version check and the history list width. Every function
 * takes values and returns values with no shared state, so the widget code may call them in any
 * order.
 */
#include "shell/windowrules.h"

#include <algorithm>

namespace windowrules {

namespace {
// Row heights for 1, 2 and 3 toolbar rows; each added row adds 400 twips.
constexpr int RowHeightsTwips[] = {390, 790, 1190};
constexpr int HistoryMarginTwips = 700;
}  // namespace

int toolbarHeightTwips(int level)
{
    // The level is clamped so that out-of-range values still index the table: 0 gives 390, and 5
    // gives 1190.
    return RowHeightsTwips[std::clamp(level, 1, 3) - 1];
}

int toolbarLevelFor(const QString &subCommand)
{
    // Upper-casing lets "all" match "ALL".
    const QString s = subCommand.toUpper();
    if (s == QLatin1String("1"))
        return 1;
    if (s == QLatin1String("2"))
        return 2;
    if (s == QLatin1String("3") || s == QLatin1String("ALL"))
        return 3;
    return 0;
}

QPoint keepOnScreen(const QRect &box, const QSize &screen)
{
    int left = box.left();
    int top = box.top();
    if (left + box.width() > screen.width())
        left = screen.width() - box.width();
    if (top + box.height() > screen.height())
        top = screen.height() - box.height();
    // The right and bottom edges are pulled in first, and the minimum of 1 applies last. A box
    // wider than a 1000-wide screen (for example, 1200) would get left -200, which then becomes 1,
    // so it overflows on the right instead.
    return {std::max(left, 1), std::max(top, 1)};
}

SideBySide sideBySide(const QRect &anchor, const QSize &size, int minimumWidth, const QRect &area)
{
    const int height = std::min(size.height(), area.height());
    const int top = std::max(area.top(), std::min(anchor.top(), area.bottom() + 1 - height));
    const int rightRoom = area.right() - anchor.right();
    const int leftRoom = anchor.left() - area.left();
    if (size.width() <= rightRoom)
        return {anchor, {anchor.right() + 1, top, size.width(), height}};
    if (size.width() <= leftRoom)
        return {anchor, {anchor.left() - size.width(), top, size.width(), height}};
    // Worked case: area x 0..999, anchor x 300..699, window width 500. Both rooms are 300, so the
    // window fits on neither side; made is 600 and width is 500. The anchor then moves left by
    // min(500-300, 300) = 200 to 100..499, and the window takes 500..999.
    const int made = area.width() - anchor.width();  // the room beside an anchor at the edge
    const int width = std::min({size.width(), std::max(made, minimumWidth), area.width()});
    if (rightRoom >= leftRoom) {
        const QRect moved = anchor.translated(-std::max(0, std::min(width - rightRoom, leftRoom)), 0);
        return {moved, {std::min(moved.right() + 1, area.right() + 1 - width), top, width, height}};
    }
    const QRect moved = anchor.translated(std::max(0, std::min(width - leftRoom, rightRoom)), 0);
    return {moved, {std::max(moved.left() - width, area.left()), top, width, height}};
}

QList<QRect> tileRects(const QRect &area, int count, bool rows)
{
    QList<QRect> rects;
    if (count <= 0 || area.isEmpty())
        return rects;
    const int total = rows ? area.height() : area.width();
    // Integer division leaves a remainder for the last one. For example, a height of 100 split 3
    // ways gives 33, 33 and 34.
    const int step = total / count;
    for (int i = 0; i < count; ++i) {
        // The last window takes what the division leaves over.
        const int extent = i == count - 1 ? total - step * i : step;
        if (rows)
            rects << QRect(area.left(), area.top() + step * i, area.width(), extent);
        else
            rects << QRect(area.left() + step * i, area.top(), extent, area.height());
    }
    return rects;
}

QList<QRect> iconRects(const QRect &area, const QSize &iconSize, int count)
{
    QList<QRect> rects;
    if (count <= 0 || iconSize.isEmpty())
        return rects;
    // At least one icon per row, even in an area narrower than an icon. With width 250 and icons
    // 100 wide, two fit per row, and the third icon starts the row above the bottom one.
    const int perRow = std::max(1, area.width() / iconSize.width());
    for (int i = 0; i < count; ++i) {
        const int row = i / perRow;
        const int column = i % perRow;
        rects << QRect(QPoint(area.left() + column * iconSize.width(),
                              area.bottom() + 1 - (row + 1) * iconSize.height()),
                       iconSize);
    }
    return rects;
}

VersionCheck checkVersion(const QString &stored, const QString &current)
{
    VersionCheck check;
    // An empty stored value (a first start) is stored without a notice; an equal one changes
    // nothing.
    check.showNotice = !stored.isEmpty() && stored != current;
    check.store = stored != current;
    return check;
}

int historyListWidthTwips(int mainWindowWidthTwips) { return mainWindowWidthTwips - HistoryMarginTwips; }

}  // namespace windowrules
