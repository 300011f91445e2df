/*
 * Converts instruments to their text names and back, with the switch as the one source of both
 * directions.
 */
#include "Instrument.h"

namespace lunaroo {

QString instrumentName(Instrument instrument)
{
    switch (instrument) {
    case Instrument::piano:
        return QStringLiteral("piano");
    case Instrument::xylophone:
        return QStringLiteral("xylophone");
    case Instrument::kick:
        return QStringLiteral("kick");
    case Instrument::snare:
        return QStringLiteral("snare");
    case Instrument::clap:
        return QStringLiteral("clap");
    case Instrument::bell:
        return QStringLiteral("bell");
    }
    return {};
}

std::optional<Instrument> instrumentFromName(const QString& name)
{
    // Compares with each instrument's own name, so matching is exact and case-sensitive; an
    // unknown name yields nullopt.
    for (const auto instrument : allInstruments) {
        if (instrumentName(instrument) == name)
            return instrument;
    }
    return std::nullopt;
}

} // namespace lunaroo
