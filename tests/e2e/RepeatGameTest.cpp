// Repeat the word played through the real screens with the fake microphone: hold the button,
// speak, let go and hear the recording, the exposure written to the word progress, "Hear your
// voice", "Next", the space bar as a toggle; and a microphone that refuses.
#include "AppFlow.h"
#include "support/Profiles.h"

#include "audio/FakeMicrophone.h"
#include "db/AppDatabase.h"
#include "features/games/repeat/RepeatGameController.h"

#include <QQuickWindow>
#include <QTest>

using namespace lunaroo;

namespace {
// Half a second at 22050 samples per second.
const QByteArray kSpeech(22050, '\0');
} // namespace

class RepeatGameTest : public e2e::AppFlow {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        AppFlow::init();
        givenAdaWithStars(0);
    }

    void holdSpeakReleaseAndHearYourVoice()
    {
        QVERIFY(playFromHome(QStringLiteral("repeat"), 6, QStringLiteral("repeatGamePage")));
        auto* game = controllerOf<RepeatGameController>(QStringLiteral("repeatGamePage"));
        QVERIFY(game);
        QVERIFY(harness->waitFor([&] { return game->hasCurrent(); }));
        QCOMPARE(game->deck().size(), 6);
        const QString word = game->current().value("targetWord").toString();
        QVERIFY(harness->waitFor([&] { return tts().spoken.contains(word); }));

        QVERIFY(harness->press(QStringLiteral("holdToTalkButton")));
        QVERIFY(harness->waitFor([&] { return game->phase() == RepeatGameController::Recording; }));
        QVERIFY(harness->find(QStringLiteral("holdToTalkButton"))
                    ->property("text")
                    .toString()
                    .endsWith(QStringLiteral("I'm listening")));
        harness->microphone->push(kSpeech);
        harness->release();
        QVERIFY(harness->waitFor([&] { return game->phase() == RepeatGameController::Playing; }));
        QCOMPARE(recordingsPlayed(), 1);
        QVERIFY(harness->waitFor([&] { return game->phase() == RepeatGameController::Listen; }));
        QCOMPARE(tts().spoken.last(), QStringLiteral("You said the whole word!"));
        AppDatabase& db = harness->registry().appDatabase();
        QVERIFY(harness->waitFor([&] {
            return db.wordProgressRows()
                       .where(QStringLiteral("profile_id"), test::ada().id)
                       .size() == 1;
        }));

        QVERIFY(harness->click(QStringLiteral("hearYourVoiceButton")));
        QVERIFY(harness->waitFor([&] { return recordingsPlayed() == 2; }));
        QVERIFY(harness->click(QStringLiteral("nextButton")));
        QCOMPARE(game->position(), 1);
        QVERIFY(!harness->find(QStringLiteral("hearYourVoiceButton")));

        // The space bar: one press starts, the next stops.
        QTest::keyClick(harness->window(), Qt::Key_Space);
        QVERIFY(harness->waitFor([&] { return game->phase() == RepeatGameController::Recording; }));
        harness->microphone->push(kSpeech);
        QTest::keyClick(harness->window(), Qt::Key_Space);
        QVERIFY(harness->waitFor([&] { return game->phase() == RepeatGameController::Playing; }));
        QVERIFY(harness->waitFor([&] { return game->phase() == RepeatGameController::Listen; }));
        QCOMPARE(recordingsPlayed(), 3);
    }

    void aRefusedMicrophoneAsksForThePermission()
    {
        harness->microphonePermitted = false;
        QVERIFY(playFromHome(QStringLiteral("repeat"), 6, QStringLiteral("repeatGamePage")));
        auto* game = controllerOf<RepeatGameController>(QStringLiteral("repeatGamePage"));
        QVERIFY(game);
        QCOMPARE(harness->property(QStringLiteral("repeatMascot"), "speech").toString(),
                 QStringLiteral("Repeat after me!"));
        QVERIFY(harness->click(QStringLiteral("holdToTalkButton")));
        QVERIFY(harness->waitFor([&] { return game->permissionRefused(); }));
        QCOMPARE(game->phase(), RepeatGameController::Listen);
        // One message: the mascot leaves it to the reason, which the grown-up reads and a
        // screen reader says.
        QCOMPARE(harness->property(QStringLiteral("repeatMascot"), "speech").toString(), QString());
        QVERIFY(harness->waitForItem(QStringLiteral("microphoneHint")));
        QCOMPARE(harness->property(QStringLiteral("microphoneHint"), "text").toString(),
                 QStringLiteral("No microphone was found: connect one to record."));
        QCOMPARE(recordingsPlayed(), 0);

        // "Next" through the deck ends the game; "Menu" leaves it.
        const qsizetype words = game->deck().size();
        QVERIFY(words > 1);
        for (qsizetype i = 1; i < words; ++i)
            QVERIFY(harness->click(QStringLiteral("nextButton")));
        QVERIFY(!harness->find(QStringLiteral("repeatEndPanel")));
        QVERIFY(harness->click(QStringLiteral("nextButton")));
        QVERIFY(harness->waitForItem(QStringLiteral("repeatEndPanel")));
        QVERIFY(!harness->find(QStringLiteral("holdToTalkButton")));
        QVERIFY(harness->click(QStringLiteral("repeatMenuButton")));
        QVERIFY(harness->waitFor([&] { return !harness->find(QStringLiteral("repeatGamePage")); }));
    }

private:
    int recordingsPlayed() const
    {
        return static_cast<int>(
            std::count_if(audio().plays.cbegin(), audio().plays.cend(),
                          [](const auto& p) { return p.name.startsWith(QStringLiteral("rec_")); }));
    }
};

QTEST_MAIN(RepeatGameTest)
#include "RepeatGameTest.moc"
