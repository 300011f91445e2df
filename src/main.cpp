// Lunaroo: start-up entry point.
#include "app/AbruptEnd.h"
#include "app/AlreadyOpen.h"
#include "app/AppRoot.h"
#include "app/CommandLine.h"
#include "app/ExitSignals.h"
#include "app/ExitWatchdog.h"
#include "app/SceneGraphBackend.h"
#include "app/SingleInstance.h"

#include <QGuiApplication>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(LunarooPlugin)

int main(int argc, char* argv[])
{
    // Without TZ, glibc re-reads the zone file on every local-time conversion; dates of word
    // progress are converted by the thousand at start-up.
    if (qEnvironmentVariableIsEmpty("TZ"))
        qputenv("TZ", ":/etc/localtime");
    // Copies of the family's data and the other commands need no window nor display.
    if (lunaroo::CommandLine::wanted(argc, argv))
        return lunaroo::CommandLine::run(argc, argv);
    // Made before the application object, so that its end is within the bound too.
    lunaroo::ExitWatchdog watchdog(lunaroo::ExitWatchdog::defaultBound);
    QGuiApplication app(argc, argv);
    QObject::connect(&app, &QCoreApplication::aboutToQuit, [&watchdog] { watchdog.arm(0); });
    QGuiApplication::setApplicationName(QStringLiteral("Lunaroo"));
    QGuiApplication::setOrganizationName(QStringLiteral("Lunaroo"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Lunaroo"));
    // Ties the window to its launcher entry (its icon and name in the task bar).
    QGuiApplication::setDesktopFileName(QStringLiteral("org.lunaroo.Lunaroo"));
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    // A second start only brings the first window forward, or says why it could not.
    lunaroo::SingleInstance instance(lunaroo::SingleInstance::defaultLockPath());
    switch (instance.claim()) {
    case lunaroo::SingleInstance::Claim::raised:
        return 0;
    case lunaroo::SingleInstance::Claim::gaveUp:
        return lunaroo::tellAlreadyOpen(app);
    case lunaroo::SingleInstance::Claim::only:
        break;
    }
    // Ctrl+C and the session's logout close the app as its window does.
    lunaroo::ExitSignals exitSignals;
    // Probing OpenGL starts now and overlaps the start-up steps before the window.
    lunaroo::SceneGraphSetup graphics;

    lunaroo::AppRoot root;
    root.setBeforeWindow([&graphics] { graphics.choose(); });
    // So does its window destroyed from outside.
    const lunaroo::WindowDestroyedOutside destroyedOutside(
        [&root]() -> QWindow* { return root.window(); });
    instance.setRaiseHandler([&root] { return root.raiseWindow(); });
    // The display gone: Qt ends the process from inside its event loop, past the close below.
    const lunaroo::AbruptEnd abruptEnd([&root, &watchdog] {
        watchdog.arm(1);
        root.saveBeforeAbruptEnd();
    });
    auto started = root.start();
    return QGuiApplication::exec();
}
