// The reward service bound to the active child and the built-in content, so that a game only
// says how many stars it gives.
#pragma once

#include "rewards/RewardOutcome.h"

#include <QString>
#include <memory>
#include <qcoro/qcorotask.h>

namespace lunaroo {

class ContentRepository;
class RewardService;

class GameRewards {
public:
    GameRewards(std::shared_ptr<RewardService> rewards,
                std::shared_ptr<const ContentRepository> repository, QString childId);

    const QString& childId() const { return childId_; }

    // Stars for the child; every multiple of 5 passed draws a sticker from all built-in items.
    QCoro::Task<RewardOutcome> grantStars(int n);
    // The badge for the child; false when it was already held.
    QCoro::Task<bool> awardBadge(QString badgeId);
    int stars() const;
    int seeds() const;
    // Copies counted: a sticker held three times counts 3.
    int stickerCount() const;

private:
    std::shared_ptr<RewardService> rewards_;
    std::shared_ptr<const ContentRepository> repository_;
    QString childId_;
};

} // namespace lunaroo
