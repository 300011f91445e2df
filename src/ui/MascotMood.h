// The cat mascot's moods, in declaration order.
#pragma once

#include <QObject>
#include <QQmlEngine>

namespace lunaroo::MascotMoodNs {
Q_NAMESPACE
QML_NAMED_ELEMENT(MascotMood)

// QML wants enum values capitalised: Idle is the idle mood, and so on.
enum Mood { Idle, Happy, Think, Sleep, Dance };
Q_ENUM_NS(Mood)

} // namespace lunaroo::MascotMoodNs
