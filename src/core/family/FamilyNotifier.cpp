#include "FamilyNotifier.h"

#include "preferences/Preferences.h"

#include <QDebug>

namespace lunaroo {

FamilyState FamilyStore::read() const
{
    const auto text = preferences_->getString(QString::fromLatin1(storageKey));
    if (!text)
        return {};
    try {
        return FamilyState::fromJson(json::parse(text->toUtf8()));
    } catch (const std::exception& e) {
        qWarning().noquote() << QStringLiteral("FamilyStore: famiglia illeggibile (%1)")
                                    .arg(QString::fromUtf8(e.what()));
        return {};
    }
}

void FamilyStore::write(const FamilyState& state) const
{
    preferences_->setString(QString::fromLatin1(storageKey),
                            QString::fromStdString(state.toJson().dump()));
}

FamilyNotifier::FamilyNotifier(std::shared_ptr<Preferences> preferences, QObject* parent)
    : QObject(parent), store_(std::move(preferences)), state_(store_.read())
{}

void FamilyNotifier::reload()
{
    state_ = store_.read();
    Q_EMIT changed(state_);
}

void FamilyNotifier::persist(FamilyState next)
{
    state_ = std::move(next);
    Q_EMIT changed(state_);
    store_.write(state_);
}

void FamilyNotifier::upsert(const Profile& profile)
{
    auto next = state_;
    const QString& id = profileId(profile);
    bool replaced = false;
    for (auto& existing : next.profiles) {
        if (profileId(existing) == id) {
            existing = profile;
            replaced = true;
            break;
        }
    }
    if (!replaced)
        next.profiles.append(profile);
    if (!next.activeChildId && isChild(profile))
        next.activeChildId = id;
    persist(std::move(next));
}

void FamilyNotifier::remove(const QString& id)
{
    auto next = state_;
    next.profiles.removeIf([&](const Profile& p) { return profileId(p) == id; });
    next.sessionAdultIds.removeAll(id);
    if (next.activeChildId == id)
        next.activeChildId.reset();
    persist(std::move(next));
}

void FamilyNotifier::selectChild(const QString& id)
{
    auto next = state_;
    next.activeChildId = id;
    persist(std::move(next));
}

void FamilyNotifier::toggleSessionAdult(const QString& id)
{
    QStringList ids = state_.sessionAdultIds;
    if (ids.contains(id))
        ids.removeOne(id);
    else
        ids.append(id);
    setSessionAdults(ids);
}

void FamilyNotifier::setSessionAdults(const QStringList& ids)
{
    auto next = state_;
    next.sessionAdultIds = ids;
    persist(std::move(next));
}

} // namespace lunaroo
