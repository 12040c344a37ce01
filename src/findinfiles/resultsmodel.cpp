/*
 * Holds a run's results as one flat list model: each file with matches takes a header row,
 * followed by one row per hit. m_firstRow records each file's header row in rising order, so any
 * row is mapped back to its file and hit by binary search rather than by storing every row. Files
 * are only appended, in batches, or all cleared at once.
 */
#include "findinfiles/resultsmodel.h"

#include <algorithm>

int ResultsModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : m_rows; }

ResultsModel::Place ResultsModel::placeOf(int row) const
{
    // An out-of-range row, including any row of an empty model, gives the default Place with file
    // -1. Both data and the panel treat that as no row.
    if (row < 0 || row >= m_rows)
        return {};
    // upper_bound finds the first file that starts after the row, and the file before it owns the
    // row. With headers at rows 0 and 4, row 5 maps to file 1, hit 5-4-1 = 0. Row 4 maps to file
    // 1, hit -1 (its header). Row 3 maps to file 0, hit 2.
    const auto it = std::upper_bound(m_firstRow.begin(), m_firstRow.end(), row) - 1;
    const int file = int(it - m_firstRow.begin());
    return {file, row - *it - 1};
}

QVariant ResultsModel::data(const QModelIndex &index, int role) const
{
    const Place place = placeOf(index.row());
    if (place.file < 0)
        return {};
    const filesearch::FileResult &f = m_files[size_t(place.file)];
    if (place.hit < 0) {
        switch (role) {
        case Qt::DisplayRole:
            return QStringLiteral("%1 (%2)").arg(f.path).arg(f.hits.size());
        case Qt::ToolTipRole:
            return f.path;
        case IsFileRole:
            return true;
        case CountRole:
            return int(f.hits.size());
        default:
            return {};
        }
    }
    const filesearch::Hit &hit = f.hits[place.hit];
    switch (role) {
    case Qt::DisplayRole: {
        const filesearch::ShownHit shown = filesearch::shownHit(f, hit);
        // A hit's row reads as its line number and the excerpt trimmed, e.g. "12: int x = 0;".
        return QStringLiteral("%1: %2").arg(hit.line).arg(shown.text.trimmed());
    }
    case IsFileRole:
        return false;
    case LineRole:
        return hit.line;
    case ExcerptRole:
        return filesearch::shownHit(f, hit).text;
    case MatchStartRole:
        return filesearch::shownHit(f, hit).column;
    case MatchLengthRole:
        return hit.length;
    default:
        return {};
    }
}

void ResultsModel::clear()
{
    beginResetModel();
    m_files.clear();
    m_firstRow.clear();
    m_rows = 0;
    m_hits = 0;
    endResetModel();
}

void ResultsModel::addFiles(std::vector<filesearch::FileResult> results)
{
    int added = 0;
    for (const filesearch::FileResult &r : results)
        added += r.hits.isEmpty() ? 0 : 1 + int(r.hits.size());
    if (added == 0)
        return;
    beginInsertRows(QModelIndex(), m_rows, m_rows + added - 1);
    for (filesearch::FileResult &r : results) {
        if (r.hits.isEmpty())
            continue;
        m_firstRow.push_back(m_rows);
        m_rows += 1 + int(r.hits.size());
        m_hits += r.hits.size();
        m_files.push_back(std::move(r));
    }
    endInsertRows();
}
