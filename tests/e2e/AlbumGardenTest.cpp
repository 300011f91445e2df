// The child's album and garden through the real screens: an album of prepared stickers (the
// empty banner first, the count of a double, a sticker said on tap, a double given to a
// grown-up with the message, the animals page completed and its badge once), and the garden
// with plants and stars.
#include "AppFlow.h"

#include "db/AppDatabase.h"
#include "family/FamilyNotifier.h"
#include "providers/Registry.h"
#include "rewards/RewardService.h"
#include "support/Profiles.h"

#include <QQuickItem>
#include <QTest>

using namespace lunaroo;

class AlbumGardenTest : public e2e::AppFlow {
    Q_OBJECT

private Q_SLOTS:
    void anEmptyAlbumInvitesToPlay()
    {
        givenAdaWithStars(0);
        QVERIFY(open(QStringLiteral("tile_album"), QStringLiteral("albumPage")));
        QVERIFY(harness->waitForItem(QStringLiteral("albumEmptyBanner")));
        QVERIFY(harness->find(QStringLiteral("themeChip_animals")));
        QVERIFY(!harness->find(QStringLiteral("themeChip_mix")));
        QVERIFY(!harness->find(QStringLiteral("stickerSlot_cat")));
    }

    void stickersSaidGivenAndCompleted()
    {
        givenAdaWithStars(0);
        AdultProfile nonna = test::adult(QStringLiteral("7"), QStringLiteral("Nonna"));
        FamilyStore(harness->overrides().sharedPreferences)
            .write(FamilyState{{test::ada(), nonna}, {}, {}});
        {
            AppDatabase db([path = documents()] { return path; });
            const QStringList animals{"cat",   "dog",   "cow",      "pig",    "horse",
                                      "sheep", "hen",   "chick",    "duck",   "rabbit",
                                      "mouse", "lion",  "elephant", "monkey", "giraffe",
                                      "bear",  "tiger", "bird",     "owl"}; // all but the frog
            for (const QString& id : animals)
                db.stickerRows().upsert(
                    StickerRow{test::ada().id, id, id == QLatin1String("cat") ? 2 : 1, {}});
            db.close();
        }
        QVERIFY(open(QStringLiteral("tile_album"), QStringLiteral("albumPage")));
        QVERIFY(harness->waitForItem(QStringLiteral("stickerSlot_cat")));
        QCOMPARE(harness->property(QStringLiteral("stickerSlot_cat"), "count").toInt(), 2);
        QVERIFY(!harness->property(QStringLiteral("stickerSlot_frog"), "owned").toBool());
        QCOMPARE(harness->property(QStringLiteral("stickerSlot_frog"), "accessibleName").toString(),
                 QStringLiteral("figurina da trovare"));

        QVERIFY(harness->click(QStringLiteral("stickerSlot_dog")));
        QVERIFY(harness->waitFor([&] { return tts().spoken.contains(QStringLiteral("cane")); }));

        // The double of the cat goes to Nonna.
        QQuickItem* cat = harness->find(QStringLiteral("stickerSlot_cat"));
        QVERIFY(cat);
        QQuickItem* gift = cat->findChild<QQuickItem*>(QStringLiteral("giftButton"));
        QVERIFY(gift && gift->isVisible());
        const QPointF giftCentre = gift->mapToScene(QPointF(gift->width() / 2, gift->height() / 2));
        harness->clickAt(giftCentre.toPoint());
        QVERIFY(harness->click(QStringLiteral("recipientChip_7")));
        QVERIFY(harness->waitFor([&] {
            return harness->property(QStringLiteral("messageText"), "text").toString() ==
                   QStringLiteral("Given to Nonna");
        }));
        RewardService& rewards = harness->registry().rewardService();
        QCOMPARE(rewards.stickers(test::ada().id).value(QStringLiteral("cat")), 1);
        QVERIFY(!harness->property(QStringLiteral("stickerSlot_cat"), "giftable").toBool());
        AppDatabase& db = harness->registry().appDatabase();
        const auto rows = db.stickerRows().where(QStringLiteral("profile_id"), test::ada().id);
        const auto catRow = std::find_if(rows.cbegin(), rows.cend(), [](const StickerRow& row) {
            return row.stickerId == QLatin1String("cat");
        });
        QVERIFY(catRow != rows.cend());
        QCOMPARE(catRow->count, 1);

        // The frog completes the page: the badge, once.
        QVERIFY(!rewards.badges(test::ada().id).contains(QStringLiteral("album_complete")));
        bool added = false;
        // The harness's reward service outlives the wait below.
        // NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters)
        auto adding = [](RewardService& r, bool* done) -> QCoro::Task<> {
            co_await r.addSticker(test::ada().id, QStringLiteral("frog"));
            *done = true;
        }(rewards, &added);
        QVERIFY(harness->waitFor([&] { return added; }));
        QVERIFY(harness->waitFor([&] {
            return rewards.badges(test::ada().id).contains(QStringLiteral("album_complete"));
        }));
        QVERIFY(harness->waitFor([&] {
            return harness->property(QStringLiteral("stickerSlot_frog"), "owned").toBool();
        }));
        QVERIFY(harness->click(QStringLiteral("themeChip_sea")));
        QVERIFY(harness->click(QStringLiteral("themeChip_animals")));
        QTest::qWait(200);
        QCOMPARE(db.badgeRows().where(QStringLiteral("profile_id"), test::ada().id).size(), 1);
    }

    void theGardenWithPlantsAndStars()
    {
        givenAdaWithStars(55);
        {
            AppDatabase db([path = documents()] { return path; });
            db.gardenRows().upsert(GardenRow{test::ada().id, 0, QStringLiteral("cat"), {}});
            db.gardenRows().upsert(GardenRow{test::ada().id, 1, QStringLiteral("custom_9"), {}});
            db.gardenRows().upsert(GardenRow{test::ada().id, 2, QStringLiteral("apple"), {}});
            db.close();
        }
        QVERIFY(open(QStringLiteral("tile_garden"), QStringLiteral("gardenPage")));
        QVERIFY(harness->waitForItem(QStringLiteral("plant_apple")));
        QVERIFY(!harness->find(QStringLiteral("plant_custom_9")));
        QVERIFY(!harness->find(QStringLiteral("gardenMascot")));
        QCOMPARE(harness->property(QStringLiteral("decoration_50"), "opacity").toReal(), 1.0);
        QCOMPARE(harness->property(QStringLiteral("decoration_80"), "opacity").toReal(), 0.25);
        QVERIFY(harness->click(QStringLiteral("plant_cat")));
        QVERIFY(harness->waitFor([&] { return tts().spoken.contains(QStringLiteral("gatto")); }));
    }

private:
    bool open(const QString& tile, const QString& page)
    {
        return harness->start() &&
               harness->waitFor(
                   [&] { return harness->registry().contentState() == Registry::LoadState::data; },
                   30000) &&
               harness->click(tile) && harness->waitForItem(page);
    }
};

QTEST_MAIN(AlbumGardenTest)
#include "AlbumGardenTest.moc"
