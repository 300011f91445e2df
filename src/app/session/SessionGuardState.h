// What a guarded screen shows over itself: nothing, the sleeping cat in the corner (busy
// routes) or the good-night screen, checked on every tick, restart and redraw.
#pragma once

#include "session/SessionTimer.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>

namespace lunaroo {

class SessionGuardState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(lunaroo::SessionTimer* timer READ timer WRITE setTimer NOTIFY timerChanged)
    Q_PROPERTY(QString path READ path WRITE setPath NOTIFY pathChanged)
    Q_PROPERTY(bool over READ over NOTIFY coverChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY pathChanged)
    Q_PROPERTY(bool sleepingCat READ sleepingCat NOTIFY coverChanged)
    Q_PROPERTY(bool goodNight READ goodNight NOTIFY coverChanged)

public:
    explicit SessionGuardState(QObject* parent = nullptr);

    SessionTimer* timer() const { return timer_; }
    void setTimer(SessionTimer* timer);
    QString path() const { return path_; }
    void setPath(const QString& path);
    bool over() const { return over_; }
    bool busy() const { return isBusy(path_); }
    bool sleepingCat() const { return over_ && busy(); }
    bool goodNight() const { return over_ && !busy() && !(parentsOpen_ && isParentsArea(path_)); }

    // Asks the timer again (the screen is being drawn anew).
    Q_INVOKABLE void recheck();

Q_SIGNALS:
    void timerChanged();
    void pathChanged();
    void coverChanged();

private:
    QPointer<SessionTimer> timer_;
    QMetaObject::Connection watch_;
    QString path_;
    bool over_ = false;
    bool parentsOpen_ = false;
};

} // namespace lunaroo
