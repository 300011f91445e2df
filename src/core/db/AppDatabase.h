// The local SQLite database "lunaroo.sqlite": schema version 3, 14 tables, opened on first use.
#pragma once

#include "db/Rows.h"
#include "db/Table.h"
#include "db/connection/DatabaseConnection.h"

#include <functional>

namespace lunaroo {

class AppDatabase {
public:
    static constexpr int schemaVersion = 4;
    static constexpr const char* fileName = "lunaroo.sqlite";

    // The folder resolver runs at the first query, not before. Another file name serves a copy
    // being restored, which is upgraded as the app's own file is.
    explicit AppDatabase(DatabaseConnection::FolderResolver documentsFolder,
                         const QString& file = QString::fromLatin1(fileName));

    Table<WordProgressRow> wordProgressRows() { return Table<WordProgressRow>(connection_); }
    Table<RewardRow> rewardRows() { return Table<RewardRow>(connection_); }
    Table<StickerRow> stickerRows() { return Table<StickerRow>(connection_); }
    Table<BadgeRow> badgeRows() { return Table<BadgeRow>(connection_); }
    Table<SessionRow> sessionRows() { return Table<SessionRow>(connection_); }
    Table<MissionDoneRow> missionDoneRows() { return Table<MissionDoneRow>(connection_); }
    Table<GardenRow> gardenRows() { return Table<GardenRow>(connection_); }
    Table<RecordingRow> recordingRows() { return Table<RecordingRow>(connection_); }
    Table<CustomizationRow> customizationRows() { return Table<CustomizationRow>(connection_); }
    Table<UnlockedCosmeticRow> unlockedCosmeticRows()
    {
        return Table<UnlockedCosmeticRow>(connection_);
    }
    Table<CustomThemeRow> customThemeRows() { return Table<CustomThemeRow>(connection_); }
    Table<CustomItemRow> customItemRows() { return Table<CustomItemRow>(connection_); }
    Table<CustomMediaRow> customMediaRows() { return Table<CustomMediaRow>(connection_); }
    Table<DayRecordRow> dayRecordRows() { return Table<DayRecordRow>(connection_); }

    void setWriteRefusedHook(DatabaseConnection::WriteRefusedHook hook)
    {
        connection_.setWriteRefusedHook(std::move(hook));
    }

    // Opens the file (creating or upgrading it) if not open yet; throws DbError.
    void open() { connection_.database(); }
    bool isOpen() const { return connection_.isOpen(); }
    QString filePath() const { return connection_.filePath(); }
    int userVersion();
    void close() { connection_.close(); }
    // See DatabaseConnection::hold.
    void hold(const QString& reason) { connection_.hold(reason); }
    bool held() const { return connection_.held(); }

    // Runs the writes as one transaction: all of them land, or none and the error is rethrown.
    void inTransaction(const std::function<void()>& writes);

    // Every row stored under the profile, in one transaction: the rows of each table with a
    // "profile_id" column, the items of the profile's home-made themes, and `mediaIds` (their
    // photos and voices, which the caller reads from the items). Throws DbError with nothing
    // removed.
    void removeProfileRows(const QString& profileId, const QStringList& mediaIds);

    // A consistent copy of the whole file into `file` (which must not exist), taken while other
    // connections may be writing. Throws DbError.
    void snapshotInto(const QString& file);

    // Table definitions in creation order.
    static const std::vector<const TableDef*>& tables();
    // The tables a file of schema `version` holds, in creation order (none below 1).
    static std::vector<const TableDef*> tablesAt(int version);
    // True when a file of schema `version` may lack the column (a later step added it).
    static bool addedAfter(const TableDef* table, const QString& column, int version);

private:
    static void migrate(DatabaseConnection& connection);
    static void inTransaction(DatabaseConnection& connection, const std::function<void()>& writes);

    DatabaseConnection connection_;
};

} // namespace lunaroo
