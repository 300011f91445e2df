// My style through the real screens: a closed tile shows its padlock and ignores clicks;
// choosing the space background turns the page itself and then the home screen to space, and
// the choice is written under the child; an avatar and a card back change the preview.
#include "AppFlow.h"

#include "customization/KidBackground.h"
#include "db/AppDatabase.h"
#include "providers/Registry.h"
#include "support/Profiles.h"

#include <QColor>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace lunaroo;

class MyStyleTest : public e2e::AppFlow {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        AppFlow::init();
        // Enough for space (18) and the cat (5), not for the sunset or the frog (30).
        givenAdaWithStars(20);
    }

    void aClosedTileShowsItsStarsAndIgnoresClicks()
    {
        QVERIFY(openStyle());
        const QString sunset = QStringLiteral("styleTile_background_sunset");
        QCOMPARE(harness->property(sunset, "caption").toString(), QStringLiteral("30 stars"));
        QCOMPARE(harness->property(sunset, "enabled").toBool(), false);
        QCOMPARE(harness->property(sunset, "opacity").toReal(), 0.4);
        QVERIFY(harness->click(sunset));
        QTest::qWait(100);
        QCOMPARE(harness->registry().look().backgroundId, QStringLiteral("meadow"));
        QCOMPARE(harness->property(QStringLiteral("stylePreview"), "background").toString(),
                 QStringLiteral("meadow"));
        QVERIFY(!harness->property(sunset, "selected").toBool());
        QVERIFY(
            harness->property(QStringLiteral("styleTile_background_meadow"), "selected").toBool());
        QVERIFY(stored().isEmpty());
    }

    void theSpaceBackgroundTurnsThisPageAndHomeToSpace()
    {
        QVERIFY(openStyle());
        QVERIFY(harness->click(QStringLiteral("styleTile_background_space")));
        // This page at once: its frame, its title and the preview.
        QVERIFY(harness->waitFor([&] {
            return harness->property(QStringLiteral("myStylePage"), "shownBackground") ==
                   QStringLiteral("space");
        }));
        QCOMPARE(harness->property(QStringLiteral("titleLabel"), "color").value<QColor>(),
                 titleColorOf(KidBackground::space));
        QCOMPARE(harness->property(QStringLiteral("stylePreview"), "background").toString(),
                 QStringLiteral("space"));
        QVERIFY(
            harness->property(QStringLiteral("styleTile_background_space"), "selected").toBool());
        QVERIFY(
            !harness->property(QStringLiteral("styleTile_background_meadow"), "selected").toBool());
        QVERIFY(stored().contains(QStringLiteral("\"backgroundId\":\"space\"")));
        QCOMPARE(harness->registry().rewardService().stars(test::ada().id), 20);

        QVERIFY(harness->click(QStringLiteral("backButton")));
        QVERIFY(harness->waitForLocation(QStringLiteral("/")));
        QVERIFY(harness->settle());
        QCOMPARE(harness->property(QStringLiteral("homePage"), "shownBackground").toString(),
                 QStringLiteral("space"));
    }

    void anAvatarAndACardBackChangeThePreview()
    {
        QVERIFY(openStyle());
        QVERIFY(harness->click(QStringLiteral("styleTile_avatar_cat")));
        QVERIFY(harness->click(QStringLiteral("styleTile_cardBackColor_sky")));
        QVERIFY(harness->click(QStringLiteral("styleTile_cardBackPattern_dots")));
        QVERIFY(harness->click(QStringLiteral("styleTile_avatar_frog"))); // 30 stars: closed
        QCOMPARE(harness->property(QStringLiteral("previewAvatar"), "emoji").toString(),
                 QString::fromUtf8("🐱"));
        QCOMPARE(harness->property(QStringLiteral("previewCardBack"), "color").value<QColor>(),
                 QColor(0x4F, 0xC3, 0xE6));
        QCOMPARE(harness->property(QStringLiteral("previewCardBack"), "pattern").toString(),
                 QStringLiteral("dots"));
        QVERIFY(harness->property(QStringLiteral("styleTile_avatar_cat"), "selected").toBool());
        QVERIFY(stored().contains(QString::fromUtf8("\"kidAvatarId\":\"🐱\"")));

        // One avatar per child: home shows the cat too.
        QVERIFY(harness->click(QStringLiteral("backButton")));
        QVERIFY(harness->waitForLocation(QStringLiteral("/")));
        QVERIFY(harness->waitFor([&] {
            return harness->property(QStringLiteral("playerChip_") + test::ada().id, "avatar")
                       .toString() == QString::fromUtf8("🐱");
        }));
    }

private:
    bool openStyle()
    {
        return harness->start() &&
               harness->waitFor(
                   [&] { return harness->registry().contentState() == Registry::LoadState::data; },
                   30000) &&
               harness->waitForItem(QStringLiteral("homePage")) &&
               harness->click(QStringLiteral("tile_style")) &&
               harness->waitForItem(QStringLiteral("myStylePage")) &&
               harness->waitForItem(QStringLiteral("styleTile_background_space")) &&
               harness->settle();
    }

    // Ada's stored look as JSON text, or empty.
    QString stored()
    {
        return harness->registry()
            .appDatabase()
            .customizationRows()
            .where(QStringLiteral("profile_id"), test::ada().id)
            .value(0)
            .json;
    }
};

QTEST_MAIN(MyStyleTest)
#include "MyStyleTest.moc"
