#include "Surprise.h"

#include "content/ContentRepository.h"

namespace lunaroo {

std::optional<SurpriseContent> surpriseFor(const RewardOutcome& outcome,
                                           const ContentRepository& repository,
                                           const QString& language)
{
    if (!outcome.hasSurprise())
        return std::nullopt;
    const auto item = repository.item(outcome.stickerIds.first());
    if (!item)
        return SurpriseContent{false, QStringLiteral("🏅"), QString()};
    return SurpriseContent{
        true, item->emoji,
        item->wordFor(language).value_or(item->wordFor(QStringLiteral("it")).value_or(QString()))};
}

} // namespace lunaroo
