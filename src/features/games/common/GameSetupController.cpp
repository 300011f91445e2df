/*
 * Holds one GameConfig for a setup screen and works out the offered themes again when the registry
 * reports a change. The constructor with a registry and componentComplete() both end in attach(),
 * which connects the signals and then builds the first config. Reads of the config go through
 * current(), which creates it on first use, and choices go through replace(), which stays silent
 * when nothing differs.
 */
#include "GameSetupController.h"

#include "app/AppFacade.h"
#include "app/AppLookup.h"
#include "features/Catalog.h"
#include "navigation/SetupBand.h"
#include "providers/Registry.h"

namespace lunaroo {

GameSetupController::GameSetupController(QObject* parent) : QObject(parent) {}

GameSetupController::GameSetupController(Registry& registry, QString language, Game game,
                                         QObject* parent)
    : QObject(parent), game_(game)
{
    // game_ is already set by the initializer list, which attach() needs because it builds the
    // config and the themes for that game.
    attach(registry, std::move(language));
}

void GameSetupController::componentComplete()
{
    // QML calls this after assigning the declared properties, so a game set in QML is in game_
    // before the config is built. Without an app the registry stays null and the getters keep
    // giving their fallbacks.
    if (auto* app = appFacadeFor(this))
        attach(app->registry(), app->language());
    else
        qWarning().noquote() << QStringLiteral("GameSetup: nessun registro");
}

void GameSetupController::attach(Registry& registry, QString language)
{
    // Both members must be set before refreshThemes(), which returns early without a registry and
    // labels the themes in language_.
    registry_ = &registry;
    language_ = std::move(language);
    connect(&registry, &Registry::contentStateChanged, this,
            &GameSetupController::contentStateChanged);
    connect(&registry, &Registry::familyChanged, this, &GameSetupController::familyChanged);
    // Content arriving, another child, a new target language or an edited custom theme change
    // what is offered; the current config keeps its choices unless its theme goes away.
    connect(&registry, &Registry::gameContentChanged, this, &GameSetupController::refreshThemes);
    connect(&registry, &Registry::settingsChanged, this, &GameSetupController::refreshThemes);
    connect(&registry, &Registry::customThemeRevisionChanged, this,
            &GameSetupController::refreshThemes);
    current();
    refreshThemes();
    // Bindings that read before this point saw fallback values, so these signals are sent
    // unconditionally to make them read again.
    Q_EMIT configChanged();
    Q_EMIT contentStateChanged();
    Q_EMIT familyChanged();
}

void GameSetupController::setGame(Game game)
{
    if (game == game_)
        return;
    game_ = game;
    // Dropped before gameChanged, so a handler that reads the config during that signal gets the
    // new game's defaults. Choices made for the old game are lost.
    config_.reset();
    Q_EMIT gameChanged();
    if (registry_) {
        current();
        refreshThemes();
    }
    // refreshThemes() signals a config change only when the theme had to move, so the reset itself
    // is announced here.
    Q_EMIT configChanged();
}

bool GameSetupController::loading() const
{
    // A state other than data or error counts as loading; with no registry the answer is false.
    return registry_ && registry_->contentState() != Registry::LoadState::data &&
           registry_->contentState() != Registry::LoadState::error;
}

QString GameSetupController::error() const
{
    if (!registry_ || registry_->contentState() != Registry::LoadState::error)
        return {};
    return registry_->contentError();
}

QVariantList GameSetupController::numbers() const
{
    QVariantList list;
    for (const int n : setupTableOf(setupGame()).numbers)
        list.append(n);
    return list;
}

QString GameSetupController::background() const
{
    return kidBackgroundName(setupTableOf(setupGame()).background);
}

QString GameSetupController::adultName() const
{
    if (!registry_)
        return {};
    return firstSessionAdultName(registry_->family()).value_or(QString());
}

// The reference is to a member that a choice or setGame() overwrites or resets, so a caller that
// needs the value past that point must copy it.
const GameConfig& GameSetupController::current() const
{
    // Bindings may read before the registry is there: defaults that are not kept.
    if (!registry_) {
        detached_ = initialConfig(setupGame(), AgeBand::a45);
        return detached_;
    }
    if (!config_) {
        // Players and age band are read only when the config is built. A family change is passed
        // on as a signal and does not rebuild it.
        const QStringList players = setupGame() == SetupGame::memory
                                        ? sessionPlayerIds(registry_->family())
                                        : QStringList();
        config_ = initialConfig(setupGame(), band(registry_->activeChild()), players);
    }
    return *config_;
}

void GameSetupController::refreshThemes()
{
    if (!registry_)
        return;
    const QList<ThemeSet> offered = offeredThemes(registry_->gameContent(), setupGame(),
                                                  localeCode(registry_->settings().targetLanguage));
    QVariantList list;
    for (const auto& theme : offered) {
        list.append(QVariantMap{{QStringLiteral("id"), theme.id},
                                {QStringLiteral("icon"), theme.icon},
                                {QStringLiteral("label"), themeLabel(theme, language_)}});
    }
    // An identical list is not announced, so a registry signal that leaves the offer as it was
    // does not make the view rebuild it.
    if (list != themes_) {
        themes_ = list;
        Q_EMIT themesChanged();
    }
    // Runs even when the list is unchanged, because setGame() may have just built a config whose
    // theme still has to be checked against the offer.
    replace(withOfferedTheme(current(), offered));
}

void GameSetupController::replace(const GameConfig& config)
{
    if (config == current())
        return;
    config_ = config;
    Q_EMIT configChanged();
}

void GameSetupController::chooseTheme(const QString& themeId)
{
    replace(current().copyWith(themeId));
}

void GameSetupController::chooseSize(int size)
{
    // The arguments are positional: theme, size, play mode, follow mode. std::nullopt stands for a
    // value left as it is.
    replace(current().copyWith(std::nullopt, size));
}

void GameSetupController::choosePlayMode(const QString& mode)
{
    // An unknown mode name is ignored and the current choice stays.
    if (const auto parsed = playModeFromName(mode))
        replace(current().copyWith(std::nullopt, std::nullopt, *parsed));
}

void GameSetupController::chooseFollowMode(const QString& mode)
{
    if (const auto parsed = followModeFromName(mode))
        replace(current().copyWith(std::nullopt, std::nullopt, std::nullopt, *parsed));
}

QString GameSetupController::gamePage() const
{
    return catalog::pageOrPlaceholder(catalog::forSetup(setupGame()).gamePage);
}

} // namespace lunaroo
