/*
 * A table model that holds one check's problems, one row each, with an icon column and three text
 * columns.
 */
#pragma once

#include "pagecheck/problem.h"

#include <QAbstractTableModel>
#include <QIcon>
#include <vector>

/// The rows of the Problems panel: severity icon, line, column and message.
class ProblemsModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    // ColumnCount stays last, so its value of 4 is the number that columnCount reports.
    enum Column { SeverityColumn, LineColumn, ColumnColumn, MessageColumn, ColumnCount };

    explicit ProblemsModel(QObject *parent = nullptr);

    void setProblems(std::vector<pagecheck::Problem> problems);
    const std::vector<pagecheck::Problem> &problems() const { return m_problems; }
    const pagecheck::Problem *problem(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    std::vector<pagecheck::Problem> m_problems;
    // Indexed by int(Severity): Error 0, Warning 1, Note 2. The constructor fills all three.
    QIcon m_icons[3];
};
