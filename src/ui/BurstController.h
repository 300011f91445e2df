// Drives a celebration: play() starts a burst that lasts `duration` milliseconds.
#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QTimer>

namespace lunaroo {

class BurstController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int duration READ duration WRITE setDuration NOTIFY durationChanged)
    Q_PROPERTY(bool playing READ playing NOTIFY playingChanged)

public:
    explicit BurstController(QObject* parent = nullptr);

    int duration() const { return duration_; }
    void setDuration(int ms);
    bool playing() const { return playing_; }

    // Starts a burst (restarting one in progress, which notifies listeners again).
    Q_INVOKABLE void play();
    Q_INVOKABLE void stop();

Q_SIGNALS:
    void durationChanged();
    void playingChanged();

private:
    void setPlaying(bool playing);

    int duration_ = 2000;
    bool playing_ = false;
    QTimer timer_;
};

} // namespace lunaroo
