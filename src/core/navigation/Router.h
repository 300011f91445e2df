// The navigation stack: go, push and pop by path, with the onboarding redirect applied first.
#pragma once

#include "navigation/RouteTable.h"

#include <QObject>
#include <QVariant>
#include <functional>

namespace lunaroo {

class Router : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString location READ location NOTIFY stackChanged)
    Q_PROPERTY(int depth READ depth NOTIFY stackChanged)
public:
    // Asked at every navigation (a one-time read of the family).
    using OnboardingCheck = std::function<bool()>;

    Router(RouteTable routes, OnboardingCheck needsOnboarding, QObject* parent = nullptr);

    // Replaces the whole stack.
    Q_INVOKABLE void go(const QString& path, const QVariant& extra = {});
    // Puts a screen on top; pop returns to the one below, handing it the closed screen's
    // result (the profile editor hands back the saved profile).
    Q_INVOKABLE void push(const QString& path, const QVariant& extra = {});
    Q_INVOKABLE void pop(const QVariant& result = {});
    // Opens a page that has no path of its own (a game on its setup screen) on top, handing
    // it the argument as the entry's extra; it keeps the current location, and pop closes it.
    Q_INVOKABLE void open(const QString& page, const QVariant& argument = {});
    Q_INVOKABLE bool canPop() const { return stack_.size() > 1; }
    // Starts at "/" (redirected on a first run) unless a screen is already shown.
    Q_INVOKABLE void start();

    QString location() const;
    int depth() const { return static_cast<int>(stack_.size()); }
    const QList<QVariantMap>& stack() const { return stack_; }

    // The location after the onboarding rule.
    QString redirect(const QString& location) const;
    // The entry the shell shows for a location: {location, page, params, extra, error}.
    QVariantMap entryFor(const QString& location, const QVariant& extra) const;
    const RouteTable& routes() const { return routes_; }

Q_SIGNALS:
    void replaced(const QVariantMap& entry);
    void pushed(const QVariantMap& entry);
    void popped(const QVariant& result);
    void stackChanged();

private:
    RouteTable routes_;
    OnboardingCheck needsOnboarding_;
    QList<QVariantMap> stack_;
};

} // namespace lunaroo
