#include "GameServices.h"

#include "learning/CurriculumService.h"
#include "providers/Registry.h"

namespace lunaroo {

GameServices GameServices::of(Registry& registry)
{
    Registry* r = &registry;
    GameServices s;
    s.owner = r;
    s.settings = [r]() -> const AppSettings& { return r->settings(); };
    s.family = [r]() -> const FamilyState& { return r->family(); };
    s.look = [r]() -> const Customization& { return r->look(); };
    s.repository = [r]() -> const ContentRepository& { return r->loadedContent(); };
    s.content = [r] { return r->gameContentHandle(); };
    s.language = [r] { return r->languageSessionHandle(); };
    s.rewards = [r] { return r->gameRewardsHandle(); };
    s.weekWords = [r] { return r->curriculumService().weekWords(r->activeProfileId()); };
    s.speech = [r]() -> SpeechService& { return r->speechService(); };
    s.audio = [r]() -> AudioService& { return r->audioService(); };
    s.recorder = [r] { return r->makeVoiceRecorder(); };
    s.random = r->random();
    s.watchFamily = [r](QObject* context, std::function<void()> react) {
        QObject::connect(r, &Registry::familyChanged, context, std::move(react));
    };
    s.watchLook = [r](QObject* context, std::function<void()> react) {
        QObject::connect(r, &Registry::lookChanged, context, std::move(react));
    };
    s.watchContent = [r](QObject* context, std::function<void()> react) {
        QObject::connect(r, &Registry::loadedContentChanged, context, std::move(react));
    };
    return s;
}

} // namespace lunaroo
