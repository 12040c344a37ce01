#pragma once

#include "htmltools/properties.h"

#include <QAbstractListModel>

/// The tags list of the properties as a list model: entries are made from
/// the scanned text when shown, so a page with hundreds of thousands of tags
/// costs two numbers per entry.
class TagListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    TagListModel(QString text, QList<properties::Piece> pieces, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    QString m_text;
    QList<properties::Piece> m_pieces;
};
