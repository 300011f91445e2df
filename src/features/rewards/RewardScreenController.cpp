#include "RewardScreenController.h"

#include "audio/SpeechService.h"
#include "common/Detached.h"

namespace lunaroo {

void RewardScreenController::onAttached()
{
    watch({Change::childRewards, Change::family, Change::content}, [this] { rebuild(); });
    rebuild();
}

void RewardScreenController::sayItem(const Item& item)
{
    if (!attached())
        return;
    const AppSettings& settings = services().settings();
    startDetached(speech().sayItem(item, settings.wordsMode, settings.targetLanguage),
                  "Premi: parola non detta");
}

} // namespace lunaroo
