// The floor for start-up time and memory: an empty Qt Quick window loaded the way the app loads
// its own, reporting its first frame in the app's own log format (tools/bench/startup-ratio.sh).
#include <QDateTime>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QElapsedTimer sinceStart;
    sinceStart.start();
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick\nWindow { visible: true; width: 1280; height: 800; color: "
                    "\"#fff8ef\" }");
    auto* window = engine.rootObjects().isEmpty()
                       ? nullptr
                       : qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
    if (!window)
        return 1;
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [&sinceStart] {
            QTextStream(stderr) << "primo frame dopo " << sinceStart.elapsed() << " ms (epoch "
                                << QDateTime::currentMSecsSinceEpoch() << ")\n";
        },
        Qt::SingleShotConnection);
    return QGuiApplication::exec();
}
