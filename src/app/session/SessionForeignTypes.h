// The play-time timer and the parental gate's state as QML sees them; both are made in C++.
#pragma once

#include "session/ParentalGateState.h"
#include "session/SessionTimer.h"

#include <QQmlEngine>

namespace lunaroo {

struct SessionTimerForeign {
    Q_GADGET
    QML_FOREIGN(lunaroo::SessionTimer)
    QML_NAMED_ELEMENT(SessionTimer)
    QML_UNCREATABLE("The registry owns the session timer")
};

struct ParentalGateStateForeign {
    Q_GADGET
    QML_FOREIGN(lunaroo::ParentalGateState)
    QML_NAMED_ELEMENT(ParentalGateState)
    QML_UNCREATABLE("Made by App.newParentalGateState()")
};

} // namespace lunaroo
