// Whole-app flows of the family screens: the first child made through onboarding, who plays
// (children switched, grown-ups in and out), and the profile editor opened on a profile.
#include "support/Profiles.h"
#include "AppFlow.h"

#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

using namespace lunaroo;
using lunaroo::test::adult;
using lunaroo::test::child;

class ProfilesTest : public e2e::AppFlow {
    Q_OBJECT

private Q_SLOTS:
    void onboardingMakesTheFirstChildAndOpensHome()
    {
        QVERIFY(harness->start());
        QVERIFY(harness->waitForItem(QStringLiteral("onboardingPage")));
        QVERIFY(harness->find(QStringLiteral("onboardingBanner")));
        QVERIFY(!harness->find(QStringLiteral("backButton")));
        QVERIFY(harness->waitFor(
            [&] { return harness->registry().contentState() == Registry::LoadState::data; },
            30000));
        const int cat = harness->registry().loadedContent().avatars().indexOf(QStringLiteral("🐱"));
        QVERIFY(cat > 0);
        QVERIFY(harness->waitForItem(QStringLiteral("avatarTile_%1").arg(cat)));

        // A name of spaces saves nothing and stays here.
        QVERIFY(harness->typeText(QStringLiteral("nameField"), QStringLiteral("   ")));
        QVERIFY(harness->click(QStringLiteral("saveButton")));
        QTest::qWait(50);
        QCOMPARE(harness->location(), QStringLiteral("/onboarding"));
        QVERIFY(harness->registry().family().profiles.isEmpty());

        QVERIFY(harness->typeText(QStringLiteral("nameField"), QStringLiteral("Ada ")));
        QVERIFY(harness->click(QStringLiteral("avatarTile_%1").arg(cat)));
        QVERIFY(harness->waitFor([&] {
            return harness->property(QStringLiteral("avatarTile_%1").arg(cat), "chosen").toBool();
        }));
        QVERIFY(!harness->property(QStringLiteral("avatarTile_0"), "chosen").toBool());
        QVERIFY(harness->click(QStringLiteral("ageBand_a67")));
        QVERIFY(harness->click(QStringLiteral("gender_female")));
        QVERIFY(harness->click(QStringLiteral("saveButton")));

        QVERIFY(harness->waitForLocation(QStringLiteral("/")));
        // The message shows for a few seconds only: look at it first.
        QVERIFY(harness->waitForItem(QStringLiteral("messageBar")));
        QCOMPARE(harness->property(QStringLiteral("messageText"), "text").toString(),
                 QStringLiteral("Save: Ada"));
        QVERIFY(harness->waitForItem(QStringLiteral("homeRewardBar")));
        const auto& family = harness->registry().family();
        QCOMPARE(family.children().size(), 1);
        const ChildProfile ada = family.children().first();
        QCOMPARE(ada.name, QStringLiteral("Ada"));
        QCOMPARE(ada.avatarId, QStringLiteral("🐱"));
        QCOMPARE(ada.ageBand, AgeBand::a67);
        QCOMPARE(ada.gender, GrammaticalGender::female);
        QCOMPARE(family.activeChildId, ada.id);
        QVERIFY(harness->waitForItem(QStringLiteral("playerChip_") + ada.id));
        QCOMPARE(harness->registry().router().depth(), 1);

        harness->registry().router().go(QStringLiteral("/onboarding"));
        QCOMPARE(harness->location(), QStringLiteral("/"));
    }

    void whoPlaysSwitchesTheChildAndTheGrownUps()
    {
        FamilyStore(harness->overrides().sharedPreferences)
            .write(FamilyState{{child("1", "Ada"), child("2", "Bo")}, QStringLiteral("1"), {}});
        QVERIFY(harness->start());
        QVERIFY(harness->click(QStringLiteral("playersRow")));
        QVERIFY(harness->waitForItem(QStringLiteral("whoPlaysPage")));
        QCOMPARE(harness->location(), QStringLiteral("/who"));
        QVERIFY(harness->find(QStringLiteral("backButton")));

        const auto selected = [&](const char* chip) {
            return harness->property(QString::fromLatin1(chip), "selected").toBool();
        };
        QVERIFY(harness->find(QStringLiteral("noAdultsText")));
        QCOMPARE(harness->property(QStringLiteral("noAdultsText"), "text").toString(),
                 QStringLiteral("Grown-ups are added in the parents' area"));
        QVERIFY(selected("childChip_1"));
        QVERIFY(!selected("childChip_2"));

        QVERIFY(harness->click(QStringLiteral("childChip_2")));
        QVERIFY(harness->waitFor([&] { return selected("childChip_2"); }));
        QVERIFY(!selected("childChip_1"));
        QCOMPARE(harness->registry().family().activeChildId, QStringLiteral("2"));

        // Grown-ups added meanwhile show at once, in family order.
        harness->registry().familyNotifier().upsert(adult("m", "Mamma"));
        harness->registry().familyNotifier().upsert(adult("n", "Nonno"));
        QVERIFY(harness->waitForItem(QStringLiteral("adultChip_n")));
        QVERIFY(!harness->find(QStringLiteral("noAdultsText")));
        QVERIFY(!selected("adultChip_m"));
        QVERIFY(harness->waitFor([&] {
            return harness->find(QStringLiteral("adultChip_m"))->x() <
                   harness->find(QStringLiteral("adultChip_n"))->x();
        }));

        const struct {
            const char* tap;
            QStringList session;
        } taps[] = {
            {"adultChip_n", {QStringLiteral("n")}},
            {"adultChip_m", {QStringLiteral("n"), QStringLiteral("m")}},
            {"adultChip_n", {QStringLiteral("m")}}, // a selected grown-up goes out again
        };
        for (const auto& tap : taps) {
            QVERIFY(harness->click(QString::fromLatin1(tap.tap)));
            QVERIFY(harness->waitFor(
                [&] { return harness->registry().family().sessionAdultIds == tap.session; }));
            QCOMPARE(selected("adultChip_m"), tap.session.contains(QStringLiteral("m")));
            QCOMPARE(selected("adultChip_n"), tap.session.contains(QStringLiteral("n")));
        }
        // Stored at once.
        QCOMPARE(FamilyStore(harness->overrides().sharedPreferences).read(),
                 harness->registry().family());

        QVERIFY(harness->property(QStringLiteral("letsPlayButton"), "enabled").toBool());
        QVERIFY(harness->click(QStringLiteral("letsPlayButton")));
        QVERIFY(harness->waitForItem(QStringLiteral("route:/")));
        QCOMPARE(harness->registry().router().depth(), 1);
        QVERIFY(harness->waitForItem(QStringLiteral("playerChip_2")));
        QVERIFY(harness->find(QStringLiteral("playerChip_m")));
    }

    void letsPlayWaitsForAChild()
    {
        FamilyStore(harness->overrides().sharedPreferences)
            .write(FamilyState{{child("1", "Ada")}, {}, {}});
        QVERIFY(harness->start());
        harness->registry().router().push(QStringLiteral("/who"));
        QVERIFY(harness->waitForItem(QStringLiteral("letsPlayButton")));
        QVERIFY(harness->property(QStringLiteral("letsPlayButton"), "enabled").toBool());
        harness->registry().familyNotifier().remove(QStringLiteral("1"));
        QVERIFY(harness->waitFor([&] {
            return !harness->property(QStringLiteral("letsPlayButton"), "enabled").toBool();
        }));
    }

    void theEditorSavesANewGrownUpAndHandsItBack()
    {
        FamilyStore(harness->overrides().sharedPreferences)
            .write(FamilyState{{child("1", "Ada")}, {}, {}});
        QVERIFY(harness->start());
        QSignalSpy popped(&harness->registry().router(), &Router::popped);
        harness->registry().router().push(QStringLiteral("/parents/profile/adult"));
        QVERIFY(harness->waitForItem(QStringLiteral("profileEditorPage")));
        QVERIFY(harness->find(QStringLiteral("backButton")));
        QVERIFY(!harness->find(QStringLiteral("onboardingBanner")));
        QVERIFY(!harness->find(QStringLiteral("ageBand_a45")));
        QCOMPARE(harness->property(QStringLiteral("titleLabel"), "text").toString(),
                 QStringLiteral("Grown-up"));
        QVERIFY(harness->property(QStringLiteral("role_other"), "isCurrent").toBool());

        QVERIFY(harness->typeText(QStringLiteral("nameField"), QStringLiteral("Tata")));
        QVERIFY(harness->typeText(QStringLiteral("roleCustomField"), QStringLiteral(" Zia T ")));
        // Another role hides the free text; it is not stored with it.
        QVERIFY(harness->click(QStringLiteral("role_aunt")));
        QVERIFY(
            harness->waitFor([&] { return !harness->find(QStringLiteral("roleCustomField")); }));
        QVERIFY(harness->click(QStringLiteral("role_other")));
        QVERIFY(harness->waitForItem(QStringLiteral("roleCustomField")));
        QVERIFY(harness->click(QStringLiteral("saveButton")));

        QVERIFY(harness->waitForLocation(QStringLiteral("/")));
        QCOMPARE(harness->registry().family().adults().size(), 1);
        const AdultProfile tata = harness->registry().family().adults().first();
        QCOMPARE(tata.name, QStringLiteral("Tata"));
        QCOMPARE(tata.role, AdultRole::other);
        QVERIFY(tata.roleCustom.has_value());
        QCOMPARE(*tata.roleCustom, QStringLiteral("Zia T"));
        QCOMPARE(popped.size(), 1);
        QCOMPARE(popped.first().first().value<AdultProfile>(), tata);
        QVERIFY(!harness->registry().family().activeChildId.has_value());
    }

    void saveWithoutANameSaysWhyWhereItShows()
    {
        QVERIFY(harness->start());
        harness->window()->resize(800, 600);
        QVERIFY(harness->waitForItem(QStringLiteral("onboardingPage")));
        QVERIFY(harness->settle());
        // Scrolled down to the button, away from the name.
        QVERIFY(harness->click(QStringLiteral("saveButton")));
        QVERIFY(harness->waitForItem(QStringLiteral("nameError")));
        QCOMPARE(harness->property(QStringLiteral("nameError"), "text").toString(),
                 QStringLiteral("Write a name"));
        QCOMPARE(harness->window()->activeFocusItem()->objectName(), QStringLiteral("nameField"));
        QVERIFY(harness->settle());
        for (const char* name : {"nameField", "nameError"}) {
            QQuickItem* item = harness->find(QLatin1String(name));
            const QRectF area = item->mapRectToScene({0, 0, item->width(), item->height()});
            QVERIFY2(QRectF(0, 0, 800, 600).contains(area), name);
        }
        QCOMPARE(harness->registry().family().profiles.size(), 0);

        // Typing a name takes the reason away.
        QVERIFY(harness->typeText(QStringLiteral("nameField"), QStringLiteral("Mia")));
        QVERIFY(harness->waitFor([&] { return !harness->find(QStringLiteral("nameError")); }));
    }

    void theEditorOpensOnAChildAndKeepsItsId()
    {
        ChildProfile ada = child("1", "Ada");
        ada.ageBand = AgeBand::a23;
        ada.avatarId = QStringLiteral("🦊");
        FamilyStore(harness->overrides().sharedPreferences)
            .write(FamilyState{{ada, child("2", "Bo")}, QStringLiteral("2"), {}});
        QVERIFY(harness->start());
        // A small window: the save button is reached by scrolling.
        harness->window()->resize(800, 600);
        harness->registry().router().push(QStringLiteral("/parents/profile/child"),
                                          QVariant::fromValue(ada));
        QVERIFY(harness->waitForItem(QStringLiteral("profileEditorPage")));
        QCOMPARE(harness->property(QStringLiteral("titleLabel"), "text").toString(),
                 QStringLiteral("Child"));
        QCOMPARE(harness->property(QStringLiteral("nameField"), "text").toString(),
                 QStringLiteral("Ada"));
        QVERIFY(harness->property(QStringLiteral("ageBand_a23"), "isCurrent").toBool());
        QVERIFY(harness->property(QStringLiteral("gender_neutral"), "isCurrent").toBool());

        QVERIFY(harness->typeText(QStringLiteral("nameField"), QStringLiteral("lina")));
        QVERIFY(harness->click(QStringLiteral("ageBand_a45")));
        QVERIFY(harness->click(QStringLiteral("saveButton")));
        QVERIFY(harness->waitForLocation(QStringLiteral("/")));

        const auto& family = harness->registry().family();
        QCOMPARE(family.profiles.size(), 2);
        const auto& edited = std::get<ChildProfile>(family.profiles.first());
        QCOMPARE(edited.id, QStringLiteral("1"));
        QCOMPARE(edited.name, QStringLiteral("Adalina"));
        QCOMPARE(edited.ageBand, AgeBand::a45);
        QCOMPARE(edited.avatarId, QStringLiteral("🦊"));
        QCOMPARE(family.activeChildId, QStringLiteral("2"));
    }

    void theBackButtonLeavesWithoutSaving()
    {
        FamilyStore(harness->overrides().sharedPreferences)
            .write(FamilyState{{child("1", "Ada")}, {}, {}});
        QVERIFY(harness->start());
        harness->registry().router().push(QStringLiteral("/parents/profile/child"));
        QVERIFY(harness->typeText(QStringLiteral("nameField"), QStringLiteral("Bo")));
        QVERIFY(harness->click(QStringLiteral("backButton")));
        QVERIFY(harness->waitForLocation(QStringLiteral("/")));
        QCOMPARE(harness->registry().family().profiles.size(), 1);
    }
};

QTEST_MAIN(ProfilesTest)
#include "ProfilesTest.moc"
