// Looks: the Customization record and its JSON, LookService, LookNotifier, LookValues and the
// ten backgrounds.
#include "ServiceTestSupport.h"
#include "customization/LookNotifier.h"
#include "customization/LookService.h"
#include "customization/LookValues.h"

#include <gtest/gtest.h>

using namespace lunaroo;
using lunaroo::test::await;

namespace {

TEST(Customization, TheDefaultLook)
{
    const Customization look;
    EXPECT_EQ(look.kidAvatarId, QString::fromUtf8("🧒"));
    EXPECT_EQ(look.cardBackColorId, "berry");
    EXPECT_EQ(look.cardBackSymbolId, "flower");
    EXPECT_EQ(look.cardBackPatternId, "plain");
    EXPECT_EQ(look.backgroundId, "meadow");
    EXPECT_EQ(look.cursorId, "paw");
    EXPECT_EQ(LookValues(look).background(), KidBackground::meadow);
}

TEST(Customization, JsonWritesSixKeysInOrderAndReadsMissingOrNullAsDefault)
{
    Customization look;
    look.cursorId = "star";
    EXPECT_EQ(look.toJson().dump(),
              R"({"kidAvatarId":"🧒","cardBackColorId":"berry","cardBackSymbolId":"flower",)"
              R"("backgroundId":"meadow","cardBackPatternId":"plain","cursorId":"star"})");
    EXPECT_EQ(Customization::fromJsonText(look.toJsonText()), look);

    Customization sea;
    sea.backgroundId = "sea";
    EXPECT_EQ(Customization::fromJsonText(R"({"backgroundId": "sea"})"), sea);
    EXPECT_EQ(Customization::fromJsonText(R"({"backgroundId": "sea", "cursorId": null})"), sea);
    EXPECT_EQ(Customization::fromJsonText("{}"), Customization{});

    for (const char* bad : {"", "[1]", "nonsense", R"({"backgroundId": 3})", "null"})
        EXPECT_FALSE(Customization::fromJsonText(QString::fromUtf8(bad)).has_value()) << bad;
}

TEST(Customization, TheAvatarGivenWithTheProfileIsKeptAfterTheSixKeys)
{
    Customization look;
    look.givenAvatarId = QString::fromUtf8("🐶");
    EXPECT_EQ(look.toJson().dump(),
              R"({"kidAvatarId":"🧒","cardBackColorId":"berry","cardBackSymbolId":"flower",)"
              R"("backgroundId":"meadow","cardBackPatternId":"plain","cursorId":"paw",)"
              R"("givenAvatarId":"🐶"})");
    EXPECT_EQ(Customization::fromJsonText(look.toJsonText()), look);
    EXPECT_NE(look, Customization{});
    EXPECT_FALSE(Customization::fromJsonText(R"({"givenAvatarId": 5})").has_value());
}

TEST(LookValues, CardBackColoursAndSymbols)
{
    const struct {
        const char* id;
        QRgb color;
    } colors[] = {{"sky", 0xFF4FC3E6},   {"sun", 0xFFFFD447},       {"leaf", 0xFF69B259},
                  {"lilac", 0xFFB39DDB}, {"tangerine", 0xFFFF9F43}, {"berry", 0xFFEE4F78},
                  {"mauve", 0xFFEE4F78}, {"", 0xFFEE4F78}};
    for (const auto& c : colors)
        EXPECT_EQ(LookValues::cardBackColorOf(c.id).rgba(), c.color) << c.id;

    const struct {
        const char* id;
        const char* symbol;
    } symbols[] = {{"star", "⭐"},     {"heart", "\u2764\uFE0F"}, {"paw", "🐾"},
                   {"moon", "🌙"},     {"balloon", "🎈"},         {"ladybug", "🐞"},
                   {"question", "❓"}, {"flower", "🌸"},          {"dragon", "🌸"}};
    for (const auto& s : symbols)
        EXPECT_EQ(LookValues::cardBackSymbolOf(s.id), QString::fromUtf8(s.symbol)) << s.id;

    Customization look;
    look.cardBackColorId = "leaf";
    look.cardBackSymbolId = "moon";
    EXPECT_EQ(LookValues(look).cardBackColor().rgba(), 0xFF69B259u);
    EXPECT_EQ(LookValues(look).cardBackSymbol(), QString::fromUtf8("🌙"));
}

TEST(KidBackground, TenNamedBackgroundsAndMeadowForAnyOtherName)
{
    const char* names[] = {"meadow", "sea",   "space",  "sunset", "strawberry",
                           "forest", "candy", "aurora", "desert", "snow"};
    ASSERT_EQ(std::size(allKidBackgrounds), std::size(names));
    for (size_t i = 0; i < std::size(names); ++i) {
        EXPECT_EQ(kidBackgroundName(allKidBackgrounds[i]), names[i]);
        EXPECT_EQ(kidBackgroundFromName(names[i]), allKidBackgrounds[i]);
        EXPECT_EQ(LookValues::backgroundOf(names[i]), allKidBackgrounds[i]);
    }
    EXPECT_FALSE(kidBackgroundFromName("Sea").has_value());
    EXPECT_EQ(LookValues::backgroundOf("volcano"), KidBackground::meadow);
    EXPECT_EQ(LookValues::backgroundOf(""), KidBackground::meadow);
}

TEST(KidBackground, TitlesAreReadableOnEveryStopOfTheirGradient)
{
    for (const auto background : allKidBackgrounds) {
        const QList<QColor> stops = gradientOf(background);
        ASSERT_GE(stops.size(), 2);
        const QColor title = titleColorOf(background);
        for (const QColor& stop : stops) {
            EXPECT_EQ(stop.alpha(), 255);
            // 5:1 is above the 4.5:1 that WCAG asks of body text; titles are 26-point bold.
            EXPECT_GE(contrastRatio(title, stop), 5.0)
                << kidBackgroundName(background).toStdString() << " " << stop.name().toStdString();
        }
    }
    EXPECT_NEAR(contrastRatio(Qt::black, Qt::white), 21.0, 1e-9);
    EXPECT_NEAR(contrastRatio(Qt::white, Qt::white), 1.0, 1e-9);
}

class LookServiceTest : public ::testing::Test {
protected:
    test::TestDatabase db;
    std::shared_ptr<LookService> looks = std::make_shared<LookService>(*db);
};

TEST_F(LookServiceTest, ANeverCustomizedChildHasTheDefaultLook)
{
    await(looks->load());
    EXPECT_EQ(looks->of("1001"), Customization{});
}

TEST_F(LookServiceTest, SaveStoresInMemoryAndInTheTable)
{
    Customization look;
    look.backgroundId = "space";
    await(looks->save("1001", look));
    EXPECT_EQ(looks->of("1001"), look);
    EXPECT_EQ(looks->of("1002"), Customization{});
    const auto rows = db->customizationRows().all();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(Customization::fromJsonText(rows.first().json), look);

    look.cursorId = "star";
    await(looks->save("1001", look));
    EXPECT_EQ(db->customizationRows().all().size(), 1);
}

TEST_F(LookServiceTest, ACorruptRowIsSkippedAtLoad)
{
    db->customizationRows().upsert(CustomizationRow{"1001", "{not json"});
    db->customizationRows().upsert(CustomizationRow{"1002", R"({"backgroundId": "sea"})"});
    db->customizationRows().upsert(CustomizationRow{"1003", R"({"cursorId": 7})"});
    await(looks->load());
    EXPECT_EQ(looks->of("1001"), Customization{});
    EXPECT_EQ(looks->of("1002").backgroundId, "sea");
    EXPECT_EQ(looks->of("1003"), Customization{});
}

TEST_F(LookServiceTest, AFailedSaveReachesTheCallerWithTheNewLookInMemory)
{
    Customization look;
    look.kidAvatarId = QString::fromUtf8("🦊");
    db.breakIt();
    EXPECT_THROW(await(looks->save("1001", look)), DbError);
    EXPECT_EQ(looks->of("1001"), look);
}

TEST_F(LookServiceTest, TheNotifierPublishesFirstThenSaves)
{
    LookNotifier notifier{looks, "anonimo"};
    int published = 0;
    QString savedWhenPublished;
    QObject::connect(&notifier, &LookNotifier::changed, [&](const Customization& shown) {
        ++published;
        savedWhenPublished = looks->of("anonimo").backgroundId;
        EXPECT_EQ(shown.backgroundId, "candy");
    });
    Customization look;
    look.backgroundId = "candy";
    await(notifier.update(look));
    EXPECT_EQ(published, 1);
    EXPECT_EQ(savedWhenPublished, "meadow"); // published before the save
    EXPECT_EQ(notifier.state(), look);
    EXPECT_EQ(looks->of("anonimo"), look);
    EXPECT_EQ(db->customizationRows().all().first().profileId, "anonimo");

    // Equal looks still replace the state and notify.
    await(notifier.update(look));
    EXPECT_EQ(published, 2);

    QObject::disconnect(&notifier, nullptr, nullptr, nullptr);
    db.breakIt();
    look.backgroundId = "snow";
    EXPECT_THROW(await(notifier.update(look)), DbError);
    EXPECT_EQ(notifier.state().backgroundId, "snow");
}

TEST_F(LookServiceTest, EachChildKeepsTheirOwnLook)
{
    Customization ann;
    ann.backgroundId = "sea";
    await(LookNotifier(looks, "1001").update(ann));
    EXPECT_EQ(LookNotifier(looks, "1002").state(), Customization{});
    EXPECT_EQ(LookNotifier(looks, "1001").state(), ann);

    db.reopen();
    LookService restarted{*db};
    await(restarted.load());
    EXPECT_EQ(restarted.of("1001"), ann);
}

} // namespace
