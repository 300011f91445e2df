// The one QML singleton, App: the registry's state holders as properties with change signals.
// A binding on a property watches the entry; reading it in a handler reads it once.
#pragma once

#include "common/LicenseRegistry.h"
#include "providers/Registry.h"

#include <QObject>
#include <QQmlEngine>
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

    // [{package, paragraphs}] for the licences page; the texts are read now.
    Q_INVOKABLE QVariantList licenses() const;

    Registry& registry() { return registry_; }

Q_SIGNALS:
    void contentChanged();
    void familyChanged();
    void settingsChanged();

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
