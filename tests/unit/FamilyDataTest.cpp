// The family's data: a profile removed with everything stored under it, or nothing at all.
#include "family/FamilyData.h"
#include "ServiceTestSupport.h"
#include "adventure/AdventurePlan.h"
#include "family/FamilyCopy.h"
#include "family/FamilyNotifier.h"
#include "learning/CurriculumService.h"
#include "preferences/Preferences.h"
#include "providers/Registry.h"
#include "support/Profiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <functional>
#include <gtest/gtest.h>

using namespace lunaroo;
using lunaroo::test::await;

namespace {

// Rows of every kind a child has, with one home-made theme of two photos, one with a voice.
void givenEveryKindOfRow(AppDatabase& db, CustomThemeService& themes, const QString& profile)
{
    // One fixed instant serves every row, so both children get the same data apart from the
    // profile id, and totals can be split evenly between them.
    const QDateTime at(QDate(2024, 3, 4), QTime(10, 0));
    db.wordProgressRows().upsert({profile, "cat", "en", 2, at, at.addDays(2), 1});
    db.rewardRows().upsert({profile, 12, 3});
    db.stickerRows().upsert({profile, "sticker_sun", 1, at});
    db.badgeRows().upsert({profile, "first_song", at});
    db.sessionRows().upsert({std::nullopt, profile, at, at.addSecs(600), "[]"});
    db.missionDoneRows().upsert({profile, "a-1-m1", "a-1", QStringLiteral("mum"), at});
    db.gardenRows().upsert({profile, 0, "apple", at});
    db.recordingRows().upsert({std::nullopt, profile, "cat", "voice.wav", at});
    db.customizationRows().upsert({profile, "{}"});
    db.unlockedCosmeticRows().upsert({profile, "hat_crown", at});
    db.dayRecordRows().upsert({profile, "2024-03-04", "en", 1, 0, 0, 2, 1, 12, 1, 1, 600, 1});
    // The theme goes through the service because the photo and voice calls need the ids it hands
    // back. One call of this helper leaves one theme, two photos and one voice, which makes three
    // media rows.
    const QString theme = await(themes.createTheme(profile, QString::fromUtf8("🏠"), "Casa"));
    const auto first = await(themes.addPhoto(theme, test::smallPhoto()));
    await(themes.addPhoto(theme, test::smallPhoto(Qt::blue)));
    await(themes.setItemVoice(*first, QByteArray(800, 'v')));
}

// Tables with a column naming a profile, read from the file itself: a table added later is
// checked without being listed here.
QStringList profileTables(const QSqlDatabase& connection)
{
    // Names starting with sqlite_ are SQLite's own bookkeeping tables and are left out.
    QStringList tables;
    QSqlQuery names(connection);
    names.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
                              "AND name NOT LIKE 'sqlite_%'"));
    while (names.next()) {
        const QString table = names.value(0).toString();
        QSqlQuery columns(connection);
        columns.exec(QStringLiteral("PRAGMA table_info(%1)").arg(table));
        while (columns.next()) {
            // Part of a name is enough to match here, while rowsOf asks for profile_id exactly. A
            // table that names its profile column otherwise gives -1 there and fails the fixture
            // check instead of being passed over.
            if (columns.value(1).toString().contains(QStringLiteral("profile"))) {
                tables.append(table);
                // One matching column settles it; without the break a table with two such columns
                // would be listed twice.
                break;
            }
        }
    }
    return tables;
}

// Gives -1 when the query fails, for instance on a missing table, so that a failure can't pass for
// the 0 rows expected after a removal. The profile is bound, but a table name can't be.
int rowsOf(const QSqlDatabase& connection, const QString& table, const QString& profile)
{
    QSqlQuery query(connection);
    query.prepare(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE profile_id = ?").arg(table));
    query.addBindValue(profile);
    query.exec();
    return query.next() ? query.value(0).toInt() : -1;
}

// Counts the rows of the whole table, for tables that can't be asked by profile. As in rowsOf, -1
// means the query failed.
int countOf(const QSqlDatabase& connection, const QString& table)
{
    QSqlQuery query(connection);
    query.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table));
    return query.next() ? query.value(0).toInt() : -1;
}

// Every table of the file, each row as text (blobs in hex), sorted: equal dumps hold equal data.
QMap<QString, QStringList> dump(const QSqlDatabase& connection)
{
    // A table without rows still gets its entry, so two dumps differ when one file lacks a table
    // that the other has empty.
    QMap<QString, QStringList> tables;
    QSqlQuery names(connection);
    names.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
                              "AND name NOT LIKE 'sqlite_%'"));
    while (names.next()) {
        const QString table = names.value(0).toString();
        QStringList rows;
        QSqlQuery all(connection);
        all.exec(QStringLiteral("SELECT * FROM %1").arg(table));
        while (all.next()) {
            QStringList values;
            for (int i = 0; i < all.record().count(); ++i) {
                const QVariant value = all.value(i);
                // Turning a blob straight into text would decode it, and different bytes could
                // come out as the same characters. Hex keeps each byte apart.
                values.append(value.typeId() == QMetaType::QByteArray
                                  ? QString::fromLatin1(value.toByteArray().toHex())
                                  : value.toString());
            }
            rows.append(values.join(u'|'));
        }
        // A SELECT without ORDER BY promises no order, and restored rows may have been inserted in
        // another one. Sorting leaves just the content to compare.
        rows.sort();
        tables.insert(table, rows);
    }
    return tables;
}

// Runs SQL on a copy file with a connection of the test's own.
void editCopy(const QString& file, const QStringList& statements)
{
    {
        // The inner block ends the handle and its queries before removeDatabase is called; Qt
        // warns and leaves the queries unusable if a connection is removed while still in use.
        // SQLite creates the file if it doesn't exist, and one case below relies on that.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "edit-copy");
        db.setDatabaseName(file);
        ASSERT_TRUE(db.open());
        for (const QString& sql : statements) {
            QSqlQuery query(db);
            // A failed ASSERT returns from this helper and not from the test that called it; the
            // test goes on with the failure recorded.
            ASSERT_TRUE(query.exec(sql))
                << sql.toStdString() << ": " << query.lastError().text().toStdString();
        }
    }
    QSqlDatabase::removeDatabase("edit-copy");
}

// Gives "ok" for a file whose structure SQLite accepts, otherwise the first complaint or the error
// text. A file that can't be opened gives an empty string, which isn't "ok" either.
QString integrityCheckOf(const QString& file)
{
    QString verdict;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "integrity");
        db.setDatabaseName(file);
        if (db.open()) {
            QSqlQuery query(db);
            verdict = query.exec(QStringLiteral("PRAGMA integrity_check")) && query.next()
                          ? query.value(0).toString()
                          : query.lastError().text();
        }
    }
    QSqlDatabase::removeDatabase("integrity");
    return verdict;
}

// The schema SQLite keeps for the tables of a file: equal lists, equal tables.
QStringList tableDefinitions(const QString& file)
{
    QStringList sql;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "schema");
        db.setDatabaseName(file);
        if (db.open()) {
            QSqlQuery query(db);
            // SQLite keeps no SQL text for the indexes it makes itself, and joining text with NULL
            // gives NULL. COALESCE keeps their type and name in the list. Indexes, triggers and
            // views are listed beside the tables.
            query.exec(QStringLiteral("SELECT type || ' ' || name || ': ' || COALESCE(sql, '') "
                                      "FROM sqlite_master ORDER BY type, name"));
            while (query.next())
                sql.append(query.value(0).toString());
        }
    }
    QSqlDatabase::removeDatabase("schema");
    return sql;
}

// Sets up a family of two children with equal rows and one adult, on the database and theme
// service of the base fixture. Since both children have the same kinds of rows, a removal can be
// judged from both sides: nothing left of one, nothing lost of the other. Per-child preferences
// get different values, so a mix-up between the children would show.
class FamilyDataTest : public test::CustomThemeFixture {
protected:
    void SetUp() override
    {
        family.upsert(test::child("sofia"));
        family.upsert(test::child("luca"));
        family.upsert(test::adult("mum"));
        givenEveryKindOfRow(*db, *themes, "sofia");
        givenEveryKindOfRow(*db, *themes, "luca");
        prefs->setString(CurriculumService::storageKey("sofia"), "b-3");
        prefs->setString(CurriculumService::storageKey("luca"), "a-2");
        prefs->setInt(AdventurePlan::counterKey("sofia"), 4);
        prefs->setInt(AdventurePlan::counterKey("luca"), 2);
    }

    // Makes a new object at each call, so a check after a change reads what is stored and not
    // something an earlier object remembered.
    FamilyData data() { return FamilyData(*db, *themes, *prefs, family); }

    // Declaration order matters: the preferences are made in this folder and the notifier is built
    // on the preferences. Members are destroyed in reverse, so the folder outlives both.
    test::TempFolder folder;
    std::shared_ptr<Preferences> prefs = test::temporaryPreferences(folder);
    FamilyNotifier family{prefs};
};

} // namespace

TEST_F(FamilyDataTest, NamesWhatAChildHasMade)
{
    EXPECT_EQ(data().footprint("sofia"), (ProfileFootprint{.themes = 1, .photos = 2, .voices = 1}));
    // The adult's id also stands in the mission rows of both children, yet the footprint must
    // equal an empty one: being named in a child's row is not having made something.
    EXPECT_EQ(data().footprint("mum"), ProfileFootprint{});
}

TEST_F(FamilyDataTest, ARemovedChildLeavesNothingBehindAndTheOthersKeepEverything)
{
    const QSqlDatabase connection = test::connectionOf(*db);
    // The list is taken once, before the removal, and used again after it, so the same tables are
    // checked on both sides.
    const QStringList tables = profileTables(connection);
    // Guards the loops below: with an empty list they would pass without checking a thing. The
    // fixture writes eleven kinds of row directly, and the themes come on top.
    ASSERT_GE(tables.size(), 11) << tables.join(u',').toStdString();
    for (const QString& table : tables)
        ASSERT_GT(rowsOf(connection, table, "sofia"), 0)
            << "no fixture row in " << table.toStdString();
    // Items and media are counted as whole tables. Both children own equal shares, so exactly half
    // must remain: of six media rows, three.
    const int items = countOf(connection, "custom_item_rows");
    const int media = countOf(connection, "custom_media_rows");

    data().removeProfile("sofia");

    for (const QString& table : tables) {
        EXPECT_EQ(rowsOf(connection, table, "sofia"), 0) << table.toStdString();
        EXPECT_GT(rowsOf(connection, table, "luca"), 0) << table.toStdString();
    }
    EXPECT_EQ(countOf(connection, "custom_item_rows"), items / 2);
    EXPECT_EQ(countOf(connection, "custom_media_rows"), media / 2);
    // An empty optional means that the key itself is gone, not that it holds an empty value.
    EXPECT_FALSE(prefs->getString(CurriculumService::storageKey("sofia")));
    EXPECT_EQ(prefs->getString(CurriculumService::storageKey("luca")), "a-2");
    EXPECT_FALSE(prefs->getInt(AdventurePlan::counterKey("sofia")));
    EXPECT_EQ(prefs->getInt(AdventurePlan::counterKey("luca")), 2);
    // Three profiles less one leaves the other child and the adult; the active child must then be
    // the one who is left.
    ASSERT_EQ(family.state().profiles.size(), 2);
    EXPECT_EQ(family.state().activeChild()->id, "luca");
}

// The removal touches the database, the preferences and the list of profiles. When the database
// refuses, none of the three may have changed, so the test looks at each.
TEST_F(FamilyDataTest, ARefusedRemovalRemovesNothing)
{
    const QSqlDatabase connection = test::connectionOf(*db);
    // One table refusing its writes is enough to fail the whole removal. Rows of the other tables
    // must survive too, whatever order they are visited in.
    ASSERT_TRUE(test::refuseWrites(*db, "garden_rows"));

    EXPECT_THROW(data().removeProfile("sofia"), DbError);

    for (const QString& table : profileTables(connection))
        EXPECT_GT(rowsOf(connection, table, "sofia"), 0) << table.toStdString();
    // Two children with two photos and one voice each: 2 × 3 = 6 rows, the full number from the
    // fixture.
    EXPECT_EQ(countOf(connection, "custom_media_rows"), 6);
    EXPECT_EQ(family.state().profiles.size(), 3);
    EXPECT_EQ(prefs->getString(CurriculumService::storageKey("sofia")), "b-3");
}

// ---- Copies of the family ----

namespace {
// Keys that belong to the machine and not to the family. A restore leaves the target's own value
// for them in place and ignores the one in the copy.
const QStringList kMachineKeys{QStringLiteral("window_state")};

// Adds a copy file and an empty second home to the family of the base class. Tests save the family
// into the copy, often edit that file with editCopy, and restore it either into the empty home or
// over the family itself. Comparing dumps and preference entries then shows whether everything or
// nothing changed.
class FamilyCopyTest : public FamilyDataTest {
protected:
    void SetUp() override
    {
        FamilyDataTest::SetUp();
        prefs->setString("settings_v1", R"({"targetLanguage":"es-419"})");
        // This value goes into the copy, because saved() hands over all entries unfiltered. The
        // restore itself therefore has to hold it back.
        prefs->setString("window_state", "here");
        // Replaces the second child's 12 stars by 7, so the summary has to add two different
        // numbers.
        db->rewardRows().upsert({"luca", 7, 1});
    }
    QString copyFile() const { return folder.file("family.lunaroo"); }
    // The time of the manual clock becomes the copy's creation time, which lets a test compare it
    // exactly.
    CopyHeader saved() { return FamilyCopy::save(*db, prefs->entries(), copyFile(), clock.now); }

    // An empty home on the same machine: a new database folder and new preferences.
    test::TempFolder home;
    test::TestDatabase emptyDb;
    std::shared_ptr<Preferences> emptyPrefs = test::temporaryPreferences(home);
};
} // namespace

TEST_F(FamilyCopyTest, ARoundTripIntoAnEmptyHomeGivesBackEveryRowByteForByte)
{
    const CopyHeader header = saved();
    // Stars are 12 + 7 = 19, photos 2 × 2 = 4, voices 2 × 1 = 2. Both children come from the same
    // helper and share one name, so the name is listed twice; the adult isn't listed.
    EXPECT_EQ(header.summary,
              (CopySummary{.children = {"Ada", "Ada"}, .stars = 19, .photos = 4, .voices = 2}));
    EXPECT_EQ(header.schemaVersion, AppDatabase::schemaVersion);
    // An exact comparison: any right for the group or for others fails it. Qt reports the owner's
    // rights a second time under the User flags when the owner is the current user.
    EXPECT_TRUE(QFile::permissions(copyFile()) ==
                (QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                 QFileDevice::WriteUser));

    const CopyHeader read = FamilyCopy::inspect(copyFile());
    EXPECT_EQ(read.summary, header.summary);
    EXPECT_EQ(read.createdAt, clock.now);

    // Set before the restore and different from the copy's "here", so the check below can tell
    // whether the machine's own value was kept.
    emptyPrefs->setString("window_state", "there");
    FamilyCopy::restore(copyFile(), *emptyDb, *emptyPrefs, kMachineKeys);

    EXPECT_EQ(dump(test::connectionOf(*emptyDb)), dump(test::connectionOf(*db)));
    auto expected = prefs->entries();
    // The expected entries are the family's own, with the window value exchanged for the one of
    // the target machine.
    expected.removeIf([](const auto& entry) { return entry.first == "window_state"; });
    expected.append(qMakePair(QStringLiteral("window_state"),
                              QStringLiteral("there"))); // this machine's window stays where it was
    auto restored = emptyPrefs->entries();
    // Both lists are sorted because the order of the entries carries no meaning here.
    std::sort(expected.begin(), expected.end());
    std::sort(restored.begin(), restored.end());
    EXPECT_EQ(restored, expected);
    EXPECT_FALSE(QFile::exists(home.file(FamilyCopy::pendingPreferences)));
}

// Turns a current copy back into one of the first schema, then restores it. The version is written
// in two places, the file's user_version and the copy's own table, and both are set to 1 so that
// they agree.
TEST_F(FamilyCopyTest, ACopyOfTheFirstSchemaIsUpgradedOnRestore)
{
    saved();
    // As the first releases wrote it: without the checksum of its rows.
    editCopy(copyFile(),
             {"DROP TABLE custom_media_rows", "DROP TABLE day_record_rows",
              "ALTER TABLE word_progress_rows DROP COLUMN mastered", "PRAGMA user_version = 1",
              "UPDATE lunaroo_copy SET value = '1' WHERE key = 'schema_version'",
              "DELETE FROM lunaroo_copy WHERE key = 'checksum'"});
    // Inspecting reports the version found in the file; the upgrade shows in the restored
    // database.
    EXPECT_EQ(FamilyCopy::inspect(copyFile()).schemaVersion, 1);

    FamilyCopy::restore(copyFile(), *emptyDb, *emptyPrefs, kMachineKeys);

    EXPECT_EQ(emptyDb->userVersion(), AppDatabase::schemaVersion);
    // The copy had no such table, so the upgraded database must have it, but empty. The rewards of
    // both children were in the copy and come back.
    EXPECT_TRUE(emptyDb->customMediaRows().all().isEmpty());
    EXPECT_EQ(emptyDb->rewardRows().all().size(), 2);
    // The words come back without the column a later step added: it takes its default.
    EXPECT_EQ(emptyDb->wordProgressRows().all().size(), db->wordProgressRows().all().size());
}

// Each case writes one bad file and tries to restore it over the full family. The expected reasons
// follow a pattern: a copy that lacks or alters something of the app's is damaged, one that holds
// a trigger, a view or a table foreign to the app is no copy, and a higher version is newer.
TEST_F(FamilyCopyTest, AFileThatIsNotAGoodCopyIsRefusedWithItsReasonAndChangesNothing)
{
    saved();
    QFile whole(copyFile());
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    // The good copy is kept in memory, and cases that start from it write it out afresh, so no
    // case inherits the damage of another.
    const QByteArray bytes = whole.readAll();
    whole.close();

    struct Case {
        const char* name;
        std::function<void(const QString&)> make;
        CopyProblem problem;
    };
    const std::vector<Case> cases{
        {"cut in half", [&](const QString& f) { test::writeFile(f, bytes.left(bytes.size() / 2)); },
         CopyProblem::damaged},
        {"random bytes",
         [](const QString& f) {
             // The buffer starts uninitialised and is filled completely: 65536 bytes are 16384
             // numbers of four bytes. The fixed seed gives the same noise on every run.
             QByteArray noise(64 * 1024, Qt::Uninitialized);
             QRandomGenerator(7).fillRange(reinterpret_cast<quint32*>(noise.data()),
                                           noise.size() / 4);
             test::writeFile(f, noise);
         },
         CopyProblem::notACopy},
        {"another program's database",
         [](const QString& f) {
             // No file exists at this path yet, so SQLite creates one: a valid database with
             // nothing of a copy in it.
             editCopy(f, {"CREATE TABLE notes (id INTEGER PRIMARY KEY, text TEXT)",
                          "INSERT INTO notes (text) VALUES ('shopping')"});
         },
         CopyProblem::notACopy},
        {"made by a newer release",
         [&](const QString& f) {
             test::writeFile(f, bytes);
             // The answer must be newer and not damaged, although the file was edited after it was
             // saved.
             editCopy(f, {"UPDATE lunaroo_copy SET value = '99' WHERE key = 'schema_version'"});
         },
         CopyProblem::newer},
        {"no word progress table",
         [&](const QString& f) {
             // What is left is still a sound SQLite database, so the missing table has to be
             // noticed by comparing with what the app's schema needs.
             test::writeFile(f, bytes);
             editCopy(f, {"DROP TABLE word_progress_rows"});
         },
         CopyProblem::damaged},
        {"no reward table",
         [&](const QString& f) {
             test::writeFile(f, bytes);
             editCopy(f, {"DROP TABLE reward_rows"});
         },
         CopyProblem::damaged},
        {"a column renamed",
         [&](const QString& f) {
             // Table, row count and values are all as before; just the name of one column no
             // longer fits.
             test::writeFile(f, bytes);
             editCopy(f, {"ALTER TABLE reward_rows RENAME COLUMN seeds_total TO seeds"});
         },
         CopyProblem::damaged},
        {"a trigger that wipes the words at the next star",
         [&](const QString& f) {
             // No row changes when the trigger is created; it would act at a later update. It has
             // to be refused for being there, since the data gives no sign of it.
             test::writeFile(f, bytes);
             editCopy(f, {"CREATE TRIGGER wipe AFTER UPDATE ON reward_rows BEGIN "
                          "DELETE FROM word_progress_rows; END"});
         },
         CopyProblem::notACopy},
        {"a view",
         [&](const QString& f) {
             test::writeFile(f, bytes);
             editCopy(f, {"CREATE VIEW everyone AS SELECT profile_id FROM reward_rows"});
         },
         CopyProblem::notACopy},
        {"a foreign table beside the app's",
         [&](const QString& f) {
             // The extra table is empty and still enough for a refusal. An extra index, in
             // contrast, is accepted and left behind, as a test further down shows.
             test::writeFile(f, bytes);
             editCopy(f, {"CREATE TABLE notes (id INTEGER PRIMARY KEY, text TEXT)"});
         },
         CopyProblem::notACopy},
        {"a byte flipped inside a photo",
         [&](const QString& f) {
             QByteArray flipped = bytes;
             const QByteArray photo = db->customMediaRows().all().first().bytes;
             // Looks for 64 bytes from the middle of the photo to find where it lies in the file.
             // Offset 10 is inside that run, so the changed byte is surely picture data and not
             // part of SQLite's structure.
             const qsizetype at = flipped.indexOf(photo.mid(photo.size() / 2, 64));
             ASSERT_GT(at, 0);
             // Flips the lowest bit alone, the smallest change a byte can have.
             flipped[at + 10] = char(flipped[at + 10] ^ 0x01);
             test::writeFile(f, flipped);
             ASSERT_EQ(integrityCheckOf(f), "ok"); // SQLite's own check cannot see it
         },
         CopyProblem::damaged},
        {"a row changed and the checksum left as it was",
         [&](const QString& f) {
             test::writeFile(f, bytes);
             // A plain, valid update: the structure stays sound and the values are possible ones,
             // so the checksum is what gives it away.
             editCopy(f, {"UPDATE reward_rows SET stars_total = 999"});
         },
         CopyProblem::damaged},
        {"a page scribbled over",
         [&](const QString& f) {
             QByteArray broken = bytes;
             // Overwrites the third block of 4096 bytes, from 8192 to 12287, and stops early if
             // the file is shorter. The first block, with SQLite's header, stays intact.
             for (qsizetype i = 4096 * 2; i < 4096 * 3 && i < broken.size(); ++i)
                 broken[i] = char(0x5a);
             test::writeFile(f, broken);
         },
         CopyProblem::damaged},
    };
    // The target is the full family and not an empty database, so even a partly applied restore
    // would show against this state.
    const auto before = dump(test::connectionOf(*db));
    const auto prefsBefore = prefs->entries();
    for (const Case& c : cases) {
        const QString file = folder.file(QStringLiteral("case.lunaroo"));
        // Clears the file of the previous case, as one case needs SQLite to create its database
        // from nothing. On the first round there is nothing to remove, and the result is ignored.
        QFile::remove(file);
        c.make(file);
        try {
            FamilyCopy::restore(file, *db, *prefs, kMachineKeys);
            ADD_FAILURE() << c.name << ": restored";
        } catch (const CopyError& error) {
            EXPECT_EQ(error.problem(), c.problem) << c.name << ": " << error.what();
        }
        // Compared after each case and not once at the end, so that a change is reported under the
        // name of the case that caused it.
        EXPECT_EQ(dump(test::connectionOf(*db)), before) << c.name;
        EXPECT_EQ(prefs->entries(), prefsBefore) << c.name;
    }
}

// Only the rows of the app's own tables come back, into a file the app made itself: what the
// copy declares beyond them (looser constraints, an index) stays behind.
TEST_F(FamilyCopyTest, ARestoredDatabaseHasTheAppsOwnSchemaWhateverTheCopyDeclares)
{
    saved();
    // Rebuilds the theme table without types, keys or other constraints. SELECT * fills it by
    // position, so the columns must be named in the order of the old table.
    editCopy(copyFile(),
             {"ALTER TABLE custom_theme_rows RENAME TO old_themes",
              // One statement over two lines.
              // NOLINTNEXTLINE(bugprone-suspicious-missing-comma)
              "CREATE TABLE custom_theme_rows (id, profile_id, name, icon, use_for_languages, "
              "created_at)",
              "INSERT INTO custom_theme_rows SELECT * FROM old_themes", "DROP TABLE old_themes",
              "CREATE INDEX stars ON reward_rows (stars_total)"});
    const QString fresh = home.file("fresh");
    QDir().mkpath(fresh);
    {
        // Lets the app make an untouched database as the model to compare with. The block closes
        // it before its file is read.
        AppDatabase made([fresh] { return fresh; });
        made.open();
    }

    FamilyCopy::restore(copyFile(), *emptyDb, *emptyPrefs, kMachineKeys);

    // Indexes are part of these lists, so the copy's extra index would show here as well as a
    // looser theme table.
    EXPECT_EQ(tableDefinitions(emptyDb->filePath()),
              tableDefinitions(QDir(fresh).filePath(AppDatabase::fileName)));
    EXPECT_EQ(dump(test::connectionOf(*emptyDb)), dump(test::connectionOf(*db)));
}

// A copy holds the family's own preferences: not this machine's window nor the path of a file
// set aside on it, not the keys QSettings reads from the files behind the user's own.
TEST(FamilyCopyPreferences, ACopyHoldsTheFamilysOwnKeysOnly)
{
    test::TempFolder home;
    // These paths are global to the process and apply to QSettings objects made afterwards, so
    // they must be set before the user's store is opened.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, home.file("user"));
    QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, home.file("system"));
    // Two of the places QSettings falls back to when the user's own file lacks a key: the
    // organisation-wide file of the user, then the system's file for the application. Each gets a
    // key of its own and one that the family could also have.
    for (const char* fallback : {"user/Lunaroo.ini", "system/Lunaroo/Lunaroo.ini"}) {
        QSettings other(home.file(fallback), QSettings::IniFormat);
        other.setValue("from_elsewhere", fallback);
        other.setValue("settings_v1", "not the family's");
    }
    RegistryOverrides overrides;
    overrides.sharedPreferences = Preferences::openUserStore();
    overrides.documentsFolder = [path = home.file("Documents")] { return path; };
    overrides.copiesFolder = [path = home.file("copies")] { return path; };
    Preferences& prefs = *overrides.sharedPreferences;
    prefs.setString("family_v1", R"({"profiles":[]})");
    prefs.setString("window_state", "here");
    // The path names a file that this test doesn't create, and the automatic copy below is still
    // expected.
    prefs.setString(Registry::setAsideKey, home.file("Documents/lunaroo-damaged.sqlite"));
    ASSERT_EQ(prefs.getString("from_elsewhere"), "user/Lunaroo.ini"); // the app still reads it
    Registry registry(overrides);

    // The automatic and the manual copy are both made, as each has to leave out the foreign keys.
    await(registry.takeDailyCopy());
    const QString manual = home.file("manual.lunaroo");
    await(registry.saveFamilyCopy(manual));
    ASSERT_EQ(registry.automaticCopies().size(), 1);

    for (const QString& copy : {registry.automaticCopies().first(), manual}) {
        QStringList keys;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "keys");
            db.setDatabaseName(copy);
            ASSERT_TRUE(db.open());
            QSqlQuery query(db);
            ASSERT_TRUE(query.exec("SELECT key FROM lunaroo_copy_preferences ORDER BY key"));
            while (query.next())
                keys.append(query.value(0).toString());
        }
        QSqlDatabase::removeDatabase("keys");
        // Of all keys the store can read, one remains. The window and the set-aside path belong to
        // this machine, and settings_v1 exists here just in the fallback files.
        EXPECT_EQ(keys, QStringList{"family_v1"}) << copy.toStdString();
    }
}

TEST_F(FamilyCopyTest, ARefusedPreferencesStoreLeavesBothHalvesAsTheyWere)
{
    saved();
    // The preferences' folder is taken away from under the store: every write is refused.
    const QString config = folder.file("config");
    QDir().mkpath(config);
    Preferences store(config + "/prefs.ini");
    store.setString("family_v1", R"({"profiles":[]})");
    store.setString("settings_v1", R"({"targetLanguage":"pt-BR"})");
    // The values must have reached the file by now, because the end of the test reads them from
    // the folder under its new name. A plain file then takes the folder's old name, so that the
    // path to prefs.ini can no longer be created.
    ASSERT_TRUE(QDir().rename(config, folder.file("config-away")));
    test::writeFile(config, "in the way");
    const auto before = dump(test::connectionOf(*db));

    try {
        FamilyCopy::restore(copyFile(), *db, store, kMachineKeys);
        ADD_FAILURE() << "restored";
    } catch (const CopyError& error) {
        // The failure must be told as a store that can't be written, not as a bad copy: the file
        // itself is good.
        EXPECT_EQ(error.problem(), CopyProblem::unwritable) << error.what();
    }

    // Neither half: the old rows, and none of the copy's preferences read by the app.
    EXPECT_EQ(dump(test::connectionOf(*db)), before);
    // The store object must not offer the copy's language to the app, even though nothing could be
    // written to disk.
    EXPECT_NE(store.getString("settings_v1"), prefs->getString("settings_v1"));
    EXPECT_EQ(Preferences(folder.file("config-away/prefs.ini")).getString("settings_v1"),
              R"({"targetLanguage":"pt-BR"})");
    // A failed restore also clears up: a pending file left here would be taken for an interrupted
    // restore at the next start.
    const QDir documents = QFileInfo(db->filePath()).absoluteDir();
    for (const char* left : {FamilyCopy::pendingDatabase, FamilyCopy::pendingPreferences,
                             FamilyCopy::replacedDatabase})
        EXPECT_FALSE(documents.exists(left)) << left;
}

// A restore killed at any point leaves either all of the old data or all of the new.
TEST_F(FamilyCopyTest, ARestoreCutOffIsDroppedBeforeTheSwapAndFinishedAfterIt)
{
    // Builds by hand the files that a restore cut off at different points leaves behind. The
    // pending database tells them apart: while it is there the swap hasn't happened, and pending
    // preferences alone mean that it has.
    saved();
    const QString folderPath = QFileInfo(db->filePath()).absolutePath();
    const QString pending = QDir(folderPath).filePath(FamilyCopy::pendingDatabase);
    const QString pendingPrefs = QDir(folderPath).filePath(FamilyCopy::pendingPreferences);

    // Cut off before the swap: both files are there; the old data stays.
    test::writeFile(pending, "half a database");
    // The pending preferences are a JSON list of pairs of key and value.
    test::writeFile(pendingPrefs, R"([["family_v1","{}"]])");
    const auto prefsBefore = prefs->entries();
    FamilyCopy::finishInterruptedRestore(folderPath, *prefs, kMachineKeys);
    EXPECT_FALSE(QFile::exists(pending));
    EXPECT_FALSE(QFile::exists(pendingPrefs));
    EXPECT_EQ(prefs->entries(), prefsBefore);

    // Cut off after the swap: the preferences of the copy are put in place.
    test::writeFile(pendingPrefs, R"([["family_v1","{}"],["window_state","elsewhere"]])");
    FamilyCopy::finishInterruptedRestore(folderPath, *prefs, kMachineKeys);
    EXPECT_FALSE(QFile::exists(pendingPrefs));
    EXPECT_EQ(prefs->getString("family_v1"), "{}");
    // The list names this key too, but it is a machine key, so the present value stays.
    EXPECT_EQ(prefs->getString("window_state"), "here");
    // The list doesn't have this key, so it must be gone: the copy's preferences replace the
    // family's and are not merged into them.
    EXPECT_FALSE(prefs->getString("settings_v1"));

    // Cut off after the swap, and the store now refuses the copy's preferences: the database
    // it replaced comes back, rather than one half of each family.
    const auto dataBefore = dump(test::connectionOf(*db));
    // Closed first, so that no connection holds the file while it is moved and another takes its
    // place.
    db->close();
    const QString database = db->filePath();
    ASSERT_TRUE(QFile::rename(database, QDir(folderPath).filePath(FamilyCopy::replacedDatabase)));
    // The copy has the same family rows as the database it replaces, but also the copy's own
    // tables. Those make the two dumps differ, so the check below can tell which file is in place.
    ASSERT_TRUE(QFile::copy(copyFile(), database));
    test::writeFile(pendingPrefs, R"([["family_v1","{}"]])");
    const QString config = folder.file("config");
    QDir().mkpath(config);
    Preferences refusing(config + "/prefs.ini");
    refusing.setString("family_v1", R"({"profiles":[]})");
    ASSERT_TRUE(QDir().rename(config, folder.file("config-away")));
    test::writeFile(config, "in the way");
    FamilyCopy::finishInterruptedRestore(folderPath, refusing, kMachineKeys);
    EXPECT_EQ(refusing.getString("family_v1"), R"({"profiles":[]})");
    EXPECT_EQ(dump(test::connectionOf(*db)), dataBefore);
    // The pending file goes even though its contents were refused; otherwise the next start would
    // take up the same restore again.
    EXPECT_FALSE(QFile::exists(pendingPrefs));
    EXPECT_FALSE(QFile::exists(QDir(folderPath).filePath(FamilyCopy::replacedDatabase)));
}

// A restore killed mid-write leaves a hot journal beside its half-made database. The next restore
// starts from a fresh file of the same name, and that journal must not be replayed into it.
TEST_F(FamilyCopyTest, AJournalLeftByAKilledRestoreIsNotReplayedIntoTheNext)
{
    saved();
    const auto before = dump(test::connectionOf(*db));
    const QString folderPath = QFileInfo(db->filePath()).absolutePath();
    const QString pending = QDir(folderPath).filePath(FamilyCopy::pendingDatabase);

    // Another family's copy, caught with its tables half dropped.
    QFile::copy(copyFile(), pending);
    // Makes the half-made file differ from the good copy, so that pages replayed from its journal
    // would show in the final dump.
    editCopy(pending, {"CREATE TABLE notes (id INTEGER PRIMARY KEY, text TEXT)",
                       "UPDATE reward_rows SET stars_total = 999"});
    QByteArray journal;
    {
        QSqlDatabase killed = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "killed");
        killed.setDatabaseName(pending);
        ASSERT_TRUE(killed.open());
        QSqlQuery query(killed);
        // With a cache of one page SQLite has to write changed pages to the file before the
        // commit, and the old contents go into the journal first. The dropped tables and deleted
        // rows give it enough to store.
        for (const char* sql :
             {"PRAGMA synchronous = OFF", "PRAGMA cache_size = 1", "BEGIN",
              "DROP TABLE lunaroo_copy", "DROP TABLE notes", "DELETE FROM reward_rows"})
            ASSERT_TRUE(query.exec(QString::fromLatin1(sql))) << sql;
        QFile hot(pending + QStringLiteral("-journal"));
        ASSERT_TRUE(hot.open(QIODevice::ReadOnly));
        // Read while the transaction is open, because the rollback that follows removes the
        // journal.
        journal = hot.readAll();
        query.exec(QStringLiteral("ROLLBACK"));
    }
    QSqlDatabase::removeDatabase("killed");
    ASSERT_FALSE(journal.isEmpty());
    // Put back by hand beside the closed database, as a killed process would leave it. SQLite
    // would replay it when it next opens a file of that name.
    test::writeFile(pending + QStringLiteral("-journal"), journal);

    FamilyCopy::restore(copyFile(), *db, *prefs, kMachineKeys);

    EXPECT_EQ(dump(test::connectionOf(*db)), before);
    // The journal must be gone as well, or it could still be applied to a later file under this
    // name.
    EXPECT_FALSE(QFile::exists(pending + QStringLiteral("-journal")));
}

// ---- Automatic copies ----

TEST(AutomaticCopies, OneADaySevenKeptTheOldestGoes)
{
    test::TempFolder home;
    test::ManualClock clock;
    RegistryOverrides overrides;
    overrides.sharedPreferences = test::temporaryPreferences(home);
    overrides.documentsFolder = [path = home.file("Documents")] { return path; };
    overrides.copiesFolder = [path = home.file("copies")] { return path; };
    overrides.clock = clock.fn();
    Registry registry(overrides);

    await(registry.takeDailyCopy());
    clock.advanceSecs(3600);
    await(registry.takeDailyCopy()); // the same day: no second copy
    ASSERT_EQ(registry.automaticCopies().size(), 1);
    const QString first = registry.automaticCopies().first();
    // The folder is for its owner alone. It needs the execute right besides read and write, since
    // a folder can't be entered without it.
    EXPECT_TRUE(QFile::permissions(home.file("copies")) ==
                (QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                 QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser));

    // Eight more days make nine copies in all, more than are kept, so the first one has to go.
    for (int day = 1; day <= 8; ++day) {
        clock.advanceDays(1);
        await(registry.takeDailyCopy());
    }
    const QStringList copies = registry.automaticCopies();
    ASSERT_EQ(copies.size(), Registry::automaticCopiesKept);
    EXPECT_FALSE(copies.contains(first));
    // The list starts with the newest copy: eight days after the first one, taken on 4 March, is
    // 12 March.
    EXPECT_TRUE(QFileInfo(copies.first()).fileName().startsWith("auto-2024-03-12"))
        << copies.first().toStdString();
    for (const QString& copy : copies)
        EXPECT_NO_THROW(FamilyCopy::inspect(copy)) << copy.toStdString();
}

// The copy is taken on a connection of its own while the app goes on writing: it holds a whole
// database either way.
TEST(AutomaticCopies, ACopyTakenWhileTheAppWritesIsWhole)
{
    test::TempFolder home;
    RegistryOverrides overrides;
    overrides.sharedPreferences = test::temporaryPreferences(home);
    overrides.documentsFolder = [path = home.file("Documents")] { return path; };
    overrides.copiesFolder = [path = home.file("copies")] { return path; };
    Registry registry(overrides);
    AppDatabase& db = registry.appDatabase();
    const QDateTime at(QDate(2024, 3, 4), QTime(10, 0));

    // The copy is started but not awaited, so the writes below can run beside it. How far they
    // overlap depends on timing, which is why the test asks for a whole copy and not for a certain
    // number of words in it.
    auto copying = registry.takeDailyCopy();
    for (int i = 0; i < 300; ++i)
        db.wordProgressRows().upsert({"sofia", QString::number(i), "en", 1, at, at, 0});
    await(std::move(copying));

    ASSERT_EQ(registry.automaticCopies().size(), 1);
    EXPECT_NO_THROW(FamilyCopy::inspect(registry.automaticCopies().first()));
    // The other side of the bargain: copying must not have cost the app a single one of its
    // writes.
    EXPECT_EQ(db.wordProgressRows().all().size(), 300);
}

// A damaged file set aside stays the family's concern across starts: the fresh start takes no
// automatic copy (a week of them would push out every good one) until the parent deals with it.
TEST(AutomaticCopies, NoneIsTakenWhileADamagedFileSetAsideIsNotDealtWith)
{
    test::TempFolder home;
    test::ManualClock clock;
    RegistryOverrides overrides;
    overrides.sharedPreferences = test::temporaryPreferences(home);
    overrides.documentsFolder = [path = home.file("Documents")] { return path; };
    overrides.copiesFolder = [path = home.file("copies")] { return path; };
    overrides.clock = clock.fn();
    QDir().mkpath(home.file("Documents"));
    // Far longer than a SQLite header and without its signature, so the file can't be taken for a
    // new, empty database.
    test::writeFile(home.file("Documents/lunaroo.sqlite"),
                    QByteArray("not a database at all ").repeated(400));
    QString aside;
    {
        // The block ends this start of the app. Later registries share the preferences and folders
        // through the same overrides, so what they know of the damaged file must come from there.
        Registry registry(overrides);
        ASSERT_TRUE(registry.setAsideDamagedDatabase());
        aside = registry.setAsideDatabase();
        ASSERT_TRUE(QFile::exists(aside));
    }
    for (int day = 0; day < 3; ++day) { // three more starts, a day apart
        clock.advanceDays(1);
        Registry registry(overrides);
        EXPECT_EQ(registry.setAsideDatabase(), aside);
        await(registry.takeDailyCopy());
        EXPECT_TRUE(registry.automaticCopies().isEmpty());
        // Comes after the third start's attempt at a copy, so the start after the loop is the
        // first one free to take it.
        if (day == 2)
            registry.forgetSetAsideDatabase(); // the parent keeps the fresh start
    }
    clock.advanceDays(1);
    Registry registry(overrides);
    EXPECT_TRUE(registry.setAsideDatabase().isEmpty());
    await(registry.takeDailyCopy());
    EXPECT_EQ(registry.automaticCopies().size(), 1);
    EXPECT_TRUE(QFile::exists(aside)); // kept whatever the choice
}

namespace {
// The settings of a Registry on a folder and clock of its own. The overrides are built from the
// two members above them and must stay declared last. A test makes its Registry after this struct,
// so the Registry is destroyed first.
struct CopiesHome {
    test::TempFolder home;
    test::ManualClock clock;
    RegistryOverrides overrides = [this] {
        RegistryOverrides o;
        o.sharedPreferences = test::temporaryPreferences(home);
        o.documentsFolder = [path = home.file("Documents")] { return path; };
        o.copiesFolder = [path = home.file("copies")] { return path; };
        o.clock = clock.fn();
        return o;
    }();
};
} // namespace

// The oldest of seven daily copies restored: it is read before anything is trimmed, and what the
// restores replace is kept apart, so that it never pushes a daily copy out.
TEST(AutomaticCopies, RestoringTheOldestKeepsItAndTheDailyOnes)
{
    CopiesHome h;
    Registry registry(h.overrides);
    for (int day = 0; day < Registry::automaticCopiesKept; ++day) {
        // Each day's copy gets its own number of stars, starting at 10 for the oldest, so the
        // number tells which copy was restored.
        registry.appDatabase().rewardRows().upsert({"sofia", 10 + day, 0});
        await(registry.takeDailyCopy());
        h.clock.advanceDays(1);
    }
    const QStringList daily = registry.automaticCopies();
    ASSERT_EQ(daily.size(), Registry::automaticCopiesKept);
    // The newest comes first in the list, so the last is the oldest, the next to go if one more
    // daily copy were counted.
    const QString oldest = daily.last();

    // Two rounds more than the copies kept before a restore, so that these are trimmed as well
    // while the daily ones must stay.
    for (int restore = 0; restore < Registry::copiesKeptBeforeRestore + 2; ++restore) {
        h.clock.advanceSecs(60);
        const CopyHeader header = await(registry.restoreFamilyCopy(oldest));
        EXPECT_EQ(header.summary.stars, 10) << restore;
        // Asked through the service, which must read the restored database and not numbers from
        // before it.
        EXPECT_EQ(registry.rewardService().stars("sofia"), 10) << restore;
    }

    const QStringList copies = registry.automaticCopies();
    EXPECT_EQ(copies.size(), Registry::automaticCopiesKept + Registry::copiesKeptBeforeRestore);
    for (const QString& copy : daily)
        EXPECT_TRUE(copies.contains(copy)) << copy.toStdString();
    // The newest entry is what the last restore replaced, kept under a mark of its own.
    EXPECT_TRUE(Registry::keptBeforeRestore(copies.first()));
    EXPECT_EQ(FamilyCopy::inspect(oldest).summary.stars, 10);
}

// The app never writes a copy or a report over its own files: the database, its journal, the
// preferences, the folder of its copies, also through a link.
TEST(AutomaticCopies, OutputsOverTheAppsOwnFilesAreRefused)
{
    CopiesHome h;
    Registry registry(h.overrides);
    registry.appDatabase().rewardRows().upsert({"sofia", 12, 0});
    await(registry.takeDailyCopy());
    const QString database = registry.databaseFile();
    const QString link = h.home.file("innocent.lunaroo");
    // The link has a harmless name and lies outside the app's folders; it is refused for the file
    // it leads to.
    ASSERT_TRUE(QFile::link(database, link));
    const QString prefs = h.overrides.sharedPreferences->fileName();

    // Some of these need not exist: the journal names and the new file in the copies folder are
    // refused for their place or name, before anything is written.
    const QStringList refused{database,
                              database + "-journal",
                              database + "-wal",
                              link,
                              prefs,
                              h.home.file("copies"),
                              h.home.file("copies/mine.lunaroo"),
                              registry.automaticCopies().first()};
    for (const QString& file : refused) {
        // refusedOutput answers with a text when it refuses and with an empty one when the file
        // may be written. Saving must refuse by itself too, for a caller that didn't ask first.
        EXPECT_FALSE(registry.refusedOutput(file).isEmpty()) << file.toStdString();
        EXPECT_THROW(await(registry.saveFamilyCopy(file)), CopyError) << file.toStdString();
    }
    // The database's folder as such is not forbidden: a copy beside it under another name is
    // allowed.
    EXPECT_TRUE(registry.refusedOutput(h.home.file("Documents/family.lunaroo")).isEmpty());
    EXPECT_EQ(registry.appDatabase().rewardRows().all().size(), 1);
    // A link that leads nowhere would mean the database had been removed or moved by one of the
    // refused saves.
    EXPECT_FALSE(QFileInfo(link).isSymLink() && !QFileInfo(link).exists());
    EXPECT_EQ(registry.automaticCopies().size(), 1);
}

// A database that a copy was once written over carries the copy's tables: later copies are
// still written, each with tables of its own.
TEST(AutomaticCopies, ADatabaseCarryingACopysTablesStillGivesCopies)
{
    CopiesHome h;
    Registry registry(h.overrides);
    registry.appDatabase().rewardRows().upsert({"sofia", 12, 0});
    // Closed so that editCopy can change the file through a connection of its own; the daily copy
    // below has to work from there.
    registry.appDatabase().close();
    // Both tables have the names a copy uses, and one has a row already. A copy that brought them
    // along from the database would collide with its own.
    editCopy(registry.databaseFile(),
             {"CREATE TABLE lunaroo_copy (key TEXT PRIMARY KEY, value TEXT NOT NULL)",
              "CREATE TABLE lunaroo_copy_preferences (key TEXT PRIMARY KEY, value TEXT NOT NULL)",
              "INSERT INTO lunaroo_copy VALUES ('format', '1')"});

    await(registry.takeDailyCopy());

    ASSERT_EQ(registry.automaticCopies().size(), 1);
    // The stars come out as stored, so the copy holds the family's rows and passes its own
    // inspection.
    EXPECT_EQ(FamilyCopy::inspect(registry.automaticCopies().first()).summary.stars, 12);
}
