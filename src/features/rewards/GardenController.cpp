#include "GardenController.h"

#include "rewards/AlbumAndGarden.h"
#include "rewards/RewardService.h"

#include <numeric>

namespace lunaroo {

void GardenController::rebuild()
{
    if (!attached())
        return;
    const RewardService& rewards = services().rewardService();
    const QString child = profileId();
    night_ = garden::isNight(services().now().time());
    stars_ = rewards.stars(child);
    seeds_ = rewards.seeds(child);
    const QMap<QString, int> stickers = rewards.stickers(child);
    stickers_ = std::accumulate(stickers.cbegin(), stickers.cend(), 0);

    decorations_.clear();
    for (const garden::Decoration& decoration : garden::decorations)
        decorations_.append(QVariantMap{
            {QStringLiteral("emoji"), QString::fromUtf8(decoration.emoji)},
            {QStringLiteral("label"), QString::fromUtf8(decoration.label)},
            {QStringLiteral("stars"), decoration.stars},
            {QStringLiteral("unlocked"), garden::unlocked(decoration, stars_)},
        });

    const QList<GardenRow> rows = rewards.garden(child);
    empty_ = rows.isEmpty();
    items_.clear();
    plants_.clear();
    const QString italian = QStringLiteral("it");
    for (const auto& [row, item] : garden::plantsOf(rows, services().repository().allItems())) {
        const QString word = item.wordFor(italian).value_or(QString());
        items_.append(item);
        plants_.append(QVariantMap{
            {QStringLiteral("id"), item.id},
            {QStringLiteral("emoji"), item.emoji},
            {QStringLiteral("word"), word},
            {QStringLiteral("accessibleName"), word.isEmpty() ? item.id : word},
        });
    }
    Q_EMIT changed();
}

void GardenController::say(int index)
{
    if (index >= 0 && index < items_.size())
        sayItem(items_.at(index));
}

} // namespace lunaroo
