// The my-style screen's view model on a real registry, without a window: the sections and their
// tiles at the child's stars, choices that open as stars arrive (none spent), what a choice
// stores and saves, locked or unknown choices refused, the chosen tile found by id or emoji,
// and the preview following the look of whichever child is playing.
#include "features/style/MyStyleController.h"
#include "customization/LookService.h"
#include "support/Profiles.h"
#include "unit/ui/GameRegistryFixture.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace lunaroo;
using lunaroo::test::await;

namespace {

// The tests attach a MyStyleController to a real registry with a small catalogue of choices, then
// choose tiles and compare three places: what the controller shows, the registry's current look
// and the row in the database. Stars and look belong to the active profile, which is the anonymous
// one until a child is added, so a test that needs a child's stars adds the child before granting
// them.
class MyStyleControllerTest : public test::GameRegistryFixture {
protected:
    // The catalogue is written before the base SetUp and the tests reach it through the registry
    // afterwards. Its thresholds drive the tests: sky opens at 5 stars, fox and sea at 10, and
    // rocket has an explicit 0, which must behave like no threshold.
    void SetUp() override
    {
        // "mauve" is a card back colour outside the six colours of the card backs.
        content.write("cosmetics.json", Json::parse(R"({
            "avatars": [{"id": "child", "asset": "🧒"}, {"id": "fox", "asset": "🦊", "starsRequired": 10}],
            "cardBackColors": [{"id": "berry", "asset": "🩷"}, {"id": "mauve", "asset": "🟪"},
                               {"id": "sky", "asset": "🩵", "starsRequired": 5}],
            "cardBackSymbols": [{"id": "flower", "asset": "🌸"}, {"id": "moon", "asset": "🌙"}],
            "cardBackPatterns": [{"id": "plain", "asset": "⬜"}, {"id": "dots", "asset": "🔵"}],
            "backgrounds": [{"id": "meadow", "asset": "🌼"}, {"id": "space", "asset": "🌌"},
                            {"id": "sea", "asset": "🌊", "starsRequired": 10}],
            "cursors": [{"id": "paw", "asset": "🐾"}, {"id": "rocket", "asset": "🚀", "starsRequired": 0}]
        })"));
        GameRegistryFixture::SetUp();
    }

    // An index past the last section gives an empty map, and so an empty list of tiles.
    QVariantMap section(const MyStyleController& style, int index) const
    {
        return style.sections().value(index).toMap();
    }
    // The tiles of a section as "id" for an open one and "id:n" for one closed at n stars.
    QStringList tiles(const MyStyleController& style, int index) const
    {
        QStringList shown;
        for (const QVariant& tile : section(style, index).value("tiles").toList()) {
            const QVariantMap t = tile.toMap();
            shown.append(t.value("available").toBool() ? t.value("id").toString()
                                                       : t.value("id").toString() + ":" +
                                                             t.value("starsRequired").toString());
        }
        return shown;
    }
    // Waits until the grant is finished, so the stars can be read on the next line. They go to the
    // profile that is active at that moment.
    void grantStars(int n) { await(registry->gameRewards().grantStars(n)); }
    // Reads the saved row and not the look held in memory, so it shows what has really been
    // stored. Nullopt when the profile has no row yet.
    std::optional<Customization> storedLook(const QString& profileId) const
    {
        const auto rows =
            registry->appDatabase().customizationRows().where("profile_id", profileId);
        return rows.isEmpty() ? std::nullopt : Customization::fromJsonText(rows.first().json);
    }
};

} // namespace

TEST_F(MyStyleControllerTest, SixSectionsInOrderWithTheirTilesAtTheChildsStars)
{
    MyStyleController style;
    style.attach(ScreenServices::of(*registry));
    // The loop below and the section numbers in the other tests rely on this count and order.
    ASSERT_EQ(style.sections().size(), 6);
    QStringList kinds, titles;
    for (int i = 0; i < 6; ++i) {
        kinds.append(section(style, i).value("kind").toString());
        titles.append(section(style, i).value("title").toString());
    }
    // These are the same names that choose() takes as its kind.
    EXPECT_EQ(kinds, (QStringList{"avatar", "cardBackColor", "cardBackSymbol", "cardBackPattern",
                                  "background", "cursor"}));
    EXPECT_EQ(titles, (QStringList{"My avatar", "Card back colour", "Card back symbol",
                                   "Card back pattern", "Background", "Mouse pointer"}));
    EXPECT_EQ(style.stars(), 0);
    // Fox is closed at 0 stars but still listed, with the number that opens it.
    EXPECT_EQ(tiles(style, 0), (QStringList{"child", "fox:10"}));
    EXPECT_EQ(tiles(style, 1), (QStringList{"berry", "mauve", "sky:5"}));
    EXPECT_EQ(tiles(style, 4), (QStringList{"meadow", "space", "sea:10"}));
    // Rocket asks for 0 stars, and 0 are enough for it.
    EXPECT_EQ(tiles(style, 5), (QStringList{"paw", "rocket"}));

    // The six colours fill their tiles; any other colour id is a cream tile with its picture.
    const QVariantList colours = section(style, 1).value("tiles").toList();
    EXPECT_TRUE(colours[0].toMap().value("coloured").toBool());
    EXPECT_EQ(colours[0].toMap().value("colour").value<QColor>(), QColor(0xEE, 0x4F, 0x78));
    EXPECT_FALSE(colours[1].toMap().value("coloured").toBool());
    EXPECT_EQ(colours[1].toMap().value("asset").toString(), QString::fromUtf8("🟪"));
    // Sky is still closed at 0 stars and filled with its colour all the same: being closed does
    // not change how a colour tile is drawn.
    EXPECT_TRUE(colours[2].toMap().value("coloured").toBool());
    // Tiles of the other sections keep their picture; filling with a colour is for card back
    // colours.
    EXPECT_FALSE(section(style, 4).value("tiles").toList()[0].toMap().value("coloured").toBool());
}

TEST_F(MyStyleControllerTest, StarsOpenChoicesAndChoosingSpendsNone)
{
    MyStyleController style;
    style.attach(ScreenServices::of(*registry));
    QSignalSpy redrawn(&style, &MyStyleController::sectionsChanged);
    // The controller itself refuses a closed tile, so the lock does not depend on the screen
    // disabling it.
    EXPECT_FALSE(style.choose("avatar", "fox"));
    EXPECT_FALSE(style.choose("background", "sea"));
    EXPECT_EQ(registry->look(), Customization{});
    // A refused choice must not create a row, not even one holding the default look.
    EXPECT_FALSE(storedLook(kAnonymousProfileId));

    // One star short of the 10 that sea needs. The next grant makes exactly 10, which is enough,
    // so the threshold is inclusive.
    grantStars(9);
    EXPECT_FALSE(style.choose("background", "sea"));
    grantStars(1);
    // At least one redraw for each of the two grants; more are allowed.
    EXPECT_GE(redrawn.count(), 2);
    EXPECT_EQ(tiles(style, 0), (QStringList{"child", "fox"}));
    EXPECT_EQ(tiles(style, 4), (QStringList{"meadow", "space", "sea"}));
    EXPECT_TRUE(style.choose("background", "sea"));
    EXPECT_TRUE(style.choose("avatar", "fox"));
    // Sea and fox ask for 10 stars each and both were chosen with 10, so the number is a threshold
    // and not a price.
    EXPECT_EQ(style.stars(), 10);
    EXPECT_EQ(registry->gameRewards().stars(), 10);
}

TEST_F(MyStyleControllerTest, AChoiceShowsAtOnceAndIsSavedUnderTheChild)
{
    // Ada comes first, so that the stars and the look below are hers and not the anonymous
    // profile's.
    registry->familyNotifier().upsert(test::ada());
    grantStars(10);
    MyStyleController style;
    style.attach(ScreenServices::of(*registry));
    QSignalSpy lookChanged(&style, &MyStyleController::lookChanged);
    // With nothing chosen yet, the first tile of each section is the selected one. The list
    // follows the order of the sections.
    EXPECT_EQ(style.selectedIds(),
              (QStringList{"child", "berry", "flower", "plain", "meadow", "paw"}));

    // The first element spells out std::pair because the type of the list is deduced from it; the
    // braced ones after it are converted to that type.
    for (const auto& [kind, id] : {std::pair{"avatar", "fox"},
                                   {"cardBackColor", "sky"},
                                   {"cardBackSymbol", "moon"},
                                   {"cardBackPattern", "dots"},
                                   {"background", "space"},
                                   {"cursor", "rocket"}})
        EXPECT_TRUE(style.choose(kind, id)) << kind;
    // Once per choice at least (the avatar also changes the profile).
    EXPECT_GE(lookChanged.count(), 6);
    // Kept as the baseline for the calls at the end of the test, which must not send the signal
    // again.
    const int shown = lookChanged.count();
    // The avatar lives in the profile as well as in the look, so one choice has to update both.
    EXPECT_EQ(registry->family().activeChild()->avatarId, QString::fromUtf8("🦊"));

    Customization expected;
    expected.kidAvatarId = QString::fromUtf8("🦊"); // avatars are stored as their emoji
    expected.cardBackColorId = "sky";
    expected.cardBackSymbolId = "moon";
    expected.cardBackPatternId = "dots";
    expected.backgroundId = "space";
    expected.cursorId = "rocket";
    EXPECT_EQ(registry->look(), expected);
    // The saved row must match the look in memory in all six choices.
    EXPECT_EQ(storedLook(test::ada().id), expected);
    EXPECT_EQ(style.selectedIds(), (QStringList{"fox", "sky", "moon", "dots", "space", "rocket"}));
    EXPECT_EQ(style.avatar(), QString::fromUtf8("🦊"));
    EXPECT_EQ(style.cardBackColor(), QColor(0x4F, 0xC3, 0xE6));
    EXPECT_EQ(style.cardBackSymbol(), QString::fromUtf8("🌙"));
    EXPECT_EQ(style.cardBackPattern(), "dots");
    EXPECT_EQ(style.background(), "space");

    // Unknown kinds and ids change nothing; the chosen tile again writes nothing new.
    EXPECT_FALSE(style.choose("pointer", "paw"));
    EXPECT_FALSE(style.choose("background", "volcano"));
    // The emoji is how the avatar is stored, yet choose() takes the tile's id alone.
    EXPECT_FALSE(style.choose("avatar", "🦊")); // tiles are chosen by id
    // True says that the tile is the chosen one, not that something changed: the signal count
    // below stays the same.
    EXPECT_TRUE(style.choose("background", "space"));
    EXPECT_TRUE(style.choose("avatar", "fox"));
    EXPECT_EQ(lookChanged.count(), shown);
    EXPECT_EQ(registry->look(), expected);
}

TEST_F(MyStyleControllerTest, TheChosenTileIsFoundByIdOrEmoji)
{
    grantStars(10);
    MyStyleController style;
    style.attach(ScreenServices::of(*registry));
    // Selected is the tile marked in its section, drawn is what the preview shows, and the two can
    // differ. The background "volcano" marks no tile but draws meadow, and the unknown avatar 🐙
    // marks none but is drawn as it is. The card back colour is drawn by id, so "mauve", "🩵" and
    // an empty id give the default 0xFFEE4F78.
    const struct {
        const char* avatar;
        const char* background;
        const char* colour;
        const char* selectedAvatar;
        const char* drawnAvatar;
        const char* selectedBackground;
        const char* drawnBackground;
        QRgb drawnColour;
    } cases[] = {
        {"🦊", "sea", "mauve", "fox", "🦊", "sea", "sea", 0xFFEE4F78},
        {"fox", "space", "🩵", "fox", "🦊", "space", "space", 0xFFEE4F78},
        {"child", "volcano", "sky", "child", "🧒", "", "meadow", 0xFF4FC3E6},
        {"🐙", "", "", "", "🐙", "", "meadow", 0xFFEE4F78},
    };
    for (const auto& c : cases) {
        Customization look;
        look.kidAvatarId = QString::fromUtf8(c.avatar);
        look.backgroundId = QString::fromUtf8(c.background);
        look.cardBackColorId = QString::fromUtf8(c.colour);
        // The look is set directly, not through choose(), which would refuse ids such as
        // "volcano". There is no child here, so the avatar comes from the look and not from a
        // profile.
        await(registry->lookNotifier().update(look));
        const QStringList selected = style.selectedIds();
        EXPECT_EQ(selected.value(0), QString::fromUtf8(c.selectedAvatar)) << c.avatar;
        // 4 is the place of the background in the order of the sections.
        EXPECT_EQ(selected.value(4), QString::fromUtf8(c.selectedBackground)) << c.background;
        EXPECT_EQ(style.avatar(), QString::fromUtf8(c.drawnAvatar)) << c.avatar;
        EXPECT_EQ(style.background(), QString::fromLatin1(c.drawnBackground)) << c.background;
        EXPECT_EQ(style.cardBackColor().rgba(), c.drawnColour) << c.colour;
    }
}

TEST_F(MyStyleControllerTest, EachChildSeesTheirOwnLookAndStars)
{
    registry->familyNotifier().upsert(test::ada());
    grantStars(10);
    MyStyleController style;
    style.attach(ScreenServices::of(*registry));
    ASSERT_TRUE(style.choose("background", "sea"));

    registry->familyNotifier().upsert(test::child("2002", "Bo"));
    registry->familyNotifier().selectChild("2002");
    // Stops here if the switch did not happen; otherwise the checks below would be reading Ada's
    // look.
    ASSERT_EQ(registry->activeProfileId(), "2002");
    EXPECT_EQ(style.background(), "meadow");
    EXPECT_EQ(style.stars(), 0);
    EXPECT_EQ(tiles(style, 4), (QStringList{"meadow", "space", "sea:10"}));
    // Ada's 10 stars open nothing for Bo, who has 0.
    EXPECT_FALSE(style.choose("background", "sea"));

    registry->familyNotifier().selectChild(test::ada().id);
    // Ada's choice and stars come back without attaching the controller again.
    EXPECT_EQ(style.background(), "sea");
    EXPECT_EQ(tiles(style, 4), (QStringList{"meadow", "space", "sea"}));
}

TEST_F(MyStyleControllerTest, TheAvatarIsTheChildsProfileAvatar)
{
    // The fox chosen with the profile, before any star: offered, chosen and drawn here too.
    ChildProfile mia = test::child("2003", "Mia");
    mia.avatarId = QString::fromUtf8("🦊");
    registry->familyNotifier().upsert(mia);
    registry->familyNotifier().selectChild(mia.id);
    MyStyleController style;
    style.attach(ScreenServices::of(*registry));
    // Fox would read "fox:10" at 0 stars; it is open because it is Mia's profile avatar.
    EXPECT_EQ(tiles(style, 0), (QStringList{"child", "fox"}));
    EXPECT_EQ(style.selectedIds().value(0), "fox");
    EXPECT_EQ(style.avatar(), QString::fromUtf8("🦊"));

    // Choosing another avatar here changes the profile that home and "who is playing" show;
    // the fox, given with the profile, stays hers to choose back, and is remembered.
    QSignalSpy lookChanged(&style, &MyStyleController::lookChanged);
    EXPECT_TRUE(style.choose("avatar", "child"));
    EXPECT_EQ(registry->family().activeChild()->avatarId, QString::fromUtf8("🧒"));
    EXPECT_EQ(style.selectedIds().value(0), "child");
    EXPECT_GE(lookChanged.count(), 1);
    EXPECT_EQ(tiles(style, 0), (QStringList{"child", "fox"}));
    // The given avatar is stored apart from the current one, which is now 🧒. That record keeps the
    // fox open for her at 0 stars, so the test waits until it is in the database.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        const auto stored = storedLook(mia.id);
        return stored && stored->givenAvatarId == QString::fromUtf8("🦊");
    }));
    EXPECT_TRUE(style.choose("avatar", "fox"));
    EXPECT_EQ(registry->family().activeChild()->avatarId, QString::fromUtf8("🦊"));
    // Back to the child avatar, so that the fox set through the profile below is a real change.
    EXPECT_TRUE(style.choose("avatar", "child"));

    // An avatar changed in the profile editor shows here at once.
    mia = *registry->family().activeChild();
    mia.avatarId = QString::fromUtf8("🦊");
    registry->familyNotifier().upsert(mia);
    EXPECT_EQ(style.selectedIds().value(0), "fox");
    EXPECT_EQ(style.avatar(), QString::fromUtf8("🦊"));
}
