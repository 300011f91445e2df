// The music menu's toys and songs through the real screens: the xylophone by a drag from top to
// bottom, by its very bottom edge and by keys; the drums by tap and key; the animals told in
// both languages; a song played to the end in Magic mode by computer keys (the star, the badge
// and the surprise), and Listen playing the song by itself on its tempo.
#include "AppFlow.h"

#include "db/AppDatabase.h"
#include "features/music/SongPlayerController.h"
#include "providers/Registry.h"
#include "rewards/RewardService.h"
#include "support/Profiles.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace lunaroo;

class MusicToysTest : public e2e::AppFlow {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        AppFlow::init();
        givenAdaWithStars(4);
    }

    void xylophoneByDragEdgeAndKeys()
    {
        QVERIFY(openToy(QStringLiteral("tile_xylophone"), QStringLiteral("xylophonePage")));
        QVERIFY(harness->waitFor([&] {
            return harness->registry().audioService().isLoaded(Instrument::xylophone, 72);
        }));
        QQuickItem* touch = harness->find(QStringLiteral("xylophoneTouch"));
        QVERIFY(touch);

        // From the top bar down to the bottom one: each bar once.
        const QPointF top = touch->mapToScene(QPointF(touch->width() / 2, 2));
        const QPointF bottom = touch->mapToScene(QPointF(touch->width() / 2, touch->height() - 1));
        QTest::mousePress(harness->window(), Qt::LeftButton, {}, top.toPoint());
        for (int i = 1; i <= 40; ++i)
            QTest::mouseMove(harness->window(), (top + (bottom - top) * i / 40).toPoint(), 5);
        QTest::mouseRelease(harness->window(), Qt::LeftButton, {}, bottom.toPoint());
        QVERIFY(harness->waitFor([&] { return played().size() >= 8; }));
        QCOMPARE(played(),
                 (QStringList{"xylophone_60", "xylophone_62", "xylophone_64", "xylophone_65",
                              "xylophone_67", "xylophone_69", "xylophone_71", "xylophone_72"}));

        // The very bottom edge plays the last bar; period and slash play nothing.
        audio().plays.clear();
        harness->clickAt(bottom.toPoint());
        QTest::keyClick(harness->window(), Qt::Key_Period);
        QTest::keyClick(harness->window(), Qt::Key_Slash);
        QTest::keyClick(harness->window(), Qt::Key_Z);
        QVERIFY(harness->waitFor([&] { return played().size() >= 2; }));
        QTest::qWait(100);
        QCOMPARE(played(), (QStringList{"xylophone_72", "xylophone_60"}));

        // Bars are Tab stops named by their notes: Enter plays the focused one (once while
        // held) and the arrows move along them.
        auto* first = harness->find(QStringLiteral("xylophoneBar0"));
        QVERIFY(first);
        QVERIFY(first->activeFocusOnTab());
        first->forceActiveFocus(Qt::TabFocusReason);
        audio().plays.clear();
        harness->holdKey(Qt::Key_Return, 1000); // held a second: repeats
        QTest::keyClick(harness->window(), Qt::Key_Down);
        QTest::keyClick(harness->window(), Qt::Key_Space);
        QVERIFY(harness->waitFor([&] { return played().size() >= 2; }));
        QTest::qWait(100);
        QCOMPARE(played(), (QStringList{"xylophone_60", "xylophone_62"}));
    }

    void drumsByTapAndKey()
    {
        QVERIFY(openToy(QStringLiteral("tile_drums"), QStringLiteral("drumsPage")));
        QCOMPARE(harness->property(QStringLiteral("tile_0"), "label").toString(),
                 QStringLiteral("Bass drum"));
        QVERIFY(harness->click(QStringLiteral("tile_3")));
        for (const Qt::Key key : {Qt::Key_Z, Qt::Key_X, Qt::Key_C, Qt::Key_V, Qt::Key_B})
            QTest::keyClick(harness->window(), key);
        QVERIFY(harness->waitFor([&] { return played().size() >= 5; }));
        QTest::qWait(100);
        QCOMPARE(played(), (QStringList{"bell_84", "kick_36", "snare_38", "clap_39", "bell_84"}));
    }

    void animalsToldInBothLanguages()
    {
        QVERIFY(openToy(QStringLiteral("tile_animals"), QStringLiteral("animalSoundsPage")));
        QVERIFY(harness->click(QStringLiteral("tile_cat")));
        QVERIFY(harness->waitFor([&] { return tts().spoken.size() >= 4; }));
        QCOMPARE(tts().spoken,
                 (QStringList{"Il gatto fa:", "Miao miao!", "The cat says:", "Meow meow!"}));
        QVERIFY(tts().calls.contains(QStringLiteral("language en-GB")));
        QCOMPARE(played(), QStringList{"xylophone_60"});

        // The digit key of the second animal; its tile is yellow while it is told.
        tts().spoken.clear();
        tts().utterance = std::chrono::milliseconds(400);
        QTest::keyClick(harness->window(), Qt::Key_2);
        QVERIFY(harness->waitFor([&] { return !tts().spoken.isEmpty(); }));
        QCOMPARE(harness->property(QStringLiteral("tile_dog"), "tileColor").value<QColor>(),
                 QColor(0xFF, 0xD4, 0x47));
        QCOMPARE(tts().spoken.first(), QStringLiteral("Il cane fa:"));
    }

    void aSongPlayedToTheEndInMagicMode()
    {
        QVERIFY(openToy(QStringLiteral("tile_songs"), QStringLiteral("songsPage")));
        QVERIFY(harness->waitForItem(QStringLiteral("tile_twinkle")));
        QCOMPARE(harness->property(QStringLiteral("tile_twinkle"), "label").toString(),
                 QStringLiteral("Twinkle, Twinkle, Little Star"));
        QVERIFY(harness->click(QStringLiteral("tile_hot_cross_buns")));
        QVERIFY(harness->waitForItem(QStringLiteral("songPlayerPage")));
        QCOMPARE(harness->location(), QStringLiteral("/music/songs/hot_cross_buns"));
        // Ada is four: the yellow key first.
        QVERIFY(harness->waitFor([&] {
            return harness->property(QStringLiteral("yellowKeyButton"), "selected").toBool();
        }));
        QVERIFY(harness->click(QStringLiteral("magicButton")));

        auto* player = controllerOf<SongPlayerController>(QStringLiteral("songPlayerPage"));
        QVERIFY(player);
        // The words to sing along follow the song, syllable by syllable.
        QVERIFY(harness->waitForItem(QStringLiteral("lyricsLine")));
        QCOMPARE(harness->property(QStringLiteral("lyricCurrent"), "text").toString(),
                 QStringLiteral("Hot"));
        QTest::keyClick(harness->window(), Qt::Key_Z);
        QVERIFY(harness->waitFor([&] {
            return harness->property(QStringLiteral("lyricCurrent"), "text").toString() ==
                   QStringLiteral("cross");
        }));
        audio().plays.clear();
        for (int i = 0; i < 200 && !player->finished(); ++i)
            QTest::keyClick(harness->window(), i % 2 ? Qt::Key_X : Qt::Key_Z);
        QVERIFY(harness->waitForItem(QStringLiteral("songDoneBanner")));
        QCOMPARE(played().first(), QStringLiteral("piano_62")); // the song's note, not Z's
        QVERIFY(harness->waitForItem(QStringLiteral("surpriseLookButton"), 10000));
        QVERIFY(harness->click(QStringLiteral("surpriseLookButton")));
        AppDatabase& db = harness->registry().appDatabase();
        QCOMPARE(
            db.rewardRows().where(QStringLiteral("profile_id"), test::ada().id).value(0).starsTotal,
            5);
        QVERIFY(harness->registry().rewardService().badges(test::ada().id).contains("first_song"));

        // Listen: the song by itself, a beat apart at 100 bpm (600 ms) for its first notes.
        audio().plays.clear();
        QVERIFY(harness->click(QStringLiteral("listenButton")));
        QVERIFY(harness->waitFor([&] { return audio().plays.size() >= 3; }));
        QCOMPARE(played().mid(0, 3), (QStringList{"piano_64", "piano_62", "piano_60"}));
        QVERIFY(audio().plays.at(1).atMs - audio().plays.at(0).atMs >= 550);
        QVERIFY(!harness->find(QStringLiteral("songDoneBanner")));
        // Keys do nothing while the song plays itself; Magic stops it.
        QVERIFY(harness->click(QStringLiteral("magicButton")));
        const qsizetype heard = audio().plays.size();
        QTest::qWait(800);
        QCOMPARE(audio().plays.size(), heard);
    }

private:
    bool openToy(const QString& tile, const QString& page)
    {
        if (!harness->start())
            return false;
        harness->window()->resize(900, 640);
        return harness->settle() && harness->click(QStringLiteral("tile_music")) &&
               harness->click(tile) && harness->waitForItem(page);
    }

    QStringList played() const
    {
        QStringList names;
        for (const auto& p : audio().plays)
            names.append(p.name);
        return names;
    }
};

QTEST_MAIN(MusicToysTest)
#include "MusicToysTest.moc"
