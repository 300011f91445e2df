#include "GameSetup.h"

#include "custom_themes/GameContent.h"

namespace lunaroo {

const SetupTable& setupTableOf(SetupGame game)
{
    static const SetupTable memory{
        {6, 8, 12}, {4, 6, 8, 12, 16}, KidBackground::meadow, false, false};
    static const SetupTable missing{{3, 4, 5}, {3, 4, 5}, KidBackground::meadow, false, false};
    static const SetupTable follow{{3, 4, 6}, {3, 4, 6}, KidBackground::meadow, false, false};
    static const SetupTable whereIs{{4, 6, 8}, {4, 6, 8}, KidBackground::sea, true, false};
    static const SetupTable basket{{4, 6, 8}, {4, 6, 8}, KidBackground::meadow, true, true};
    static const SetupTable repeat{{10, 10, 10}, {6, 10}, KidBackground::strawberry, true, false};
    switch (game) {
    case SetupGame::memory:
        return memory;
    case SetupGame::missing:
        return missing;
    case SetupGame::follow:
        return follow;
    case SetupGame::whereIs:
        return whereIs;
    case SetupGame::basket:
        return basket;
    case SetupGame::repeat:
        return repeat;
    }
    return memory;
}

GameConfig initialConfig(SetupGame game, AgeBand band, const QStringList& sessionPlayerIds)
{
    GameConfig config;
    config.themeId = QStringLiteral("animals");
    config.size = setupTableOf(game).sizeByBand[ageBandIndex(band)];
    config.ageBand = band;
    config.playMode = PlayMode::together;
    config.followMode = FollowMode::child;
    config.playerIds = game == SetupGame::memory ? sessionPlayerIds : QStringList();
    config.showWords = band == AgeBand::a67;
    return config;
}

QList<ThemeSet> offeredThemes(const GameContent& content, SetupGame game, const QString& targetTag)
{
    const SetupTable& table = setupTableOf(game);
    QList<ThemeSet> themes = content.themes(table.languageGame);
    if (table.basketFilter) {
        themes.removeIf([&](const ThemeSet& theme) {
            return content.basketCriteriaFor(theme.id, targetTag).isEmpty();
        });
    }
    return themes;
}

GameConfig withOfferedTheme(const GameConfig& config, const QList<ThemeSet>& offered)
{
    if (offered.isEmpty())
        return config;
    for (const auto& theme : offered) {
        if (theme.id == config.themeId)
            return config;
    }
    return config.copyWith(offered.first().id);
}

QString themeLabel(const ThemeSet& theme, const QString& language)
{
    if (auto label = theme.labelFor(language))
        return *label;
    if (auto label = theme.labelFor(QStringLiteral("it")))
        return *label;
    return theme.id;
}

QStringList sessionPlayerIds(const FamilyState& family)
{
    QStringList ids;
    for (const auto& player : family.sessionPlayers())
        ids.append(profileId(player));
    return ids;
}

std::optional<QString> firstSessionAdultName(const FamilyState& family)
{
    const auto adults = family.sessionAdults();
    if (adults.isEmpty())
        return std::nullopt;
    return adults.first().name;
}

} // namespace lunaroo
