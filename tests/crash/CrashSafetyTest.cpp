// Crash safety of the stored data: a writer child (crash_writer) is killed with SIGKILL at a
// random moment, round after round, on one database file and one preferences file. After each
// kill the database passes SQLite's integrity check and holds every write the child reported,
// and the preferences file holds the family of the last reported write or of the one after it.
// Rounds: LUNAROO_KILL_ROUNDS (20 unless set); seed: LUNAROO_KILL_SEED (random unless set).
#include "custom_themes/CustomThemeService.h"
#include "db/AppDatabase.h"
#include "family/FamilyCopy.h"
#include "family/FamilyNotifier.h"
#include "preferences/Preferences.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <random>

using namespace lunaroo;

namespace {

struct Reported {
    QStringList answers, stickers, photos, voices;
    int stars = 0;
    int family = 0;
};

// Lines the child finished writing before it died.
Reported parse(const QByteArray& output)
{
    Reported reported;
    for (const QByteArray& line : output.split('\n')) {
        const QString text = QString::fromUtf8(line);
        const QString value = text.section(u' ', 1);
        if (text.startsWith(u"answer "))
            reported.answers.append(value);
        else if (text.startsWith(u"stars "))
            reported.stars = value.toInt();
        else if (text.startsWith(u"sticker "))
            reported.stickers.append(value);
        else if (text.startsWith(u"photo "))
            reported.photos.append(value);
        else if (text.startsWith(u"voice "))
            reported.voices.append(value);
        else if (text.startsWith(u"family "))
            reported.family = value.toInt();
    }
    return reported;
}

QString integrityCheck(const QString& file)
{
    QString result;
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        db.setDatabaseName(file);
        if (!db.open())
            return db.lastError().text();
        QSqlQuery query(db);
        if (query.exec(QStringLiteral("PRAGMA integrity_check")) && query.next())
            result = query.value(0).toString();
        else
            result = query.lastError().text();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
    return result;
}

int envOr(const char* name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

// SIGKILL to the writer alone. A writer that has already ended has no process id, and
// kill(0, ...) would reach this test's whole process group (the test runner included).
bool killWriter(QProcess& writer)
{
    const auto pid = static_cast<pid_t>(writer.processId());
    if (writer.state() != QProcess::Running || pid <= 0)
        return false;
    return ::kill(pid, SIGKILL) == 0;
}

} // namespace

TEST(CrashSafety, aKilledWriterLosesNothingItReportedAndLeavesWholeFiles)
{
    const int rounds = envOr("LUNAROO_KILL_ROUNDS", 20);
    const auto seed =
        static_cast<unsigned>(envOr("LUNAROO_KILL_SEED", int(std::random_device{}())));
    std::printf("rounds %d, seed %u\n", rounds, seed);
    std::mt19937 random(seed);
    QTemporaryDir folder;
    const QString documents = folder.filePath(QStringLiteral("Documents"));
    const QString preferences = folder.filePath(QStringLiteral("lunaroo.ini"));
    QDir().mkpath(documents);
    Reported all;
    int writesSeen = 0;

    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE(round);
        // GIVEN a writer that has started writing
        QProcess writer;
        writer.start(QStringLiteral(LUNAROO_CRASH_WRITER),
                     {documents, preferences, QString::number(round)});
        ASSERT_TRUE(writer.waitForStarted());
        QByteArray output;
        while (!output.contains("ready\n") && writer.state() == QProcess::Running) {
            writer.waitForReadyRead(100);
            output += writer.readAllStandardOutput();
        }
        ASSERT_TRUE(output.contains("ready\n")) << writer.readAllStandardError().toStdString();

        // WHEN it is killed at a random moment
        QElapsedTimer running;
        running.start();
        const int killAfterMs = std::uniform_int_distribution(0, 400)(random);
        while (running.elapsed() < killAfterMs) {
            writer.waitForReadyRead(std::max<int>(1, killAfterMs - int(running.elapsed())));
            output += writer.readAllStandardOutput();
        }
        ASSERT_TRUE(killWriter(writer))
            << "the writer ended by itself: " << writer.readAllStandardError().toStdString();
        writer.waitForFinished();
        output += writer.readAllStandardOutput();
        // A line cut short was not reported.
        output.truncate(output.lastIndexOf('\n') + 1);
        const Reported now = parse(output);
        all.answers += now.answers;
        all.stickers += now.stickers;
        all.photos += now.photos;
        all.voices += now.voices;
        all.stars = std::max(all.stars, now.stars);
        writesSeen += int(output.count('\n'));

        // THEN the files are whole and hold every reported write
        const QString file = QDir(documents).filePath(QLatin1String(AppDatabase::fileName));
        ASSERT_EQ(integrityCheck(file), QStringLiteral("ok"));
        AppDatabase database([documents] { return documents; });
        QSet<QString> answers, stickers, media;
        for (const auto& row : database.wordProgressRows().all())
            answers.insert(row.itemId);
        for (const auto& row : database.stickerRows().all())
            stickers.insert(row.stickerId);
        for (const auto& row : database.customMediaRows().all())
            media.insert(row.id);
        int stars = 0;
        for (const auto& row : database.rewardRows().all())
            stars = row.profileId == u"1" ? row.starsTotal : stars;
        database.close();
        for (const QString& id : std::as_const(all.answers))
            ASSERT_TRUE(answers.contains(id)) << id.toStdString();
        for (const QString& id : std::as_const(all.stickers))
            ASSERT_TRUE(stickers.contains(id)) << id.toStdString();
        for (const QString& id : std::as_const(all.photos))
            ASSERT_TRUE(media.contains(CustomThemeService::photoMediaId(id))) << id.toStdString();
        for (const QString& id : std::as_const(all.voices))
            ASSERT_TRUE(media.contains(CustomThemeService::voiceMediaId(id))) << id.toStdString();
        ASSERT_GE(stars, all.stars);

        const FamilyState family = FamilyStore(std::make_shared<Preferences>(preferences)).read();
        if (now.family > 0 || all.family > 0) {
            const int stored = family.children().value(0).name.toInt();
            const int last = std::max(now.family, all.family);
            ASSERT_TRUE(stored == last || stored == last + 1) << stored << " after " << last;
            ASSERT_EQ(family.adults().size(), 40);
            all.family = stored;
        }
    }
    std::printf("%d rounds, %d reported writes checked\n", rounds, writesSeen);
}

// A restore killed at any moment: after the next start's recovery, the database is whole and the
// family and the data are both those of the old copy or both those of the new one.
TEST(CrashSafety, aKilledRestoreLeavesAllTheOldDataOrAllTheNew)
{
    const int rounds = envOr("LUNAROO_KILL_ROUNDS", 20);
    const auto seed =
        static_cast<unsigned>(envOr("LUNAROO_KILL_SEED", int(std::random_device{}())));
    std::printf("rounds %d, seed %u\n", rounds, seed);
    std::mt19937 random(seed);
    QTemporaryDir folder;
    const QString documents = folder.filePath(QStringLiteral("Documents"));
    const QString preferences = folder.filePath(QStringLiteral("lunaroo.ini"));
    QDir().mkpath(documents);

    // Two copies that differ in both halves: the stars in the database, the name in the family.
    const QStringList copies{folder.filePath(QStringLiteral("a.lunaroo")),
                             folder.filePath(QStringLiteral("b.lunaroo"))};
    const QList<QPair<int, QString>> versions{{111, QStringLiteral("A")},
                                              {222, QStringLiteral("B")}};
    for (int v = 0; v < 2; ++v) {
        const QString source = folder.filePath(QStringLiteral("source%1").arg(v));
        QDir().mkpath(source);
        AppDatabase database([source] { return source; });
        database.rewardRows().upsert({QStringLiteral("1"), versions[v].first, 0});
        auto prefs = std::make_shared<Preferences>(source + QStringLiteral("/prefs.ini"));
        FamilyState family;
        ChildProfile child;
        child.id = QStringLiteral("1");
        child.name = versions[v].second;
        family.profiles.append(child);
        FamilyStore(prefs).write(family);
        FamilyCopy::save(database, prefs->entries(), copies[v], QDateTime::currentDateTime());
        database.close();
    }
    {
        AppDatabase database([documents] { return documents; });
        Preferences prefs(preferences);
        FamilyCopy::restore(copies[0], database, prefs, {});
    }

    int restoresSeen = 0;
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE(round);
        QProcess writer;
        writer.start(QStringLiteral(LUNAROO_CRASH_WRITER),
                     {documents, preferences, QString::number(round), copies[0], copies[1]});
        ASSERT_TRUE(writer.waitForStarted());
        QByteArray output;
        while (!output.contains("ready\n") && writer.state() == QProcess::Running) {
            writer.waitForReadyRead(100);
            output += writer.readAllStandardOutput();
        }
        ASSERT_TRUE(output.contains("ready\n")) << writer.readAllStandardError().toStdString();
        QElapsedTimer running;
        running.start();
        const int killAfterMs = std::uniform_int_distribution(0, 400)(random);
        while (running.elapsed() < killAfterMs) {
            writer.waitForReadyRead(std::max<int>(1, killAfterMs - int(running.elapsed())));
            output += writer.readAllStandardOutput();
        }
        ASSERT_TRUE(killWriter(writer))
            << "the writer ended by itself: " << writer.readAllStandardError().toStdString();
        writer.waitForFinished();
        output += writer.readAllStandardOutput();
        restoresSeen += int(output.count("restored"));

        // The next start finishes or drops what was cut off.
        auto prefs = std::make_shared<Preferences>(preferences);
        FamilyCopy::finishInterruptedRestore(documents, *prefs, {});
        const QString file = QDir(documents).filePath(QLatin1String(AppDatabase::fileName));
        ASSERT_EQ(integrityCheck(file), QStringLiteral("ok"));
        AppDatabase database([documents] { return documents; });
        const auto rewards = database.rewardRows().all();
        ASSERT_EQ(rewards.size(), 1);
        const QString name = FamilyStore(prefs).read().children().value(0).name;
        const bool old = rewards.first().starsTotal == 111;
        EXPECT_TRUE(old || rewards.first().starsTotal == 222) << rewards.first().starsTotal;
        EXPECT_EQ(name, old ? QStringLiteral("A") : QStringLiteral("B"))
            << "the family of one copy with the data of the other";
        database.close();
    }
    std::printf("restores reported before the kills: %d\n", restoresSeen);
}
