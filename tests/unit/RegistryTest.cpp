// The registry: one instance per entry, the start-up override, content states, the active
// child's rebuild rule, and release hooks at destruction.
#include "providers/Registry.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <gtest/gtest.h>

using namespace lunaroo;

namespace {

class RegistryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::copyFolder(test::fixture(QStringLiteral("content")),
                         assets.file(QStringLiteral("assets/content")));
    }
    RegistryOverrides overrides()
    {
        return RegistryOverrides{
            .sharedPreferences = test::temporaryPreferences(folder),
            .documentsFolder = [this] { return folder.path(); },
            .clock = {},
            .assets = AssetReader(assets.path()),
        };
    }
    void waitForContent(Registry& registry)
    {
        QSignalSpy spy(&registry, &Registry::contentStateChanged);
        if (registry.contentState() == Registry::LoadState::loading) {
            ASSERT_TRUE(spy.wait(5000));
        }
    }

    test::TempFolder folder;
    test::TempFolder assets;
};

ChildProfile child(const char* id, const char* name)
{
    ChildProfile c;
    c.id = QString::fromLatin1(id);
    c.name = QString::fromLatin1(name);
    return c;
}

} // namespace

TEST(RegistryWithoutOverride, ReadingThePreferencesFailsWithTheKnownMessage)
{
    Registry registry;
    try {
        registry.sharedPreferences();
        FAIL() << "expected a failure";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "sharedPreferencesProvider non inizializzato");
    }
}

TEST_F(RegistryTest, EachEntryHoldsOneInstance)
{
    Registry registry(overrides());
    EXPECT_EQ(&registry.appDatabase(), &registry.appDatabase());
    EXPECT_EQ(&registry.contentRepository(), &registry.contentRepository());
    EXPECT_EQ(&registry.settingsNotifier(), &registry.settingsNotifier());
    EXPECT_EQ(&registry.familyNotifier(), &registry.familyNotifier());
    EXPECT_EQ(&registry.router(), &registry.router());
}

TEST_F(RegistryTest, LoadedContentIsEmptyUntilTheLoadCompletes)
{
    Registry registry(overrides());
    QSignalSpy changed(&registry, &Registry::loadedContentChanged);
    EXPECT_EQ(registry.contentState(), Registry::LoadState::loading);
    EXPECT_EQ(&registry.loadedContent(), &ContentRepository::empty());

    waitForContent(registry);
    EXPECT_EQ(registry.contentState(), Registry::LoadState::data);
    EXPECT_EQ(&registry.loadedContent(), &registry.contentRepository());
    EXPECT_EQ(registry.loadedContent().themes().size(), 4);
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(RegistryTest, AFailedLoadLeavesTheEmptyRepositoryInPlace)
{
    test::writeFile(assets.file(QStringLiteral("assets/content/themes/sea.json")),
                    R"({"id": "sea", "icon": "🌊", "itemIds": []})");
    Registry registry(overrides());
    test::LogCapture log;
    waitForContent(registry);
    EXPECT_EQ(registry.contentState(), Registry::LoadState::error);
    EXPECT_FALSE(registry.contentError().isEmpty());
    EXPECT_EQ(&registry.loadedContent(), &ContentRepository::empty());
    EXPECT_EQ(log.count(QStringLiteral("ContentRepository: caricamento fallito")), 1);
}

TEST_F(RegistryTest, ActiveChildChangesOnlyWhenItsProfileChanges)
{
    Registry registry(overrides());
    EXPECT_EQ(registry.activeProfileId(), QStringLiteral("anonimo"));
    QSignalSpy rebuilt(&registry, &Registry::activeChildChanged);
    auto& family = registry.familyNotifier();

    family.upsert(child("a", "Ada"));
    EXPECT_EQ(rebuilt.count(), 1);
    EXPECT_EQ(registry.activeProfileId(), QStringLiteral("a"));

    AdultProfile mum;
    mum.id = QStringLiteral("m");
    family.upsert(mum);
    family.upsert(child("b", "Bo"));
    family.toggleSessionAdult(QStringLiteral("m"));
    EXPECT_EQ(rebuilt.count(), 1) << "unrelated family changes rebuild nothing";

    family.upsert(child("a", "Adele"));
    EXPECT_EQ(rebuilt.count(), 2);
    EXPECT_EQ(registry.activeChild()->name, QStringLiteral("Adele"));

    family.selectChild(QStringLiteral("b"));
    EXPECT_EQ(rebuilt.count(), 3);
    EXPECT_EQ(registry.activeProfileId(), QStringLiteral("b"));
}

TEST_F(RegistryTest, FamilyWatchersReadTheNewActiveChild)
{
    Registry registry(overrides());
    auto& family = registry.familyNotifier();
    family.upsert(child("a", "Ada"));
    family.upsert(child("b", "Bo"));
    QStringList seen;
    QObject::connect(&registry, &Registry::familyChanged, [&] {
        seen.append(registry.activeChild() ? registry.activeChild()->id : QString());
    });

    family.selectChild(QStringLiteral("b"));
    family.remove(QStringLiteral("b"));
    family.remove(QStringLiteral("a"));
    EXPECT_EQ(seen, (QStringList{QStringLiteral("b"), QStringLiteral("a"), QString()}));
}

TEST_F(RegistryTest, SettingsChangesAreAnnounced)
{
    Registry registry(overrides());
    QSignalSpy changed(&registry, &Registry::settingsChanged);
    registry.settingsNotifier().setWordsMode(WordsMode::target);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(registry.settings().wordsMode, WordsMode::target);
}

TEST_F(RegistryTest, RouterReadsTheFamilyAtEveryNavigation)
{
    Registry registry(overrides());
    auto& router = registry.router();
    router.start();
    EXPECT_EQ(router.location(), QStringLiteral("/onboarding"));
    registry.familyNotifier().upsert(child("a", "Ada"));
    EXPECT_EQ(router.location(), QStringLiteral("/onboarding"))
        << "the family never moves the user";
    router.go(QStringLiteral("/onboarding"));
    EXPECT_EQ(router.location(), QStringLiteral("/"));
}

TEST_F(RegistryTest, DestroyingTheRegistryClosesTheDatabase)
{
    {
        Registry registry(overrides());
        test::await(registry.loadPersistentServices());
        EXPECT_TRUE(registry.appDatabase().isOpen());
        EXPECT_FALSE(QSqlDatabase::connectionNames().isEmpty());
    }
    EXPECT_TRUE(QSqlDatabase::connectionNames().isEmpty());
}

TEST_F(RegistryTest, ThePersistentLoadFailsWhenTheFolderCannotHoldTheDatabase)
{
    test::writeFile(folder.file(QStringLiteral("blocker")), "file");
    auto o = overrides();
    o.documentsFolder = [this] { return folder.file(QStringLiteral("blocker/docs")); };
    Registry registry(o);
    EXPECT_THROW(test::await(registry.loadPersistentServices()), DbError);
}
