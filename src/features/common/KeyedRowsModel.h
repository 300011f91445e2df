// Rows of values (maps with an "id") as a list model that changes row by row: a row added,
// removed or edited is announced alone, so the delegates of the other rows, and the field being
// typed in, stay as they are. Each delegate sees its row as `modelData`.
#pragma once

#include <QAbstractListModel>
#include <QQmlEngine>
#include <QVariantList>

namespace lunaroo {

class KeyedRowsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a screen controller")

public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const QVariantList& rows() const { return rows_; }
    // Brings the model to `rows`, matched by their "id": rows gone are removed, new ones
    // inserted where they stand, moved ones moved, changed ones updated. True when anything
    // changed.
    bool sync(const QVariantList& rows);

private:
    QVariantList rows_;
};

} // namespace lunaroo
