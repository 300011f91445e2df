// The rules of the six game setup screens: defaults by age band, the numbers offered, the
// themes offered (language games and the basket's filter) and the players of a memory game.
#pragma once

#include "content/ContentRecords.h"
#include "customization/KidBackground.h"
#include "family/Profile.h"
#include "games/GameConfig.h"

#include <QList>
#include <array>

namespace lunaroo {

class GameContent;

enum class SetupGame { memory, missing, follow, whereIs, basket, repeat };

inline constexpr SetupGame allSetupGames[] = {SetupGame::memory, SetupGame::missing,
                                              SetupGame::follow, SetupGame::whereIs,
                                              SetupGame::basket, SetupGame::repeat};

struct SetupTable {
    // size for a23, a45, a67
    std::array<int, 3> sizeByBand = {};
    QList<int> numbers = {};
    KidBackground background = KidBackground::meadow;
    // Only custom themes marked for language games are offered.
    bool languageGame = false;
    // Only themes with a basket criterion in the target language are offered.
    bool basketFilter = false;
};

const SetupTable& setupTableOf(SetupGame game);

// "animals", the band's size, the band, together, child, words for 6-7; players only for the
// memory game (the caller passes the session players' ids, others get none).
GameConfig initialConfig(SetupGame game, AgeBand band, const QStringList& sessionPlayerIds = {});

// The per-child playable themes for this game, filtered as the game asks.
QList<ThemeSet> offeredThemes(const GameContent& content, SetupGame game, const QString& targetTag);

// The config with its theme replaced by the first offered one when its own is not offered
// (unchanged when nothing is offered).
GameConfig withOfferedTheme(const GameConfig& config, const QList<ThemeSet>& offered);

// The theme's label in the interface language, else in Italian, else its id.
QString themeLabel(const ThemeSet& theme, const QString& language);

// The active child, then the session adults.
QStringList sessionPlayerIds(const FamilyState& family);
// The first session adult's name (family order), or nothing.
std::optional<QString> firstSessionAdultName(const FamilyState& family);

} // namespace lunaroo
