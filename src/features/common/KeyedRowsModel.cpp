#include "KeyedRowsModel.h"

namespace lunaroo {

namespace {
constexpr int rowRole = Qt::UserRole + 1;

QString keyOf(const QVariant& row)
{
    return row.toMap().value(QStringLiteral("id")).toString();
}

qsizetype indexOfKey(const QVariantList& rows, const QString& key, qsizetype from)
{
    for (qsizetype i = from; i < rows.size(); ++i) {
        if (keyOf(rows.at(i)) == key)
            return i;
    }
    return -1;
}
} // namespace

int KeyedRowsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(rows_.size());
}

QVariant KeyedRowsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rows_.size() || role != rowRole)
        return {};
    return rows_.at(index.row());
}

QHash<int, QByteArray> KeyedRowsModel::roleNames() const
{
    return {{rowRole, QByteArrayLiteral("modelData")}};
}

bool KeyedRowsModel::sync(const QVariantList& rows)
{
    if (rows == rows_)
        return false;
    // Rows whose key is gone leave first, from the end so the indexes stay right.
    for (qsizetype i = rows_.size() - 1; i >= 0; --i) {
        if (indexOfKey(rows, keyOf(rows_.at(i)), 0) < 0) {
            beginRemoveRows({}, int(i), int(i));
            rows_.removeAt(i);
            endRemoveRows();
        }
    }
    // Then each place in turn gets its row: already there, moved up from further down, or new.
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QVariant& wanted = rows.at(i);
        const qsizetype at = indexOfKey(rows_, keyOf(wanted), i);
        if (at < 0) {
            beginInsertRows({}, int(i), int(i));
            rows_.insert(i, wanted);
            endInsertRows();
            continue;
        }
        if (at != i) {
            beginMoveRows({}, int(at), int(at), {}, int(i));
            rows_.move(at, i);
            endMoveRows();
        }
        if (rows_.at(i) != wanted) {
            rows_[i] = wanted;
            const QModelIndex changed = index(int(i));
            Q_EMIT dataChanged(changed, changed, {rowRole});
        }
    }
    return true;
}

} // namespace lunaroo
