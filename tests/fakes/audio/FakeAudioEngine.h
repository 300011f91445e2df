// A silent audio engine that records what it was asked to do, for tests and the end-to-end run.
#pragma once

#include "audio/AudioEngine.h"

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QSet>

namespace lunaroo {

class FakeAudioEngine : public AudioEngine {
public:
    struct Played {
        SoundHandle sound;
        QString name;
        double volume = 0;
        double speed = 1.0;
        qint64 atMs = 0; // since the engine was made
    };

    FakeAudioEngine() { clock_.start(); }

    // Knobs.
    QString initError;          // non-empty: init throws it
    QSet<QString> failingLoads; // names whose next load throws (once each)
    bool failPlay = false;
    // How long a load takes (0: it completes at once).
    std::chrono::milliseconds loadDelay{0};

    // What happened.
    int initCalls = 0;
    int shutdownCalls = 0;
    QList<QString> loads; // names, in order of successful loads
    QList<Played> plays;
    QList<QString> releases;
    bool isOpen() const { return open_; }
    int liveSounds() const { return static_cast<int>(sounds_.size()); }

    QCoro::Task<> init() override;
    void shutdown() override;
    QCoro::Task<SoundHandle> load(QByteArray wav, QString name) override;
    VoiceHandle play(SoundHandle sound, double volume) override;
    void setSpeed(VoiceHandle voice, double speed) override;
    std::chrono::microseconds length(SoundHandle sound) override;
    QCoro::Task<> release(SoundHandle sound) override;

private:
    struct Sound {
        QString name;
        std::chrono::microseconds length{};
    };
    QElapsedTimer clock_;
    bool open_ = false;
    quint64 nextId_ = 1;
    QHash<quint64, Sound> sounds_;
};

} // namespace lunaroo
