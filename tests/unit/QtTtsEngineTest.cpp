// The real text-to-speech engine: the scale mapping, and on a machine with speech-dispatcher,
// a start that never freezes the interface thread and the installed voices.
#include "audio/QtTtsEngine.h"
#include "audio/BoundedWait.h"
#include "audio/SpeechService.h"
#include "support/Debian12Voices.h"
#include "support/TestSupport.h"

#include <QTextToSpeech>
#include <QTimer>
#include <gtest/gtest.h>

using namespace lunaroo;
using lunaroo::test::await;
using namespace std::chrono_literals;

TEST(QtTtsEngine, MapsRateAndPitchOntoQtScales)
{
    EXPECT_DOUBLE_EQ(QtTtsEngine::qtRate(0.5), 0.0);
    EXPECT_NEAR(QtTtsEngine::qtRate(0.42), -0.16, 1e-12);
    EXPECT_DOUBLE_EQ(QtTtsEngine::qtRate(0.0), -1.0);
    EXPECT_DOUBLE_EQ(QtTtsEngine::qtRate(1.0), 1.0);
    EXPECT_NEAR(QtTtsEngine::qtPitch(1.05), 0.05, 1e-12);
    EXPECT_DOUBLE_EQ(QtTtsEngine::qtPitch(1.0), 0.0);
    EXPECT_DOUBLE_EQ(QtTtsEngine::qtPitch(2.0), 1.0);
    EXPECT_DOUBLE_EQ(QtTtsEngine::qtPitch(0.5), -1.0);
}

TEST(QtTtsEngine, ReadsLocaleNamesInAnyCase)
{
    EXPECT_EQ(QtTtsEngine::toQLocale(QStringLiteral("en-gb")).name(), QStringLiteral("en_GB"));
    EXPECT_EQ(QtTtsEngine::toQLocale(QStringLiteral("it-IT")).name(), QStringLiteral("it_IT"));
    EXPECT_EQ(QtTtsEngine::toQLocale(QStringLiteral("pt_br")).name(), QStringLiteral("pt_BR"));
    EXPECT_EQ(QtTtsEngine::toQLocale(QStringLiteral("es-419")).name(), QStringLiteral("es_419"));
}

TEST(QtTtsEngine, StartsOffTheInterfaceThreadAndListsTheVoices)
{
    if (!QTextToSpeech::availableEngines().contains(QStringLiteral("speechd")))
        GTEST_SKIP() << "no speech-dispatcher plugin";
    QtTtsEngine engine;

    // The interface thread keeps turning while the engine connects to the speech server.
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start(10);
    const auto voices = await(within(engine.voices(), 30s));
    ticker.stop();
    EXPECT_GT(ticks, 0);
    // A speech server that is still starting or has stopped answering (it does so on machines
    // without a sound card) is the machine's state, not a fault of the engine: the wait above
    // stayed bounded and the interface thread kept turning, which is what matters here.
    if (!voices.has_value())
        GTEST_SKIP() << "the speech server gave no answer within the bound";
    for (const char* expected : {"it-IT", "en-GB", "es-ES", "pt-BR"})
        EXPECT_TRUE(voices->contains(QString::fromLatin1(expected))) << expected;

    // Nothing is said here: on a machine without a sound card speech-dispatcher stops answering
    // new clients after its first utterance. Speaking and stopping are covered on the fake.
    await(engine.setLanguage(QStringLiteral("it-IT")));
    await(engine.stop());
}

// Qt files espeak-ng's European Portuguese voice under pt-BR, ahead of the Brazilian one: the
// voice is named and set by its name, with the module it comes from.
TEST(QtTtsEngine, ListsNamedVoicesWithTheirModulesAndSetsOneByName)
{
    if (!QTextToSpeech::availableEngines().contains(QStringLiteral("speechd")))
        GTEST_SKIP() << "no speech-dispatcher plugin";
    QtTtsEngine engine;
    const auto voices = await(within(engine.voiceList({QStringLiteral("pt")}), 30s));
    if (!voices.has_value())
        GTEST_SKIP() << "the speech server gave no answer within the bound";
    const TtsVoice brazil{QStringLiteral("Portuguese (Brazil)"), QStringLiteral("pt-BR"),
                          QStringLiteral("espeak-ng")};
    EXPECT_TRUE(voices->contains(brazil));
    for (const TtsVoice& voice : *voices)
        EXPECT_TRUE(voice.locale.startsWith(QLatin1String("pt"))) << voice.locale.toStdString();
    EXPECT_EQ(SpeechService::rankVoices(QStringLiteral("pt-BR"), *voices).value(0), brazil);

    await(engine.setVoice(brazil));
    const auto named = await(within(engine.voiceName(), 30s));
    ASSERT_TRUE(named.has_value());
    EXPECT_EQ(*named, brazil.name);
    await(engine.stop());
}

// Each utterance used to drop one reference of the spoken string: the repository's own word
// was freed after a few cards and the next card read freed memory. Whatever the speech server
// does here (no voice, no answer, no server at all), the word the service was given must stay.
TEST(QtTtsEngine, SpeakingAnItemTenTimesLeavesItsWordIntact)
{
    struct Server {
        const char* name;
        QByteArray address; // empty: the machine's own speech server
    };
    const Server servers[] = {
        {"the machine's speech server", {}},
        {"an unreachable server, so that the engine throws", "unix_socket:/nonexistent/speechd"},
    };
    for (const Server& server : servers) {
        const QByteArray before = qgetenv("SPEECHD_ADDRESS");
        if (!server.address.isEmpty())
            qputenv("SPEECHD_ADDRESS", server.address);
        {
            // Built at run time, like the words read from the content files (a literal's
            // data is static and not counted).
            const QString word = QString::fromUtf8("gatto");
            Item cat;
            cat.id = QStringLiteral("cat");
            cat.word.set(QStringLiteral("it"), word);
            SpeechService speech(std::make_shared<QtTtsEngine>(), {}, 300ms);
            for (int i = 0; i < 10; ++i)
                await(speech.sayItem(cat, WordsMode::native, TargetLanguage::enGb));
            await(speech.stop());
            EXPECT_FALSE(word.isDetached()) << server.name << ": the item lost its reference";
            EXPECT_EQ(cat.wordFor(QStringLiteral("it")), word) << server.name;
        }
        qputenv("SPEECHD_ADDRESS", before);
        if (before.isEmpty())
            qunsetenv("SPEECHD_ADDRESS");
    }
}
