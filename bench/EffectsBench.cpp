// One frame of each painted effect at 1280×800, as the painted items do it: clear the image,
// paint the live list, and move the list on by 1/60 s.
#include "ui/BackgroundDecorations.h"
#include "ui/FireworkLayer.h"
#include "ui/PaperBurst.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <random>

using namespace lunaroo;

namespace {

struct Sequence {
    std::mt19937 generator{11};
    double operator()() { return generator() / 4294967296.0; }
};

void clearAndPaint(QImage& image, const std::function<void(QPainter&)>& paint)
{
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paint(painter);
}

// Ten fireworks (the most there can be after two quick celebrations), all bursting.
void BM_FireworksFrame(benchmark::State& state)
{
    Sequence u;
    QList<Firework> fireworks;
    Fireworks::launch(fireworks, 5, u);
    Fireworks::launch(fireworks, 5, u);
    for (Firework& f : fireworks)
        f.age = f.delay + f.rise + 0.3;
    // Argument: the texture's share of the item's size in each direction, in percent.
    const double share = state.range(0) / 100.0;
    QImage image(int(1280 * share), int(800 * share), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        clearAndPaint(image, [&](QPainter& p) {
            p.scale(share, share);
            FireworkLayer::paintFireworks(p, fireworks, QSizeF(1280, 800));
        });
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_FireworksFrame)->Arg(100)->Arg(50)->Unit(benchmark::kMillisecond);

// The paper at its peak: emissions every 0.05 s for the 2 s of a burst, 18 pieces each.
void BM_PaperFrame(benchmark::State& state)
{
    Sequence u;
    const PaperSettings settings;
    QList<PaperPiece> pieces;
    for (int emission = 0; emission < 40; ++emission) {
        Paper::emitAt(pieces, QPointF(640, 0), settings, u, 800.0 / 300);
        for (int frame = 0; frame < 3; ++frame)
            Paper::advance(pieces, 1.0 / 60, settings, 800);
    }
    state.counters["pieces"] = static_cast<double>(pieces.size());
    QImage image(1280, 800, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        Paper::advance(pieces, 1.0 / 60 / 1000, settings, 800);
        clearAndPaint(image, [&](QPainter& p) { PaperBurst::paintPieces(p, pieces, settings); });
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_PaperFrame)->Unit(benchmark::kMillisecond);

void BM_DecorationPoses(benchmark::State& state)
{
    const auto particles = BackgroundDecorations::particlesFor(0, 14);
    double t = 0;
    for (auto _ : state) {
        t = std::fmod(t + 1.0 / 1200, 1.0);
        for (const auto& particle : particles) {
            benchmark::DoNotOptimize(BackgroundDecorations::poseOf(
                particle, DecorationStyle::butterflies, t, 1280, 800));
        }
    }
}
BENCHMARK(BM_DecorationPoses);

} // namespace

BENCHMARK_MAIN();
