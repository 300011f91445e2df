/*
 * Saves the app's database and preferences as one checksummed SQLite file, checks such a file, and
 * puts its contents back. save() completes a `.part` file and renames it over the target. A
 * restore has two steps: prepareRestore() or prepareDatabaseRestore() builds a pending database
 * and a pending preferences file beside the live database, then commitRestore() swaps the database
 * in and replaces the preferences. Which of the pending and replaced files exist tells how far a
 * restore got; finishInterruptedRestore() reads that after a crash and completes or undoes it.
 */
#include "FamilyCopy.h"

#include "common/Json.h"
#include "db/AppDatabase.h"
#include "family/FamilyNotifier.h"
#include "preferences/Preferences.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QtEndian>
#include <atomic>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace lunaroo::FamilyCopy {

namespace {

constexpr const char* kHeaderTable = "lunaroo_copy";
constexpr const char* kPreferencesTable = "lunaroo_copy_preferences";
// The length is given because the signature's sixteenth byte is a zero, which a plain C string
// conversion would drop.
const QByteArray kSqliteMagic("SQLite format 3\0", 16);
// Smaller than the header page of any SQLite file.
constexpr qint64 kSmallestFile = 512;

// A connection of its own on a copy file, closed and removed when it goes.
class CopyConnection {
public:
    // `uris`: ATTACH takes a file: URI, so that a copy is attached read-only.
    CopyConnection(const QString& file, bool readOnly, bool uris = false)
    {
        // Qt keeps connections in one registry by name, and adding a name twice replaces the
        // earlier connection, so each object takes a new number.
        static std::atomic<int> counter{0};
        name_ = QStringLiteral("lunaroo-copy-%1").arg(++counter);
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
        db.setDatabaseName(file);
        if (readOnly)
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        else if (uris)
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI"));
        // A failed opening does not throw here. Callers test opened() and choose the CopyProblem
        // themselves: unwritable for a file being made, damaged for one being read.
        opened_ = db.open();
        if (!opened_)
            error_ = db.lastError().text();
    }
    // A query handed out by run() or must() has to be gone before this runs. Callers get that by
    // declaring their queries after the connection, as locals are destroyed in reverse order.
    ~CopyConnection()
    {
        {
            QSqlDatabase db = QSqlDatabase::database(name_, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(name_);
    }
    // Two objects with the same name would both close and remove one registered connection.
    CopyConnection(const CopyConnection&) = delete;
    CopyConnection& operator=(const CopyConnection&) = delete;

    bool opened() const { return opened_; }
    QString error() const { return error_; }

    // Runs one statement; nullopt with `error()` set when SQLite refuses it.
    std::optional<QSqlQuery> run(const QString& sql, const QVariantList& values = {})
    {
        // The handle is fetched by name for each statement instead of being stored, so no member
        // keeps the connection in use when the destructor removes it.
        QSqlQuery query(QSqlDatabase::database(name_, false));
        bool ok = query.prepare(sql);
        for (const QVariant& value : values)
            query.addBindValue(value);
        ok = ok && query.exec();
        // Covers a failed prepare as well as a failed run: `ok` is false in both cases and exec()
        // is skipped after a bad prepare.
        if (!ok) {
            error_ = query.lastError().text();
            return std::nullopt;
        }
        return query;
    }

    // Runs one statement that must succeed; throws CopyError(problem).
    QSqlQuery must(CopyProblem problem, const QString& sql, const QVariantList& values = {})
    {
        auto query = run(sql, values);
        if (!query)
            throw CopyError(problem, error_);
        return std::move(*query);
    }

private:
    QString name_;
    QString error_;
    bool opened_ = false;
};

// Flushes a file to disk as a best effort: a path that cannot be opened is passed over and the
// result of fsync is ignored. A folder works too, which commitRestore() uses to make its rename
// durable.
void syncFile(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

void removeQuietly(const QString& path)
{
    if (QFile::exists(path))
        QFile::remove(path);
}

// A database file with its journal: a journal left by a killed run would be replayed into the
// next file of the same name (a rolled-back or half-written copy). The journal goes first, so a
// kill in between leaves no journal without its file.
void removeDatabaseFile(const QString& path)
{
    for (const char* suffix : {"-journal", "-wal", "-shm"})
        removeQuietly(path + QLatin1String(suffix));
    removeQuietly(path);
}

// std::filesystem::rename replaces the target in one step, as rename(2) does.
void renameOver(const QString& from, const QString& to)
{
    std::error_code error;
    // The names must lie on one file system, as a rename cannot cross to another. Callers ensure
    // it by keeping both in the same folder. The error code overload is used so that a failure
    // becomes a CopyError.
    std::filesystem::rename(QFile::encodeName(from).toStdString(),
                            QFile::encodeName(to).toStdString(), error);
    if (error)
        throw CopyError(CopyProblem::unwritable,
                        QStringLiteral("cannot rename %1 to %2: %3")
                            .arg(from, to, QString::fromStdString(error.message())));
}

// Counts what a copy holds, for display. The children's names come from the preferences entry of
// the family, the numbers from the tables of the open file.
CopySummary summarize(CopyConnection& copy, const QList<QPair<QString, QString>>& preferences)
{
    CopySummary summary;
    for (const auto& [key, text] : preferences) {
        if (key != QLatin1String(FamilyStore::storageKey))
            continue;
        try {
            for (const Profile& profile :
                 FamilyState::fromJson(json::parse(text.toUtf8())).profiles) {
                if (const auto* child = std::get_if<ChildProfile>(&profile))
                    summary.children.append(child->name);
            }
        } catch (const std::exception&) {
            // An unreadable family is copied as it is; the summary just names nobody.
        }
    }
    // A query that fails, for example because a table is not there, counts as 0, so a summary
    // never stops a save or an inspection.
    const auto number = [&copy](const char* sql) {
        auto query = copy.run(QString::fromLatin1(sql));
        return query && query->next() ? query->value(0).toInt() : 0;
    };
    // SUM over no rows is NULL, hence the COALESCE to 0.
    summary.stars = number("SELECT COALESCE(SUM(stars_total), 0) FROM reward_rows");
    summary.photos = number("SELECT COUNT(*) FROM custom_item_rows");
    // In LIKE an underscore matches any one character, so it is escaped: `voice_7` is counted,
    // `voices7` is not.
    summary.voices = number("SELECT COUNT(*) FROM custom_media_rows WHERE id LIKE 'voice\\_%' "
                            "ESCAPE '\\'");
    return summary;
}

// The keys written here are the ones summaryFrom() reads back, so a key renamed in one must be
// renamed in the other.
Json summaryJson(const CopySummary& summary)
{
    Json children = Json::array();
    for (const QString& name : summary.children)
        children.push_back(name.toStdString());
    return Json{{"children", children},
                {"stars", summary.stars},
                {"photos", summary.photos},
                {"voices", summary.voices}};
}

// Reads the text made by summaryJson(). A missing number becomes 0 and missing children an empty
// list. When something throws halfway, the fields already read stay and the others keep their
// defaults.
CopySummary summaryFrom(const QString& text)
{
    CopySummary summary;
    try {
        const Json json = json::parse(text.toUtf8());
        for (const Json& name : json.value("children", Json::array()))
            summary.children.append(QString::fromStdString(name.get<std::string>()));
        summary.stars = json.value("stars", 0);
        summary.photos = json.value("photos", 0);
        summary.voices = json.value("voices", 0);
    } catch (const std::exception&) {
        // The summary only describes the copy; its data is checked by SQLite.
    }
    return summary;
}

// Reads all preference entries of a copy, sorted by key. A table that cannot be read makes the
// copy damaged, since a restore without its preferences would be half a restore.
QList<QPair<QString, QString>> preferencesOf(CopyConnection& copy)
{
    QList<QPair<QString, QString>> entries;
    QSqlQuery query =
        copy.must(CopyProblem::damaged, QStringLiteral("SELECT key, value FROM %1 ORDER BY key")
                                            .arg(QLatin1String(kPreferencesTable)));
    while (query.next())
        entries.append({query.value(0).toString(), query.value(1).toString()});
    return entries;
}

// Stores the entries as a JSON array of pairs, so two entries become [["a","1"],["b","2"]]. The
// file is on disk before the databases are swapped, because after a crash it is the only source
// from which the preferences can still be replaced.
void writePendingPreferences(const QString& path, const QList<QPair<QString, QString>>& entries)
{
    Json all = Json::array();
    for (const auto& [key, text] : entries)
        all.push_back(Json::array({key.toStdString(), text.toStdString()}));
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        out.write(QByteArray::fromStdString(all.dump())) < 0 || !out.flush())
        throw CopyError(CopyProblem::unwritable,
                        QStringLiteral("cannot write %1: %2").arg(path, out.errorString()));
    out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    out.close();
    syncFile(path);
}

// The reverse of writePendingPreferences(). A file that cannot be opened gives a CopyError, while
// broken JSON or a wrong shape leaves as the JSON library's own exception; callers therefore have
// to catch std::exception.
QList<QPair<QString, QString>> readPendingPreferences(const QString& path)
{
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        throw CopyError(CopyProblem::damaged, in.errorString());
    QList<QPair<QString, QString>> entries;
    for (const Json& pair : json::parse(in.readAll()))
        entries.append({QString::fromStdString(pair.at(0).get<std::string>()),
                        QString::fromStdString(pair.at(1).get<std::string>())});
    return entries;
}

QString nameOf(const TableDef* table)
{
    return QString::fromLatin1(table->name);
}

// The columns as this release defines them, in contrast to columnsIn(), which asks the file.
// checkSchema() compares the two.
QStringList columnsOf(const TableDef* table)
{
    QStringList names;
    for (const ColumnDef& column : table->columns)
        names.append(QString::fromLatin1(column.name));
    return names;
}

// The columns of a table as the file has them, in order.
QStringList columnsIn(CopyConnection& copy, const QString& table, const QString& schema = {})
{
    QSqlQuery info = copy.must(CopyProblem::damaged,
                               QStringLiteral("PRAGMA %1table_info(%2)")
                                   .arg(schema.isEmpty() ? QString() : schema + u'.', table));
    QStringList columns;
    while (info.next())
        columns.append(info.value(1).toString());
    return columns;
}

// A copy holds the app's own tables for its version and the two of the copy, nothing else: a
// trigger or a view would run in the family's database after the restore.
void checkSchema(CopyConnection& copy, int version, const QString& file, bool copyTables = true)
{
    // The check goes both ways: an object outside this set is refused as foreign, and a name in
    // the set that the file lacks is refused as damaged.
    QSet<QString> expected;
    if (copyTables)
        expected = {QLatin1String(kHeaderTable), QLatin1String(kPreferencesTable)};
    for (const TableDef* table : AppDatabase::tablesAt(version))
        expected.insert(nameOf(table));
    QSqlQuery objects = copy.must(CopyProblem::damaged,
                                  QStringLiteral("SELECT type, name, sql FROM sqlite_master"));
    QSet<QString> found;
    while (objects.next()) {
        const QString type = objects.value(0).toString();
        const QString name = objects.value(1).toString();
        if (type == QLatin1String("index"))
            continue; // not restored: the app's own file has its own
        // A virtual table is listed with the type `table` as well, so only its CREATE statement
        // tells it apart. It is refused even when it bears the name of an expected table.
        const bool virtualTable = objects.value(2).toString().startsWith(
            QLatin1String("CREATE VIRTUAL"), Qt::CaseInsensitive);
        // SQLite reserves the prefix `sqlite_` for tables of its own, such as sqlite_sequence for
        // autoincrement ids, so these are neither expected nor foreign.
        if (type == QLatin1String("table") && !virtualTable &&
            name.startsWith(QLatin1String("sqlite_")))
            continue;
        if (type != QLatin1String("table") || virtualTable || !expected.contains(name))
            throw CopyError(CopyProblem::notACopy,
                            QStringLiteral("%1: foreign %2 %3").arg(file, type, name));
        found.insert(name);
    }
    for (const QString& name : expected) {
        if (!found.contains(name))
            throw CopyError(CopyProblem::damaged,
                            QStringLiteral("%1: no table %2").arg(file, name));
    }
    for (const TableDef* table : AppDatabase::tablesAt(version)) {
        const QStringList columns = columnsIn(copy, nameOf(table));
        QStringList expected = columnsOf(table);
        // Drops from the expected list only those columns that came after `version` and that the
        // file really lacks. If the app has a, b, c and c came later, both a, b and a, b, c pass;
        // a, c fails because b is no later addition.
        expected.removeIf([&](const QString& column) {
            return AppDatabase::addedAfter(table, column, version) && !columns.contains(column);
        });
        // The lists are compared with their order, so the same columns in another order are
        // refused too.
        if (columns != expected)
            throw CopyError(CopyProblem::damaged,
                            QStringLiteral("%1: columns of %2: %3")
                                .arg(file, nameOf(table), columns.join(QLatin1Char(','))));
    }
}

// Feeds one value as a type tag, its length in eight bytes and its bytes. The length keeps
// neighbours apart: "ab","c" and "a","bc" would otherwise hash alike. The tag separates NULL from
// an empty text and the number 12 from the text "12". Reals are written with 17 digits, enough to
// tell any two doubles apart.
void hashValue(QCryptographicHash& hash, const QVariant& value)
{
    const auto addSized = [&hash](char tag, const QByteArray& bytes) {
        hash.addData(QByteArrayView(&tag, 1));
        // A fixed byte order gives the same checksum on every processor.
        const quint64 size = qToLittleEndian(quint64(bytes.size()));
        hash.addData(QByteArrayView(reinterpret_cast<const char*>(&size), sizeof size));
        hash.addData(bytes);
    };
    if (value.isNull())
        addSized('n', {});
    else if (value.typeId() == QMetaType::QByteArray)
        addSized('b', value.toByteArray());
    else if (value.typeId() == QMetaType::LongLong || value.typeId() == QMetaType::Int)
        addSized('i', QByteArray::number(value.toLongLong()));
    else if (value.typeId() == QMetaType::Double)
        addSized('r', QByteArray::number(value.toDouble(), 'g', 17));
    else
        addSized('t', value.toString().toUtf8());
}

void hashRows(QCryptographicHash& hash, CopyConnection& copy, const QString& table,
              const QStringList& columns, const QStringList& key)
{
    // The table's name and a zero byte start its section, so rows moved from one table to another
    // change the checksum.
    hash.addData(table.toUtf8());
    hash.addData(QByteArrayView("\0", 1));
    // SQLite promises no order without ORDER BY. Sorting by the primary key gives the same
    // sequence for the same rows, however the file stores them.
    QSqlQuery rows = copy.must(CopyProblem::damaged, QStringLiteral("SELECT %1 FROM %2 ORDER BY %3")
                                                         .arg(columns.join(QLatin1Char(',')), table,
                                                              key.join(QLatin1Char(','))));
    while (rows.next()) {
        for (int i = 0; i < columns.size(); ++i)
            hashValue(hash, rows.value(i));
    }
}

// SHA-256 of every row the copy restores, in a fixed order: a byte changed inside a photo keeps
// the file a good SQLite file, so SQLite's own check cannot see it.
QString contentChecksum(CopyConnection& copy, int version)
{
    // The result is stored by save() and compared by inspect(). Any change to the table order, the
    // column order or the encoding in hashValue() makes existing copies fail as damaged. The
    // header table is left out, as it holds the checksum itself.
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const TableDef* table : AppDatabase::tablesAt(version)) {
        QStringList key;
        for (const char* column : table->primaryKey)
            key.append(QString::fromLatin1(column));
        // The columns are taken from the file, not from the app's definition, so an older copy is
        // hashed over the columns it had when it was saved.
        hashRows(hash, copy, nameOf(table), columnsIn(copy, nameOf(table)), key);
    }
    hashRows(hash, copy, QLatin1String(kPreferencesTable),
             {QStringLiteral("key"), QStringLiteral("value")}, {QStringLiteral("key")});
    // The prefix is part of the stored text and of the comparison in inspect().
    return QStringLiteral("sha256:") + QString::fromLatin1(hash.result().toHex());
}

// The copy's rows of the app's own tables into the fresh file `pending`, whose schema the app
// made; nothing else of the copy comes along.
void copyRowsInto(const QString& pending, const QString& file, int version)
{
    // Opened writable and with URIs allowed, because the copy is attached below through a file:
    // URI that makes it read-only.
    CopyConnection target(pending, false, true);
    if (!target.opened())
        throw CopyError(CopyProblem::unwritable, target.error());
    // Full encoding keeps special characters in the file's name from being read as URI syntax: a
    // file `a?b.db` becomes `a%3Fb.db`, and only the `?mode=ro` added here counts as the query
    // part.
    const QString uri =
        QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath()).toString(QUrl::FullyEncoded) +
        QStringLiteral("?mode=ro");
    target.must(CopyProblem::damaged, QStringLiteral("ATTACH DATABASE ? AS copy"), {uri});
    // All tables go over in one transaction. If one insert is refused, the exception closes the
    // connection without a COMMIT and none of the rows stay.
    target.must(CopyProblem::unwritable, QStringLiteral("BEGIN"));
    // Only tables known at the copy's version are read. Tables that came with later versions stay
    // as the fresh file has them.
    for (const TableDef* table : AppDatabase::tablesAt(version)) {
        // A column a later step added, which the copy lacks, takes its default.
        const QString columns =
            columnsIn(target, nameOf(table), QStringLiteral("copy")).join(QLatin1Char(','));
        // A row the app's own constraints refuse is a damaged copy.
        target.must(CopyProblem::damaged,
                    QStringLiteral("INSERT INTO main.%1 (%2) SELECT %2 FROM copy.%1")
                        .arg(nameOf(table), columns));
    }
    target.must(CopyProblem::unwritable, QStringLiteral("COMMIT"));
    target.must(CopyProblem::unwritable, QStringLiteral("DETACH DATABASE copy"));
}

QString replacedPath(const QDir& folder)
{
    return folder.filePath(QString::fromLatin1(replacedDatabase));
}

// The database a restore replaces stays reachable under a second name until both halves are in
// place, so that a refused half puts it back.
void keepReplaced(const QString& database, const QString& replaced)
{
    // A spare left by an earlier restore has to go first: link() and QFile::copy() both refuse an
    // existing target, and a stale spare could later be put back as if it were the current data.
    removeQuietly(replaced);
    if (!QFile::exists(database))
        return;
    // A hard link is a second name for the same file, so no data is copied. The later rename over
    // `database` replaces only that name, and the old contents stay reachable as `replaced`.
    if (::link(QFile::encodeName(database).constData(), QFile::encodeName(replaced).constData()) ==
        0)
        return;
    // A file system without hard links: a copy does as well.
    if (!QFile::copy(database, replaced))
        throw CopyError(CopyProblem::unwritable,
                        QStringLiteral("cannot keep %1 as %2").arg(database, replaced));
}

// Puts back the database a restore replaced (none means there was none).
void putBackReplaced(const QString& database, const QString& replaced)
{
    if (QFile::exists(replaced))
        renameOver(replaced, database);
    else
        removeDatabaseFile(database);
}

} // namespace

QString appVersion()
{
    return QStringLiteral(LUNAROO_VERSION);
}

// Writes a snapshot of the database, the preferences and a header into `file`. The work happens in
// a `.part` file beside it, so until the final rename an existing copy under that name stays
// untouched.
CopyHeader save(AppDatabase& database, const QList<QPair<QString, QString>>& preferences,
                const QString& file, const QDateTime& now)
{
    const QString part = file + QStringLiteral(".part");
    // Clears what a save that was cut off may have left under this name, its journal included.
    removeDatabaseFile(part);
    try {
        database.snapshotInto(part);
    } catch (const DbError& error) {
        removeDatabaseFile(part);
        throw CopyError(CopyProblem::unwritable, QString::fromUtf8(error.what()));
    }

    CopyHeader header;
    try {
        CopyConnection copy(part, false);
        if (!copy.opened())
            throw CopyError(CopyProblem::unwritable, copy.error());
        const auto& entries = preferences;
        // One transaction holds the new tables and all their rows, so the file never has a header
        // without the preferences it describes.
        copy.must(CopyProblem::unwritable, QStringLiteral("BEGIN"));
        // A database that once had a copy written over it carries the copy's tables; they are
        // made anew, never stacked.
        for (const char* table : {kHeaderTable, kPreferencesTable})
            copy.must(CopyProblem::unwritable,
                      QStringLiteral("DROP TABLE IF EXISTS %1").arg(QLatin1String(table)));
        copy.must(CopyProblem::unwritable,
                  QStringLiteral("CREATE TABLE %1 (key TEXT PRIMARY KEY, value TEXT NOT NULL)")
                      .arg(QLatin1String(kHeaderTable)));
        copy.must(CopyProblem::unwritable,
                  QStringLiteral("CREATE TABLE %1 (key TEXT PRIMARY KEY, value TEXT NOT NULL)")
                      .arg(QLatin1String(kPreferencesTable)));
        for (const auto& [key, text] : entries)
            copy.must(CopyProblem::unwritable,
                      QStringLiteral("INSERT INTO %1 (key, value) VALUES (?, ?)")
                          .arg(QLatin1String(kPreferencesTable)),
                      {key, text});
        // The version is read from the snapshot itself, so it describes the data in this file.
        // inspect() later demands that the header and the file's user_version agree.
        auto version = copy.must(CopyProblem::unwritable, QStringLiteral("PRAGMA user_version"));
        header = CopyHeader{.format = format,
                            .appVersion = appVersion(),
                            .schemaVersion = version.next() ? version.value(0).toInt() : 0,
                            .createdAt = now,
                            .summary = summarize(copy, entries)};
        // The list is built after the preferences were inserted, because the checksum covers them.
        // The reads run on the same connection and therefore see the rows before the COMMIT.
        const QList<QPair<const char*, QString>> rows{
            {"format", QString::number(header.format)},
            {"app_version", header.appVersion},
            {"schema_version", QString::number(header.schemaVersion)},
            {"created_at", header.createdAt.toString(Qt::ISODate)},
            {"summary", QString::fromStdString(summaryJson(header.summary).dump())},
            {"checksum", contentChecksum(copy, header.schemaVersion)},
        };
        for (const auto& [key, value] : rows)
            copy.must(CopyProblem::unwritable,
                      QStringLiteral("INSERT INTO %1 (key, value) VALUES (?, ?)")
                          .arg(QLatin1String(kHeaderTable)),
                      {QString::fromLatin1(key), value});
        copy.must(CopyProblem::unwritable, QStringLiteral("COMMIT"));
    } catch (...) {
        // The connection was a local of the try block, so it is already closed when the file is
        // removed.
        removeDatabaseFile(part);
        throw;
    }
    // The children's names and photos are nobody else's business on a shared computer.
    QFile::setPermissions(part, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // Flushed before the rename; otherwise a power cut could leave the final name on a file whose
    // contents never reached the disk, with the previous copy gone.
    syncFile(part);
    try {
        renameOver(part, file);
    } catch (...) {
        removeDatabaseFile(part);
        throw;
    }
    return header;
}

// Checks a copy without changing it and returns its header. The cheap tests come first: size,
// signature, then SQLite's own check, the header, the versions, the schema and the checksum. Each
// step relies on the ones before it.
CopyHeader inspect(const QString& file)
{
    const QFileInfo info(file);
    if (!info.isFile())
        throw CopyError(CopyProblem::notACopy, QStringLiteral("%1 is not a file").arg(file));
    // Both limits are inclusive: a file of exactly 512 bytes goes on to the signature test.
    if (info.size() < kSmallestFile || info.size() > largestFile)
        throw CopyError(CopyProblem::notACopy,
                        QStringLiteral("%1: %2 bytes").arg(file).arg(info.size()));
    {
        QFile in(file);
        if (!in.open(QIODevice::ReadOnly))
            throw CopyError(CopyProblem::notACopy, in.errorString());
        if (in.read(kSqliteMagic.size()) != kSqliteMagic)
            throw CopyError(CopyProblem::notACopy, QStringLiteral("%1: not SQLite").arg(file));
    }

    // Read-only, so looking at a copy cannot alter it.
    CopyConnection copy(file, true);
    if (!copy.opened())
        throw CopyError(CopyProblem::damaged, copy.error());
    auto check = copy.run(QStringLiteral("PRAGMA integrity_check"));
    if (!check || !check->next() || check->value(0).toString() != QLatin1String("ok"))
        throw CopyError(CopyProblem::damaged,
                        check
                            ? QStringLiteral("integrity check: %1").arg(check->value(0).toString())
                            : copy.error());

    auto rows =
        copy.run(QStringLiteral("SELECT key, value FROM %1").arg(QLatin1String(kHeaderTable)));
    // A sound SQLite file without the header table is some other program's database, so the
    // problem is notACopy and not damaged.
    if (!rows)
        throw CopyError(CopyProblem::notACopy, copy.error());
    QHash<QString, QString> values;
    while (rows->next())
        values.insert(rows->value(0).toString(), rows->value(1).toString());
    // The count itself is not used; the query only proves that the preferences table is there.
    if (!copy.run(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(kPreferencesTable))))
        throw CopyError(CopyProblem::notACopy, copy.error());

    bool formatOk = false;
    bool schemaOk = false;
    CopyHeader header{
        .format = values.value(QStringLiteral("format")).toInt(&formatOk),
        .appVersion = values.value(QStringLiteral("app_version")),
        .schemaVersion = values.value(QStringLiteral("schema_version")).toInt(&schemaOk),
        .createdAt = QDateTime::fromString(values.value(QStringLiteral("created_at")), Qt::ISODate),
        .summary = summaryFrom(values.value(QStringLiteral("summary")))};
    // A missing key gives an empty string, for which toInt() reports failure. The two flags thus
    // tell an absent or garbled number from a real 0.
    if (!formatOk || !schemaOk || header.format < 1)
        throw CopyError(CopyProblem::notACopy, QStringLiteral("%1: no header").arg(file));
    auto version = copy.must(CopyProblem::damaged, QStringLiteral("PRAGMA user_version"));
    const int fileVersion = version.next() ? version.value(0).toInt() : 0;
    // Tested before the two versions are compared, so a copy from a later release is reported as
    // newer and not as damaged. For the message the higher of both versions is used.
    if (header.format > format || header.schemaVersion > AppDatabase::schemaVersion ||
        fileVersion > AppDatabase::schemaVersion)
        throw CopyError(CopyProblem::newer, QStringLiteral("%1: format %2, schema %3")
                                                .arg(file)
                                                .arg(header.format)
                                                .arg(std::max(header.schemaVersion, fileVersion)));
    // A header that says 3 in a file whose user_version is 4 is refused: the version chooses the
    // tables to check and to copy, so it must not be in doubt.
    if (header.schemaVersion != fileVersion || fileVersion < 1)
        throw CopyError(CopyProblem::damaged, QStringLiteral("%1: schema %2 in a file of %3")
                                                  .arg(file)
                                                  .arg(header.schemaVersion)
                                                  .arg(fileVersion));
    // The schema has to pass before the checksum is computed, as contentChecksum() selects from
    // each table of this version by name and sorts by its key columns.
    checkSchema(copy, fileVersion, file);
    // Copies written before the checksum have none to check.
    const QString checksum = values.value(QStringLiteral("checksum"));
    if (!checksum.isEmpty() && checksum != contentChecksum(copy, fileVersion))
        throw CopyError(CopyProblem::damaged,
                        QStringLiteral("%1: its rows do not match its checksum").arg(file));
    return header;
}

// Does both steps of a restore at once. Callers that want to do something in between use
// prepareRestore() and commitRestore() themselves.
CopyHeader restore(const QString& file, AppDatabase& database, Preferences& preferences,
                   const QStringList& keep)
{
    // The database is opened first, so one that cannot be opened stops the restore before the copy
    // is read or a pending file is written.
    try {
        database.open();
    } catch (const DbError& error) {
        throw CopyError(CopyProblem::unwritable, QString::fromUtf8(error.what()));
    }
    return commitRestore(prepareRestore(file, database.filePath()), database, preferences, keep);
}

// Builds everything a restore needs beside the live database and leaves that database alone. The
// result goes either to commitRestore() or to dropPreparedRestore().
PreparedRestore prepareRestore(const QString& file, const QString& databaseFile)
{
    PreparedRestore prepared;
    prepared.header = inspect(file);
    const QFileInfo current(databaseFile);
    // Set before the first dropPreparedRestore(), which finds the folder to clean through this
    // path.
    prepared.database = current.absoluteFilePath();
    const QDir folder = current.absoluteDir();
    // The pending file lies in the folder of the live database, so that commitRestore() can swap
    // it in with a plain rename.
    const QString pending = folder.filePath(QString::fromLatin1(pendingDatabase));
    const QString pendingPrefs = folder.filePath(QString::fromLatin1(pendingPreferences));
    dropPreparedRestore(prepared);

    try {
        {
            // The app makes the file itself, with its own schema of this release.
            AppDatabase fresh([path = folder.absolutePath()] { return path; },
                              QString::fromLatin1(pendingDatabase));
            try {
                fresh.open();
            } catch (const DbError& error) {
                throw CopyError(CopyProblem::unwritable, QString::fromUtf8(error.what()));
            }
        }
        // Runs after the block above has ended `fresh`, so the file is filled over one connection
        // alone.
        copyRowsInto(pending, file, prepared.header.schemaVersion);
        {
            CopyConnection copy(file, true);
            if (!copy.opened())
                throw CopyError(CopyProblem::damaged, copy.error());
            prepared.preferences = preferencesOf(copy);
        }
        // Both pending files are flushed here, before commitRestore() can rename anything, as
        // recovery after a crash depends on them.
        syncFile(pending);
        writePendingPreferences(pendingPrefs, prepared.preferences);
    } catch (...) {
        dropPreparedRestore(prepared);
        throw;
    }
    return prepared;
}

// The counterpart of inspect() for a plain database file, which has no header, checksum or
// preferences table. The caller supplies the preferences, and they serve only to name the children
// in the summary.
CopyHeader inspectDatabase(const QString& file, const QList<QPair<QString, QString>>& preferences)
{
    if (!QFileInfo(file).isFile())
        throw CopyError(CopyProblem::notACopy, QStringLiteral("%1 is not a file").arg(file));
    CopyConnection database(file, true);
    if (!database.opened())
        throw CopyError(CopyProblem::damaged, database.error());
    auto check = database.run(QStringLiteral("PRAGMA integrity_check"));
    if (!check || !check->next() || check->value(0).toString() != QLatin1String("ok"))
        throw CopyError(CopyProblem::damaged,
                        check
                            ? QStringLiteral("integrity check: %1").arg(check->value(0).toString())
                            : database.error());
    auto version = database.must(CopyProblem::damaged, QStringLiteral("PRAGMA user_version"));
    const int fileVersion = version.next() ? version.value(0).toInt() : 0;
    if (fileVersion > AppDatabase::schemaVersion)
        throw CopyError(CopyProblem::newer,
                        QStringLiteral("%1: schema %2").arg(file).arg(fileVersion));
    // user_version is 0 in an SQLite file where nobody has set it, so such a file was not made by
    // this app's schema.
    if (fileVersion < 1)
        throw CopyError(CopyProblem::notACopy, QStringLiteral("%1: no schema").arg(file));
    checkSchema(database, fileVersion, file, false);
    // There is no stored header to return, so one is made up: format and app version are those of
    // the running program, and the file's last change stands for the creation time.
    return CopyHeader{.format = format,
                      .appVersion = appVersion(),
                      .schemaVersion = fileVersion,
                      .createdAt = QFileInfo(file).lastModified(),
                      .summary = summarize(database, preferences)};
}

// The same preparation as prepareRestore(), for a plain database file and preferences the caller
// supplies. It leaves the same files behind, so commitRestore() does not need to know which of the
// two ran.
PreparedRestore prepareDatabaseRestore(const QString& file, const QString& databaseFile,
                                       const QList<QPair<QString, QString>>& preferences)
{
    PreparedRestore prepared;
    prepared.header = inspectDatabase(file, preferences);
    prepared.preferences = preferences;
    const QFileInfo current(databaseFile);
    prepared.database = current.absoluteFilePath();
    const QDir folder = current.absoluteDir();
    const QString pending = folder.filePath(QString::fromLatin1(pendingDatabase));
    // Removes leftovers of an earlier preparation, so the fresh database below starts from no file
    // and not from old rows.
    dropPreparedRestore(prepared);
    try {
        {
            AppDatabase fresh([path = folder.absolutePath()] { return path; },
                              QString::fromLatin1(pendingDatabase));
            try {
                fresh.open();
            } catch (const DbError& error) {
                throw CopyError(CopyProblem::unwritable, QString::fromUtf8(error.what()));
            }
        }
        copyRowsInto(pending, file, prepared.header.schemaVersion);
        syncFile(pending);
        writePendingPreferences(folder.filePath(QString::fromLatin1(pendingPreferences)),
                                prepared.preferences);
    } catch (...) {
        dropPreparedRestore(prepared);
        throw;
    }
    return prepared;
}

// Removes the pending database, the pending preferences and the spare. Files that do not exist are
// passed over, so it also serves to clean up before a preparation and after one that failed
// halfway.
void dropPreparedRestore(const PreparedRestore& prepared)
{
    const QDir folder = QFileInfo(prepared.database).absoluteDir();
    removeDatabaseFile(folder.filePath(QString::fromLatin1(pendingDatabase)));
    removeQuietly(folder.filePath(QString::fromLatin1(pendingPreferences)));
    removeQuietly(replacedPath(folder));
}

// Swaps the prepared database in and then replaces the preferences. A failure up to the rename
// drops the prepared files and leaves the old data in place; a later one puts the old database
// back. `database` is closed on the way and is not opened again here.
CopyHeader commitRestore(const PreparedRestore& prepared, AppDatabase& database,
                         Preferences& preferences, const QStringList& keep)
{
    const QDir folder = QFileInfo(prepared.database).absoluteDir();
    const QString pending = folder.filePath(QString::fromLatin1(pendingDatabase));
    const QString pendingPrefs = folder.filePath(QString::fromLatin1(pendingPreferences));
    const QString replaced = replacedPath(folder);
    try {
        // A store that refuses writes is found before anything is swapped.
        preferences.ensureWritable();
        // Closed before the swap: an open connection would stay on the old file and go on writing
        // to data that is no longer the app's.
        database.close();
        // The spare must exist before the rename, which takes the old file's only other name away.
        keepReplaced(prepared.database, replaced);
        renameOver(pending, prepared.database);
    } catch (const PreferencesError& error) {
        // PreferencesError is turned into a CopyError here; a CopyError from the steps above
        // passes through the next handler unchanged.
        dropPreparedRestore(prepared);
        throw CopyError(CopyProblem::unwritable, QString::fromUtf8(error.what()));
    } catch (...) {
        dropPreparedRestore(prepared);
        throw;
    }
    // From the rename on, a start after a crash finishes the restore.
    syncFile(folder.absolutePath());
    try {
        preferences.replaceAll(prepared.preferences, keep);
    } catch (const std::exception& error) {
        // Neither half, rather than the copy's data under this family's preferences.
        try {
            // If this throws, the pending preferences are not removed. Together with the missing
            // pending database they make finishInterruptedRestore() take the matter up again.
            putBackReplaced(prepared.database, replaced);
            removeQuietly(pendingPrefs);
        } catch (const CopyError& putBack) {
            qWarning().noquote() << QStringLiteral(
                                        "Copia: database di prima non rimesso (%1), la prossima "
                                        "apertura ci riprova")
                                        .arg(QString::fromUtf8(putBack.what()));
        }
        // Thrown whether or not the old database could be put back, with the reason the
        // preferences gave, as that is what stopped the restore.
        throw CopyError(CopyProblem::unwritable, QString::fromUtf8(error.what()));
    }
    // The preferences file goes before the spare. A crash between the two leaves only the spare,
    // which reads as a finished restore; the other way round an unfinished restore would seem to
    // have no old database to return to.
    removeQuietly(pendingPrefs);
    removeQuietly(replaced);
    return prepared.header;
}

// Tells from the files left behind where a restore stopped. A pending database means nothing was
// swapped yet; pending preferences alone mean the database was swapped but the preferences are
// unconfirmed; a spare alone means all was done. It has to run while the database is closed, since
// it may rename another file over it.
void finishInterruptedRestore(const QString& databaseFolder, Preferences& preferences,
                              const QStringList& keep)
{
    const QDir folder(databaseFolder);
    const QString database = folder.filePath(QLatin1String(AppDatabase::fileName));
    const QString pending = folder.filePath(QString::fromLatin1(pendingDatabase));
    const QString pendingPrefs = folder.filePath(QString::fromLatin1(pendingPreferences));
    const QString replaced = replacedPath(folder);
    if (QFile::exists(pending)) {
        // Cut off before the new database was in place: the old data is whole and stays.
        qWarning().noquote() << QStringLiteral(
            "Copia: ripristino interrotto, dati di prima tenuti");
        removeDatabaseFile(pending);
        removeQuietly(pendingPrefs);
        removeQuietly(replaced);
        return;
    }
    // The database file is known to be gone here, but a journal under its name could remain and
    // would be replayed into the next pending file.
    removeDatabaseFile(pending);
    if (!QFile::exists(pendingPrefs)) {
        removeQuietly(replaced); // the restore was whole; only its spare was left
        return;
    }
    try {
        // All entries are replaced again from the file, because nothing tells how far the
        // interrupted call had got. The two files are removed only once this has succeeded.
        preferences.replaceAll(readPendingPreferences(pendingPrefs), keep);
        removeQuietly(pendingPrefs);
        removeQuietly(replaced);
        qWarning().noquote() << QStringLiteral("Copia: ripristino interrotto, completato ora");
        return;
    } catch (const std::exception& error) {
        // Reached when the pending preferences cannot be read or the store refuses them. Finishing
        // is then impossible, so the code below goes back to the old database.
        qWarning().noquote()
            << QStringLiteral("Copia: ripristino interrotto non completato (%1), dati di prima "
                              "rimessi")
                   .arg(QString::fromUtf8(error.what()));
    }
    try {
        putBackReplaced(database, replaced);
        removeQuietly(pendingPrefs);
    } catch (const std::exception& error) {
        // The failure is only logged and not thrown, so the caller goes on. The pending
        // preferences stay if the rename failed, and the next call tries again.
        qWarning().noquote() << QStringLiteral("Copia: database di prima non rimesso (%1)")
                                    .arg(QString::fromUtf8(error.what()));
    }
}

} // namespace lunaroo::FamilyCopy
