#include "LanguageSession.h"

#include "learning/SrsService.h"
#include "rewards/RewardService.h"

namespace lunaroo {

LanguageSession::LanguageSession(QString tag, QString childId, std::shared_ptr<SrsService> srs,
                                 SessionSpeech speech, std::shared_ptr<RewardService> rewards)
    : tag_(std::move(tag)), childId_(std::move(childId)), srs_(std::move(srs)),
      speech_(std::move(speech)), rewards_(std::move(rewards))
{}

// The coroutines copy what they use before their first wait: the registry may drop this
// session (a setting or the child changed) while the speech or a write is under way.

QCoro::Task<> LanguageSession::say(QString text)
{
    auto speak = speech_.say;
    if (speak)
        co_await speak(text, tag_);
}

QCoro::Task<> LanguageSession::sayInTarget(Item item)
{
    auto speak = speech_.sayItemIn;
    if (speak)
        co_await speak(item, tag_);
}

std::optional<QString> LanguageSession::wordOf(const Item& item) const
{
    return item.wordFor(tag_);
}

QList<Item> LanguageSession::order(const QList<Item>& items, const QStringList& focus) const
{
    return srs_->orderForPractice(items, childId_, tag_, focus);
}

QCoro::Task<> LanguageSession::recordExposure(Item item)
{
    auto srs = srs_;
    co_await srs->recordExposure(childId_, item.id, tag_);
}

QCoro::Task<> LanguageSession::recordAnswer(Item item, bool correct)
{
    auto srs = srs_;
    auto rewards = rewards_;
    const QString childId = childId_;
    const QString tag = tag_;
    const WordProgress before = srs->progressOf(childId, item.id, tag);
    const WordProgress next = co_await srs->recordAnswer(childId, item.id, tag, correct);
    // A right answer before the word was due moves nothing: no reward either.
    if (!correct || (next.box == before.box && next.nextDue == before.nextDue))
        co_return;
    if (next.box == 2) {
        co_await rewards->grantSeed(childId);
    } else if (next.box == WordProgress::maxBox) {
        co_await rewards->plant(childId, item.id);
        co_await rewards->checkWordBadges(childId, srs->learnedCount(childId, tag));
    }
}

} // namespace lunaroo
