// A photo picker answered by the test: a queue of picks, the origins asked for, and picks that
// wait until the test lets them go.
#pragma once

#include "custom_themes/PhotoSource.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <qcoro/qcorosignal.h>

namespace lunaroo {

class FakePhotoSource : public QObject, public PhotoSource {
    Q_OBJECT
public:
    // Knobs: what the next picks give (a cancel once the queue is empty), and whether a pick
    // waits for finishPick().
    QList<PhotoPick> picks;
    bool holds = false;

    // What happened.
    QList<PhotoOrigin> asked;
    int waiting = 0;

    void finishPick() { Q_EMIT finished(); }

    QCoro::Task<PhotoPick> pick(PhotoOrigin origin) override
    {
        asked.append(origin);
        QPointer<FakePhotoSource> self(this);
        if (holds) {
            ++waiting;
            co_await qCoro(this, &FakePhotoSource::finished);
            if (!self)
                co_return PhotoPick::cancelled();
            --waiting;
        }
        co_return picks.isEmpty() ? PhotoPick::cancelled() : picks.takeFirst();
    }

Q_SIGNALS:
    void finished();
};

} // namespace lunaroo
