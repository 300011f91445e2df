/*
 * Plays no sound: load parses the WAV only to work out its length and keeps name and length in
 * sounds_ under a fresh id. play, length and release look that id up and throw AudioError when it
 * is absent. Successful calls leave their trace in loads, plays and releases for a test to read.
 */
#include "FakeAudioEngine.h"

#include "audio/WavFile.h"

#include <qcoro/qcorotimer.h>

namespace lunaroo {

QCoro::Task<> FakeAudioEngine::init()
{
    ++initCalls;
    if (!initError.isEmpty())
        throw AudioError(initError.toStdString());
    open_ = true;
    co_return;
}

void FakeAudioEngine::shutdown()
{
    ++shutdownCalls;
    open_ = false;
}

QCoro::Task<SoundHandle> FakeAudioEngine::load(QByteArray wav, QString name)
{
    if (loadDelay.count() > 0)
        co_await QCoro::sleepFor(loadDelay);
    if (failingLoads.remove(name))
        throw AudioError("caricamento rifiutato");
    const WavView view = readWav(wav); // throws like a real engine on a bad file
    // Multiplied before dividing to keep the fraction of a second, and in 64 bits: 11025 frames at
    // 22050 Hz give 11'025'000'000 / 22050 = 500'000.
    const auto micros = static_cast<std::int64_t>(view.frames()) * 1'000'000 / view.sampleRate;
    const quint64 id = nextId_++;
    sounds_.insert(id, Sound{name, std::chrono::microseconds(micros)});
    loads.append(name);
    co_return SoundHandle{id};
}

VoiceHandle FakeAudioEngine::play(SoundHandle sound, double volume)
{
    if (failPlay)
        throw AudioError("riproduzione rifiutata");
    const auto it = sounds_.constFind(sound.id);
    if (it == sounds_.constEnd())
        throw AudioError("suono sconosciuto");
    plays.append(Played{sound, it->name, volume, 1.0, clock_.elapsed()});
    // The handle is the 1-based position in plays, so 0 never names a voice and setSpeed subtracts
    // one.
    return VoiceHandle{static_cast<quint64>(plays.size())};
}

void FakeAudioEngine::setSpeed(VoiceHandle voice, double speed)
{
    if (voice.id == 0 || voice.id > static_cast<quint64>(plays.size()))
        throw AudioError("voce sconosciuta");
    plays[static_cast<qsizetype>(voice.id - 1)].speed = speed;
}

std::chrono::microseconds FakeAudioEngine::length(SoundHandle sound)
{
    const auto it = sounds_.constFind(sound.id);
    if (it == sounds_.constEnd())
        throw AudioError("suono sconosciuto");
    return it->length;
}

QCoro::Task<> FakeAudioEngine::release(SoundHandle sound)
{
    const auto it = sounds_.find(sound.id);
    if (it == sounds_.end())
        throw AudioError("suono sconosciuto");
    // Copied out first, because erase ends the iterator.
    releases.append(it->name);
    sounds_.erase(it);
    co_return;
}

} // namespace lunaroo
