#include "AlbumController.h"

#include "common/Detached.h"
#include "rewards/AlbumAndGarden.h"
#include "rewards/RewardOutcome.h"
#include "rewards/RewardService.h"

#include <QDebug>

namespace lunaroo {

void AlbumController::selectTheme(const QString& id)
{
    if (id == themeId_)
        return;
    themeId_ = id;
    rebuild();
}

void AlbumController::rebuild()
{
    if (!attached())
        return;
    const ContentRepository& content = services().repository();
    const QString child = profileId();
    const QMap<QString, int> stickers = services().rewardService().stickers(child);
    hasStickers_ = std::any_of(stickers.cbegin(), stickers.cend(), [](int n) { return n > 0; });

    themes_.clear();
    for (const ThemeSet& theme : album::pagesOf(content.themes()))
        themes_.append(
            QVariantMap{{QStringLiteral("id"), theme.id},
                        {QStringLiteral("icon"), theme.icon},
                        {QStringLiteral("label"), album::themeLabel(theme, language())}});

    items_ = content.itemsOf(themeId_);
    if (album::isComplete(items_, stickers))
        startDetached(
            // The registry's reward service lives as long as the app.
            // NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters)
            [](RewardService& rewards, QString child) -> QCoro::Task<> {
                co_await rewards.awardBadge(std::move(child), badges::albumComplete);
            }(services().rewardService(), child),
            "Album: medaglia non assegnata");

    slots_.clear();
    const QString italian = QStringLiteral("it");
    for (const Item& item : items_) {
        const int count = stickers.value(item.id);
        const album::Slot slot = album::slotFor(count);
        // The name a grown-up reads, in the interface language where the item has it.
        const QString word =
            item.wordFor(language()).value_or(item.wordFor(italian).value_or(QString()));
        slots_.append(QVariantMap{
            {QStringLiteral("id"), item.id},
            {QStringLiteral("emoji"), item.emoji},
            {QStringLiteral("word"), word},
            {QStringLiteral("count"), count},
            {QStringLiteral("owned"), slot.owned},
            {QStringLiteral("giftable"), slot.giftable},
            {QStringLiteral("accessibleName"), slot.owned ? (word.isEmpty() ? item.id : word)
                                                          : QStringLiteral("figurina da trovare")},
        });
    }
    Q_EMIT changed();
}

QVariantList AlbumController::recipients() const
{
    QVariantList list;
    if (attached())
        for (const AdultProfile& adult : album::recipients(services().family()))
            list.append(QVariantMap{{QStringLiteral("id"), adult.id},
                                    {QStringLiteral("name"), adult.name},
                                    {QStringLiteral("avatar"), adult.avatarId}});
    return list;
}

void AlbumController::say(int index)
{
    if (index < 0 || index >= items_.size())
        return;
    if (slots_.at(index).toMap().value(QStringLiteral("owned")).toBool())
        sayItem(items_.at(index));
}

void AlbumController::give(const QString& itemId, const QString& name)
{
    startDetached(giving(itemId, name), "Album: figurina non regalata");
}

QCoro::Task<> AlbumController::giving(QString itemId, QString name)
{
    if (!attached())
        co_return;
    QPointer<AlbumController> self(this);
    bool gave = false;
    try {
        gave = co_await services().rewardService().giftSticker(profileId(), itemId);
    } catch (const std::exception& e) {
        qWarning().noquote()
            << QStringLiteral("Album: figurina non regalata (%1)").arg(QString::fromUtf8(e.what()));
    }
    if (!self || !gave || !shown())
        co_return;
    rebuild();
    Q_EMIT given(name);
}

} // namespace lunaroo
