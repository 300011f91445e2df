#include "RewardScreenController.h"

#include "app/AppFacade.h"
#include "app/AppLookup.h"
#include "audio/SpeechService.h"
#include "common/Detached.h"
#include "providers/Registry.h"

namespace lunaroo {

RewardScreenController::~RewardScreenController()
{
    stopSpeaking();
}

void RewardScreenController::componentComplete()
{
    if (auto* app = appFacadeFor(this))
        attach(app->registry(), app->language());
}

void RewardScreenController::attach(Registry& registry, QString language)
{
    registry_ = &registry;
    language_ = std::move(language);
    const auto refresh = [this] { rebuild(); };
    connect(&registry, &Registry::activeRewardsChanged, this, refresh);
    connect(&registry, &Registry::familyChanged, this, refresh);
    connect(&registry, &Registry::loadedContentChanged, this, refresh);
    rebuild();
}

void RewardScreenController::setShown(bool shown)
{
    if (shown == shown_)
        return;
    shown_ = shown;
    if (!shown)
        stopSpeaking();
    Q_EMIT shownChanged();
}

QString RewardScreenController::childId() const
{
    if (!registry_)
        return QStringLiteral("anonimo");
    const std::optional<ChildProfile> child = registry_->family().activeChild();
    return child ? child->id : QStringLiteral("anonimo");
}

void RewardScreenController::sayItem(const Item& item)
{
    if (!registry_)
        return;
    const AppSettings& settings = registry_->settings();
    spoke_ = true;
    startDetached(
        registry_->speechService().sayItem(item, settings.wordsMode, settings.targetLanguage),
        "Premi: parola non detta");
}

void RewardScreenController::stopSpeaking()
{
    if (spoke_ && registry_) {
        spoke_ = false;
        startDetached(registry_->speechService().stop(), "Premi: voce non fermata");
    }
}

} // namespace lunaroo
