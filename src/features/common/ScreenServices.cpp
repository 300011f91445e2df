#include "ScreenServices.h"

#include "features/parents/ProgressHistory.h"
#include "l10n/Localization.h"
#include "providers/Registry.h"

namespace lunaroo {

namespace {
using Signal = void (Registry::*)();

Signal signalOf(ScreenServices::Change change)
{
    using Change = ScreenServices::Change;
    switch (change) {
    case Change::settings:
        return &Registry::settingsChanged;
    case Change::family:
        return &Registry::familyChanged;
    case Change::activeChild:
        return &Registry::activeChildChanged;
    case Change::look:
        return &Registry::lookChanged;
    case Change::content:
        return &Registry::loadedContentChanged;
    case Change::childRewards:
        return &Registry::activeRewardsChanged;
    case Change::gameRewards:
        return &Registry::gameRewardsChanged;
    case Change::customThemes:
        return &Registry::customThemeRevisionChanged;
    }
    Q_UNREACHABLE();
}
} // namespace

ScreenServices ScreenServices::of(Registry& registry)
{
    Registry* r = &registry;
    ScreenServices s;
    static_cast<GameServices&>(s) = GameServices::of(registry);
    s.profileId = [r] { return r->activeProfileId(); };
    s.now = [r] { return r->now(); };
    s.settingsNotifier = [r]() -> SettingsNotifier& { return r->settingsNotifier(); };
    s.familyNotifier = [r]() -> FamilyNotifier& { return r->familyNotifier(); };
    s.lookNotifier = [r]() -> LookNotifier& { return r->lookNotifier(); };
    s.rewardService = [r]() -> RewardService& { return r->rewardService(); };
    s.curriculum = [r]() -> CurriculumService& { return r->curriculumService(); };
    s.customThemes = [r]() -> CustomThemeService& { return r->customThemeService(); };
    s.customThemesEdited = [r] { r->setCustomThemeRevision(r->customThemeRevision() + 1); };
    s.photos = [r] { return r->photoSource(); };
    s.playVoice = [r](QString mediaId) { return Registry::playVoice(r, std::move(mediaId)); };
    s.preferences = [r]() -> Preferences& { return r->sharedPreferences(); };
    s.router = [r]() -> Router& { return r->router(); };
    s.playHistory = [r](const QString& profileId) {
        if (r->playRecorder().started())
            r->playRecorder().flush();
        return r->playHistory().rows(profileId);
    };
    s.dayFigures = [r](const QString& profileId) { return r->dayFigures(profileId); };
    s.reportData = [r](const QString& profileId) {
        return progress::reportData(*r, profileId, Localization::current());
    };
    s.documentsFolder = [r] { return r->documentsFolder(); };
    s.adventureDone = [r](const QString& profileId) { r->playRecorder().noteAdventure(profileId); };
    s.removeProfile = [r](QString profileId) { return r->removeProfile(std::move(profileId)); };
    s.profileFootprint = [r](const QString& profileId) { return r->profileFootprint(profileId); };
    s.saveFamilyCopy = [r](QString file) { return r->saveFamilyCopy(std::move(file)); };
    s.restoreFamilyCopy = [r](QString file) { return r->restoreFamilyCopy(std::move(file)); };
    s.inspectFamilyCopy = [r](QString file) { return r->inspectFamilyCopy(std::move(file)); };
    s.automaticCopies = [r] { return r->automaticCopies(); };
    s.setAsideDatabase = [r] { return r->setAsideDatabase(); };
    s.databaseHeld = [r] { return r->databaseHeld(); };
    s.keepFreshStart = [r] { r->forgetSetAsideDatabase(); };
    s.watch = [r](Change change, QObject* context, std::function<void()> react) {
        QObject::connect(r, signalOf(change), context, std::move(react));
    };
    return s;
}

} // namespace lunaroo
