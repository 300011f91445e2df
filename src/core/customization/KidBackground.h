// The ten page backgrounds: a top-to-bottom gradient each and a title colour readable on it
// (drawn by the child-facing page frame).
#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <optional>

namespace lunaroo {

enum class KidBackground {
    meadow,
    sea,
    space,
    sunset,
    strawberry,
    forest,
    candy,
    aurora,
    desert,
    snow
};

inline constexpr KidBackground allKidBackgrounds[] = {
    KidBackground::meadow,     KidBackground::sea,    KidBackground::space, KidBackground::sunset,
    KidBackground::strawberry, KidBackground::forest, KidBackground::candy, KidBackground::aurora,
    KidBackground::desert,     KidBackground::snow,
};

QString kidBackgroundName(KidBackground background);
std::optional<KidBackground> kidBackgroundFromName(const QString& name);

// Gradient stops from top to bottom, evenly spaced.
QList<QColor> gradientOf(KidBackground background);
// Contrast of at least 5:1 against every stop of its gradient.
QColor titleColorOf(KidBackground background);

// WCAG 2 contrast ratio of two opaque colours, from 1 to 21.
double contrastRatio(const QColor& a, const QColor& b);

} // namespace lunaroo
