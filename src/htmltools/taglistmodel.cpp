#include "htmltools/taglistmodel.h"

namespace {
// A tag list entry may run over many lines of plain text; the list shows a line's worth.
constexpr qsizetype ShownLength = 512;
}

TagListModel::TagListModel(QString text, QList<properties::Piece> pieces, QObject *parent)
    : QAbstractListModel(parent), m_text(std::move(text)), m_pieces(std::move(pieces))
{
}

int TagListModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(m_pieces.size()); }

QVariant TagListModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= m_pieces.size())
        return {};
    properties::Piece piece = m_pieces[index.row()];
    piece.length = std::min(piece.length, ShownLength);
    QString entry = properties::tagText(m_text, piece);
    entry.replace(QLatin1String("\r\n"), QLatin1String(" "));
    return entry;
}
