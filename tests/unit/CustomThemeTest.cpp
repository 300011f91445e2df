// Custom theme service: every operation with its ids and encodings, the memory mirror written
// after the database, load, and a restart that finds themes, photos and voices again.
#include "ServiceTestSupport.h"

#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <gtest/gtest.h>

using namespace lunaroo;
using lunaroo::test::await;
using lunaroo::test::decode;
using lunaroo::test::encode;
using lunaroo::test::smallPhoto;

namespace {

using CustomThemeServiceTest = test::CustomThemeFixture;

// Runs statements on a second connection to the file, as another program would.
void runRaw(const QString& file, const QString& sql)
{
    {
        auto db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("raw"));
        db.setDatabaseName(file);
        ASSERT_TRUE(db.open());
        QSqlQuery query(db);
        ASSERT_TRUE(query.exec(sql)) << sql.toStdString();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("raw"));
}

TEST_F(CustomThemeServiceTest, CreateThemeMakesAnIdFromTheMicrosecondClock)
{
    const QString id = await(themes->createTheme("1001", QString::fromUtf8("🏠"), "Casa"));
    EXPECT_EQ(id, "custom_1700000000000000");
    // The clock did not move: the next id still differs.
    EXPECT_EQ(await(themes->createTheme("1001", "x", "Y")), "custom_1700000000000001");
    const auto rows = db->customThemeRows().all();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows.first().name, "Casa");
    EXPECT_FALSE(rows.first().useForLanguages);
    EXPECT_EQ(rows.first().createdAt, clock.now);
    EXPECT_EQ(themes->themesOf("1001").size(), 2);
    EXPECT_TRUE(themes->themesOf("1002").isEmpty());

    // With the system clock: "custom_" and the microseconds since the epoch.
    CustomThemeService real{*db, clock.fn()};
    const qint64 before = CustomThemeService::systemMicros();
    const QString realId = await(real.createTheme("1001", "x", "Z"));
    const auto match = QRegularExpression("^custom_(\\d+)$").match(realId);
    ASSERT_TRUE(match.hasMatch()) << realId.toStdString();
    EXPECT_GE(match.captured(1).toLongLong(), before);
    EXPECT_LE(match.captured(1).toLongLong(), CustomThemeService::systemMicros());
}

TEST_F(CustomThemeServiceTest, AddPhotoStoresANormalisedJpegAndAnItemRow)
{
    const QString theme = givenTheme();
    micros = 1'700'000'000'123'456;
    const auto itemId = await(themes->addPhoto(theme, smallPhoto()));
    ASSERT_EQ(itemId, QString("ci_1700000000123456"));
    const CustomItemRow row = themes->itemsOf(theme).first();
    EXPECT_EQ(row.imagePath, "img_ci_1700000000123456");
    EXPECT_EQ(row.wordJson, R"({"it":""})");
    EXPECT_FALSE(row.voiceJson.has_value());
    EXPECT_FALSE(row.voiceAdultId.has_value());
    EXPECT_EQ(row.sort, 0);
    EXPECT_EQ(decode(*themes->media(row.imagePath)).size(), QSize(512, 512));
    EXPECT_EQ(db->customMediaRows().all().first().bytes, *themes->media(row.imagePath));
    EXPECT_EQ(db->customItemRows().all().first(), row);

    givenPhoto(theme);
    EXPECT_EQ(themes->itemsOf(theme).at(1).sort, 1);
}

TEST_F(CustomThemeServiceTest, BytesThatAreNotAnImageAddNoItemAndNoMedia)
{
    const QString theme = givenTheme();
    EXPECT_FALSE(await(themes->addPhoto(theme, "GIF89a but not really")).has_value());
    EXPECT_TRUE(themes->itemsOf(theme).isEmpty());
    EXPECT_TRUE(db->customMediaRows().all().isEmpty());
    EXPECT_TRUE(db->customItemRows().all().isEmpty());
    EXPECT_FALSE(await(themes->addPhoto("custom_404", smallPhoto())).has_value());
    EXPECT_TRUE(db->customMediaRows().all().isEmpty());
}

TEST_F(CustomThemeServiceTest, RenameAndFlagReplaceTheRowAndIgnoreUnknownIds)
{
    const QString theme = givenTheme();
    await(themes->renameTheme(theme, QString::fromUtf8("🐶"), "Animali"));
    await(themes->setUseForLanguages(theme, true));
    EXPECT_EQ(themes->themesOf("1001").first().name, "Animali");
    EXPECT_TRUE(themes->useForLanguages(theme));
    const auto stored = db->customThemeRows().all().first();
    EXPECT_EQ(stored.icon, QString::fromUtf8("🐶"));
    EXPECT_TRUE(stored.useForLanguages);

    await(themes->renameTheme("custom_404", "x", "y"));
    await(themes->setUseForLanguages("custom_404", true));
    await(themes->deleteTheme("custom_404"));
    await(themes->deleteItem("ci_404"));
    await(themes->setItemWord("ci_404", "en", "cat"));
    await(themes->setItemVoice("ci_404", "RIFF"));
    EXPECT_EQ(db->customThemeRows().all().size(), 1);
    EXPECT_TRUE(db->customItemRows().all().isEmpty());
    EXPECT_FALSE(themes->useForLanguages("custom_404"));
    EXPECT_TRUE(themes->wordsOf("ci_404").isEmpty());
    EXPECT_TRUE(themes->itemsOf("custom_404").isEmpty());
}

TEST_F(CustomThemeServiceTest, WordsAreTrimmedAndSpacesRemoveTheLanguage)
{
    const QString item = givenPhoto(givenTheme());
    await(themes->setItemWord(item, "en", "  cat "));
    await(themes->setItemWord(item, "it", "gatto"));
    EXPECT_EQ(themes->wordsOf(item).entries(),
              (QList<LocalizedText::Entry>{{"it", "gatto"}, {"en", "cat"}}));
    await(themes->setItemWord(item, "en", "   "));
    EXPECT_EQ(themes->wordsOf(item).entries(), (QList<LocalizedText::Entry>{{"it", "gatto"}}));
    EXPECT_EQ(db->customItemRows().all().first().wordJson, R"({"it":"gatto"})");
    await(themes->setItemWords(item, LocalizedText(QList<LocalizedText::Entry>{{"pt", "gato"}})));
    EXPECT_EQ(themes->wordsOf(item).exact("pt"), QString("gato"));
    EXPECT_FALSE(themes->wordsOf(item).exact("it").has_value());
}

TEST_F(CustomThemeServiceTest, RecordingAVoiceTwiceLeavesOneRecording)
{
    const QString item = givenPhoto(givenTheme());
    EXPECT_FALSE(themes->hasVoice(item));
    await(themes->setItemVoice(item, "first"));
    await(themes->setItemVoice(item, "second"));
    EXPECT_TRUE(themes->hasVoice(item));
    const QString voice = "voice_" + item + "_it";
    EXPECT_EQ(themes->media(voice), QByteArray("second"));
    EXPECT_EQ(db->customMediaRows().all().size(), 2); // the photo and one voice
    const auto row = db->customItemRows().all().first();
    EXPECT_EQ(row.voiceJson, QString(R"({"it":")" + voice + R"("})"));
    EXPECT_EQ(CustomThemeService::asItem(row).audioFor("it"), voice);
}

TEST_F(CustomThemeServiceTest, SetVoiceKeepsOtherVoiceKeys)
{
    const QString theme = givenTheme();
    const QString item = givenPhoto(theme);
    CustomItemRow row = themes->itemsOf(theme).first();
    row.voiceJson = R"({"en":"voice_x_en"})";
    db->customItemRows().upsert(row);
    await(themes->load());
    await(themes->setItemVoice(item, "v"));
    EXPECT_EQ(themes->itemsOf(theme).first().voiceJson,
              QString(R"({"en":"voice_x_en","it":"voice_)" + item + R"(_it"})"));
}

TEST_F(CustomThemeServiceTest, DeletingAPhotoRemovesItsVoiceToo)
{
    const QString theme = givenTheme();
    const QString keep = givenPhoto(theme);
    const QString gone = givenPhoto(theme);
    await(themes->setItemVoice(gone, "voice"));
    await(themes->deleteItem(gone));
    EXPECT_EQ(themes->itemsOf(theme).size(), 1);
    EXPECT_FALSE(themes->media("img_" + gone).has_value());
    EXPECT_FALSE(themes->hasVoice(gone));
    EXPECT_TRUE(themes->media("img_" + keep).has_value());
    EXPECT_EQ(db->customMediaRows().all().size(), 1);
    EXPECT_EQ(db->customItemRows().all().size(), 1);
}

TEST_F(CustomThemeServiceTest, DeletingAThemeRemovesAllItsRowsPhotosAndVoices)
{
    const QString other = givenTheme("1001", 1);
    const QString theme = givenTheme("1001", 3);
    await(themes->setItemVoice(themes->itemsOf(theme).at(1).id, "voice"));
    await(themes->deleteTheme(theme));
    EXPECT_EQ(themes->themesOf("1001").size(), 1);
    EXPECT_TRUE(themes->itemsOf(theme).isEmpty());
    EXPECT_EQ(db->customThemeRows().all().size(), 1);
    EXPECT_EQ(db->customItemRows().all().size(), 1);
    EXPECT_EQ(db->customMediaRows().all().size(), 1);
    EXPECT_EQ(themes->mediaBytes(),
              themes->media(themes->itemsOf(other).first().imagePath)->size());
}

TEST_F(CustomThemeServiceTest, AChangeWhoseItemWriteFailsLeavesNoHalfOnDiskOrInMemory)
{
    const QString theme = givenTheme("1001", 2);
    const QString item = themes->itemsOf(theme).first().id;
    const struct {
        const char* name;
        const char* refused; // the item write that fails, after the media write
        std::function<QCoro::Task<>()> change;
    } cases[] = {
        {"deleting the theme", "DELETE", [&]() { return themes->deleteTheme(theme); }},
        {"deleting a photo", "DELETE", [&]() { return themes->deleteItem(item); }},
        {"adding a photo", "INSERT",
         [&]() -> QCoro::Task<> { co_await themes->addPhoto(theme, smallPhoto()); }},
        {"recording a voice", "INSERT", [&]() { return themes->setItemVoice(item, "voice"); }},
    };
    for (const auto& c : cases) {
        runRaw(db->filePath(), QStringLiteral("CREATE TRIGGER refuse BEFORE %1 ON custom_item_rows "
                                              "BEGIN SELECT RAISE(ABORT, 'refused'); END")
                                   .arg(c.refused));
        const auto mediaRows = db->customMediaRows().all();
        const qint64 mediaBytes = themes->mediaBytes();
        EXPECT_THROW(await(c.change()), DbError) << c.name;
        EXPECT_EQ(db->customMediaRows().all(), mediaRows) << c.name;
        EXPECT_EQ(themes->mediaBytes(), mediaBytes) << c.name;
        EXPECT_EQ(themes->itemsOf(theme).size(), 2) << c.name;
        EXPECT_EQ(themes->themesOf("1001").size(), 1) << c.name;
        runRaw(db->filePath(), QStringLiteral("DROP TRIGGER refuse"));
    }
}

TEST_F(CustomThemeServiceTest, APhotoStillNormalisingWhenTheServiceGoesAddsNothing)
{
    const QString theme = givenTheme();
    auto adding = themes->addPhoto(theme, smallPhoto());
    themes.reset(); // the app closing, or the family changing
    EXPECT_FALSE(await(std::move(adding)).has_value());
    EXPECT_TRUE(db->customItemRows().all().isEmpty());
    EXPECT_TRUE(db->customMediaRows().all().isEmpty());
}

TEST_F(CustomThemeServiceTest, AThemeIsPlayableFromItsFourthPhoto)
{
    const QString theme = givenTheme("1001", 3);
    EXPECT_TRUE(themes->playableThemes("1001").isEmpty());
    const QString fourth = givenPhoto(theme);
    const auto playable = themes->playableThemes("1001");
    ASSERT_EQ(playable.size(), 1);
    EXPECT_EQ(playable.first().first.itemIds.size(), 4);
    EXPECT_EQ(playable.first().first.itemIds.last(), fourth);
    EXPECT_EQ(playable.first().second.size(), 4);
    EXPECT_TRUE(themes->playableThemes("1002").isEmpty());
}

TEST_F(CustomThemeServiceTest, ConversionsToThemeSetAndItem)
{
    const QString theme = givenTheme("1001", 1);
    const ThemeSet set = themes->asThemeSet(themes->themesOf("1001").first());
    EXPECT_EQ(set.id, theme);
    EXPECT_EQ(set.icon, QString::fromUtf8("🏠"));
    for (const char* code : {"it", "en", "es", "pt", "en-GB", "pt-BR"})
        EXPECT_EQ(set.labelFor(code), QString("Casa")) << code;

    const CustomItemRow row = themes->itemsOf(theme).first();
    const Item item = CustomThemeService::asItem(row);
    EXPECT_EQ(item.id, row.id);
    EXPECT_EQ(item.emoji, QString::fromUtf8("📷"));
    EXPECT_EQ(item.image, "custom:" + row.imagePath);
    EXPECT_EQ(item.customMediaId(), row.imagePath);
    EXPECT_EQ(item.tags, QStringList{"custom"});
    EXPECT_FALSE(item.audio.has_value());
    EXPECT_EQ(item.wordFor("it"), QString(""));
}

TEST_F(CustomThemeServiceTest, LoadSortsItemsAndSurvivesCorruptWords)
{
    const QString theme = givenTheme();
    db->customItemRows().upsert(CustomItemRow{"ci_b", theme, "img_ci_b", "{broken", "", {}, 2});
    db->customItemRows().upsert(
        CustomItemRow{"ci_a", theme, "img_ci_a", R"({"en":"a"})", std::nullopt, {}, 1});
    db->customItemRows().upsert(CustomItemRow{"ci_c", theme, "img_ci_c", R"(["x"])", {}, {}, 0});
    await(themes->load());
    const auto rows = themes->itemsOf(theme);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows.at(0).id, "ci_c");
    EXPECT_EQ(rows.at(1).id, "ci_a");
    EXPECT_TRUE(themes->wordsOf("ci_b").isEmpty());
    EXPECT_TRUE(themes->wordsOf("ci_c").isEmpty());
    EXPECT_FALSE(CustomThemeService::asItem(rows.at(2)).audio.has_value());
}

TEST_F(CustomThemeServiceTest, ADatabaseFailureLeavesMemoryUnchanged)
{
    const QString theme = givenTheme("1001", 2);
    const QString item = themes->itemsOf(theme).first().id;
    const qint64 bytes = themes->mediaBytes();
    db.breakIt();
    EXPECT_THROW(await(themes->createTheme("1001", "x", "y")), DbError);
    EXPECT_THROW(await(themes->renameTheme(theme, "x", "Nuovo")), DbError);
    EXPECT_THROW(await(themes->setUseForLanguages(theme, true)), DbError);
    EXPECT_THROW(await(themes->addPhoto(theme, smallPhoto())), DbError);
    EXPECT_THROW(await(themes->setItemWord(item, "en", "cat")), DbError);
    EXPECT_THROW(await(themes->setItemVoice(item, "v")), DbError);
    EXPECT_THROW(await(themes->deleteItem(item)), DbError);
    EXPECT_THROW(await(themes->deleteTheme(theme)), DbError);
    EXPECT_THROW(await(themes->putMedia("m", "b")), DbError);
    EXPECT_EQ(themes->themesOf("1001").size(), 1);
    EXPECT_EQ(themes->themesOf("1001").first().name, "Casa");
    EXPECT_FALSE(themes->useForLanguages(theme));
    EXPECT_EQ(themes->itemsOf(theme).size(), 2);
    EXPECT_EQ(themes->wordsOf(item).entries(), (QList<LocalizedText::Entry>{{"it", ""}}));
    EXPECT_FALSE(themes->hasVoice(item));
    EXPECT_EQ(themes->mediaBytes(), bytes);
    EXPECT_FALSE(themes->media("m").has_value());
}

TEST_F(CustomThemeServiceTest, ARestartFindsThemesPhotosAndVoices)
{
    const QString theme = givenTheme("1001", 4);
    const QString item = themes->itemsOf(theme).at(2).id;
    await(themes->setItemWord(item, "en", "ball"));
    await(themes->setItemVoice(item, "RIFF-voice"));
    await(themes->setUseForLanguages(theme, true));
    const auto before = themes->playableThemes("1001");

    db.reopen();
    CustomThemeService restarted{*db, clock.fn()};
    await(restarted.load());
    EXPECT_EQ(restarted.playableThemes("1001"), before);
    EXPECT_EQ(restarted.media("voice_" + item + "_it"), QByteArray("RIFF-voice"));
    EXPECT_EQ(restarted.mediaBytes(), themes->mediaBytes());
    EXPECT_TRUE(restarted.useForLanguages(theme));
}

} // namespace
