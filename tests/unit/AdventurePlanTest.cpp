// The daily adventure's plan: how many stops each age band gets and in which order the week's
// song and mission take their places, the first game drawn from three, the game configs (theme,
// size by band, words for the oldest) and the fallbacks without a week.
#include "adventure/AdventurePlan.h"

#include <gtest/gtest.h>

using namespace lunaroo;

namespace {

using Kind = AdventureStopKind;

CurriculumWeek farmWeek()
{
    CurriculumWeek week;
    week.id = QStringLiteral("a45-3");
    week.themeId = QStringLiteral("farm");
    return week;
}

RandomSource always(qsizetype value)
{
    return [value](qsizetype) { return value; };
}

QStringList kindsOf(const QList<AdventureStop>& stops)
{
    QStringList kinds;
    for (const AdventureStop& stop : stops)
        kinds.append(adventureStopKindName(stop.kind));
    return kinds;
}

TEST(AdventurePlanTest, EachBandGetsItsStopsWithTheSongAndMissionInTheirPlaces)
{
    const std::optional<QString> song = QStringLiteral("twinkle");
    const std::optional<QString> mission = QStringLiteral("m_hug");
    const std::nullopt_t none = std::nullopt;
    const struct {
        AgeBand band;
        std::optional<QString> song;
        std::optional<QString> mission;
        QString kinds;
    } cases[] = {
        {AgeBand::a23, song, mission, QStringLiteral("memory whereIs song")},
        {AgeBand::a23, none, mission, QStringLiteral("memory whereIs mission")},
        {AgeBand::a23, none, none, QStringLiteral("memory whereIs whereIs")},
        {AgeBand::a45, song, mission, QStringLiteral("memory whereIs basket song mission")},
        {AgeBand::a45, song, none, QStringLiteral("memory whereIs basket song whereIs")},
        {AgeBand::a45, none, mission, QStringLiteral("memory whereIs basket mission whereIs")},
        {AgeBand::a67, none, none, QStringLiteral("memory whereIs basket whereIs whereIs")},
        {AgeBand::a67, song, mission, QStringLiteral("memory whereIs basket song mission")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kinds.toStdString());
        const auto stops = AdventurePlan::build(c.band, c.mission, always(0), c.song, farmWeek());
        EXPECT_EQ(kindsOf(stops).join(u' '), c.kinds);
        for (const AdventureStop& stop : stops) {
            EXPECT_EQ(stop.isGame(), stop.kind != Kind::song && stop.kind != Kind::mission);
            if (stop.kind == Kind::song)
                EXPECT_EQ(stop.songId, c.song);
            if (stop.kind == Kind::mission)
                EXPECT_EQ(stop.missionId, c.mission);
        }
    }
}

TEST(AdventurePlanTest, TheFirstGameIsOneDrawAmongThree)
{
    const struct {
        qsizetype draw;
        Kind first;
    } cases[] = {{0, Kind::memory}, {1, Kind::missing}, {2, Kind::follow}};
    for (const auto& c : cases) {
        qsizetype askedBound = 0;
        const RandomSource random = [&](qsizetype bound) {
            askedBound = bound;
            return c.draw;
        };
        const auto stops =
            AdventurePlan::build(AgeBand::a45, std::nullopt, random, std::nullopt, farmWeek());
        EXPECT_EQ(stops.first().kind, c.first);
        EXPECT_EQ(askedBound, 3);
    }
}

TEST(AdventurePlanTest, GameConfigsCarryTheWeeksThemeTheBandsSizesAndWordsForTheOldest)
{
    const struct {
        AgeBand band;
        int memory, whereIs, basket;
        bool words;
    } cases[] = {
        {AgeBand::a23, 6, 4, 0, false},
        {AgeBand::a45, 8, 6, 6, false},
        {AgeBand::a67, 12, 8, 8, true},
    };
    for (const auto& c : cases) {
        const auto stops =
            AdventurePlan::build(c.band, std::nullopt, always(0), std::nullopt, farmWeek());
        ASSERT_GE(stops.size(), 2);
        EXPECT_EQ(stops[0].config->size, c.memory);
        EXPECT_EQ(stops[1].config->size, c.whereIs);
        if (c.basket > 0)
            EXPECT_EQ(stops[2].config->size, c.basket);
        for (const AdventureStop& stop : stops) {
            const GameConfig& config = *stop.config;
            EXPECT_EQ(config.themeId, QStringLiteral("farm"));
            EXPECT_EQ(config.ageBand, c.band);
            EXPECT_EQ(config.playMode, PlayMode::together);
            EXPECT_EQ(config.followMode, FollowMode::child);
            EXPECT_TRUE(config.playerIds.isEmpty());
            EXPECT_EQ(config.showWords, c.words);
        }
    }
    EXPECT_EQ(AdventurePlan::sizeFor(Kind::missing, AgeBand::a67), 5);
    EXPECT_EQ(AdventurePlan::sizeFor(Kind::follow, AgeBand::a67), 6);
    EXPECT_EQ(AdventurePlan::sizeFor(Kind::song, AgeBand::a45), 0);
}

TEST(AdventurePlanTest, WithoutAWeekTheGamesAreOnAnimals)
{
    const auto stops = AdventurePlan::build(AgeBand::a45, std::nullopt, always(2),
                                            QStringLiteral("twinkle"), std::nullopt);
    EXPECT_EQ(kindsOf(stops).join(u' '), QStringLiteral("follow whereIs basket song whereIs"));
    for (const AdventureStop& stop : stops) {
        if (stop.isGame())
            EXPECT_EQ(stop.config->themeId, QStringLiteral("animals"));
    }
}

TEST(AdventurePlanTest, ADrawOutOfRangeStillGivesOneOfTheThreeGames)
{
    for (const qsizetype draw : {qsizetype(-1), qsizetype(7)}) {
        const auto stops = AdventurePlan::build(AgeBand::a23, std::nullopt, always(draw),
                                                std::nullopt, std::nullopt);
        EXPECT_TRUE(stops.first().kind == Kind::memory || stops.first().kind == Kind::follow);
    }
}

} // namespace

TEST(AdventurePlanTest, DueWordsOpenThePathWithAReviewOfAtMostTenInMorePictures)
{
    const std::optional<QString> song = QStringLiteral("twinkle");
    const std::optional<QString> mission = QStringLiteral("m1");
    QStringList due;
    for (int i = 0; i < 14; ++i)
        due.append(QStringLiteral("w%1").arg(i));
    const struct {
        AgeBand band;
        QStringList review;
        QStringList kinds;
        int size;
    } cases[] = {
        {AgeBand::a23, {}, {"memory", "whereIs", "song"}, 0},
        {AgeBand::a23, {"cat"}, {"review", "memory", "whereIs", "song"}, 6},
        {AgeBand::a45, due, {"review", "memory", "whereIs", "basket", "song", "mission"}, 8},
        {AgeBand::a67,
         {"cat", "dog"},
         {"review", "memory", "whereIs", "basket", "song", "mission"},
         8},
    };
    for (const auto& c : cases) {
        const auto stops =
            AdventurePlan::build(c.band, mission, always(0), song, farmWeek(), c.review);
        EXPECT_EQ(kindsOf(stops), c.kinds) << ageBandText(c.band).toStdString();
        if (c.review.isEmpty())
            continue;
        const GameConfig& review = *stops.first().config;
        EXPECT_EQ(review.reviewItemIds, c.review.mid(0, AdventurePlan::reviewRounds));
        EXPECT_EQ(review.size, c.size);
        EXPECT_EQ(review.ageBand, c.band);
        // The week's games ask nothing of the review's words.
        EXPECT_TRUE(stops.at(1).config->reviewItemIds.isEmpty());
    }
    EXPECT_EQ(AdventurePlan::reviewRounds, 10);
}
