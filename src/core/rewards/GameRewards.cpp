#include "GameRewards.h"

#include "content/ContentRepository.h"
#include "rewards/RewardService.h"

namespace lunaroo {

GameRewards::GameRewards(std::shared_ptr<RewardService> rewards,
                         std::shared_ptr<const ContentRepository> repository, QString childId)
    : rewards_(std::move(rewards)), repository_(std::move(repository)), childId_(std::move(childId))
{}

QCoro::Task<RewardOutcome> GameRewards::grantStars(int n)
{
    // Everything the grant needs is taken now: a rebuild may drop this object meanwhile.
    auto rewards = rewards_;
    co_return co_await rewards->grantStars(childId_, n, repository_->allItemIds());
}

QCoro::Task<bool> GameRewards::awardBadge(QString badgeId)
{
    auto rewards = rewards_;
    co_return co_await rewards->awardBadge(childId_, std::move(badgeId));
}

int GameRewards::stars() const
{
    return rewards_->stars(childId_);
}

int GameRewards::seeds() const
{
    return rewards_->seeds(childId_);
}

int GameRewards::stickerCount() const
{
    int total = 0;
    for (const int count : rewards_->stickers(childId_))
        total += count;
    return total;
}

} // namespace lunaroo
