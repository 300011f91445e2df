// Lunaroo: start-up entry point.
#include "app/AppRoot.h"
#include "app/CommandLine.h"
#include "app/ExitSignals.h"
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
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Lunaroo"));
    QGuiApplication::setOrganizationName(QStringLiteral("Lunaroo"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Lunaroo"));
    // Ties the window to its launcher entry (its icon and name in the task bar).
    QGuiApplication::setDesktopFileName(QStringLiteral("org.lunaroo.Lunaroo"));
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    // A second start only brings the first window forward.
    lunaroo::SingleInstance instance(lunaroo::SingleInstance::defaultLockPath());
    if (!instance.claim())
        return 0;
    // Ctrl+C and the session's logout close the app as its window does.
    lunaroo::ExitSignals exitSignals;
    // Probing OpenGL starts now and overlaps the start-up steps before the window.
    lunaroo::SceneGraphSetup graphics;

    lunaroo::AppRoot root;
    root.setBeforeWindow([&graphics] { graphics.choose(); });
    // So does its window destroyed from outside.
    const lunaroo::WindowDestroyedOutside destroyedOutside(
        [&root]() -> QWindow* { return root.window(); });
    QObject::connect(&instance, &lunaroo::SingleInstance::raiseRequested, &app,
                     [&root] { root.raiseWindow(); });
    auto started = root.start();
    return QGuiApplication::exec();
}
