// Whole-app flows of the frame: first run to onboarding and on to home, the error screen,
// content arriving after the first frame, and a documents folder that cannot hold data.
#include "AppFlow.h"
#include "support/Profiles.h"

#include <QDir>
#include <QFile>
#include <QQuickWindow>
#include <QTest>

using namespace lunaroo;
using lunaroo::test::ada;

namespace {

// Runs the whole app through the harness that AppFlow provides and checks which screen it opens
// for a given stored family, content state or documents folder. A test that needs special
// conditions writes the family store or replaces an override before start(), then waits for items
// by object name and compares the location and the router's depth. The two pointers here are
// shared by captureLog and the one test that installs it.
QStringList* logLines = nullptr;
QtMessageHandler previousHandler = nullptr;

// A Qt message handler is a plain function that cannot capture anything, so the list it fills is
// reached through logLines.
void captureLog(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (logLines)
        logLines->append(message);
    // Passing each message on keeps it in the test's usual output; previousHandler must be set by
    // then.
    previousHandler(type, context, message);
}

} // namespace

class FirstRunTest : public e2e::AppFlow {
    Q_OBJECT

private Q_SLOTS:
    void firstRunOpensOnboardingThenHome()
    {
        QVERIFY(harness->start());
        QCOMPARE(harness->window()->title(), QStringLiteral("Lunaroo"));
        QVERIFY(harness->waitForItem(QStringLiteral("route:/onboarding")));
        QCOMPARE(harness->location(), QStringLiteral("/onboarding"));

        harness->registry().familyNotifier().upsert(ada());
        QVERIFY(harness->waitForItem(QStringLiteral("route:/")));
        QCOMPARE(harness->location(), QStringLiteral("/"));

        // Onboarding is never shown to a family with a child.
        harness->registry().router().go(QStringLiteral("/onboarding"));
        // Compared without waiting: the redirect has to be done by the time go() returns.
        QCOMPARE(harness->location(), QStringLiteral("/"));
    }

    void aDoubleTapOnSaveStopsAtHome()
    {
        QVERIFY(harness->start());
        QVERIFY(harness->waitForItem(QStringLiteral("route:/onboarding")));
        QVERIFY(harness->typeText(QStringLiteral("nameField"), QStringLiteral("Mia")));
        QVERIFY(harness->click(QStringLiteral("saveButton")));
        // The second tap of a child's double tap, 30 to 100 ms after the first, lands on the
        // home screen that replaced onboarding.
        QVERIFY(harness->waitFor([&] { return harness->find(QStringLiteral("tile_style")); }, 100));
        const QQuickItem* tile = harness->find(QStringLiteral("tile_style"));
        // Aims at the tile's centre in scene coordinates, wherever the layout has put it by now.
        harness->clickAt(
            tile->mapToScene(QPointF(tile->width() / 2, tile->height() / 2)).toPoint());
        // Leaves time for a screen opened by the second tap to appear; checked at once, the
        // location could still be home.
        QTest::qWait(600);
        QCOMPARE(harness->location(), QStringLiteral("/"));
        QCOMPARE(harness->registry().router().depth(), 1);
    }

    void anAdultAloneStillNeedsOnboarding()
    {
        AdultProfile mum;
        mum.id = QStringLiteral("7");
        mum.name = QStringLiteral("Mamma");
        // Written before start(), so the app finds a family that has an adult but no child.
        FamilyStore(harness->overrides().sharedPreferences).write(FamilyState{{mum}, {}, {}});
        QVERIFY(harness->start());
        QVERIFY(harness->waitForItem(QStringLiteral("route:/onboarding")));
    }

    void unknownPathShowsTheErrorScreenWhichGoesHome()
    {
        FamilyStore(harness->overrides().sharedPreferences).write(FamilyState{{ada()}, {}, {}});
        QVERIFY(harness->start());
        harness->registry().router().push(QStringLiteral("/games"));
        QVERIFY(harness->waitForItem(QStringLiteral("route:/games")));
        QVERIFY(harness->click(QStringLiteral("backButton")));
        QVERIFY(harness->waitForLocation(QStringLiteral("/")));

        harness->registry().router().go(QStringLiteral("/no/such/screen"));
        QVERIFY(harness->waitForItem(QStringLiteral("routerErrorPage")));
        QVERIFY(harness->click(QStringLiteral("routerErrorHomeButton")));
        QVERIFY(harness->waitForItem(QStringLiteral("route:/")));
        // Depth 1 means the error screen was not left underneath home.
        QCOMPARE(harness->registry().router().depth(), 1);
    }

    void contentFillsInWithoutNavigation()
    {
        QVERIFY(harness->start());
        const QString before = harness->location();
        QVERIFY(harness->waitFor(
            [&] { return harness->registry().contentState() == Registry::LoadState::data; },
            30000));
        QVERIFY(harness->registry().loadedContent().themes().size() > 1);
        QCOMPARE(harness->location(), before);
        QCOMPARE(harness->registry().router().depth(), 1);
    }

    // A folder below a regular file cannot be created, whatever the user's permissions, so the
    // path fails for root too.
    void unwritableDocumentsStillOpenTheFirstScreen()
    {
        QFile blocker(QDir(harness->dataPath()).filePath(QStringLiteral("blocker")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const QString impossible = blocker.fileName() + QStringLiteral("/Documents");
        harness->overrides().documentsFolder = [impossible] { return impossible; };

        QStringList lines;
        logLines = &lines;
        previousHandler = qInstallMessageHandler(captureLog);
        // Kept in a variable because a failing QVERIFY returns at once, which would leave
        // captureLog installed and logLines pointing at a destroyed list.
        const bool started = harness->start();
        qInstallMessageHandler(previousHandler);
        logLines = nullptr;

        QVERIFY(started);
        QVERIFY(harness->waitForItem(QStringLiteral("route:/onboarding")));
        // Only messages logged during start() are in the list, and the failure must be reported
        // there exactly once.
        QCOMPARE(lines.filter(QStringLiteral("Database locale non disponibile: ")).size(), 1);
    }
};

QTEST_MAIN(FirstRunTest)
#include "FirstRunTest.moc"
