#include "RepeatGameController.h"

#include "audio/AudioService.h"
#include "audio/VoiceRecorder.h"
#include "common/Detached.h"
#include "common/Log.h"
#include "custom_themes/GameContent.h"
#include "features/games/common/ItemFaces.h"
#include "games/RepeatGame.h"
#include "learning/LanguageSession.h"

#include <QCoreApplication>
#include <QDebug>

namespace lunaroo {

RepeatGameController::RepeatGameController(QObject* parent)
    : GameController(catalog::activity("repeat"), parent)
{
    // A screen covered mid-recording turns the microphone off.
    connect(this, &GameController::shownChanged, this, [this] {
        if (!shown() && phase_ == Recording) {
            held_ = false;
            startDetached(stopAndPlay(), "Ripeti: registrazione non fermata");
        }
    });
}

RepeatGameController::RepeatGameController(Registry& registry, QString language, QObject* parent)
    : RepeatGameController(parent)
{
    attach(GameServices::of(registry), std::move(language));
}

// The recorder releases the microphone as it goes.
RepeatGameController::~RepeatGameController() = default;

QVariantMap RepeatGameController::current() const
{
    if (deck_.isEmpty() || !attached())
        return {};
    const Item& item = deck_.at(position_);
    QVariantMap face = itemFace(item);
    face.insert(QStringLiteral("targetWord"),
                services().language()->wordOf(item).value_or(QString()));
    return face;
}

void RepeatGameController::setPhase(Phase phase)
{
    if (phase == phase_)
        return;
    phase_ = phase;
    Q_EMIT phaseChanged();
}

VoiceRecorder& RepeatGameController::recorder()
{
    if (!recorder_)
        recorder_ = services().recorder();
    return *recorder_;
}

void RepeatGameController::startGame()
{
    newRound();
    const GameConfig config = gameConfig();
    const auto session = services().language();
    const QList<Item> items =
        services().content()->itemsForLanguage(config.themeId, session->tag());
    // No two pictures with one word (or look-alike pictures) in one deck.
    deck_ = repeatDeck(services().content()->apart(session->order(items)), config.size,
                       services().random);
    position_ = 0;
    dealt_ = true;
    finished_ = false;
    lastRecording_.reset();
    Q_EMIT currentChanged();
    Q_EMIT phaseChanged();
    startDetached(sayCurrent(), "Ripeti: parola non detta");
}

QCoro::Task<> RepeatGameController::sayCurrent()
{
    if (!deck_.isEmpty())
        co_await sayInTarget(deck_.at(position_));
}

void RepeatGameController::listenAgain()
{
    startDetached(sayCurrent(), "Ripeti: parola non detta");
}

void RepeatGameController::next()
{
    if (finished_ || deck_.isEmpty())
        return;
    position_ = nextPosition(position_, deck_.size());
    lastRecording_.reset();
    // Round the whole deck: the game ends here rather than going round for ever.
    finished_ = position_ == 0;
    if (finished_ && (phase_ == Recording || starting_))
        release();
    Q_EMIT currentChanged();
    Q_EMIT phaseChanged();
    if (!finished_)
        startDetached(sayCurrent(), "Ripeti: parola non detta");
}

void RepeatGameController::again()
{
    if (!finished_)
        return;
    finished_ = false;
    position_ = 0;
    Q_EMIT currentChanged();
    startDetached(sayCurrent(), "Ripeti: parola non detta");
}

void RepeatGameController::press()
{
    held_ = true;
    if (phase_ != Listen || starting_ || stopping_ || finished_ || !attached())
        return;
    startDetached(startRecording(), "Ripeti: registrazione non avviata");
}

void RepeatGameController::release()
{
    held_ = false;
    if (phase_ == Recording)
        startDetached(stopAndPlay(), "Ripeti: registrazione non fermata");
}

void RepeatGameController::toggle()
{
    if (phase_ == Recording || starting_)
        release();
    else
        press();
}

QString RepeatGameController::microphoneHintFor(bool found)
{
    return found ? QCoreApplication::translate(
                       "RepeatGamePage",
                       "The microphone would not start: another program may be using it.")
                 : QCoreApplication::translate("RepeatGamePage",
                                               "No microphone was found: connect one to record.");
}

QCoro::Task<> RepeatGameController::startRecording()
{
    QPointer<RepeatGameController> self(this);
    starting_ = true;
    VoiceRecorder& voice = recorder();
    const bool permitted = co_await voice.hasPermission();
    if (!self)
        co_return;
    const bool started = permitted && co_await voice.start();
    if (!self)
        co_return;
    starting_ = false;
    permissionRefused_ = !started;
    microphoneHint_ = started ? QString() : microphoneHintFor(permitted);
    if (!started)
        qWarning().noquote() << QStringLiteral("Ripeti: microfono negato, assente o non avviato");
    if (started && shown())
        setPhase(Recording);
    Q_EMIT phaseChanged();
    if (started && (!shown() || !held_)) {
        // Let go (or left) while the microphone was opening: stopped at once.
        setPhase(Recording);
        co_await stopAndPlay();
    }
}

QCoro::Task<> RepeatGameController::stopAndPlay()
{
    if (phase_ != Recording || stopping_)
        co_return;
    QPointer<RepeatGameController> self(this);
    stopping_ = true;
    // The word said, even if "Next" comes during the playback.
    const std::optional<Item> word =
        deck_.isEmpty() ? std::nullopt : std::optional<Item>(deck_.at(position_));
    const std::optional<QByteArray> recording = co_await recorder().stop();
    if (!self)
        co_return;
    stopping_ = false;
    if (!shown()) {
        setPhase(Listen);
        co_return;
    }
    lastRecording_ = recording;
    setPhase(recording ? Playing : Listen);
    Q_EMIT phaseChanged();
    if (!recording)
        co_return;
    co_await services().audio().playRecording(*recording);
    if (!self)
        co_return;
    if (shown() && word) {
        try {
            const auto session = services().language();
            co_await session->recordExposure(*word);
        } catch (const std::exception& e) {
            warnOncePerKind(QStringLiteral("Ripeti: esposizione non registrata"),
                            QString::fromUtf8(e.what()));
        }
        if (!self)
            co_return;
    }
    if (shown())
        co_await sayPraise();
    if (self)
        setPhase(Listen);
}

void RepeatGameController::hearYourVoice()
{
    if (!lastRecording_ || phase_ != Listen || starting_ || !attached())
        return;
    startDetached(services().audio().playRecording(*lastRecording_), "Ripeti: voce non riprodotta");
}

} // namespace lunaroo
