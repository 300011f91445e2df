// The voices Qt lists through speech-dispatcher on Debian 12 with every voice module Debian
// ships installed (espeak-ng, espeak, festival with its HTS and diphone voices and a running
// festival server, flite), in Qt's order, for the app's languages: the base voices and the
// first espeak-ng variants of a locale. Read off a real machine.
#pragma once

#include "audio/TtsEngine.h"

#include <QList>
#include <ostream>

namespace lunaroo::test {

inline QList<TtsVoice> debian12Voices()
{
    const auto v = [](const char* locale, const char* name, const char* module) {
        return TtsVoice{QString::fromUtf8(name), QString::fromUtf8(locale),
                        QString::fromUtf8(module)};
    };
    return {
        v("en-SC", "en-scottish", "espeak"),
        v("pt-PT", "portugal", "espeak"),
        v("es-419", "Spanish (Latin America)", "espeak-ng"),
        v("es-ES", "Spanish (Spain)", "espeak-ng"),
        v("es-ES", "spanish", "espeak"),
        v("es-ES", "spanish-latin-am", "espeak"),
        v("en-US", "cmu_us_slt_arctic_hts", "festival"),
        v("en-US", "kal_diphone", "festival"),
        v("en-US", "kal16", "flite"),
        v("en-US", "English (Caribbean)", "espeak-ng"),
        v("en-US", "English (America)", "espeak-ng"),
        v("en-US", "English (America, New York City)", "espeak-ng"),
        v("en-US", "default", "espeak"),
        v("en-US", "english-north", "espeak"),
        v("en-US", "english_rp", "espeak"),
        v("en-US", "english_wmids", "espeak"),
        v("en-US", "english-us", "espeak"),
        v("en-US", "en-westindies", "espeak"),
        v("pt-BR", "Portuguese (Portugal)", "espeak-ng"),
        v("pt-BR", "Portuguese (Brazil)", "espeak-ng"),
        v("pt-BR", "brazil", "espeak"),
        v("en-GB", "English (Great Britain)", "espeak-ng"),
        v("en-GB", "English (Scotland)", "espeak-ng"),
        v("en-GB", "English (Lancaster)", "espeak-ng"),
        v("en-GB", "English (West Midlands)", "espeak-ng"),
        v("en-GB", "English (Received Pronunciation)", "espeak-ng"),
        v("en-GB", "english", "espeak"),
        v("it-IT", "pc_diphone", "festival"),
        v("it-IT", "lp_diphone", "festival"),
        v("it-IT", "Italian", "espeak-ng"),
        v("it-IT", "italian", "espeak"),
        v("it-IT", "Italian+Adam", "espeak-ng"),
        v("pt-BR", "Portuguese (Brazil)+Adam", "espeak-ng"),
        v("es-419", "Spanish (Latin America)+Adam", "espeak-ng"),
    };
}

// The same machine with only the packages the app depends on (espeak-ng's module).
inline QList<TtsVoice> debian12EspeakNgVoices()
{
    QList<TtsVoice> only;
    for (const TtsVoice& voice : debian12Voices()) {
        if (voice.module == QLatin1String("espeak-ng"))
            only.append(voice);
    }
    return only;
}

} // namespace lunaroo::test

namespace lunaroo {
// For the test's messages.
inline void PrintTo(const TtsVoice& voice, std::ostream* out)
{
    *out << '{' << voice.name.toStdString() << ", " << voice.locale.toStdString() << ", "
         << voice.module.toStdString() << '}';
}
} // namespace lunaroo
