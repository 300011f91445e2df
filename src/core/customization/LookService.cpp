#include "LookService.h"

#include "db/AppDatabase.h"

namespace lunaroo {

QCoro::Task<> LookService::load()
{
    QHash<QString, Customization> looks;
    for (const auto& row : database_.customizationRows().all()) {
        if (auto look = Customization::fromJsonText(row.json))
            looks.insert(row.profileId, std::move(*look));
    }
    looks_ = std::move(looks);
    co_return;
}

Customization LookService::of(const QString& profileId) const
{
    return looks_.value(profileId);
}

QCoro::Task<> LookService::save(QString profileId, Customization look)
{
    looks_.insert(profileId, look);
    database_.customizationRows().upsert(CustomizationRow{profileId, look.toJsonText()});
    co_return;
}

} // namespace lunaroo
