// What one grant of stars won, and the badge ids the app awards.
#pragma once

#include <QStringList>

namespace lunaroo {

struct RewardOutcome {
    // Sticker ids in the order drawn; empty when the grant passed no multiple of 5.
    QStringList stickerIds;

    bool hasSurprise() const { return !stickerIds.isEmpty(); }
    bool operator==(const RewardOutcome&) const = default;
};

namespace badges {
inline const QString words10 = QStringLiteral("words_10");
inline const QString words50 = QStringLiteral("words_50");
inline const QString words100 = QStringLiteral("words_100");
inline const QString missions10 = QStringLiteral("missions_10");
inline const QString albumComplete = QStringLiteral("album_complete");
inline const QString follow5 = QStringLiteral("follow_5");
inline const QString adventures7 = QStringLiteral("adventures_7");
inline const QString firstSong = QStringLiteral("first_song");
} // namespace badges

} // namespace lunaroo
