#include "MyStyleController.h"

#include "common/Detached.h"
#include "customization/LookNotifier.h"
#include "customization/LookValues.h"
#include "customization/StyleRules.h"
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
    watch({Change::content}, [this] {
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
        const qsizetype index = style::selectedIndex(items, style::valueOf(look, kind));
        ids.append(index >= 0 ? items.at(index).id : QString());
    }
    return ids;
}

QString MyStyleController::avatar() const
{
    if (!attached())
        return Customization{}.kidAvatarId;
    return style::avatarEmoji(services().look(),
                              services().repository().cosmetics(CosmeticKind::avatar));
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
    if (item == items.cend() || !style::isAvailable(*item, stars()))
        return false;
    const Customization look = style::choose(services().look(), *chosenKind, *item);
    if (look != services().look())
        startDetached(services().lookNotifier().update(look), "Stile: aspetto non salvato");
    return true;
}

} // namespace lunaroo
