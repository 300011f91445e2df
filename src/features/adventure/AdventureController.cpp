#include "AdventureController.h"

#include "app/AppFacade.h"
#include "app/AppLookup.h"
#include "common/Detached.h"
#include "common/Log.h"
#include "features/Catalog.h"
#include "providers/Registry.h"

#include <QCoreApplication>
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
        return {"🔎", QT_TRANSLATE_NOOP("AdventurePage", "Find the word")};
    case AdventureStopKind::basket:
        return {"🧺", QT_TRANSLATE_NOOP("AdventurePage", "The basket")};
    case AdventureStopKind::song:
        return {"🎶", QT_TRANSLATE_NOOP("AdventurePage", "Song")};
    case AdventureStopKind::mission:
        return {"🤝", QT_TRANSLATE_NOOP("AdventurePage", "Mission together")};
    }
    return {"", ""};
}
} // namespace

AdventureController::AdventureController(QObject* parent) : QObject(parent) {}

AdventureController::AdventureController(Registry& registry, QString language, QObject* parent)
    : QObject(parent), language_(std::move(language))
{
    watch(&registry);
}

AdventureController::~AdventureController() = default;

void AdventureController::componentComplete()
{
    if (auto* app = appFacadeFor(this)) {
        language_ = app->language();
        watch(&app->registry());
    }
}

void AdventureController::watch(Registry* registry)
{
    registry_ = registry;
    random_ = registry->random();
    for (const auto signal : {&Registry::settingsChanged, &Registry::loadedContentChanged,
                              &Registry::activeChildChanged, &Registry::familyChanged})
        connect(registry, signal, this, &AdventureController::bannerChanged);
    connect(&registry->router(), &Router::stackChanged, this, &AdventureController::onStackChanged);
    Q_EMIT bannerChanged();
    if (shown_)
        makePlan();
}

QString AdventureController::profileId() const
{
    return registry_ ? registry_->activeProfileId() : QString();
}

void AdventureController::setShown(bool shown)
{
    if (shown_ == shown)
        return;
    shown_ = shown;
    Q_EMIT shownChanged();
    Q_EMIT bannerChanged(); // the curriculum may have moved on meanwhile
    if (shown_ && !planned_)
        makePlan();
}

QString AdventureController::bannerEmoji() const
{
    if (!registry_)
        return {};
    const auto week = registry_->curriculumService().currentWeek(profileId());
    const auto theme = week ? registry_->loadedContent().theme(week->themeId) : std::nullopt;
    return theme ? theme->icon : QString();
}

QString AdventureController::bannerText() const
{
    if (!registry_)
        return {};
    const auto week = registry_->curriculumService().currentWeek(profileId());
    const auto theme = week ? registry_->loadedContent().theme(week->themeId) : std::nullopt;
    if (!theme)
        return {};
    const QString label = theme->labelFor(language_).value_or(
        theme->labelFor(QStringLiteral("it")).value_or(theme->id));
    const QString number = week->id.section(u'-', -1);
    return QCoreApplication::translate("AdventurePage", "Week %1: %2").arg(number, label);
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
    if (!registry_)
        return;
    planned_ = true;
    const auto& child = registry_->activeChild();
    const AgeBand band = child ? child->ageBand : AgeBand::a45;
    CurriculumService& curriculum = registry_->curriculumService();
    const auto week = curriculum.currentWeek(profileId());
    std::optional<QString> songId = week ? week->songId : std::nullopt;
    const auto songs = registry_->loadedContent().songs();
    if (!songId && !songs.isEmpty())
        songId = songs.first().id;
    std::optional<QString> missionId;
    if (week) {
        const auto missions = curriculum.missionsOf(*week);
        if (!missions.isEmpty())
            missionId = missions.first().id;
    }
    plan_ = AdventurePlan::build(band, missionId, random_, songId, week);
    current_ = 0;
    finished_ = false;
    waitingDepth_ = -1;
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
    if (!registry_ || finished_ || index != current_ || index >= plan_.size() ||
        waitingDepth_ >= 0 || !missionCard_.isEmpty())
        return;
    const AdventureStop& stop = plan_[index];
    Router& router = registry_->router();
    if (stop.isGame()) {
        waitingDepth_ = router.depth();
        router.open(gamePageOf(stop.kind), QVariant::fromValue(*stop.config));
    } else if (stop.kind == AdventureStopKind::song) {
        waitingDepth_ = router.depth();
        router.push(QStringLiteral("/music/songs/") + *stop.songId);
    } else {
        const auto mission = registry_->loadedContent().mission(stop.missionId.value_or(QString()));
        if (!mission) {
            completeStop(); // an unknown mission counts as done at once
            return;
        }
        missionCard_ = QVariantMap{{QStringLiteral("icon"), mission->icon},
                                   {QStringLiteral("description"), mission->description()}};
        Q_EMIT missionCardChanged();
    }
}

void AdventureController::closeMission()
{
    if (missionCard_.isEmpty())
        return;
    missionCard_.clear();
    Q_EMIT missionCardChanged();
    completeStop();
}

void AdventureController::onStackChanged()
{
    // The stop's page is closed, however it was closed, once the stack is back to this screen.
    if (waitingDepth_ < 0 || !registry_ || registry_->router().depth() > waitingDepth_)
        return;
    waitingDepth_ = -1;
    completeStop();
}

void AdventureController::completeStop()
{
    if (finished_ || current_ >= plan_.size())
        return;
    ++current_;
    Q_EMIT stopsChanged();
    if (current_ == plan_.size())
        startDetached(finish(), "fine dell'avventura");
}

QCoro::Task<> AdventureController::finish()
{
    QPointer<AdventureController> self(this);
    QPointer<Registry> registry = registry_;
    finished_ = true;
    Q_EMIT stopsChanged();
    if (!registry->settings().reduceMotion)
        Q_EMIT celebrate();

    const QString profile = profileId();
    const QString key = counterPrefix + profile;
    Preferences& preferences = registry->sharedPreferences();
    const qint64 count = preferences.getInt(key).value_or(0) + 1;
    try {
        preferences.setInt(key, count);
    } catch (const std::exception& error) {
        warnOncePerKind(QStringLiteral("Avventura: contatore non salvato"),
                        QString::fromUtf8(error.what()));
    }
    auto rewards = registry->gameRewardsHandle();
    const RewardOutcome outcome = co_await rewards->grantStars(2);
    if (!registry)
        co_return;
    if (count > 6)
        co_await registry->rewardService().awardBadge(profile, badgeId);
    if (!registry)
        co_return;
    co_await registry->curriculumService().advanceIfReady(
        profile, localeCode(registry->settings().targetLanguage));
    if (!self || !self->shown_ || !registry)
        co_return;
    co_await surprise_.showSurprise(outcome, registry->loadedContent());
}

} // namespace lunaroo
