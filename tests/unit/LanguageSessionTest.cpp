// Language session: speech with the target locale, recording under the child and tag, and the
// learning rewards of an answer.
#include "learning/LanguageSession.h"
#include "ServiceTestSupport.h"
#include "learning/SrsService.h"
#include "rewards/RewardService.h"

#include <QTimer>
#include <gtest/gtest.h>
#include <qcoro/qcorotimer.h>

using namespace lunaroo;
using lunaroo::test::await;
using lunaroo::test::item;

namespace {

const QString kid = QStringLiteral("1001");

struct SpokenLine {
    QString what;
    QString locale;
    bool operator==(const SpokenLine&) const = default;
};

class LanguageSessionTest : public ::testing::Test {
protected:
    LanguageSession session(const QString& tag = "en-GB", const QString& child = kid)
    {
        SessionSpeech speech{
            [this](QString text, QString locale) -> QCoro::Task<> {
                spoken.append({text, locale});
                co_return;
            },
            [this](Item spokenItem, QString tag) -> QCoro::Task<> {
                spoken.append({spokenItem.id, tag});
                co_return;
            },
        };
        return LanguageSession(tag, child, srs, speech, rewards);
    }
    // GIVEN the word in the box for the child in en-GB.
    void givenBox(const QString& itemId, int box, const QString& child = kid)
    {
        db->wordProgressRows().upsert(
            WordProgressRow{child, itemId, "en-GB", box, clock.now, clock.now, 0});
        await(srs->load());
    }

    test::ManualClock clock;
    test::TestDatabase db;
    std::shared_ptr<SrsService> srs = std::make_shared<SrsService>(*db, clock.fn());
    std::shared_ptr<RewardService> rewards =
        std::make_shared<RewardService>(*db, clock.fn(), seededRandom(1));
    QList<SpokenLine> spoken;
    const Item cat = item("cat", {{"it", "gatto"}, {"en", "cat"}, {"pt-BR", "gato"}});
};

TEST_F(LanguageSessionTest, SpeaksWithTheTargetLanguage)
{
    auto english = session("en-GB");
    await(english.say("Where is the cat?"));
    await(english.sayInTarget(cat));
    EXPECT_EQ(spoken, (QList<SpokenLine>{{"Where is the cat?", "en-GB"}, {"cat", "en-GB"}}));
    EXPECT_EQ(english.tag(), "en-GB");
}

TEST_F(LanguageSessionTest, WordOfFallsBackToTheBareLanguageOrGivesNothing)
{
    EXPECT_EQ(session("en-US").wordOf(cat), QString("cat"));
    EXPECT_EQ(session("pt-BR").wordOf(cat), QString("gato"));
    EXPECT_FALSE(session("pt-PT").wordOf(cat).has_value());
    EXPECT_FALSE(session("es-ES").wordOf(cat).has_value());
}

TEST_F(LanguageSessionTest, WithoutAChildEverythingGoesUnderAnonimo)
{
    auto anonymous = session("en-GB", "anonimo");
    await(anonymous.recordExposure(cat));
    await(anonymous.recordAnswer(item("dog"), true));
    const auto rows = db->wordProgressRows().all();
    ASSERT_EQ(rows.size(), 2);
    for (const auto& row : rows) {
        EXPECT_EQ(row.profileId, "anonimo");
        EXPECT_EQ(row.lang, "en-GB");
    }
}

TEST_F(LanguageSessionTest, ANewTargetLanguageKeepsTheOldBoxes)
{
    await(session("en-GB").recordAnswer(cat, true));
    await(session("es-ES").recordAnswer(cat, false));
    EXPECT_EQ(srs->progressOf(kid, "cat", "en-GB").box, 1);
    EXPECT_EQ(srs->progressOf(kid, "cat", "es-ES").box, 0);
    EXPECT_EQ(test::idsOf(session("es-ES").order(test::items({"b", "cat", "a"}))),
              (QStringList{"cat", "b", "a"})); // cat is due in es-ES
}

TEST_F(LanguageSessionTest, LearningRewardsOfAnAnswer)
{
    const struct {
        int before;
        bool correct;
        int seeds;
        int plants;
    } table[] = {
        {0, true, 0, 0},  {1, true, 1, 0},  {2, true, 0, 0},  {3, true, 0, 1},  {4, true, 0, 1},
        {0, false, 0, 0}, {1, false, 0, 0}, {2, false, 0, 0}, {3, false, 0, 0}, {4, false, 0, 0},
    };
    for (const auto& row : table) {
        const QString child = QStringLiteral("c%1%2").arg(row.before).arg(row.correct);
        givenBox("cat", row.before, child);
        await(session("en-GB", child).recordAnswer(cat, row.correct));
        EXPECT_EQ(rewards->seeds(child), row.seeds) << row.before << row.correct;
        EXPECT_EQ(rewards->garden(child).size(), row.plants) << row.before << row.correct;
        EXPECT_EQ(rewards->stars(child), 0);
    }
}

TEST_F(LanguageSessionTest, ARightAnswerBeforeTheWordIsDueGrantsNothing)
{
    for (const int box : {1, 3, 4}) {
        const QString child = QStringLiteral("early%1").arg(box);
        db->wordProgressRows().upsert(
            WordProgressRow{child, "cat", "en-GB", box, clock.now, clock.now.addSecs(3600), 0});
        await(srs->load());
        await(session("en-GB", child).recordAnswer(cat, true));
        EXPECT_EQ(srs->progressOf(child, "cat", "en-GB").box, box);
        EXPECT_EQ(rewards->seeds(child), 0) << box;
        EXPECT_TRUE(rewards->garden(child).isEmpty()) << box;
    }
}

TEST_F(LanguageSessionTest, LearningAWordChecksBadgesWithTheNewCount)
{
    for (int i = 0; i < 9; ++i)
        givenBox(QStringLiteral("w%1").arg(i), 4);
    givenBox("cat", 3);
    auto english = session();
    await(english.recordAnswer(cat, true));
    EXPECT_EQ(rewards->badges(kid), QSet<QString>{"words_10"});
    EXPECT_EQ(rewards->garden(kid).first().plantItemId, "cat");

    // Again in box 4 when due: the plant stays single.
    clock.advanceSecs(21 * 86400);
    await(english.recordAnswer(cat, true));
    EXPECT_EQ(rewards->garden(kid).size(), 1);
    EXPECT_EQ(db->gardenRows().all().size(), 1);
}

TEST_F(LanguageSessionTest, ErrorsOfTheServicesReachTheGame)
{
    givenBox("cat", 1);
    db.breakIt();
    EXPECT_THROW(await(session().recordAnswer(cat, true)), DbError);
    EXPECT_THROW(await(session().recordExposure(cat)), DbError);
}

TEST_F(LanguageSessionTest, ASessionDroppedWhileSpeakingFinishesSafely)
{
    bool finished = false;
    SessionSpeech slow{
        [&](QString, QString locale) -> QCoro::Task<> {
            co_await QCoro::sleepFor(std::chrono::milliseconds(20));
            EXPECT_EQ(locale, "en-GB");
            finished = true;
        },
        {},
    };
    auto dropped = std::make_unique<LanguageSession>("en-GB", kid, srs, slow, rewards);
    auto speaking = dropped->say("hello");
    dropped.reset(); // a setting changed: the registry builds a new session
    await(std::move(speaking));
    EXPECT_TRUE(finished);

    LanguageSession silent{"en-GB", kid, srs, SessionSpeech{}, rewards};
    await(silent.say("nothing happens"));
    await(silent.sayInTarget(cat));
}

} // namespace
