#include "AppDatabase.h"

namespace lunaroo {

AppDatabase::AppDatabase(DatabaseConnection::FolderResolver documentsFolder)
    : connection_(std::move(documentsFolder), QString::fromLatin1(fileName))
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
        &CustomMediaRow::table(),
    };
    return all;
}

int AppDatabase::userVersion()
{
    auto query = connection_.exec(QStringLiteral("PRAGMA user_version"));
    return query.next() ? query.value(0).toInt() : 0;
}

// One step per version: 0 creates everything, 1 gains the media table.
void AppDatabase::migrate(DatabaseConnection& connection)
{
    auto query = connection.exec(QStringLiteral("PRAGMA user_version"));
    const int version = query.next() ? query.value(0).toInt() : 0;
    query.finish();

    if (version == 0) {
        for (const TableDef* table : tables())
            connection.exec(table->createStatement());
    } else if (version == 1) {
        connection.exec(CustomMediaRow::table().createStatement());
    }
    // A file from a newer release keeps its own version, so that release never re-runs its upgrade.
    if (version < schemaVersion)
        connection.exec(QStringLiteral("PRAGMA user_version = %1").arg(schemaVersion));
}

} // namespace lunaroo
