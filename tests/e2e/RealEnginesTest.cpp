// The app as a family gets it, with the real platform engines instead of the fakes: OpenAL Soft
// (its "wave" output, so the mix is written to a file on a machine without a sound card), Qt
// TextToSpeech against whatever speech server the machine has (none, silent, or answering) and
// QAudioSource. A first run, the pairs game played fast to its end and a second round, the
// language games, the speaking games with the machine's own microphone, the music toys and a
// song, and an adventure. Faults in the engines' glue only show here: the sanitizers turn them
// into a failed test.
#include "AppFlow.h"
#include "MemoryTable.h"

#include "audio/SpeechService.h"
#include "db/AppDatabase.h"
#include "features/adventure/AdventureController.h"
#include "features/games/basket/BasketGameController.h"
#include "features/games/follow/FollowGameController.h"
#include "features/games/missing/MissingGameController.h"
#include "features/games/repeat/RepeatGameController.h"
#include "features/games/simon_says/SimonSaysController.h"
#include "features/games/where_is/WhereIsGameController.h"
#include "features/music/SongPlayerController.h"
#include "rewards/RewardService.h"
#include "support/Profiles.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace lunaroo;

namespace {

// True when the data chunk of the mixed output holds anything but silence.
bool heardSomething(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    const qsizetype data = bytes.indexOf("data");
    if (data < 0)
        return false;
    for (qsizetype i = data + 8; i < bytes.size(); ++i) {
        if (bytes[i] != 0)
            return true;
    }
    return false;
}

} // namespace

class RealEnginesTest : public e2e::AppFlow {
    Q_OBJECT
public:
    RealEnginesTest() : AppFlow(e2e::Harness::Engines::real) {}

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(output.isValid());
        QVERIFY(e2e::useOpenAlDriver(output.path(), "wave",
                                     "[wave]\nfile = " + QFile::encodeName(mixed()) + "\n"));
    }

    void firstRunThenThePairsGamePlayedFastTwice()
    {
        QVERIFY(startWithVoicesListed());
        QVERIFY(harness->waitForItem(QStringLiteral("onboardingPage"), 15000));
        QVERIFY(harness->waitFor(
            [&] { return harness->registry().contentState() == Registry::LoadState::data; },
            30000));
        QVERIFY(harness->typeText(QStringLiteral("nameField"), QStringLiteral("Sofia")));
        QVERIFY(harness->click(QStringLiteral("ageBand_a23")));
        QVERIFY(harness->click(QStringLiteral("saveButton")));
        QVERIFY(harness->waitForItem(QStringLiteral("homePage")));

        QVERIFY(harness->click(QStringLiteral("tile_games")));
        QVERIFY(harness->waitForItem(QStringLiteral("gamesMenuPage")));
        QVERIFY(harness->click(QStringLiteral("tile_memory")));
        QVERIFY(harness->waitForItem(QStringLiteral("sizeChip_6")));
        QVERIFY(harness->click(QStringLiteral("sizeChip_6")));
        QVERIFY(harness->click(QStringLiteral("startButton")));
        QVERIFY(harness->waitForItem(e2e::MemoryTable::card(5)));
        // The order a family meets: the voices were listed (or the server gave no answer and
        // is asked again later) before the first card is tapped, not at that tap.
        QVERIFY(harness->registry().speechService().listingTried());
        qInfo() << "RealEnginesTest: voices listed before the first card:"
                << harness->registry().speechService().voicesListed();

        e2e::MemoryTable table(*harness);
        QStringList items = table.dealt(6);
        // The same miss tapped again and again, as fast as a child taps, each turned back at
        // once: every turned card cuts off the last word and says its own once more.
        const int first = 0;
        const int other = table.mismatchFor(items, first);
        for (int round = 0; round < 12; ++round) {
            QVERIFY(harness->click(e2e::MemoryTable::card(first)));
            QVERIFY(harness->click(e2e::MemoryTable::card(other)));
            QVERIFY(harness->waitFor(
                [&] { return table.banner() == QStringLiteral("Tap to turn them back"); }));
            QVERIFY(table.tapBesideTheCards());
            QVERIFY(harness->waitFor([&] { return !table.faceUp(first); }));
        }
        QVERIFY(table.playAllPairs(items));
        QVERIFY(harness->waitForItem(QStringLiteral("memoryEndPanel")));
        QVERIFY(closeSurpriseIfAny());

        QVERIFY(harness->click(QStringLiteral("againButton")));
        QVERIFY(harness->waitFor([&] { return !harness->find(QStringLiteral("memoryEndPanel")); }));
        QVERIFY(harness->waitForItem(e2e::MemoryTable::card(5)));
        items = table.dealt(6);
        QVERIFY(table.playAllPairs(items));
        QVERIFY(harness->waitForItem(QStringLiteral("memoryEndPanel")));
        QVERIFY(closeSurpriseIfAny());

        const auto sofia = harness->registry().family().activeChild();
        QVERIFY(sofia);
        QTRY_COMPARE(harness->registry()
                         .appDatabase()
                         .rewardRows()
                         .where(QStringLiteral("profile_id"), sofia->id)
                         .value(0)
                         .starsTotal,
                     2);

        // Away in the middle of a word: nothing may be said or touched after the screen is gone.
        QVERIFY(harness->click(QStringLiteral("againButton")));
        QVERIFY(harness->waitForItem(e2e::MemoryTable::card(1)));
        QVERIFY(harness->click(e2e::MemoryTable::card(0)));
        QVERIFY(harness->click(QStringLiteral("backButton")));
        QVERIFY(harness->waitFor([&] { return !harness->find(QStringLiteral("memoryGamePage")); }));
        QTest::qWait(500);

        // The jingles went through the real mixer.
        QTRY_VERIFY_WITH_TIMEOUT(heardSomething(mixed()), 5000);
    }

    // A find or a sequence in each language game, then away in the middle of the next round.
    void theLanguageGamesPlayedAndLeftMidRound()
    {
        givenAdaWithStars(0);
        QVERIFY(startWithVoicesListed());
        // One word per picture: a speech server that never reports the end of an utterance
        // (as here, without a sound card) holds each one for the service's bound.
        harness->registry().settingsNotifier().setWordsMode(WordsMode::target);

        const QString missingPage = QStringLiteral("missingGamePage");
        QVERIFY(playFromHome(QStringLiteral("missing"), 3, missingPage));
        auto* missing = controllerOf<MissingGameController>(missingPage);
        QVERIFY(missing);
        missing->setPace(0.25);
        QVERIFY(harness->waitFor(
            [&] { return missing->round().answer(0) != MissingRound::Answer::ignored; }, 90000));
        for (int k = 0; k < missing->round().options().size(); ++k)
            if (missing->round().answer(k) == MissingRound::Answer::right)
                QVERIFY(harness->click(QStringLiteral("missingOption%1").arg(k)));
        QVERIFY(harness->waitFor([&] { return missing->highlighted() >= 0; }, 90000));
        QVERIFY(leave(missingPage));

        const QString followPage = QStringLiteral("followGamePage");
        QVERIFY(harness->click(QStringLiteral("backButton"))); // to the games menu
        QVERIFY(harness->click(QStringLiteral("tile_follow")));
        QVERIFY(harness->waitForItem(QStringLiteral("sizeChip_3")));
        QVERIFY(harness->scrollToEnd(QStringLiteral("setupList")));
        QVERIFY(harness->click(QStringLiteral("startButton")));
        QVERIFY(harness->waitForItem(followPage));
        auto* follow = controllerOf<FollowGameController>(followPage);
        QVERIFY(follow);
        follow->setPace(0.25);
        QVERIFY(harness->waitFor([&] { return follow->phase() == FollowGameController::Waiting; },
                                 30000));
        const QList<int> steps = follow->round().sequence();
        for (const int step : steps)
            QVERIFY(harness->click(QStringLiteral("followButton%1").arg(step)));
        QVERIFY(harness->click(QStringLiteral("nextButton")));
        QVERIFY(harness->waitFor([&] { return follow->lit() >= 0; }, 30000));
        QVERIFY(leave(followPage));

        const QString whereIsPage = QStringLiteral("whereIsGamePage");
        QVERIFY(harness->click(QStringLiteral("backButton")));
        QVERIFY(harness->click(QStringLiteral("tile_whereIs")));
        QVERIFY(harness->waitForItem(QStringLiteral("sizeChip_4")));
        QVERIFY(harness->click(QStringLiteral("sizeChip_4")));
        QVERIFY(harness->scrollToEnd(QStringLiteral("setupList")));
        QVERIFY(harness->click(QStringLiteral("startButton")));
        QVERIFY(harness->waitForItem(whereIsPage));
        auto* whereIs = controllerOf<WhereIsGameController>(whereIsPage);
        QVERIFY(whereIs);
        whereIs->setPace(0.25);
        QVERIFY(harness->waitFor([&] { return !whereIs->targetId().isEmpty(); }, 30000));
        const QString first = whereIs->targetId();
        for (int i = 0; i < whereIs->sceneItems().size(); ++i)
            if (whereIs->sceneItems().at(i).id == first)
                QVERIFY(harness->click(QStringLiteral("sceneItem%1").arg(i)));
        QVERIFY(harness->waitFor([&] { return whereIs->solved() == 1; }, 30000));
        QVERIFY(harness->waitFor([&] { return whereIs->targetId() != first; }, 60000));
        QVERIFY(leave(whereIsPage));
    }

    // A command confirmed, a picture put in the basket, and the machine's own microphone: it
    // records, or it is reported missing within a second; then away from each.
    void theSpeakingGamesPlayedAndLeft()
    {
        givenAdaWithStars(0);
        QVERIFY(startWithVoicesListed());

        const QString simonPage = QStringLiteral("simonSaysPage");
        QVERIFY(harness->click(QStringLiteral("tile_games")));
        QVERIFY(harness->click(QStringLiteral("tile_simonSays")));
        QVERIFY(harness->waitForItem(simonPage));
        auto* simon = controllerOf<SimonSaysController>(simonPage);
        QVERIFY(simon);
        QVERIFY(harness->waitFor([&] { return simon->hasCurrent(); }, 30000));
        const QString command = simon->currentId();
        QVERIFY(harness->click(QStringLiteral("doneButton")));
        QVERIFY(harness->waitFor([&] { return simon->currentId() != command; }, 30000));
        QVERIFY(leave(simonPage));

        const QString basketPage = QStringLiteral("basketGamePage");
        QVERIFY(harness->click(QStringLiteral("tile_basket")));
        QVERIFY(harness->waitForItem(QStringLiteral("sizeChip_4")));
        QVERIFY(harness->click(QStringLiteral("sizeChip_4")));
        QVERIFY(harness->scrollToEnd(QStringLiteral("setupList")));
        QVERIFY(harness->click(QStringLiteral("startButton")));
        QVERIFY(harness->waitForItem(basketPage));
        auto* basket = controllerOf<BasketGameController>(basketPage);
        QVERIFY(basket);
        QVERIFY(harness->waitFor([&] { return basket->hasCriterion(); }, 30000));
        QVERIFY(harness->waitForItem(QStringLiteral("trayItem0")));
        for (int i = 0; i < basket->trayItems().size(); ++i) {
            if (basket->trayItems().at(i).hasTag(basket->criterionId())) {
                QVERIFY(harness->click(QStringLiteral("trayItem%1").arg(i)));
                break;
            }
        }
        QVERIFY(harness->waitFor([&] { return basket->basketItems().size() == 1; }));
        QVERIFY(leave(basketPage));

        const QString repeatPage = QStringLiteral("repeatGamePage");
        QVERIFY(harness->click(QStringLiteral("backButton")));
        QVERIFY(harness->click(QStringLiteral("tile_repeat")));
        QVERIFY(harness->waitForItem(QStringLiteral("startButton")));
        QVERIFY(harness->scrollToEnd(QStringLiteral("setupList")));
        QVERIFY(harness->click(QStringLiteral("startButton")));
        QVERIFY(harness->waitForItem(repeatPage));
        auto* repeat = controllerOf<RepeatGameController>(repeatPage);
        QVERIFY(repeat);
        QVERIFY(harness->waitFor([&] { return repeat->hasCurrent(); }, 30000));
        QVERIFY(harness->press(QStringLiteral("holdToTalkButton")));
        QVERIFY(harness->waitFor(
            [&] {
                return repeat->phase() == RepeatGameController::Recording ||
                       repeat->permissionRefused();
            },
            1000));
        QTest::qWait(300);
        harness->release();
        QVERIFY(harness->waitFor([&] { return repeat->phase() == RepeatGameController::Listen; },
                                 30000));
        // Refused, the one message is the reason, under a quiet mascot.
        if (repeat->permissionRefused()) {
            QCOMPARE(harness->property(QStringLiteral("repeatMascot"), "speech").toString(),
                     QString());
            QVERIFY(!repeat->microphoneHint().isEmpty());
        }
        QVERIFY(leave(repeatPage));
    }

    // Every music screen played for real and left while it still sounds: a drag across the
    // xylophone, a drum roll, an animal told and interrupted, a glissando over five octaves,
    // and a song played by keys to its end, then listened to and left mid-song.
    void theMusicToysPlayedAndLeft()
    {
        givenAdaWithStars(4);
        QVERIFY(startWithVoicesListed());
        QVERIFY(harness->click(QStringLiteral("tile_music")));

        QVERIFY(harness->click(QStringLiteral("tile_xylophone")));
        QVERIFY(harness->waitForItem(QStringLiteral("xylophonePage")));
        sweep(QStringLiteral("xylophoneTouch"), Qt::Vertical);
        QVERIFY(leave(QStringLiteral("xylophonePage")));

        QVERIFY(harness->click(QStringLiteral("tile_drums")));
        QVERIFY(harness->waitForItem(QStringLiteral("drumsPage")));
        for (int i = 0; i < 24; ++i)
            QTest::keyClick(harness->window(), "zxcv"[i % 4], Qt::NoModifier, 15);
        QVERIFY(leave(QStringLiteral("drumsPage")));

        QVERIFY(harness->click(QStringLiteral("tile_animals")));
        QVERIFY(harness->waitForItem(QStringLiteral("tile_cat")));
        QVERIFY(harness->click(QStringLiteral("tile_cat")));
        QTest::qWait(300);
        QTest::keyClick(harness->window(), Qt::Key_2);
        QTest::qWait(300);
        QVERIFY(leave(QStringLiteral("animalSoundsPage")));

        QVERIFY(harness->click(QStringLiteral("tile_piano")));
        QVERIFY(harness->waitForItem(QStringLiteral("pianoKey96")));
        sweep(QStringLiteral("pianoTouch"), Qt::Horizontal);
        QVERIFY(leave(QStringLiteral("pianoPage")));

        const QString playerPage = QStringLiteral("songPlayerPage");
        QVERIFY(harness->click(QStringLiteral("tile_songs")));
        QVERIFY(harness->click(QStringLiteral("tile_hot_cross_buns")));
        QVERIFY(harness->waitForItem(playerPage));
        auto* player = controllerOf<SongPlayerController>(playerPage);
        QVERIFY(player);
        QVERIFY(harness->waitFor([&] { return player->loaded(); }));
        QVERIFY(harness->click(QStringLiteral("magicButton")));
        // On a loaded machine the page may still be sliding in: keys count once it is shown.
        QVERIFY(harness->settle());
        QElapsedTimer pressing;
        pressing.start();
        while (!player->finished() && pressing.elapsed() < 20000)
            QTest::keyClick(harness->window(), Qt::Key_Z, Qt::NoModifier, 20);
        QVERIFY(player->finished());
        QVERIFY(harness->waitFor(
            [&] {
                return harness->registry()
                    .rewardService()
                    .badges(test::ada().id)
                    .contains(QStringLiteral("first_song"));
            },
            30000));
        QVERIFY(closeSurpriseIfAny());
        QVERIFY(harness->click(QStringLiteral("listenButton")));
        QTest::qWait(1500);
        QVERIFY(leave(playerPage));
        QVERIFY(heardSomething(mixed()));
    }

    void theParentsAreaWithTheMachinesOwnDevices()
    {
        givenAdaWithStars(0);
        QVERIFY(startWithVoicesListed());
        QVERIFY(openParentsArea());

        // The voice row answers for whatever voices the machine has; the sample speaks or not.
        QVERIFY(harness->waitForItem(QStringLiteral("tryVoiceButton"), 15000));
        QVERIFY(harness->click(QStringLiteral("tryVoiceButton")));
        QVERIFY(harness->click(QStringLiteral("languageBox")));
        QVERIFY(harness->click(QStringLiteral("language_es-ES")));
        QVERIFY(harness->waitForItem(QStringLiteral("tryVoiceButton"), 15000));
        QVERIFY(harness->click(QStringLiteral("tryVoiceButton")));
        QVERIFY(harness->click(QStringLiteral("effectsVolumeSlider")));
        QTest::qWait(500);

        QVERIFY(harness->click(QStringLiteral("progressLink")));
        QVERIFY(harness->waitForItem(QStringLiteral("progressPage")));
        QVERIFY(leave(QStringLiteral("progressPage")));

        QVERIFY(harness->click(QStringLiteral("themesLink")));
        QVERIFY(harness->click(QStringLiteral("createThemeButton")));
        QVERIFY(harness->waitForItem(QStringLiteral("themeEditorPage")));
        QVERIFY(harness->typeText(QStringLiteral("themeNameField"), QStringLiteral("Casa")));
        QTest::keyClick(harness->window(), Qt::Key_Return);
        QVERIFY(harness->waitFor([&] {
            return !harness->registry().customThemeService().themesOf(test::ada().id).isEmpty();
        }));

        // The camera: none on a build machine gives a message and the buttons back; one that
        // exists takes a still (or fails the same way).
        QVERIFY(harness->click(QStringLiteral("takePhotoButton")));
        QVERIFY(harness->waitFor(
            [&] {
                return harness->property(QStringLiteral("takePhotoButton"), "enabled").toBool();
            },
            20000));

        // The file dialog: opened over the pictures folder and cancelled.
        QVERIFY(harness->click(QStringLiteral("addPhotoButton")));
        QTest::qWait(1000);
        QTest::keyClick(harness->window(), Qt::Key_Escape);
        QVERIFY(harness->waitFor(
            [&] { return harness->property(QStringLiteral("addPhotoButton"), "enabled").toBool(); },
            10000));

        // A photo stored as the picker would, then its voice held on the machine's microphone.
        const QString theme =
            harness->registry().customThemeService().themesOf(test::ada().id).first().id;
        QImage image(800, 600, QImage::Format_RGB32);
        image.fill(QColor(200, 120, 60));
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        QVERIFY(buffer.open(QIODevice::WriteOnly));
        QVERIFY(image.save(&buffer, "JPEG"));
        auto added = addPhoto(theme, jpeg);
        QVERIFY(harness->waitForItem(QStringLiteral("recordChip_0"), 10000));
        QVERIFY(harness->press(QStringLiteral("recordChip_0")));
        QTest::qWait(1200);
        harness->release();
        QTest::qWait(800);
        if (harness->find(QStringLiteral("playVoiceButton_0"))) {
            QVERIFY(harness->click(QStringLiteral("playVoiceButton_0")));
            QTest::qWait(800);
        }
        QVERIFY(leave(QStringLiteral("themeEditorPage")));
        QVERIFY(leave(QStringLiteral("customThemesPage")));
        QVERIFY(leave(QStringLiteral("parentsPage")));
    }

    // Every stop opened in turn: the games left while they still speak, a few notes of the
    // song, the mission card; then a second adventure left half-way.
    void anAdventureWithEveryStopOpened()
    {
        givenAdaWithStars(0);
        QVERIFY(startWithVoicesListed());
        QVERIFY(harness->waitFor(
            [&] { return harness->registry().contentState() == Registry::LoadState::data; },
            30000));
        QVERIFY(harness->click(QStringLiteral("tile_adventure")));
        QVERIFY(harness->waitForItem(QStringLiteral("stop_0")));
        auto* adventure =
            harness->find(QStringLiteral("adventurePage"))->findChild<AdventureController*>();
        QVERIFY(adventure);
        Router& router = harness->registry().router();
        for (int i = 0; i < adventure->total(); ++i) {
            const AdventureStopKind kind = adventure->plan().at(i).kind;
            QVERIFY(harness->click(QStringLiteral("stop_%1").arg(i)));
            if (kind == AdventureStopKind::mission) {
                QVERIFY(harness->waitForItem(QStringLiteral("missionLookButton")));
                QTest::qWait(600);
                QVERIFY(harness->click(QStringLiteral("missionLookButton")));
            } else {
                QVERIFY(harness->waitFor([&] { return router.depth() == 3; }));
                QTest::qWait(1200);
                if (kind == AdventureStopKind::song &&
                    harness->click(QStringLiteral("magicButton"))) {
                    for (int k = 0; k < 6; ++k)
                        QTest::keyClick(harness->window(), Qt::Key_Z, Qt::NoModifier, 120);
                }
                QVERIFY(harness->click(QStringLiteral("backButton")));
                QVERIFY(harness->waitFor([&] { return router.depth() == 2; }));
                // Left before its reward, the stop is still to do; opened again, it closes
                // itself after its reward as its game does.
                QCOMPARE(adventure->current(), i);
                QVERIFY(harness->settle());
                QVERIFY(harness->click(QStringLiteral("stop_%1").arg(i)));
                QVERIFY(harness->waitFor([&] { return router.depth() == 3; }));
                QTest::qWait(300);
                router.pop(QStringLiteral("rewarded"));
            }
            QVERIFY(harness->waitFor([&] { return adventure->current() == i + 1; }));
        }
        QVERIFY(harness->waitForItem(QStringLiteral("adventureEnd")));
        QVERIFY(harness->waitFor(
            [&] { return harness->registry().rewardService().stars(test::ada().id) >= 2; }));
        QVERIFY(closeSurpriseIfAny());
        QVERIFY(harness->click(QStringLiteral("anotherAdventureButton")));
        QVERIFY(harness->click(QStringLiteral("stop_0")));
        QVERIFY(harness->waitFor([&] { return router.depth() == 3; }));
        QTest::qWait(300);
        QVERIFY(harness->click(QStringLiteral("backButton")));
        QVERIFY(harness->waitFor([&] { return router.depth() == 2; }));
        QVERIFY(leave(QStringLiteral("adventurePage")));
        QVERIFY(heardSomething(mixed()));
    }

private:
    QCoro::Task<> addPhoto(QString theme, QByteArray jpeg)
    {
        Registry& registry = harness->registry();
        co_await registry.customThemeService().addPhoto(theme, jpeg);
        registry.setCustomThemeRevision(registry.customThemeRevision() + 1);
    }

    // A real mouse drag along the whole of an item, across or down it.
    void sweep(const QString& objectName, Qt::Orientation orientation)
    {
        QQuickItem* item = harness->find(objectName);
        QVERIFY(item);
        const bool across = orientation == Qt::Horizontal;
        const QPointF from = item->mapToScene(across ? QPointF(2, item->height() * 0.85)
                                                     : QPointF(item->width() / 2, 2));
        const QPointF to =
            item->mapToScene(across ? QPointF(item->width() - 2, item->height() * 0.85)
                                    : QPointF(item->width() / 2, item->height() - 2));
        QTest::mousePress(harness->window(), Qt::LeftButton, {}, from.toPoint());
        for (int i = 1; i <= 60; ++i)
            QTest::mouseMove(harness->window(), (from + (to - from) * i / 60).toPoint(), 5);
        QTest::mouseRelease(harness->window(), Qt::LeftButton, {}, to.toPoint());
    }

    QString mixed() const { return output.filePath(QStringLiteral("mixed.wav")); }

    // The app asks the speech server for its voices as soon as its first frame is up: a family
    // spends the seconds the server takes on the first screens, and the first word finds them
    // listed. Nothing here asks for them.
    bool startWithVoicesListed()
    {
        if (!harness->start())
            return false;
        const SpeechService& speech = harness->registry().speechService();
        return harness->waitFor([&] { return speech.listingTried(); }, 30000);
    }

    // Back to the setup screen; nothing may be said or touched after the game is gone.
    bool leave(const QString& gamePage)
    {
        if (!harness->click(QStringLiteral("backButton")) ||
            !harness->waitFor([&] { return !harness->find(gamePage); }))
            return false;
        QTest::qWait(500);
        return true;
    }

    bool closeSurpriseIfAny()
    {
        return !harness->waitForItem(QStringLiteral("surpriseLookButton"), 1500) ||
               harness->click(QStringLiteral("surpriseLookButton"));
    }

    QTemporaryDir output;
};

QTEST_MAIN(RealEnginesTest)
#include "RealEnginesTest.moc"
