// Measures the play period against the settings' limit and ticks every 30 seconds so that
// everything watching it checks the time again.
#pragma once

#include "session/SessionState.h"

#include <QObject>
#include <QTimer>
#include <chrono>
#include <functional>
#include <optional>

namespace lunaroo {

class SessionTimer : public QObject {
    Q_OBJECT
    // Read at each check; changed() is the moment to check again.
    Q_PROPERTY(bool over READ isOver NOTIFY changed)
    Q_PROPERTY(bool parentsOpen READ parentsOpen NOTIFY changed)
    Q_PROPERTY(int limitMinutes READ limitMinutes NOTIFY changed)

public:
    static constexpr std::chrono::seconds tickInterval{30};
    using Clock = std::function<QDateTime()>;
    // The current limit in minutes, or none for no limit.
    using Limit = std::function<std::optional<int>()>;

    SessionTimer(Clock clock, Limit limit, QObject* parent = nullptr);

    const SessionState& state() const { return state_; }

    // A new period from now, and the periodic tick (a tick already running is cancelled).
    void build();
    bool isOver() const;
    // No limit (or a limit below one minute) is never over; otherwise over once the whole
    // minutes from since to now reach the limit.
    static bool isOverFor(std::optional<int> minutes, const QDateTime& now, const QDateTime& since);
    // A grown-up allowed more time: a new period from now, published at once.
    Q_INVOKABLE void restart();
    // A grown-up passed the gate to reach the parents' area: its pages stay open over an ended
    // period, and nothing else does, until the next restart.
    Q_INVOKABLE void openParents();
    bool parentsOpen() const { return parentsOpen_; }
    // The current limit, 0 for none.
    int limitMinutes() const;
    // Cancels the tick.
    void dispose();
    bool ticking() const { return tick_.isActive(); }
    // What the periodic tick does, run now (tests use it instead of waiting).
    void tick();

Q_SIGNALS:
    void changed();

private:
    Clock clock_;
    Limit limit_;
    SessionState state_;
    QTimer tick_;
    bool parentsOpen_ = false;
};

// The routes where a child is in the middle of something and may finish.
bool isBusy(const QString& path);
// The parents' area, the only place a grown-up may stay once the period is over.
bool isParentsArea(const QString& path);

} // namespace lunaroo
