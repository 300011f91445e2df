// Random play with the real sound, speech and microphone engines: taps, drags and keys at random
// on whatever screen is shown, as a small child at the keyboard would, for LUNAROO_MONKEY_SECONDS
// (120 by default; tools/soak/monkey.sh runs an hour). Nothing may crash, QML may report no
// error, and the gate is never answered right, so the grown-ups' area stays shut. The resident
// memory is printed every minute; LUNAROO_MONKEY_SEED replays a run, and LUNAROO_MONKEY_TOUR first
// opens every screen once.
#include "AppFlow.h"
#include "audio/AudioService.h"
#include "custom_themes/CustomThemeService.h"
#include "support/Profiles.h"

#include <QElapsedTimer>
#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <qcoro/qcorotask.h>

using namespace lunaroo;

namespace {

// The resident memory, and the part of it that is the process's own (heap, stacks): the rest is
// pages of mapped files (the program with its built-in pictures, fonts), which grow as new
// pictures are first drawn and which the system can drop again.
struct Resident {
    long totalKiB = 0;
    long anonymousKiB = 0;
};

Resident resident()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return {};
    const auto kiB = [](const QByteArray& line, int skip) {
        return line.mid(skip).trimmed().split(' ').value(0).toLong();
    };
    Resident found;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            found.totalKiB = kiB(line, 6);
        else if (line.startsWith("RssAnon:"))
            found.anonymousKiB = kiB(line, 8);
    }
    return found;
}

// The notes the sound service holds: it keeps every note it has synthesized for the rest of the
// run, so the resident memory steps up as random play reaches new octaves and instruments.
int loadedNotes(const AudioService& audio)
{
    int notes = 0;
    for (const Instrument instrument : allInstruments) {
        for (int midi = 0; midi < 128; ++midi)
            notes += audio.isLoaded(instrument, midi) ? 1 : 0;
    }
    return notes;
}

int envNumber(const char* name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

// Keys a child finds: letters the piano plays, digits the games take, the ones that move focus,
// activate and go back.
const Qt::Key kKeys[] = {Qt::Key_Space, Qt::Key_Return, Qt::Key_Escape, Qt::Key_Tab,
                         Qt::Key_Left,  Qt::Key_Right,  Qt::Key_Up,     Qt::Key_Down,
                         Qt::Key_1,     Qt::Key_2,      Qt::Key_3,      Qt::Key_4,
                         Qt::Key_A,     Qt::Key_S,      Qt::Key_D,      Qt::Key_K};

} // namespace

class MonkeyTest : public e2e::AppFlow {
    Q_OBJECT
public:
    MonkeyTest() : AppFlow(e2e::Harness::Engines::real) {}

private Q_SLOTS:
    void initTestCase()
    {
        // The null output: OpenAL Soft mixes as for a sound card, and an hour writes no file.
        QVERIFY(output.isValid());
        QVERIFY(e2e::useOpenAlDriver(output.path(), "null"));
    }

    void init()
    {
        AppFlow::init();
        givenAdaWithStars(3);
    }

    void randomPlayNeverCrashesNorOpensTheGrownUpsArea()
    {
        const int seconds = envNumber("LUNAROO_MONKEY_SECONDS", 120);
        const auto seed = static_cast<quint32>(
            envNumber("LUNAROO_MONKEY_SEED", static_cast<int>(QRandomGenerator::system()->bounded(
                                                 1, std::numeric_limits<int>::max()))));
        qInfo("monkey: seed %u, %d s", seed, seconds);
        random.seed(seed);

        QVERIFY(harness->start());
        QVERIFY(harness->waitForItem(QStringLiteral("homePage"), 15000));
        if (qEnvironmentVariableIsSet("LUNAROO_MONKEY_TOUR")) {
            // Every screen once first, so that what it loads for good (its compiled page, its
            // pictures, its notes) is in before the memory is watched.
            const QString themeId =
                QCoro::waitFor(harness->registry().customThemeService().createTheme(
                    test::ada().id, QStringLiteral("🏠"), QStringLiteral("Casa")));
            const QString failed = visitEveryScreen(themeId, QStringLiteral("hot_cross_buns"), 1500,
                                                    [] { return true; });
            QVERIFY2(failed.isEmpty(), qPrintable(failed));
            const Resident now = resident();
            qInfo("monkey: every screen visited, resident %ld KiB (anonymous %ld KiB), %d notes",
                  now.totalKiB, now.anonymousKiB, loadedNotes(harness->registry().audioService()));
        }
        QQuickWindow* window = harness->window();
        QVERIFY(window);

        QElapsedTimer clock;
        clock.start();
        qint64 nextReport = 0;
        qint64 sameScreenSince = 0;
        QString screen = harness->location();
        long actions = 0;
        while (clock.elapsed() < seconds * 1000LL) {
            if (clock.elapsed() >= nextReport) {
                const Resident now = resident();
                qInfo(
                    "monkey: %lld s, %ld actions, resident %ld KiB (anonymous %ld KiB), %d notes, "
                    "at %s",
                    clock.elapsed() / 1000, actions, now.totalKiB, now.anonymousKiB,
                    loadedNotes(harness->registry().audioService()), qPrintable(screen));
                nextReport += 60000;
            }
            QVERIFY2(!harness->location().startsWith(QStringLiteral("/parents")),
                     qPrintable(harness->location()));
            // A child stuck on one screen for long is taken back, so the run visits the others.
            if (harness->location() != screen) {
                screen = harness->location();
                sameScreenSince = clock.elapsed();
            } else if (clock.elapsed() - sameScreenSince > 40000) {
                QTest::keyClick(window, Qt::Key_Escape);
                harness->registry().router().go(QStringLiteral("/"));
                sameScreenSince = clock.elapsed();
            }
            act(window);
            ++actions;
            QTest::qWait(static_cast<int>(random.bounded(40, 400)));
            const QStringList errors = e2e::takeQmlErrors();
            QVERIFY2(errors.isEmpty(), qPrintable(errors.join(u'\n')));
        }
        qInfo("monkey: done after %ld actions, resident %ld KiB", actions, resident().totalKiB);
    }

private:
    void act(QQuickWindow* window)
    {
        const QPoint at = somewhere(window);
        const bool gate = harness->find(e2e::Harness::gateOption(1)) ||
                          harness->find(QStringLiteral("gateNumberPrompt"));
        const quint32 roll = random.bounded(10);
        if (roll < 6 || gate) {
            if (gate && roll >= 8) {
                QTest::keyClick(window, Qt::Key_Escape);
                return;
            }
            if (!onGateAnswer(at))
                QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, at);
        } else if (roll < 8) {
            QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, at);
            const QPoint to = somewhere(window);
            for (int step = 1; step <= 6; ++step) {
                QTest::mouseMove(window, at + (to - at) * step / 6);
                QTest::qWait(16);
            }
            QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, to);
        } else {
            QTest::keyClick(window, kKeys[random.bounded(static_cast<quint32>(std::size(kKeys)))]);
        }
    }

    QPoint somewhere(QQuickWindow* window)
    {
        return {static_cast<int>(random.bounded(static_cast<quint32>(window->width()))),
                static_cast<int>(random.bounded(static_cast<quint32>(window->height())))};
    }

    // True when the point falls on the gate's right answer, which a child must not find.
    bool onGateAnswer(const QPoint& at) const
    {
        const int answer = harness->gateAnswer();
        if (answer < 0)
            return false;
        const QQuickItem* option = harness->find(e2e::Harness::gateOption(answer));
        return option && option->mapRectToScene(QRectF(0, 0, option->width(), option->height()))
                             .adjusted(-8, -8, 8, 8)
                             .contains(at);
    }

    QTemporaryDir output;
    QRandomGenerator random;
};

QTEST_MAIN(MonkeyTest)
#include "MonkeyTest.moc"
