// The row records of the 14 tables. Each row lists its fields in column order through
// fields(), which the generic Table uses to bind and read values.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>
#include <tuple>
#include <vector>

namespace lunaroo {

struct ColumnDef {
    const char* name;
    const char* declaration; // type, NOT NULL, DEFAULT and CHECK
};

struct TableDef {
    const char* name;
    std::vector<ColumnDef> columns;
    std::vector<const char*> primaryKey;
    bool autoIncrementId = false; // first column is INTEGER PRIMARY KEY AUTOINCREMENT

    QString createStatement() const;
    bool hasColumn(const QString& column) const;
};

#define LUNAROO_ROW_FIELDS(...)                                                                    \
    auto fields()                                                                                  \
    {                                                                                              \
        return std::tie(__VA_ARGS__);                                                              \
    }                                                                                              \
    auto fields() const                                                                            \
    {                                                                                              \
        return std::tie(__VA_ARGS__);                                                              \
    }                                                                                              \
    static const TableDef& table();

struct WordProgressRow {
    QString profileId{};
    QString itemId{};
    QString lang{};
    int box = 0;
    QDateTime lastSeen{};
    QDateTime nextDue{};
    int correctStreak = 0;
    bool mastered = false;
    LUNAROO_ROW_FIELDS(profileId, itemId, lang, box, lastSeen, nextDue, correctStreak, mastered)
    bool operator==(const WordProgressRow&) const = default;
};

struct RewardRow {
    QString profileId{};
    int starsTotal = 0;
    int seedsTotal = 0;
    LUNAROO_ROW_FIELDS(profileId, starsTotal, seedsTotal)
    bool operator==(const RewardRow&) const = default;
};

struct StickerRow {
    QString profileId{};
    QString stickerId{};
    int count = 1;
    QDateTime obtainedAt{};
    LUNAROO_ROW_FIELDS(profileId, stickerId, count, obtainedAt)
    bool operator==(const StickerRow&) const = default;
};

struct BadgeRow {
    QString profileId{};
    QString badgeId{};
    QDateTime obtainedAt{};
    LUNAROO_ROW_FIELDS(profileId, badgeId, obtainedAt)
    bool operator==(const BadgeRow&) const = default;
};

struct SessionRow {
    std::optional<qint64> id{}; // assigned by the database when absent
    QString profileId{};
    QDateTime startedAt{};
    std::optional<QDateTime> endedAt{};
    QString activitiesJson = QStringLiteral("[]");
    LUNAROO_ROW_FIELDS(id, profileId, startedAt, endedAt, activitiesJson)
    bool operator==(const SessionRow&) const = default;
};

struct MissionDoneRow {
    QString profileId{};
    QString missionId{};
    QString weekId{};
    std::optional<QString> adultId{};
    QDateTime doneAt{};
    LUNAROO_ROW_FIELDS(profileId, missionId, weekId, adultId, doneAt)
    bool operator==(const MissionDoneRow&) const = default;
};

struct GardenRow {
    QString profileId{};
    int slot = 0;
    QString plantItemId{};
    QDateTime plantedAt{};
    LUNAROO_ROW_FIELDS(profileId, slot, plantItemId, plantedAt)
    bool operator==(const GardenRow&) const = default;
};

struct RecordingRow {
    std::optional<qint64> id{};
    QString profileId{};
    QString itemId{};
    QString path{};
    QDateTime createdAt{};
    LUNAROO_ROW_FIELDS(id, profileId, itemId, path, createdAt)
    bool operator==(const RecordingRow&) const = default;
};

struct CustomizationRow {
    QString profileId{};
    QString json{};
    LUNAROO_ROW_FIELDS(profileId, json)
    bool operator==(const CustomizationRow&) const = default;
};

struct UnlockedCosmeticRow {
    QString profileId{};
    QString cosmeticId{};
    QDateTime unlockedAt{};
    LUNAROO_ROW_FIELDS(profileId, cosmeticId, unlockedAt)
    bool operator==(const UnlockedCosmeticRow&) const = default;
};

struct CustomThemeRow {
    QString id{};
    QString profileId{};
    QString name{};
    QString icon{};
    bool useForLanguages = false;
    QDateTime createdAt{};
    LUNAROO_ROW_FIELDS(id, profileId, name, icon, useForLanguages, createdAt)
    bool operator==(const CustomThemeRow&) const = default;
};

struct CustomItemRow {
    QString id{};
    QString themeId{};
    QString imagePath{};
    QString wordJson{};
    std::optional<QString> voiceJson{};
    std::optional<QString> voiceAdultId{};
    int sort = 0;
    LUNAROO_ROW_FIELDS(id, themeId, imagePath, wordJson, voiceJson, voiceAdultId, sort)
    bool operator==(const CustomItemRow&) const = default;
};

struct CustomMediaRow {
    QString id{};
    QByteArray bytes{};
    LUNAROO_ROW_FIELDS(id, bytes)
    bool operator==(const CustomMediaRow&) const = default;
};

// One child's day: where the words of the target language stood when it was last written,
// the totals so far, and the day's play. One row per child and day ("yyyy-MM-dd", local time).
struct DayRecordRow {
    QString profileId{};
    QString day{};
    QString lang{};
    int box0 = 0;
    int box1 = 0;
    int box2 = 0;
    int box3 = 0;
    int box4 = 0;
    int stars = 0;
    int stickers = 0;
    int missions = 0;
    // The day's own figures.
    int secondsPlayed = 0;
    int adventures = 0;
    LUNAROO_ROW_FIELDS(profileId, day, lang, box0, box1, box2, box3, box4, stars, stickers,
                       missions, secondsPlayed, adventures)
    bool operator==(const DayRecordRow&) const = default;
};

#undef LUNAROO_ROW_FIELDS

} // namespace lunaroo
