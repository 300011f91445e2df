// The registry entries of the per-child services: one instance per run for the services,
// rebuilds of the per-child objects when the child or the settings change, the start-up loads
// in their order, and a restart on the same database file that finds everything again.
#include "ServiceTestSupport.h"
#include "preferences/Preferences.h"
#include "providers/Registry.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPointer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <gtest/gtest.h>

using namespace lunaroo;
using lunaroo::test::await;

namespace {

ChildProfile child(const QString& id, const QString& name)
{
    ChildProfile c;
    c.id = id;
    c.name = name;
    return c;
}

AdultProfile adult(const QString& id)
{
    AdultProfile a;
    a.id = id;
    a.name = "Mamma";
    a.role = AdultRole::mom;
    return a;
}

QByteArray photo(QColor color)
{
    QImage image(80, 60, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Everything a test registry needs, on folders that outlive one registry (for restarts).
struct Folders {
    test::TempFolder documents;
    test::TempFolder prefs;
    test::TestContent content;
    test::ManualClock clock;
    std::shared_ptr<Preferences> preferences = test::temporaryPreferences(prefs);

    std::unique_ptr<Registry> registry()
    {
        RegistryOverrides overrides;
        overrides.sharedPreferences = preferences;
        overrides.documentsFolder = [path = documents.path()] { return path; };
        overrides.clock = clock.fn();
        overrides.assets = content.reader();
        overrides.random = seededRandom(11);
        return std::make_unique<Registry>(overrides);
    }
};

// The per-child objects of one moment, kept alive so that a rebuilt object cannot reuse the
// address of the one it replaces.
struct PerChild {
    std::shared_ptr<GameContent> content;
    std::shared_ptr<LanguageSession> session;
    std::shared_ptr<GameRewards> rewards;
    QPointer<LookNotifier> look; // null once the notifier is replaced

    static PerChild of(Registry& r)
    {
        return {r.gameContentHandle(), r.languageSessionHandle(), r.gameRewardsHandle(),
                &r.lookNotifier()};
    }
    bool lookRebuilt() const { return look.isNull(); }
};

// Starts the content load if needed and waits for it.
void waitForContent(Registry& registry)
{
    QElapsedTimer timer;
    timer.start();
    while (registry.contentState() == Registry::LoadState::loading && timer.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

class RegistryRebuildTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        registry = folders.registry();
        await(registry->loadPersistentServices());
        waitForContent(*registry);
    }

    Folders folders;
    std::unique_ptr<Registry> registry;
};

TEST_F(RegistryRebuildTest, WithoutAChildEveryPerChildObjectIsForAnonimo)
{
    EXPECT_EQ(registry->gameContent().profileId(), "anonimo");
    EXPECT_EQ(registry->languageSession().childId(), "anonimo");
    EXPECT_EQ(registry->gameRewards().childId(), "anonimo");
    EXPECT_EQ(registry->lookNotifier().profileId(), "anonimo");
    EXPECT_EQ(registry->languageSession().tag(), "en-GB");
}

TEST_F(RegistryRebuildTest, SwitchingTheActiveChildRebuildsThePerChildObjects)
{
    const PerChild anonymous = PerChild::of(*registry);
    int lookSignals = 0;
    QObject::connect(registry.get(), &Registry::lookChanged, [&] { ++lookSignals; });

    registry->familyNotifier().upsert(child("1001", "Ada")); // the first child becomes active
    const PerChild ada = PerChild::of(*registry);
    EXPECT_NE(ada.content, anonymous.content);
    EXPECT_NE(ada.session, anonymous.session);
    EXPECT_NE(ada.rewards, anonymous.rewards);
    EXPECT_TRUE(anonymous.lookRebuilt());
    EXPECT_EQ(lookSignals, 1);
    EXPECT_EQ(registry->gameContent().profileId(), "1001");
    EXPECT_EQ(registry->languageSession().childId(), "1001");
    EXPECT_EQ(registry->gameRewards().childId(), "1001");
    EXPECT_EQ(registry->lookNotifier().profileId(), "1001");

    registry->familyNotifier().upsert(child("1002", "Bruno"));
    const PerChild stillAda = PerChild::of(*registry);
    EXPECT_EQ(stillAda.content, ada.content);
    EXPECT_EQ(stillAda.session, ada.session);
    EXPECT_FALSE(ada.lookRebuilt());

    registry->familyNotifier().selectChild("1002");
    const PerChild bruno = PerChild::of(*registry);
    EXPECT_NE(bruno.content, ada.content);
    EXPECT_NE(bruno.session, ada.session);
    EXPECT_NE(bruno.rewards, ada.rewards);
    EXPECT_TRUE(ada.lookRebuilt());
    EXPECT_EQ(registry->gameRewards().childId(), "1002");

    // Editing the active child's profile counts as a change; editing another child does not.
    registry->familyNotifier().upsert(child("1001", "Ada Maria"));
    EXPECT_EQ(PerChild::of(*registry).session, bruno.session);
    registry->familyNotifier().upsert(child("1002", "Bruno Leone"));
    EXPECT_NE(PerChild::of(*registry).session, bruno.session);
}

TEST_F(RegistryRebuildTest, AddingAnAdultRebuildsNothing)
{
    registry->familyNotifier().upsert(child("1001", "Ada"));
    const PerChild before = PerChild::of(*registry);
    int signals = 0;
    for (auto signal : {&Registry::gameContentChanged, &Registry::languageSessionChanged,
                        &Registry::gameRewardsChanged, &Registry::lookChanged})
        QObject::connect(registry.get(), signal, [&] { ++signals; });

    registry->familyNotifier().upsert(adult("2001"));
    registry->familyNotifier().toggleSessionAdult("2001");
    const PerChild after = PerChild::of(*registry);
    EXPECT_EQ(after.content, before.content);
    EXPECT_EQ(after.session, before.session);
    EXPECT_EQ(after.rewards, before.rewards);
    EXPECT_FALSE(before.lookRebuilt());
    EXPECT_EQ(after.look, before.look);
    EXPECT_EQ(signals, 0);
}

TEST_F(RegistryRebuildTest, ASettingsChangeRebuildsTheLanguageSessionOnly)
{
    registry->familyNotifier().upsert(child("1001", "Ada"));
    const PerChild before = PerChild::of(*registry);
    registry->settingsNotifier().setWordsMode(WordsMode::target);
    const PerChild afterMode = PerChild::of(*registry);
    EXPECT_NE(afterMode.session, before.session);
    EXPECT_EQ(afterMode.content, before.content);
    EXPECT_EQ(afterMode.rewards, before.rewards);
    EXPECT_FALSE(before.lookRebuilt());

    registry->settingsNotifier().setTargetLanguage(TargetLanguage::ptBr);
    EXPECT_EQ(registry->languageSession().tag(), "pt-BR");
    EXPECT_EQ(registry->languageSession().childId(), "1001");
}

TEST_F(RegistryRebuildTest, TheServicesExistOncePerRun)
{
    const void* srs = &registry->srsService();
    const void* curriculum = &registry->curriculumService();
    const void* rewards = &registry->rewardService();
    const void* looks = &registry->lookService();
    const void* themes = &registry->customThemeService();
    registry->familyNotifier().upsert(child("1001", "Ada"));
    registry->familyNotifier().upsert(child("1002", "Bruno"));
    registry->familyNotifier().selectChild("1002");
    registry->settingsNotifier().setReduceMotion(true);
    EXPECT_EQ(&registry->srsService(), srs);
    EXPECT_EQ(&registry->curriculumService(), curriculum);
    EXPECT_EQ(&registry->rewardService(), rewards);
    EXPECT_EQ(&registry->lookService(), looks);
    EXPECT_EQ(&registry->customThemeService(), themes);
}

TEST_F(RegistryRebuildTest, EachChildSeesTheirOwnLook)
{
    registry->familyNotifier().upsert(child("1001", "Ada"));
    registry->familyNotifier().upsert(child("1002", "Bruno"));
    Customization sea;
    sea.backgroundId = "sea";
    await(registry->lookNotifier().update(sea));
    EXPECT_EQ(registry->look(), sea);

    registry->familyNotifier().selectChild("1002");
    EXPECT_EQ(registry->look(), Customization{});
    registry->familyNotifier().selectChild("1001");
    EXPECT_EQ(registry->look(), sea);
}

TEST_F(RegistryRebuildTest, GamesRecordForTheChildOfTheMoment)
{
    const Item cat = test::item("cat", {{"it", "gatto"}, {"en", "cat"}});
    await(registry->gameRewards().grantStars(3));
    registry->familyNotifier().upsert(child("1001", "Ada"));
    await(registry->gameRewards().grantStars(2));
    await(registry->languageSession().recordAnswer(cat, true));
    EXPECT_EQ(registry->rewardService().stars("anonimo"), 3);
    EXPECT_EQ(registry->rewardService().stars("1001"), 2);
    EXPECT_EQ(registry->srsService().progressOf("1001", "cat", "en-GB").box, 1);

    registry->familyNotifier().remove("1001"); // no child any more: "anonimo" again
    EXPECT_EQ(registry->gameRewards().stars(), 3);
}

TEST_F(RegistryRebuildTest, GameContentIsRebuiltWhenTheContentFinishesLoading)
{
    auto late = folders.registry();
    // The first read starts the load; small files may even finish before the read returns.
    const auto first = late->gameContentHandle();
    const auto rewards = late->gameRewardsHandle();
    waitForContent(*late);
    ASSERT_EQ(late->contentState(), Registry::LoadState::data);
    EXPECT_TRUE(late->gameContent().repository().isLoaded());
    EXPECT_FALSE(late->gameContent().themes(false).isEmpty());
    if (!first->repository().isLoaded()) {
        EXPECT_NE(late->gameContentHandle(), first);
    }
    // GameRewards holds the instance that the load fills in place, and is not rebuilt.
    EXPECT_EQ(late->gameRewardsHandle(), rewards);

    // The rule itself: a finished load rebuilds the game content and nothing else.
    const PerChild before = PerChild::of(*late);
    Q_EMIT late->loadedContentChanged();
    const PerChild after = PerChild::of(*late);
    EXPECT_NE(after.content, before.content);
    EXPECT_EQ(after.session, before.session);
    EXPECT_EQ(after.rewards, before.rewards);
    EXPECT_FALSE(before.lookRebuilt());
}

TEST_F(RegistryRebuildTest, TheCustomThemeRevisionCountsTheEditorsChanges)
{
    int changes = 0;
    QObject::connect(registry.get(), &Registry::customThemeRevisionChanged, [&] { ++changes; });
    EXPECT_EQ(registry->customThemeRevision(), 0);
    registry->setCustomThemeRevision(registry->customThemeRevision() + 1);
    registry->setCustomThemeRevision(registry->customThemeRevision() + 1);
    EXPECT_EQ(registry->customThemeRevision(), 2);
    EXPECT_EQ(changes, 2);
}

TEST(RegistryLoads, AFailedWordProgressLoadSkipsTheOtherLoads)
{
    Folders folders;
    {
        auto first = folders.registry();
        await(first->loadPersistentServices());
        await(first->rewardService().grantStars("1001", 4, {}));
        Customization look;
        look.backgroundId = "snow";
        await(first->lookService().save("1001", look));
    }
    {
        // The word-progress table goes missing behind the app's back.
        QSqlDatabase raw = QSqlDatabase::addDatabase("QSQLITE", "raw");
        raw.setDatabaseName(folders.documents.file("lunaroo.sqlite"));
        ASSERT_TRUE(raw.open());
        QSqlQuery(raw).exec("DROP TABLE word_progress_rows");
        raw.close();
    }
    QSqlDatabase::removeDatabase("raw");
    auto second = folders.registry();
    EXPECT_THROW(await(second->loadPersistentServices()), DbError);
    EXPECT_EQ(second->rewardService().stars("1001"), 0);
    EXPECT_EQ(second->lookService().of("1001"), Customization{});
    // The app goes on: the services work on their empty caches.
    EXPECT_EQ(second->gameRewards().stars(), 0);
}

TEST(RegistryLoads, AnUnusableDocumentsFolderLeavesEverythingEmpty)
{
    Folders folders;
    RegistryOverrides overrides;
    overrides.sharedPreferences = folders.preferences;
    overrides.documentsFolder = [] { return QString(); };
    overrides.assets = folders.content.reader();
    Registry registry(overrides);
    EXPECT_THROW(await(registry.loadPersistentServices()), DbError);
    EXPECT_EQ(registry.srsService().size(), 0);
    EXPECT_TRUE(registry.customThemeService().themesOf("anonimo").isEmpty());
    EXPECT_EQ(registry.look(), Customization{});
}

TEST(RegistryLoads, ARestartOnTheSameFileFindsEverythingAgain)
{
    Folders folders;
    const Item ball = test::item("ball", {{"it", "palla"}, {"en", "ball"}});
    QString theme;
    QString voicedItem;
    QMap<QString, int> stickers;
    {
        auto first = folders.registry();
        await(first->loadPersistentServices());
        waitForContent(*first); // the sticker pool is the built-in content
        first->familyNotifier().upsert(child("1001", "Ada"));
        auto session = first->languageSessionHandle();
        // Box 4: planted, one seed on the way; each answer when the word is due again.
        const QDateTime start = folders.clock.now;
        for (int i = 0; i < 4; ++i) {
            await(session->recordAnswer(ball, true));
            folders.clock.now = first->srsService().progressOf("1001", "ball", "en-GB").nextDue;
        }
        folders.clock.now = start;
        await(session->recordAnswer(test::item("cup"), false));
        await(first->gameRewards().grantStars(11));
        stickers = first->rewardService().stickers("1001");
        await(first->rewardService().awardBadge("1001", "first_song"));
        Customization look;
        look.cardBackColorId = "leaf";
        await(first->lookNotifier().update(look));

        auto& themes = first->customThemeService();
        theme = await(themes.createTheme("1001", QString::fromUtf8("🏠"), "Casa"));
        const QColor colors[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};
        for (const QColor& color : colors)
            voicedItem = *await(themes.addPhoto(theme, photo(color)));
        await(themes.setItemWord(voicedItem, "en", "lamp"));
        await(themes.setItemVoice(voicedItem, "RIFF....WAVE"));
        await(themes.setUseForLanguages(theme, true));
    }

    auto second = folders.registry();
    await(second->loadPersistentServices());
    EXPECT_EQ(second->activeProfileId(), "1001");
    const WordProgress back = second->srsService().progressOf("1001", "ball", "en-GB");
    EXPECT_EQ(back.box, 4);
    EXPECT_EQ(back.correctStreak, 4);
    EXPECT_EQ(second->srsService().progressOf("1001", "cup", "en-GB").box, 0);
    EXPECT_EQ(second->srsService().size(), 2);
    auto& rewards = second->rewardService();
    EXPECT_EQ(rewards.stars("1001"), 11);
    EXPECT_EQ(rewards.seeds("1001"), 1);
    EXPECT_EQ(rewards.stickers("1001"), stickers);
    EXPECT_EQ(second->gameRewards().stickerCount(), 2);
    EXPECT_EQ(rewards.badges("1001"), QSet<QString>{"first_song"});
    ASSERT_EQ(rewards.garden("1001").size(), 1);
    EXPECT_EQ(rewards.garden("1001").first().plantItemId, "ball");
    EXPECT_EQ(second->look().cardBackColorId, "leaf");

    auto& themes = second->customThemeService();
    ASSERT_EQ(themes.playableThemes("1001").size(), 1);
    EXPECT_EQ(themes.itemsOf(theme).size(), 4);
    EXPECT_EQ(themes.wordsOf(voicedItem).exact("en"), QString("lamp"));
    EXPECT_EQ(themes.media("voice_" + voicedItem + "_it"), QByteArray("RIFF....WAVE"));
    for (const auto& row : themes.itemsOf(theme))
        EXPECT_EQ(QImage::fromData(*themes.media(row.imagePath)).size(), QSize(512, 512));
    waitForContent(*second);
    EXPECT_TRUE(second->gameContent().isCustom(theme));
    EXPECT_EQ(second->gameContent().itemsForLanguage(theme, "en-GB").size(), 1);
}

} // namespace
