// The stops of the daily adventure: a first game drawn at random, find-the-word, the basket for
// the older bands, the week's song and mission, filled up with find-the-word stops.
#pragma once

#include "common/RandomSource.h"
#include "content/ContentRecords.h"
#include "games/GameConfig.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace lunaroo {

enum class AdventureStopKind { memory, missing, follow, whereIs, basket, song, mission, review };

QString adventureStopKindName(AdventureStopKind kind);

struct AdventureStop {
    AdventureStopKind kind = AdventureStopKind::memory;
    // For the five game kinds.
    std::optional<GameConfig> config;
    // For a song stop.
    std::optional<QString> songId;
    // For a mission stop.
    std::optional<QString> missionId;

    bool isGame() const { return config.has_value(); }
    bool operator==(const AdventureStop&) const = default;
};

// Today's adventure as it stands: kept for the day, across leaving the screen and a restart.
struct AdventureDay {
    QDate day;
    QList<AdventureStop> stops;
    int current = 0;
    bool finished = false;
    // Today's finished adventure has been counted (counter, stars, badge): a replay is not.
    bool counted = false;

    bool operator==(const AdventureDay&) const = default;
};

namespace AdventurePlan {

// "adventure_day_{profile id}"
inline QString dayKey(const QString& profileId)
{
    return QStringLiteral("adventure_day_") + profileId;
}

// The stored form of a day (JSON text); the games' configs are made again for `band` on reading.
QString encodeDay(const AdventureDay& day);
// None for text that is not a day this app wrote (a damaged or foreign value).
std::optional<AdventureDay> decodeDay(const QString& text, AgeBand band);

// A game stop of the kind for the band on the theme.
AdventureStop gameStop(AdventureStopKind kind, AgeBand band, const QString& themeId);

// The preferences key of the child's count of finished adventures.
inline QString counterKey(const QString& profileId)
{
    return QStringLiteral("adventures_done_") + profileId;
}

// The most review rounds an adventure asks.
inline constexpr int reviewRounds = 10;

// The stops for a child of `band` (3 for 2–3 years, 5 otherwise); the first game is one draw
// below 3 from `random` (memory, missing, follow). With words to review (due words, earliest
// first), a review stop of at most ten of them opens the path, before those stops.
QList<AdventureStop> build(AgeBand band, const std::optional<QString>& missionId,
                           const RandomSource& random, const std::optional<QString>& songId,
                           const std::optional<CurriculumWeek>& week,
                           const QStringList& reviewIds = {});

// The size of a game stop for the band; 0 for a kind that is not a game.
int sizeFor(AdventureStopKind kind, AgeBand band);

// The number of stops of an adventure for the band.
int stopCount(AgeBand band);

} // namespace AdventurePlan

} // namespace lunaroo
