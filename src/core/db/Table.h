// Typed access to one table: select, insert-or-update on the primary key, delete by key.
// Every value is bound; column names come only from the row's own table definition.
#pragma once

#include "db/Rows.h"
#include "db/connection/DatabaseConnection.h"

#include <QList>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace lunaroo {

namespace sqlvalue {

// A null string or byte array would be bound as SQL NULL and refused by a NOT NULL column; an
// optional left empty is the one way to store NULL.
inline QVariant to(const QString& v)
{
    return v.isNull() ? QVariant(QString::fromLatin1("")) : QVariant(v);
}
inline QVariant to(int v)
{
    return v;
}
inline QVariant to(qint64 v)
{
    return v;
}
inline QVariant to(bool v)
{
    return v ? 1 : 0;
}
inline QVariant to(const QByteArray& v)
{
    return v.isNull() ? QVariant(QByteArray("")) : QVariant(v);
}
// Whole seconds; a fraction of a second is dropped.
inline QVariant to(const QDateTime& v)
{
    return v.toSecsSinceEpoch();
}
template <typename T> QVariant to(const std::optional<T>& v)
{
    return v ? to(*v) : QVariant();
}

inline void from(const QVariant& v, QString& out)
{
    out = v.toString();
}
inline void from(const QVariant& v, int& out)
{
    out = v.toInt();
}
inline void from(const QVariant& v, qint64& out)
{
    out = v.toLongLong();
}
inline void from(const QVariant& v, bool& out)
{
    out = v.toLongLong() != 0;
}
inline void from(const QVariant& v, QByteArray& out)
{
    out = v.toByteArray();
}
inline void from(const QVariant& v, QDateTime& out)
{
    out = QDateTime::fromSecsSinceEpoch(v.toLongLong(), Qt::LocalTime);
}
template <typename T> void from(const QVariant& v, std::optional<T>& out)
{
    if (v.isNull()) {
        out.reset();
    } else {
        T value{};
        from(v, value);
        out = std::move(value);
    }
}

} // namespace sqlvalue

template <typename Row> class Table {
public:
    explicit Table(DatabaseConnection& connection) : connection_(connection) {}

    QList<Row> all() const { return select(QString(), {}); }

    // Rows whose column equals the value.
    QList<Row> where(const QString& column, const QVariant& value) const
    {
        checkColumn(column);
        return select(QStringLiteral(" WHERE ") + column + QStringLiteral(" = ?"), {value});
    }

    // Inserts the row, or updates the row with the same primary key.
    void upsert(const Row& row) const
    {
        const TableDef& def = Row::table();
        QVariantList values;
        std::apply([&](const auto&... field) { (values.append(sqlvalue::to(field)), ...); },
                   row.fields());
        QStringList names;
        QStringList marks;
        QStringList updates;
        QVariantList bound;
        for (size_t i = 0; i < def.columns.size(); ++i) {
            const QString name = QString::fromLatin1(def.columns[i].name);
            // An autoincrement id left out is assigned by the database.
            if (def.autoIncrementId && i == 0 && values.at(0).isNull())
                continue;
            names.append(name);
            marks.append(QStringLiteral("?"));
            bound.append(values.at(static_cast<qsizetype>(i)));
            if (!isKey(name))
                updates.append(name + QStringLiteral(" = excluded.") + name);
        }
        QStringList key;
        for (const char* name : def.primaryKey)
            key.append(QString::fromLatin1(name));
        QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3) ON CONFLICT (%4) DO ")
                          .arg(QString::fromLatin1(def.name), names.join(u", "), marks.join(u", "),
                               key.join(u", "));
        sql += updates.isEmpty() ? QStringLiteral("NOTHING")
                                 : QStringLiteral("UPDATE SET ") + updates.join(u", ");
        connection_.write(sql, bound);
    }

    // The row whose primary key has these values, in key order.
    std::optional<Row> find(const QVariantList& key) const
    {
        QList<Row> rows = select(QStringLiteral(" WHERE ") + keyCondition(key), key);
        return rows.isEmpty() ? std::nullopt : std::optional<Row>(std::move(rows.first()));
    }

    // Deletes the row whose primary key has these values, in key order.
    void remove(const QVariantList& key) const
    {
        connection_.write(QStringLiteral("DELETE FROM %1 WHERE %2")
                              .arg(QString::fromLatin1(Row::table().name), keyCondition(key)),
                          key);
    }

    // Deletes every row whose column equals the value.
    void removeWhere(const QString& column, const QVariant& value) const
    {
        checkColumn(column);
        connection_.write(QStringLiteral("DELETE FROM %1 WHERE %2 = ?")
                              .arg(QString::fromLatin1(Row::table().name), column),
                          {value});
    }

private:
    static QString keyCondition(const QVariantList& key)
    {
        const TableDef& def = Row::table();
        if (key.size() != static_cast<qsizetype>(def.primaryKey.size()))
            throw DbError("wrong number of key values");
        QStringList conditions;
        for (const char* name : def.primaryKey)
            conditions.append(QString::fromLatin1(name) + QStringLiteral(" = ?"));
        return conditions.join(u" AND ");
    }

    static void checkColumn(const QString& column)
    {
        if (!Row::table().hasColumn(column))
            throw DbError("unknown column " + column.toStdString());
    }

    static bool isKey(const QString& name)
    {
        for (const char* key : Row::table().primaryKey) {
            if (name == QLatin1String(key))
                return true;
        }
        return false;
    }

    QList<Row> select(const QString& condition, const QVariantList& values) const
    {
        const TableDef& def = Row::table();
        QStringList names;
        for (const auto& column : def.columns)
            names.append(QString::fromLatin1(column.name));
        QSqlQuery query =
            connection_.exec(QStringLiteral("SELECT %1 FROM %2")
                                     .arg(names.join(u", "), QString::fromLatin1(def.name)) +
                                 condition,
                             values);
        QList<Row> rows;
        while (query.next()) {
            Row row;
            int index = 0;
            std::apply([&](auto&... field) { (sqlvalue::from(query.value(index++), field), ...); },
                       row.fields());
            rows.append(std::move(row));
        }
        return rows;
    }

    DatabaseConnection& connection_;
};

} // namespace lunaroo
