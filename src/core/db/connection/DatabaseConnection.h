// One SQLite connection on the calling thread, opened on the first query.
#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVariantList>
#include <functional>
#include <stdexcept>

class QSqlQuery;

namespace lunaroo {

class DbError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class DatabaseConnection {
public:
    // Resolves the folder that holds the file; may throw when there is none.
    using FolderResolver = std::function<QString()>;
    // Runs once right after the file is opened (the schema check).
    using OpenHook = std::function<void(DatabaseConnection&)>;
    // Told of every write the database refused, with SQLite's reason, before it is thrown.
    using WriteRefusedHook = std::function<void(const QString& reason)>;

    DatabaseConnection(FolderResolver folder, QString fileName);
    ~DatabaseConnection();
    DatabaseConnection(const DatabaseConnection&) = delete;
    DatabaseConnection& operator=(const DatabaseConnection&) = delete;

    void setOpenHook(OpenHook hook) { openHook_ = std::move(hook); }
    void setWriteRefusedHook(WriteRefusedHook hook) { writeRefused_ = std::move(hook); }

    // Opens the file if needed; throws DbError when it cannot.
    QSqlDatabase database();
    bool isOpen() const { return open_; }
    QString filePath() const { return filePath_; }
    void close();
    // Closes the connection and refuses to open the file again in this run, with `reason`: a file
    // another program holds is neither read nor written (empty caches written over it would lose
    // the family's data once it is let go).
    void hold(const QString& reason)
    {
        close();
        held_ = reason;
    }
    bool held() const { return !held_.isEmpty(); }

    // Prepares, binds every value in order and runs one statement; throws DbError.
    QSqlQuery exec(const QString& sql, const QVariantList& values = {});
    // The same for a statement that changes the file; a refusal is also told to the hook.
    void write(const QString& sql, const QVariantList& values = {});

private:
    FolderResolver folder_;
    QString fileName_;
    QString connectionName_;
    QString filePath_;
    OpenHook openHook_;
    WriteRefusedHook writeRefused_;
    bool open_ = false;
    QString held_;
};

} // namespace lunaroo
