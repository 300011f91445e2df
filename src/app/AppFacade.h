// The one QML singleton, App: the registry's state holders as properties with change signals.
// A binding on a property watches the entry; reading it in a handler reads it once.
#pragma once

#include "common/LicenseRegistry.h"
#include "providers/Registry.h"

#include <QObject>
#include <QQmlEngine>
#include <QVariant>
#include <QVariantList>

namespace lunaroo {

class AppFacade : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(App)
    QML_SINGLETON
    Q_PROPERTY(lunaroo::Router* router READ router CONSTANT)
    Q_PROPERTY(QString language READ language CONSTANT)
    Q_PROPERTY(bool contentLoaded READ contentLoaded NOTIFY contentChanged)
    Q_PROPERTY(int contentRevision READ contentRevision NOTIFY contentChanged)
    Q_PROPERTY(bool needsOnboarding READ needsOnboarding NOTIFY familyChanged)
    Q_PROPERTY(bool reduceMotion READ reduceMotion NOTIFY settingsChanged)
    // The family as childProfile and adultProfile values (id, name, avatarId); activeChild is
    // null without a child.
    Q_PROPERTY(QVariant activeChild READ activeChild NOTIFY familyChanged)
    Q_PROPERTY(QVariantList childProfiles READ childProfiles NOTIFY familyChanged)
    Q_PROPERTY(QVariantList adultProfiles READ adultProfiles NOTIFY familyChanged)
    Q_PROPERTY(QVariantList sessionAdults READ sessionAdults NOTIFY familyChanged)
    // The active child's counters.
    Q_PROPERTY(int stars READ stars NOTIFY rewardsChanged)
    Q_PROPERTY(int seeds READ seeds NOTIFY rewardsChanged)
    Q_PROPERTY(int stickerCount READ stickerCount NOTIFY rewardsChanged)
    // The active child's look.
    Q_PROPERTY(QString backgroundId READ backgroundId NOTIFY lookChanged)
    Q_PROPERTY(QString cursorId READ cursorId NOTIFY lookChanged)
    // Bumped after every edit saved in the custom theme editor.
    Q_PROPERTY(int customThemeRevision READ customThemeRevision NOTIFY customThemeRevisionChanged)

public:
    AppFacade(Registry& registry, LicenseRegistry& licenses, QString language,
              QObject* parent = nullptr);
    ~AppFacade() override;

    // The instance QML gets: the one the app root made.
    static AppFacade* create(QQmlEngine* engine, QJSEngine* scriptEngine);

    Router* router() { return &registry_.router(); }
    QString language() const { return language_; }
    bool contentLoaded();
    int contentRevision() const { return contentRevision_; }
    bool needsOnboarding() { return registry_.family().needsOnboarding(); }
    bool reduceMotion() { return registry_.settings().reduceMotion; }

    // The licences page's rows, each package's name ({heading: true, text}) followed by its
    // paragraphs ({heading: false, text}); the texts are read now.
    Q_INVOKABLE QVariantList licenses() const;

    QVariant activeChild();
    QVariantList childProfiles();
    QVariantList adultProfiles();
    QVariantList sessionAdults();
    int stars();
    int seeds();
    int stickerCount();
    QString backgroundId() { return registry_.look().backgroundId; }
    QString cursorId() { return registry_.look().cursorId; }
    int customThemeRevision() { return registry_.customThemeRevision(); }
    // The stored bytes of a custom photo, or empty; the revision argument only makes a binding
    // ask again after each edit.
    Q_INVOKABLE QByteArray customMedia(const QString& mediaId, int revision);
    // Stored at once; a refused write is logged and the choice stays in force for this run.
    Q_INVOKABLE void selectChild(const QString& id);
    Q_INVOKABLE void toggleSessionAdult(const QString& id);
    // A short message at the bottom of the window; it outlives the screen that shows it.
    Q_INVOKABLE void showMessage(const QString& text) { Q_EMIT messageShown(text); }

    Registry& registry() { return registry_; }

Q_SIGNALS:
    void contentChanged();
    void familyChanged();
    void settingsChanged();
    void rewardsChanged();
    void lookChanged();
    void customThemeRevisionChanged();
    void messageShown(const QString& text);

private:
    Registry& registry_;
    LicenseRegistry& licenses_;
    QString language_;
    int contentRevision_ = 0;

    // ---- Play-time limit and parental gate ----
    Q_PROPERTY(lunaroo::SessionTimer* sessionTimer READ sessionTimer CONSTANT)

public:
    // Made on the first read, that is when the first guarded screen is shown.
    SessionTimer* sessionTimer() { return &registry_.sessionTimer(); }
    // The state of one opening of the parental gate, with a fresh draw; QML owns it.
    Q_INVOKABLE lunaroo::ParentalGateState* newParentalGateState();
};

} // namespace lunaroo
