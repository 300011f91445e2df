/*
 * Decides whether the play period has run out by comparing the clock with the state's reference
 * moment each time it is asked. The answer is not stored: a tick only emits changed(), which tells
 * watchers to read isOver() again. build() starts the period and the tick, while restart() just
 * moves the reference moment.
 */
#include "SessionTimer.h"

namespace lunaroo {

SessionTimer::SessionTimer(Clock clock, Limit limit, QObject* parent)
    : QObject(parent), clock_(std::move(clock)), limit_(std::move(limit))
{
    // Both functions are called without a check later, so empty ones are replaced here: by the
    // system time, and by no limit.
    if (!clock_)
        clock_ = [] { return QDateTime::currentDateTime(); };
    if (!limit_)
        limit_ = [] { return std::optional<int>(); };
    tick_.setInterval(tickInterval);
    connect(&tick_, &QTimer::timeout, this, &SessionTimer::tick);
}

void SessionTimer::build()
{
    tick_.stop();
    state_ = SessionState{clock_(), std::nullopt};
    tick_.start();
    Q_EMIT changed();
}

bool SessionTimer::isOver() const
{
    return isOverFor(limit_(), clock_(), state_.reference());
}

bool SessionTimer::isOverFor(std::optional<int> minutes, const QDateTime& now,
                             const QDateTime& since)
{
    // A limit below one minute can only come from a damaged record; taken at its word it would
    // cover every screen for good, the parents' page included, so it counts as no limit.
    if (!minutes || *minutes < 1 || !now.isValid() || !since.isValid())
        return false;
    const qint64 micros = since.msecsTo(now) * 1000;
    // A clock set back to before the start counts as not over.
    if (micros < 0)
        return false;
    // Integer division drops the unfinished minute: with a limit of 20, 19 min 59 s gives 19 and
    // is not over, 20 min gives 20 and is.
    const qint64 wholeMinutes = micros / 60'000'000;
    return wholeMinutes >= *minutes;
}

void SessionTimer::restart()
{
    state_.restartedAt = clock_();
    parentsOpen_ = false;
    Q_EMIT changed();
}

void SessionTimer::openParents()
{
    parentsOpen_ = true;
    Q_EMIT changed();
}

int SessionTimer::limitMinutes() const
{
    const std::optional<int> minutes = limit_();
    return minutes && *minutes > 0 ? *minutes : 0;
}

void SessionTimer::dispose()
{
    tick_.stop();
}

void SessionTimer::tick()
{
    Q_EMIT changed();
}

bool isBusy(const QString& path)
{
    return path.startsWith(QLatin1String("/games")) || path.startsWith(QLatin1String("/music")) ||
           path.startsWith(QLatin1String("/adventure"));
}

bool isParentsArea(const QString& path)
{
    // The slash in the prefix keeps out a route such as "/parentsguide", while "/parents/x"
    // matches.
    return path == QLatin1String("/parents") || path.startsWith(QLatin1String("/parents/"));
}

} // namespace lunaroo
