// Walks the app to each main screen in a real window and saves a PNG at 1280×800 and 800×600.
// Usage (under an X server): screenshot_tour OUTPUT_FOLDER
#include "E2eHarness.h"

#include <QDir>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QTest>

using namespace lunaroo;

namespace {

struct Stop {
    const char* name;
    std::function<void(e2e::Harness&)> go;
};

void shoot(e2e::Harness& harness, const QString& folder, const QString& name)
{
    for (const QSize size : {QSize(1280, 800), QSize(800, 600)}) {
        harness.window()->resize(size);
        QTest::qWait(400); // layout, transitions and content settle
        const QString file = QDir(folder).filePath(
            QStringLiteral("%1-%2x%3.png").arg(name).arg(size.width()).arg(size.height()));
        harness.window()->grabWindow().save(file);
        qInfo().noquote() << file;
    }
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(folder);

    e2e::Harness harness;
    if (!harness.start())
        return 1;
    harness.waitFor(
        [&] { return harness.registry().contentState() != Registry::LoadState::loading; });
    shoot(harness, folder, QStringLiteral("onboarding"));

    ChildProfile ada;
    ada.id = QStringLiteral("1");
    ada.name = QStringLiteral("Ada");
    harness.registry().familyNotifier().upsert(ada);
    harness.waitForLocation(QStringLiteral("/"));

    const Stop stops[] = {
        {"home", [](e2e::Harness&) {}},
        {"games", [](e2e::Harness& h) { h.registry().router().push(QStringLiteral("/games")); }},
        {"error", [](e2e::Harness& h) { h.registry().router().go(QStringLiteral("/nowhere")); }},
    };
    for (const auto& stop : stops) {
        stop.go(harness);
        shoot(harness, folder, QString::fromLatin1(stop.name));
    }
    return 0;
}
