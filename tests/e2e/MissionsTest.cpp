// The missions page through the real gate: the week's missions with their phrase heard again,
// "Done!" with the grown-up chosen in the dialog (or at once without grown-ups), a dialog
// dismissed recording nothing, and the row, the history and the 2 stars written.
#include "AppFlow.h"
#include "support/Profiles.h"

#include "db/AppDatabase.h"

#include <QQuickWindow>
#include <QTest>

using namespace lunaroo;
using lunaroo::test::ada;

class MissionsTest : public e2e::AppFlow {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        AppFlow::init();
        harness->overrides().clock = [] {
            return QDateTime(QDate(2024, 3, 4), QTime(17, 0), Qt::LocalTime);
        };
        FamilyStore(harness->overrides().sharedPreferences)
            .write(FamilyState{
                {ada(), test::adult(QStringLiteral("a1"), QStringLiteral("Zia"))}, {}, {}});
        QVERIFY(harness->start());
        QVERIFY(openParentsArea());
        QVERIFY(harness->click(QStringLiteral("missionsLink")));
        QVERIFY(harness->waitForItem(QStringLiteral("missionsPage")));
        QVERIFY(harness->settle());
    }

    void doneWithAGrownUpIsRecordedWithTwoStars()
    {
        QVERIFY(harness->waitFor([&] {
            return text(QStringLiteral("missionsWeek")) == QStringLiteral("Week 1: Animals");
        }));
        // The cards may still be coming in behind the week line on a loaded machine.
        QVERIFY(harness->waitForItem(QStringLiteral("missionCard_2")));
        QVERIFY(!harness->find(QStringLiteral("allMissionsDone")));
        QVERIFY(harness->click(QStringLiteral("missionListen_0")));
        QVERIFY(harness->waitFor([&] { return tts().spoken.contains(QStringLiteral("Hello!")); }));

        QVERIFY(harness->click(QStringLiteral("missionDone_0")));
        QVERIFY(harness->waitForItem(QStringLiteral("doneWithAdult_a1")));
        QVERIFY(harness->click(QStringLiteral("doneWithAdult_a1")));

        QVERIFY(harness->waitForItem(QStringLiteral("missionChecked_0")));
        QVERIFY(!harness->find(QStringLiteral("missionDone_0")));
        QVERIFY(harness->waitForItem(QStringLiteral("historyRow_0")));
        QCOMPARE(harness->property(QStringLiteral("historyRow_0"), "subtitle").toString(),
                 QStringLiteral("4/3/2024 · Done with Zia"));
        AppDatabase& db = harness->registry().appDatabase();
        const auto rows = db.missionDoneRows().where(QStringLiteral("profile_id"), ada().id);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0].missionId, QStringLiteral("a-1-m1"));
        QCOMPARE(rows[0].adultId, std::optional<QString>(QStringLiteral("a1")));
        QCOMPARE(db.rewardRows().where(QStringLiteral("profile_id"), ada().id).value(0).starsTotal,
                 2);
    }

    void dismissingTheDialogRecordsNothing()
    {
        QVERIFY(harness->click(QStringLiteral("missionDone_1")));
        QVERIFY(harness->waitForItem(QStringLiteral("doneWithAdult_a1")));
        QTest::keyClick(harness->window(), Qt::Key_Escape);
        QVERIFY(
            harness->waitFor([&] { return !harness->find(QStringLiteral("doneWithAdult_a1")); }));

        QVERIFY(harness->find(QStringLiteral("missionDone_1")));
        QVERIFY(!harness->find(QStringLiteral("historyRow_0")));
        AppDatabase& db = harness->registry().appDatabase();
        QVERIFY(db.missionDoneRows().where(QStringLiteral("profile_id"), ada().id).isEmpty());
        QCOMPARE(harness->registry().rewardService().stars(ada().id), 0);
    }

    void withoutGrownUpsDoneNeedsNoDialog()
    {
        harness->registry().familyNotifier().remove(QStringLiteral("a1"));
        QVERIFY(harness->click(QStringLiteral("missionDone_2")));

        QVERIFY(harness->waitForItem(QStringLiteral("missionChecked_2")));
        QVERIFY(!harness->find(QStringLiteral("doneWithDialog")));
        QCOMPARE(harness->property(QStringLiteral("historyRow_0"), "subtitle").toString(),
                 QStringLiteral("4/3/2024"));
        QCOMPARE(harness->registry().rewardService().stars(ada().id), 2);
    }

private:
    QString text(const QString& name) const { return harness->property(name, "text").toString(); }
};

QTEST_MAIN(MissionsTest)
#include "MissionsTest.moc"
