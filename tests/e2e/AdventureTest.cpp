// The daily adventure from the home screen for a four-year-old: every stop really opened in
// order (each game left with its back button, the song player left too, the mission card closed
// with its button), the end view with its stars and counter, and another adventure planned.
#include "AppFlow.h"
#include "features/adventure/AdventureController.h"
#include "support/Profiles.h"

#include <QTest>

using namespace lunaroo;
using lunaroo::test::ada;

class AdventureTest : public e2e::AppFlow {
    Q_OBJECT

private Q_SLOTS:
    void aWholeAdventureOpensEveryStopAndEndsWithStars()
    {
        givenAdaWithStars(0);
        QVERIFY(harness->start());
        QVERIFY(harness->waitFor(
            [&] { return harness->registry().contentState() == Registry::LoadState::data; }));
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
        for (int i = 0; i < 5; ++i) {
            const AdventureStopKind kind = adventure->plan().at(i).kind;
            QVERIFY(harness->click(QStringLiteral("stop_%1").arg(i)));
            if (kind == AdventureStopKind::mission) {
                QVERIFY(harness->waitForItem(QStringLiteral("missionLookButton")));
                QVERIFY(harness->click(QStringLiteral("missionLookButton")));
            } else {
                QVERIFY(
                    harness->waitFor([&] { return harness->registry().router().depth() == 3; }));
                QVERIFY(harness->settle());
                QVERIFY(harness->click(QStringLiteral("backButton")));
                QVERIFY(
                    harness->waitFor([&] { return harness->registry().router().depth() == 2; }));
            }
            QVERIFY(harness->waitFor([&] { return adventure->current() == i + 1; }));
            QVERIFY(harness->settle());
        }

        QVERIFY(harness->waitForItem(QStringLiteral("adventureEnd")));
        QCOMPARE(text(QStringLiteral("adventureProgress")), QStringLiteral("5 of 5"));
        QVERIFY(harness->waitFor([&] {
            return harness->registry().rewardService().stars(ada().id) == 2 &&
                   harness->registry()
                           .sharedPreferences()
                           .getInt(AdventureController::counterPrefix + ada().id)
                           .value_or(0) == 1;
        }));
        if (harness->waitForItem(QStringLiteral("surpriseLookButton"), 1500))
            QVERIFY(harness->click(QStringLiteral("surpriseLookButton")));

        QVERIFY(harness->click(QStringLiteral("anotherAdventureButton")));
        QVERIFY(harness->waitForItem(QStringLiteral("stop_0")));
        QCOMPARE(text(QStringLiteral("adventureProgress")), QStringLiteral("0 of 5"));
    }

private:
    QString text(const QString& objectName) const
    {
        return harness->property(objectName, "text").toString();
    }
};

QTEST_MAIN(AdventureTest)
#include "AdventureTest.moc"
