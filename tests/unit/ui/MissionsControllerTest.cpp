// The missions page's view model on a real registry with silent engines: the week's missions
// with their phrases, marking one done with or without a grown-up (the row, the 2 stars, the
// check mark), the history with its dates and grown-ups, and missions done in another week.
#include "features/parents/MissionsController.h"
#include "support/Profiles.h"
#include "unit/ui/GameRegistryFixture.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace lunaroo;
using lunaroo::test::await;

namespace {

// Each test attaches a real MissionsController to the fixture's registry, acts through confirm,
// complete or listen, and compares the page's rows with what the reward service holds. Recording
// runs asynchronously, so a test waits on a row or the history before it reads stars or stored
// rows. The child is Ada, added in SetUp, and the fixture's clock decides the dates in the
// history.
class MissionsControllerTest : public test::GameRegistryFixture {
protected:
    // The missions are written before the base SetUp and the registry is used after it; keep that
    // order, since the tests read this content back through the registry. Of the four missions, m1
    // has a usable chunk, m2 has none, m4 names an unknown chunk and has no English text, and m5
    // belongs to a week that does not exist.
    void SetUp() override
    {
        // Week a-1 (with the chunk a-1-hello) gets a mission whose chunk is not in it.
        content.write("missions/cycleA.json", Json::parse(R"({"missions": [
            {"id": "m1", "weekId": "a-1", "icon": "👋", "text": {"en": "Say hello",
             "it": "Dite ciao"}, "chunkId": "a-1-hello"},
            {"id": "m2", "weekId": "a-1", "icon": "🐶", "text": {"en": "Find a dog"}},
            {"id": "m4", "weekId": "a-1", "icon": "🎈", "text": {"it": "Gonfiate"},
             "chunkId": "nope"},
            {"id": "m5", "weekId": "ghost", "icon": "👻", "text": {"it": "Boo"},
             "chunkId": "a-1-hello"}
        ]})"));
        GameRegistryFixture::SetUp();
        registry->familyNotifier().upsert(test::ada());
    }

    // An index past the end gives an empty map instead of failing, and "done" then reads as false.
    QVariantMap missionAt(const MissionsController& page, int index)
    {
        return page.missions().value(index).toMap();
    }
    // Reads Ada's stars by id, whichever child is active.
    int stars() { return registry->rewardService().stars(test::ada().id); }
};

TEST_F(MissionsControllerTest, APhraseIsTheWeeksChunkInTheLanguageWhenEveryStepIsThere)
{
    const ContentRepository& content = registry->loadedContent();
    // The expected phrase is an optional, so "no phrase" is told apart from an empty one. A
    // missing link at any step (chunk, language, week) must give nullopt, not a phrase in another
    // language.
    const struct {
        const char* missionId;
        const char* code;
        std::optional<QString> phrase;
    } cases[] = {
        {"m1", "en-GB", QStringLiteral("hello")},
        {"m1", "it-IT", QStringLiteral("ciao")},
        {"m1", "es-ES", std::nullopt}, // the chunk has no Spanish
        {"m2", "en-GB", std::nullopt}, // no chunk
        {"m4", "en-GB", std::nullopt}, // a chunk its week does not have
        {"m5", "en-GB", std::nullopt}, // a week that does not exist
    };
    for (const auto& c : cases) {
        const auto mission = content.mission(QString::fromUtf8(c.missionId));
        // The assert ends the test here, so the mission is not dereferenced below when its id is
        // missing.
        ASSERT_TRUE(mission) << c.missionId;
        EXPECT_EQ(missions::phrase(content, *mission, QString::fromUtf8(c.code)), c.phrase)
            << c.missionId << " " << c.code;
    }
}

TEST_F(MissionsControllerTest, ListsTheCurrentWeeksMissionsWithTheirPhrasesAndSaysThem)
{
    MissionsController page;
    // "it" is the interface language, not the one being learned. Content texts follow it, while
    // the phrase to say stays in English.
    page.attach(ScreenServices::of(*registry), QStringLiteral("it"));

    // Named as the adventure names it, the theme in the interface language.
    EXPECT_EQ(page.weekLine(), QStringLiteral("Week 1: Fattoria"));
    // Four missions are in the content, but m5 is of the week "ghost", so three are listed, in
    // file order: m1, m2, m4.
    ASSERT_EQ(page.missions().size(), 3);
    EXPECT_FALSE(page.allDone());
    // m4 names a chunk that cannot be found, so its row reads just like m2's, which names none:
    // "Counts double" and no phrase. m2 has no Italian text and falls back to its English one.
    const struct {
        const char* id;
        QString title;
        QString subtitle;
        bool hasPhrase;
    } expected[] = {
        {"m1", QStringLiteral("Dite ciao"), QStringLiteral("Phrase to say: \"hello\""), true},
        {"m2", QStringLiteral("Find a dog"), QStringLiteral("Counts double"), false},
        {"m4", QStringLiteral("Gonfiate"), QStringLiteral("Counts double"), false},
    };
    for (int i = 0; i < 3; ++i) {
        const QVariantMap row = missionAt(page, i);
        EXPECT_EQ(row.value("id").toString(), QString::fromUtf8(expected[i].id));
        EXPECT_EQ(row.value("title").toString(), expected[i].title);
        EXPECT_EQ(row.value("subtitle").toString(), expected[i].subtitle);
        EXPECT_EQ(row.value("hasPhrase").toBool(), expected[i].hasPhrase);
        EXPECT_FALSE(row.value("done").toBool());
    }
    EXPECT_TRUE(page.history().isEmpty());

    page.listen(QStringLiteral("m1"));
    // Speech starts after listen() has returned, so the event loop has to run before there is a
    // word to check.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !tts->spoken.isEmpty(); }, 2000));
    EXPECT_EQ(tts->spoken.last(), QStringLiteral("hello"));
    // The engine must have been switched to the learned language, not to the "it" of the
    // interface.
    EXPECT_TRUE(tts->calls.contains(QStringLiteral("language en-GB")));
}

TEST_F(MissionsControllerTest, MissionTextsFollowTheInterfaceLanguageWhereTheyHaveIt)
{
    const struct {
        const char* language;
        QStringList titles;
    } cases[] = {
        {"en", {"Say hello", "Find a dog", "Gonfiate"}},
        {"it", {"Dite ciao", "Find a dog", "Gonfiate"}},
    };
    // Both passes share one registry, so the second one confirms m1 again after the first has
    // recorded it. The title must still follow the language of the page that shows it, which means
    // the history takes the text from the content when it is displayed.
    for (const auto& c : cases) {
        MissionsController page;
        page.attach(ScreenServices::of(*registry), QString::fromUtf8(c.language));
        QStringList titles;
        for (int i = 0; i < page.missions().size(); ++i)
            titles << missionAt(page, i).value("title").toString();
        EXPECT_EQ(titles, c.titles) << c.language;

        // The history names the mission in the same language.
        EXPECT_FALSE(page.confirm(QStringLiteral("m1")));
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return missionAt(page, 0).value("done").toBool(); }, 2000));
        ASSERT_FALSE(page.history().isEmpty());
        EXPECT_EQ(page.history()[0].toMap().value("title").toString(), c.titles[0]);
    }
}

TEST_F(MissionsControllerTest, WithoutGrownUpsDoneRecordsAtOnceWithNobodyNamed)
{
    MissionsController page;
    page.attach(ScreenServices::of(*registry), QStringLiteral("it"));

    // False means there is nobody to choose from and no dialog to open; it does not mean that
    // recording failed. The same call returns true when the family has grown-ups.
    EXPECT_FALSE(page.confirm(QStringLiteral("m1")));

    // The stars and the stored row are read after this wait because the write finishes later than
    // confirm().
    ASSERT_TRUE(QTest::qWaitFor([&] { return missionAt(page, 0).value("done").toBool(); }, 2000));
    EXPECT_EQ(stars(), 2);
    const auto rows = await(registry->rewardService().missionHistory(test::ada().id));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].missionId, QStringLiteral("m1"));
    EXPECT_EQ(rows[0].weekId, QStringLiteral("a-1"));
    // With nobody named, the grown-up is absent, not an empty id.
    EXPECT_EQ(rows[0].adultId, std::nullopt);
    ASSERT_EQ(page.history().size(), 1);
    EXPECT_EQ(page.history()[0].toMap().value("title").toString(), QStringLiteral("Dite ciao"));
    // The day comes first and nothing is padded, so this is 4 March 2024, the fixture clock's
    // starting date.
    EXPECT_EQ(page.history()[0].toMap().value("subtitle").toString(), QStringLiteral("4/3/2024"));
}

// A disk that refuses the stars refuses the mission too: it stays to do, with nothing earned,
// and the refusal is told so that the window says it.
TEST_F(MissionsControllerTest, AMissionWhoseStarsCannotBeStoredStaysToDo)
{
    MissionsController page;
    page.attach(ScreenServices::of(*registry), QStringLiteral("it"));
    // The spy is connected before the mission is confirmed, so a refusal that comes quickly is not
    // missed.
    QSignalSpy refused(registry.get(), &Registry::writeRefused);
    // Refusing just the table of the stars is enough to show that mission and stars stand or fall
    // together.
    ASSERT_TRUE(test::refuseWrites(registry->appDatabase(), QStringLiteral("reward_rows")));

    EXPECT_FALSE(page.confirm(QStringLiteral("m1")));
    ASSERT_TRUE(refused.wait(2000));
    // A little more time after the refusal, so that a row marked done late would be caught below.
    QTest::qWait(50);
    EXPECT_FALSE(missionAt(page, 0).value("done").toBool());
    EXPECT_EQ(stars(), 0);
    // The service must have kept no mission either; looking at the page alone would not prove it.
    EXPECT_EQ(await(registry->rewardService().missionsDone(test::ada().id)), 0);
}

TEST_F(MissionsControllerTest, WithGrownUpsTheChoiceComesFirstAndNamesThemWhileTheyStay)
{
    registry->familyNotifier().upsert(test::adult(QStringLiteral("a1"), QStringLiteral("Mamma")));
    registry->familyNotifier().upsert(test::adult(QStringLiteral("a2"), QStringLiteral("Nonno")));
    MissionsController page;
    page.attach(ScreenServices::of(*registry), QStringLiteral("it"));
    ASSERT_EQ(page.adults().size(), 2);
    EXPECT_EQ(page.adults()[1].toMap().value("name").toString(), QStringLiteral("Nonno"));

    // Asking records nothing: a dialog closed without a choice leaves the mission to do.
    EXPECT_TRUE(page.confirm(QStringLiteral("m2")));
    QTest::qWait(20);
    EXPECT_FALSE(missionAt(page, 1).value("done").toBool());
    EXPECT_EQ(stars(), 0);
    EXPECT_TRUE(page.history().isEmpty());

    // The clock is set before complete(), which dates the mission: 5 March 2026 becomes "5/3/2026"
    // in the history.
    clock.now = QDateTime(QDate(2026, 3, 5), QTime(9, 5), Qt::LocalTime);
    page.complete(QStringLiteral("m2"), QStringLiteral("a2"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.history().size() == 1; }, 2000));
    EXPECT_EQ(page.history()[0].toMap().value("subtitle").toString(),
              QStringLiteral("5/3/2026 · Done with Nonno"));
    EXPECT_TRUE(missionAt(page, 1).value("done").toBool());
    EXPECT_EQ(stars(), 2);

    // The history entry outlives the grown-up. Once a2 is gone the name can no longer be found,
    // and the subtitle shrinks to the bare date.
    registry->familyNotifier().remove(QStringLiteral("a2"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.adults().size() == 1; }, 2000));
    EXPECT_EQ(page.history()[0].toMap().value("subtitle").toString(), QStringLiteral("5/3/2026"));
}

TEST_F(MissionsControllerTest, AMissionDoneInAnotherWeekCountsAndTheHistoryIsNewestFirst)
{
    // These two go straight to the service under the week "old", with an empty grown-up id. The
    // hour between them gives the history a definite order.
    await(registry->rewardService().completeMission(test::ada().id, QStringLiteral("m1"),
                                                    QStringLiteral("old"), QString()));
    clock.advanceSecs(3600);
    await(registry->rewardService().completeMission(test::ada().id, QStringLiteral("gone"),
                                                    QStringLiteral("old"), QString()));
    clock.advanceDays(1);
    MissionsController page;
    page.attach(ScreenServices::of(*registry), QStringLiteral("it"));
    // m1 was recorded under "old" and still counts as done in a-1, so the match is on the
    // mission's id, not on its week.
    ASSERT_TRUE(QTest::qWaitFor([&] { return missionAt(page, 0).value("done").toBool(); }, 2000));

    page.confirm(QStringLiteral("m2"));
    page.confirm(QStringLiteral("m4"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.allDone(); }, 2000));
    // Two missions confirmed on the page at 2 stars make 4; the two completed directly through the
    // service add none.
    EXPECT_EQ(stars(), 4);
    const QVariantList history = page.history();
    ASSERT_EQ(history.size(), 4);
    // m2 and m4 share the same clock time, so the test checks the date of the first row and not
    // which of the two it is. The older pair follows, "gone" at 2 and m1 at 3.
    EXPECT_EQ(history[0].toMap().value("subtitle").toString(), QStringLiteral("5/3/2024"));
    // A mission the content no longer has shows its id.
    EXPECT_EQ(history[2].toMap().value("title").toString(), QStringLiteral("gone"));
    EXPECT_EQ(history[3].toMap().value("title").toString(), QStringLiteral("Dite ciao"));
}

TEST_F(MissionsControllerTest, AnotherChildSeesOnlyItsOwnMissionsDone)
{
    MissionsController page;
    page.attach(ScreenServices::of(*registry), QStringLiteral("it"));
    page.confirm(QStringLiteral("m1"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.history().size() == 1; }, 2000));

    const ChildProfile bruno = test::child(QStringLiteral("c2"), QStringLiteral("Bruno"));
    registry->familyNotifier().upsert(bruno);
    // The page is not attached again: it has to follow the change of child by itself and drop
    // Ada's history.
    registry->familyNotifier().selectChild(bruno.id);
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.history().isEmpty(); }, 2000));
    EXPECT_FALSE(missionAt(page, 0).value("done").toBool());
}

class MissionsWithoutWeeksTest : public test::GameRegistryFixture {
protected:
    // The empty curriculum is written before the base SetUp, as in the fixture above. No child is
    // added, so the page works for the anonymous profile.
    void SetUp() override
    {
        content.write("curriculum/cycleA.json", Json::parse(R"({"weeks": []})"));
        GameRegistryFixture::SetUp();
    }
};

TEST_F(MissionsWithoutWeeksTest, WithoutAWeekThereIsNothingLeftToDo)
{
    MissionsController page;
    page.attach(ScreenServices::of(*registry), QStringLiteral("it"));

    EXPECT_EQ(page.weekLine(), QString());
    EXPECT_TRUE(page.missions().isEmpty());
    // With an empty list there is no mission left to do, so this is true and not false.
    EXPECT_TRUE(page.allDone());
    EXPECT_FALSE(page.confirm(QStringLiteral("m1"))); // not of the week: nothing recorded
    QTest::qWait(20);
    // "anonimo" is the profile id in use without a child, so a mission recorded by mistake would
    // turn up here.
    EXPECT_TRUE(
        await(registry->rewardService().missionHistory(QStringLiteral("anonimo"))).isEmpty());
}

} // namespace
