// The daily adventure from the home screen for a four-year-old: every stop really opened in
// order (each game left with its back button, the song sung to its end in Magic mode and
// closing by itself, the mission card closed with its button), the end view with its stars and
// counter, the week moving on once its words are known, and another adventure planned. Once with
// the mouse in the large window, once with the keyboard in the small one.
#include "AppFlow.h"
#include "db/AppDatabase.h"
#include "features/adventure/AdventureController.h"
#include "features/music/SongPlayerController.h"
#include "learning/CurriculumService.h"
#include "learning/SrsService.h"
#include "support/Profiles.h"

#include <QCoro/QCoroTask>
#include <QQuickWindow>
#include <QTest>

using namespace lunaroo;
using lunaroo::test::ada;

class AdventureTest : public e2e::AppFlow {
    Q_OBJECT

private Q_SLOTS:
    void aWholeAdventureOpensEveryStopAndEndsWithStars_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("keyboard");
        QTest::newRow("mouse, 1280x800") << QSize(1280, 800) << false;
        QTest::newRow("keyboard, 800x600") << QSize(800, 600) << true;
    }

    void aWholeAdventureOpensEveryStopAndEndsWithStars()
    {
        QFETCH(QSize, size);
        QFETCH(bool, keyboard);
        givenAdaWithStars(0);
        QVERIFY(harness->start());
        harness->window()->resize(size);
        QVERIFY(harness->waitFor(
            [&] { return harness->registry().contentState() == Registry::LoadState::data; },
            30000));
        // The week's words are all known already, so finishing the adventure moves the week on.
        CurriculumService& curriculum = harness->registry().curriculumService();
        const auto week = curriculum.currentWeek(ada().id);
        QVERIFY(week);
        // Recognised and not due again yet, so the path has no review stop.
        const QDateTime now = harness->registry().now();
        for (const QString& item : week->targetItemIds) {
            harness->registry().appDatabase().wordProgressRows().upsert(
                WordProgressRow{ada().id, item, QStringLiteral("en-GB"),
                                CurriculumService::recognisedBox, now, now.addDays(7), 3});
        }
        QCoro::waitFor(harness->registry().srsService().load());
        QVERIFY(harness->click(QStringLiteral("tile_adventure")));
        QVERIFY(harness->waitForItem(QStringLiteral("adventurePage")));
        QVERIFY(harness->waitForItem(QStringLiteral("stop_4")));
        QVERIFY(harness->find(QStringLiteral("weekBanner")));
        QCOMPARE(text(QStringLiteral("adventureProgress")), QStringLiteral("0 of 5"));

        // Only the current bubble reacts.
        QVERIFY(harness->click(QStringLiteral("stop_2")));
        QTest::qWait(200);
        QCOMPARE(harness->location(), QStringLiteral("/adventure"));

        auto* adventure =
            harness->find(QStringLiteral("adventurePage"))->findChild<AdventureController*>();
        QVERIFY(adventure);
        int starsBefore = 0; // the song's own star comes on top of the adventure's two
        bool sang = false;
        for (int i = 0; i < 5; ++i) {
            const AdventureStopKind kind = adventure->plan().at(i).kind;
            QVERIFY(harness->waitFor([&] { return inView(QStringLiteral("stop_%1").arg(i)); }));
            if (keyboard)
                QTest::keyClick(harness->window(), i % 2 ? Qt::Key_Space : Qt::Key_Return);
            else
                QVERIFY(harness->click(QStringLiteral("stop_%1").arg(i)));
            if (kind == AdventureStopKind::mission) {
                QVERIFY(harness->waitForItem(QStringLiteral("missionLookButton")));
                QVERIFY(harness->click(QStringLiteral("missionLookButton")));
            } else {
                QVERIFY(
                    harness->waitFor([&] { return harness->registry().router().depth() == 3; }));
                QVERIFY(harness->settle());
                if (kind == AdventureStopKind::song) {
                    // Sung to the end, the song stop closes by itself after its star.
                    QVERIFY(singToTheEnd());
                    sang = true;
                    QVERIFY(harness->waitFor(
                        [&] {
                            closeSurpriseIfAny();
                            return harness->registry().router().depth() == 2;
                        },
                        10000));
                    starsBefore = harness->registry().rewardService().stars(ada().id);
                } else {
                    // A game left before its first reward, with back: the stop is still to do.
                    QVERIFY(harness->click(QStringLiteral("backButton")));
                    QVERIFY(harness->waitFor(
                        [&] { return harness->registry().router().depth() == 2; }));
                    QVERIFY(harness->settle());
                    QCOMPARE(adventure->current(), i);
                    // Opened again, it closes itself after its reward as its game does.
                    if (keyboard)
                        QTest::keyClick(harness->window(), Qt::Key_Return);
                    else
                        QVERIFY(harness->click(QStringLiteral("stop_%1").arg(i)));
                    QVERIFY(harness->waitFor(
                        [&] { return harness->registry().router().depth() == 3; }));
                    QVERIFY(harness->settle());
                    harness->registry().router().pop(QStringLiteral("rewarded"));
                }
            }
            QVERIFY(harness->waitFor([&] { return adventure->current() == i + 1; }));
            QVERIFY(harness->settle());
        }

        QVERIFY(sang); // the first week has a song
        int missionStars = 0;
        for (const AdventureStop& stop : adventure->plan())
            if (stop.kind == AdventureStopKind::mission)
                missionStars = 2;
        QVERIFY(harness->waitFor([&] {
            return !harness->registry()
                        .appDatabase()
                        .missionDoneRows()
                        .where(QStringLiteral("profile_id"), ada().id)
                        .isEmpty() == (missionStars > 0);
        }));
        QVERIFY(harness->waitForItem(QStringLiteral("adventureEnd")));
        QCOMPARE(text(QStringLiteral("adventureProgress")), QStringLiteral("5 of 5"));
        // The dancing cat and the button stand in the middle of the window.
        QQuickItem* again = harness->find(QStringLiteral("anotherAdventureButton"));
        QVERIFY(again);
        QVERIFY(qAbs(again->mapToScene(QPointF(again->width() / 2, 0)).x() - size.width() / 2.0) <
                2);
        QVERIFY(harness->waitFor([&] {
            // The adventure's two, and the mission's own two, as on the missions page.
            return harness->registry().rewardService().stars(ada().id) ==
                       starsBefore + 2 + missionStars &&
                   harness->registry()
                           .sharedPreferences()
                           .getInt(AdventurePlan::counterKey(ada().id))
                           .value_or(0) == 1;
        }));
        QVERIFY(harness->waitFor([&] { return curriculum.currentWeek(ada().id)->id != week->id; }));
        QCOMPARE(curriculum.currentWeek(ada().id)->id, QStringLiteral("a-2"));
        // The banner names the new week.
        QVERIFY(harness->waitFor([&] {
            return text(QStringLiteral("weekBanner")).startsWith(QStringLiteral("Week 2"));
        }));
        QVERIFY(closeSurpriseIfAny());

        if (keyboard)
            QTest::keyClick(harness->window(), Qt::Key_Return);
        else
            QVERIFY(harness->click(QStringLiteral("anotherAdventureButton")));
        QVERIFY(harness->waitForItem(QStringLiteral("stop_0")));
        // The words the games showed are due now: when there are some, a review opens the path.
        const bool review =
            !harness->registry().srsService().dueItemIds(ada().id, "en-GB").isEmpty();
        QCOMPARE(adventure->plan().first().kind == AdventureStopKind::review, review);
        QCOMPARE(text(QStringLiteral("adventureProgress")),
                 review ? QStringLiteral("0 of 6") : QStringLiteral("0 of 5"));
    }

private:
    QString text(const QString& objectName) const
    {
        return harness->property(objectName, "text").toString();
    }

    // Wholly inside the visible part of the path.
    bool inView(const QString& objectName) const
    {
        QQuickItem* path = harness->find(QStringLiteral("adventurePath"));
        QQuickItem* item = harness->find(objectName);
        if (!path || !item)
            return false;
        const QRectF box = item->mapRectToItem(path, QRectF(0, 0, item->width(), item->height()));
        return box.top() >= 0 && box.bottom() <= path->height();
    }

    // The song stop: Magic mode, any key plays the next note until the song is over.
    bool singToTheEnd()
    {
        auto* player = controllerOf<SongPlayerController>(QStringLiteral("songPlayerPage"));
        if (!player || !harness->waitFor([&] { return player->loaded(); }) ||
            !harness->click(QStringLiteral("magicButton")))
            return false;
        for (int i = 0; i < 300 && !player->finished(); ++i)
            QTest::keyClick(harness->window(), Qt::Key_Z, Qt::NoModifier, 10);
        // Its reward is in before the child leaves.
        return player->finished() && harness->waitFor([&] {
            return harness->registry().rewardService().badges(ada().id).contains(
                QStringLiteral("first_song"));
        }) && closeSurpriseIfAny();
    }

    bool closeSurpriseIfAny()
    {
        if (harness->waitForItem(QStringLiteral("surpriseLookButton"), 1500))
            return harness->click(QStringLiteral("surpriseLookButton"));
        return true;
    }
};

QTEST_MAIN(AdventureTest)
#include "AdventureTest.moc"
