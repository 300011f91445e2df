// The play period: when the timer was created and when a grown-up last allowed more time.
#pragma once

#include <QDateTime>
#include <optional>

namespace lunaroo {

struct SessionState {
    QDateTime startedAt;
    std::optional<QDateTime> restartedAt = {};

    // The moment the current play period is measured from.
    QDateTime reference() const { return restartedAt.value_or(startedAt); }

    bool operator==(const SessionState&) const = default;
};

} // namespace lunaroo
