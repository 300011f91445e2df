/*
 * Plays in-memory WAV sounds through OpenAL on a fixed pool of sources. Loading stores an AL
 * buffer and a peak envelope under one sound id; playing takes a source from the pool, sets the
 * master gain for everything sounding and stamps the source with a new voice id. Later calls look
 * a voice up by that id, so a handle whose source has gone to a newer voice finds nothing. Opening
 * and closing the device can block, so both run on workers with a bounded wait. A non-null context
 * marks the engine as running.
 */
#include "OpenAlEngine.h"

#include "audio/WavFile.h"

#include <AL/al.h>
#include <AL/alext.h>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFutureWatcher>
#include <QLoggingCategory>
#include <QMutex>
#include <QTemporaryFile>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <qcoro/qcorosignal.h>
#include <thread>
#include <utility>

Q_LOGGING_CATEGORY(lcAudio, "lunaroo.audio", QtWarningMsg)

namespace lunaroo {

namespace {

constexpr ALCint kFrequency = 44100;

QString alError(ALenum error)
{
    const char* text = alGetString(error);
    return text ? QString::fromLatin1(text) : QStringLiteral("errore AL 0x%1").arg(error, 0, 16);
}

// alGetError returns the recorded error and clears it. Callers therefore empty it before their own
// AL calls, or an older failure would be reported under this name.
void check(const char* what)
{
    if (const ALenum error = alGetError(); error != AL_NO_ERROR)
        throw AudioError(std::string(what) + ": " + alError(error).toStdString());
}

// The device and context opened on a worker. If the caller gave up waiting, the worker closes
// what it opened itself.
struct OpenAttempt {
    // Settles who owns the device: done and abandoned are only set under this lock, so either init
    // takes what was opened or the worker closes it, never both.
    QMutex mutex;
    bool abandoned = false;
    bool done = false;
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    QString error;
};

// The order matters: a context must not be current when destroyed, and a device can't be closed
// while it still has a context. Either argument may be null.
void closeDevice(ALCdevice* device, ALCcontext* context)
{
    if (context) {
        if (alcGetCurrentContext() == context)
            alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
    }
    if (device)
        alcCloseDevice(device);
}

void openOnWorker(const std::shared_ptr<OpenAttempt>& attempt, int refreshHz)
{
    ALCdevice* device = alcOpenDevice(nullptr);
    ALCcontext* context = nullptr;
    QString error;
    if (!device) {
        error = QStringLiteral("nessun dispositivo di uscita");
    } else {
        // ALC_REFRESH is honoured by newer OpenAL Soft; older ones take the configured period.
        const ALCint attributes[] = {ALC_FREQUENCY, kFrequency, ALC_REFRESH, refreshHz, 0};
        context = alcCreateContext(device, attributes);
        if (!context) {
            error = QStringLiteral("contesto non creato (0x%1)").arg(alcGetError(device), 0, 16);
            alcCloseDevice(device);
            device = nullptr;
        }
    }
    // Taken only after the slow calls, so an init that has timed out can mark the attempt
    // abandoned without waiting for the driver.
    QMutexLocker lock(&attempt->mutex);
    attempt->done = true;
    if (attempt->abandoned) {
        lock.unlock();
        closeDevice(device, context);
        return;
    }
    attempt->device = device;
    attempt->context = context;
    attempt->error = error;
}

// A close on its worker; the worker may outlive the engine.
struct ClosingDevice {
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
};

// One try per process: a run that fails to write the file returns normally, which also counts as
// done.
std::once_flag lowLatencyOnce;
// Kept until the first device has opened: OpenAL Soft reads its configuration then, once.
QTemporaryFile* lowLatencyConfig = nullptr;
QByteArray userConfig;

// Once read, the file goes and ALSOFT_CONF is what it was, so that nothing the app starts later
// (the speech server) inherits a path to a removed file.
void forgetLowLatencyConfig()
{
    // Null when the file was never written or has already been dropped; the environment is then
    // left alone, so repeated calls do no harm.
    if (!lowLatencyConfig)
        return;
    delete lowLatencyConfig;
    lowLatencyConfig = nullptr;
    if (userConfig.isEmpty())
        qunsetenv("ALSOFT_CONF");
    else
        qputenv("ALSOFT_CONF", userConfig);
}

} // namespace

OpenAlEngine::OpenAlEngine(OpenAlOptions options) : options_(options) {}

OpenAlEngine::~OpenAlEngine()
{
    // This class's own: a derived engine is already gone.
    OpenAlEngine::shutdown();
}

void OpenAlEngine::requestLowLatency(int refreshHz, int periods)
{
    std::call_once(lowLatencyOnce, [&] {
        // Rounds the period up to a multiple of 4 frames: at 100 Hz, 44100 / 100 = 441 becomes
        // 444. The lower bound of 1 avoids a division by zero.
        const int periodFrames = ((kFrequency / std::max(refreshHz, 1)) + 3) & ~3;
        // A short period leaves the mixer little slack: at real-time priority, where the system
        // grants it (else OpenAL Soft carries on as before), a busy machine no longer makes it
        // late by more than the buffer (bench/KeyToSoundBench.cpp).
        QByteArray text = "# Written by Lunaroo: a short mixing period for responsive keys.\n"
                          "[general]\n"
                          "period_size = " +
                          QByteArray::number(periodFrames) +
                          "\n"
                          "periods = " +
                          QByteArray::number(periods) +
                          "\n"
                          "rt-prio = 1\n";
        // The variable is about to point to our file, so the settings of the file it named are
        // copied in or they would be lost. The repeated section header puts any leading keys of
        // that file under general again.
        userConfig = qgetenv("ALSOFT_CONF");
        if (!userConfig.isEmpty()) {
            QFile user(QString::fromLocal8Bit(userConfig));
            if (user.open(QIODevice::ReadOnly))
                text += "[general]\n" + user.readAll() + '\n';
        }
        auto* file =
            new QTemporaryFile(QDir::temp().filePath(QStringLiteral("lunaroo-openal-XXXXXX.conf")));
        // The flush matters because OpenAL opens the file by name and would not see text still in
        // our buffer. On failure the environment is untouched and the device opens with its usual
        // period.
        if (!file->open() || file->write(text) != text.size() || !file->flush()) {
            qCWarning(lcAudio).noquote()
                << QStringLiteral("AudioService: periodo di mixaggio non impostato (%1)")
                       .arg(file->errorString());
            delete file;
            return;
        }
        lowLatencyConfig = file;
        qputenv("ALSOFT_CONF", QFile::encodeName(file->fileName()));
    });
}

QCoro::Task<> OpenAlEngine::init()
{
    if (context_)
        co_return;
    // Has to come before the worker starts, since the configuration is read while the device
    // opens.
    requestLowLatency(options_.refreshHz, options_.periods);

    // Opening a device can take a while (a sound server starting, a driver probing), so it
    // runs on a worker and the interface thread only waits for the outcome.
    auto attempt = std::make_shared<OpenAttempt>();
    const int refreshHz = options_.refreshHz;
    QFutureWatcher<void> watcher;
    // The worker holds its own reference to the attempt, so the attempt outlives this coroutine if
    // init gives up.
    watcher.setFuture(
        QtConcurrent::run([attempt, refreshHz] { openOnWorker(attempt, refreshHz); }));
    // The result of the wait is ignored: the done flag, read below under the lock, tells a
    // finished opening from a timeout. A worker that finishes just after the timeout but before
    // the lock is thus still accepted.
    if (!watcher.isFinished())
        co_await qCoro(&watcher, &QFutureWatcher<void>::finished, options_.openTimeout);
    // Also after a timeout: OpenAL Soft reads its configuration before it probes any device, so a
    // device still opening has read it by now.
    forgetLowLatencyConfig();
    {
        QMutexLocker lock(&attempt->mutex);
        if (!attempt->done) {
            attempt->abandoned = true;
            throw AudioError("il dispositivo non si è aperto entro " +
                             std::to_string(options_.openTimeout.count()) + " ms");
        }
    }
    if (!attempt->error.isEmpty())
        throw AudioError(attempt->error.toStdString());

    // Read without the lock: once done is seen, the worker no longer touches the attempt.
    device_ = attempt->device;
    context_ = attempt->context;
    if (!alcMakeContextCurrent(context_)) {
        // Both members go back to null so that a later init starts afresh instead of taking the
        // engine for running.
        closeDevice(device_, context_);
        device_ = nullptr;
        context_ = nullptr;
        throw AudioError("contesto non attivato");
    }
    alGetError();
    sources_.resize(static_cast<std::size_t>(std::max(options_.sourceCount, 1)));
    for (auto& source : sources_) {
        alGenSources(1, &source.id);
        // The driver may grant fewer sources than asked for. The loop stops at the first refusal
        // and slots with id 0 are dropped below, so a smaller pool still works and only an empty
        // one is an error.
        if (alGetError() != AL_NO_ERROR) {
            source.id = 0;
            break;
        }
    }
    std::erase_if(sources_, [](const Source& s) { return s.id == 0; });
    if (sources_.empty()) {
        shutdown();
        throw AudioError("nessuna sorgente disponibile");
    }
    const auto granted = figures();
    qCInfo(lcAudio).noquote() << QStringLiteral(
                                     "AudioService: OpenAL pronto (%1 Hz, refresh %2 Hz, periodo "
                                     "%3 frame, %4 sorgenti)")
                                     .arg(granted.frequency)
                                     .arg(granted.refreshHz)
                                     .arg(granted.periodFrames)
                                     .arg(sources_.size());
}

void OpenAlEngine::shutdown()
{
    // Makes a second call harmless, such as the destructor's after an explicit shutdown.
    if (!context_)
        return;
    // The ids are copied out and the members emptied before the wait, so the worker touches
    // nothing of the engine and may outlive it.
    std::vector<unsigned> sources;
    for (const auto& source : sources_)
        sources.push_back(source.id);
    std::vector<unsigned> buffers(buffers_.cbegin(), buffers_.cend());
    sources_.clear();
    buffers_.clear();
    envelopes_.clear();
    ALCdevice* const device = std::exchange(device_, nullptr);
    ALCcontext* const context = std::exchange(context_, nullptr);
    // Closing waits on the sound server, and a stopped one (PulseAudio frozen) never answers:
    // the close runs on a worker and is given up on after a short bound, as the speech engine's.
    auto closing = std::make_shared<ClosingDevice>();
    std::thread worker(
        [closing, sources = std::move(sources), buffers = std::move(buffers), device, context] {
            // A buffer can't be deleted while a source holds it, so sources are stopped, detached
            // and deleted first. All of this needs the context, which therefore goes last.
            for (const unsigned source : sources) {
                alSourceStop(source);
                alSourcei(source, AL_BUFFER, 0);
                alDeleteSources(1, &source);
            }
            for (const unsigned buffer : buffers)
                alDeleteBuffers(1, &buffer);
            alGetError();
            closeDevice(device, context);
            const std::lock_guard lock(closing->mutex);
            closing->done = true;
            closing->finished.notify_all();
        });
    std::unique_lock lock(closing->mutex);
    // The predicate covers a worker that finished before the wait began as well as spurious
    // wake-ups. Once done is set the thread has nothing slow left, so the join returns promptly.
    if (closing->finished.wait_for(lock, options_.closeTimeout, [&] { return closing->done; })) {
        lock.unlock();
        worker.join();
        return;
    }
    lock.unlock();
    // Left to the end of the process, with the device it holds.
    worker.detach();
    qWarning().noquote() << QStringLiteral(
        "AudioService: dispositivo audio bloccato alla chiusura, abbandonato");
}

QCoro::Task<SoundHandle> OpenAlEngine::load(QByteArray wav, QString name)
{
    Q_UNUSED(name);
    if (!context_)
        throw AudioError("motore non avviato");
    WavView view;
    try {
        view = readWav(wav);
    } catch (const WavError& e) {
        // Rethrown as AudioError, the one error type the engine interface promises to its callers.
        throw AudioError(e.what());
    }
    ALenum format = 0;
    // Any channel count other than one is taken as stereo and any depth other than 8 as 16 bits,
    // so the view must hold nothing else.
    if (view.channels == 1)
        format = view.bitsPerSample == 8 ? AL_FORMAT_MONO8 : AL_FORMAT_MONO16;
    else
        format = view.bitsPerSample == 8 ? AL_FORMAT_STEREO8 : AL_FORMAT_STEREO16;
    const auto frameBytes = static_cast<std::uint32_t>(view.channels * view.bitsPerSample / 8);
    alGetError();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    check("alGenBuffers");
    // The size is cut to whole frames: 1001 bytes of 16-bit stereo, at 4 bytes a frame, become
    // 1000. OpenAL copies the samples, so the WAV bytes needn't outlive this call.
    alBufferData(buffer, format, view.data,
                 static_cast<ALsizei>(view.dataBytes / frameBytes * frameBytes),
                 static_cast<ALsizei>(view.sampleRate));
    if (const ALenum error = alGetError(); error != AL_NO_ERROR) {
        alDeleteBuffers(1, &buffer);
        throw AudioError("alBufferData: " + alError(error).toStdString());
    }
    // The same id keys the buffer and its envelope; release must remove both.
    const quint64 id = nextSound_++;
    buffers_.insert(id, buffer);
    envelopes_.insert(id, PeakEnvelope(view));
    co_return SoundHandle{id};
}

// Returns an index into the pool, not an AL name. The first source neither playing nor paused
// wins; if all are busy, the one with the lowest start count is stopped, so counts 7, 5, 9 give
// index 1. The caller must then stamp the source with a new voice id, or the old handle would
// steer the new sound.
unsigned OpenAlEngine::takeSource()
{
    Source* oldest = nullptr;
    for (auto& source : sources_) {
        ALint state = AL_INITIAL;
        alGetSourcei(source.id, AL_SOURCE_STATE, &state);
        if (state != AL_PLAYING && state != AL_PAUSED)
            return static_cast<unsigned>(&source - sources_.data());
        if (!oldest || source.started < oldest->started)
            oldest = &source;
    }
    if (!oldest)
        throw AudioError("nessuna sorgente disponibile");
    // Every source is busy: the oldest voice gives way, so fast playing never goes silent.
    alSourceStop(oldest->id);
    return static_cast<unsigned>(oldest - sources_.data());
}

VoiceHandle OpenAlEngine::play(SoundHandle sound, double volume)
{
    if (!context_)
        throw AudioError("motore non avviato");
    const auto buffer = buffers_.constFind(sound.id);
    if (buffer == buffers_.constEnd())
        throw AudioError("suono sconosciuto");
    alGetError();
    Source& source = sources_[takeSource()];
    const double gain = std::clamp(volume, 0.0, 1.0);

    // Worked out before the source is restarted, while the other voices' positions can still be
    // read and the new one counts from its first frame.
    masterGain_ = options_.headroom ? headroomGainWith(source, sound, gain) : 1.0;

    // The master and the new voice reach the mixer in the same update: the new note never
    // sounds a block before the others make room for it.
    alcSuspendContext(context_);
    alListenerf(AL_GAIN, static_cast<ALfloat>(masterGain_));
    alSourcei(source.id, AL_BUFFER, static_cast<ALint>(*buffer));
    alSourcef(source.id, AL_GAIN, static_cast<ALfloat>(gain));
    // A source keeps its settings between voices, so a speed set for the previous one would carry
    // over.
    alSourcef(source.id, AL_PITCH, 1.0f);
    alSourcePlay(source.id);
    alcProcessContext(context_);
    check("alSourcePlay");
    source.voice = nextVoice_++;
    // A running count rather than a time, so two voices never tie when takeSource looks for the
    // oldest.
    source.started = ++playCount_;
    source.sound = sound.id;
    source.gain = gain;
    return VoiceHandle{source.voice};
}

// Collects the voices still playing, each at its current frame, and adds the new one at frame 0.
// The source about to start is left out because its previous sound is being replaced. The envelope
// pointers reach into the map, so it must not change before the gain is computed.
double OpenAlEngine::headroomGainWith(const Source& starting, SoundHandle sound, double gain) const
{
    std::vector<SoundingVoice> sounding;
    sounding.reserve(sources_.size());
    for (const Source& other : sources_) {
        const auto envelope = envelopes_.constFind(other.sound);
        if (&other == &starting || other.voice == 0 || envelope == envelopes_.constEnd())
            continue;
        ALint state = AL_INITIAL, offset = 0;
        alGetSourcei(other.id, AL_SOURCE_STATE, &state);
        if (state != AL_PLAYING)
            continue;
        alGetSourcei(other.id, AL_SAMPLE_OFFSET, &offset);
        sounding.push_back({&*envelope, offset, other.gain});
    }
    if (const auto envelope = envelopes_.constFind(sound.id); envelope != envelopes_.constEnd())
        sounding.push_back({&*envelope, 0, gain});
    return headroomGain(sounding);
}

// Returns the AL source name, or 0 if no source carries the voice. A voice that has played to its
// end still matches until its source is reused or its sound released, so callers that need a
// sounding voice must check the state too.
unsigned OpenAlEngine::sourceFor(VoiceHandle voice) const
{
    if (voice.id == 0)
        return 0; // never a voice; also what an unused source holds
    for (const auto& source : sources_) {
        if (source.voice == voice.id)
            return source.id;
    }
    return 0;
}

std::optional<std::int64_t> OpenAlEngine::playedFrames(VoiceHandle voice) const
{
    const unsigned source = sourceFor(voice);
    if (source == 0)
        return std::nullopt;
    ALint state = AL_INITIAL;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    if (state != AL_PLAYING && state != AL_PAUSED)
        return std::nullopt;
    ALint offset = 0;
    alGetSourcei(source, AL_SAMPLE_OFFSET, &offset);
    return offset;
}

void OpenAlEngine::setSpeed(VoiceHandle voice, double speed)
{
    const unsigned source = sourceFor(voice);
    if (source == 0)
        return; // the voice ended or gave its source to a newer one
    // Written as a negation so that NaN is refused along with zero and negative speeds.
    if (!(speed > 0.0))
        throw AudioError("velocità non valida");
    alGetError();
    alSourcef(source, AL_PITCH, static_cast<ALfloat>(speed));
    check("AL_PITCH");
}

std::chrono::microseconds OpenAlEngine::length(SoundHandle sound)
{
    const auto buffer = buffers_.constFind(sound.id);
    if (buffer == buffers_.constEnd())
        throw AudioError("suono sconosciuto");
    ALint size = 0, channels = 0, bits = 0, frequency = 0;
    alGetBufferi(*buffer, AL_SIZE, &size);
    alGetBufferi(*buffer, AL_CHANNELS, &channels);
    alGetBufferi(*buffer, AL_BITS, &bits);
    alGetBufferi(*buffer, AL_FREQUENCY, &frequency);
    const std::int64_t frameBytes = std::int64_t(channels) * bits / 8;
    if (frameBytes <= 0 || frequency <= 0)
        throw AudioError("lunghezza non disponibile");
    // Length at natural speed: 44100 bytes of 16-bit mono at 22050 Hz are 22050 frames, hence
    // 1,000,000 µs. The 64-bit product keeps long sounds from overflowing.
    return std::chrono::microseconds(std::int64_t(size) / frameBytes * 1'000'000 / frequency);
}

QCoro::Task<> OpenAlEngine::release(SoundHandle sound)
{
    const auto found = buffers_.constFind(sound.id);
    if (found == buffers_.constEnd())
        throw AudioError("suono sconosciuto");
    // Copied first, because erasing the entry invalidates the iterator.
    const unsigned buffer = *found;
    buffers_.erase(found);
    envelopes_.remove(sound.id);
    alGetError();
    // Sources are checked whatever their state, as a finished one still holds its buffer and would
    // block the deletion. Zeroing voice and sound makes old handles find nothing and keeps the
    // source out of the headroom sum.
    for (auto& source : sources_) {
        ALint attached = 0;
        alGetSourcei(source.id, AL_BUFFER, &attached);
        if (static_cast<unsigned>(attached) == buffer) {
            alSourceStop(source.id);
            alSourcei(source.id, AL_BUFFER, 0);
            source.voice = 0;
            source.sound = 0;
        }
    }
    alDeleteBuffers(1, &buffer);
    check("alDeleteBuffers");
    co_return;
}

// Reports what the device granted, which may differ from what was requested. Without an open
// device the defaults are returned.
OpenAlEngine::Figures OpenAlEngine::figures() const
{
    Figures figures;
    if (!device_)
        return figures;
    ALCint frequency = 0, refresh = 0;
    alcGetIntegerv(device_, ALC_FREQUENCY, 1, &frequency);
    alcGetIntegerv(device_, ALC_REFRESH, 1, &refresh);
    figures.frequency = frequency;
    figures.refreshHz = refresh;
    // Derived from the whole-number refresh rate, so it is approximate; a rate of 0 gives 0
    // instead of a division by zero.
    figures.periodFrames = refresh > 0 ? frequency / refresh : 0;
    if (alcIsExtensionPresent(device_, "ALC_SOFT_device_clock")) {
        auto get = reinterpret_cast<LPALCGETINTEGER64VSOFT>(
            alcGetProcAddress(device_, "alcGetInteger64vSOFT"));
        ALCint64SOFT latencyNs = 0;
        if (get) {
            get(device_, ALC_DEVICE_LATENCY_SOFT, 1, &latencyNs);
            // Nanoseconds to frames by way of microseconds: 20,000,000 ns are 20,000 µs, or 882
            // frames at 44100 Hz.
            figures.outputLatencyFrames = latencyNs / 1000 * frequency / 1'000'000;
        }
    }
    return figures;
}

std::optional<std::int64_t> OpenAlEngine::deviceClockFrames() const
{
    if (!device_ || !alcIsExtensionPresent(device_, "ALC_SOFT_device_clock"))
        return std::nullopt;
    // An extension function, so its address is looked up at run time.
    auto get = reinterpret_cast<LPALCGETINTEGER64VSOFT>(
        alcGetProcAddress(device_, "alcGetInteger64vSOFT"));
    if (!get)
        return std::nullopt;
    ALCint64SOFT clockNs = 0;
    get(device_, ALC_DEVICE_CLOCK_SOFT, 1, &clockNs);
    ALCint frequency = 0;
    alcGetIntegerv(device_, ALC_FREQUENCY, 1, &frequency);
    // Dividing before multiplying keeps the product in range: nanoseconds times 44100 would
    // overflow 64 bits after about 58 hours of device time. Two seconds give 88200 frames.
    return clockNs / 1000 * frequency / 1'000'000;
}

} // namespace lunaroo
