// Start-up: opens the preferences, builds the registry, loads the persistent services,
// applies the settings and shows the window.
#pragma once

#include "app/AppFacade.h"
#include "common/LicenseRegistry.h"
#include "l10n/Localization.h"
#include "providers/Registry.h"

#include <QElapsedTimer>
#include <QQmlApplicationEngine>
#include <chrono>
#include <functional>
#include <memory>
#include <qcoro/qcorotask.h>

class QQuickWindow;

namespace lunaroo {

class WindowPlacement;

class AppRoot {
public:
    // Without a preferences override the user's own store is opened.
    explicit AppRoot(RegistryOverrides overrides = {});
    ~AppRoot();

    // Runs the start-up steps; completes once the first frame has been requested.
    QCoro::Task<> start();
    // Runs just before the window is made (the scene-graph backend must be set by then).
    void setBeforeWindow(std::function<void()> hook) { beforeWindow_ = std::move(hook); }

    Registry& registry() { return *registry_; }
    QQmlApplicationEngine& engine() { return *engine_; }
    AppFacade& facade() { return *facade_; }
    QQuickWindow* window() const;
    // Brings the window to the front, out of the task bar if it was minimised; false when there
    // is no window to show.
    bool raiseWindow();
    // The longest the close waits for tasks still asleep (a jingle's next note) to end.
    void setDrainBound(std::chrono::milliseconds bound) { drainBound_ = bound; }
    // For an end that skips the close (the display gone): the day's play and the window's place
    // written, the database closed. Safe to call more than once.
    void saveBeforeAbruptEnd();

    static QString rootUrl() { return QStringLiteral("qrc:/qt/qml/Lunaroo/app/LunarooApp.qml"); }
    // Registers the shipped font files and returns the family they carry.
    static QString loadFonts();

private:
    void startPlayHistory();
    RegistryOverrides overrides_;
    LicenseRegistry licenses_;
    Localization localization_;
    std::unique_ptr<Registry> registry_;
    std::unique_ptr<AppFacade> facade_;
    std::unique_ptr<QQmlApplicationEngine> engine_;
    std::unique_ptr<WindowPlacement> placement_;
    QElapsedTimer sinceStart_;
    std::function<void()> beforeWindow_;
    // Within the exit's bound; a test that checks every frame is freed waits longer.
    std::chrono::milliseconds drainBound_{200};
};

} // namespace lunaroo
