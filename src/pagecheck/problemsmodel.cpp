/*
 * Serves the problems list to item views. The rows come from a vector that setProblems replaces
 * whole. Each cell's text, icon, tooltip and alignment is worked out on demand from the Problem in
 * that row. The severity column shows only an icon; the other three show line, column and message.
 */
#include "pagecheck/problemsmodel.h"

#include <QApplication>
#include <QStyle>

using pagecheck::Problem;
using pagecheck::Severity;

ProblemsModel::ProblemsModel(QObject *parent) : QAbstractTableModel(parent)
{
    // The three icons are taken from the application's style once, here, when the model is built.
    QStyle *style = QApplication::style();
    m_icons[int(Severity::Error)] = style->standardIcon(QStyle::SP_MessageBoxCritical);
    m_icons[int(Severity::Warning)] = style->standardIcon(QStyle::SP_MessageBoxWarning);
    m_icons[int(Severity::Note)] = style->standardIcon(QStyle::SP_MessageBoxInformation);
}

void ProblemsModel::setProblems(std::vector<Problem> problems)
{
    // A reset rather than row inserts: attached views drop their current index and reread every
    // row.
    beginResetModel();
    m_problems = std::move(problems);
    endResetModel();
}

const Problem *ProblemsModel::problem(int row) const
{
    // Rows out of range, including -1 from an invalid index, give nullptr, so data() returns
    // nothing for them.
    return row >= 0 && size_t(row) < m_problems.size() ? &m_problems[size_t(row)] : nullptr;
}

int ProblemsModel::rowCount(const QModelIndex &parent) const
{
    // A flat table: a valid parent has no children.
    return parent.isValid() ? 0 : int(m_problems.size());
}

int ProblemsModel::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant ProblemsModel::data(const QModelIndex &index, int role) const
{
    const Problem *p = problem(index.row());
    if (!p)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case LineColumn:
            return p->line;
        case ColumnColumn:
            return p->column;
        case MessageColumn:
            return p->message;
        default:
            return {};
        }
    case Qt::DecorationRole:
        // Only the severity column carries the icon.
        return index.column() == SeverityColumn ? QVariant(m_icons[int(p->severity)]) : QVariant();
    case Qt::ToolTipRole:
        if (index.column() == SeverityColumn)
            return QString::fromLatin1(pagecheck::severityName(p->severity));
        // Markup tooltips add the report's key in brackets, e.g. "message [MISSING_ENDTAG_FOR]";
        // other kinds show the message alone.
        return p->kind == pagecheck::Kind::Markup ? p->message + QStringLiteral(" [") + p->key + u']' : p->message;
    case Qt::AccessibleTextRole:
        // Every column gives the same accessible text, e.g. "warning: " followed by the message,
        // so the severity is spoken even though its column shows only an icon.
        return QString::fromLatin1(pagecheck::severityName(p->severity)) + QStringLiteral(": ") + p->message;
    case Qt::TextAlignmentRole:
        if (index.column() == LineColumn || index.column() == ColumnColumn)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    default:
        return {};
    }
}

QVariant ProblemsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Only horizontal display text is given; the severity column falls to the default and has no
    // title.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case LineColumn:
        return tr("Line");
    case ColumnColumn:
        return tr("Column");
    case MessageColumn:
        return tr("Message");
    default:
        return {};
    }
}
