// What every screen that is not a game gets from its base, shown on real controllers: speech that
// stops when the screen goes or the controller ends (and no stop for a screen that said nothing),
// watches that end with the controller, and a registry that goes first.
#include "features/common/KeyedRowsModel.h"
#include "features/rewards/AlbumController.h"
#include "features/rewards/GardenController.h"
#include "rewards/RewardService.h"
#include "support/Profiles.h"
#include "unit/ui/GameRegistryFixture.h"

#include <QAbstractItemModelTester>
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

namespace {
QVariantList keyedRows(const QString& spec)
{
    // "a b* c": rows a, b, c; a star marks a row whose other values changed.
    QVariantList rows;
    for (const QString& word : spec.split(u' ', Qt::SkipEmptyParts))
        rows.append(
            QVariantMap{{"id", QString(word).remove(u'*')}, {"voice", word.endsWith(u'*')}});
    return rows;
}
} // namespace

// The rows of a list change one by one, so that the delegates of the others stay; the model's
// signals stay consistent whatever the change.
TEST(KeyedRowsModel, ChangesRowByRowWithoutAReset)
{
    const struct {
        const char* from;
        const char* to;
        int inserted;
        int removed;
        int changed;
    } table[] = {
        {"", "a b", 2, 0, 0},         {"a b", "a b c", 1, 0, 0},   {"a b c", "a c", 0, 1, 0},
        {"a b c", "a b* c", 0, 0, 1}, {"a b c", "c a b", 0, 0, 0}, {"a b c", "d b a", 1, 1, 0},
        {"a b c", "", 0, 3, 0},       {"a b", "a b", 0, 0, 0},     {"a b c d", "b* d e", 1, 2, 1},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(std::string(row.from) + " -> " + row.to);
        KeyedRowsModel model;
        model.sync(keyedRows(QString::fromLatin1(row.from)));
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::Fatal);
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        const QVariantList wanted = keyedRows(QString::fromLatin1(row.to));
        model.sync(wanted);
        EXPECT_EQ(model.rows(), wanted);
        for (int i = 0; i < wanted.size(); ++i)
            EXPECT_EQ(model.data(model.index(i), model.roleNames().key("modelData")), wanted.at(i));
        EXPECT_EQ(resets.count(), 0);
        EXPECT_EQ(inserted.count(), row.inserted);
        EXPECT_EQ(removed.count(), row.removed);
        EXPECT_EQ(changed.count(), row.changed);
    }
}
