// The spoken praise of each activity, in the interface language.
#pragma once

#include <QString>

namespace lunaroo {

enum class GamePraise { memory, whereIs, missing, follow, simonSays, basket, repeat, song };

inline constexpr GamePraise allGamePraises[] = {
    GamePraise::memory,    GamePraise::whereIs, GamePraise::missing, GamePraise::follow,
    GamePraise::simonSays, GamePraise::basket,  GamePraise::repeat,  GamePraise::song,
};

QString gamePraiseName(GamePraise praise);

// The praise sentence in the interface language ("it" gives Italian, anything else English);
// with afterRetry the retry sentence, whatever the game.
QString praiseFor(const QString& language, GamePraise praise, bool afterRetry = false);

} // namespace lunaroo
