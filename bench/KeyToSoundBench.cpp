// Key-to-sound latency on the real OpenAL Soft engine: from a key press posted to a window, through
// the music keyboard item and AudioService::play of a prewarmed piano note, to the first block the
// mixer mixes with that note; plus the output buffering OpenAL Soft is asked for (period ×
// periods), which a sound card adds before the speaker. The output driver comes from the
// environment: tools/bench/key-to-sound.sh runs it on the "wave" and "null" drivers.
//
//   key_to_sound_bench [--refresh-hz=N] [--periods=N] [benchmark flags]
//
// Without the two flags the engine runs with the app's OpenAlOptions.
#include "WatchedEngine.h"
#include "audio/AudioService.h"
#include "music/KeyboardMapping.h"
#include "ui/MusicKeys.h"
#include "ui/ShortcutKeys.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QQuickWindow>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <cstring>
#include <iostream>
#include <random>
#include <thread>
#include <vector>

using namespace lunaroo;
using bench::runToEnd;
using bench::WatchedEngine;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

namespace {

// What the piano plays from with its computer keys at start.
constexpr int kBase = 60;

// How far the mixer falls behind a steady clock. The wave and null drivers mix on a timer, not
// on a sound card's demand; a card with the same buffering would have run dry whenever the
// mixer was later than everything buffered.
class MixerWatch {
public:
    MixerWatch(const OpenAlEngine& engine, int rate) : engine_(engine), rate_(rate) {}

    void sample()
    {
        const auto clock = engine_.deviceClockFrames();
        if (!clock)
            return;
        const auto wallNs = std::chrono::nanoseconds(Clock::now() - start_).count();
        lags_.push_back(wallNs * rate_ / 1'000'000'000 - *clock);
    }

    struct Summary {
        int underruns = 0;
        double maxLateMs = 0;
    };
    // The smallest lag is the mixer just after a mix; lateness is measured from there.
    Summary summary(std::int64_t bufferFrames) const
    {
        Summary s;
        if (lags_.empty())
            return s;
        const std::int64_t base = *std::min_element(lags_.begin(), lags_.end());
        bool under = false;
        for (const std::int64_t lag : lags_) {
            const std::int64_t late = lag - base;
            s.maxLateMs = std::max(s.maxLateMs, 1000.0 * static_cast<double>(late) / rate_);
            if (late > bufferFrames && !under)
                ++s.underruns;
            under = late > bufferFrames;
        }
        return s;
    }

private:
    const OpenAlEngine& engine_;
    int rate_;
    Clock::time_point start_ = Clock::now();
    std::vector<std::int64_t> lags_;
};

struct KeyCode {
    quint32 scanCode; // XKB keycode: evdev + 8
    PhysicalKey key;
};

// Every key of the music keyboard, by the native code the X server reports for it.
std::vector<KeyCode> musicKeys()
{
    std::vector<KeyCode> keys;
    for (quint32 code = 8; code < 256; ++code) {
        const auto key = ShortcutKeys::fromNativeCode(KeyPlatform::evdev, code);
        if (key && keyboard::midiFor(*key, kBase))
            keys.push_back({code, *key});
    }
    return keys;
}

struct Rig {
    OpenAlOptions options;
    std::shared_ptr<WatchedEngine> engine;
    std::unique_ptr<AudioService> audio;
    std::unique_ptr<QQuickWindow> window;
    MusicKeys* keys = nullptr;
    std::vector<KeyCode> codes;
    QString driver;
};
Rig* rig = nullptr;

// Opens the engine, prewarms the notes the keys reach and shows a window whose focused item is
// the music keyboard, as on the piano screen. Empty on success, else why not.
std::string setUp(Rig& r)
{
    r.engine = std::make_shared<WatchedEngine>(r.options);
    r.audio = std::make_unique<AudioService>(r.engine);
    runToEnd(r.audio->init());
    if (!r.audio->isReady())
        return "the OpenAL engine did not start (see the log above)";
    // OpenAL Soft 1.19 names every default device alike; the driver is what the run chose.
    r.driver = qEnvironmentVariableIsEmpty("ALSOFT_DRIVERS")
                   ? QStringLiteral("default driver")
                   : qEnvironmentVariable("ALSOFT_DRIVERS") + QStringLiteral(" driver");
    r.codes = musicKeys();
    std::vector<int> notes;
    for (const auto& code : r.codes)
        notes.push_back(*keyboard::midiFor(code.key, kBase));
    std::sort(notes.begin(), notes.end());
    notes.erase(std::unique(notes.begin(), notes.end()), notes.end());
    runToEnd(r.audio->prewarm(Instrument::piano, notes));
    for (const int midi : notes) {
        if (!r.audio->isLoaded(Instrument::piano, midi))
            return "note " + std::to_string(midi) + " was not prewarmed";
    }

    r.window = std::make_unique<QQuickWindow>();
    r.window->resize(320, 200);
    r.keys = new MusicKeys(r.window->contentItem());
    r.keys->setSize(QSizeF(320, 200));
    // What the piano page does with a note key: PianoController::playKey.
    QObject::connect(r.keys, &MusicKeys::notePressed, r.keys, [&r](int key) {
        const auto midi = keyboard::midiFor(static_cast<PhysicalKey>(key), kBase);
        if (midi)
            r.audio->play(Instrument::piano, std::clamp(*midi, 36, 96));
    });
    r.window->show();
    r.window->requestActivate();
    const auto limit = Clock::now() + 3s;
    while (Clock::now() < limit && r.window->activeFocusItem() != r.keys) {
        r.keys->forceActiveFocus();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    if (r.window->activeFocusItem() != r.keys)
        return "the music keyboard did not get the focus";
    return {};
}

void postKey(QWindow* window, QEvent::Type type, const KeyCode& code)
{
    QCoreApplication::postEvent(
        window, new QKeyEvent(type, Qt::Key_unknown, Qt::NoModifier, code.scanCode, 0, 0));
}

double percentile(std::vector<double> values, double p)
{
    std::sort(values.begin(), values.end());
    const auto at = static_cast<std::size_t>(std::ceil(p * static_cast<double>(values.size())));
    return values[std::clamp<std::size_t>(at, 1, values.size()) - 1];
}

void keyToSound(benchmark::State& state)
{
    Rig& r = *rig;
    OpenAlEngine& engine = *r.engine->real;
    const auto figures = engine.figures();
    const std::int64_t bufferFrames = std::int64_t(figures.periodFrames) * r.options.periods;
    MixerWatch watch(engine, figures.frequency);
    std::mt19937 random(2024);
    std::uniform_int_distribution<int> gapMs(15, 45);
    std::vector<double> keyToMixMs, handlerUs;
    const int loadsBefore = r.engine->loads;
    std::size_t next = 0;

    for (auto _ : state) {
        const KeyCode& code = r.codes[next++ % r.codes.size()];
        r.engine->lastVoice = {};
        const auto pressed = Clock::now();
        postKey(r.window.get(), QEvent::KeyPress, code);
        while (r.engine->lastVoice.id == 0 && Clock::now() - pressed < 200ms)
            QCoreApplication::processEvents();
        const auto handled = Clock::now();
        const VoiceHandle voice = r.engine->lastVoice;
        if (voice.id == 0) {
            state.SkipWithError("the key press played nothing");
            break;
        }
        std::optional<std::int64_t> played;
        while ((played = engine.playedFrames(voice)) && *played == 0 &&
               Clock::now() - handled < 200ms) {
            watch.sample();
            std::this_thread::sleep_for(20us);
        }
        const auto mixed = Clock::now();
        if (!played || *played == 0) {
            state.SkipWithError("the note was never mixed");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(mixed - pressed).count());
        keyToMixMs.push_back(std::chrono::duration<double, std::milli>(mixed - pressed).count());
        handlerUs.push_back(std::chrono::duration<double, std::micro>(handled - pressed).count());

        postKey(r.window.get(), QEvent::KeyRelease, code);
        QCoreApplication::processEvents();
        // The next press lands anywhere in the mixer's period.
        const auto until = Clock::now() + std::chrono::milliseconds(gapMs(random));
        while (Clock::now() < until) {
            watch.sample();
            std::this_thread::sleep_for(1ms);
        }
    }
    if (r.engine->loads != loadsBefore)
        state.SkipWithError("a prewarmed note was synthesized and loaded during play");
    if (keyToMixMs.empty())
        return;

    const double rate = figures.frequency;
    const double bufferMs = 1000.0 * static_cast<double>(bufferFrames) / rate;
    const auto mixer = watch.summary(bufferFrames);
    auto& c = state.counters;
    c["key_to_mix_median_ms"] = percentile(keyToMixMs, 0.5);
    c["key_to_mix_p99_ms"] = percentile(keyToMixMs, 0.99);
    c["handler_max_us"] = percentile(handlerUs, 1.0);
    c["period_frames"] = figures.periodFrames;
    c["periods"] = r.options.periods;
    c["buffer_ms"] = bufferMs;
    c["device_latency_ms"] =
        1000.0 * static_cast<double>(figures.outputLatencyFrames.value_or(0)) / rate;
    c["total_median_ms"] = percentile(keyToMixMs, 0.5) + bufferMs;
    c["total_p99_ms"] = percentile(keyToMixMs, 0.99) + bufferMs;
    c["underruns"] = mixer.underruns;
    c["mixer_late_max_ms"] = mixer.maxLateMs;
    c["loads_during_play"] = r.engine->loads - loadsBefore;
    state.SetLabel(r.driver.toStdString());
}
BENCHMARK(keyToSound)->Iterations(300)->UseManualTime()->Unit(benchmark::kMillisecond);

// --refresh-hz=N and --periods=N, taken out of argv.
OpenAlOptions takeOptions(int& argc, char** argv)
{
    OpenAlOptions options;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        if (std::strncmp(arg, "--refresh-hz=", 13) == 0)
            options.refreshHz = std::atoi(arg + 13);
        else if (std::strncmp(arg, "--periods=", 10) == 0)
            options.periods = std::atoi(arg + 10);
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    return options;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    benchmark::Initialize(&argc, argv);
    Rig r;
    r.options = takeOptions(argc, argv);
    if (r.options.refreshHz <= 0 || r.options.periods <= 0) {
        std::cerr << "key_to_sound_bench: --refresh-hz and --periods take positive numbers\n";
        return 2;
    }
    QGuiApplication app(argc, argv);
    if (const std::string error = setUp(r); !error.empty()) {
        std::cerr << "key_to_sound_bench: " << error << '\n';
        return 1;
    }
    std::cout << "driver: " << r.driver.toStdString() << ", asked for refresh "
              << r.options.refreshHz << " Hz × " << r.options.periods << " periods; granted "
              << r.engine->real->figures().periodFrames << "-frame periods\n";
    rig = &r;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    rig = nullptr;
    runToEnd(r.audio->dispose());
    return 0;
}
