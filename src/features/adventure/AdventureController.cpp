#include "AdventureController.h"

#include "common/Detached.h"
#include "common/Log.h"
#include "content/ContentRepository.h"
#include "db/Rows.h"
#include "family/Profile.h"
#include "features/Catalog.h"
#include "learning/CurriculumService.h"
#include "navigation/Router.h"
#include "preferences/Preferences.h"
#include "rewards/GameRewards.h"
#include "rewards/RewardService.h"

#include <QCoreApplication>
#include <QCoro/QCoroTimer>
#include <QDebug>

namespace lunaroo {

namespace {
struct KindLook {
    const char* emoji;
    const char* label;
};

KindLook lookOf(AdventureStopKind kind)
{
    switch (kind) {
    case AdventureStopKind::memory:
        return {"🃏", QT_TRANSLATE_NOOP("AdventurePage", "Find the pairs")};
    case AdventureStopKind::missing:
        return {"🍽️", QT_TRANSLATE_NOOP("AdventurePage", "What's missing?")};
    case AdventureStopKind::follow:
        return {"🎵", QT_TRANSLATE_NOOP("AdventurePage", "Follow me")};
    case AdventureStopKind::whereIs:
        return {"🔎", QT_TRANSLATE_NOOP("AdventurePage", "Where is it?")};
    case AdventureStopKind::basket:
        return {"🧺", QT_TRANSLATE_NOOP("AdventurePage", "The basket")};
    case AdventureStopKind::song:
        return {"🎶", QT_TRANSLATE_NOOP("AdventurePage", "Song")};
    case AdventureStopKind::mission:
        return {"🤝", QT_TRANSLATE_NOOP("AdventurePage", "Mission together")};
    case AdventureStopKind::review:
        return {"🧠", QT_TRANSLATE_NOOP("AdventurePage", "Let's remember!")};
    }
    return {"", ""};
}

// The curriculum's chance to move on once an adventure is done.
QCoro::Task<> moveWeekOn(ScreenServices app, QString profile)
{
    try {
        co_await app.curriculum().advanceIfReady(profile,
                                                 localeCode(app.settings().targetLanguage));
    } catch (const std::exception& error) {
        warnOncePerKind(QStringLiteral("Avventura: settimana non salvata"),
                        QString::fromUtf8(error.what()));
    }
}
} // namespace

void AdventureController::onAttached()
{
    random_ = services().random;
    watch({Change::settings, Change::content, Change::activeChild, Change::family},
          [this] { Q_EMIT bannerChanged(); });
    connect(&services().router(), &Router::stackChanged, this,
            &AdventureController::onStackChanged);
    connect(&services().router(), &Router::popped, this, [this](const QVariant& result) {
        if (waitingDepth_ >= 0 && result.toString() == QLatin1String("rewarded"))
            stopRewarded_ = true;
    });
    Q_EMIT bannerChanged();
    if (shown())
        restoreOrPlan();
}

void AdventureController::onShownChanged()
{
    Q_EMIT bannerChanged(); // the curriculum may have moved on meanwhile
    // Another child, or past midnight: that child's day, or a new one.
    if (shown() &&
        (!planned_ || plannedFor_ != profileId() || plannedOn_ != services().now().date()))
        restoreOrPlan();
}

void AdventureController::restoreOrPlan()
{
    if (!attached())
        return;
    const auto child = services().family().activeChild();
    const AgeBand band = child ? child->ageBand : AgeBand::a45;
    const QDate today = services().now().date();
    const auto stored = services().preferences().getString(AdventurePlan::dayKey(profileId()));
    const auto day = stored ? AdventurePlan::decodeDay(*stored, band) : std::nullopt;
    if (stored && !day)
        qWarning().noquote() << QStringLiteral("Avventura: giornata salvata illeggibile, nuova");
    if (!day || day->day != today) {
        counted_ = false;
        makePlan();
        return;
    }
    planned_ = true;
    plannedFor_ = profileId();
    plannedOn_ = today;
    plan_ = day->stops;
    current_ = day->current;
    finished_ = day->finished;
    counted_ = day->counted;
    waitingDepth_ = -1;
    Q_EMIT bannerChanged();
    Q_EMIT stopsChanged();
}

void AdventureController::saveDay()
{
    if (!attached() || !planned_)
        return;
    const AdventureDay day{plannedOn_, plan_, current_, finished_, counted_};
    try {
        services().preferences().setString(AdventurePlan::dayKey(plannedFor_),
                                           AdventurePlan::encodeDay(day));
    } catch (const std::exception& error) {
        warnOncePerKind(QStringLiteral("Avventura: giornata non salvata"),
                        QString::fromUtf8(error.what()));
    }
}

bool AdventureController::asksWhoHelped() const
{
    return attached() && services().family().adults().size() > 1;
}

QVariantList AdventureController::adults() const
{
    QVariantList rows;
    if (!attached())
        return rows;
    for (const AdultProfile& adult : services().family().adults())
        rows.append(QVariantMap{{QStringLiteral("id"), adult.id},
                                {QStringLiteral("name"), adult.name},
                                {QStringLiteral("avatar"), adult.avatarId}});
    return rows;
}

QString AdventureController::bannerEmoji() const
{
    if (!attached())
        return {};
    const auto week = services().curriculum().currentWeek(profileId());
    const auto theme = week ? services().repository().theme(week->themeId) : std::nullopt;
    return theme ? theme->icon : QString();
}

QString AdventureController::bannerText() const
{
    if (!attached())
        return {};
    const auto week = services().curriculum().currentWeek(profileId());
    if (!week || !services().repository().theme(week->themeId))
        return {};
    return CurriculumService::weekTitle(*week, services().repository(), language());
}

QVariantList AdventureController::stops() const
{
    QVariantList rows;
    for (int i = 0; i < plan_.size(); ++i) {
        const KindLook look = lookOf(plan_[i].kind);
        const QString state = i < current_    ? QStringLiteral("done")
                              : i == current_ ? QStringLiteral("current")
                                              : QStringLiteral("todo");
        rows.append(QVariantMap{
            {QStringLiteral("kind"), adventureStopKindName(plan_[i].kind)},
            {QStringLiteral("emoji"), QString::fromUtf8(look.emoji)},
            {QStringLiteral("label"), QCoreApplication::translate("AdventurePage", look.label)},
            {QStringLiteral("state"), state},
        });
    }
    return rows;
}

void AdventureController::makePlan()
{
    if (!attached())
        return;
    // A new plan the same day for the same child keeps the day's count.
    const QDate today = services().now().date();
    if (plannedFor_ != profileId() || plannedOn_ != today)
        counted_ = false;
    planned_ = true;
    plannedFor_ = profileId();
    plannedOn_ = today;
    // Planned on the week of now, which the banner names.
    Q_EMIT bannerChanged();
    const auto child = services().family().activeChild();
    const AgeBand band = child ? child->ageBand : AgeBand::a45;
    CurriculumService& curriculum = services().curriculum();
    const auto week = curriculum.currentWeek(profileId());
    std::optional<QString> songId = week ? week->songId : std::nullopt;
    const auto songs = services().repository().songs();
    if (!songId && !songs.isEmpty())
        songId = songs.first().id;
    std::optional<QString> missionId;
    if (week) {
        const auto missions = curriculum.missionsOf(*week);
        if (!missions.isEmpty())
            missionId = missions.first().id;
    }
    // The words due again, from every theme the content holds, earliest due first.
    QStringList reviewIds;
    const ContentRepository& repository = services().repository();
    for (const Item& item :
         curriculum.wordsToReview(profileId(), localeCode(services().settings().targetLanguage))) {
        if (repository.themeOf(item.id))
            reviewIds.append(item.id);
    }
    plan_ = AdventurePlan::build(band, missionId, random_, songId, week, reviewIds);
    current_ = 0;
    finished_ = false;
    waitingDepth_ = -1;
    saveDay();
    Q_EMIT stopsChanged();
}

QString AdventureController::gamePageOf(AdventureStopKind kind)
{
    const auto page = [kind]() -> const char* {
        switch (kind) {
        case AdventureStopKind::memory:
            return catalog::activity("memory").gamePage;
        case AdventureStopKind::missing:
            return catalog::activity("missing").gamePage;
        case AdventureStopKind::follow:
            return catalog::activity("follow").gamePage;
        case AdventureStopKind::whereIs:
        case AdventureStopKind::review:
            return catalog::activity("whereIs").gamePage;
        case AdventureStopKind::basket:
            return catalog::activity("basket").gamePage;
        case AdventureStopKind::song:
        case AdventureStopKind::mission:
            break;
        }
        return nullptr;
    }();
    return page ? QString::fromLatin1(page) : QString();
}

void AdventureController::openStop(int index)
{
    if (!attached() || finished_ || index != current_ || index >= plan_.size() ||
        waitingDepth_ >= 0 || !missionCard_.isEmpty())
        return;
    const AdventureStop& stop = plan_[index];
    Router& router = services().router();
    starsAtOpen_ = services().rewardService().stars(profileId());
    stopRewarded_ = false;
    if (stop.isGame()) {
        // The stop ends itself after its first reward; back still leaves earlier.
        GameConfig config = *stop.config;
        config.endsAfterReward = true;
        waitingDepth_ = router.depth();
        router.open(gamePageOf(stop.kind), QVariant::fromValue(config));
    } else if (stop.kind == AdventureStopKind::song) {
        GameConfig config;
        config.endsAfterReward = true;
        waitingDepth_ = router.depth();
        router.push(QStringLiteral("/music/songs/") + *stop.songId, QVariant::fromValue(config));
    } else {
        const auto mission = services().repository().mission(stop.missionId.value_or(QString()));
        if (!mission) {
            completeStop(); // an unknown mission counts as done at once
            return;
        }
        missionCard_ = QVariantMap{{QStringLiteral("id"), mission->id},
                                   {QStringLiteral("icon"), mission->icon},
                                   {QStringLiteral("description"), mission->textIn(language())}};
        Q_EMIT missionCardChanged();
    }
}

void AdventureController::closeMission(const QString& adultId)
{
    if (missionCard_.isEmpty())
        return;
    const QString missionId = missionCard_.value(QStringLiteral("id")).toString();
    QString with = adultId;
    if (with.isEmpty() && services().family().adults().size() == 1)
        with = services().family().adults().first().id;
    missionCard_.clear();
    Q_EMIT missionCardChanged();
    startDetached(recordMission(missionId, with), "Avventura: missione non registrata");
    completeStop();
}

QCoro::Task<> AdventureController::recordMission(QString missionId, QString adultId)
{
    const ScreenServices app = services();
    const auto mission = app.repository().mission(missionId);
    if (!mission)
        co_return;
    const QString profile = app.profileId();
    RewardService& rewards = app.rewardService();
    try {
        // Done once: the missions page may have recorded it already.
        for (const MissionDoneRow& done : co_await rewards.missionHistory(profile)) {
            if (done.missionId == missionId)
                co_return;
        }
        if (!app.alive())
            co_return;
        co_await app.rewardService().completeMission(profile, mission->id, mission->weekId, adultId,
                                                     2, app.repository().allItemIds());
    } catch (const std::exception& error) {
        qWarning().noquote() << QStringLiteral("Avventura: missione %1 non registrata (%2)")
                                    .arg(missionId, QString::fromUtf8(error.what()));
    }
}

void AdventureController::onStackChanged()
{
    // The stop's page is closed, however it was closed, once the stack is back to this screen.
    if (waitingDepth_ < 0 || !attached() || services().router().depth() > waitingDepth_)
        return;
    waitingDepth_ = -1;
    // Left with back before its reward, the stop is still to do; its stars, even granted as the
    // child left, count it done.
    if (stopRewarded_ || services().rewardService().stars(profileId()) > starsAtOpen_)
        completeStop();
}

void AdventureController::completeStop()
{
    if (finished_ || current_ >= plan_.size())
        return;
    ++current_;
    saveDay();
    Q_EMIT stopsChanged();
    if (current_ == plan_.size())
        startDetached(finish(), "fine dell'avventura");
}

QCoro::Task<> AdventureController::finish()
{
    QPointer<AdventureController> self(this);
    const ScreenServices app = services();
    finished_ = true;
    const bool counted = counted_;
    counted_ = true;
    saveDay();
    Q_EMIT stopsChanged();
    if (!app.settings().reduceMotion)
        Q_EMIT celebrate();

    const QString profile = profileId();
    if (counted) {
        // Played again the same day: the day's adventure counts once.
        co_await moveWeekOn(app, profile);
        if (self)
            Q_EMIT self->bannerChanged();
        co_return;
    }
    app.adventureDone(profile);
    const QString key = AdventurePlan::counterKey(profile);
    Preferences& preferences = app.preferences();
    const qint64 count = preferences.getInt(key).value_or(0) + 1;
    try {
        preferences.setInt(key, count);
    } catch (const std::exception& error) {
        warnOncePerKind(QStringLiteral("Avventura: contatore non salvato"),
                        QString::fromUtf8(error.what()));
    }
    // Each of the end's writes stands on its own: stars the disk refused do not cost the badge
    // or the week's move.
    auto rewards = app.rewards();
    RewardOutcome outcome;
    try {
        outcome = co_await rewards->grantStars(2);
    } catch (const std::exception& error) {
        warnOncePerKind(QStringLiteral("Avventura: stelle non assegnate"),
                        QString::fromUtf8(error.what()));
    }
    if (!app.alive())
        co_return;
    if (count > 6) {
        try {
            co_await app.rewardService().awardBadge(profile, badgeId);
        } catch (const std::exception& error) {
            warnOncePerKind(QStringLiteral("Avventura: medaglia non assegnata"),
                            QString::fromUtf8(error.what()));
        }
    }
    if (!app.alive())
        co_return;
    co_await moveWeekOn(app, profile);
    if (self)
        Q_EMIT self->bannerChanged(); // the week may have moved on
    // The stop that ended the adventure may still be sliding away: the surprise waits for the
    // path to be on top again, a while, not for ever (the child may have left it too).
    for (int waited = 0; self && !self->shown() && app.alive() && waited < surpriseWaitMs;
         waited += 50)
        co_await QCoro::sleepFor(std::chrono::milliseconds(50));
    if (!self || !self->shown() || !app.alive())
        co_return;
    co_await surprise_.showSurprise(outcome, app.repository(), self->language());
}

} // namespace lunaroo
