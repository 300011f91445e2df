// The play-time limit across the whole app: the good-night screen on screens that are not busy,
// the sleeping cat on games, and the parental gate (held on the test's clock, answered by the
// number's word) as the only way to a new play period.
#include "AppFlow.h"
#include "session/ParentalGateState.h"
#include "support/Profiles.h"

#include <QQuickWindow>
#include <QTest>

using namespace lunaroo;
using lunaroo::test::ada;

namespace {

const QString goodNight = QStringLiteral("goodNightScreen");
const QString sleepingCat = QStringLiteral("sleepingCat");

} // namespace

class SessionLimitTest : public e2e::AppFlow {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        AppFlow::init();
        now = QDateTime(QDate(2024, 3, 4), QTime(17, 0), Qt::LocalTime);
        harness->overrides().clock = [this] { return now; };
        FamilyStore(harness->overrides().sharedPreferences).write(FamilyState{{ada()}, {}, {}});
        QVERIFY(harness->start());
        QVERIFY(harness->waitForItem(QStringLiteral("route:/")));
        harness->registry().settingsNotifier().setSessionMinutes(1);
    }

    void theGoodNightScreenComesAtTheFirstCheckAfterTheLimit()
    {
        playFor(59);
        QVERIFY(!harness->find(goodNight));

        playFor(1);
        QVERIFY(harness->waitForItem(goodNight));
        QCOMPARE(text(QStringLiteral("goodNightTitle")), QStringLiteral("Time to say goodbye"));
        QVERIFY(!harness->find(sleepingCat));
    }

    void aGameKeepsGoingWithTheSleepingCatAndHomeSaysGoodNight()
    {
        harness->registry().router().push(QStringLiteral("/games/memory"));
        QVERIFY(harness->waitForItem(QStringLiteral("route:/games/memory")));
        QVERIFY(harness->settle());
        playFor(60);
        QVERIFY(harness->waitForItem(sleepingCat));
        QVERIFY(!harness->find(goodNight));

        // The games menu is busy too.
        harness->registry().router().push(QStringLiteral("/games"));
        QVERIFY(harness->waitForItem(QStringLiteral("route:/games")));
        QVERIFY(harness->settle());
        QVERIFY(harness->waitForItem(sleepingCat));
        QVERIFY(!harness->find(goodNight));

        // Back home: the good-night screen at once, with no tick in between.
        harness->registry().router().go(QStringLiteral("/"));
        QVERIFY(harness->waitForLocation(QStringLiteral("/")));
        QVERIFY(harness->waitForItem(goodNight, 1000));
    }

    void goingBackToAScreenChecksTheTimeAgain()
    {
        harness->registry().router().push(QStringLiteral("/album"));
        QVERIFY(harness->waitForItem(QStringLiteral("route:/album")));
        QVERIFY(harness->settle());
        now = now.addSecs(90); // no tick
        harness->registry().router().pop();
        QVERIFY(harness->waitForLocation(QStringLiteral("/")));
        QVERIFY(harness->waitForItem(goodNight, 1000));
    }

    void passingTheGateStartsAFullNewPeriod()
    {
        playFor(60);
        QVERIFY(harness->waitForItem(goodNight));

        QVERIFY(passTheGate());
        // Nothing changes until the grown-up chooses.
        QVERIFY(harness->find(goodNight));
        QVERIFY(!harness->registry().sessionTimer().state().restartedAt);
        QCOMPARE(text(QStringLiteral("goodNightMoreTimeButton")), QStringLiteral("1 more minute"));
        QVERIFY(harness->click(QStringLiteral("goodNightMoreTimeButton")));

        QVERIFY(harness->waitFor([&] { return !harness->find(goodNight); }));
        QVERIFY(!harness->find(QStringLiteral("gateHoldCircle")));
        QCOMPARE(harness->registry().sessionTimer().state().restartedAt, std::optional(now));
        QVERIFY(harness->waitFor([&] { return !text(QStringLiteral("messageText")).isEmpty(); }));

        playFor(59);
        QVERIFY(!harness->find(goodNight));
        playFor(1);
        QVERIFY(harness->waitForItem(goodNight));
    }

    void theParentsAreaOpensOverAnEndedPeriodAndHomeStaysAsleep()
    {
        playFor(60);
        QVERIFY(harness->waitForItem(goodNight));
        QVERIFY(passTheGate());
        QVERIFY(harness->click(QStringLiteral("goodNightParentsButton")));

        QVERIFY(harness->waitForItem(QStringLiteral("route:/parents")));
        QVERIFY(harness->settle());
        QVERIFY(!harness->registry().sessionTimer().state().restartedAt);
        QVERIFY(!harness->find(goodNight)); // home's is hidden under the parents' page
        playFor(30);
        QVERIFY(!harness->find(goodNight));

        harness->registry().router().pop();
        QVERIFY(harness->waitForLocation(QStringLiteral("/")));
        QVERIFY(harness->waitForItem(goodNight, 1000));
        QVERIFY(harness->find(QStringLiteral("goodNightGrownUpsButton")));
    }

    void goodNightKeepsTheScreenAndAsksTheGateAgain()
    {
        playFor(60);
        QVERIFY(harness->waitForItem(goodNight));
        QVERIFY(passTheGate());
        QVERIFY(harness->click(QStringLiteral("goodNightSleepButton")));

        QVERIFY(harness->waitForItem(QStringLiteral("goodNightGrownUpsButton")));
        QVERIFY(!harness->find(QStringLiteral("goodNightMoreTimeButton")));
        QVERIFY(harness->find(goodNight));
        QVERIFY(!harness->registry().sessionTimer().state().restartedAt);
    }

    void releasingEarlyNeverAsksTheNumber()
    {
        playFor(60);
        QVERIFY(harness->click(QStringLiteral("goodNightGrownUpsButton")));
        QVERIFY(harness->press(QStringLiteral("gateHoldCircle")));
        harness->steadyMs += 2900;
        QVERIFY(harness->waitFor([&] { return text(QStringLiteral("gateHoldSeconds")) == "3"; }));
        harness->release();

        QVERIFY(harness->waitFor([&] { return text(QStringLiteral("gateHoldSeconds")) == "0"; }));
        harness->steadyMs += 5000;
        QTest::qWait(100);
        QVERIFY(!harness->find(QStringLiteral("gateNumberPrompt")));
        QVERIFY(harness->find(QStringLiteral("gateHoldCircle")));
    }

    void aWrongNumberThenCancelLeavesTheGoodNightScreen()
    {
        playFor(60);
        QVERIFY(openTheGateAndHold());
        const QString asked = text(QStringLiteral("gateNumberPrompt"));
        const int wrong = harness->gateWrongOption();
        QVERIFY(wrong > 0);

        QVERIFY(harness->click(e2e::Harness::gateOption(wrong)));
        QVERIFY(harness->waitForItem(QStringLiteral("gateHoldCircle")));
        QCOMPARE(text(QStringLiteral("gateHoldSeconds")), QStringLiteral("0"));

        // The same question behind another full hold.
        QVERIFY(hold());
        QCOMPARE(text(QStringLiteral("gateNumberPrompt")), asked);

        QVERIFY(harness->click(QStringLiteral("gateCancel")));
        QVERIFY(harness->waitFor([&] { return !harness->find(QStringLiteral("gateCancel")); }));
        QVERIFY(harness->find(goodNight));
        QVERIFY(!harness->registry().sessionTimer().state().restartedAt);
    }

    void aTapOutsideTheGateCancelsIt()
    {
        playFor(60);
        QVERIFY(openTheGateAndHold());
        harness->clickAt(QPoint(5, 5));
        QVERIFY(harness->waitFor([&] { return !harness->find(QStringLiteral("gateCancel")); }));
        QVERIFY(harness->find(goodNight));

        // Opened again, it starts at the hold.
        QVERIFY(harness->click(QStringLiteral("goodNightGrownUpsButton")));
        QVERIFY(harness->waitForItem(QStringLiteral("gateHoldCircle")));
        QVERIFY(!harness->find(QStringLiteral("gateNumberPrompt")));
    }

private:
    void playFor(int seconds)
    {
        now = now.addSecs(seconds);
        harness->registry().sessionTimer().tick();
    }

    QString text(const QString& objectName) const
    {
        const QQuickItem* item = harness->find(objectName);
        return item ? item->property("text").toString() : QString();
    }

    bool hold() { return harness->holdGate(); }

    bool openTheGateAndHold()
    {
        return harness->click(QStringLiteral("goodNightGrownUpsButton")) && hold();
    }

    bool passTheGate()
    {
        return openTheGateAndHold() &&
               harness->click(e2e::Harness::gateOption(harness->gateAnswer())) &&
               harness->waitForItem(QStringLiteral("goodNightMoreTimeButton"));
    }

    QDateTime now;
};

QTEST_MAIN(SessionLimitTest)
#include "SessionLimitTest.moc"
