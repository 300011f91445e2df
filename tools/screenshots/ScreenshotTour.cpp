// Walks the app to each main screen in a real window and saves a PNG at 1280×800 and 800×600.
// Usage (under an X server): screenshot_tour OUTPUT_FOLDER
#include "E2eHarness.h"
#include "adventure/AdventurePlan.h"
#include "audio/FakeTtsEngine.h"
#include "custom_themes/CustomThemeService.h"
#include "features/games/basket/BasketGameController.h"
#include "features/games/follow/FollowGameController.h"
#include "features/games/missing/MissingGameController.h"
#include "features/games/repeat/RepeatGameController.h"
#include "features/games/simon_says/SimonSaysController.h"
#include "features/games/where_is/WhereIsGameController.h"
#include "learning/SrsService.h"
#include "preferences/Preferences.h"
#include "rewards/RewardService.h"
#include "support/Debian12Voices.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QQuickWindow>
#include <QTest>
#include <QTimer>
#include <qcoro/qcorotask.h>
#include <tuple>

using namespace lunaroo;

namespace {

struct Stop {
    const char* name;
    std::function<void(e2e::Harness&)> go;
};

void shoot(e2e::Harness& harness, const QString& folder, const QString& name)
{
    // A screen still sliding in would show the one under it.
    harness.settle();
    for (const QSize size : {QSize(1280, 800), QSize(800, 600)}) {
        harness.window()->resize(size);
        QTest::qWait(400); // layout, transitions and content settle
        const QString file = QDir(folder).filePath(
            QStringLiteral("%1-%2x%3.png").arg(name).arg(size.width()).arg(size.height()));
        harness.window()->grabWindow().save(file);
        qInfo().noquote() << file;
    }
}

// A music screen opened from the music menu, as a child reaches it.
void openMusic(e2e::Harness& harness, const char* route)
{
    harness.registry().router().go(QStringLiteral("/"));
    harness.registry().router().push(QStringLiteral("/music"));
    harness.registry().router().push(QString::fromLatin1(route));
}

void save(QQuickWindow* window, const QString& folder, const QString& name)
{
    const QString file = QDir(folder).filePath(
        QStringLiteral("%1-%2x%3.png").arg(name).arg(window->width()).arg(window->height()));
    window->grabWindow().save(file);
    qInfo().noquote() << file;
}

// The shared views on a gallery page: the views themselves, then card backs with fireworks and
// paper from a celebration caught in mid-air.
void shootGallery(const QString& folder)
{
    QQuickView view;
    view.engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.setSource(QUrl(QStringLiteral("qrc:/tour/ViewGallery.qml")));
    if (!view.rootObject()) {
        qWarning() << "ViewGallery not loaded" << view.errors();
        return;
    }
    view.show();
    for (const QSize size : {QSize(1280, 800), QSize(800, 600)}) {
        view.resize(size);
        view.rootObject()->setProperty("stage", 0);
        QTest::qWait(1200); // tile entrances end
        save(&view, folder, QStringLiteral("gallery-views"));
        view.rootObject()->setProperty("stage", 1);
        // Frame pacing during the celebration: frames shown and the longest gap between two.
        QElapsedTimer clock;
        qint64 last = 0, longest = 0;
        int frames = 0;
        const auto counter = QObject::connect(&view, &QQuickWindow::frameSwapped, [&] {
            const qint64 now = clock.elapsed();
            longest = std::max(longest, now - last);
            last = now;
            ++frames;
        });
        clock.start();
        QMetaObject::invokeMethod(view.rootObject()->property("controller").value<QObject*>(),
                                  "play");
        QTest::qWait(1400); // the first fireworks have burst, the paper is falling
        QObject::disconnect(counter);
        qInfo().noquote() << QStringLiteral(
                                 "celebration at %1x%2: %3 frames in %4 ms, longest gap %5 ms")
                                 .arg(size.width())
                                 .arg(size.height())
                                 .arg(frames)
                                 .arg(clock.elapsed())
                                 .arg(longest);
        save(&view, folder, QStringLiteral("gallery-celebration"));
    }
}

// My style with the tour child's few stars, then with many and a new look chosen by taps (also
// scrolled to its last sections); the look goes back to the default for the screens after it.
// A home photo stand-in: a coloured square with a big round shape, as a JPEG.
QByteArray homePhoto(const QColor& colour, const QColor& shape)
{
    QImage image(640, 480, QImage::Format_RGB32);
    image.fill(colour);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(shape);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPoint(320, 240), 170, 170);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 90);
    return bytes;
}

// The grown-ups' pages: the parents page (top and end), the licences, the progress of a child
// who has played, the home-made themes and the editor of one with photos.
void shootParents(e2e::Harness& harness, const QString& folder)
{
    Registry& registry = harness.registry();
    Router& router = registry.router();
    router.go(QStringLiteral("/"));
    router.push(QStringLiteral("/parents"));
    shoot(harness, folder, QStringLiteral("parents"));
    if (QQuickItem* list = harness.find(QStringLiteral("parentsScroll")))
        list->setProperty("contentY", 560); // the languages and the system voice
    shoot(harness, folder, QStringLiteral("parents-languages"));
    harness.scrollToEnd(QStringLiteral("parentsScroll"));
    shoot(harness, folder, QStringLiteral("parents-end"));
    // The family's data: what a restore asks, where it restores from, what a removal names.
    if (auto* page = harness.find(QStringLiteral("parentsPage"))) {
        auto* familyData = page->property("familyData").value<QObject*>();
        const QString copy = QDir(harness.dataPath()).filePath(QStringLiteral("family.lunaroo"));
        QMetaObject::invokeMethod(familyData, "save", Q_ARG(QUrl, QUrl::fromLocalFile(copy)));
        (void)harness.waitFor([&] { return QFile::exists(copy); });
        QMetaObject::invokeMethod(familyData, "check", Q_ARG(QString, copy));
        if (harness.waitForItem(QStringLiteral("confirmMessage"))) {
            shoot(harness, folder, QStringLiteral("parents-restore-confirm"));
            harness.click(QStringLiteral("confirmCancel"));
            (void)harness.waitFor([&] { return !harness.find(QStringLiteral("confirmMessage")); });
        }
    }
    // What a restore replaced is listed apart from the daily copies.
    try {
        registry.keepCopyBeforeRestoreNow({});
    } catch (const std::exception& error) {
        qWarning().noquote() << "tour: no copy kept before a restore:" << error.what();
    }
    if (harness.click(QStringLiteral("restoreCopyRow")) &&
        harness.waitForItem(QStringLiteral("chooseCopyFileButton"))) {
        shoot(harness, folder, QStringLiteral("parents-restore"));
        harness.click(QStringLiteral("restoreChooserCancel"));
        (void)harness.waitFor(
            [&] { return !harness.find(QStringLiteral("chooseCopyFileButton")); });
    }
    if (QQuickItem* list = harness.find(QStringLiteral("parentsScroll")))
        list->setProperty("contentY", 0);
    if (harness.click(QStringLiteral("deleteProfile_0")) &&
        harness.waitForItem(QStringLiteral("confirmMessage"))) {
        shoot(harness, folder, QStringLiteral("parents-delete-child"));
        harness.click(QStringLiteral("confirmCancel"));
    }
    router.push(QStringLiteral("/parents/licences"));
    shoot(harness, folder, QStringLiteral("licences"));
    router.pop();

    const QString child = registry.activeProfileId();
    const QString lang = QStringLiteral("en-GB");
    const struct {
        const char* item;
        int rightAnswers;
    } played[] = {{"cat", 5}, {"dog", 3},  {"cow", 2}, {"apple", 1}, {"banana", 1},
                  {"sun", 0}, {"fish", 0}, {"car", 4}, {"ball", 2}};
    for (const auto& [item, right] : played) {
        const QString id = QString::fromLatin1(item);
        QCoro::waitFor(registry.srsService().recordExposure(child, id, lang));
        for (int i = 0; i < right; ++i)
            QCoro::waitFor(registry.srsService().recordAnswer(child, id, lang, true));
    }
    // Twelve weeks of a child who plays most days, and a limit of 30 minutes.
    const QDate today = registry.now().date();
    registry.appDatabase().inTransaction([&] {
        for (int back = 83; back >= 1; --back) {
            DayRecordRow day;
            day.profileId = child;
            day.day = today.addDays(-back).toString(Qt::ISODate);
            day.lang = lang;
            day.box3 = (84 - back) / 14;
            day.box4 = (84 - back) / 20;
            day.secondsPlayed = back % 4 == 0 ? 0 : (12 + (back * 7) % 25) * 60;
            registry.appDatabase().dayRecordRows().upsert(day);
        }
    });
    registry.settingsNotifier().setSessionMinutes(30);
    router.push(QStringLiteral("/parents/progress"));
    shoot(harness, folder, QStringLiteral("progress"));
    if (QQuickItem* list = harness.find(QStringLiteral("progressScroll")))
        list->setProperty("contentY", 420); // the time played and the report
    shoot(harness, folder, QStringLiteral("progress-time"));
    router.pop();
    registry.settingsNotifier().setSessionMinutes(std::nullopt);

    CustomThemeService& themes = registry.customThemeService();
    const QString home = QCoro::waitFor(
        themes.createTheme(child, QStringLiteral("🏠"), QStringLiteral("La nostra casa")));
    const struct {
        QColor colour;
        QColor shape;
        const char* word;
    } photos[] = {{QColor("#f4a261"), QColor("#e76f51"), "palla"},
                  {QColor("#8ecae6"), QColor("#219ebc"), "tazza"},
                  {QColor("#b5e48c"), QColor("#52b69a"), "pianta"},
                  {QColor("#ffd6a5"), QColor("#ff7b00"), "gatto"}};
    for (const auto& photo : photos) {
        const auto item =
            QCoro::waitFor(themes.addPhoto(home, homePhoto(photo.colour, photo.shape)));
        if (item)
            QCoro::waitFor(
                themes.setItemWord(*item, QStringLiteral("it"), QString::fromLatin1(photo.word)));
    }
    const QString beach =
        QCoro::waitFor(themes.createTheme(child, QStringLiteral("🏖️"), QStringLiteral("Al mare")));
    QCoro::waitFor(themes.addPhoto(beach, homePhoto(QColor("#caf0f8"), QColor("#0077b6"))));
    registry.setCustomThemeRevision(registry.customThemeRevision() + 1);
    router.push(QStringLiteral("/parents/themes"));
    shoot(harness, folder, QStringLiteral("themes"));
    router.push(QStringLiteral("/parents/themes/") + home);
    shoot(harness, folder, QStringLiteral("theme-editor"));
    router.go(QStringLiteral("/"));
    router.push(QStringLiteral("/parents/themes/new"));
    shoot(harness, folder, QStringLiteral("theme-new"));

    // The home-made theme in the pairs game: two photos turned over.
    router.go(QStringLiteral("/games/memory"));
    harness.waitForItem(QStringLiteral("startButton"));
    harness.click(QStringLiteral("themeChip_") + home);
    harness.click(QStringLiteral("sizeChip_4"));
    harness.click(QStringLiteral("startButton"));
    if (harness.waitForItem(QStringLiteral("memoryCard3"))) {
        QTest::qWait(600);
        harness.click(QStringLiteral("memoryCard0"));
        harness.click(QStringLiteral("memoryCard1"));
        QTest::qWait(500);
        shoot(harness, folder, QStringLiteral("memory-photos"));
    }
    router.go(QStringLiteral("/"));
}

// The adventure: the path with one stop done, a stop open on top, the mission card and the end.
void shootAdventure(e2e::Harness& harness, const QString& folder)
{
    Router& router = harness.registry().router();
    router.go(QStringLiteral("/"));
    // Words met on other days are due again: the path opens with the review.
    const QString child = harness.registry().activeProfileId();
    harness.registry().sharedPreferences().remove(AdventurePlan::dayKey(child));
    for (const char* word : {"lion", "apple", "ball"})
        QCoro::waitFor(harness.registry().srsService().recordExposure(
            child, QString::fromLatin1(word), QStringLiteral("en-GB")));
    router.push(QStringLiteral("/adventure"));
    harness.waitForItem(QStringLiteral("stop_0"));
    shoot(harness, folder, QStringLiteral("adventure-path"));
    harness.click(QStringLiteral("stop_0"));
    harness.waitFor([&] { return router.depth() == 3; });
    harness.settle();
    shoot(harness, folder, QStringLiteral("adventure-stop-open"));
    // Each game stop closes itself after its reward, as its game does.
    router.pop(QStringLiteral("rewarded"));
    harness.waitFor([&] { return router.depth() == 2; });
    shoot(harness, folder, QStringLiteral("adventure-one-done"));
    for (int i = 1; i < 8 && !harness.find(QStringLiteral("adventureEnd")); ++i) {
        harness.settle();
        harness.click(QStringLiteral("stop_%1").arg(i));
        if (harness.waitForItem(QStringLiteral("missionLookButton"), 1000)) {
            shoot(harness, folder, QStringLiteral("adventure-mission"));
            harness.click(QStringLiteral("missionLookButton"));
            if (harness.waitForItem(QStringLiteral("doneWithDialog"), 1000)) {
                shoot(harness, folder, QStringLiteral("adventure-mission-done-with"));
                QTest::keyClick(harness.window(), Qt::Key_Escape);
            }
            continue;
        }
        harness.waitFor([&] { return router.depth() == 3; });
        harness.settle();
        router.pop(QStringLiteral("rewarded"));
        harness.waitFor([&] { return router.depth() == 2; });
    }
    harness.waitForItem(QStringLiteral("adventureEnd"));
    if (harness.waitForItem(QStringLiteral("surpriseLookButton"), 2000))
        harness.click(QStringLiteral("surpriseLookButton"));
    shoot(harness, folder, QStringLiteral("adventure-end"));
    router.go(QStringLiteral("/"));
    router.push(QStringLiteral("/parents/missions"));
    shoot(harness, folder, QStringLiteral("missions"));
    router.go(QStringLiteral("/"));
}

void shootStyle(e2e::Harness& harness, const QString& folder)
{
    harness.registry().router().go(QStringLiteral("/"));
    harness.registry().router().push(QStringLiteral("/style"));
    harness.waitForItem(QStringLiteral("styleTile_background_space"));
    shoot(harness, folder, QStringLiteral("style-few-stars"));

    harness.window()->resize(1280, 800);
    QTest::qWait(300);
    const int stars = harness.registry().gameRewards().stars();
    harness.registry().gameRewards().grantStars(std::max(0, 120 - stars));
    for (const char* tile : {"styleTile_avatar_panda", "styleTile_cardBackColor_leaf",
                             "styleTile_cardBackSymbol_moon", "styleTile_cardBackPattern_hearts",
                             "styleTile_background_space", "styleTile_cursor_rocket"})
        harness.click(QString::fromLatin1(tile));
    QTest::qWait(400); // the preview's background fades over
    harness.find(QStringLiteral("styleList"))->setProperty("contentY", 0);
    shoot(harness, folder, QStringLiteral("style-many-stars"));
    for (const QSize size : {QSize(1280, 800), QSize(800, 600)}) {
        harness.window()->resize(size);
        QTest::qWait(400);
        harness.scrollToEnd(QStringLiteral("styleList"));
        QTest::qWait(200);
        save(harness.window(), folder, QStringLiteral("style-many-stars-end"));
    }
    harness.registry().lookNotifier().update(Customization{});
}

// The album and the garden, empty and then filled: stickers of the animals (a double of the
// cat), plants of learned words, the stars of the first decorations; the garden at night too.
void shootAlbumAndGarden(e2e::Harness& harness, const QString& folder, QDateTime& now)
{
    const QString child = harness.registry().activeProfileId();
    RewardService& rewards = harness.registry().rewardService();
    harness.registry().router().go(QStringLiteral("/"));
    harness.registry().router().push(QStringLiteral("/album"));
    harness.waitForItem(QStringLiteral("themeChip_animals"));
    shoot(harness, folder, QStringLiteral("album-empty"));
    harness.registry().router().go(QStringLiteral("/"));
    harness.registry().router().push(QStringLiteral("/garden"));
    harness.waitForItem(QStringLiteral("gardenMascot"));
    shoot(harness, folder, QStringLiteral("garden-empty"));

    for (const char* id : {"cat", "cat", "dog", "cow", "pig", "horse", "sheep", "hen", "chick",
                           "duck", "rabbit", "lion", "elephant", "monkey", "frog", "owl"})
        rewards.addSticker(child, QString::fromLatin1(id));
    for (const char* id : {"cat", "dog", "apple", "sun", "car", "ball", "fish", "bear"})
        rewards.plant(child, QString::fromLatin1(id));
    rewards.grantStars(child, std::max(0, 55 - rewards.stars(child)), {QStringLiteral("cat")});
    harness.waitForItem(QStringLiteral("plant_cat"));
    shoot(harness, folder, QStringLiteral("garden"));
    const QDateTime day = now;
    now.setTime(QTime(21, 0));
    harness.registry().router().go(QStringLiteral("/"));
    harness.registry().router().push(QStringLiteral("/garden"));
    harness.waitForItem(QStringLiteral("plant_cat"));
    shoot(harness, folder, QStringLiteral("garden-night"));
    now = day;
    harness.registry().router().go(QStringLiteral("/"));
    harness.registry().router().push(QStringLiteral("/album"));
    harness.waitForItem(QStringLiteral("stickerSlot_cat"));
    shoot(harness, folder, QStringLiteral("album"));
}

// The pairs game: its setup screen, a game of 16 cards mid-play, a matched pair, the end panel
// under the celebration and the sticker surprise; with the frame rate of a flip and of the end.
void shootMemoryGame(e2e::Harness& harness, const QString& folder)
{
    // One star short of a sticker, so the end draws one.
    const QString child = harness.registry().activeProfileId();
    const int stars = harness.registry().rewardService().stars(child);
    if (const int missing = (4 - stars % 5 + 5) % 5; missing > 0)
        harness.registry().rewardService().grantStars(child, missing, {QStringLiteral("cat")});
    harness.registry().router().go(QStringLiteral("/games/memory"));
    harness.waitForItem(QStringLiteral("startButton"));
    shoot(harness, folder, QStringLiteral("memory-setup"));

    harness.window()->resize(1280, 800);
    harness.click(QStringLiteral("sizeChip_16"));
    harness.registry().router().open(QStringLiteral("features/games/memory/MemoryGamePage.qml"),
                                     harness.find(QStringLiteral("memorySetup"))
                                         ->property("setup")
                                         .value<QObject*>()
                                         ->property("config"));
    harness.waitForItem(QStringLiteral("memoryCard15"));
    QTest::qWait(600);
    const auto card = [&](int i) { return QStringLiteral("memoryCard%1").arg(i); };
    const auto itemOf = [&](int i) {
        auto* item = harness.find(card(i));
        return item ? item->property("itemId").toString() : QString();
    };
    // The pairs in table order.
    QList<std::pair<int, int>> pairs;
    for (int i = 0; i < 16; ++i) {
        const QString id = itemOf(i);
        for (int j = i + 1; j < 16; ++j) {
            if (itemOf(j) == id)
                pairs.append({i, j});
        }
    }
    if (pairs.size() != 8) {
        qWarning() << "memory game: not 8 pairs dealt";
        return;
    }

    // Frames shown while something moves: the rate and the longest gap between two frames.
    struct Pace {
        int frames = 0;
        qint64 ms = 0;
        qint64 longest = 0;
        void report(const QString& what) const
        {
            qInfo().noquote() << QStringLiteral("%1: %2 frames in %3 ms, %4 fps, longest gap %5 ms")
                                     .arg(what)
                                     .arg(frames)
                                     .arg(ms)
                                     .arg(ms ? frames * 1000.0 / ms : 0, 0, 'f', 1)
                                     .arg(longest);
        }
    };
    const auto measure = [&](Pace& pace, int ms, const std::function<void()>& act) {
        QElapsedTimer clock;
        qint64 last = 0;
        const auto counter = QObject::connect(harness.window(), &QQuickWindow::frameSwapped, [&] {
            const qint64 now = clock.elapsed();
            pace.longest = std::max(pace.longest, now - last);
            last = now;
            ++pace.frames;
        });
        clock.start();
        act();
        // A plain event loop: QTest::qWait sleeps in 10 ms steps, which would pace the frames.
        QEventLoop loop;
        QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec();
        QObject::disconnect(counter);
        pace.ms += ms;
    };
    const auto tap = [&](int index) {
        auto* item = harness.find(card(index));
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(harness.window(), Qt::LeftButton, {}, centre.toPoint());
    };

    // A matched pair.
    harness.click(card(pairs[0].first));
    harness.click(card(pairs[0].second));
    QTest::qWait(400);
    shoot(harness, folder, QStringLiteral("memory-pair"));

    // Flips with 16 cards on the table at 1280×800: a card up, a second one, both back; thrice.
    harness.window()->resize(1280, 800);
    QTest::qWait(400);
    Pace flips;
    for (int round = 0; round < 3; ++round) {
        measure(flips, 320, [&] { tap(pairs[1].first); });
        measure(flips, 320, [&] { tap(pairs[2].first); });
        if (round < 2)
            measure(flips, 320, [&] { tap(pairs[1].first); });
    }
    flips.report(QStringLiteral("memory flips, 16 cards, 1280x800"));

    // Mid-play: two different cards wait to be turned back.
    shoot(harness, folder, QStringLiteral("memory-play"));
    harness.window()->resize(1280, 800);
    QTest::qWait(300);
    harness.click(card(pairs[1].first)); // only turns the two back

    Pace celebration;
    for (qsizetype p = 1; p < pairs.size(); ++p) {
        harness.click(card(pairs[p].first));
        if (p + 1 == pairs.size())
            measure(celebration, 2000, [&] { tap(pairs[p].second); });
        else
            harness.click(card(pairs[p].second));
    }
    celebration.report(QStringLiteral("memory end and celebration, 16 cards, 1280x800"));
    harness.waitForItem(QStringLiteral("surpriseLookButton"));
    shoot(harness, folder, QStringLiteral("memory-surprise"));
    harness.click(QStringLiteral("surpriseLookButton"));
    shoot(harness, folder, QStringLiteral("memory-end"));
}

// A game opened from its setup screen with that size (and option), its controller found.
template <typename Controller>
Controller* openGame(e2e::Harness& harness, const QString& route, int size, const QString& page,
                     const QString& option = {})
{
    harness.window()->resize(1280, 800);
    harness.registry().router().go(route);
    harness.click(QStringLiteral("sizeChip_%1").arg(size));
    if (!option.isEmpty())
        harness.click(QStringLiteral("optionChip_") + option);
    harness.scrollToEnd(QStringLiteral("setupList"));
    harness.click(QStringLiteral("startButton"));
    if (!harness.waitForItem(page))
        return nullptr;
    return harness.find(page)->findChild<Controller*>();
}

// The three language games at their moments: naming, curtain and guessing; a sequence lit, the
// child's turn and the grown-up recording; the question and the hint. A long pace holds each
// moment while it is shot.
void shootLanguageGames(e2e::Harness& harness, const QString& folder)
{
    if (auto* missing = openGame<MissingGameController>(harness, QStringLiteral("/games/missing"),
                                                        5, QStringLiteral("missingGamePage"))) {
        missing->setPace(30);
        harness.waitFor([&] { return missing->highlighted() >= 1; }, 20000);
        shoot(harness, folder, QStringLiteral("missing-naming"));
        missing->setPace(1);
        harness.waitFor([&] { return missing->phase() == MissingGameController::Closing; }, 60000);
        missing->setPace(30);
        QTest::qWait(700);
        shoot(harness, folder, QStringLiteral("missing-curtain"));
        missing->setPace(1);
        harness.waitFor([&] { return missing->phase() == MissingGameController::Guessing; }, 60000);
        shoot(harness, folder, QStringLiteral("missing-guessing"));
        // The right answer, shown before the next round (slowed down to be seen).
        missing->setPace(30);
        const auto& round = missing->round();
        for (int i = 0; i < round.options().size(); ++i)
            if (round.missing() >= 0 &&
                round.options().at(i).id == round.table().at(round.missing()).id)
                missing->choose(i);
        shoot(harness, folder, QStringLiteral("missing-found"));
    }
    if (auto* follow = openGame<FollowGameController>(harness, QStringLiteral("/games/follow"), 6,
                                                      QStringLiteral("followGamePage"),
                                                      QStringLiteral("child"))) {
        follow->setPace(20);
        harness.waitFor([&] { return follow->lit() >= 0; }, 20000);
        shoot(harness, folder, QStringLiteral("follow-playing"));
        follow->setPace(1);
        harness.waitFor([&] { return follow->phase() == FollowGameController::Waiting; }, 60000);
        shoot(harness, folder, QStringLiteral("follow-turn"));
    }
    if (auto* follow = openGame<FollowGameController>(harness, QStringLiteral("/games/follow"), 4,
                                                      QStringLiteral("followGamePage"),
                                                      QStringLiteral("adult"))) {
        harness.waitFor([&] { return follow->optionCount() > 0; });
        follow->adultAction();
        follow->choose(1);
        shoot(harness, folder, QStringLiteral("follow-recording"));
    }
    if (auto* whereIs = openGame<WhereIsGameController>(harness, QStringLiteral("/games/where-is"),
                                                        8, QStringLiteral("whereIsGamePage"))) {
        harness.waitFor([&] { return !whereIs->targetId().isEmpty(); }, 20000);
        shoot(harness, folder, QStringLiteral("whereis-question"));
        int wrong = 0;
        for (int i = 0; i < whereIs->sceneItems().size() && wrong < 2; ++i) {
            if (whereIs->sceneItems().at(i).id != whereIs->targetId()) {
                whereIs->choose(i);
                ++wrong;
            }
        }
        QTest::qWait(800);
        shoot(harness, folder, QStringLiteral("whereis-hint"));
    }
}

// Simon says with the big card and with the grid; the basket's tray, a picture dragged over the
// basket and a full basket; repeat the word before and while recording.
void shootSpeakingGames(e2e::Harness& harness, const QString& folder)
{
    harness.window()->resize(1280, 800);
    harness.registry().router().go(QStringLiteral("/games/simon-says"));
    if (harness.waitForItem(QStringLiteral("simonSaysPage"))) {
        auto* simon =
            harness.find(QStringLiteral("simonSaysPage"))->findChild<SimonSaysController*>();
        harness.waitFor([&] { return simon->hasCurrent(); }, 20000);
        shoot(harness, folder, QStringLiteral("simonsays-card"));
        harness.click(QStringLiteral("optionChip_me"));
        simon->pick(3);
        shoot(harness, folder, QStringLiteral("simonsays-grid"));
    }
    if (auto* basket = openGame<BasketGameController>(harness, QStringLiteral("/games/basket"), 8,
                                                      QStringLiteral("basketGamePage"))) {
        basket->setPace(30);
        harness.waitFor([&] { return basket->hasCriterion(); }, 20000);
        shoot(harness, folder, QStringLiteral("basket-tray"));
        const auto matching = [&] {
            for (int i = 0; i < basket->trayItems().size(); ++i)
                if (basket->trayItems()[i].hasTag(basket->criterionId()))
                    return i;
            return -1;
        };
        basket->choose(matching());
        // A picture held over the basket, at both sizes.
        for (const QSize size : {QSize(1280, 800), QSize(800, 600)}) {
            harness.window()->resize(size);
            QTest::qWait(400);
            harness.drag(QStringLiteral("trayItem%1").arg(std::max(0, matching())),
                         QStringLiteral("basket"), [&] {
                             QTest::qWait(300);
                             save(harness.window(), folder, QStringLiteral("basket-drag"));
                         });
            QTest::qWait(300);
        }
        while (matching() >= 0)
            basket->choose(matching());
        QTest::qWait(300);
        shoot(harness, folder, QStringLiteral("basket-full"));
    }
    if (auto* repeat = openGame<RepeatGameController>(harness, QStringLiteral("/games/repeat"), 6,
                                                      QStringLiteral("repeatGamePage"))) {
        harness.waitFor([&] { return repeat->hasCurrent(); }, 20000);
        shoot(harness, folder, QStringLiteral("repeat-listen"));
        repeat->press();
        harness.waitFor([&] {
            return repeat->phase() == RepeatGameController::Recording ||
                   repeat->permissionRefused();
        });
        shoot(harness, folder,
              repeat->permissionRefused() ? QStringLiteral("repeat-no-microphone")
                                          : QStringLiteral("repeat-recording"));
        repeat->release();
        harness.waitFor([&] { return repeat->phase() == RepeatGameController::Listen; });
        for (qsizetype i = 0; i < repeat->deck().size(); ++i)
            repeat->next();
        shoot(harness, folder, QStringLiteral("repeat-end"));
    }
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(folder);

    // The play-time limit's screens need time to pass on demand. The clocks outlive the
    // harness: the app reads them as it closes.
    QDateTime now = QDateTime::currentDateTime();
    qint64 steadyMs = 0;
    e2e::Harness harness;
    harness.overrides().clock = [&now] { return now; };
    harness.overrides().steadyClock = [&steadyMs] { return steadyMs; };
    // The voices Debian 12 lists with every voice module, so the parents page offers a choice.
    if (auto* fake = dynamic_cast<FakeTtsEngine*>(harness.overrides().ttsEngine.get()))
        fake->voiceEntries = test::debian12Voices();
    // LUNAROO_TOUR_REAL_SOUND=1: the real audio and speech engines and the machine's microphone
    // instead of the silent fakes, to hear the games (OpenAL Soft's wave driver can write what is
    // played to a file).
    if (qEnvironmentVariableIsSet("LUNAROO_TOUR_REAL_SOUND")) {
        harness.overrides().audioEngine.reset();
        harness.overrides().ttsEngine.reset();
        harness.overrides().microphone = {};
    }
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
    // A grown-up playing along, and a few stars already earned.
    AdultProfile mum;
    mum.id = QStringLiteral("2");
    mum.name = QStringLiteral("Giulia");
    mum.avatarId = QStringLiteral("👩");
    mum.role = AdultRole::mom;
    harness.registry().familyNotifier().upsert(mum);
    harness.registry().familyNotifier().toggleSessionAdult(mum.id);
    harness.registry().gameRewards().grantStars(7);

    const Stop stops[] = {
        {"home", [](e2e::Harness&) {}},
        {"who-plays",
         [](e2e::Harness& h) {
             auto& family = h.registry().familyNotifier();
             ChildProfile leo;
             leo.id = QStringLiteral("2");
             leo.name = QStringLiteral("Leonardo");
             leo.avatarId = QStringLiteral("🦖");
             family.upsert(leo);
             for (const auto& [id, name, avatar, role] :
                  {std::tuple{"m", "Mamma", "👩", AdultRole::mom},
                   std::tuple{"g", "Nonno Gigi", "👴", AdultRole::grandpa}}) {
                 AdultProfile adult;
                 adult.id = QString::fromLatin1(id);
                 adult.name = QString::fromUtf8(name);
                 adult.avatarId = QString::fromUtf8(avatar);
                 adult.role = role;
                 family.upsert(adult);
             }
             family.toggleSessionAdult(QStringLiteral("m"));
             h.registry().router().push(QStringLiteral("/who"));
         }},
        {"who-plays-no-adults",
         [](e2e::Harness& h) {
             h.registry().familyNotifier().remove(QStringLiteral("m"));
             h.registry().familyNotifier().remove(QStringLiteral("g"));
         }},
        {"profile-child",
         [](e2e::Harness& h) {
             const auto child = h.registry().family().children().first();
             h.registry().router().go(QStringLiteral("/"));
             h.registry().router().push(QStringLiteral("/parents/profile/child"),
                                        QVariant::fromValue(child));
         }},
        {"profile-adult",
         [](e2e::Harness& h) {
             h.registry().router().go(QStringLiteral("/"));
             h.registry().router().push(QStringLiteral("/parents/profile/adult"));
             h.typeText(QStringLiteral("nameField"), QStringLiteral("Zia Tata"));
         }},
        {"profile-saved",
         [](e2e::Harness& h) {
             h.click(QStringLiteral("saveButton"));
             h.waitForLocation(QStringLiteral("/"));
         }},
        {"games", [](e2e::Harness& h) { h.registry().router().push(QStringLiteral("/games")); }},
        {"music",
         [](e2e::Harness& h) {
             h.registry().router().go(QStringLiteral("/"));
             h.registry().router().push(QStringLiteral("/music"));
         }},
        {"piano",
         [](e2e::Harness& h) { h.registry().router().push(QStringLiteral("/music/piano")); }},
        {"xylophone", [](e2e::Harness& h) { openMusic(h, "/music/xylophone"); }},
        {"drums", [](e2e::Harness& h) { openMusic(h, "/music/drums"); }},
        {"animals",
         [](e2e::Harness& h) {
             openMusic(h, "/music/animals");
             h.waitForItem(QStringLiteral("tile_cow"));
             h.settle();
             QTest::keyClick(h.window(), Qt::Key_3); // the cow is told: its tile turns yellow
         }},
        {"songs", [](e2e::Harness& h) { openMusic(h, "/music/songs"); }},
        {"song-player",
         [](e2e::Harness& h) {
             h.registry().router().push(QStringLiteral("/music/songs/twinkle"));
             h.waitForItem(QStringLiteral("pianoKey60"));
             h.settle();
             for (const Qt::Key key : {Qt::Key_Z, Qt::Key_Z, Qt::Key_B})
                 QTest::keyClick(h.window(), key);
         }},
        {"error", [](e2e::Harness& h) { h.registry().router().go(QStringLiteral("/nowhere")); }},
    };
    for (const auto& stop : stops) {
        stop.go(harness);
        shoot(harness, folder, QString::fromLatin1(stop.name));
    }
    shootAlbumAndGarden(harness, folder, now);
    shootStyle(harness, folder);
    shootParents(harness, folder);
    shootAdventure(harness, folder);
    shootMemoryGame(harness, folder);
    shootLanguageGames(harness, folder);
    shootSpeakingGames(harness, folder);

    // The play-time limit: the sleeping cat on a game, then the good-night screen and its gate.
    harness.registry().settingsNotifier().setSessionMinutes(1);
    harness.registry().router().go(QStringLiteral("/games/memory"));
    now = now.addSecs(60);
    harness.registry().sessionTimer().tick();
    shoot(harness, folder, QStringLiteral("session-sleeping-cat"));
    harness.registry().router().go(QStringLiteral("/"));
    shoot(harness, folder, QStringLiteral("session-good-night"));
    harness.click(QStringLiteral("goodNightGrownUpsButton"));
    harness.press(QStringLiteral("gateHoldCircle"));
    steadyMs += 2000;
    shoot(harness, folder, QStringLiteral("session-gate-hold"));
    steadyMs += 1000;
    harness.waitForItem(QStringLiteral("gateNumberPrompt"));
    harness.release();
    shoot(harness, folder, QStringLiteral("session-gate-number"));
    harness.click(e2e::Harness::gateOption(harness.gateAnswer()));
    harness.waitForItem(QStringLiteral("goodNightMoreTimeButton"));
    shoot(harness, folder, QStringLiteral("session-good-night-choices"));
    harness.click(QStringLiteral("goodNightSleepButton"));
    harness.registry().settingsNotifier().setSessionMinutes(std::nullopt);
    harness.registry().sessionTimer().restart();

    // Last, as it lasts for the run: the database held by another program, as the parents'
    // page says it.
    harness.registry().appDatabase().hold(QStringLiteral("held for the tour"));
    harness.registry().router().go(QStringLiteral("/"));
    harness.registry().router().push(QStringLiteral("/parents"));
    if (harness.waitForItem(QStringLiteral("dataHeldBanner")))
        shoot(harness, folder, QStringLiteral("parents-data-held"));
    shootGallery(folder);
    return 0;
}
