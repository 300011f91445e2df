// The real OpenAL Soft engine as the audio service drives it, watched from outside: the voice the
// last play gave (to ask the mixer about it) and how many sounds were loaded, a load being the
// only way a note gets synthesized. Shared by the programs that play through the real engine.
#pragma once

#include "audio/OpenAlEngine.h"

#include <QCoreApplication>
#include <chrono>
#include <memory>

namespace lunaroo::bench {

class WatchedEngine : public AudioEngine {
public:
    explicit WatchedEngine(OpenAlOptions options = {})
        : real(std::make_shared<OpenAlEngine>(options))
    {}

    std::shared_ptr<OpenAlEngine> real;
    VoiceHandle lastVoice;
    int loads = 0;

    QCoro::Task<> init() override { return real->init(); }
    void shutdown() override { real->shutdown(); }
    QCoro::Task<SoundHandle> load(QByteArray wav, QString name) override
    {
        ++loads;
        return real->load(std::move(wav), std::move(name));
    }
    VoiceHandle play(SoundHandle sound, double volume) override
    {
        lastVoice = real->play(sound, volume);
        return lastVoice;
    }
    void setSpeed(VoiceHandle voice, double speed) override { real->setSpeed(voice, speed); }
    std::chrono::microseconds length(SoundHandle sound) override { return real->length(sound); }
    QCoro::Task<> release(SoundHandle sound) override { return real->release(sound); }
};

// Runs the event loop until the task is over, for at most ten seconds.
inline void runToEnd(QCoro::Task<> task)
{
    using Clock = std::chrono::steady_clock;
    bool done = false;
    auto runner = [](QCoro::Task<> t, bool* finished) -> QCoro::Task<> {
        co_await t;
        *finished = true;
    }(std::move(task), &done);
    const auto limit = Clock::now() + std::chrono::seconds(10);
    while (!done && Clock::now() < limit)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

} // namespace lunaroo::bench
