#include "DatabaseConnection.h"

#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <atomic>

namespace lunaroo {

namespace {
QString nextConnectionName()
{
    static std::atomic<int> counter{0};
    return QStringLiteral("lunaroo-db-%1").arg(++counter);
}
} // namespace

DatabaseConnection::DatabaseConnection(FolderResolver folder, QString fileName)
    : folder_(std::move(folder)), fileName_(std::move(fileName)),
      connectionName_(nextConnectionName())
{}

DatabaseConnection::~DatabaseConnection()
{
    close();
}

QSqlDatabase DatabaseConnection::database()
{
    if (open_)
        return QSqlDatabase::database(connectionName_, false);
    if (!held_.isEmpty())
        throw DbError(held_.toStdString());

    const QString folder = folder_();
    if (folder.isEmpty())
        throw DbError("documents directory not available");
    // A fresh account may have no documents folder yet; the file would then never be created.
    if (!QDir().mkpath(folder))
        throw DbError(QStringLiteral("cannot create the folder %1").arg(folder).toStdString());
    filePath_ = QDir(folder).filePath(fileName_);

    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName_);
        db.setDatabaseName(filePath_);
        if (!db.open()) {
            const QString error = db.lastError().text();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(connectionName_);
            throw DbError(QStringLiteral("cannot open %1: %2").arg(filePath_, error).toStdString());
        }
    }
    open_ = true;
    // The children's names, words and the family's photos: for the owner's eyes only.
    QFile::setPermissions(filePath_, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (openHook_) {
        try {
            openHook_(*this);
        } catch (...) {
            close();
            throw;
        }
    }
    return QSqlDatabase::database(connectionName_, false);
}

void DatabaseConnection::close()
{
    if (!open_)
        return;
    open_ = false;
    {
        QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(connectionName_);
}

QSqlQuery DatabaseConnection::exec(const QString& sql, const QVariantList& values)
{
    QSqlQuery query(database());
    if (!query.prepare(sql))
        throw DbError(query.lastError().text().toStdString());
    for (const auto& value : values)
        query.addBindValue(value);
    if (!query.exec())
        throw DbError(query.lastError().text().toStdString());
    return query;
}

void DatabaseConnection::write(const QString& sql, const QVariantList& values)
{
    try {
        exec(sql, values);
    } catch (const DbError& error) {
        if (writeRefused_)
            writeRefused_(QString::fromUtf8(error.what()));
        throw;
    }
}

} // namespace lunaroo
