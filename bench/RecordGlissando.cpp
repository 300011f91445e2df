// Records a quick piano glissando through the audio service and OpenAL Soft's "wave" driver,
// then checks the file: the peak level, samples at or over full scale, and whether every note is
// there. The mixed output is fitted as a sum of the synthesized notes, each starting where the
// mixer says it started; a note's fitted gain, against the first note's while it sounds alone,
// is its level in the file (1 when nothing limited it, about 0 when it is missing).
//
//   record_glissando <out.wav> [--gap-ms=N] [--from=MIDI] [--to=MIDI] [--volume=0..1]
//                    [--instrument=piano|xylophone|kick|snare|clap|bell|drums] [--no-headroom]
//
// "drums" plays kick, snare and clap in turn (a roll); --no-headroom leaves the mixer's master
// gain at 1, to compare.
//
// Exits with 1 when a note is missing or a sample reaches full scale.
#include "WatchedEngine.h"
#include "audio/AudioService.h"
#include "audio/ToneSynth.h"
#include "audio/WavFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryFile>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <iostream>
#include <optional>
#include <thread>
#include <vector>

using namespace lunaroo;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

namespace {

double lowestMaster = 1.0; // the mixer's master gain, at its lowest over the run

struct Options {
    QString out;
    int gapMs = 60;
    int from = 36;
    int to = 96;
    double volume = 0.8; // the effects volume, the app's default
    QString instrument = QStringLiteral("piano");
    bool headroom = true;

    Instrument at(int index) const
    {
        if (instrument == u"drums") {
            constexpr Instrument roll[] = {Instrument::kick, Instrument::snare, Instrument::clap};
            return roll[index % 3];
        }
        return *instrumentFromName(instrument);
    }
};

struct Recording {
    int rate = 0;
    int channels = 0;
    bool isFloat = false;
    std::vector<float> samples; // interleaved, full scale = 1
};

// The wave driver writes float or 16-bit frames, often as WAVE_FORMAT_EXTENSIBLE.
std::optional<Recording> readRecording(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    const char* p = bytes.constData();
    Recording rec;
    int format = 0, bits = 0;
    for (qsizetype at = 12; at + 8 <= bytes.size();) {
        const auto length = qFromLittleEndian<std::uint32_t>(p + at + 4);
        const qsizetype body = at + 8;
        if (std::memcmp(p + at, "fmt ", 4) == 0 && body + 16 <= bytes.size()) {
            format = qFromLittleEndian<std::uint16_t>(p + body);
            rec.channels = qFromLittleEndian<std::uint16_t>(p + body + 2);
            rec.rate = static_cast<int>(qFromLittleEndian<std::uint32_t>(p + body + 4));
            bits = qFromLittleEndian<std::uint16_t>(p + body + 14);
            if (format == 0xFFFE && body + 26 <= bytes.size())
                format = qFromLittleEndian<std::uint16_t>(p + body + 24);
        } else if (std::memcmp(p + at, "data", 4) == 0) {
            rec.isFloat = format == 3 && bits == 32;
            if (!rec.isFloat && !(format == 1 && bits == 16))
                return std::nullopt;
            // The size is written when the device closes; read what is there in any case.
            for (qsizetype s = body; s + bits / 8 <= bytes.size(); s += bits / 8) {
                if (rec.isFloat) {
                    float v;
                    std::memcpy(&v, p + s, 4);
                    rec.samples.push_back(v);
                } else {
                    rec.samples.push_back(qFromLittleEndian<std::int16_t>(p + s) / 32768.0f);
                }
            }
            return rec.channels > 0 ? std::optional(rec) : std::nullopt;
        }
        at = body + length + (length & 1);
    }
    return std::nullopt;
}

// The samples OpenAL Soft mixes for a note: the synthesized 16-bit file as floats.
std::vector<float> noteSamples(Instrument instrument, int midi)
{
    const QByteArray wav = ToneSynth::note(instrument, midi);
    const WavView view = readWav(wav);
    std::vector<float> out(view.frames());
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = qFromLittleEndian<std::int16_t>(view.data + 2 * i) / 32768.0f;
    return out;
}

// Solves G x = b for a symmetric positive definite G (row-major, n × n) by Cholesky.
std::optional<std::vector<double>> solve(std::vector<double> g, std::vector<double> b)
{
    const std::size_t n = b.size();
    for (std::size_t j = 0; j < n; ++j) {
        double d = g[j * n + j];
        for (std::size_t k = 0; k < j; ++k)
            d -= g[j * n + k] * g[j * n + k];
        if (d <= 0)
            return std::nullopt;
        g[j * n + j] = std::sqrt(d);
        for (std::size_t i = j + 1; i < n; ++i) {
            double s = g[i * n + j];
            for (std::size_t k = 0; k < j; ++k)
                s -= g[i * n + k] * g[j * n + k];
            g[i * n + j] = s / g[j * n + j];
        }
    }
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t k = 0; k < i; ++k)
            b[i] -= g[i * n + k] * b[k];
        b[i] /= g[i * n + i];
    }
    for (std::size_t i = n; i-- > 0;) {
        for (std::size_t k = i + 1; k < n; ++k)
            b[i] -= g[k * n + i] * b[k];
        b[i] /= g[i * n + i];
    }
    return b;
}

double dot(const float* a, const float* b, std::size_t n)
{
    double sum = 0;
    for (std::size_t i = 0; i < n; ++i)
        sum += double(a[i]) * double(b[i]);
    return sum;
}

struct Fit {
    std::int64_t lag = 0;      // frames between the mixer's start and the file (look-ahead)
    std::vector<double> gains; // per note
    double residualDb = 0;     // what the notes leave unexplained, against the signal
};

// Fits mid = Σ gain_n · note_n(t − onset_n − lag) by least squares, for the lag that explains most.
std::optional<Fit> fitNotes(const std::vector<float>& mid,
                            const std::vector<std::vector<float>>& notes,
                            const std::vector<std::int64_t>& onsets)
{
    const std::size_t n = notes.size();
    std::vector<double> gram(n * n, 0.0);
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = i; j < n; ++j) {
            // Σ_u a[u + d] · b[u], b starting d frames after a.
            const bool jLater = onsets[j] >= onsets[i];
            const auto& a = jLater ? notes[i] : notes[j];
            const auto& b = jLater ? notes[j] : notes[i];
            const std::int64_t d = std::abs(onsets[j] - onsets[i]);
            const std::int64_t overlap =
                std::min(std::int64_t(a.size()) - d, std::int64_t(b.size()));
            const double v = overlap > 0 ? dot(a.data() + d, b.data(), std::size_t(overlap)) : 0.0;
            gram[i * n + j] = gram[j * n + i] = v;
        }
    }
    std::optional<Fit> best;
    double bestExplained = -1;
    for (std::int64_t lag = 0; lag <= 192; ++lag) {
        std::vector<double> b(n);
        for (std::size_t i = 0; i < n; ++i) {
            const std::int64_t at = onsets[i] + lag;
            const auto count = std::min<std::int64_t>(std::int64_t(notes[i].size()),
                                                      std::int64_t(mid.size()) - at);
            b[i] = count > 0 ? dot(notes[i].data(), mid.data() + at, std::size_t(count)) : 0.0;
        }
        const auto gains = solve(gram, b);
        if (!gains)
            return std::nullopt;
        double explained = 0;
        for (std::size_t i = 0; i < n; ++i)
            explained += (*gains)[i] * b[i];
        if (explained > bestExplained) {
            bestExplained = explained;
            best = Fit{lag, *gains, 0};
        }
    }
    const auto to =
        std::min(mid.size(), std::size_t(onsets.back() + best->lag) + notes.back().size());
    const auto from = std::min(to, std::size_t(onsets.front() + best->lag));
    const double energy = dot(mid.data() + from, mid.data() + from, to - from);
    if (energy <= 0)
        return std::nullopt;
    best->residualDb = 10 * std::log10(std::max(energy - bestExplained, 1e-12) / energy);
    return best;
}

// Plays from..to through the audio service, one note every gap, and returns where each note
// started in the mixer's output (frames since the device opened).
std::vector<std::int64_t> playGlissando(AudioService& audio, bench::WatchedEngine& engine,
                                        const Options& options)
{
    std::vector<std::int64_t> onsets;
    auto press = Clock::now() + 200ms;
    for (int midi = options.from; midi <= options.to; ++midi, press += options.gapMs * 1ms) {
        std::this_thread::sleep_until(press);
        engine.lastVoice = {};
        audio.play(options.at(midi - options.from), midi);
        const VoiceHandle voice = engine.lastVoice;
        lowestMaster = std::min(lowestMaster, engine.real->masterGain());
        std::optional<std::int64_t> onset;
        while (voice.id != 0 && !onset && Clock::now() - press < 500ms) {
            // The clock and the voice's offset from the same mixed block: the clock did not move.
            const auto clock = engine.real->deviceClockFrames();
            const auto played = engine.real->playedFrames(voice);
            if (!played || !clock)
                break;
            if (*played > 0 && engine.real->deviceClockFrames() == clock)
                onset = *clock - *played;
            else
                std::this_thread::sleep_for(100us);
        }
        if (!onset) {
            std::cerr << "record_glissando: note " << midi << " was never mixed\n";
            return {};
        }
        onsets.push_back(*onset);
    }
    std::this_thread::sleep_for(2s); // the last notes ring out
    return onsets;
}

std::optional<Options> parse(const QStringList& args)
{
    Options options;
    for (const QString& arg : args.mid(1)) {
        bool ok = true;
        if (arg.startsWith(QStringLiteral("--gap-ms=")))
            options.gapMs = arg.mid(9).toInt(&ok);
        else if (arg.startsWith(QStringLiteral("--from=")))
            options.from = arg.mid(7).toInt(&ok);
        else if (arg.startsWith(QStringLiteral("--to=")))
            options.to = arg.mid(5).toInt(&ok);
        else if (arg.startsWith(QStringLiteral("--volume=")))
            options.volume = arg.mid(9).toDouble(&ok);
        else if (arg.startsWith(QStringLiteral("--instrument=")))
            options.instrument = arg.mid(13);
        else if (arg == u"--no-headroom")
            options.headroom = false;
        else if (options.out.isEmpty() && !arg.startsWith(u'-'))
            options.out = arg;
        else
            ok = false;
        if (!ok)
            return std::nullopt;
    }
    if (options.out.isEmpty() || options.gapMs <= 0 || options.from < 21 || options.to > 108 ||
        options.from > options.to || !(options.volume > 0 && options.volume <= 1) ||
        (options.instrument != u"drums" && !instrumentFromName(options.instrument)))
        return std::nullopt;
    return options;
}

std::vector<float> mixDown(const Recording& rec)
{
    const auto channels = std::size_t(rec.channels);
    std::vector<float> mid(rec.samples.size() / channels);
    for (std::size_t f = 0; f < mid.size(); ++f) {
        float sum = 0;
        for (std::size_t c = 0; c < channels; ++c)
            sum += rec.samples[f * channels + c];
        mid[f] = sum / float(channels);
    }
    return mid;
}

// The first note's level while it sounds alone, before any limiter has work to do: the level
// every note was played at.
double soloLevel(const std::vector<float>& mid, const std::vector<float>& note, std::int64_t at,
                 std::int64_t until)
{
    const auto count = std::size_t(
        std::clamp<std::int64_t>(std::min<std::int64_t>(until - at, std::int64_t(mid.size()) - at),
                                 0, std::int64_t(note.size())));
    const double energy = dot(note.data(), note.data(), count);
    return energy > 0 ? dot(note.data(), mid.data() + at, count) / energy : 0.0;
}

// The notes at one level summed with nothing to limit them: what the mixer was given to fit.
double unlimitedPeak(std::size_t length, const std::vector<std::vector<float>>& notes,
                     const std::vector<std::int64_t>& starts, double level)
{
    std::vector<double> sum(length, 0.0);
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const auto at = std::size_t(starts[i]);
        for (std::size_t u = 0; u < notes[i].size() && at + u < length; ++u)
            sum[at + u] += level * notes[i][u];
    }
    double peak = 0;
    for (const double v : sum)
        peak = std::max(peak, std::fabs(v));
    return peak;
}

double dbfs(double value)
{
    return 20 * std::log10(std::max(value, 1e-9));
}

int check(const Options& options, const std::vector<std::int64_t>& onsets)
{
    const auto rec = readRecording(options.out);
    if (!rec || rec->rate != ToneSynth::sampleRate) {
        std::cerr << "record_glissando: " << options.out.toStdString()
                  << " is missing or not a 44.1 kHz float or 16-bit WAV\n";
        return 1;
    }
    float peak = 0;
    std::size_t atFullScale = 0;
    for (const float v : rec->samples) {
        peak = std::max(peak, std::fabs(v));
        atFullScale += std::fabs(v) >= (rec->isFloat ? 1.0f : 32767.0f / 32768.0f);
    }
    const std::vector<float> mid = mixDown(*rec);
    std::vector<std::vector<float>> notes;
    for (int midi = options.from; midi <= options.to; ++midi)
        notes.push_back(noteSamples(options.at(midi - options.from), midi));
    const auto fit = fitNotes(mid, notes, onsets);
    if (!fit) {
        std::cerr << "record_glissando: the notes could not be fitted\n";
        return 1;
    }
    std::vector<std::int64_t> starts;
    for (const auto onset : onsets)
        starts.push_back(onset + fit->lag);
    const double level = soloLevel(mid, notes.front(), starts.front(),
                                   starts.size() > 1 ? starts[1] : starts.front() + 44100);
    int present = 0;
    double lowest = INFINITY, highest = 0;
    for (std::size_t i = 0; i < fit->gains.size(); ++i) {
        const double relative = level > 0 ? fit->gains[i] / level : 0;
        lowest = std::min(lowest, relative);
        highest = std::max(highest, relative);
        // A note not played fits at about 0; the limiter takes a loud run down by a few dB.
        if (relative >= 0.25)
            ++present;
        else
            std::cout << "  note " << options.from + int(i) << " missing (level " << relative
                      << " of the first note's)\n";
    }
    std::cout << "file: " << options.out.toStdString() << ", " << rec->channels << " channels, "
              << (rec->isFloat ? "float" : "16-bit") << ", " << double(mid.size()) / rec->rate
              << " s\n"
              << "peak: " << dbfs(peak) << " dBFS (" << peak
              << "), samples at or over full scale: " << atFullScale << '\n'
              << "notes present: " << present << " of " << fit->gains.size()
              << "; level against the first note alone: " << lowest << " .. " << highest << '\n'
              << "fit: output " << fit->lag << " frames behind the mixer clock, residual "
              << fit->residualDb << " dB; the notes summed with no limit would peak at "
              << dbfs(unlimitedPeak(mid.size(), notes, starts, level)) << " dBFS\n"
              << "master gain: lowest " << lowestMaster << " (" << dbfs(lowestMaster) << " dB)\n";
    return present == int(fit->gains.size()) && atFullScale == 0 ? 0 : 1;
}

// The wave driver, writing to `out`; a user's ALSOFT_CONF is not wanted here.
bool useWaveDriver(const QString& out, QTemporaryFile& config)
{
    if (!config.open())
        return false;
    config.write("[general]\ndrivers = wave\n[wave]\nfile = " + QFile::encodeName(out) + '\n');
    config.flush();
    qputenv("ALSOFT_CONF", QFile::encodeName(config.fileName()));
    qputenv("ALSOFT_DRIVERS", "wave");
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const auto options = parse(QCoreApplication::arguments());
    if (!options) {
        std::cerr << "usage: record_glissando <out.wav> [--gap-ms=N] [--from=MIDI] [--to=MIDI] "
                     "[--volume=0..1] [--instrument=NAME|drums] [--no-headroom]\n";
        return 2;
    }
    QTemporaryFile config;
    if (!useWaveDriver(options->out, config)) {
        std::cerr << "record_glissando: no configuration file for OpenAL Soft\n";
        return 1;
    }
    OpenAlOptions engineOptions;
    engineOptions.headroom = options->headroom;
    auto engine = std::make_shared<bench::WatchedEngine>(engineOptions);
    AudioService audio(engine);
    audio.setEffectsVolume(options->volume);
    bench::runToEnd(audio.init());
    if (!audio.isReady()) {
        std::cerr << "record_glissando: the OpenAL engine did not start\n";
        return 1;
    }
    std::vector<int> midis;
    for (int midi = options->from; midi <= options->to; ++midi) {
        midis.push_back(midi);
        bench::runToEnd(audio.prewarm(options->at(midi - options->from), {midi}));
    }
    const auto onsets = playGlissando(audio, *engine, *options);
    bench::runToEnd(audio.dispose()); // closes the device, which finishes the file
    if (onsets.size() != midis.size())
        return 1;
    std::cout << "played " << midis.size() << " notes, MIDI " << options->from << ".."
              << options->to << " (" << options->instrument.toStdString() << "), one every "
              << options->gapMs << " ms, at effects volume " << audio.effectsVolume()
              << (options->headroom ? "" : ", no headroom") << '\n';
    return check(*options, onsets);
}
