// The adventure screen's view model: the plan of stops, opening the current one on top and
// moving on when it closes (by any means), the mission card, and finishing (counter, stars,
// the seven-adventures badge, the curriculum's next week, the surprise). AdventurePage.qml
// draws it.
#pragma once

#include "adventure/AdventurePlan.h"
#include "features/common/ScreenController.h"
#include "features/games/common/SurprisePresenter.h"

#include <QVariantList>
#include <QVariantMap>
#include <qcoro/qcorotask.h>

namespace lunaroo {

// The first showing makes the plan.
class AdventureController : public lunaroo::ScreenController {
    Q_OBJECT
    QML_NAMED_ELEMENT(Adventure)
    // The week banner: empty text without a week whose theme is known.
    Q_PROPERTY(QString bannerEmoji READ bannerEmoji NOTIFY bannerChanged)
    Q_PROPERTY(QString bannerText READ bannerText NOTIFY bannerChanged)
    // [{kind, emoji, label, state: "done" | "current" | "todo"}] in order.
    Q_PROPERTY(QVariantList stops READ stops NOTIFY stopsChanged)
    Q_PROPERTY(int current READ current NOTIFY stopsChanged)
    Q_PROPERTY(int total READ total NOTIFY stopsChanged)
    Q_PROPERTY(bool finished READ finished NOTIFY stopsChanged)
    // The mission card while it is up: {icon, description}; empty otherwise.
    Q_PROPERTY(QVariantMap missionCard READ missionCard NOTIFY missionCardChanged)
    // The grown-ups a mission can be done with, as the missions page asks: [{id, name, avatar}].
    Q_PROPERTY(QVariantList adults READ adults NOTIFY missionCardChanged)
    Q_PROPERTY(lunaroo::SurprisePresenter* surprise READ surprise CONSTANT)

public:
    // How long the end's sticker surprise waits for the path to be back on top.
    static constexpr int surpriseWaitMs = 3000;
    static inline const QString badgeId = QStringLiteral("adventures_7");

    explicit AdventureController(QObject* parent = nullptr) : ScreenController(parent) {}

    QString bannerEmoji() const;
    QString bannerText() const;
    QVariantList stops() const;
    int current() const { return current_; }
    int total() const { return static_cast<int>(plan_.size()); }
    bool finished() const { return finished_; }
    QVariantMap missionCard() const { return missionCard_; }
    QVariantList adults() const;
    SurprisePresenter* surprise() { return &surprise_; }
    const QList<AdventureStop>& plan() const { return plan_; }

    // A new plan from the child's week (also "Another adventure"); the counter is not touched,
    // and a day's adventure already counted is not counted again.
    Q_INVOKABLE void makePlan();
    // Opens the current stop on top; any other index does nothing.
    Q_INVOKABLE void openStop(int index);
    // The mission card was closed, in any way: its stop is done, and the mission is recorded as
    // done with the grown-up given (none when empty), as on the missions page.
    Q_INVOKABLE void closeMission(const QString& adultId = {});
    // More than one grown-up: the page asks which one did the mission.
    Q_INVOKABLE bool asksWhoHelped() const;

    // The module-relative page of a game stop's kind.
    static QString gamePageOf(AdventureStopKind kind);

Q_SIGNALS:
    void bannerChanged();
    void stopsChanged();
    void missionCardChanged();
    // Finishing with motion allowed: the page starts the celebration burst.
    void celebrate();

protected:
    void onAttached() override;
    void onShownChanged() override;

private:
    void onStackChanged();
    void completeStop();
    QCoro::Task<> finish();
    QCoro::Task<> recordMission(QString missionId, QString adultId);
    // Today's stored plan for the active child, else a new one.
    void restoreOrPlan();
    void saveDay();

    bool planned_ = false;
    // The child the plan is for.
    QString plannedFor_;
    QDate plannedOn_;
    QList<AdventureStop> plan_;
    int current_ = 0;
    bool finished_ = false;
    bool counted_ = false;
    // While a stop is open: the child's stars when it opened, and whether its game closed
    // itself after its reward. A stop counts only when its game gave its reward.
    int starsAtOpen_ = 0;
    bool stopRewarded_ = false;
    // While a stop is open on top: the router depth to come back to.
    int waitingDepth_ = -1;
    QVariantMap missionCard_;
    RandomSource random_;
    SurprisePresenter surprise_;
};

} // namespace lunaroo
