// The voice recorder on a fake microphone: thresholds, restarts, the WAV header, failures; and
// the real microphone on a machine without an input device.
#include "audio/VoiceRecorder.h"
#include "audio/FakeMicrophone.h"
#include "audio/QtMicrophone.h"
#include "support/TestSupport.h"

#include <QMediaDevices>
#include <QtEndian>
#include <gtest/gtest.h>

using namespace lunaroo;
using lunaroo::test::await;

namespace {

std::uint32_t u32(const QByteArray& wav, int at)
{
    return qFromLittleEndian<std::uint32_t>(wav.constData() + at);
}

class VoiceRecorderTest : public ::testing::Test {
protected:
    FakeMicrophone* microphone = new FakeMicrophone;
    VoiceRecorder recorder{std::unique_ptr<Microphone>(microphone)};

    std::optional<QByteArray> record(const QList<qsizetype>& chunkSizes)
    {
        EXPECT_TRUE(await(recorder.start()));
        for (const auto size : chunkSizes)
            microphone->push(QByteArray(size, '\x01'));
        return await(recorder.stop());
    }
};

} // namespace

TEST_F(VoiceRecorderTest, StopWithoutStartYieldsNothing)
{
    EXPECT_EQ(await(recorder.stop()), std::nullopt);
    EXPECT_EQ(microphone->stops, 0);
}

TEST_F(VoiceRecorderTest, TwoStartsKeepOneRecording)
{
    EXPECT_TRUE(await(recorder.start()));
    EXPECT_TRUE(await(recorder.start()));
    EXPECT_EQ(microphone->starts, 1);
    EXPECT_TRUE(recorder.isRecording());
}

TEST_F(VoiceRecorderTest, ATapIsNotARecording)
{
    const struct {
        QList<qsizetype> chunks;
        bool kept;
    } cases[] = {
        {{}, false}, {{2204}, false}, {{1000, 1204}, false}, {{2206}, true}, {{1000, 1206}, true},
    };
    for (const auto& c : cases) {
        const auto wav = record(c.chunks);
        EXPECT_EQ(wav.has_value(), c.kept) << c.chunks.size();
    }
}

TEST_F(VoiceRecorderTest, TheWavHeaderDescribes22050HzMono16Bit)
{
    const auto wav = record({2000, 206});
    ASSERT_TRUE(wav);
    ASSERT_EQ(wav->size(), 2250);
    EXPECT_EQ(wav->left(4), "RIFF");
    EXPECT_EQ(u32(*wav, 4), 2242u);
    EXPECT_EQ(wav->mid(8, 8), "WAVEfmt ");
    EXPECT_EQ(u32(*wav, 24), 22050u);
    EXPECT_EQ(u32(*wav, 28), 44100u);
    EXPECT_EQ(wav->mid(36, 4), "data");
    EXPECT_EQ(u32(*wav, 40), 2206u);
    EXPECT_EQ(wav->mid(44), QByteArray(2206, '\x01'));
}

TEST_F(VoiceRecorderTest, EveryStartBeginsEmptyAndNothingArrivesAfterStop)
{
    ASSERT_TRUE(record({3000}));
    microphone->push(QByteArray(5000, '\x02')); // not recording: ignored
    const auto second = record({2300});
    ASSERT_TRUE(second);
    EXPECT_EQ(u32(*second, 40), 2300u);
}

TEST_F(VoiceRecorderTest, FailuresAreLoggedAndAnswered)
{
    test::LogCapture log;
    microphone->permissionError = QStringLiteral("nessun ingresso");
    EXPECT_FALSE(await(recorder.hasPermission()));
    EXPECT_EQ(
        log.count(QStringLiteral("VoiceRecorder: microfono non disponibile (nessun ingresso)")), 1);

    microphone->startError = QStringLiteral("occupato");
    EXPECT_FALSE(await(recorder.start()));
    EXPECT_FALSE(recorder.isRecording());
    EXPECT_EQ(log.count(QStringLiteral("VoiceRecorder: registrazione non avviata (occupato)")), 1);

    // A failing stop still hands back what was recorded.
    microphone->startError.clear();
    microphone->stopError = QStringLiteral("flusso rotto");
    EXPECT_TRUE(record({4000}));
    EXPECT_EQ(log.count(QStringLiteral("VoiceRecorder: stop fallito (flusso rotto)")), 1);
}

TEST_F(VoiceRecorderTest, DisposeReleasesTheMicrophone)
{
    EXPECT_TRUE(await(recorder.start()));
    await(recorder.dispose());
    EXPECT_TRUE(microphone->released);
    EXPECT_FALSE(recorder.isRecording());
}

TEST(QtMicrophone, WithoutAnInputDeviceItIsRefusedNotCrashed)
{
    if (!QMediaDevices::defaultAudioInput().isNull())
        GTEST_SKIP() << "this machine has a microphone";
    VoiceRecorder recorder(std::make_unique<QtMicrophone>());
    test::LogCapture log;
    EXPECT_FALSE(await(recorder.hasPermission()));
    EXPECT_FALSE(await(recorder.start()));
    EXPECT_EQ(log.count(QStringLiteral("VoiceRecorder: registrazione non avviata")), 1);
    EXPECT_EQ(await(recorder.stop()), std::nullopt);
}
