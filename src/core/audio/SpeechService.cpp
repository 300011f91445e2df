#include "SpeechService.h"

#include "audio/BoundedWait.h"
#include "audio/PreciseSleep.h"

#include <QDebug>
#include <QPointer>
#include <algorithm>
#include <cmath>
#include <qcoro/qcorotimer.h>

namespace lunaroo {

namespace {
const QString kNativeCode = QStringLiteral("it");
const QString kNativeLocale = QStringLiteral("it-IT");
constexpr std::chrono::milliseconds kPauseBetweenLanguages{250};
// Generous for a slow child-friendly voice: the server's start-up, then about 8 characters a
// second.
constexpr std::chrono::milliseconds kUtteranceLead{2000};
constexpr std::chrono::milliseconds kPerCharacter{125};

QString describe(const std::exception& e)
{
    return QString::fromUtf8(e.what());
}

// One utterance as it runs on: whether it began to sound, whether it is over. Read by polling:
// a signal that fires twice (begun, then over) would resume a wait that has already moved on.
struct Utterance {
    bool started = false;
    bool finished = false;
    std::exception_ptr error;
};
constexpr std::chrono::milliseconds kPoll{10};

QCoro::Task<> runUtterance(QCoro::Task<> task, std::shared_ptr<Utterance> utterance)
{
    try {
        co_await task;
    } catch (...) {
        utterance->error = std::current_exception();
    }
    utterance->finished = true;
}

QString quoted(const QString& text)
{
    return u'"' + text + u'"';
}
} // namespace

QStringList SpeechService::voiceLanguages()
{
    QStringList languages{kNativeCode};
    for (const TargetLanguage language : allTargetLanguages) {
        const QString code = localeCode(language).section(u'-', 0, 0);
        if (!languages.contains(code))
            languages.append(code);
    }
    return languages;
}

std::chrono::milliseconds SpeechService::utteranceBound(const QString& text,
                                                        std::chrono::milliseconds cap)
{
    const auto length = static_cast<long>(text.trimmed().size());
    return std::min(cap, kUtteranceLead + kPerCharacter * length);
}

SpeechService::SpeechService(std::shared_ptr<TtsEngine> engine, VoicePlayer voicePlayer,
                             std::chrono::milliseconds bound, QObject* parent)
    : QObject(parent), engine_(std::move(engine)), voicePlayer_(std::move(voicePlayer)),
      bound_(bound)
{}

void SpeechService::setVolume(double volume)
{
    volume_ = std::isnan(volume) ? 0.0 : std::clamp(volume, 0.0, 1.0);
}

QCoro::Task<> SpeechService::say(QString text, QString locale)
{
    ++requests_;
    co_await speak(std::move(text), std::move(locale));
}

QCoro::Task<> SpeechService::speak(QString text, QString locale)
{
    if (text.trimmed().isEmpty())
        co_return;
    QPointer<SpeechService> self(this);
    const quint64 ticket = ++arrivals_;
    const auto resolved = co_await resolveLocale(locale);
    if (!self)
        co_return;
    if (!resolved) {
        qWarning().noquote() << QStringLiteral("SpeechService: nessuna voce per ") + locale +
                                    QStringLiteral(", non pronuncio \"") + text + u'"';
        co_return;
    }
    if (ticket < newestStarted_)
        co_return; // a newer request is already speaking
    newestStarted_ = ticket;

    const auto voice = co_await voiceFor(locale);
    if (!self)
        co_return;

    const quint64 mine = ++generation_;
    auto engine = engine_;
    try {
        co_await engine->stop(); // cuts off an utterance still running
        if (!self)
            co_return;
        if (voice && !voice->name.isEmpty()) {
            if (currentVoice_ != *voice) {
                co_await engine->setVoice(*voice);
                if (!self)
                    co_return;
                currentVoice_ = *voice;
                currentLanguage_.reset();
            }
        } else if (currentLanguage_ != *resolved) {
            co_await engine->setLanguage(*resolved);
            if (!self)
                co_return;
            currentLanguage_ = *resolved;
            currentVoice_.reset();
        }
        co_await engine->setVolume(volume_);
        co_await engine->setRate(speechRate);
        co_await engine->setPitch(speechPitch);
        if (!self || generation_ != mine)
            co_return; // a newer request or a stop came in meanwhile

        const Outcome outcome = co_await speakBounded(text);
        // Cut off by a newer request or a stop: that one speaks, and says how it went.
        if (!self || generation_ != mine)
            co_return;
        if (outcome == Outcome::heard) {
            // The module speaks: what failed in it before was the server, not the module.
            if (voice)
                failedModules_.removeAll(voice->module);
            setAnswering(true);
            co_return;
        }
        co_await engine->stop();
        if (!self)
            co_return;
        qWarning().noquote() << (outcome == Outcome::neverStarted
                                     ? QStringLiteral("SpeechService: la voce non parte, "
                                                      "parola lasciata (%1)")
                                     : QStringLiteral("SpeechService: la voce non finisce, "
                                                      "parola lasciata (%1)"))
                                    .arg(quoted(text));
        if (outcome == Outcome::neverStarted && voice && !voice->module.isEmpty() &&
            !failedModules_.contains(voice->module)) {
            // A module whose own server is not there (festival) lists voices that never
            // speak: the next word tries the voices of another module.
            failedModules_.append(voice->module);
            qWarning().noquote()
                << QStringLiteral("SpeechService: modulo %1 senza risposta (voce %2), provo un "
                                  "altro modulo")
                       .arg(voice->module, voice->name);
        }
        setAnswering(false);
    } catch (const std::exception& e) {
        qWarning().noquote()
            << QStringLiteral("SpeechService: TTS non disponibile (%1)").arg(describe(e));
        // The engine may come back as a new one (a restarted speech server), with its own
        // language: it is set again before the next utterance.
        if (self) {
            currentLanguage_.reset();
            currentVoice_.reset();
            setAnswering(false);
        }
    }
}

QCoro::Task<SpeechService::Outcome> SpeechService::speakBounded(QString text)
{
    auto utterance = std::make_shared<Utterance>();
    auto engine = engine_;
    runUtterance(engine->speakWithStart(text, [utterance] { utterance->started = true; }),
                 utterance);
    const auto startLimit = std::min(answering_ ? startBound : silentStartBound, bound_);
    const QDeadlineTimer startBy(startLimit);
    while (!utterance->started && !utterance->finished && !startBy.hasExpired() &&
           !detail::waitsClosed())
        co_await QCoro::sleepFor(kPoll);
    if (!utterance->started && !utterance->finished)
        co_return Outcome::neverStarted;
    const QDeadlineTimer endBy(utteranceBound(text, bound_));
    while (!utterance->finished && !endBy.hasExpired() && !detail::waitsClosed())
        co_await QCoro::sleepFor(kPoll);
    if (!utterance->finished)
        co_return Outcome::neverEnded;
    if (utterance->error)
        std::rethrow_exception(utterance->error);
    co_return Outcome::heard;
}

void SpeechService::setAnswering(bool answering)
{
    if (answering == answering_)
        return;
    answering_ = answering;
    Q_EMIT answeringChanged();
}

QCoro::Task<> SpeechService::sayItem(Item item, WordsMode mode, TargetLanguage targetLanguage)
{
    QPointer<SpeechService> self(this);
    const quint64 request = ++requests_;
    const QString targetCode = localeCode(targetLanguage);
    // The spoken forms, not the shown words: some spellings the voices misread.
    const auto nativeWord = item.spokenFor(kNativeCode);
    auto targetWord = item.spokenFor(targetCode);
    if (!targetWord)
        targetWord = item.spokenFor(fallbackWordCode(targetLanguage));

    switch (mode) {
    case WordsMode::native:
        co_await sayWord(item, nativeWord, kNativeCode, kNativeLocale);
        break;
    case WordsMode::target:
        co_await sayWord(item, targetWord, targetCode, targetCode);
        break;
    case WordsMode::both:
        co_await sayWord(item, nativeWord, kNativeCode, kNativeLocale);
        // A newer request or a stop (the child tapped on, or left) drops the second word.
        if (!self || !targetWord || requests_ != request)
            co_return;
        co_await sleepPrecisely(kPauseBetweenLanguages);
        if (!self || requests_ != request)
            co_return;
        co_await sayWord(item, targetWord, targetCode, targetCode);
        break;
    }
}

QCoro::Task<> SpeechService::sayItemIn(Item item, QString code)
{
    ++requests_;
    const auto word = item.spokenFor(code);
    co_await sayWord(std::move(item), word, code, code);
}

QCoro::Task<> SpeechService::sayWord(Item item, std::optional<QString> word, QString code,
                                     QString locale)
{
    if (!word)
        co_return;
    QPointer<SpeechService> self(this);
    if (const auto recording = item.audioFor(code)) {
        bool played = false;
        if (voicePlayer_) {
            try {
                co_await voicePlayer_(*recording);
                played = true;
            } catch (const std::exception&) {
                // Falls back to the synthetic voice below.
            }
        }
        if (!self || played)
            co_return;
        qWarning().noquote() << QStringLiteral(
                                    "SpeechService: audio registrato mancante (%1), uso il TTS")
                                    .arg(*recording);
    }
    co_await speak(*word, locale);
}

namespace {

// Spanish as spoken in the Americas: "es-419" and its countries.
bool latinAmerican(const QString& region)
{
    static const QStringList regions{
        QStringLiteral("419"), QStringLiteral("mx"), QStringLiteral("us"), QStringLiteral("ar"),
        QStringLiteral("co"),  QStringLiteral("cl"), QStringLiteral("pe"), QStringLiteral("ve"),
        QStringLiteral("ec"),  QStringLiteral("gt"), QStringLiteral("cu"), QStringLiteral("bo"),
        QStringLiteral("do"),  QStringLiteral("hn"), QStringLiteral("py"), QStringLiteral("sv"),
        QStringLiteral("ni"),  QStringLiteral("cr"), QStringLiteral("pa"), QStringLiteral("uy"),
        QStringLiteral("pr")};
    return regions.contains(region);
}

} // namespace

int SpeechService::localeFit(const QString& requested, const QString& installed)
{
    const auto parts = [](const QString& name) {
        const QString normal = name.toLower().replace(u'_', u'-');
        return std::pair{normal.section(u'-', 0, 0), normal.section(u'-', 1, 1)};
    };
    const auto [language, region] = parts(requested);
    const auto [voiceLanguage, voiceRegion] = parts(installed);
    if (language != voiceLanguage)
        return 0;
    if (region == voiceRegion)
        return 4;
    if (language == u"es" && latinAmerican(region) && latinAmerican(voiceRegion))
        return 3;
    return voiceRegion.isEmpty() ? 2 : 1;
}

QCoro::Task<std::optional<QString>> SpeechService::resolveLocale(QString locale)
{
    if (const auto found = resolved_.constFind(locale); found != resolved_.constEnd())
        co_return *found;
    QPointer<SpeechService> self(this);
    const QStringList installed = co_await installedLocales();
    if (!self)
        co_return std::nullopt;
    if (const auto found = resolved_.constFind(locale); found != resolved_.constEnd())
        co_return *found; // resolved by a concurrent request meanwhile

    std::optional<QString> result;
    const QString lower = locale.toLower();
    if (!installed_) {
        // Without a voice list speech is attempted anyway, and the list is asked for again.
        co_return locale;
    }
    if (installed.isEmpty() || installed.contains(lower)) {
        result = locale;
    } else {
        int best = 0;
        for (const QString& voice : installed) {
            if (const int fit = localeFit(lower, voice); fit > best) {
                best = fit;
                result = voice;
            }
        }
    }
    resolved_.insert(locale, result);
    co_return result;
}

QCoro::Task<QStringList> SpeechService::installedLocales()
{
    // QCoro 0.8 moves from a non-const lvalue given to co_return: return copies of members.
    if (installed_)
        co_return std::as_const(*installed_);
    if (listingFailures_ > 0 && !listAgainAt_.hasExpired())
        co_return QStringList{}; // the engine failed a moment ago: not asked again yet
    QPointer<SpeechService> self(this);
    if (listing_) {
        // Another request is asking the engine already; its answer serves both.
        co_await qCoro(this, &SpeechService::installedListed, bound_ + bound_);
        if (!self || !installed_)
            co_return QStringList{};
        co_return std::as_const(*installed_);
    }

    listing_ = true;
    auto engine = engine_;
    QStringList installed;
    QString error;
    QList<TtsVoice> voices;
    try {
        const auto listed = co_await within(engine->voiceList(voiceLanguages()), bound_);
        if (!listed)
            throw TtsError("nessuna risposta dal motore");
        voices = *listed;
        for (const TtsVoice& voice : std::as_const(voices)) {
            const QString lower = voice.locale.toLower();
            if (!installed.contains(lower))
                installed.append(lower);
        }
    } catch (const std::exception& e) {
        error = describe(e);
    }
    if (!self)
        co_return installed;
    listing_ = false;
    if (!error.isEmpty()) {
        // A speech server that is still starting, or restarting, answers later: ask again.
        ++listingFailures_;
        const int pauseMs = std::min(30'000, 1000 << std::min(listingFailures_ - 1, 5));
        listAgainAt_ = QDeadlineTimer(pauseMs);
        qWarning().noquote() << QStringLiteral("SpeechService: elenco lingue non disponibile (%1), "
                                               "nuovo tentativo tra %2 s")
                                    .arg(error)
                                    .arg(pauseMs / 1000);
        Q_EMIT installedListed();
        co_return QStringList{};
    }
    listingFailures_ = 0;
    installed_ = installed;
    voiceList_ = voices;
    Q_EMIT installedListed();
    co_return installed;
}

QString SpeechService::regionNamed(const QString& voiceName)
{
    // Longer names first: "latin america" before "america".
    static const std::pair<const char*, const char*> named[] = {
        {"latin america", "419"},
        {"latin-am", "419"},
        {"brazil", "br"},
        {"portugal", "pt"},
        {"spain", "es"},
        {"great britain", "gb"},
        {"received pronunciation", "gb"},
        {"english_rp", "gb"},
        {"scotland", "gb"},
        {"scottish", "gb"},
        {"lancaster", "gb"},
        {"west midlands", "gb"},
        {"wmids", "gb"},
        {"english-north", "gb"},
        {"caribbean", "029"},
        {"westindies", "029"},
        {"new york", "us"},
        {"america", "us"},
        {"english-us", "us"},
    };
    const QString lower = voiceName.toLower();
    for (const auto& [words, region] : named) {
        if (lower.contains(QLatin1String(words)))
            return QString::fromLatin1(region);
    }
    return {};
}

namespace {

// How natural a voice sounds, by what makes it: 5 for festival's HTS voices down to 1 for the
// old espeak.
int naturalness(const TtsVoice& voice)
{
    if (voice.module == u"festival")
        return voice.name.endsWith(QLatin1String("_hts")) ? 5 : 4;
    if (voice.module == u"flite")
        return 3;
    if (voice.module == u"espeak")
        return 1;
    return 2; // espeak-ng, and engines that do not say
}

bool variantOf(const TtsVoice& voice)
{
    return voice.module == u"espeak-ng" && voice.name.contains(u'+');
}

} // namespace

QList<TtsVoice> SpeechService::rankVoices(const QString& locale, const QList<TtsVoice>& voices)
{
    struct Ranked {
        int fit;
        int natural;
        bool variant;
        qsizetype order;
    };
    QList<std::pair<Ranked, TtsVoice>> fitting;
    for (qsizetype i = 0; i < voices.size(); ++i) {
        const TtsVoice& voice = voices.at(i);
        QString effective = voice.locale;
        if (const QString region = regionNamed(voice.name); !region.isEmpty())
            effective = voice.locale.section(u'-', 0, 0).section(u'_', 0, 0) + u'-' + region;
        const int fit = localeFit(locale, effective);
        if (fit > 0)
            fitting.append({Ranked{fit, naturalness(voice), variantOf(voice), i}, voice});
    }
    std::stable_sort(fitting.begin(), fitting.end(), [](const auto& a, const auto& b) {
        const Ranked& x = a.first;
        const Ranked& y = b.first;
        if (x.fit != y.fit)
            return x.fit > y.fit;
        if (x.variant != y.variant)
            return !x.variant; // espeak-ng's variants are mostly jokes ("Demonic")
        if (x.natural != y.natural)
            return x.natural > y.natural;
        return x.order < y.order;
    });
    QList<TtsVoice> ranked;
    for (const auto& [rank, voice] : std::as_const(fitting))
        ranked.append(voice);
    return ranked;
}

QCoro::Task<QList<TtsVoice>> SpeechService::voicesFor(QString locale)
{
    QPointer<SpeechService> self(this);
    co_await installedLocales();
    if (!self || !voiceList_)
        co_return QList<TtsVoice>{};
    co_return rankVoices(locale, *voiceList_);
}

QCoro::Task<std::optional<TtsVoice>> SpeechService::voiceFor(QString locale)
{
    QPointer<SpeechService> self(this);
    const QList<TtsVoice> ranked = co_await voicesFor(locale);
    if (!self || ranked.isEmpty())
        co_return std::nullopt;
    const auto usable = [&](const TtsVoice& voice) {
        return !failedModules_.contains(voice.module);
    };
    if (const auto name = preferred_.constFind(locale); name != preferred_.constEnd()) {
        for (const TtsVoice& voice : ranked) {
            if (voice.name == *name && usable(voice))
                co_return voice;
        }
    }
    for (const TtsVoice& voice : ranked) {
        if (usable(voice))
            co_return voice;
    }
    co_return ranked.first(); // no module answers (the server is down): the best is tried
}

void SpeechService::setPreferredVoices(QHash<QString, QString> names)
{
    preferred_ = std::move(names);
}

QCoro::Task<> SpeechService::stop()
{
    ++requests_;
    ++generation_; // a say still setting up the engine will not speak
    auto engine = engine_;
    try {
        co_await engine->stop();
    } catch (const std::exception&) {
    }
}

QCoro::Task<QString> SpeechService::voiceName()
{
    auto engine = engine_;
    try {
        const auto named = co_await within(engine->voiceName(), bound_);
        co_return named ? *named : QString();
    } catch (const std::exception&) {
        co_return QString();
    }
}

QCoro::Task<> SpeechService::warm(QStringList locales)
{
    QPointer<SpeechService> self(this);
    for (const QString& locale : std::as_const(locales)) {
        if (!self)
            co_return;
        co_await resolveLocale(locale);
    }
}

} // namespace lunaroo
