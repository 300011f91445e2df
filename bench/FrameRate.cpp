// Frame pacing of a real window: frames shown per second, the longest gap between two frames
// and the process CPU time, over a run of the whole app (fake sound engines, temporary
// storage, one child), on the scene-graph backend the app chooses at start-up; then the CPU
// time of the same screen left idle (its driver stopped, effects faded) for a few seconds.
// Run under a display by tools/bench/frame-rate.sh.
//
//   frame_rate <scene> [seconds] [idle seconds, default 5]
//   scene: home            the home screen with decorations and sparkles
//          home-reduced    the home screen with reduced motion (should draw nothing when idle)
//          celebration     fireworks and paper over the home screen, replayed every 2.5 s
//          missing         what's missing with five objects, answered at once: the curtain
//                          every round, the burst every fifth
//          follow          follow me with six buttons, repeated and lengthened: lights, glow
//          whereis         where is it with eight pictures: two wrong taps (shakes, the hint's
//                          glow) then the find, the burst every fifth
//          simon           Simon says with the grid: a command picked and done every tick, the
//                          burst every fifth
//          basket          the basket with eight pictures: a wrong put (shake) then the right
//                          ones, the burst every round
//          repeat          repeat the word: a recording started, spoken into and played back,
//                          then the next word
//          piano           the five-octave piano played from the computer keys, a key every
//                          tick (the key lights up)
//          song            Twinkle in the song player, a key every tick in Magic mode (coming
//                          notes move on, keys light), started again at its end with a burst
#include "app/AppRoot.h"
#include "app/SceneGraphBackend.h"
#include "audio/FakeAudioEngine.h"
#include "audio/FakeMicrophone.h"
#include "audio/FakeTtsEngine.h"
#include "features/games/basket/BasketGameController.h"
#include "features/games/follow/FollowGameController.h"
#include "features/games/missing/MissingGameController.h"
#include "features/games/repeat/RepeatGameController.h"
#include "features/games/simon_says/SimonSaysController.h"
#include "features/games/where_is/WhereIsGameController.h"
#include "features/music/SongPlayerController.h"
#include "preferences/Preferences.h"

#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <sys/resource.h>

using namespace lunaroo;

namespace {

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

const char* celebrationQml = R"(
import QtQuick
import Lunaroo
Celebration {
    anchors.fill: parent
    controller: BurstController { id: burst }
    Timer {
        interval: 2500; running: true; repeat: true; triggeredOnStart: true
        onTriggered: burst.play()
    }
}
)";

// The controller of the game page shown, found through the visual tree (pages on the router's
// stack are not QObject children of the window).
template <typename Controller> Controller* shownGame(QQuickItem* item)
{
    if (!item->isVisible())
        return nullptr;
    if (auto* game = item->findChild<Controller*>(QString(), Qt::FindDirectChildrenOnly))
        return game;
    for (QQuickItem* child : item->childItems())
        if (auto* game = shownGame<Controller>(child))
            return game;
    return nullptr;
}

template <typename Controller> Controller* waitForGame(AppRoot& root)
{
    Controller* game = nullptr;
    const bool opened = QTest::qWaitFor([&] {
        game = shownGame<Controller>(root.window()->contentItem());
        return game != nullptr;
    });
    if (!opened)
        qCritical() << "the game did not open";
    return opened ? game : nullptr;
}

// Opens a game page on its setup screen's route, as "Let's play!" does.
template <typename Controller>
Controller* openGame(AppRoot& root, const char* route, const char* page, int size)
{
    GameConfig config;
    config.size = size;
    root.registry().router().go(QString::fromLatin1(route));
    root.registry().router().open(QString::fromLatin1(page), QVariant::fromValue(config));
    return waitForGame<Controller>(root);
}

// The microphone of the last recorder made (the repeat scene speaks into it).
FakeMicrophone* lastMicrophone = nullptr;

// Plays a game on its own, as a quick child would, every tenth of a second; the timer returned
// stops the driving.
QTimer* drive(AppRoot& root, const QString& scene)
{
    auto* timer = new QTimer(root.window());
    timer->setInterval(100);
    if (scene == QLatin1String("missing")) {
        auto* game = openGame<MissingGameController>(
            root, "/games/missing", "features/games/missing/MissingGamePage.qml", 5);
        if (!game)
            return timer;
        QObject::connect(timer, &QTimer::timeout, game, [game] {
            for (int k = 0; k < game->round().options().size(); ++k)
                if (game->round().answer(k) == MissingRound::Answer::right)
                    game->choose(k);
        });
    } else if (scene == QLatin1String("follow")) {
        auto* game = openGame<FollowGameController>(root, "/games/follow",
                                                    "features/games/follow/FollowGamePage.qml", 6);
        if (!game)
            return timer;
        QObject::connect(timer, &QTimer::timeout, game, [game] {
            if (game->phase() == FollowGameController::Waiting)
                game->choose(game->round().sequence().at(game->round().progress()));
            else if (game->phase() == FollowGameController::Ready && game->steps() >= 8)
                game->start(); // back to two steps
            else if (game->phase() == FollowGameController::Ready)
                game->next();
        });
    } else if (scene == QLatin1String("whereis")) {
        auto* game = openGame<WhereIsGameController>(
            root, "/games/where-is", "features/games/where_is/WhereIsGamePage.qml", 8);
        if (!game)
            return timer;
        QObject::connect(timer, &QTimer::timeout, game, [game] {
            if (game->targetId().isEmpty() || !game->foundId().isEmpty())
                return;
            const auto& items = game->sceneItems();
            for (int i = 0; i < items.size(); ++i) {
                const bool target = items.at(i).id == game->targetId();
                if (target == (game->wrongTaps() >= 2) && game->wrongId().isEmpty()) {
                    game->choose(i);
                    return;
                }
            }
        });
    } else if (scene == QLatin1String("simon")) {
        root.registry().router().go(QStringLiteral("/games/simon-says"));
        auto* game = waitForGame<SimonSaysController>(root);
        if (!game)
            return timer;
        game->setChoosing(true);
        QObject::connect(timer, &QTimer::timeout, game, [game, tick = 0]() mutable {
            if (game->surprise()->isOpen())
                game->surprise()->close(); // as the child taps "Look!"
            if (game->commandList().isEmpty())
                return;
            game->pick(tick++ % static_cast<int>(game->commandList().size()));
            game->confirm();
        });
    } else if (scene == QLatin1String("basket")) {
        auto* game = openGame<BasketGameController>(root, "/games/basket",
                                                    "features/games/basket/BasketGamePage.qml", 8);
        if (!game)
            return timer;
        QObject::connect(timer, &QTimer::timeout, game, [game, round = -1]() mutable {
            if (game->surprise()->isOpen())
                game->surprise()->close(); // as the child taps "Look!"
            // A wrong put first in every round, then the right ones.
            const bool wrongFirst = game->rounds() != round;
            round = game->rounds();
            const auto& tray = game->trayItems();
            for (int i = 0; i < tray.size(); ++i) {
                if (tray.at(i).hasTag(game->criterionId()) != wrongFirst) {
                    game->choose(i);
                    return;
                }
            }
        });
    } else if (scene == QLatin1String("repeat")) {
        auto* game = openGame<RepeatGameController>(root, "/games/repeat",
                                                    "features/games/repeat/RepeatGamePage.qml", 10);
        if (!game)
            return timer;
        QObject::connect(timer, &QTimer::timeout, game, [game, tick = 0]() mutable {
            ++tick;
            if (game->phase() == RepeatGameController::Listen && tick % 10 == 0)
                game->next();
            else if (game->phase() == RepeatGameController::Listen)
                game->press();
            else if (game->phase() == RepeatGameController::Recording && lastMicrophone) {
                lastMicrophone->push(QByteArray(22050, '\0'));
                game->release();
            }
        });
    } else if (scene == QLatin1String("piano")) {
        root.registry().router().go(QStringLiteral("/music/piano"));
        QObject::connect(timer, &QTimer::timeout, root.window(), [&root, tick = 0]() mutable {
            QTest::keyClick(root.window(), "zsxdcvgbhnjm"[tick++ % 12]);
        });
    } else if (scene == QLatin1String("song")) {
        root.registry().router().go(QStringLiteral("/music/songs/twinkle"));
        auto* game = waitForGame<SongPlayerController>(root);
        if (!game)
            return timer;
        game->chooseMagic();
        QObject::connect(timer, &QTimer::timeout, game, [&root, game] {
            if (game->surprise()->isOpen())
                game->surprise()->close(); // as the child taps "Look!"
            QTest::keyClick(root.window(), game->finished() ? ' ' : 'z');
        });
    } else {
        return timer;
    }
    timer->start();
    return timer;
}

QString backendName(QQuickWindow* window)
{
    switch (window->rendererInterface()->graphicsApi()) {
    case QSGRendererInterface::Software:
        return QStringLiteral("software renderer");
    case QSGRendererInterface::OpenGL:
        return QStringLiteral("OpenGL");
    default:
        return QStringLiteral("other");
    }
}

QString howChosen(const SceneGraphChoice& choice)
{
    if (choice.backend == SceneGraphChoice::Backend::user)
        return QStringLiteral("set by QT_QUICK_BACKEND=%1")
            .arg(qEnvironmentVariable("QT_QUICK_BACKEND"));
    return QStringLiteral("chosen, probe found %1")
        .arg(choice.renderer.isEmpty() ? QStringLiteral("no OpenGL context") : choice.renderer);
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString scene = args.value(1, QStringLiteral("home"));
    const int seconds = args.value(2, QStringLiteral("60")).toInt();
    const int idleSeconds = args.value(3, QStringLiteral("5")).toInt();
    SceneGraphSetup graphics;

    QTemporaryDir data;
    RegistryOverrides overrides;
    overrides.sharedPreferences =
        std::make_shared<Preferences>(QDir(data.path()).filePath(QStringLiteral("prefs.ini")));
    const QString documents = QDir(data.path()).filePath(QStringLiteral("Documents"));
    overrides.documentsFolder = [documents] { return documents; };
    overrides.audioEngine = std::make_shared<FakeAudioEngine>();
    overrides.ttsEngine = std::make_shared<FakeTtsEngine>();
    overrides.microphone = [] {
        auto made = std::make_unique<FakeMicrophone>();
        lastMicrophone = made.get();
        return made;
    };

    AppRoot root(overrides);
    root.setBeforeWindow([&graphics] { graphics.choose(); });
    auto start = root.start();
    if (!QTest::qWaitFor([&] { return root.window() != nullptr; }, 10000))
        return 1;
    QQuickWindow* window = root.window();
    window->resize(1280, 800);
    if (!QTest::qWaitForWindowExposed(window, 10000))
        return 1;
    ChildProfile child;
    child.id = QStringLiteral("1");
    child.name = QStringLiteral("Ada");
    root.registry().familyNotifier().upsert(child);
    if (scene == QLatin1String("home-reduced"))
        root.registry().settingsNotifier().setReduceMotion(true);
    root.registry().router().go(QStringLiteral("/"));

    QQuickItem* celebration = nullptr;
    if (scene == QLatin1String("celebration")) {
        QQmlComponent component(&root.engine());
        component.setData(celebrationQml, QUrl());
        celebration = qobject_cast<QQuickItem*>(component.create());
        if (!celebration) {
            qCritical().noquote() << component.errorString();
            return 1;
        }
        celebration->setParent(window->contentItem());
        celebration->setParentItem(window->contentItem());
    }
    QTimer* driver = drive(root, scene);
    // Let the entrances finish before measuring.
    QTest::qWait(1500);

    QElapsedTimer clock;
    QList<int> perSecond(seconds, 0);
    qint64 last = -1, longest = 0;
    QObject::connect(window, &QQuickWindow::frameSwapped, [&] {
        const qint64 now = clock.elapsed();
        if (last >= 0)
            longest = std::max(longest, now - last);
        last = now;
        const auto second = static_cast<int>(now / 1000);
        if (second < seconds)
            ++perSecond[second];
    });
    const double cpuBefore = cpuSeconds();
    clock.start();
    QTest::qWait(seconds * 1000);
    const double cpu = cpuSeconds() - cpuBefore;

    // The same screen with nobody playing: what it costs to leave it open.
    driver->stop();
    delete celebration;
    QTest::qWait(3000);
    const double idleBefore = cpuSeconds();
    QTest::qWait(idleSeconds * 1000);
    const double idleCpu = cpuSeconds() - idleBefore;

    QList<int> sorted = perSecond;
    std::sort(sorted.begin(), sorted.end());
    int total = 0;
    QStringList counts;
    for (int frames : perSecond) {
        total += frames;
        counts.append(QString::number(frames));
    }
    qInfo().noquote() << QStringLiteral("scene %1, %2 s at 1280x800 (%3)")
                             .arg(scene)
                             .arg(seconds)
                             .arg(backendName(window));
    qInfo().noquote()
        << QStringLiteral("backend: %1, %2").arg(backendName(window), howChosen(graphics.choose()));
    qInfo().noquote() << "frames per second:" << counts.join(u' ');
    qInfo().noquote() << QStringLiteral("mean %1 fps, lowest second %2, median %3, longest gap "
                                        "%4 ms, CPU %5 s (%6% of one core)")
                             .arg(double(total) / seconds, 0, 'f', 1)
                             .arg(sorted.first())
                             .arg(sorted.at(sorted.size() / 2))
                             .arg(longest)
                             .arg(cpu, 0, 'f', 1)
                             .arg(100 * cpu / seconds, 0, 'f', 0);
    qInfo().noquote() << QStringLiteral("idle: CPU %1 s over %2 s (%3% of one core)")
                             .arg(idleCpu, 0, 'f', 2)
                             .arg(idleSeconds)
                             .arg(100 * idleCpu / std::max(1, idleSeconds), 0, 'f', 0);
    return 0;
}
