#include "AppDatabase.h"

#include <algorithm>
#include <array>

namespace lunaroo {

AppDatabase::AppDatabase(DatabaseConnection::FolderResolver documentsFolder, const QString& file)
    : connection_(std::move(documentsFolder), file)
{
    connection_.setOpenHook(&AppDatabase::migrate);
}

const std::vector<const TableDef*>& AppDatabase::tables()
{
    static const std::vector<const TableDef*> all{
        &WordProgressRow::table(),  &RewardRow::table(),
        &StickerRow::table(),       &BadgeRow::table(),
        &SessionRow::table(),       &MissionDoneRow::table(),
        &GardenRow::table(),        &RecordingRow::table(),
        &CustomizationRow::table(), &UnlockedCosmeticRow::table(),
        &CustomThemeRow::table(),   &CustomItemRow::table(),
        &CustomMediaRow::table(),   &DayRecordRow::table(),
    };
    return all;
}

int AppDatabase::userVersion()
{
    auto query = connection_.exec(QStringLiteral("PRAGMA user_version"));
    return query.next() ? query.value(0).toInt() : 0;
}

namespace {

// Step n takes a file from version n - 1 to version n. A step that has shipped is never edited:
// a change of schema is a new step.
void toVersion1(DatabaseConnection& connection)
{
    for (const TableDef* table : AppDatabase::tables()) {
        if (table != &CustomMediaRow::table() && table != &DayRecordRow::table())
            connection.exec(table->createStatement());
    }
}

void toVersion2(DatabaseConnection& connection)
{
    connection.exec(CustomMediaRow::table().createStatement());
}

void toVersion3(DatabaseConnection& connection)
{
    connection.exec(DayRecordRow::table().createStatement());
}

// A word's review passed in the top box. Step 1 creates the table as it is defined today, with
// the column, so the column is added only where it is missing.
void toVersion4(DatabaseConnection& connection)
{
    auto columns = connection.exec(QStringLiteral("PRAGMA table_info(word_progress_rows)"));
    while (columns.next()) {
        if (columns.value(1).toString() == QLatin1String("mastered"))
            return;
    }
    columns.finish();
    connection.exec(QStringLiteral(
        "ALTER TABLE word_progress_rows ADD COLUMN mastered INTEGER NOT NULL DEFAULT 0"));
}

// The version whose step above created the table.
int createdIn(const TableDef* table)
{
    if (table == &CustomMediaRow::table())
        return 2;
    if (table == &DayRecordRow::table())
        return 3;
    return 1;
}

using Step = void (*)(DatabaseConnection&);
constexpr std::array<Step, AppDatabase::schemaVersion> kSteps{toVersion1, toVersion2, toVersion3,
                                                              toVersion4};

} // namespace

bool AppDatabase::addedAfter(const TableDef* table, const QString& column, int version)
{
    // Step 4's column: a file of an earlier version may lack it.
    return version < 4 && table == &WordProgressRow::table() && column == QLatin1String("mastered");
}

std::vector<const TableDef*> AppDatabase::tablesAt(int version)
{
    std::vector<const TableDef*> found;
    for (const TableDef* table : tables()) {
        if (createdIn(table) <= version)
            found.push_back(table);
    }
    return found;
}

// Every missing step runs, in order, inside one transaction: a failure leaves the file as it was.
void AppDatabase::migrate(DatabaseConnection& connection)
{
    auto query = connection.exec(QStringLiteral("PRAGMA user_version"));
    const int version = query.next() ? query.value(0).toInt() : 0;
    query.finish();
    // A file from a newer release keeps its own version, so that release never re-runs its upgrade.
    if (version >= schemaVersion)
        return;

    inTransaction(connection, [&] {
        for (int step = std::max(version, 0); step < schemaVersion; ++step)
            kSteps[static_cast<std::size_t>(step)](connection);
        connection.exec(QStringLiteral("PRAGMA user_version = %1").arg(schemaVersion));
    });
}

void AppDatabase::removeProfileRows(const QString& profileId, const QStringList& mediaIds)
{
    inTransaction([&] {
        for (const QString& mediaId : mediaIds)
            customMediaRows().remove({mediaId});
        // The items first: they find their themes through the profile's theme rows.
        connection_.write(QStringLiteral("DELETE FROM custom_item_rows WHERE theme_id IN "
                                         "(SELECT id FROM custom_theme_rows WHERE profile_id = ?)"),
                          {profileId});
        for (const TableDef* table : tables()) {
            if (table->hasColumn(QStringLiteral("profile_id")))
                connection_.write(QStringLiteral("DELETE FROM %1 WHERE profile_id = ?")
                                      .arg(QString::fromLatin1(table->name)),
                                  {profileId});
        }
    });
}

void AppDatabase::snapshotInto(const QString& file)
{
    connection_.exec(QStringLiteral("VACUUM INTO ?"), {file});
}

void AppDatabase::inTransaction(const std::function<void()>& writes)
{
    connection_.database(); // opened (and upgraded) outside the transaction below
    inTransaction(connection_, writes);
}

void AppDatabase::inTransaction(DatabaseConnection& connection, const std::function<void()>& writes)
{
    connection.write(QStringLiteral("BEGIN IMMEDIATE"));
    try {
        writes();
        connection.write(QStringLiteral("COMMIT"));
    } catch (...) {
        try {
            connection.exec(QStringLiteral("ROLLBACK"));
        } catch (const DbError&) {
            // SQLite may have rolled back on its own already.
        }
        throw;
    }
}

} // namespace lunaroo
