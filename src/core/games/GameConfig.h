// The choices a setup screen hands to its game: theme, how many, age band, how to play.
#pragma once

#include "family/Profile.h"

#include <QMetaType>
#include <QString>
#include <QStringList>
#include <optional>

namespace lunaroo {

enum class PlayMode { together, turns };
enum class FollowMode { adult, child };

QString playModeName(PlayMode mode);
std::optional<PlayMode> playModeFromName(const QString& name);
QString followModeName(FollowMode mode);
std::optional<FollowMode> followModeFromName(const QString& name);

struct GameConfig {
    QString themeId = QStringLiteral("animals");
    int size = 8;
    AgeBand ageBand = AgeBand::a45;
    PlayMode playMode = PlayMode::together;
    FollowMode followMode = FollowMode::child;
    QStringList playerIds = {};
    bool showWords = false;
    // A stop of the adventure: the game closes itself after its first reward, back to the path.
    bool endsAfterReward = false;
    // Find the word as the adventure's review: one round for each of these words, in order,
    // each in a scene of its own theme, then the reward.
    QStringList reviewItemIds = {};

    // Each given value replaces the old one; the age band, the players and showWords stay.
    GameConfig copyWith(std::optional<QString> themeId = std::nullopt,
                        std::optional<int> size = std::nullopt,
                        std::optional<PlayMode> playMode = std::nullopt,
                        std::optional<FollowMode> followMode = std::nullopt) const;

    bool operator==(const GameConfig&) const = default;
};

} // namespace lunaroo

Q_DECLARE_METATYPE(lunaroo::GameConfig)
