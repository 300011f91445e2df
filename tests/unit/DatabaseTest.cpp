// The database file: lazy opening, creation, the upgrades from versions 1 and 2, upserts, deletes,
// date-times as whole seconds, and a folder that cannot hold the file.
#include "db/AppDatabase.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <gtest/gtest.h>

using namespace lunaroo;

namespace {

QStringList tableNames(const QString& file)
{
    QStringList names;
    {
        auto db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("inspect"));
        db.setDatabaseName(file);
        db.open();
        QSqlQuery query(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND "
                                       "name NOT LIKE 'sqlite_%' ORDER BY rowid"),
                        db);
        while (query.next())
            names.append(query.value(0).toString());
    }
    QSqlDatabase::removeDatabase(QStringLiteral("inspect"));
    return names;
}

int rawUserVersion(const QString& file)
{
    int version = -1;
    {
        auto db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("inspect"));
        db.setDatabaseName(file);
        db.open();
        QSqlQuery query(QStringLiteral("PRAGMA user_version"), db);
        if (query.next())
            version = query.value(0).toInt();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("inspect"));
    return version;
}

void runRaw(const QString& file, const QStringList& statements)
{
    {
        auto db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("raw"));
        db.setDatabaseName(file);
        ASSERT_TRUE(db.open());
        for (const auto& sql : statements) {
            QSqlQuery query(db);
            ASSERT_TRUE(query.exec(sql)) << sql.toStdString();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("raw"));
}

const QStringList kAllTables{"word_progress_rows", "reward_rows",
                             "sticker_rows",       "badge_rows",
                             "session_rows",       "mission_done_rows",
                             "garden_rows",        "recording_rows",
                             "customization_rows", "unlocked_cosmetic_rows",
                             "custom_theme_rows",  "custom_item_rows",
                             "custom_media_rows",  "day_record_rows"};

class DatabaseTest : public ::testing::Test {
protected:
    QString file() const { return folder.file(QStringLiteral("lunaroo.sqlite")); }
    test::TempFolder folder;
    AppDatabase db{[this] { return folder.path(); }};
};

} // namespace

TEST_F(DatabaseTest, NothingTouchesTheFileUntilTheFirstQuery)
{
    EXPECT_FALSE(db.isOpen());
    EXPECT_FALSE(QFile::exists(file()));
    EXPECT_TRUE(db.rewardRows().all().isEmpty());
    EXPECT_TRUE(db.isOpen());
    EXPECT_TRUE(QFile::exists(file()));
}

// The tables as a file of the given version had them: word progress gained its mastered mark in
// version 4.
QStringList tablesOfVersion(int version)
{
    QStringList statements;
    for (const TableDef* table : AppDatabase::tables()) {
        const QLatin1String name(table->name);
        if ((version < 2 && name == QLatin1String("custom_media_rows")) ||
            (version < 3 && name == QLatin1String("day_record_rows")))
            continue;
        if (version < 4 && name == QLatin1String("word_progress_rows")) {
            statements.append(QStringLiteral(
                "CREATE TABLE word_progress_rows (profile_id TEXT NOT NULL, item_id TEXT NOT NULL, "
                "lang TEXT NOT NULL, box INTEGER NOT NULL DEFAULT 0, last_seen INTEGER NOT NULL, "
                "next_due INTEGER NOT NULL, correct_streak INTEGER NOT NULL DEFAULT 0, "
                "PRIMARY KEY (profile_id, item_id, lang))"));
            continue;
        }
        statements.append(table->createStatement());
    }
    return statements;
}

TEST_F(DatabaseTest, AFirstRunCreatesEveryTableAtTheLatestVersion)
{
    db.open();
    EXPECT_EQ(db.userVersion(), 4);
    db.close();
    EXPECT_EQ(tableNames(file()), kAllTables);
}

TEST_F(DatabaseTest, AVersionOneFileGainsTheMediaTableAndKeepsItsRows)
{
    QStringList v1 = tablesOfVersion(1);
    v1.append(QStringLiteral("INSERT INTO reward_rows (profile_id, stars_total, seeds_total) "
                             "VALUES ('ada', 7, 2)"));
    v1.append(QStringLiteral("PRAGMA user_version = 1"));
    runRaw(file(), v1);

    EXPECT_EQ(db.rewardRows().all(), (QList<RewardRow>{{"ada", 7, 2}}));
    EXPECT_EQ(db.userVersion(), 4);
    EXPECT_TRUE(db.customMediaRows().all().isEmpty());
    db.close();
    EXPECT_EQ(tableNames(file()), kAllTables);
}

TEST_F(DatabaseTest, AVersionTwoFileGainsTheDayRecordsAndKeepsEveryRow)
{
    QStringList v2 = tablesOfVersion(2);
    v2.append(QStringLiteral("INSERT INTO reward_rows (profile_id, stars_total, seeds_total) "
                             "VALUES ('ada', 7, 2)"));
    v2.append(QStringLiteral("INSERT INTO word_progress_rows VALUES "
                             "('ada', 'cat', 'en', 3, 1709542800, 1709629200, 2)"));
    v2.append(QStringLiteral("INSERT INTO custom_media_rows VALUES ('m1', x'00ff')"));
    v2.append(QStringLiteral("PRAGMA user_version = 2"));
    runRaw(file(), v2);

    EXPECT_EQ(db.rewardRows().all(), (QList<RewardRow>{{"ada", 7, 2}}));
    EXPECT_EQ(db.userVersion(), 4);
    ASSERT_EQ(db.wordProgressRows().all().size(), 1);
    EXPECT_EQ(db.wordProgressRows().all().at(0).box, 3);
    EXPECT_EQ(db.customMediaRows().all().at(0).bytes, QByteArray::fromHex("00ff"));
    EXPECT_TRUE(db.dayRecordRows().all().isEmpty());
    db.dayRecordRows().upsert({"ada", "2024-03-04", "en"});
    EXPECT_EQ(db.dayRecordRows().all().size(), 1);
    db.close();
    EXPECT_EQ(tableNames(file()), kAllTables);
}

TEST_F(DatabaseTest, AVersionThreeFileGainsTheMasteredMarkUnsetAndKeepsItsWords)
{
    QStringList v3 = tablesOfVersion(3);
    v3.append(QStringLiteral("INSERT INTO word_progress_rows VALUES "
                             "('ada', 'cat', 'en', 4, 1709542800, 1709629200, 5)"));
    v3.append(QStringLiteral("PRAGMA user_version = 3"));
    runRaw(file(), v3);

    EXPECT_EQ(db.userVersion(), 4);
    const QList<WordProgressRow> rows = db.wordProgressRows().all();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.at(0).box, 4);
    EXPECT_EQ(rows.at(0).correctStreak, 5);
    // A word at the top before the mark existed has not shown it is remembered yet.
    EXPECT_FALSE(rows.at(0).mastered);
    WordProgressRow marked = rows.at(0);
    marked.mastered = true;
    db.wordProgressRows().upsert(marked);
    EXPECT_TRUE(db.wordProgressRows().all().at(0).mastered);
    db.close();
    EXPECT_EQ(tableNames(file()), kAllTables);
}

TEST_F(DatabaseTest, FilesOfTheLatestVersionAndNewerAreLeftAsTheyAre)
{
    for (const int version : {4, 5}) {
        test::TempFolder other;
        const QString path = other.file(QStringLiteral("lunaroo.sqlite"));
        runRaw(path, {QStringLiteral("CREATE TABLE keep (x INTEGER)"),
                      QStringLiteral("PRAGMA user_version = %1").arg(version)});
        AppDatabase existing([&] { return other.path(); });
        existing.open();
        EXPECT_EQ(existing.userVersion(), version);
        existing.close();
        EXPECT_EQ(tableNames(path), QStringList{"keep"}) << version;
    }
}

TEST_F(DatabaseTest, AnUpgradeThatFailsHalfWayLeavesTheFileAsItWas)
{
    // The last table's name is taken by an index: every table before it would be created.
    runRaw(file(), {QStringLiteral("CREATE TABLE keep (x INTEGER)"),
                    QStringLiteral("CREATE INDEX custom_media_rows ON keep (x)")});
    EXPECT_THROW(db.open(), DbError);
    EXPECT_EQ(tableNames(file()), QStringList{"keep"});
    EXPECT_EQ(rawUserVersion(file()), 0);
}

TEST_F(DatabaseTest, UpsertReplacesTheRowWithTheSamePrimaryKey)
{
    db.rewardRows().upsert({"ada", 3, 1});
    db.rewardRows().upsert({"ada", 5, 2});
    db.rewardRows().upsert({"bo", 1, 0});
    EXPECT_EQ(db.rewardRows().all(), (QList<RewardRow>{{"ada", 5, 2}, {"bo", 1, 0}}));
    EXPECT_EQ(db.rewardRows().where(QStringLiteral("profile_id"), QStringLiteral("bo")),
              (QList<RewardRow>{{"bo", 1, 0}}));

    db.rewardRows().remove({QStringLiteral("ada")});
    EXPECT_EQ(db.rewardRows().all().size(), 1);
}

TEST_F(DatabaseTest, RowsRoundTripEveryValueKind)
{
    const QDateTime when = QDateTime::fromMSecsSinceEpoch(1'700'000'123'456);
    const QDateTime whole = QDateTime::fromSecsSinceEpoch(1'700'000'123);

    StickerRow sticker{.profileId = "ada", .stickerId = "s1", .obtainedAt = when};
    db.stickerRows().upsert(sticker);
    const auto stickers = db.stickerRows().all();
    ASSERT_EQ(stickers.size(), 1);
    EXPECT_EQ(stickers.first().count, 1);
    EXPECT_EQ(stickers.first().obtainedAt, whole);
    EXPECT_EQ(stickers.first().obtainedAt.timeSpec(), Qt::LocalTime);

    const CustomItemRow item{"ci_1",       "custom_1",           "img_ci_1", R"({"it":"gatto"})",
                             std::nullopt, QStringLiteral("42"), 3};
    db.customItemRows().upsert(item);
    EXPECT_EQ(db.customItemRows().all(), QList<CustomItemRow>{item});

    const CustomThemeRow theme{"custom_1", "ada", "Casa", "🏠", true, whole};
    db.customThemeRows().upsert(theme);
    EXPECT_EQ(db.customThemeRows().all(), QList<CustomThemeRow>{theme});

    const CustomMediaRow media{"img_ci_1", QByteArray("\x00\xff\x10jpeg", 7)};
    db.customMediaRows().upsert(media);
    EXPECT_EQ(db.customMediaRows().all(), QList<CustomMediaRow>{media});

    db.sessionRows().upsert({.profileId = "ada", .startedAt = whole});
    db.sessionRows().upsert({.profileId = "bo", .startedAt = whole});
    const auto sessions = db.sessionRows().all();
    ASSERT_EQ(sessions.size(), 2);
    EXPECT_EQ(sessions.at(1).id, 2);
    EXPECT_EQ(sessions.at(0).activitiesJson, QStringLiteral("[]"));
    EXPECT_FALSE(sessions.at(0).endedAt.has_value());

    db.customItemRows().removeWhere(QStringLiteral("theme_id"), QStringLiteral("custom_1"));
    EXPECT_TRUE(db.customItemRows().all().isEmpty());
}

TEST_F(DatabaseTest, NullStringsAndBytesAreStoredEmptyInRequiredColumns)
{
    const CustomThemeRow theme{"custom_1", "ada", QString(),
                               QString(),  false, QDateTime::fromSecsSinceEpoch(0)};
    db.customThemeRows().upsert(theme);
    EXPECT_EQ(db.customThemeRows().all(), QList<CustomThemeRow>{theme});

    const CustomMediaRow media{"voice_ci_1_it", QByteArray()};
    db.customMediaRows().upsert(media);
    EXPECT_EQ(db.customMediaRows().all(), QList<CustomMediaRow>{media});

    // A value left out of an optional column is still NULL.
    const CustomItemRow item{"ci_1",       "custom_1",   "img_ci_1", QString(),
                             std::nullopt, std::nullopt, 0};
    db.customItemRows().upsert(item);
    EXPECT_FALSE(db.customItemRows().all().first().voiceJson.has_value());
}

TEST_F(DatabaseTest, ValuesNeverBecomeSql)
{
    const QString hostile = QStringLiteral("x'); DROP TABLE reward_rows; --");
    db.rewardRows().upsert({hostile, 1, 1});
    EXPECT_EQ(db.rewardRows().where(QStringLiteral("profile_id"), hostile).size(), 1);
    EXPECT_THROW(db.rewardRows().where(QStringLiteral("1 = 1 OR profile_id"), hostile), DbError);
}

TEST_F(DatabaseTest, TruthValuesAreCheckedZeroOrOne)
{
    db.open();
    db.close();
    QSqlDatabase raw =
        QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
    raw.setDatabaseName(file());
    ASSERT_TRUE(raw.open());
    {
        QSqlQuery query(raw);
        EXPECT_FALSE(query.exec(
            QStringLiteral("INSERT INTO custom_theme_rows VALUES ('t', 'p', 'n', 'i', 2, 0)")));
    }
    raw.close();
    raw = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
}

TEST(DatabaseFailure, AFolderThatCannotHoldTheFileFailsEveryQuery)
{
    test::TempFolder folder;
    test::writeFile(folder.file(QStringLiteral("blocker")), "a file, not a folder");
    AppDatabase db([&] { return folder.file(QStringLiteral("blocker/documents")); });
    EXPECT_THROW(db.rewardRows().all(), DbError);
    EXPECT_THROW(db.rewardRows().upsert({"ada", 1, 1}), DbError);
    EXPECT_FALSE(db.isOpen());

    AppDatabase nowhere([] { return QString(); });
    EXPECT_THROW(nowhere.open(), DbError);
}

TEST(DatabaseFailure, AMissingDocumentsFolderIsCreated)
{
    test::TempFolder folder;
    AppDatabase db([&] { return folder.file(QStringLiteral("Documents")); });
    db.badgeRows().upsert({"ada", "first", QDateTime::currentDateTime()});
    EXPECT_TRUE(QFile::exists(folder.file(QStringLiteral("Documents/lunaroo.sqlite"))));
}
