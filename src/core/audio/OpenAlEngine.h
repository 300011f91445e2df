// The audio engine on OpenAL Soft: one buffer per sound, a pool of sources for the voices (the
// oldest voice is taken over when every source is busy), gain for volume, AL_PITCH for speed,
// and the listener's gain as the master that keeps overlapping voices from clipping.
#pragma once

#include "audio/AudioEngine.h"
#include "audio/MixHeadroom.h"

#include <QHash>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <AL/alc.h>

namespace lunaroo {

struct OpenAlOptions {
    // Mixing updates per second and the periods buffered: 400 gives 112-frame periods (2.5 ms)
    // at 44.1 kHz and four of them buffer 10 ms, so a key sounds within 15 ms with the buffer
    // (bench/KeyToSoundBench.cpp). OpenAL Soft's own 3 × 1024 frames take 70 ms; 3 × 220 left
    // 20 ms; 3 × 112 ran dry when the mixer woke late on a busy machine.
    int refreshHz = 400;
    int periods = 4;
    int sourceCount = 32;
    // Off only to measure the mix without it (record_glissando --no-headroom).
    bool headroom = true;
    // Opening the device runs on a worker; a device that has not opened by then counts as absent.
    std::chrono::milliseconds openTimeout{4000};
    // The longest the close waits for the device to let go; a stopped sound server never does.
    std::chrono::milliseconds closeTimeout{250};
};

class OpenAlEngine : public AudioEngine {
public:
    explicit OpenAlEngine(OpenAlOptions options = {});
    ~OpenAlEngine() override;

    QCoro::Task<> init() override;
    void shutdown() override;
    QCoro::Task<SoundHandle> load(QByteArray wav, QString name) override;
    VoiceHandle play(SoundHandle sound, double volume) override;
    void setSpeed(VoiceHandle voice, double speed) override;
    std::chrono::microseconds length(SoundHandle sound) override;
    QCoro::Task<> release(SoundHandle sound) override;

    // What the device granted, for the log and for latency measurements.
    struct Figures {
        int frequency = 0;
        int refreshHz = 0;
        int periodFrames = 0;
        // Frames between the mixer and the speaker as the device reports them, if it does.
        std::optional<std::int64_t> outputLatencyFrames;
    };
    Figures figures() const;
    // Frames mixed since the device opened (ALC_SOFT_device_clock), if the device tells.
    std::optional<std::int64_t> deviceClockFrames() const;
    // Frames of the voice's sound the mixer has gone past: 0 until its first mixed block, none
    // once the voice has ended or given its source to a newer one.
    std::optional<std::int64_t> playedFrames(VoiceHandle voice) const;
    // The master gain set at the last play (1 until the voices would pass the ceiling).
    double masterGain() const { return masterGain_; }

    // Asks OpenAL Soft for the mixing period through a configuration file read once per
    // process, before the first device opens. A user's own ALSOFT_CONF is appended, so its
    // settings still win.
    static void requestLowLatency(int refreshHz, int periods);

private:
    struct Source {
        unsigned id = 0;
        quint64 voice = 0;   // the voice now on this source; 0 when never used
        quint64 started = 0; // play order, to find the oldest
        quint64 sound = 0;   // what it plays, for its peak envelope
        double gain = 0.0;
    };

    unsigned sourceFor(VoiceHandle voice) const;
    // The master gain for the sounding voices plus one starting on `starting`.
    double headroomGainWith(const Source& starting, SoundHandle sound, double gain) const;
    unsigned takeSource();

    OpenAlOptions options_;
    ALCdevice* device_ = nullptr;
    ALCcontext* context_ = nullptr;
    std::vector<Source> sources_;
    QHash<quint64, unsigned> buffers_;
    QHash<quint64, PeakEnvelope> envelopes_;
    double masterGain_ = 1.0;
    quint64 nextSound_ = 1;
    quint64 nextVoice_ = 1;
    quint64 playCount_ = 0;
};

} // namespace lunaroo
