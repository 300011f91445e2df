#include "AnimalSoundsController.h"

#include "app/theme/Palette.h"
#include "audio/AudioService.h"
#include "audio/SpeechService.h"
#include "common/Detached.h"
#include "music/SoundToys.h"

#include <QColor>
#include <chrono>

namespace lunaroo {

using namespace std::chrono_literals;

AnimalSoundsController::AnimalSoundsController(QObject* parent)
    : GameController(catalog::activity("animals"), parent)
{}

AnimalSoundsController::AnimalSoundsController(Registry& registry, QString language,
                                               QObject* parent)
    : GameController(catalog::activity("animals"), parent)
{
    attach(GameServices::of(registry), std::move(language));
}

void AnimalSoundsController::onAttached()
{
    loadAnimals();
    if (services().watchContent)
        services().watchContent(this, [this] { loadAnimals(); });
}

void AnimalSoundsController::loadAnimals()
{
    const ContentRepository& repository = services().repository();
    animals_ = repository.animalSounds().mid(0, animals::maxAnimals);
    tiles_.clear();
    const QString italian = QStringLiteral("it");
    for (int position = 0; position < animals_.size(); ++position) {
        const AnimalSound& animal = animals_.at(position);
        const std::optional<Item> item = repository.item(animal.id);
        if (!item)
            continue;
        tiles_.append(QVariantMap{
            {QStringLiteral("position"), position},
            {QStringLiteral("emoji"), item->emoji},
            {QStringLiteral("key"), animal.id},
            {QStringLiteral("label"), item->wordFor(italian).value_or(animal.id)},
            {QStringLiteral("color"), QColor::fromRgba(palette::cream)},
            {QStringLiteral("activeLine"), animal.cry.lookup(italian).value_or(QString())},
            {QStringLiteral("keyLabel"), QString::number(position + 1)},
        });
    }
    Q_EMIT tilesChanged();
    Q_EMIT optionsChanged();
}

void AnimalSoundsController::setTellingId(const QString& id)
{
    if (id == tellingId_)
        return;
    tellingId_ = id;
    Q_EMIT tellingChanged();
}

void AnimalSoundsController::tell(int position)
{
    startDetached(telling(position), "Versi: verso non detto");
}

QCoro::Task<> AnimalSoundsController::telling(int position)
{
    if (!attached() || position < 0 || position >= animals_.size())
        co_return;
    const Round round = newRound();
    const AnimalSound animal = animals_.at(position);
    setTellingId(animal.id);
    services().audio().play(Instrument::xylophone, animals::noteFor(position));
    const AppSettings& settings = services().settings();
    const QList<animals::Line> lines = animals::linesFor(
        animal, animals::languagesFor(settings.wordsMode, settings.targetLanguage));
    for (const animals::Line& line : lines) {
        if (!round.live())
            co_return;
        co_await speech().say(line.verse, line.locale);
        if (!round.live() || !co_await round.sleep(200ms))
            co_return;
        co_await speech().say(line.cry, line.locale);
    }
    if (round.live())
        setTellingId({});
}

} // namespace lunaroo
