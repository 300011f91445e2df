// Every child's stars, seeds, stickers, badges and garden, kept in memory and written through
// to the database at each change; missions done are only in the database.
#pragma once

#include "common/RandomSource.h"
#include "db/Rows.h"
#include "rewards/RewardOutcome.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMap>
#include <QSet>
#include <functional>
#include <qcoro/qcorotask.h>

namespace lunaroo {

class AppDatabase;

class RewardService {
public:
    using Clock = std::function<QDateTime()>;
    static constexpr int starsPerSticker = 5;

    RewardService(AppDatabase& database, Clock clock, RandomSource random);
    RewardService(const RewardService&) = delete;
    RewardService& operator=(const RewardService&) = delete;

    // Told after every change in memory, before its write, so counters on screen follow; an
    // empty id (after load) means every profile.
    void setChangeListener(std::function<void(const QString& profileId)> listener)
    {
        changed_ = std::move(listener);
    }
    // Reads rewards, stickers, badges and garden rows, in that order. Throws DbError.
    QCoro::Task<> load();

    int stars(const QString& profileId) const;
    int seeds(const QString& profileId) const;
    QMap<QString, int> stickers(const QString& profileId) const;
    QSet<QString> badges(const QString& profileId) const;
    QList<GardenRow> garden(const QString& profileId) const;

    // Every write below changes memory first, so counters on screen follow at once; when the
    // database refuses, memory goes back to what is stored (and listeners are told again)
    // before the error reaches the caller.
    QCoro::Task<RewardOutcome> grantStars(QString profileId, int n, QStringList stickerPool);
    QCoro::Task<> addSticker(QString profileId, QString stickerId);
    // Gives away one duplicate; the last copy stays.
    QCoro::Task<bool> giftSticker(QString profileId, QString stickerId);
    QCoro::Task<bool> awardBadge(QString profileId, QString badgeId);
    QCoro::Task<QStringList> checkWordBadges(QString profileId, int learnedCount);
    QCoro::Task<> grantSeed(QString profileId);
    QCoro::Task<bool> plant(QString profileId, QString itemId);
    // The mission and its stars are stored together, or neither is; gives the badges won.
    QCoro::Task<QStringList> completeMission(QString profileId, QString missionId, QString weekId,
                                             QString adultId, int stars = 0,
                                             QStringList stickerPool = {});
    // Database queries; throw DbError.
    QCoro::Task<int> missionsDone(QString profileId);
    QCoro::Task<QList<MissionDoneRow>> missionHistory(QString profileId);

private:
    struct Totals {
        int stars = 0;
        int seeds = 0;
    };

    // What memory holds for one child, to put back when a write is refused.
    struct Held {
        std::optional<Totals> totals;
        std::optional<QMap<QString, int>> stickers;
        std::optional<QSet<QString>> badges;
        std::optional<QList<GardenRow>> garden;
    };
    Held held(const QString& profileId) const;
    void putBack(const QString& profileId, Held before);
    // Runs the change; when it throws, memory for the child is as before and the error goes on.
    template <typename Change> auto undoneOnFailure(const QString& profileId, Change&& change);

    // The synchronous steps, without undo of their own.
    RewardOutcome addStars(const QString& profileId, int n, const QStringList& pool);
    QString drawSticker(const QString& profileId, const QStringList& pool);
    void addStickerNow(const QString& profileId, const QString& stickerId);
    bool awardBadgeNow(const QString& profileId, const QString& badgeId);
    void writeTotals(const QString& profileId);
    int countMissions(const QString& profileId);

    void notifyChanged(const QString& profileId)
    {
        if (changed_)
            changed_(profileId);
    }

    AppDatabase& database_;
    std::function<void(const QString& profileId)> changed_;
    Clock clock_;
    RandomSource random_;
    QHash<QString, Totals> totals_;
    QHash<QString, QMap<QString, int>> stickers_;
    QHash<QString, QSet<QString>> badges_;
    QHash<QString, QList<GardenRow>> garden_;
};

} // namespace lunaroo
