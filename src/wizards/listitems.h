#pragma once

#include <QString>
#include <QStringList>

/// The list wizard's two item lists: one in the order of entry and one kept in
/// alphabetical order; a switch says which one is shown and used.
class ListItems
{
public:
    /// Adds a line to both lists.
    void add(const QString &line);
    /// Replaces both lists by \a lines.
    void setLines(const QStringList &lines);
    /// Removes the item at \a index of the shown list, from that list only.
    void removeShown(qsizetype index);
    /// Empties both lists.
    void clear();
    /// Switches the shown list; the one switched to is refilled from the other
    /// (so after unticking, the entry-order list holds the sorted lines).
    void setSorted(bool sorted);

    bool isSorted() const { return m_sorted; }
    /// The list that is shown and used for the HTML.
    const QStringList &shown() const { return m_sorted ? m_sortedLines : m_entryLines; }

private:
    void sortLines();

    QStringList m_entryLines;
    QStringList m_sortedLines;
    bool m_sorted = false;
};
