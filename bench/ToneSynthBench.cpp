// Tone synthesis speed: one piano note, the damped-sine recurrence against one sin and exp per
// sample, every instrument, and the prewarm of the piano page's 25 notes (60 to 84).
#include "audio/AudioService.h"
#include "audio/FakeAudioEngine.h"
#include "audio/ToneSynth.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <array>
#include <benchmark/benchmark.h>
#include <vector>

using namespace lunaroo;

namespace {

constexpr std::array<double, 5> kPiano{1.0, 0.45, 0.22, 0.1, 0.05};

void runToEnd(QCoro::Task<> task)
{
    QEventLoop loop;
    bool done = false;
    auto runner = [](QCoro::Task<> t, bool* finished, QEventLoop* l) -> QCoro::Task<> {
        co_await t;
        *finished = true;
        l->quit();
    }(std::move(task), &done, &loop);
    if (!done)
        loop.exec();
}

void notePiano60(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(ToneSynth::note(Instrument::piano, 60));
}
BENCHMARK(notePiano60)->Unit(benchmark::kMicrosecond);

// The same note the plain way: a sin per partial and an exp per sample, then the same encoding.
void notePiano60PlainSin(benchmark::State& state)
{
    const double hz = ToneSynth::midiToHz(60);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            ToneSynth::toWav(ToneSynth::tonalSignalDirect(kPiano, hz, 1.8, 2.6)));
}
BENCHMARK(notePiano60PlainSin)->Unit(benchmark::kMicrosecond);

void tonalSignalRecurrence(benchmark::State& state)
{
    const double hz = ToneSynth::midiToHz(60);
    for (auto _ : state)
        benchmark::DoNotOptimize(ToneSynth::tonalSignal(kPiano, hz, 1.8, 2.6));
    state.SetItemsProcessed(state.iterations() * 79380);
}
BENCHMARK(tonalSignalRecurrence)->Unit(benchmark::kMicrosecond);

void tonalSignalPlainSin(benchmark::State& state)
{
    const double hz = ToneSynth::midiToHz(60);
    for (auto _ : state)
        benchmark::DoNotOptimize(ToneSynth::tonalSignalDirect(kPiano, hz, 1.8, 2.6));
    state.SetItemsProcessed(state.iterations() * 79380);
}
BENCHMARK(tonalSignalPlainSin)->Unit(benchmark::kMicrosecond);

void everyInstrument(benchmark::State& state)
{
    const auto instrument = static_cast<Instrument>(state.range(0));
    state.SetLabel(instrumentName(instrument).toStdString());
    for (auto _ : state)
        benchmark::DoNotOptimize(ToneSynth::note(instrument, 72));
}
BENCHMARK(everyInstrument)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

void synthesizePianoPage(benchmark::State& state)
{
    for (auto _ : state) {
        for (int midi = 60; midi <= 84; ++midi)
            benchmark::DoNotOptimize(ToneSynth::note(Instrument::piano, midi));
    }
}
BENCHMARK(synthesizePianoPage)->Unit(benchmark::kMillisecond);

// Through the service on a silent engine: synthesis, loading and one event-loop turn per note.
void prewarmPianoPage(benchmark::State& state)
{
    std::vector<int> notes;
    for (int midi = 60; midi <= 84; ++midi)
        notes.push_back(midi);
    for (auto _ : state) {
        state.PauseTiming();
        AudioService audio(std::make_shared<FakeAudioEngine>());
        runToEnd(audio.init());
        state.ResumeTiming();
        runToEnd(audio.prewarm(Instrument::piano, notes));
    }
}
BENCHMARK(prewarmPianoPage)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
