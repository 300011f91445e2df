#include "Surprise.h"

#include "content/ContentRepository.h"

namespace lunaroo {

std::optional<SurpriseContent> surpriseFor(const RewardOutcome& outcome,
                                           const ContentRepository& repository)
{
    if (!outcome.hasSurprise())
        return std::nullopt;
    const auto item = repository.item(outcome.stickerIds.first());
    if (!item)
        return SurpriseContent{false, QStringLiteral("🏅"), QString()};
    return SurpriseContent{true, item->emoji,
                           item->wordFor(QStringLiteral("it")).value_or(QString())};
}

} // namespace lunaroo
