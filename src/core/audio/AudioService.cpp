/*
 * Plays notes through an audio engine, keeping the handle of each loaded note in a map so that
 * later presses start at once. A first press goes through a detached load and sounds when that
 * ends. Every coroutine that touches the service after a wait first checks a QPointer, because the
 * service may be destroyed meanwhile, and holds its own share of the engine where it still needs
 * it. The epoch tells a load or an opening that dispose ran while it was waiting.
 */
#include "AudioService.h"

#include "audio/PreciseSleep.h"
#include "audio/ToneSynth.h"
#include "common/Detached.h"

#include <QDebug>
#include <QPointer>
#include <algorithm>
#include <cmath>
#include <exception>
#include <qcoro/qcorotimer.h>

namespace lunaroo {

namespace {

// NaN needs its own test because std::clamp would hand it back unchanged; it becomes silence.
double clampUnit(double value)
{
    if (std::isnan(value))
        return 0.0;
    return std::clamp(value, 0.0, 1.0);
}

QString describe(const std::exception& e)
{
    return QString::fromUtf8(e.what());
}

// Runs after the service may be gone: it holds the engine, not the service.
QCoro::Task<> releaseAll(std::shared_ptr<AudioEngine> engine, QList<SoundHandle> sounds,
                         bool shutDown)
{
    for (const auto sound : sounds) {
        try {
            co_await engine->release(sound);
        } catch (const std::exception&) {
            // A sound that cannot be released is dropped with the engine.
        }
    }
    // The engine closes last, since the sounds must be released while it is still running.
    if (shutDown) {
        try {
            engine->shutdown();
        } catch (const std::exception& e) {
            qWarning().noquote() << QStringLiteral("AudioService: chiusura del motore fallita (%1)")
                                        .arg(describe(e));
        }
    }
}

} // namespace

AudioService::AudioService(std::shared_ptr<AudioEngine> engine, QObject* parent)
    : QObject(parent), engine_(std::move(engine))
{}

// Piano and 60 give "piano_60", which serves both as the map key and as the name passed to the
// engine.
QString AudioService::keyOf(Instrument instrument, int midi)
{
    return instrumentName(instrument) + u'_' + QString::number(midi);
}

// Takes effect on notes started afterwards; recordings ignore it and play at full volume.
void AudioService::setEffectsVolume(double volume)
{
    effectsVolume_ = clampUnit(volume);
}

QCoro::Task<> AudioService::init()
{
    // A second call during the opening returns at once, so its completion does not mean the engine
    // is ready; isReady tells.
    if (ready_ || initializing_)
        co_return;
    initializing_ = true;
    QPointer<AudioService> self(this);
    const quint64 epoch = epoch_;
    auto engine = engine_;
    QString error;
    try {
        co_await engine->init();
    } catch (const std::exception& e) {
        error = describe(e);
    }
    // With the service gone nobody else would close an engine that has just opened, so it happens
    // here.
    if (!self) {
        if (error.isEmpty())
            engine->shutdown();
        co_return;
    }
    // Cleared before the outcome is examined, so that init can be called again after a failure.
    initializing_ = false;
    if (!error.isEmpty()) {
        qWarning().noquote()
            << QStringLiteral("AudioService: motore audio non disponibile (%1)").arg(error);
        co_return;
    }
    // That dispose found ready_ still false and left the engine running, so the shutdown falls to
    // this call.
    if (epoch != epoch_) { // disposed while the engine was opening
        engine->shutdown();
        co_return;
    }
    ready_ = true;
}

void AudioService::playNow(SoundHandle sound, double volume)
{
    try {
        engine_->play(sound, volume);
    } catch (const std::exception& e) {
        qWarning().noquote() << QStringLiteral("AudioService: play fallito (%1)").arg(describe(e));
    }
}

void AudioService::play(Instrument instrument, int midi, double volume)
{
    if (!ready_)
        return;
    // A note at 0.9 with the default effects volume of 0.8 plays at 0.72.
    const double effective = clampUnit(volume * effectsVolume_);
    const auto found = sources_.constFind(keyOf(instrument, midi));
    if (found != sources_.constEnd()) {
        playNow(*found, effective);
        return;
    }
    startDetached(playWhenLoaded(instrument, midi, effective), "AudioService: nota non suonata");
}

QCoro::Task<> AudioService::playWhenLoaded(Instrument instrument, int midi, double volume)
{
    QPointer<AudioService> self(this);
    const auto sound = co_await ensure(instrument, midi);
    // The wait may have ended in a failed load, a dispose or the end of the service, so all three
    // are checked before playing.
    if (!self || !sound || !ready_)
        co_return;
    try {
        engine_->play(*sound, volume);
    } catch (const std::exception&) {
        // The first press of a cold note fails quietly; the next one logs.
    }
}

QCoro::Task<std::optional<SoundHandle>> AudioService::ensure(Instrument instrument, int midi)
{
    if (!ready_)
        co_return std::nullopt;
    const QString key = keyOf(instrument, midi);
    if (const auto found = sources_.constFind(key); found != sources_.constEnd())
        co_return *found;
    // Another call is already loading this note. The caller gets nothing rather than waiting, so a
    // repeated press during the load stays silent and the sound is not loaded twice.
    if (loading_.contains(key))
        co_return std::nullopt;

    loading_.insert(key);
    QPointer<AudioService> self(this);
    const quint64 epoch = epoch_;
    auto engine = engine_;
    std::optional<SoundHandle> sound;
    QString error;
    try {
        sound = co_await engine->load(ToneSynth::note(instrument, midi), key);
    } catch (const std::exception& e) {
        error = describe(e);
    }
    // loading_ is left alone here: dispose has emptied it, and the key may since belong to a newer
    // load.
    if (!self || epoch != epoch_) {
        // Disposed meanwhile: the sound has no home any more.
        if (sound)
            startDetached(releaseAll(engine, {*sound}, false),
                          "AudioService: campione non rilasciato");
        co_return std::nullopt;
    }
    loading_.remove(key);
    if (!sound) {
        qWarning().noquote()
            << QStringLiteral("AudioService: campione %1 non caricato (%2)").arg(key, error);
        co_return std::nullopt;
    }
    sources_.insert(key, *sound);
    co_return sound;
}

QCoro::Task<> AudioService::prewarm(Instrument instrument, std::vector<int> midis)
{
    QPointer<AudioService> self(this);
    for (const int midi : midis) {
        co_await ensure(instrument, midi);
        if (!self)
            co_return;
        // ensure can finish without suspending, so this zero wait is what lets the event loop
        // handle input between two syntheses.
        co_await QCoro::sleepFor(std::chrono::milliseconds(0));
        if (!self)
            co_return;
    }
}

QCoro::Task<> AudioService::jingle(std::vector<int> midis)
{
    // Keeps its timing without sound too, so games pace the same on a silent machine.
    QPointer<AudioService> self(this);
    // The default four notes take about 360 ms; each starts 90 ms after the one before, whether or
    // not that one has faded.
    for (const int midi : midis) {
        play(Instrument::xylophone, midi, 0.9);
        co_await sleepPrecisely(std::chrono::milliseconds(90));
        if (!self)
            co_return;
    }
}

QCoro::Task<> AudioService::playRecording(QByteArray bytes, double speed)
{
    if (!ready_)
        co_return;
    try {
        co_await playRecordingOrFail(bytes, speed);
    } catch (const std::exception& e) {
        qWarning().noquote()
            << QStringLiteral("AudioService: registrazione non riprodotta (%1)").arg(describe(e));
    }
}

QCoro::Task<> AudioService::playRecordingOrFail(QByteArray bytes, double speed)
{
    if (!ready_)
        throw AudioError("motore audio non pronto");
    auto engine = engine_; // the wait below may outlive the service
    // The time in microseconds gives each recording its own name; recordings never enter the map
    // of notes.
    const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::system_clock::now().time_since_epoch());
    const QString name = QStringLiteral("rec_") + QString::number(micros.count());
    std::optional<SoundHandle> sound;
    std::exception_ptr failure;
    try {
        sound = co_await engine->load(bytes, name);
        const auto voice = engine->play(*sound, 1.0);
        engine->setSpeed(voice, speed);
        const auto length = engine->length(*sound);
        // The length is for natural speed, so it is divided by the speed: 2 s at 1.35 gives 1481
        // ms, plus a 250 ms tail, 1731 ms in all. Releasing earlier would cut the sound off.
        const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(
                              std::chrono::duration<double, std::micro>(length.count() / speed)) +
                          std::chrono::milliseconds(250);
        co_await sleepPrecisely(wait);
    } catch (...) {
        // C++ does not allow co_await inside a catch block, so the exception is kept and the
        // release happens below.
        failure = std::current_exception(); // rethrown once the sound is released
    }
    if (sound) {
        try {
            co_await engine->release(*sound);
        } catch (const std::exception&) {
        }
    }
    if (failure)
        std::rethrow_exception(failure);
}

QCoro::Task<> AudioService::dispose()
{
    // All the service's state is reset before the first wait. Raising the epoch turns away loads
    // in flight, and a repeated call finds no sounds and no ready engine, so it does nothing more.
    ++epoch_;
    const bool wasReady = ready_;
    ready_ = false;
    const auto sounds = sources_.values();
    sources_.clear();
    loading_.clear();
    // The rest runs on the engine alone, so the service may be destroyed right after this call.
    co_await releaseAll(engine_, sounds, wasReady);
}

} // namespace lunaroo
