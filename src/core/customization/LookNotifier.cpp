#include "LookNotifier.h"

#include "customization/LookService.h"

namespace lunaroo {

LookNotifier::LookNotifier(std::shared_ptr<LookService> service, QString profileId, QObject* parent)
    : QObject(parent), service_(std::move(service)), profileId_(std::move(profileId)),
      state_(service_->of(profileId_))
{}

QCoro::Task<> LookNotifier::update(Customization look)
{
    auto service = service_;
    const QString profileId = profileId_;
    state_ = look;
    Q_EMIT changed(state_);
    co_await service->save(profileId, look);
}

} // namespace lunaroo
