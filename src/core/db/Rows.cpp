#include "Rows.h"

#include <QStringList>

namespace lunaroo {

QString TableDef::createStatement() const
{
    QStringList parts;
    for (const auto& column : columns)
        parts.append(QString::fromLatin1(column.name) + u' ' +
                     QString::fromLatin1(column.declaration));
    if (!autoIncrementId) {
        QStringList key;
        for (const char* name : primaryKey)
            key.append(QString::fromLatin1(name));
        parts.append(QStringLiteral("PRIMARY KEY (%1)").arg(key.join(QStringLiteral(", "))));
    }
    return QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2)")
        .arg(QString::fromLatin1(name), parts.join(QStringLiteral(", ")));
}

bool TableDef::hasColumn(const QString& column) const
{
    for (const auto& def : columns) {
        if (column == QLatin1String(def.name))
            return true;
    }
    return false;
}

namespace {
constexpr const char* kText = "TEXT NOT NULL";
constexpr const char* kNullableText = "TEXT";
constexpr const char* kInteger = "INTEGER NOT NULL";
constexpr const char* kIntegerZero = "INTEGER NOT NULL DEFAULT 0";
constexpr const char* kDateTime = "INTEGER NOT NULL";
constexpr const char* kAutoId = "INTEGER PRIMARY KEY AUTOINCREMENT";
} // namespace

const TableDef& WordProgressRow::table()
{
    static const TableDef def{"word_progress_rows",
                              {{"profile_id", kText},
                               {"item_id", kText},
                               {"lang", kText},
                               {"box", kIntegerZero},
                               {"last_seen", kDateTime},
                               {"next_due", kDateTime},
                               {"correct_streak", kIntegerZero},
                               {"mastered", kIntegerZero}},
                              {"profile_id", "item_id", "lang"}};
    return def;
}

const TableDef& RewardRow::table()
{
    static const TableDef def{
        "reward_rows",
        {{"profile_id", kText}, {"stars_total", kIntegerZero}, {"seeds_total", kIntegerZero}},
        {"profile_id"}};
    return def;
}

const TableDef& StickerRow::table()
{
    static const TableDef def{"sticker_rows",
                              {{"profile_id", kText},
                               {"sticker_id", kText},
                               {"count", "INTEGER NOT NULL DEFAULT 1"},
                               {"obtained_at", kDateTime}},
                              {"profile_id", "sticker_id"}};
    return def;
}

const TableDef& BadgeRow::table()
{
    static const TableDef def{
        "badge_rows",
        {{"profile_id", kText}, {"badge_id", kText}, {"obtained_at", kDateTime}},
        {"profile_id", "badge_id"}};
    return def;
}

const TableDef& SessionRow::table()
{
    static const TableDef def{"session_rows",
                              {{"id", kAutoId},
                               {"profile_id", kText},
                               {"started_at", kDateTime},
                               {"ended_at", "INTEGER"},
                               {"activities_json", "TEXT NOT NULL DEFAULT '[]'"}},
                              {"id"},
                              true};
    return def;
}

const TableDef& MissionDoneRow::table()
{
    static const TableDef def{"mission_done_rows",
                              {{"profile_id", kText},
                               {"mission_id", kText},
                               {"week_id", kText},
                               {"adult_id", kNullableText},
                               {"done_at", kDateTime}},
                              {"profile_id", "mission_id"}};
    return def;
}

const TableDef& GardenRow::table()
{
    static const TableDef def{"garden_rows",
                              {{"profile_id", kText},
                               {"slot", kInteger},
                               {"plant_item_id", kText},
                               {"planted_at", kDateTime}},
                              {"profile_id", "slot"}};
    return def;
}

const TableDef& RecordingRow::table()
{
    static const TableDef def{"recording_rows",
                              {{"id", kAutoId},
                               {"profile_id", kText},
                               {"item_id", kText},
                               {"path", kText},
                               {"created_at", kDateTime}},
                              {"id"},
                              true};
    return def;
}

const TableDef& CustomizationRow::table()
{
    static const TableDef def{
        "customization_rows", {{"profile_id", kText}, {"json", kText}}, {"profile_id"}};
    return def;
}

const TableDef& UnlockedCosmeticRow::table()
{
    static const TableDef def{
        "unlocked_cosmetic_rows",
        {{"profile_id", kText}, {"cosmetic_id", kText}, {"unlocked_at", kDateTime}},
        {"profile_id", "cosmetic_id"}};
    return def;
}

const TableDef& CustomThemeRow::table()
{
    static const TableDef def{
        "custom_theme_rows",
        {{"id", kText},
         {"profile_id", kText},
         {"name", kText},
         {"icon", kText},
         {"use_for_languages",
          "INTEGER NOT NULL DEFAULT 0 CHECK (\"use_for_languages\" IN (0, 1))"},
         {"created_at", kDateTime}},
        {"id"}};
    return def;
}

const TableDef& CustomItemRow::table()
{
    static const TableDef def{"custom_item_rows",
                              {{"id", kText},
                               {"theme_id", kText},
                               {"image_path", kText},
                               {"word_json", kText},
                               {"voice_json", kNullableText},
                               {"voice_adult_id", kNullableText},
                               {"sort", kIntegerZero}},
                              {"id"}};
    return def;
}

const TableDef& CustomMediaRow::table()
{
    static const TableDef def{
        "custom_media_rows", {{"id", kText}, {"bytes", "BLOB NOT NULL"}}, {"id"}};
    return def;
}

const TableDef& DayRecordRow::table()
{
    static const TableDef def{"day_record_rows",
                              {{"profile_id", kText},
                               {"day", kText},
                               {"lang", kText},
                               {"box0", kIntegerZero},
                               {"box1", kIntegerZero},
                               {"box2", kIntegerZero},
                               {"box3", kIntegerZero},
                               {"box4", kIntegerZero},
                               {"stars", kIntegerZero},
                               {"stickers", kIntegerZero},
                               {"missions", kIntegerZero},
                               {"seconds_played", kIntegerZero},
                               {"adventures", kIntegerZero}},
                              {"profile_id", "day"}};
    return def;
}

} // namespace lunaroo
