/*
 * Keeps the list wizard's items twice, once in entry order and once sorted without regard to case,
 * so the Sort List box can switch between them. add and setLines update both lists and re-sort,
 * while removals touch only the shown list.
 */
#include "wizards/listitems.h"

#include <algorithm>

void ListItems::add(const QString &line)
{
    m_entryLines << line;
    m_sortedLines << line;
    sortLines();
}

void ListItems::setLines(const QStringList &lines)
{
    m_entryLines = lines;
    m_sortedLines = lines;
    sortLines();
}

void ListItems::removeShown(qsizetype index)
{
    QStringList &lines = m_sorted ? m_sortedLines : m_entryLines;
    if (index >= 0 && index < lines.size())
        lines.removeAt(index);
}

void ListItems::clear()
{
    m_entryLines.clear();
    m_sortedLines.clear();
}

void ListItems::setSorted(bool sorted)
{
    m_sorted = sorted;
    if (sorted) {
        m_sortedLines = m_entryLines;
        sortLines();
    } else {
        m_entryLines = m_sortedLines;
    }
}

// stable_sort keeps lines that are equal apart from case, such as "apple" and "Apple", in their
// entry order.
void ListItems::sortLines()
{
    // A sorted list box orders its lines without regard to case.
    std::stable_sort(m_sortedLines.begin(), m_sortedLines.end(),
                     [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
}
