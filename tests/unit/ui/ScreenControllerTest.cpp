// What every screen that is not a game gets from its base, shown on real controllers: speech that
// stops when the screen goes or the controller ends (and no stop for a screen that said nothing),
// watches that end with the controller, and a registry that goes first.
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

class ScreenControllerTest : public test::GameRegistryFixture {
protected:
    void SetUp() override
    {
        GameRegistryFixture::SetUp();
        registry->familyNotifier().upsert(test::child(kAda));
        await(registry->rewardService().addSticker(kAda, "dog"));
        tts->utterance = std::chrono::milliseconds(-1); // speaks until stopped
    }

    // An album on the page of the sticker held, saying its word.
    std::unique_ptr<AlbumController> speakingAlbum()
    {
        auto album = std::make_unique<AlbumController>();
        album->attach(ScreenServices::of(*registry), "en");
        album->selectTheme("small"); // cat, dog, cow
        album->say(1);
        EXPECT_TRUE(QTest::qWaitFor([&] { return tts->spoken.contains("cane"); }));
        return album;
    }

    int stops() const { return int(tts->calls.count(QStringLiteral("stop"))); }
};

} // namespace

TEST_F(ScreenControllerTest, LeavingTheScreenOrEndingTheControllerStopsWhatItSaid)
{
    for (const bool leave : {true, false}) {
        SCOPED_TRACE(leave ? "left" : "ended");
        auto album = speakingAlbum();
        const int before = stops();
        if (leave)
            album->setShown(false);
        else
            album.reset();
        EXPECT_TRUE(QTest::qWaitFor([&] { return stops() > before; }));
    }
}

TEST_F(ScreenControllerTest, AScreenThatSaidNothingStopsNobody)
{
    const int before = stops();
    {
        GardenController garden;
        garden.attach(ScreenServices::of(*registry), "it");
        garden.setShown(false);
        garden.setShown(true);
    }
    QTest::qWait(50);
    EXPECT_EQ(stops(), before);
}

TEST_F(ScreenControllerTest, ShowingAgainIsToldOnceAndWatchesEndWithTheController)
{
    auto album = std::make_unique<AlbumController>();
    album->attach(ScreenServices::of(*registry), "en");
    QSignalSpy shown(album.get(), &ScreenController::shownChanged);
    album->setShown(false);
    album->setShown(false);
    album->setShown(true);
    EXPECT_EQ(shown.size(), 2);

    QSignalSpy redrawn(album.get(), &AlbumController::changed);
    await(registry->rewardService().addSticker(kAda, "cat"));
    EXPECT_GE(redrawn.size(), 1);
    album.reset();
    // Nothing is left listening to the registry.
    await(registry->rewardService().addSticker(kAda, "cow"));
    registry->familyNotifier().upsert(test::child("2002", "Bo"));
}

TEST_F(ScreenControllerTest, ARegistryThatGoesFirstLeavesAnEmptyQuietScreen)
{
    AlbumController album;
    album.attach(ScreenServices::of(*registry), "en");
    EXPECT_TRUE(album.attached());
    EXPECT_TRUE(album.hasStickers());
    registry.reset();
    EXPECT_FALSE(album.attached());
    EXPECT_TRUE(album.recipients().isEmpty());
    album.selectTheme("farm"); // no rebuild without services
    album.say(0);
    album.setShown(false);
    await(album.giving("dog", "Papà"));
}
