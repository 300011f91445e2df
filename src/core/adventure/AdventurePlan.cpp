/*
 * Builds a day's list of stops for an age band and turns such a day into JSON text and back.
 * build() and decodeDay() both make their game stops through gameStop(), which takes the board
 * size from sizeFor(). The text therefore holds just the kind, the theme and the ids of a stop,
 * and the rest of a game's settings is worked out again from the band given at reading.
 */
#include "AdventurePlan.h"

#include "common/Json.h"

#include <algorithm>
#include <array>

namespace lunaroo {

// These names are written into the stored day and read back by kindFromName(); changing one makes
// decodeDay() refuse days saved with the old name.
QString adventureStopKindName(AdventureStopKind kind)
{
    switch (kind) {
    case AdventureStopKind::memory:
        return QStringLiteral("memory");
    case AdventureStopKind::missing:
        return QStringLiteral("missing");
    case AdventureStopKind::follow:
        return QStringLiteral("follow");
    case AdventureStopKind::whereIs:
        return QStringLiteral("whereIs");
    case AdventureStopKind::basket:
        return QStringLiteral("basket");
    case AdventureStopKind::song:
        return QStringLiteral("song");
    case AdventureStopKind::mission:
        return QStringLiteral("mission");
    case AdventureStopKind::review:
        return QStringLiteral("review");
    }
    return {};
}

namespace AdventurePlan {

AdventureStop gameStop(AdventureStopKind kind, AgeBand band, const QString& themeId)
{
    GameConfig config;
    config.themeId = themeId;
    config.size = sizeFor(kind, band);
    config.ageBand = band;
    config.playMode = PlayMode::together;
    config.followMode = FollowMode::child;
    config.playerIds = {};
    config.showWords = band == AgeBand::a67;
    return AdventureStop{kind, config, std::nullopt, std::nullopt};
}

namespace {
// Goes through the kinds and compares names, so the two directions cannot drift apart. A new kind
// must be added to this list too, or its stops could be written but not read.
std::optional<AdventureStopKind> kindFromName(const QString& name)
{
    for (const auto kind :
         {AdventureStopKind::memory, AdventureStopKind::missing, AdventureStopKind::follow,
          AdventureStopKind::whereIs, AdventureStopKind::basket, AdventureStopKind::song,
          AdventureStopKind::mission, AdventureStopKind::review}) {
        if (adventureStopKindName(kind) == name)
            return kind;
    }
    return std::nullopt;
}
} // namespace

QString encodeDay(const AdventureDay& day)
{
    Json stops = Json::array();
    for (const AdventureStop& stop : day.stops) {
        Json entry{{"kind", json::fromQString(adventureStopKindName(stop.kind))}};
        if (stop.config) {
            entry["themeId"] = json::fromQString(stop.config->themeId);
            Json review = Json::array();
            for (const QString& id : stop.config->reviewItemIds)
                review.push_back(json::fromQString(id));
            // Left out when empty; decodeDay() takes a missing key as no review words.
            if (!review.empty())
                entry["review"] = review;
        }
        if (stop.songId)
            entry["songId"] = json::fromQString(*stop.songId);
        if (stop.missionId)
            entry["missionId"] = json::fromQString(*stop.missionId);
        stops.push_back(entry);
    }
    const Json json{{"day", json::fromQString(day.day.toString(Qt::ISODate))},
                    {"current", day.current},
                    {"finished", day.finished},
                    {"counted", day.counted},
                    {"stops", stops}};
    return QString::fromStdString(json.dump());
}

// All or nothing: one unknown kind or missing field drops the whole day. The stops keep their
// stored kinds and order, but a different band gives their games that band's sizes.
std::optional<AdventureDay> decodeDay(const QString& text, AgeBand band)
{
    const Json json = Json::parse(text.toStdString(), nullptr, false);
    if (!json.is_object() || !json.contains("stops") || !json["stops"].is_array())
        return std::nullopt;
    try {
        AdventureDay day;
        day.day = QDate::fromString(QString::fromStdString(json.at("day").get<std::string>()),
                                    Qt::ISODate);
        // value() falls back to the default for a missing key, but still throws when the key holds
        // another type; the catch below turns that into nullopt, as it does for at().
        day.current = json.value("current", 0);
        day.finished = json.value("finished", false);
        day.counted = json.value("counted", false);
        for (const Json& entry : json["stops"]) {
            const auto kind =
                kindFromName(QString::fromStdString(entry.at("kind").get<std::string>()));
            if (!kind)
                return std::nullopt;
            AdventureStop stop;
            stop.kind = *kind;
            if (*kind == AdventureStopKind::song) {
                stop.songId = QString::fromStdString(entry.at("songId").get<std::string>());
            } else if (*kind == AdventureStopKind::mission) {
                stop.missionId = QString::fromStdString(entry.at("missionId").get<std::string>());
            } else {
                // Replaces the whole stop, kind included, and fills in config, which the review
                // loop below relies on.
                stop = gameStop(*kind, band,
                                QString::fromStdString(entry.at("themeId").get<std::string>()));
                if (entry.contains("review"))
                    for (const Json& id : entry.at("review"))
                        stop.config->reviewItemIds.append(
                            QString::fromStdString(id.get<std::string>()));
            }
            day.stops.append(stop);
        }
        // current may equal the number of stops, one past the last: with 5 stops, 0 to 5 pass and
        // 6 is refused.
        if (!day.day.isValid() || day.stops.isEmpty() || day.current < 0 ||
            day.current > day.stops.size())
            return std::nullopt;
        return day;
    } catch (const Json::exception&) {
        return std::nullopt;
    }
}

int sizeFor(AdventureStopKind kind, AgeBand band)
{
    using Sizes = std::array<int, 3>;
    const auto sizes = [kind]() -> Sizes {
        switch (kind) {
        case AdventureStopKind::memory:
            return {6, 8, 12};
        case AdventureStopKind::missing:
            return {3, 4, 5};
        case AdventureStopKind::follow:
            return {3, 4, 6};
        case AdventureStopKind::whereIs:
        case AdventureStopKind::basket:
            return {4, 6, 8};
        case AdventureStopKind::review:
            // More pictures than a week's game: a lucky tap must not pass a word's review.
            return {6, 8, 8};
        case AdventureStopKind::song:
        case AdventureStopKind::mission:
            break;
        }
        // Songs and missions have no board, so their size is 0.
        return {0, 0, 0};
    }();
    // The band's index must be 0, 1 or 2; index 1 gives a memory game 8.
    return sizes[static_cast<std::size_t>(ageBandIndex(band))];
}

int stopCount(AgeBand band)
{
    return band == AgeBand::a23 ? 3 : 5;
}

QList<AdventureStop> build(AgeBand band, const std::optional<QString>& missionId,
                           const RandomSource& random, const std::optional<QString>& songId,
                           const std::optional<CurriculumWeek>& week, const QStringList& reviewIds)
{
    static constexpr AdventureStopKind firstGames[] = {
        AdventureStopKind::memory, AdventureStopKind::missing, AdventureStopKind::follow};
    const QString themeId = week ? week->themeId : QStringLiteral("animals");
    const int count = stopCount(band);
    // An empty function cannot be called, so a default source stands in for it.
    const RandomSource draw = random ? random : unpredictableRandom();

    QList<AdventureStop> stops;
    // Clamped so that a source returning 3 or more, or a negative number, still picks one of the
    // three games.
    const auto first = std::clamp<qsizetype>(draw(3), 0, 2);
    stops.append(gameStop(firstGames[first], band, themeId));
    stops.append(gameStop(AdventureStopKind::whereIs, band, themeId));
    if (band != AgeBand::a23)
        stops.append(gameStop(AdventureStopKind::basket, band, themeId));
    if (songId)
        stops.append(AdventureStop{AdventureStopKind::song, std::nullopt, songId, std::nullopt});
    // For a23 the count is 3: first game, whereIs and a song fill it, and the mission is dropped.
    // Other bands have 5: the basket makes three, the song four and the mission five.
    if (missionId && stops.size() < count)
        stops.append(
            AdventureStop{AdventureStopKind::mission, std::nullopt, std::nullopt, missionId});
    // Without a song or a mission, further whereIs games fill the gaps, so the day keeps its
    // length.
    while (stops.size() < count)
        stops.append(gameStop(AdventureStopKind::whereIs, band, themeId));
    stops = stops.mid(0, count);
    // Added after the list is cut to length, so the review takes no other stop's place: such a day
    // has 4 or 6 stops and opens with the review. At most reviewRounds ids are kept, from the
    // front of the list.
    if (!reviewIds.isEmpty()) {
        AdventureStop review = gameStop(AdventureStopKind::review, band, themeId);
        review.config->reviewItemIds = reviewIds.mid(0, reviewRounds);
        stops.prepend(review);
    }
    return stops;
}

} // namespace AdventurePlan

} // namespace lunaroo
