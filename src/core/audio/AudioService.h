// The app's one player of sound effects: synthesized notes and drum hits (each synthesized and
// loaded once, then kept), the success jingle, and recorded voices. Safe to use before the engine
// is ready or after it failed: it then plays nothing.
#pragma once

#include "audio/AudioEngine.h"
#include "audio/Instrument.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <memory>
#include <optional>
#include <vector>

namespace lunaroo {

class AudioService : public QObject {
    Q_OBJECT
public:
    explicit AudioService(std::shared_ptr<AudioEngine> engine, QObject* parent = nullptr);

    // Starts the engine; a failure is logged and leaves the service silent.
    QCoro::Task<> init();
    bool isReady() const { return ready_; }

    double effectsVolume() const { return effectsVolume_; }
    void setEffectsVolume(double volume);

    // Plays one note at volume × effects volume; synthesizes and loads it first if needed.
    void play(Instrument instrument, int midi, double volume = 1.0);
    // Loads the notes one after the other, one per event-loop turn.
    QCoro::Task<> prewarm(Instrument instrument, std::vector<int> midis);
    QCoro::Task<> jingle(std::vector<int> midis = {72, 76, 79, 84});
    // Plays a WAV recording at full volume and the given speed; completes when it is over.
    QCoro::Task<> playRecording(QByteArray bytes, double speed = 1.35);
    // The same, but a recording that could not be played (engine not ready, bytes not a sound)
    // fails with the reason instead of being logged, so that a caller can fall back.
    QCoro::Task<> playRecordingOrFail(QByteArray bytes, double speed);
    // Releases every sound and shuts the engine down.
    QCoro::Task<> dispose();

    static QString keyOf(Instrument instrument, int midi);
    bool isLoaded(Instrument instrument, int midi) const
    {
        return sources_.contains(keyOf(instrument, midi));
    }

private:
    QCoro::Task<std::optional<SoundHandle>> ensure(Instrument instrument, int midi);
    QCoro::Task<> playWhenLoaded(Instrument instrument, int midi, double volume);
    void playNow(SoundHandle sound, double volume);

    std::shared_ptr<AudioEngine> engine_;
    bool ready_ = false;
    bool initializing_ = false;
    double effectsVolume_ = 0.8;
    QHash<QString, SoundHandle> sources_;
    QSet<QString> loading_;
    // Bumped by dispose so that loads still in flight do not land in the emptied map.
    quint64 epoch_ = 0;
};

} // namespace lunaroo
