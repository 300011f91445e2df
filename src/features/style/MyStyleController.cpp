#include "MyStyleController.h"

#include "common/Detached.h"
#include "customization/LookNotifier.h"
#include "customization/LookValues.h"
#include "customization/StyleRules.h"
#include "family/FamilyNotifier.h"
#include "rewards/GameRewards.h"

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

void MyStyleController::onAttached()
{
    // The avatar is the child's profile's: edited in the profile, it shows here too.
    watch({Change::content, Change::family}, [this] {
        rebuildSections();
        Q_EMIT lookChanged();
    });
    // Stars come with the active child's rewards: a new child, or stars just won.
    watch({Change::gameRewards, Change::childRewards}, [this] { rebuildSections(); });
    watch({Change::look}, [this] { Q_EMIT lookChanged(); });
    rebuildSections();
    Q_EMIT lookChanged();
}

void MyStyleController::rebuildSections()
{
    if (!attached())
        return;
    const int stars = this->stars();
    const ContentRepository& content = services().repository();
    QVariantList sections;
    for (const CosmeticKind kind : style::sectionKinds) {
        QVariantList tiles;
        for (const CosmeticItem& item : content.cosmetics(kind)) {
            QVariantMap tile = tileOf(kind, item, stars);
            if (kind == CosmeticKind::avatar && isOwnAvatar(item))
                tile.insert(QStringLiteral("available"), true);
            tiles.append(tile);
        }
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
    return attached() ? services().rewards()->stars() : 0;
}

QStringList MyStyleController::selectedIds() const
{
    QStringList ids;
    if (!attached())
        return ids;
    const Customization& look = services().look();
    for (const CosmeticKind kind : style::sectionKinds) {
        const auto items = services().repository().cosmetics(kind);
        const QString value =
            kind == CosmeticKind::avatar ? avatarValue() : style::valueOf(look, kind);
        const qsizetype index = style::selectedIndex(items, value);
        ids.append(index >= 0 ? items.at(index).id : QString());
    }
    return ids;
}

QString MyStyleController::avatar() const
{
    if (!attached())
        return Customization{}.kidAvatarId;
    Customization look = services().look();
    look.kidAvatarId = avatarValue();
    return style::avatarEmoji(look, services().repository().cosmetics(CosmeticKind::avatar));
}

bool MyStyleController::isOwnAvatar(const CosmeticItem& item) const
{
    // The avatar she has now, and the one given with the profile, are hers whatever her stars.
    const QString given = services().look().givenAvatarId;
    return style::isSelected(item, avatarValue()) || (!given.isEmpty() && item.asset == given);
}

QString MyStyleController::avatarValue() const
{
    const std::optional<ChildProfile> child = services().family().activeChild();
    return child && !child->avatarId.isEmpty() ? child->avatarId : services().look().kidAvatarId;
}

QColor MyStyleController::cardBackColor() const
{
    return attached() ? LookValues(services().look()).cardBackColor()
                      : LookValues::cardBackColorOf({});
}

QString MyStyleController::cardBackSymbol() const
{
    return attached() ? LookValues(services().look()).cardBackSymbol()
                      : LookValues::cardBackSymbolOf({});
}

QString MyStyleController::cardBackPattern() const
{
    return attached() ? services().look().cardBackPatternId : Customization{}.cardBackPatternId;
}

QString MyStyleController::background() const
{
    const Customization look = attached() ? services().look() : Customization{};
    return kidBackgroundName(LookValues(look).background());
}

bool MyStyleController::choose(const QString& kind, const QString& id)
{
    const auto chosenKind = style::kindFromName(kind);
    if (!attached() || !chosenKind)
        return false;
    const auto items = services().repository().cosmetics(*chosenKind);
    const auto item =
        std::find_if(items.cbegin(), items.cend(), [&](const auto& i) { return i.id == id; });
    if (item == items.cend())
        return false;
    const bool own = *chosenKind == CosmeticKind::avatar && isOwnAvatar(*item);
    if (!own && !style::isAvailable(*item, stars()))
        return false;
    Customization look = style::choose(services().look(), *chosenKind, *item);
    if (*chosenKind == CosmeticKind::avatar) {
        // Leaving an avatar her stars do not reach: it was given with the profile, and stays
        // hers to choose back.
        const QString current = avatarValue();
        for (const CosmeticItem& avatar : items) {
            if (style::isSelected(avatar, current) && !style::isAvailable(avatar, stars()) &&
                avatar.id != item->id)
                look.givenAvatarId = avatar.asset;
        }
    }
    if (look != services().look())
        startDetached(services().lookNotifier().update(look), "Stile: aspetto non salvato");
    // One avatar per child: the profile's, which home and "who is playing" show.
    if (*chosenKind == CosmeticKind::avatar) {
        if (std::optional<ChildProfile> child = services().family().activeChild();
            child && child->avatarId != item->asset) {
            child->avatarId = item->asset;
            services().familyNotifier().upsert(*child);
        }
    }
    return true;
}

} // namespace lunaroo
