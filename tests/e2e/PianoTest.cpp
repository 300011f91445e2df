// The piano played through the real screens: from home through the music menu, keys by click,
// a glissando by a real mouse drag, computer keys (held keys play once), the arrows and the
// octave buttons on a narrow window, and the five octaves of a wide one.
#include "AppFlow.h"

#include "audio/AudioService.h"

#include <QAccessible>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace lunaroo;

class PianoTest : public e2e::AppFlow {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        AppFlow::init();
        givenAdaWithStars(0);
    }

    void playedByMouseDragAndKeys()
    {
        QVERIFY(harness->start());
        harness->window()->resize(900, 600);
        QVERIFY(harness->click(QStringLiteral("tile_music")));
        QVERIFY(harness->click(QStringLiteral("tile_piano")));
        QVERIFY(harness->waitForItem(QStringLiteral("pianoPage")));
        QCOMPARE(harness->location(), QStringLiteral("/music/piano"));
        QCOMPARE(harness->property(QStringLiteral("octaveCaption"), "text").toString(),
                 QStringLiteral("Octave 4–6"));
        QVERIFY(harness->waitFor(
            [&] { return harness->registry().audioService().isLoaded(Instrument::piano, 84); }));

        QVERIFY(harness->click(QStringLiteral("pianoKey64")));
        QVERIFY(harness->waitFor([&] { return played() == QStringList{"piano_64"}; }));

        // Along the lower part of the keys from Do to Mi: Do, Re, Mi once each.
        audio().plays.clear();
        glide(60, 64, 0.85);
        QVERIFY(harness->waitFor([&] { return played().size() >= 3; }));
        QCOMPARE(played(), (QStringList{"piano_60", "piano_62", "piano_64"}));
        // Along the upper part the black keys sound too.
        audio().plays.clear();
        glide(60, 64, 0.3);
        QVERIFY(harness->waitFor([&] { return played().size() >= 5; }));
        QCOMPARE(played(),
                 (QStringList{"piano_60", "piano_61", "piano_62", "piano_63", "piano_64"}));

        // Computer keys: Z, then Q held (once), the right arrow, Z again an octave up.
        audio().plays.clear();
        QTest::keyClick(harness->window(), Qt::Key_Z);
        harness->holdKey(Qt::Key_Q, 1000); // held a second: repeats
        QTest::keyClick(harness->window(), Qt::Key_Right);
        QCOMPARE(harness->property(QStringLiteral("octaveCaption"), "text").toString(),
                 QStringLiteral("Octave 5–7"));
        QTest::keyClick(harness->window(), Qt::Key_Z);
        QVERIFY(harness->waitFor([&] { return played().size() >= 3; }));
        QCOMPARE(played(), (QStringList{"piano_60", "piano_72", "piano_72"}));

        // The octave buttons: down twice.
        QVERIFY(harness->click(QStringLiteral("previousOctaveButton")));
        QVERIFY(harness->click(QStringLiteral("previousOctaveButton")));
        QCOMPARE(harness->property(QStringLiteral("octaveCaption"), "text").toString(),
                 QStringLiteral("Octave 3–5"));
        QVERIFY(harness->find(QStringLiteral("pianoKey48")));

        // A wide window shows five octaves and no octave buttons.
        harness->window()->resize(1280, 800);
        QVERIFY(harness->waitFor([&] { return harness->find(QStringLiteral("pianoKey36")); }));
        QVERIFY(harness->find(QStringLiteral("pianoKey96")));
        QVERIFY(!harness->find(QStringLiteral("previousOctaveButton")));
        QCOMPARE(harness->property(QStringLiteral("pianoKey61"), "fullName").toString(),
                 QStringLiteral("Do#4"));
    }

    // Keys are Tab stops named by their notes: Enter and the space bar play the focused one
    // (once while held), the arrows move along the keys, and a screen reader's press plays too.
    void keysPlayedFromTheKeyboardFocus()
    {
        QVERIFY(harness->start());
        QVERIFY(harness->click(QStringLiteral("tile_music")));
        QVERIFY(harness->click(QStringLiteral("tile_piano")));
        QVERIFY(harness->waitForItem(QStringLiteral("pianoPage")));
        auto* key = harness->find(QStringLiteral("pianoKey60"));
        QVERIFY(key);
        QVERIFY(key->activeFocusOnTab());
        key->forceActiveFocus(Qt::TabFocusReason);
        audio().plays.clear();
        harness->holdKey(Qt::Key_Return, 1000); // held a second: repeats
        QTest::keyClick(harness->window(), Qt::Key_Right);
        QVERIFY(harness->find(QStringLiteral("pianoKey61"))->hasActiveFocus());
        QTest::keyClick(harness->window(), Qt::Key_Space);
        QVERIFY(harness->waitFor([&] { return played().size() >= 2; }));
        QTest::qWait(100);
        QCOMPARE(played(), (QStringList{"piano_60", "piano_61"}));

        QAccessible::setActive(true);
        auto* sixtyTwo = harness->find(QStringLiteral("pianoKey62"));
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(sixtyTwo);
        QVERIFY(accessible && accessible->actionInterface());
        QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Re4"));
        accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(harness->waitFor([&] { return played().size() >= 3; }));
        QCOMPARE(played().last(), QStringLiteral("piano_62"));
    }

private:
    // A real mouse drag from one white key to another at that fraction of their height.
    void glide(int from, int to, double height)
    {
        QQuickItem* first = harness->find(QStringLiteral("pianoKey%1").arg(from));
        QQuickItem* last = harness->find(QStringLiteral("pianoKey%1").arg(to));
        QVERIFY(first && last);
        const QPointF start =
            first->mapToScene(QPointF(first->width() / 2, first->height() * height));
        const QPointF end = last->mapToScene(QPointF(last->width() / 2, last->height() * height));
        QTest::mousePress(harness->window(), Qt::LeftButton, {}, start.toPoint());
        for (int i = 1; i <= 16; ++i)
            QTest::mouseMove(harness->window(), (start + (end - start) * i / 16).toPoint(), 10);
        QTest::mouseRelease(harness->window(), Qt::LeftButton, {}, end.toPoint());
    }

    QStringList played() const
    {
        QStringList names;
        for (const auto& p : audio().plays)
            names.append(p.name);
        return names;
    }
};

QTEST_MAIN(PianoTest)
#include "PianoTest.moc"
