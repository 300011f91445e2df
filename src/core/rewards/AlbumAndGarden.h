// The rules of the child's sticker album and garden: which slot is owned or can be given, who a
// sticker can be given to, when a theme's page is complete, which garden decorations the stars
// have unlocked, whether the garden is at night, and which plants can be shown. No screen.
#pragma once

#include "content/ContentRecords.h"
#include "db/Rows.h"
#include "family/Profile.h"

#include <QList>
#include <QMap>
#include <QTime>
#include <array>

namespace lunaroo {

namespace album {
// The theme that mixes all the others has no page of its own.
inline const QString mixThemeId = QStringLiteral("mix");

struct Slot {
    bool owned = false;
    // Held twice or more: shows its count and can be given away.
    bool giftable = false;
    bool operator==(const Slot&) const = default;
};
Slot slotFor(int count);
// The album's pages: every theme but the mix, in content order.
QList<ThemeSet> pagesOf(const QList<ThemeSet>& themes);
// A theme's label in the interface language, then in Italian, then its id.
QString themeLabel(const ThemeSet& theme, const QString& language);
// True when there is something to own and every item of it is owned.
bool isComplete(const QList<Item>& items, const QMap<QString, int>& stickers);
// Who can receive a sticker: the grown-ups playing now, else every grown-up of the family.
QList<AdultProfile> recipients(const FamilyState& family);
} // namespace album

namespace garden {
struct Decoration {
    const char* emoji;
    // For accessibility, in Italian in both interface languages.
    const char* label;
    int stars;
};
inline constexpr std::array<Decoration, 4> decorations{{
    {"🏡", "la casetta", 20},
    {"⛲", "il laghetto", 50},
    {"🦋", "le farfalle", 80},
    {"🦔", "il riccio", 120},
}};
inline bool unlocked(const Decoration& decoration, int stars)
{
    return stars >= decoration.stars;
}
// From 20:00 to 5:59 the garden sleeps under the stars.
bool isNight(QTime time);
// The plants to show, in planting order: those whose word is a built-in item, with it.
QList<QPair<GardenRow, Item>> plantsOf(const QList<GardenRow>& garden, const QList<Item>& items);
} // namespace garden

} // namespace lunaroo
