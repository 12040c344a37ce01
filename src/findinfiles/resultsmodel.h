#pragma once

#include "findinfiles/filesearch.h"

#include <QAbstractListModel>

#include <vector>

/// The results of a Find in Files run as one list: a row for each file with
/// matches, followed by a row for each of its matches.
class ResultsModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role {
        IsFileRole = Qt::UserRole + 1,  // bool: a file's row
        LineRole,                       // int: the match's line (1-based)
        ExcerptRole,                    // QString: the text shown of the line
        MatchStartRole,                 // int: where the match starts in it
        MatchLengthRole,                // int
        CountRole,                      // int: a file's matches
    };

    /// Where a row points: a file, and a match of it (-1 for the file's own row).
    struct Place {
        int file = -1;
        int hit = -1;
    };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    void clear();
    /// Adds the files that have matches (others are left out), in one insertion.
    void addFiles(std::vector<filesearch::FileResult> results);

    Place placeOf(int row) const;
    int fileCount() const { return int(m_files.size()); }
    const filesearch::FileResult &file(int index) const { return m_files[size_t(index)]; }
    qsizetype hitCount() const { return m_hits; }

private:
    std::vector<filesearch::FileResult> m_files;
    std::vector<int> m_firstRow;  // the row of each file
    int m_rows = 0;
    qsizetype m_hits = 0;
};
