// The state behind a game setup screen: the current config (made once per visit from the age
// band's defaults), the themes and numbers offered, and the choices that replace the config.
#pragma once

#include "games/GameSetup.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQmlParserStatus>
#include <QVariant>

namespace lunaroo {

class Registry;

class GameSetupController : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_NAMED_ELEMENT(GameSetup)
    Q_PROPERTY(Game game READ game WRITE setGame NOTIFY gameChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY contentStateChanged)
    Q_PROPERTY(QString error READ error NOTIFY contentStateChanged)
    // [{id, icon, label}] in order.
    Q_PROPERTY(QVariantList themes READ themes NOTIFY themesChanged)
    Q_PROPERTY(QVariantList numbers READ numbers NOTIFY gameChanged)
    Q_PROPERTY(QString background READ background NOTIFY gameChanged)
    Q_PROPERTY(QString themeId READ themeId NOTIFY configChanged)
    Q_PROPERTY(int size READ size NOTIFY configChanged)
    Q_PROPERTY(QString playMode READ playMode NOTIFY configChanged)
    Q_PROPERTY(QString followMode READ followMode NOTIFY configChanged)
    // The GameConfig handed to the game.
    Q_PROPERTY(QVariant config READ config NOTIFY configChanged)
    // The game opened by "Let's play!" (module-relative), the placeholder while not built.
    Q_PROPERTY(QString gamePage READ gamePage NOTIFY gameChanged)
    // The first session adult's name; empty when no adult plays.
    Q_PROPERTY(QString adultName READ adultName NOTIFY familyChanged)

public:
    enum Game { Memory, Missing, Follow, WhereIs, Basket, Repeat };
    Q_ENUM(Game)

    explicit GameSetupController(QObject* parent = nullptr);
    // Without QML: the registry and the interface language given.
    GameSetupController(Registry& registry, QString language, Game game, QObject* parent = nullptr);

    void classBegin() override {}
    void componentComplete() override;

    Game game() const { return game_; }
    void setGame(Game game);
    bool loading() const;
    QString error() const;
    QVariantList themes() const { return themes_; }
    QVariantList numbers() const;
    QString background() const;
    QString themeId() const { return current().themeId; }
    int size() const { return current().size; }
    QString playMode() const { return playModeName(current().playMode); }
    QString followMode() const { return followModeName(current().followMode); }
    QVariant config() const { return QVariant::fromValue(current()); }
    QString adultName() const;
    QString gamePage() const;

    const GameConfig& current() const;

    Q_INVOKABLE void chooseTheme(const QString& themeId);
    Q_INVOKABLE void chooseSize(int size);
    Q_INVOKABLE void choosePlayMode(const QString& mode);
    Q_INVOKABLE void chooseFollowMode(const QString& mode);

Q_SIGNALS:
    void gameChanged();
    void contentStateChanged();
    void themesChanged();
    void configChanged();
    void familyChanged();

private:
    SetupGame setupGame() const { return static_cast<SetupGame>(game_); }
    void attach(Registry& registry, QString language);
    void refreshThemes();
    void replace(const GameConfig& config);

    QPointer<Registry> registry_;
    QString language_ = QStringLiteral("en");
    Game game_ = Memory;
    // Made the first time it is needed, then changed only by the choices.
    mutable std::optional<GameConfig> config_;
    mutable GameConfig detached_;
    QVariantList themes_;
};

} // namespace lunaroo
