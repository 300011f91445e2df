// The platform audio engine as the audio service uses it: sounds loaded from in-memory WAV files
// and played on voices at a volume and a speed.
#pragma once

#include <QByteArray>
#include <QString>
#include <chrono>
#include <qcoro/qcorotask.h>
#include <stdexcept>

namespace lunaroo {

struct AudioError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Opaque handles; 0 is never a valid one.
struct SoundHandle {
    quint64 id = 0;
    bool operator==(const SoundHandle&) const = default;
};
struct VoiceHandle {
    quint64 id = 0;
    bool operator==(const VoiceHandle&) const = default;
};

class AudioEngine {
public:
    virtual ~AudioEngine() = default;

    // Every operation may throw AudioError.
    virtual QCoro::Task<> init() = 0;
    virtual void shutdown() = 0;
    virtual QCoro::Task<SoundHandle> load(QByteArray wav, QString name) = 0;
    // The voice plays to its end by itself; volume is 0..1.
    virtual VoiceHandle play(SoundHandle sound, double volume) = 0;
    // Relative play speed (1.0 natural); also changes the pitch.
    virtual void setSpeed(VoiceHandle voice, double speed) = 0;
    virtual std::chrono::microseconds length(SoundHandle sound) = 0;
    virtual QCoro::Task<> release(SoundHandle sound) = 0;
};

} // namespace lunaroo
