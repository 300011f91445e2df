#include "SurprisePresenter.h"

#include <QCoreApplication>
#include <QPointer>

namespace lunaroo {

// Suspends until close() or the presenter's end; the waiter must check that it still exists.
struct SurprisePresenter::UntilClosed {
    SurprisePresenter* presenter;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle) const noexcept
    {
        presenter->waiting_ = handle;
    }
    void await_resume() const noexcept {}
};

SurprisePresenter::SurprisePresenter(QObject* parent) : QObject(parent) {}

SurprisePresenter::~SurprisePresenter()
{
    // The screen is gone with the dialog open: let the waiter finish (it finds us gone).
    release();
}

QCoro::Task<> SurprisePresenter::showSurprise(RewardOutcome outcome,
                                              const ContentRepository& repository,
                                              const QString& language)
{
    // Not a coroutine itself: the repository is read now, and no reference to it waits in a
    // suspended frame.
    return present(surpriseFor(outcome, repository, language));
}

QCoro::Task<> SurprisePresenter::present(std::optional<SurpriseContent> content)
{
    if (!content || waiting_)
        co_return;
    content_ = *content;
    open_ = true;
    Q_EMIT changed();
    const UntilClosed untilClosed{this};
    co_await untilClosed;
}

void SurprisePresenter::close()
{
    if (!open_)
        return;
    open_ = false;
    Q_EMIT changed();
    Q_EMIT closed();
    release();
}

void SurprisePresenter::release()
{
    if (!waiting_)
        return;
    // Queued, so the waiter never runs inside a QML handler or our destructor.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [handle = std::exchange(waiting_, {})] { handle.resume(); },
        Qt::QueuedConnection);
}

} // namespace lunaroo
