#include "shell/windowrules.h"

#include <algorithm>

namespace windowrules {

namespace {
constexpr int RowHeightsTwips[] = {390, 790, 1190};
constexpr int HistoryMarginTwips = 700;
}  // namespace

int toolbarHeightTwips(int level)
{
    return RowHeightsTwips[std::clamp(level, 1, 3) - 1];
}

int toolbarLevelFor(const QString &subCommand)
{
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
    return {std::max(left, 1), std::max(top, 1)};
}

QList<QRect> tileRects(const QRect &area, int count, bool rows)
{
    QList<QRect> rects;
    if (count <= 0 || area.isEmpty())
        return rects;
    const int total = rows ? area.height() : area.width();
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
    check.showNotice = !stored.isEmpty() && stored != current;
    check.store = stored != current;
    return check;
}

int historyListWidthTwips(int mainWindowWidthTwips) { return mainWindowWidthTwips - HistoryMarginTwips; }

}  // namespace windowrules
