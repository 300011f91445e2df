#include "SongPlayerController.h"

#include "app/theme/Palette.h"
#include "audio/AudioService.h"
#include "common/Detached.h"
#include "common/Log.h"
#include "input/PhysicalKey.h"
#include "music/KeyboardMapping.h"
#include "music/Lyrics.h"
#include "music/NoteNames.h"
#include "music/SoundToys.h"
#include "providers/Registry.h"
#include "rewards/GameRewards.h"
#include "rewards/RewardOutcome.h"

#include <QColor>
#include <QDebug>
#include <algorithm>
#include <chrono>
#include <vector>

namespace lunaroo {

void SongListController::onAttached()
{
    watch({Change::content}, [this] { load(); });
    load();
}

void SongListController::load()
{
    tiles_.clear();
    for (const Song& song : services().repository().songs())
        tiles_.append(QVariantMap{
            {QStringLiteral("key"), song.id},
            {QStringLiteral("emoji"), song.icon},
            {QStringLiteral("label"), songTitle(song, language())},
            {QStringLiteral("color"), QColor::fromRgba(palette::cream)},
            {QStringLiteral("route"), QString(QStringLiteral("/music/songs/") + song.id)},
        });
    Q_EMIT tilesChanged();
}

SongPlayerController::SongPlayerController(QObject* parent)
    : GameController(catalog::activity("songs"), parent)
{}

SongPlayerController::SongPlayerController(Registry& registry, QString language, QObject* parent)
    : GameController(catalog::activity("songs"), parent)
{
    attach(GameServices::of(registry), std::move(language));
}

void SongPlayerController::setSongId(const QString& id)
{
    if (id == songId_)
        return;
    songId_ = id;
    Q_EMIT songChanged();
}

QString SongPlayerController::title() const
{
    return song_ ? songTitle(*song_, language()) : QString();
}

QVariantList SongPlayerController::upcoming() const
{
    QVariantList list;
    if (!engine_)
        return list;
    for (const SongNote& note : engine_->upcoming())
        list.append(QVariantMap{
            {QStringLiteral("midi"), note.midi},
            {QStringLiteral("name"), notes::name(note.midi)},
            {QStringLiteral("colour"), QColor::fromRgba(notes::colour(note.midi))},
        });
    return list;
}

QVariantList SongPlayerController::highlighted() const
{
    if (mode_ == Guided && engine_ && engine_->expectedMidi())
        return {*engine_->expectedMidi()};
    if (mode_ == Listen && listenNote_)
        return {*listenNote_};
    return {};
}

QVariantList SongPlayerController::lyricLine() const
{
    QVariantList words;
    if (!lyrics_ || !engine_)
        return words;
    const lyrics::Sung sung = lyrics::at(*lyrics_, engine_->position(), song_->notes.size());
    // Grouped by word, so that a long line wraps between words, never inside one.
    QVariantList word;
    for (qsizetype i = 0; i < sung.line.size(); ++i) {
        const QString& text = sung.line.at(i).text;
        word.append(QVariantMap{
            {QStringLiteral("text"), text.trimmed()},
            {QStringLiteral("current"), i == sung.current},
            {QStringLiteral("sung"), sung.current >= 0 ? i < sung.current : engine_->isFinished()},
        });
        if (text.endsWith(u' ') || text.endsWith(QChar(0x00a0)) || i + 1 == sung.line.size()) {
            words.append(QVariantMap{{QStringLiteral("syllables"), word}});
            word.clear();
        }
    }
    return words;
}

QString SongPlayerController::lyricText() const
{
    if (!lyrics_ || !engine_)
        return {};
    QString text;
    for (const SongLyric& syllable :
         lyrics::at(*lyrics_, engine_->position(), song_->notes.size()).line)
        text += syllable.text;
    return text.trimmed();
}

int SongPlayerController::keyBase() const
{
    return computerKeyBase(keyOctaveOffset_, range_.low);
}

void SongPlayerController::updateLabels()
{
    labels_.clear();
    const auto labels = keyboard::labelsFor(keyBase());
    for (auto it = labels.cbegin(); it != labels.cend(); ++it)
        labels_.insert(QString::number(it.key()), it.value());
    Q_EMIT keysChanged();
}

void SongPlayerController::onAttached()
{
    // Opened before the content was there: the song is looked up again once it is.
    if (services().watchContent)
        services().watchContent(this, [this] {
            if (opened_ && !engine_)
                startGame();
        });
}

void SongPlayerController::startGame()
{
    opened_ = true;
    song_ = services().repository().song(songId_);
    if (!song_) {
        if (!services().repository().songs().isEmpty())
            qWarning().noquote() << QStringLiteral("Canzoni: nessuna canzone \"%1\"").arg(songId_);
        return;
    }
    engine_.emplace(song_->notes);
    const AppSettings& settings = services().settings();
    lyrics_ = settings.showLyrics ? lyrics::chosenFor(*song_, localeCode(settings.targetLanguage))
                                  : std::nullopt;
    range_ = keyboardRangeFor(song_->notes);
    const std::optional<ChildProfile> child = services().family().activeChild();
    mode_ = child && child->ageBand == AgeBand::a23 ? Magic : Guided;
    std::vector<int> distinct;
    for (const SongNote& note : song_->notes)
        if (std::find(distinct.begin(), distinct.end(), note.midi) == distinct.end())
            distinct.push_back(note.midi);
    startDetached(services().audio().prewarm(Instrument::piano, std::move(distinct)),
                  "Canzoni: note non preparate");
    updateLabels();
    Q_EMIT songChanged();
    Q_EMIT playChanged();
}

void SongPlayerController::chooseMode(Mode mode)
{
    newRound();
    mode_ = mode;
    listenNote_.reset();
    Q_EMIT playChanged();
}

void SongPlayerController::setListenNote(std::optional<int> midi)
{
    listenNote_ = midi;
    Q_EMIT playChanged();
}

void SongPlayerController::restart()
{
    newRound();
    if (engine_)
        engine_->restart();
    listenNote_.reset();
    celebrated_ = false;
    Q_EMIT playChanged();
}

void SongPlayerController::listen()
{
    startDetached(listening(), "Canzoni: ascolto interrotto");
}

QCoro::Task<> SongPlayerController::listening()
{
    if (!engine_)
        co_return;
    const Round round = newRound();
    mode_ = Listen;
    celebrated_ = false;
    engine_->restart();
    Q_EMIT playChanged();
    const Song song = *song_;
    for (const SongNote& note : song.notes) {
        if (!round.live())
            co_return;
        setListenNote(note.midi);
        services().audio().play(Instrument::piano, note.midi);
        if (!co_await round.sleep(std::chrono::milliseconds(song.durationMs(note.beats))))
            co_return;
        engine_->step();
    }
    if (round.live())
        setListenNote(std::nullopt);
}

int SongPlayerController::press(int midi)
{
    if (!engine_ || mode_ == Listen)
        return -1;
    const SongEngine::Press result =
        engine_->press(midi, mode_ == Magic ? SongMode::magic : SongMode::guided);
    services().audio().play(Instrument::piano, result.midi);
    Q_EMIT playChanged();
    if (engine_->isFinished() && !celebrated_) {
        celebrated_ = true;
        startDetached(celebrating(), "Canzoni: premio non assegnato");
    }
    return result.midi;
}

QCoro::Task<> SongPlayerController::celebrating()
{
    QPointer<SongPlayerController> self(this);
    const std::shared_ptr<GameRewards> rewards = services().rewards();
    if (!services().settings().reduceMotion)
        Q_EMIT celebrate();
    co_await sayPraise();
    if (!self) {
        co_await grantLeft(rewards, 1, badges::firstSong);
        co_return;
    }
    const std::optional<RewardOutcome> outcome = co_await grantStars(1);
    if (!self)
        co_return;
    try {
        auto rewards = services().rewards();
        co_await rewards->awardBadge(badges::firstSong);
    } catch (const std::exception& e) {
        warnOncePerKind(QStringLiteral("Canzoni: medaglia non assegnata"),
                        QString::fromUtf8(e.what()));
    }
    // A restart or a mode change meanwhile does not cost the child the surprise.
    if (self && shown() && outcome)
        co_await presentSurprise(*outcome, currentRound());
    if (self)
        co_await endStopAfterReward(currentRound());
}

int SongPlayerController::pressKey(int key)
{
    const auto midi = keyboard::midiFor(static_cast<PhysicalKey>(key), keyBase());
    return midi ? press(*midi) : -1;
}

void SongPlayerController::shiftKeys(int direction)
{
    keyOctaveOffset_ += direction;
    updateLabels();
}

} // namespace lunaroo
