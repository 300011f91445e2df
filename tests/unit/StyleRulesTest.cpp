// The my-style screen's rules without a screen: the sections and the look field each one sets,
// which cosmetics stars open, which tile a look chooses (by id or by emoji), what a choice
// stores, the colour tiles, and the avatar the preview draws.
#include "customization/StyleRules.h"

#include <gtest/gtest.h>

using namespace lunaroo;

namespace {

CosmeticItem cosmetic(const char* id, const char* asset, int starsRequired = 0)
{
    return CosmeticItem{QString::fromUtf8(id), QString::fromUtf8(asset), starsRequired};
}

Customization aLook()
{
    Customization look;
    look.kidAvatarId = QString::fromUtf8("🦊");
    look.cardBackColorId = "sky";
    look.cardBackSymbolId = "star";
    look.cardBackPatternId = "dots";
    look.backgroundId = "sea";
    look.cursorId = "rocket";
    return look;
}

} // namespace

TEST(StyleRules, SectionsInOrderEachWithItsLookField)
{
    const struct {
        CosmeticKind kind;
        const char* name;
        const char* value;
    } cases[] = {
        {CosmeticKind::avatar, "avatar", "🦊"},
        {CosmeticKind::cardBackColor, "cardBackColor", "sky"},
        {CosmeticKind::cardBackSymbol, "cardBackSymbol", "star"},
        {CosmeticKind::cardBackPattern, "cardBackPattern", "dots"},
        {CosmeticKind::background, "background", "sea"},
        {CosmeticKind::cursor, "cursor", "rocket"},
    };
    ASSERT_EQ(std::size(style::sectionKinds), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        EXPECT_EQ(style::sectionKinds[i], c.kind) << c.name;
        EXPECT_EQ(style::kindName(c.kind), QString::fromLatin1(c.name));
        EXPECT_EQ(style::kindFromName(QString::fromLatin1(c.name)), c.kind);
        EXPECT_EQ(style::valueOf(aLook(), c.kind), QString::fromUtf8(c.value)) << c.name;
    }
    for (const char* other : {"", "avatars", "Avatar", "pointer"})
        EXPECT_FALSE(style::kindFromName(QString::fromLatin1(other)).has_value()) << other;
}

TEST(StyleRules, AvailableOnceTheStarsReachTheRequirement)
{
    const struct {
        int required;
        int stars;
        bool available;
    } cases[] = {
        {0, 0, true},   {0, 7, true},   {10, 0, false},    {10, 9, false},
        {10, 10, true}, {10, 11, true}, {200, 199, false}, {200, 500, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(style::isAvailable(cosmetic("x", "❓", c.required), c.stars), c.available)
            << c.required << " needed, " << c.stars << " stars";
    }
}

TEST(StyleRules, TheLookChoosesAnItemByIdOrByEmoji)
{
    const QList<CosmeticItem> avatars = {cosmetic("child", "🧒"), cosmetic("fox", "🦊", 20),
                                         cosmetic("astronaut", "🧑‍🚀", 200)};
    const struct {
        const char* value;
        qsizetype index;
    } cases[] = {
        {"🧒", 0},        {"child", 0}, {"🦊", 1},   {"fox", 1}, {"🧑‍🚀", 2},
        {"astronaut", 2}, {"🧑", -1},   {"Fox", -1}, {"", -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(style::selectedIndex(avatars, QString::fromUtf8(c.value)), c.index) << c.value;
        for (qsizetype i = 0; i < avatars.size(); ++i)
            EXPECT_EQ(style::isSelected(avatars[i], QString::fromUtf8(c.value)), i == c.index);
    }
    EXPECT_EQ(style::selectedIndex({}, "fox"), -1);
}

TEST(StyleRules, ChoosingStoresTheEmojiOfAnAvatarAndTheIdOfEverythingElse)
{
    const struct {
        CosmeticKind kind;
        CosmeticItem item;
        const char* stored;
    } cases[] = {
        {CosmeticKind::avatar, cosmetic("cat", "🐱", 5), "🐱"},
        {CosmeticKind::cardBackColor, cosmetic("leaf", "💚"), "leaf"},
        {CosmeticKind::cardBackSymbol, cosmetic("moon", "🌙"), "moon"},
        {CosmeticKind::cardBackPattern, cosmetic("hearts", "💕"), "hearts"},
        {CosmeticKind::background, cosmetic("space", "🌌"), "space"},
        {CosmeticKind::cursor, cosmetic("butterfly", "🦋"), "butterfly"},
    };
    for (const auto& c : cases) {
        const Customization chosen = style::choose(aLook(), c.kind, c.item);
        EXPECT_EQ(style::valueOf(chosen, c.kind), QString::fromUtf8(c.stored)) << c.stored;
        // Every other field as it was.
        for (const CosmeticKind other : style::sectionKinds) {
            if (other != c.kind)
                EXPECT_EQ(style::valueOf(chosen, other), style::valueOf(aLook(), other));
        }
    }
}

TEST(StyleRules, OnlyTheSixCardBackColoursAreColourTiles)
{
    const struct {
        CosmeticKind kind;
        const char* id;
        std::optional<QRgb> colour;
    } cases[] = {
        {CosmeticKind::cardBackColor, "berry", 0xFFEE4F78},
        {CosmeticKind::cardBackColor, "sky", 0xFF4FC3E6},
        {CosmeticKind::cardBackColor, "sun", 0xFFFFD447},
        {CosmeticKind::cardBackColor, "leaf", 0xFF69B259},
        {CosmeticKind::cardBackColor, "lilac", 0xFFB39DDB},
        {CosmeticKind::cardBackColor, "tangerine", 0xFFFF9F43},
        // Outside the list: a cream tile with its picture, even though its card back is berry.
        {CosmeticKind::cardBackColor, "mauve", std::nullopt},
        {CosmeticKind::cardBackColor, "", std::nullopt},
        {CosmeticKind::cardBackSymbol, "sky", std::nullopt},
        {CosmeticKind::background, "sun", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto colour = style::tileColour(c.kind, QString::fromLatin1(c.id));
        ASSERT_EQ(colour.has_value(), c.colour.has_value()) << c.id;
        if (colour)
            EXPECT_EQ(colour->rgba(), *c.colour) << c.id;
    }
}

TEST(StyleRules, ThePreviewDrawsTheAvatarsEmojiAlsoWhenTheLookNamesItsId)
{
    const QList<CosmeticItem> avatars = {cosmetic("child", "🧒"), cosmetic("fox", "🦊", 20)};
    const struct {
        const char* stored;
        const char* drawn;
    } cases[] = {{"🦊", "🦊"}, {"fox", "🦊"}, {"🧒", "🧒"}, {"🐙", "🐙"}};
    for (const auto& c : cases) {
        Customization look;
        look.kidAvatarId = QString::fromUtf8(c.stored);
        EXPECT_EQ(style::avatarEmoji(look, avatars), QString::fromUtf8(c.drawn)) << c.stored;
    }
}
