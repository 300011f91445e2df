#include "MyStyleController.h"

#include "app/AppFacade.h"
#include "app/AppLookup.h"
#include "common/Detached.h"
#include "customization/LookValues.h"
#include "customization/StyleRules.h"
#include "providers/Registry.h"

#include <QCoreApplication>
#include <algorithm>

namespace lunaroo {

namespace {
const char* titleOf(CosmeticKind kind)
{
    switch (kind) {
    case CosmeticKind::avatar:
        return QT_TRANSLATE_NOOP("MyStylePage", "My avatar");
    case CosmeticKind::cardBackColor:
        return QT_TRANSLATE_NOOP("MyStylePage", "Card back colour");
    case CosmeticKind::cardBackSymbol:
        return QT_TRANSLATE_NOOP("MyStylePage", "Card back symbol");
    case CosmeticKind::cardBackPattern:
        return QT_TRANSLATE_NOOP("MyStylePage", "Card back pattern");
    case CosmeticKind::background:
        return QT_TRANSLATE_NOOP("MyStylePage", "Background");
    case CosmeticKind::cursor:
        return QT_TRANSLATE_NOOP("MyStylePage", "Mouse pointer");
    }
    return "";
}

QVariantMap tileOf(CosmeticKind kind, const CosmeticItem& item, int stars)
{
    const auto colour = style::tileColour(kind, item.id);
    return QVariantMap{
        {QStringLiteral("id"), item.id},
        {QStringLiteral("asset"), item.asset},
        {QStringLiteral("starsRequired"), item.starsRequired},
        {QStringLiteral("available"), style::isAvailable(item, stars)},
        {QStringLiteral("coloured"), colour.has_value()},
        {QStringLiteral("colour"), colour.value_or(QColor())},
    };
}
} // namespace

MyStyleController::MyStyleController(QObject* parent) : QObject(parent) {}

MyStyleController::MyStyleController(Registry& registry, QObject* parent) : QObject(parent)
{
    watch(&registry);
}

void MyStyleController::componentComplete()
{
    if (auto* app = appFacadeFor(this))
        watch(&app->registry());
}

void MyStyleController::watch(Registry* registry)
{
    registry_ = registry;
    connect(registry, &Registry::loadedContentChanged, this, [this] {
        rebuildSections();
        Q_EMIT lookChanged();
    });
    // Stars come with the active child's rewards: a new child, or stars just won.
    connect(registry, &Registry::gameRewardsChanged, this, &MyStyleController::rebuildSections);
    connect(registry, &Registry::activeRewardsChanged, this, &MyStyleController::rebuildSections);
    connect(registry, &Registry::lookChanged, this, &MyStyleController::lookChanged);
    rebuildSections();
    Q_EMIT lookChanged();
}

void MyStyleController::rebuildSections()
{
    if (!registry_)
        return;
    const int stars = this->stars();
    const ContentRepository& content = registry_->loadedContent();
    QVariantList sections;
    for (const CosmeticKind kind : style::sectionKinds) {
        QVariantList tiles;
        for (const CosmeticItem& item : content.cosmetics(kind))
            tiles.append(tileOf(kind, item, stars));
        sections.append(QVariantMap{
            {QStringLiteral("kind"), style::kindName(kind)},
            {QStringLiteral("title"), QCoreApplication::translate("MyStylePage", titleOf(kind))},
            {QStringLiteral("tiles"), tiles},
        });
    }
    sections_ = std::move(sections);
    Q_EMIT sectionsChanged();
}

int MyStyleController::stars() const
{
    return registry_ ? registry_->gameRewards().stars() : 0;
}

QStringList MyStyleController::selectedIds() const
{
    QStringList ids;
    if (!registry_)
        return ids;
    const Customization& look = registry_->look();
    for (const CosmeticKind kind : style::sectionKinds) {
        const auto items = registry_->loadedContent().cosmetics(kind);
        const qsizetype index = style::selectedIndex(items, style::valueOf(look, kind));
        ids.append(index >= 0 ? items.at(index).id : QString());
    }
    return ids;
}

QString MyStyleController::avatar() const
{
    if (!registry_)
        return Customization{}.kidAvatarId;
    return style::avatarEmoji(registry_->look(),
                              registry_->loadedContent().cosmetics(CosmeticKind::avatar));
}

QColor MyStyleController::cardBackColor() const
{
    return registry_ ? LookValues(registry_->look()).cardBackColor()
                     : LookValues::cardBackColorOf({});
}

QString MyStyleController::cardBackSymbol() const
{
    return registry_ ? LookValues(registry_->look()).cardBackSymbol()
                     : LookValues::cardBackSymbolOf({});
}

QString MyStyleController::cardBackPattern() const
{
    return registry_ ? registry_->look().cardBackPatternId : Customization{}.cardBackPatternId;
}

QString MyStyleController::background() const
{
    const Customization look = registry_ ? registry_->look() : Customization{};
    return kidBackgroundName(LookValues(look).background());
}

bool MyStyleController::choose(const QString& kind, const QString& id)
{
    const auto chosenKind = style::kindFromName(kind);
    if (!registry_ || !chosenKind)
        return false;
    const auto items = registry_->loadedContent().cosmetics(*chosenKind);
    const auto item =
        std::find_if(items.cbegin(), items.cend(), [&](const auto& i) { return i.id == id; });
    if (item == items.cend() || !style::isAvailable(*item, stars()))
        return false;
    const Customization look = style::choose(registry_->look(), *chosenKind, *item);
    if (look != registry_->look())
        startDetached(registry_->lookNotifier().update(look), "Stile: aspetto non salvato");
    return true;
}

} // namespace lunaroo
