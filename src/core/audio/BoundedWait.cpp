#include "BoundedWait.h"

namespace lunaroo {

namespace {
// Bounded waits live on the UI thread, as the tasks that use them do.
int closedScopes = 0;
} // namespace

namespace detail {

Closing& closing()
{
    static Closing instance;
    return instance;
}

bool waitsClosed()
{
    return closedScopes > 0;
}

} // namespace detail

BoundedWaitsClosed::BoundedWaitsClosed()
{
    ++closedScopes;
    Q_EMIT detail::closing().closed();
}

BoundedWaitsClosed::~BoundedWaitsClosed()
{
    --closedScopes;
}

} // namespace lunaroo
