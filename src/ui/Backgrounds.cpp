#include "Backgrounds.h"

#include "customization/KidBackground.h"

namespace lunaroo {

namespace {
KidBackground backgroundOf(const QString& id)
{
    return kidBackgroundFromName(id).value_or(KidBackground::meadow);
}
} // namespace

int kidBackgroundIndex(const QString& id)
{
    return static_cast<int>(backgroundOf(id));
}

DecorationStyle decorationFor(const QString& backgroundId)
{
    switch (backgroundOf(backgroundId)) {
    case KidBackground::sea:
        return DecorationStyle::bubbles;
    case KidBackground::space:
    case KidBackground::aurora:
        return DecorationStyle::stars;
    case KidBackground::strawberry:
    case KidBackground::candy:
    case KidBackground::sunset:
    case KidBackground::desert:
        return DecorationStyle::petals;
    case KidBackground::snow:
        return DecorationStyle::snow;
    case KidBackground::meadow:
    case KidBackground::forest:
        break;
    }
    return DecorationStyle::butterflies;
}

QVariantList Backgrounds::gradient(const QString& id) const
{
    QVariantList colours;
    for (const QColor& stop : gradientOf(backgroundOf(id)))
        colours.append(stop);
    return colours;
}

QColor Backgrounds::titleColor(const QString& id) const
{
    return titleColorOf(backgroundOf(id));
}

QStringList Backgrounds::ids() const
{
    QStringList result;
    for (const auto background : allKidBackgrounds)
        result.append(kidBackgroundName(background));
    return result;
}

} // namespace lunaroo
