// The album's and the garden's controllers on a real registry with silent engines: slots by the
// stickers held, the badge of a complete page awarded once, a double given away, words said only
// for stickers won; the garden's counters, decorations, night and plants.
#include "features/rewards/AlbumController.h"
#include "features/rewards/GardenController.h"
#include "rewards/RewardService.h"
#include "support/Profiles.h"
#include "unit/ui/GameRegistryFixture.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace lunaroo;
using lunaroo::test::await;

namespace {

const QString kAda = QStringLiteral("1001");

class RewardScreensTest : public test::GameRegistryFixture {
protected:
    void SetUp() override
    {
        GameRegistryFixture::SetUp();
        registry->familyNotifier().upsert(test::child(kAda));
    }

    void givenStickers(const QMap<QString, int>& stickers)
    {
        for (auto it = stickers.cbegin(); it != stickers.cend(); ++it)
            for (int i = 0; i < it.value(); ++i)
                await(rewards().addSticker(kAda, it.key()));
    }

    RewardService& rewards() { return registry->rewardService(); }

    QVariantMap slotOf(const AlbumController& album, const QString& id)
    {
        for (const QVariant& slot : album.slots())
            if (slot.toMap().value("id") == id)
                return slot.toMap();
        return {};
    }
};

} // namespace

TEST_F(RewardScreensTest, AlbumSlotsFollowTheStickersAndACompletePageEarnsItsBadgeOnce)
{
    AlbumController album;
    album.attach(ScreenServices::of(*registry), "en");
    EXPECT_FALSE(album.hasStickers());
    QStringList themeIds;
    for (const QVariant& theme : album.themes())
        themeIds.append(theme.toMap().value("id").toString());
    EXPECT_EQ(themeIds, (QStringList{"farm", "sea", "small", "duo", "none"}));

    givenStickers({{"cat", 2}, {"dog", 1}});
    album.selectTheme("small");
    EXPECT_TRUE(album.hasStickers());
    EXPECT_EQ(slotOf(album, "cat").value("giftable"), true);
    EXPECT_EQ(slotOf(album, "cat").value("count"), 2);
    EXPECT_EQ(slotOf(album, "dog").value("giftable"), false);
    EXPECT_EQ(slotOf(album, "cow").value("owned"), false);
    EXPECT_EQ(slotOf(album, "cow").value("accessibleName"), "figurina da trovare");
    EXPECT_FALSE(rewards().badges(kAda).contains("album_complete"));

    // The last sticker of the page: the badge, once however often the page is drawn.
    givenStickers({{"cow", 1}});
    ASSERT_TRUE(QTest::qWaitFor([&] { return rewards().badges(kAda).contains("album_complete"); }));
    album.selectTheme("farm");
    album.selectTheme("small");
    QTest::qWait(50);
    EXPECT_EQ(rewards().badges(kAda).size(), 1);
}

TEST_F(RewardScreensTest, ADoubleIsGivenToAGrownUpAndStaysOwned)
{
    givenStickers({{"cat", 2}});
    AlbumController album;
    album.attach(ScreenServices::of(*registry), "en");
    album.selectTheme("small");
    EXPECT_TRUE(album.recipients().isEmpty()); // no grown-up: the gift button does nothing

    registry->familyNotifier().upsert(test::adult("2001", "Mamma"));
    registry->familyNotifier().upsert(test::adult("2002", "Papà"));
    registry->familyNotifier().setSessionAdults({"2002"});
    ASSERT_EQ(album.recipients().size(), 1);
    EXPECT_EQ(album.recipients().first().toMap().value("name"), "Papà");

    QSignalSpy given(&album, &AlbumController::given);
    await(album.giving("cat", "Papà"));
    EXPECT_EQ(given.size(), 1);
    EXPECT_EQ(given.first().first(), "Papà");
    EXPECT_EQ(rewards().stickers(kAda).value("cat"), 1);
    EXPECT_EQ(slotOf(album, "cat").value("giftable"), false);
    EXPECT_EQ(slotOf(album, "cat").value("owned"), true);

    // The last copy is never given away.
    await(album.giving("cat", "Papà"));
    EXPECT_EQ(given.size(), 1);
    EXPECT_EQ(rewards().stickers(kAda).value("cat"), 1);
}

TEST_F(RewardScreensTest, OnlyStickersWonSayTheirWord)
{
    givenStickers({{"dog", 1}});
    AlbumController album;
    album.attach(ScreenServices::of(*registry), "en");
    album.selectTheme("small"); // cat, dog, cow
    album.say(0);
    album.say(1);
    album.say(7);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !tts->spoken.isEmpty(); }));
    QTest::qWait(100);
    EXPECT_FALSE(tts->spoken.join(' ').contains("gatto"));
    EXPECT_TRUE(tts->spoken.contains("cane"));
}

TEST_F(RewardScreensTest, TheGardenShowsCountersDecorationsAndBuiltInPlantsByDayAndNight)
{
    await(rewards().grantStars(kAda, 52, {"cat"}));
    await(rewards().plant(kAda, "dog"));
    await(rewards().plant(kAda, "custom_1"));
    clock.now = QDateTime(QDate(2024, 3, 4), QTime(20, 0), Qt::LocalTime);
    GardenController garden;
    garden.attach(ScreenServices::of(*registry), "it");
    EXPECT_TRUE(garden.night());
    EXPECT_EQ(garden.stars(), 52);
    await(rewards().addSticker(kAda, "dog"));
    await(rewards().addSticker(kAda, "dog"));
    int held = 0;
    for (const int count : rewards().stickers(kAda))
        held += count;
    EXPECT_GE(held, 2);
    EXPECT_EQ(garden.stickers(), held); // every copy counts
    QList<bool> unlocked;
    for (const QVariant& decoration : garden.decorations())
        unlocked.append(decoration.toMap().value("unlocked").toBool());
    EXPECT_EQ(unlocked, (QList<bool>{true, true, false, false}));
    ASSERT_EQ(garden.plants().size(), 1);
    EXPECT_EQ(garden.plants().first().toMap().value("word"), "cane");
    EXPECT_FALSE(garden.empty());

    garden.say(0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return tts->spoken.contains("cane"); }));
}

TEST_F(RewardScreensTest, AGardenOfOnlyCustomWordsShowsNoPlantAndNoMascot)
{
    GardenController garden;
    garden.attach(ScreenServices::of(*registry), "it");
    EXPECT_TRUE(garden.empty());
    EXPECT_FALSE(garden.night()); // ten in the morning
    await(rewards().plant(kAda, "custom_1"));
    EXPECT_FALSE(garden.empty());
    EXPECT_TRUE(garden.plants().isEmpty());
}
