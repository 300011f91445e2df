#include "RewardService.h"

#include "db/AppDatabase.h"

#include <QDebug>
#include <algorithm>

namespace lunaroo {

namespace {
struct WordBadge {
    int threshold;
    const QString* id;
};
const WordBadge wordBadges[] = {
    {10, &badges::words10},
    {50, &badges::words50},
    {100, &badges::words100},
};
constexpr int missionsForBadge = 10;
} // namespace

RewardService::RewardService(AppDatabase& database, Clock clock, RandomSource random)
    : database_(database), clock_(std::move(clock)), random_(std::move(random))
{}

QCoro::Task<> RewardService::load()
{
    // Built aside and swapped in, so a failed read leaves what was there.
    QHash<QString, Totals> totals;
    for (const auto& row : database_.rewardRows().all())
        totals.insert(row.profileId, {row.starsTotal, row.seedsTotal});
    QHash<QString, QMap<QString, int>> stickers;
    int invalid = 0;
    for (const auto& row : database_.stickerRows().all()) {
        if (row.count < 1) {
            ++invalid; // a damaged row: an owned sticker has at least one copy
            continue;
        }
        stickers[row.profileId].insert(row.stickerId, row.count);
    }
    if (invalid > 0)
        qWarning().noquote() << QStringLiteral(
                                    "RewardService: adesivi con quantità non valida ignorati (%1)")
                                    .arg(invalid);
    QHash<QString, QSet<QString>> badgeSets;
    for (const auto& row : database_.badgeRows().all())
        badgeSets[row.profileId].insert(row.badgeId);
    QHash<QString, QList<GardenRow>> garden;
    for (const auto& row : database_.gardenRows().all())
        garden[row.profileId].append(row);
    totals_ = std::move(totals);
    stickers_ = std::move(stickers);
    badges_ = std::move(badgeSets);
    garden_ = std::move(garden);
    notifyChanged(QString());
    co_return;
}

int RewardService::stars(const QString& profileId) const
{
    return totals_.value(profileId).stars;
}

int RewardService::seeds(const QString& profileId) const
{
    return totals_.value(profileId).seeds;
}

QMap<QString, int> RewardService::stickers(const QString& profileId) const
{
    return stickers_.value(profileId);
}

QSet<QString> RewardService::badges(const QString& profileId) const
{
    return badges_.value(profileId);
}

QList<GardenRow> RewardService::garden(const QString& profileId) const
{
    return garden_.value(profileId);
}

RewardService::Held RewardService::held(const QString& profileId) const
{
    Held before;
    if (totals_.contains(profileId))
        before.totals = totals_.value(profileId);
    if (stickers_.contains(profileId))
        before.stickers = stickers_.value(profileId);
    if (badges_.contains(profileId))
        before.badges = badges_.value(profileId);
    if (garden_.contains(profileId))
        before.garden = garden_.value(profileId);
    return before;
}

void RewardService::putBack(const QString& profileId, Held before)
{
    const auto restore = [&](auto& map, auto& value) {
        if (value)
            map.insert(profileId, std::move(*value));
        else
            map.remove(profileId);
    };
    restore(totals_, before.totals);
    restore(stickers_, before.stickers);
    restore(badges_, before.badges);
    restore(garden_, before.garden);
    notifyChanged(profileId);
}

template <typename Change>
auto RewardService::undoneOnFailure(const QString& profileId, Change&& change)
{
    Held before = held(profileId);
    try {
        return change();
    } catch (...) {
        putBack(profileId, std::move(before));
        throw;
    }
}

void RewardService::writeTotals(const QString& profileId)
{
    const Totals totals = totals_.value(profileId);
    notifyChanged(profileId);
    database_.rewardRows().upsert(RewardRow{profileId, totals.stars, totals.seeds});
}

RewardOutcome RewardService::addStars(const QString& profileId, int n, const QStringList& pool)
{
    RewardOutcome outcome;
    if (n < 1)
        return outcome;
    const int before = stars(profileId);
    totals_[profileId].stars = before + n;
    writeTotals(profileId);
    const int draws = (before + n) / starsPerSticker - before / starsPerSticker;
    for (int i = 0; i < draws; ++i) {
        const QString id = drawSticker(profileId, pool);
        if (!id.isEmpty())
            outcome.stickerIds.append(id);
    }
    return outcome;
}

QCoro::Task<RewardOutcome> RewardService::grantStars(QString profileId, int n,
                                                     QStringList stickerPool)
{
    if (n < 1)
        co_return RewardOutcome{};
    // Stars and the stickers they draw land together: a refused sticker takes its stars back.
    co_return undoneOnFailure(profileId, [&] {
        RewardOutcome outcome;
        database_.inTransaction([&] { outcome = addStars(profileId, n, stickerPool); });
        return outcome;
    });
}

QString RewardService::drawSticker(const QString& profileId, const QStringList& pool)
{
    if (pool.isEmpty())
        return {};
    const QMap<QString, int> owned = stickers_.value(profileId);
    QStringList candidates;
    for (const auto& id : pool) {
        if (!owned.contains(id))
            candidates.append(id);
    }
    const QStringList& from = candidates.isEmpty() ? pool : candidates;
    const QString id = from.at(random_(from.size()));
    addStickerNow(profileId, id);
    return id;
}

void RewardService::addStickerNow(const QString& profileId, const QString& stickerId)
{
    // A copy: the listener runs screen code that may change the map under a reference.
    const int count = ++stickers_[profileId][stickerId];
    notifyChanged(profileId);
    database_.stickerRows().upsert(StickerRow{profileId, stickerId, count, clock_()});
}

QCoro::Task<> RewardService::addSticker(QString profileId, QString stickerId)
{
    undoneOnFailure(profileId, [&] { addStickerNow(profileId, stickerId); });
    co_return;
}

QCoro::Task<bool> RewardService::giftSticker(QString profileId, QString stickerId)
{
    const int count = stickers_.value(profileId).value(stickerId, 0);
    if (count < 2)
        co_return false;
    undoneOnFailure(profileId, [&] {
        stickers_[profileId][stickerId] = count - 1;
        notifyChanged(profileId);
        database_.stickerRows().upsert(StickerRow{profileId, stickerId, count - 1, clock_()});
    });
    co_return true;
}

bool RewardService::awardBadgeNow(const QString& profileId, const QString& badgeId)
{
    if (badges_.value(profileId).contains(badgeId))
        return false;
    badges_[profileId].insert(badgeId);
    notifyChanged(profileId);
    database_.badgeRows().upsert(BadgeRow{profileId, badgeId, clock_()});
    return true;
}

QCoro::Task<bool> RewardService::awardBadge(QString profileId, QString badgeId)
{
    co_return undoneOnFailure(profileId, [&] { return awardBadgeNow(profileId, badgeId); });
}

QCoro::Task<QStringList> RewardService::checkWordBadges(QString profileId, int learnedCount)
{
    QStringList awarded;
    for (const auto& badge : wordBadges) {
        if (learnedCount < badge.threshold)
            continue;
        const bool isNew = co_await awardBadge(profileId, *badge.id);
        if (isNew)
            awarded.append(*badge.id);
    }
    co_return awarded;
}

QCoro::Task<> RewardService::grantSeed(QString profileId)
{
    undoneOnFailure(profileId, [&] {
        totals_[profileId].seeds += 1;
        writeTotals(profileId);
    });
    co_return;
}

QCoro::Task<bool> RewardService::plant(QString profileId, QString itemId)
{
    const QList<GardenRow> rows = garden_.value(profileId);
    const bool planted = std::any_of(rows.cbegin(), rows.cend(), [&](const GardenRow& row) {
        return row.plantItemId == itemId;
    });
    if (planted)
        co_return false;
    // One past the largest slot: a failed write may have left a gap that the count would fill,
    // overwriting the row after it.
    int slot = 0;
    for (const GardenRow& stored : rows)
        slot = std::max(slot, stored.slot + 1);
    const GardenRow row{profileId, slot, itemId, clock_()};
    undoneOnFailure(profileId, [&] {
        garden_[profileId].append(row);
        notifyChanged(profileId);
        database_.gardenRows().upsert(row);
    });
    co_return true;
}

int RewardService::countMissions(const QString& profileId)
{
    return static_cast<int>(
        database_.missionDoneRows().where(QStringLiteral("profile_id"), profileId).size());
}

QCoro::Task<QStringList> RewardService::completeMission(QString profileId, QString missionId,
                                                        QString weekId, QString adultId, int stars,
                                                        QStringList stickerPool)
{
    QStringList awarded;
    undoneOnFailure(profileId, [&] {
        database_.inTransaction([&] {
            database_.missionDoneRows().upsert(MissionDoneRow{
                profileId, missionId, weekId,
                adultId.isEmpty() ? std::nullopt : std::optional<QString>(adultId), clock_()});
            addStars(profileId, stars, stickerPool);
            if (countMissions(profileId) >= missionsForBadge &&
                awardBadgeNow(profileId, badges::missions10))
                awarded.append(badges::missions10);
        });
    });
    co_return awarded;
}

QCoro::Task<int> RewardService::missionsDone(QString profileId)
{
    co_return countMissions(profileId);
}

QCoro::Task<QList<MissionDoneRow>> RewardService::missionHistory(QString profileId)
{
    QList<MissionDoneRow> rows =
        database_.missionDoneRows().where(QStringLiteral("profile_id"), profileId);
    std::stable_sort(
        rows.begin(), rows.end(),
        [](const MissionDoneRow& a, const MissionDoneRow& b) { return a.doneAt > b.doneAt; });
    co_return rows;
}

} // namespace lunaroo
