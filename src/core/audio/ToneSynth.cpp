#include "ToneSynth.h"

#include "audio/WavFile.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>

namespace lunaroo {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kRate = ToneSynth::sampleRate;
constexpr double kAttackSeconds = 0.004;
constexpr int kMaxPartials = 8;

constexpr std::array<double, 5> kPianoPartials{1.0, 0.45, 0.22, 0.1, 0.05};
constexpr std::array<double, 5> kXylophonePartials{1.0, 0.0, 0.35, 0.0, 0.12};
constexpr std::array<double, 5> kBellPartials{1.0, 0.0, 0.4, 0.0, 0.25};

std::size_t sampleCount(double seconds)
{
    return static_cast<std::size_t>(std::max(0L, std::lround(seconds * kRate)));
}

double attackAt(double t)
{
    return t < kAttackSeconds ? t / kAttackSeconds : 1.0;
}

// Uniform in [-1, 1) from 53 random bits, the same on every platform.
double uniformSigned(std::mt19937_64& generator)
{
    const double u = static_cast<double>(generator() >> 11) * 0x1.0p-53;
    return 2.0 * u - 1.0;
}

// z[i] = r^i sin(i w) for each partial, through z[i+1] = 2 r cos(w) z[i] - r^2 z[i-1]: two
// multiplications per partial and sample instead of a sin and an exp. K is fixed at compile time
// so that the partials stay in registers and their chains run side by side.
template <int K>
void dampedSines(double* out, std::size_t n, const double* amplitude, const double* omega, double r)
{
    double c[K], previous[K], current[K];
    const double r2 = r * r;
    for (int k = 0; k < K; ++k) {
        c[k] = 2.0 * r * std::cos(omega[k]);
        previous[k] = 0.0;                                  // i = 0
        current[k] = amplitude[k] * r * std::sin(omega[k]); // i = 1
    }
    if (n > 0)
        out[0] = 0.0;
    for (std::size_t i = 1; i < n; ++i) {
        double sum = 0.0;
        for (int k = 0; k < K; ++k) {
            sum += current[k];
            const double next = c[k] * current[k] - r2 * previous[k];
            previous[k] = current[k];
            current[k] = next;
        }
        out[i] = sum;
    }
}

} // namespace

double ToneSynth::midiToHz(int midi)
{
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

QByteArray ToneSynth::note(Instrument instrument, int midi)
{
    switch (instrument) {
    case Instrument::piano:
        return tonal(kPianoPartials, midiToHz(midi), 1.8, 2.6);
    case Instrument::xylophone:
        return tonal(kXylophonePartials, midiToHz(midi), 0.9, 6.5);
    case Instrument::kick:
        return kick();
    case Instrument::snare:
        return snare();
    case Instrument::clap:
        return clap();
    case Instrument::bell:
        return tonal(kBellPartials, 2.0 * midiToHz(midi), 1.6, 3.2);
    }
    return toWav({});
}

QByteArray ToneSynth::tonal(std::span<const double> partials, double hz, double seconds,
                            double decay)
{
    return toWav(tonalSignal(partials, hz, seconds, decay));
}

std::vector<double> ToneSynth::tonalSignal(std::span<const double> partials, double hz,
                                           double seconds, double decay)
{
    const std::size_t n = sampleCount(seconds);
    std::vector<double> out(n, 0.0);

    std::array<double, kMaxPartials> amplitude{}, omega{};
    int active = 0;
    for (std::size_t k = 0; k < partials.size(); ++k) {
        if (partials[k] == 0.0)
            continue;
        if (active == kMaxPartials)
            return tonalSignalDirect(partials, hz, seconds, decay);
        amplitude[active] = partials[k];
        omega[active] = kTwoPi * hz * static_cast<double>(k + 1) / kRate;
        ++active;
    }
    const double r = std::exp(-decay / kRate);
    switch (active) {
    case 0:
        break;
    case 1:
        dampedSines<1>(out.data(), n, amplitude.data(), omega.data(), r);
        break;
    case 2:
        dampedSines<2>(out.data(), n, amplitude.data(), omega.data(), r);
        break;
    case 3:
        dampedSines<3>(out.data(), n, amplitude.data(), omega.data(), r);
        break;
    case 4:
        dampedSines<4>(out.data(), n, amplitude.data(), omega.data(), r);
        break;
    case 5:
        dampedSines<5>(out.data(), n, amplitude.data(), omega.data(), r);
        break;
    case 6:
        dampedSines<6>(out.data(), n, amplitude.data(), omega.data(), r);
        break;
    case 7:
        dampedSines<7>(out.data(), n, amplitude.data(), omega.data(), r);
        break;
    default:
        dampedSines<8>(out.data(), n, amplitude.data(), omega.data(), r);
        break;
    }
    // The attack touches only the first 4 ms.
    for (std::size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kRate;
        if (t >= kAttackSeconds)
            break;
        out[i] *= attackAt(t);
    }
    return out;
}

std::vector<double> ToneSynth::tonalSignalDirect(std::span<const double> partials, double hz,
                                                 double seconds, double decay)
{
    const std::size_t n = sampleCount(seconds);
    std::vector<double> out(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kRate;
        double s = 0.0;
        for (std::size_t k = 0; k < partials.size(); ++k) {
            if (partials[k] == 0.0)
                continue;
            s += partials[k] * std::sin(kTwoPi * hz * static_cast<double>(k + 1) * t);
        }
        out[i] = s * std::exp(-decay * t) * attackAt(t);
    }
    return out;
}

QByteArray ToneSynth::kick()
{
    constexpr std::size_t n = 17640;
    std::vector<double> out(n);
    double phase = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double hz = 45.0 + 95.0 * std::exp(-28.0 * t);
        phase += kTwoPi * hz / kRate;
        out[i] = std::sin(phase) * std::exp(-9.0 * t);
    }
    return toWav(out);
}

QByteArray ToneSynth::snare()
{
    constexpr std::size_t n = 11466;
    std::vector<double> out(n);
    std::mt19937_64 generator(7);
    double state = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const double r = uniformSigned(generator);
        const double t = static_cast<double>(i) / kRate;
        state += (r - state) * 0.35;
        out[i] = (0.9 * std::sin(kTwoPi * 190.0 * t) + 0.45 * std::sin(kTwoPi * 285.0 * t)) *
                     std::exp(-16.0 * t) +
                 0.7 * state * std::exp(-26.0 * t);
    }
    return toWav(out);
}

QByteArray ToneSynth::clap()
{
    constexpr std::size_t n = 14994;
    constexpr double onsets[] = {0.0, 0.011, 0.023, 0.036};
    constexpr double w2 = 0.03978676503336601;      // (2π × 1400 / 44100)²
    constexpr double damping = 0.04388256405014314; // 0.22 × 2π × 1400 / 44100
    std::vector<double> out(n);
    std::mt19937_64 generator(11);
    double previousNoise = 0.0, highPass = 0.0, velocity = 0.0, position = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kRate;
        double bursts = 0.0;
        for (const double onset : onsets) {
            if (onset <= t)
                bursts += std::exp(-90.0 * (t - onset));
        }
        const double envelope = std::min(bursts, 1.4) + 0.28 * std::exp(-9.0 * t);
        const double r = uniformSigned(generator);
        highPass = 0.92 * (highPass + r - previousNoise);
        velocity += (highPass - position) * w2 - velocity * damping;
        position += velocity;
        out[i] = (0.5 * highPass + 0.5 * position) * envelope;
        previousNoise = r;
    }
    return toWav(out);
}

QByteArray ToneSynth::toWav(std::span<const double> samples)
{
    double peak = 0.0;
    for (const double s : samples)
        peak = std::max(peak, std::abs(s));
    const double gain = peak > 0.0 ? 0.82 / peak : 0.0;

    const auto n = samples.size();
    QByteArray wav(static_cast<qsizetype>(kWavHeaderSize + 2 * n), Qt::Uninitialized);
    char* out = wav.data();
    writeWavHeader(out, sampleRate, static_cast<std::uint32_t>(2 * n));
    out += kWavHeaderSize;
    for (std::size_t i = 0; i < n; ++i) {
        const double scaled = std::round(samples[i] * gain * 32767.0);
        const auto value = static_cast<std::int16_t>(std::clamp(scaled, -32768.0, 32767.0));
        const auto bits = static_cast<std::uint16_t>(value);
        out[2 * i] = static_cast<char>(bits & 0xff);
        out[2 * i + 1] = static_cast<char>(bits >> 8);
    }
    return wav;
}

} // namespace lunaroo
