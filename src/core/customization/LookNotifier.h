// The active child's look as observable state (lookProvider): built from LookService, replaced
// at once by update, then saved.
#pragma once

#include "customization/Customization.h"

#include <QObject>
#include <memory>
#include <qcoro/qcorotask.h>

namespace lunaroo {

class LookService;

class LookNotifier : public QObject {
    Q_OBJECT
public:
    // build: the look of the profile (the active child's id, or "anonimo").
    LookNotifier(std::shared_ptr<LookService> service, QString profileId,
                 QObject* parent = nullptr);

    const Customization& state() const { return state_; }
    const QString& profileId() const { return profileId_; }

    // Publishes the look, then saves it; a failed write throws with the new look in force.
    QCoro::Task<> update(Customization look);

Q_SIGNALS:
    void changed(const lunaroo::Customization& look);

private:
    std::shared_ptr<LookService> service_;
    QString profileId_;
    Customization state_;
};

} // namespace lunaroo
