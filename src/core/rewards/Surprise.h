// What the sticker surprise shows for one grant of stars: the first sticker won, or a medal
// when its item is not in the content.
#pragma once

#include "rewards/RewardOutcome.h"

#include <QString>
#include <optional>

namespace lunaroo {

class ContentRepository;

struct SurpriseContent {
    // False: the item is missing and a medal is shown instead.
    bool sticker = false;
    QString emoji = {};
    // The item's word in the interface language (its Italian one when it has none), or empty.
    QString word = {};

    bool operator==(const SurpriseContent&) const = default;
};

// Nothing when the outcome won no sticker; only the first sticker is presented.
std::optional<SurpriseContent> surpriseFor(const RewardOutcome& outcome,
                                           const ContentRepository& repository,
                                           const QString& language = QStringLiteral("it"));

} // namespace lunaroo
