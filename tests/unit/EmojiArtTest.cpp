// Artwork codes of emoji texts and the look-up in the shipped artwork set.
#include "content/EmojiArt.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace lunaroo;

void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

TEST(EmojiArt, CodeIsTheCodePointsInHexWithoutVariationSelector16)
{
    const struct {
        const char* text;
        const char* code;
    } cases[] = {
        {"🐱", "1f431"},
        {"❤️", "2764"},
        {"❤", "2764"},
        {"\U0001F408\u200D\u2B1B", "1f408-200d-2b1b"}, // black cat: the joiner stays
        {"🧑‍🚀", "1f9d1-200d-1f680"},
        {"1️⃣", "31-20e3"},
        {"\u2764\uFE0E", "2764-fe0e"},       // only U+FE0F is dropped
        {"👋🏽", "1f44b-1f3fd"},             // skin tone stays
        {"\uFE0F\U0001F431\uFE0F", "1f431"}, // every U+FE0F, wherever it is
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(emojiArtCode(QString::fromUtf8(c.text)), QString::fromLatin1(c.code)) << c.text;
}

TEST(EmojiArt, PathOnlyForShippedArtwork)
{
    const struct {
        const char* text;
        std::optional<QString> path;
    } cases[] = {
        {"🐱", QStringLiteral("assets/emoji/1f431.webp")},
        {"❤️", QStringLiteral("assets/emoji/2764.webp")},
        {"❤", QStringLiteral("assets/emoji/2764.webp")},
        {"🇮🇹", std::nullopt}, // flags are not part of the set
        {"cat", std::nullopt},
        {"", std::nullopt},
        {"1f431", std::nullopt}, // a code is not an emoji
    };
    for (const auto& c : cases)
        EXPECT_EQ(emojiArtPath(QString::fromUtf8(c.text)), c.path) << c.text;
}

TEST(EmojiArt, SetIsSortedAndEveryCodeHasAPath)
{
    const QStringList codes = emojiArtCodes();
    ASSERT_FALSE(codes.isEmpty());
    EXPECT_TRUE(std::is_sorted(codes.begin(), codes.end()));
    for (const QString& code : codes) {
        QString text;
        for (const QString& hex : code.split(u'-')) {
            const char32_t codePoint = hex.toUInt(nullptr, 16);
            text += QString::fromUcs4(&codePoint, 1);
        }
        EXPECT_EQ(emojiArtPath(text), QString(u"assets/emoji/" + code + u".webp"))
            << code.toStdString();
    }
}
