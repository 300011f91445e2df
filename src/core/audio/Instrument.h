// The instruments the tone synthesizer can play; the value names also build sound keys.
#pragma once

#include <QString>
#include <optional>

namespace lunaroo {

enum class Instrument { piano, xylophone, kick, snare, clap, bell };

inline constexpr Instrument allInstruments[] = {
    Instrument::piano, Instrument::xylophone, Instrument::kick,
    Instrument::snare, Instrument::clap,      Instrument::bell,
};

QString instrumentName(Instrument instrument);
std::optional<Instrument> instrumentFromName(const QString& name);

} // namespace lunaroo
