// The piano screen's controller on a real registry with a silent audio engine, without a
// window: the wide and narrow keyboards, octave shifts kept within 36…72 and each one making
// its notes ready, the computer keys' notes (clamped to the keyboard) and labels.
#include "features/music/PianoController.h"
#include "audio/AudioService.h"
#include "input/PhysicalKey.h"
#include "unit/ui/GameRegistryFixture.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace lunaroo;

namespace {

class PianoControllerTest : public test::GameRegistryFixture {
protected:
    QStringList played() const
    {
        QStringList names;
        for (const auto& p : audio->plays)
            names.append(p.name);
        return names;
    }
};

} // namespace

TEST_F(PianoControllerTest, NarrowAndWideKeyboards)
{
    PianoController piano;
    piano.attach(ScreenServices::of(*registry));
    EXPECT_EQ(piano.base(), 60);
    EXPECT_EQ(std::tuple(piano.low(), piano.high()), std::tuple(60, 84));
    EXPECT_EQ(std::tuple(piano.lowOctave(), piano.highOctave()), std::tuple(4, 6));
    EXPECT_EQ(piano.labels().value("72").toString(), ", Q");
    piano.shiftOctave(-1);
    EXPECT_EQ(piano.labels().value("48").toString(), "Z");

    piano.setWide(true);
    EXPECT_EQ(std::tuple(piano.low(), piano.high()), std::tuple(36, 96));
    EXPECT_EQ(std::tuple(piano.lowOctave(), piano.highOctave()), std::tuple(2, 7));
    // The labels follow the octave the arrows chose, also on the wide keyboard.
    EXPECT_EQ(piano.labels().value("48").toString(), "Z");
}

TEST_F(PianoControllerTest, OctavesStayWithinTheirBoundsAndEveryShiftPrewarms)
{
    PianoController piano;
    piano.attach(ScreenServices::of(*registry));
    piano.start();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return registry->audioService().isLoaded(Instrument::piano, 84); }));
    for (int i = 0; i < 3; ++i)
        piano.shiftOctave(1);
    EXPECT_EQ(piano.base(), 72);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return registry->audioService().isLoaded(Instrument::piano, 96); }));
    for (int i = 0; i < 5; ++i)
        piano.shiftOctave(-1);
    EXPECT_EQ(piano.base(), 36);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return registry->audioService().isLoaded(Instrument::piano, 36); }));
}

TEST_F(PianoControllerTest, ComputerKeysPlayFromTheBaseClampedToTheKeyboard)
{
    PianoController piano;
    piano.attach(ScreenServices::of(*registry));
    piano.playKey(static_cast<int>(PhysicalKey::keyZ));
    piano.playKey(static_cast<int>(PhysicalKey::keyL));
    piano.shiftOctave(1);
    piano.playKey(static_cast<int>(PhysicalKey::equal));  // 72 + 30 = 102: the top key
    piano.playKey(static_cast<int>(PhysicalKey::digit1)); // not a music key
    piano.play(61);
    ASSERT_TRUE(QTest::qWaitFor([&] { return played().size() >= 4; }));
    EXPECT_EQ(played(), (QStringList{"piano_60", "piano_73", "piano_96", "piano_61"}));
}
