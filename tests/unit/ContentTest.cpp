// Content records, their strict readers, and the repository over a small fixture set.
#include "content/ContentRepository.h"
#include "support/TestSupport.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace lunaroo;
using lunaroo::test::await;

namespace {

Json parse(const char* text)
{
    return json::parse(QByteArray(text));
}

} // namespace

TEST(LocalizedText, FallsBackFromRegionToLanguageOnly)
{
    const Item item = Item::fromJson(
        parse(R"({"id": "cat", "emoji": "🐱", "word": {"en": "cat", "it": "gatto"}})"));
    const struct {
        const char* code;
        std::optional<QString> expected;
    } cases[] = {
        {"en-GB", QStringLiteral("cat")}, {"it-IT", QStringLiteral("gatto")},
        {"it", QStringLiteral("gatto")},  {"es", std::nullopt},
        {"es-419", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(item.wordFor(QString::fromLatin1(c.code)), c.expected) << c.code;
}

TEST(ContentRecords, OptionalKeysTakeTheirDefaults)
{
    const Item item = Item::fromJson(
        parse(R"({"id": "a", "emoji": "🐱", "word": {"it": "gatto"}, "audio": null})"));
    EXPECT_TRUE(item.tags.isEmpty());
    EXPECT_FALSE(item.audioFor(QStringLiteral("it")).has_value());
    EXPECT_FALSE(item.audioFor(QStringLiteral("en-GB")).has_value());

    EXPECT_EQ(CosmeticItem::fromJson(parse(R"({"id": "a", "asset": "🦊"})")).starsRequired, 0);
    EXPECT_EQ(CosmeticItem::fromJson(parse(R"({"id": "a", "asset": "🦊", "starsRequired": 12.7})"))
                  .starsRequired,
              12);
}

TEST(ContentRecords, OnlyTheCustomPrefixMakesAPhotoPicture)
{
    const auto withImage = [](const char* image) {
        Json j = parse(R"({"id": "a", "emoji": "📷", "word": {"it": "foto"}})");
        j["image"] = image;
        return Item::fromJson(j);
    };
    EXPECT_EQ(withImage("custom:42").customMediaId(), QStringLiteral("42"));
    EXPECT_FALSE(withImage("/home/me/cat.png").customMediaId().has_value());
    EXPECT_FALSE(withImage("Custom:42").customMediaId().has_value());
}

TEST(ContentRecords, NoteLengthFollowsTheTempo)
{
    const Song song = Song::fromJson(parse(
        R"({"id": "s", "title": {"it": "s"}, "icon": "🎵", "bpm": 120,
            "notes": [{"midi": 64, "beats": 0.5}], "license": "x"})"));
    EXPECT_EQ(song.durationMs(song.notes.first().beats), 250);
    EXPECT_EQ(song.notes.first().midi, 64);
}

TEST(ContentRecords, MissionDescriptionPrefersItalianElseFirstInFileOrder)
{
    const auto description = [](const char* text) {
        Json j = parse(R"({"id": "m", "weekId": "w", "icon": "👋"})");
        j["text"] = Json::parse(text);
        return Mission::fromJson(j).description();
    };
    EXPECT_EQ(description(R"({"en": "Say hello"})"), QStringLiteral("Say hello"));
    EXPECT_EQ(description(R"({"en": "Say hello", "it": "Dite ciao"})"),
              QStringLiteral("Dite ciao"));
    EXPECT_EQ(description(R"({"es": "Hola", "en": "Hello"})"), QStringLiteral("Hola"));
}

TEST(ContentRecords, StrictReadersRejectMissingKeysAndWrongTypes)
{
    const char* bad[] = {
        R"({"emoji": "🐱", "word": {"it": "gatto"}})",          // no id
        R"({"id": 7, "emoji": "🐱", "word": {"it": "gatto"}})", // number for a string
        R"({"id": "a", "emoji": "🐱", "word": {"it": 3}})",     // non-string in a text map
        R"({"id": "a", "emoji": "🐱", "word": "gatto"})",       // text map not an object
        R"({"id": "a", "emoji": "🐱", "word": {"it": "g"}, "tags": [1]})", // non-string in an id
                                                                           // list
        R"(["not", "an", "object"])",
        R"({"id": "a", "emoji": "🐱", "word": {"it": "g"}, "say": "gi"})", // spoken form not a map
        R"({"id": "a", "emoji": "🐱", "word": {"it": "g"}, "say": {"it": 1}})",
    };
    for (const char* text : bad)
        EXPECT_THROW(Item::fromJson(parse(text)), JsonError) << text;
    EXPECT_THROW(ThemeSet::fromJson(parse(R"({"id": "t", "icon": "🐱", "itemIds": []})")),
                 JsonError);
    EXPECT_THROW(SongNote::fromJson(parse(R"({"midi": "C4", "beats": 1})")), JsonError);
}

class RepositoryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::copyFolder(test::fixture(QStringLiteral("content")),
                         root.file(QStringLiteral("assets/content")));
    }
    ContentRepository& loaded()
    {
        await(repository.load());
        return repository;
    }
    QString contentFile(const QString& name) const
    {
        return root.file(QStringLiteral("assets/content/") + name);
    }

    test::TempFolder root;
    ContentRepository repository{AssetReader(root.path())};
};

TEST_F(RepositoryTest, LoadsEveryFileInOrder)
{
    auto& repo = loaded();
    ASSERT_TRUE(repo.isLoaded());

    QStringList themeIds;
    for (const auto& theme : repo.themes())
        themeIds.append(theme.id);
    EXPECT_EQ(themeIds, (QStringList{"farm", "sea", "small", "mix"}));
    EXPECT_EQ(repo.songs().size(), 1);
    EXPECT_EQ(repo.avatars(), (QStringList{"🧒", "🦊"}));
    EXPECT_EQ(repo.commands().size(), 2);
    EXPECT_EQ(repo.tags().size(), 4);
    EXPECT_EQ(repo.animalSounds().size(), 1);
    EXPECT_EQ(repo.weeks().size(), 2);
    EXPECT_EQ(repo.missionsOfWeek(QStringLiteral("a-1")).size(), 2);
    EXPECT_EQ(repo.week(QStringLiteral("a-2"))->targetItemIds, QStringList{"fish"});
    EXPECT_EQ(repo.song(QStringLiteral("twinkle"))->notes.at(2).midi, 67);
    EXPECT_EQ(repo.mission(QStringLiteral("m1"))->chunkId, QStringLiteral("a-1-hello"));
    EXPECT_FALSE(repo.song(QStringLiteral("nope")).has_value());
}

TEST_F(RepositoryTest, ALaterItemWithTheSameIdReplacesTheRecordButKeepsItsPlace)
{
    auto& repo = loaded();
    EXPECT_EQ(repo.allItemIds().first(), QStringLiteral("cat"));
    EXPECT_EQ(repo.allItemIds().count(QStringLiteral("cat")), 1);
    EXPECT_EQ(repo.item(QStringLiteral("cat"))->emoji, QStringLiteral("🐈"));
    EXPECT_EQ(repo.item(QStringLiteral("cat"))->wordFor(QStringLiteral("en-US")),
              QStringLiteral("kitty"));
}

TEST_F(RepositoryTest, MixThemeListsEverySharedItemOnceAtItsFirstPlace)
{
    const auto mix = loaded().theme(QStringLiteral("mix"));
    ASSERT_TRUE(mix.has_value());
    EXPECT_EQ(mix->icon, QStringLiteral("🎲"));
    EXPECT_EQ(mix->labelFor(QStringLiteral("pt-BR")), QStringLiteral("Mix"));
    EXPECT_EQ(mix->itemIds, (QStringList{"cat", "dog", "cow", "duck", "hen", "owl", "pig", "horse",
                                         "unicorn", "fish", "crab", "whale"}));
}

TEST_F(RepositoryTest, ItemsOfSkipsIdsWithoutAnItem)
{
    auto& repo = loaded();
    const auto farm = repo.itemsOf(QStringLiteral("farm"));
    EXPECT_EQ(farm.size(), 8);
    EXPECT_EQ(farm.last().id, QStringLiteral("horse"));
    EXPECT_TRUE(repo.itemsOf(QStringLiteral("space")).isEmpty());
    EXPECT_TRUE(repo.pick(QStringLiteral("space"), 4).isEmpty());
    EXPECT_EQ(repo.itemsForLanguage(QStringLiteral("sea"), QStringLiteral("es-ES")).size(), 2);
}

TEST_F(RepositoryTest, PickReturnsAtMostCountItemsNoneExcluded)
{
    auto& repo = loaded();
    const auto picked = repo.pick(QStringLiteral("sea"), 6, {QStringLiteral("crab")});
    QStringList ids;
    for (const auto& item : picked)
        ids.append(item.id);
    ids.sort();
    EXPECT_EQ(ids, (QStringList{"duck", "fish", "whale"}));
    EXPECT_EQ(repo.pick(QStringLiteral("farm"), 3).size(), 3);
    EXPECT_TRUE(repo.pick(QStringLiteral("farm"), 0).isEmpty());
}

TEST_F(RepositoryTest, APickDrawsFromTheGivenSourceSoATestCanReplayIt)
{
    auto& repo = loaded();
    const auto ids = [](const QList<Item>& items) {
        QStringList list;
        for (const auto& item : items)
            list.append(item.id);
        return list;
    };
    const auto first = ids(repo.pick(QStringLiteral("farm"), 8, {}, seededRandom(7)));
    EXPECT_EQ(ids(repo.pick(QStringLiteral("farm"), 8, {}, seededRandom(7))), first);
    // Every item can come first.
    QSet<QString> firsts;
    const RandomSource random = seededRandom(11);
    for (int i = 0; i < 200; ++i)
        firsts.insert(repo.pick(QStringLiteral("farm"), 8, {}, random).first().id);
    EXPECT_EQ(firsts.size(), 8);
}

TEST_F(RepositoryTest, CycleBIsReadAfterCycleAWhenPresent)
{
    test::writeFile(contentFile(QStringLiteral("curriculum/cycleB.json")),
                    R"({"weeks": [{"id": "b-1", "ageBand": "2-3", "themeId": "farm",
                                   "targetItemIds": ["cat"]}]})");
    test::writeFile(contentFile(QStringLiteral("missions/cycleB.json")),
                    R"({"missions": [{"id": "b-1-m1", "weekId": "b-1", "icon": "🐱",
                                      "text": {"it": "Contare i gatti."}}]})");
    auto& repo = loaded();
    ASSERT_TRUE(repo.isLoaded());
    QStringList weekIds;
    for (const auto& week : repo.weeks())
        weekIds.append(week.id);
    EXPECT_EQ(weekIds, (QStringList{"a-1", "a-2", "b-1"}));
    EXPECT_EQ(repo.missionsOfWeek(QStringLiteral("b-1")).size(), 1);
}

TEST_F(RepositoryTest, PickNeverPutsTwoItemsWithOneWordOrOneLookAlikeGroupTogether)
{
    // Three items share "rosa" in Italian or Spanish, two share a picture group.
    test::writeFile(contentFile(QStringLiteral("items.json")), R"({
        "items": [
            {"id": "rose", "emoji": "🌹", "word": {"it": "rosa", "en": "rose", "es": "rosa"}},
            {"id": "pink", "emoji": "🩷", "word": {"it": "rosa", "en": "pink", "es": "rosa"}},
            {"id": "orange", "emoji": "🧡", "word": {"it": "arancione", "en": "orange"}},
            {"id": "orange_fruit", "emoji": "🍊", "word": {"it": "arancia", "en": "Orange"}},
            {"id": "mum", "emoji": "👩", "word": {"it": "mamma", "en": "mum"}},
            {"id": "aunt", "emoji": "👩‍🦰", "word": {"it": "zia", "en": "auntie"}},
            {"id": "cat", "emoji": "🐱", "word": {"it": "gatto", "en": "cat"}}
        ],
        "lookAlikes": [["mum", "aunt"]]
    })");
    test::writeFile(contentFile(QStringLiteral("themes/farm.json")),
                    R"({"id": "farm", "icon": "🐄", "label": {"it": "Fattoria"},
                        "itemIds": ["rose", "pink", "orange", "orange_fruit", "mum", "aunt",
                                    "cat"]})");
    auto& repo = loaded();
    ASSERT_EQ(repo.lookAlikes(), (LookAlikeGroups{{"mum", "aunt"}}));
    const RandomSource random = seededRandom(3);
    QSet<QString> seen;
    for (int i = 0; i < 100; ++i) {
        QStringList ids;
        for (const auto& item : repo.pick(QStringLiteral("farm"), 7, {}, random))
            ids.append(item.id);
        EXPECT_EQ(ids.size(), 4) << ids.join(u' ').toStdString();
        EXPECT_FALSE(ids.contains(QStringLiteral("rose")) && ids.contains(QStringLiteral("pink")));
        EXPECT_FALSE(ids.contains(QStringLiteral("orange")) &&
                     ids.contains(QStringLiteral("orange_fruit")));
        EXPECT_FALSE(ids.contains(QStringLiteral("mum")) && ids.contains(QStringLiteral("aunt")));
        for (const QString& id : ids)
            seen.insert(id);
    }
    // Which of two clashing items comes is left to chance.
    EXPECT_EQ(seen.size(), 7);
    // An excluded item keeps its clashing partners out too (the what's-missing decoys).
    for (int i = 0; i < 20; ++i) {
        for (const auto& item :
             repo.pick(QStringLiteral("farm"), 7, {QStringLiteral("rose")}, random))
            EXPECT_NE(item.id, QStringLiteral("pink"));
    }
}

TEST(ContentRecords, AnItemIsAddressedByItsAddressFormElseByItsWord)
{
    const Item mum = Item::fromJson(parse(R"({"id": "mum", "emoji": "👩",
        "word": {"it": "mamma", "en": "mum", "en-US": "mom"},
        "address": {"en": "Mum", "en-US": "Mom"}})"));
    EXPECT_EQ(mum.addressFor(QStringLiteral("en-GB")), QStringLiteral("Mum"));
    EXPECT_EQ(mum.addressFor(QStringLiteral("en-US")), QStringLiteral("Mom"));
    EXPECT_EQ(mum.addressFor(QStringLiteral("it")), QStringLiteral("mamma"));
    EXPECT_EQ(mum.wordFor(QStringLiteral("en-GB")), QStringLiteral("mum"));
    EXPECT_FALSE(mum.addressFor(QStringLiteral("es-ES")).has_value());
}

TEST(ContentRecords, TheVoiceReadsTheSpokenFormOfTheWordItBelongsTo)
{
    // GIVEN a word the voices misread in some variants: a spoken form for all of Portuguese,
    // one for European Portuguese only, and a regional word of its own in Brazil.
    const Item skate = Item::fromJson(parse(R"({"id": "skateboard", "emoji": "🛹",
        "word": {"it": "skateboard", "en": "skateboard", "pt": "skate"},
        "say": {"it": "skéitbord", "pt": "esqueite", "pt-BR": "isqueite"}})"));
    const Item blue = Item::fromJson(parse(R"({"id": "blue", "emoji": "🔵",
        "word": {"it": "blu", "pt": "azul"}, "say": {"pt-PT": "azúl"}})"));
    const Item puzzle = Item::fromJson(parse(R"({"id": "puzzle", "emoji": "🧩",
        "word": {"it": "puzzle", "pt": "puzzle", "pt-BR": "quebra-cabeça"},
        "say": {"pt": "pâzel"}})"));
    const struct {
        const Item* item;
        const char* code;
        const char* spoken; // nullptr: nothing to say
    } cases[] = {
        {&skate, "it", "skéitbord"},
        {&skate, "pt-PT", "esqueite"},
        {&skate, "pt-BR", "isqueite"},
        {&skate, "en-GB", "skateboard"},
        {&skate, "es-ES", nullptr},
        {&blue, "pt-PT", "azúl"},
        {&blue, "pt-BR", "azul"},
        {&blue, "pt", "azul"},
        // The Brazilian word is not the one the base's spoken form is for.
        {&puzzle, "pt-PT", "pâzel"},
        {&puzzle, "pt-BR", "quebra-cabeça"},
    };
    for (const auto& c : cases) {
        const auto spoken = c.item->spokenFor(QString::fromLatin1(c.code));
        if (!c.spoken)
            EXPECT_FALSE(spoken.has_value()) << c.item->id.toStdString() << " " << c.code;
        else
            EXPECT_EQ(spoken, QString::fromUtf8(c.spoken))
                << c.item->id.toStdString() << " " << c.code;
    }
    // What is shown stays the word.
    EXPECT_EQ(skate.wordFor(QStringLiteral("pt-BR")), QStringLiteral("skate"));
}

TEST_F(RepositoryTest, BasketCriteriaFollowCountsAndLabels)
{
    auto& repo = loaded();
    const auto ids = [&](const char* theme, const char* code) {
        QStringList result;
        for (const auto& tag :
             repo.basketCriteriaFor(QString::fromLatin1(theme), QString::fromLatin1(code)))
            result.append(tag.id);
        return result;
    };
    // "legs" is on every farm item; "brown" on exactly 3 of 8; "flies" only has an English label.
    EXPECT_EQ(ids("farm", "en-GB"), (QStringList{"brown", "flies"}));
    EXPECT_EQ(ids("farm", "it"), QStringList{"brown"});
    // Three words in the language are too few, even when all three share a tag.
    EXPECT_TRUE(ids("small", "en-GB").isEmpty());
    EXPECT_TRUE(ids("sea", "es-ES").isEmpty());
}

TEST_F(RepositoryTest, PromptsAndCommandsByLanguage)
{
    auto& repo = loaded();
    EXPECT_EQ(repo.promptFor(QStringLiteral("en-US")), QStringLiteral("Where is the {word}?"));
    EXPECT_FALSE(repo.promptFor(QStringLiteral("pt-PT")).has_value());
    EXPECT_EQ(repo.basketPromptFor(QStringLiteral("it")),
              QStringLiteral("Metti nel cestino {what}!"));
    EXPECT_EQ(repo.commandsFor(QStringLiteral("es-419")).size(), 1);
    EXPECT_TRUE(repo.cosmetics(CosmeticKind::cursor).isEmpty());
    EXPECT_EQ(repo.cosmetics(CosmeticKind::avatar).at(1).starsRequired, 12);
}

TEST_F(RepositoryTest, PromptsFileWithoutWhereIsGivesNoPrompt)
{
    test::writeFile(contentFile(QStringLiteral("prompts.json")),
                    R"({"prompts": {"other": {"en": "x"}}})");
    EXPECT_FALSE(loaded().promptFor(QStringLiteral("en")).has_value());
}

TEST_F(RepositoryTest, ASecondLoadReadsNothing)
{
    auto& repo = loaded();
    QFile::remove(contentFile(QStringLiteral("items.json")));
    await(repo.load());
    EXPECT_TRUE(repo.isLoaded());
    EXPECT_EQ(repo.themes().size(), 4);
}

TEST_F(RepositoryTest, AnyBadFileFailsTheWholeLoad)
{
    const struct {
        const char* file;
        QByteArray content; // empty: delete the file
    } cases[] = {
        {"themes/sea.json", R"({"id": "sea", "icon": "🌊", "itemIds": ["fish"]})"},
        {"themes/sea.json", ""},
        {"items.json", "{ not json"},
        {"songs_index.json", R"(["twinkle"])"},
        {"songs/twinkle.json", R"({"id": "twinkle", "title": {"it": "Brilla"}, "icon": "⭐",
            "bpm": 0, "notes": [{"midi": 60, "beats": 1}], "license": "x"})"},
        {"songs/twinkle.json", R"({"id": "twinkle", "title": {"it": "Brilla"}, "icon": "⭐",
            "bpm": -90, "notes": [{"midi": 60, "beats": 1}], "license": "x"})"},
        {"missions/cycleA.json", R"({"missions": [{"id": "m"}]})"},
    };
    for (const auto& c : cases) {
        test::TempFolder folder;
        test::copyFolder(test::fixture(QStringLiteral("content")),
                         folder.file(QStringLiteral("assets/content")));
        const QString path =
            folder.file(QStringLiteral("assets/content/") + QString::fromLatin1(c.file));
        if (c.content.isEmpty())
            QFile::remove(path);
        else
            test::writeFile(path, c.content);

        ContentRepository repo{AssetReader(folder.path())};
        EXPECT_THROW(await(repo.load()), ContentError) << c.file;
        EXPECT_FALSE(repo.isLoaded()) << c.file;
    }
}

TEST(EmptyRepository, HasNothingAndIsNeverLoaded)
{
    const auto& empty = ContentRepository::empty();
    EXPECT_FALSE(empty.isLoaded());
    EXPECT_TRUE(empty.themes().isEmpty());
    EXPECT_TRUE(empty.allItemIds().isEmpty());
    EXPECT_FALSE(empty.promptFor(QStringLiteral("it")).has_value());
    EXPECT_TRUE(empty.cosmetics(CosmeticKind::avatar).isEmpty());
}
