// Synthesizes every instrument sound at run time as a mono 16-bit 44.1 kHz WAV file in memory.
// Pure functions: the same arguments always give the same bytes.
#pragma once

#include "audio/Instrument.h"

#include <QByteArray>
#include <span>
#include <vector>

namespace lunaroo {

class ToneSynth {
public:
    static constexpr int sampleRate = 44100;

    static QByteArray note(Instrument instrument, int midi);
    static double midiToHz(int midi);

    // Additive tone: partials k = 1, 2, ... at k × hz with the given amplitudes, a 4 ms linear
    // attack and an exponential decay (per second).
    static QByteArray tonal(std::span<const double> partials, double hz, double seconds,
                            double decay);
    static QByteArray kick();
    static QByteArray snare();
    static QByteArray clap();

    // Normalizes the loudest sample to 0.82 of full scale and encodes the file.
    static QByteArray toWav(std::span<const double> samples);

    // The float signal of `tonal`, made by a damped-sine recurrence per partial.
    static std::vector<double> tonalSignal(std::span<const double> partials, double hz,
                                           double seconds, double decay);
    // The same signal from its definition, one sin and one exp per sample: the reference the
    // recurrence is checked and measured against.
    static std::vector<double> tonalSignalDirect(std::span<const double> partials, double hz,
                                                 double seconds, double decay);
};

} // namespace lunaroo
