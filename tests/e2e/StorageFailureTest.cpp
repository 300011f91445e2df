// Storage that stops taking writes while a child plays: a database that has become read-only and
// a disk that is full. The game goes on to its end, each kind of failure is logged once, the
// window says that it could not save, and what was stored before is all there afterwards.
#include "AppFlow.h"
#include "MemoryTable.h"
#include "support/Profiles.h"

#include "db/AppDatabase.h"
#include "family/FamilyCopy.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <qcoro/qcorotask.h>

using namespace lunaroo;

namespace {

QStringList* logLines = nullptr;
QtMessageHandler previousHandler = nullptr;

void captureLog(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (logLines && type >= QtWarningMsg)
        logLines->append(message);
    previousHandler(type, context, message);
}

// A small tmpfs mounted for the test and filled to the last byte; needs the right to mount.
class FullDisk {
public:
    bool mount()
    {
        if (!dir_.isValid() || QProcess::execute(QStringLiteral("mount"),
                                                 {QStringLiteral("-t"), QStringLiteral("tmpfs"),
                                                  QStringLiteral("-o"), QStringLiteral("size=1m"),
                                                  QStringLiteral("tmpfs"), dir_.path()}) != 0)
            return false;
        mounted_ = true;
        return true;
    }
    ~FullDisk()
    {
        if (mounted_)
            QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), dir_.path()});
    }
    QString path() const { return dir_.path(); }
    // Writes until the disk refuses a byte more.
    void fill() const
    {
        QFile filler(QDir(dir_.path()).filePath(QStringLiteral("filler")));
        if (!filler.open(QIODevice::WriteOnly))
            return;
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
        const QByteArray byte(1, 'x');
        while (filler.write(byte) == 1 && filler.flush()) {
        }
    }

private:
    QTemporaryDir dir_;
    bool mounted_ = false;
};

// Stops the app's own connection from writing, as a file made read-only under it would.
bool makeReadOnly(const QString& filePath)
{
    for (const QString& name : QSqlDatabase::connectionNames()) {
        QSqlDatabase db = QSqlDatabase::database(name, false);
        if (db.isOpen() && db.databaseName() == filePath)
            return QSqlQuery(db).exec(QStringLiteral("PRAGMA query_only = ON"));
    }
    return false;
}

} // namespace

class StorageFailureTest : public e2e::AppFlow {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        AppFlow::init();
        givenAdaWithStars(4);
    }

    void theGamePlaysOnAndNothingStoredIsLost_data()
    {
        QTest::addColumn<bool>("fullDisk");
        QTest::newRow("read-only database") << false;
        QTest::newRow("full disk") << true;
    }

    void theGamePlaysOnAndNothingStoredIsLost()
    {
        QFETCH(bool, fullDisk);
        FullDisk disk;
        QString folder = documents();
        if (fullDisk) {
            if (!disk.mount())
                QSKIP("a tmpfs cannot be mounted here (it needs the right to mount)");
            const QString file = QString::fromLatin1(AppDatabase::fileName);
            QVERIFY(QFile::copy(QDir(folder).filePath(file), QDir(disk.path()).filePath(file)));
            disk.fill();
            folder = disk.path();
            harness->overrides().documentsFolder = [folder] { return folder; };
        }

        QStringList lines;
        logLines = &lines;
        previousHandler = qInstallMessageHandler(captureLog);
        const auto restore = qScopeGuard([] {
            qInstallMessageHandler(previousHandler);
            logLines = nullptr;
        });

        QVERIFY(playFromHome(QStringLiteral("memory"), 4, QStringLiteral("memoryGamePage")));
        if (!fullDisk)
            QVERIFY(makeReadOnly(harness->registry().appDatabase().filePath()));
        e2e::MemoryTable table(*harness);
        for (int round = 0; round < 2; ++round) {
            QVERIFY(harness->waitForItem(e2e::MemoryTable::card(3)));
            QVERIFY(table.playAllPairs(table.dealt(4)));
            QVERIFY(harness->waitForItem(QStringLiteral("againButton")));
            QVERIFY(harness->click(QStringLiteral("againButton")));
        }
        QVERIFY(harness->waitForItem(e2e::MemoryTable::card(0)));
        // The window says it, whatever the screen.
        QCOMPARE(harness->property(QStringLiteral("messageText"), "text").toString(),
                 QStringLiteral("Could not save. Try again."));

        // Each kind of failure once: "Gioco: stelle non assegnate (…)" and the like.
        QMap<QString, int> kinds;
        for (const QString& line : std::as_const(lines))
            ++kinds[line.section(QStringLiteral(" ("), 0, 0)];
        for (auto kind = kinds.cbegin(); kind != kinds.cend(); ++kind)
            QVERIFY2(kind.value() == 1,
                     qPrintable(kind.key() + QStringLiteral(" × %1: ").arg(kind.value()) +
                                lines.join(u'\n')));

        // A second look at the file while the app still has it open.
        {
            QSqlDatabase check = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"),
                                                           QStringLiteral("storageCheck"));
            check.setDatabaseName(
                QDir(folder).filePath(QString::fromLatin1(AppDatabase::fileName)));
            QVERIFY(check.open());
            QSqlQuery integrity(check);
            QVERIFY(integrity.exec(QStringLiteral("PRAGMA integrity_check")) && integrity.next());
            QCOMPARE(integrity.value(0).toString(), QStringLiteral("ok"));
            QSqlQuery stars(check);
            QVERIFY(stars.exec(QStringLiteral("SELECT stars_total FROM reward_rows")) &&
                    stars.next());
            QCOMPARE(stars.value(0).toInt(), 4);
        }
        QSqlDatabase::removeDatabase(QStringLiteral("storageCheck"));
    }

    // A file SQLite cannot read at start-up: set aside whole, a fresh start that saves again,
    // and the parents' page offers the newest automatic copy, which brings the stars back.
    void aDamagedDatabaseIsSetAsideAndTheNewestCopyComesBack()
    {
        // Yesterday's automatic copy holds Ada's 4 stars.
        const QString copies = QDir(harness->dataPath()).filePath(QStringLiteral("copies"));
        QDir().mkpath(copies);
        {
            AppDatabase db([path = documents()] { return path; });
            FamilyCopy::save(
                db, harness->overrides().sharedPreferences->entries(),
                QDir(copies).filePath(QStringLiteral("auto-2024-03-03_10-00-00.lunaroo")),
                QDateTime(QDate(2024, 3, 3), QTime(10, 0)));
            db.close();
        }
        // Then the database file is scribbled over.
        const QString file = QDir(documents()).filePath(QLatin1String(AppDatabase::fileName));
        QFile damaged(file);
        QVERIFY(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
        const QByteArray scribble = QByteArray("not a database at all ").repeated(400);
        damaged.write(scribble);
        damaged.close();

        QVERIFY(harness->start());
        QVERIFY(harness->waitForItem(QStringLiteral("homePage")));
        const QStringList aside =
            QDir(documents()).entryList({QStringLiteral("lunaroo-damaged-*")});
        QCOMPARE(aside.size(), 1);
        QFile kept(QDir(documents()).filePath(aside.first()));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), scribble); // never deleted, never changed
        QCOMPARE(harness->registry().rewardService().stars(test::ada().id), 0);
        // The fresh file takes writes again.
        QCoro::waitFor(harness->registry().rewardService().grantStars(test::ada().id, 1, {}));
        // No automatic copy of the empty start pushes out the good one.
        QCOMPARE(harness->registry().automaticCopies().size(), 1);

        QVERIFY(openParentsArea());
        QVERIFY(harness->waitForItem(QStringLiteral("damagedDataBanner")));
        QVERIFY(harness->click(QStringLiteral("restoreNewestButton")));
        QVERIFY(harness->waitForItem(QStringLiteral("confirmAction")));
        QVERIFY(harness->click(QStringLiteral("confirmAction")));
        QVERIFY(harness->waitFor(
            [&] { return harness->registry().rewardService().stars(test::ada().id) == 4; }));
        QVERIFY(
            harness->waitFor([&] { return !harness->find(QStringLiteral("damagedDataBanner")); }));
    }

    // Without a copy to go back to, the parent keeps the fresh start: the banner goes and stays
    // gone, and the automatic copies resume.
    void aDamagedDatabaseCanBeLeftAsideForTheFreshStart()
    {
        QDir().mkpath(documents());
        QFile damaged(QDir(documents()).filePath(QLatin1String(AppDatabase::fileName)));
        QVERIFY(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
        damaged.write(QByteArray("not a database at all ").repeated(400));
        damaged.close();

        QVERIFY(harness->start());
        QVERIFY(harness->waitForItem(QStringLiteral("homePage")));
        QVERIFY(openParentsArea());
        QVERIFY(harness->waitForItem(QStringLiteral("damagedDataBanner")));
        QVERIFY(!harness->property(QStringLiteral("restoreNewestButton"), "visible").toBool());
        QVERIFY(harness->click(QStringLiteral("keepFreshStartButton")));
        QVERIFY(
            harness->waitFor([&] { return !harness->find(QStringLiteral("damagedDataBanner")); }));
        QVERIFY(harness->registry().setAsideDatabase().isEmpty());
        QCoro::waitFor(harness->registry().takeDailyCopy());
        QCOMPARE(harness->registry().automaticCopies().size(), 1);
        QCOMPARE(QDir(documents()).entryList({QStringLiteral("lunaroo-damaged-*")}).size(), 1);
    }

    // A healthy file another program holds at start-up is no damaged one: it is waited for,
    // then left where it is, neither read nor written, and the parents' page says so.
    void aDatabaseHeldByAnotherProgramIsLeftAlone()
    {
        const QString file = QDir(documents()).filePath(QLatin1String(AppDatabase::fileName));
        {
            QSqlDatabase other =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
            other.setDatabaseName(file);
            QVERIFY(other.open());
            QSqlQuery hold(other);
            QVERIFY(hold.exec(QStringLiteral("BEGIN EXCLUSIVE")));
            QVERIFY(hold.exec(QStringLiteral("UPDATE reward_rows SET seeds_total = seeds_total")));

            QVERIFY(harness->start());
            QVERIFY(harness->waitForItem(QStringLiteral("homePage"), 30000));
            QVERIFY(QDir(documents()).entryList({QStringLiteral("lunaroo-damaged-*")}).isEmpty());
            QVERIFY(harness->registry().setAsideDatabase().isEmpty());
            QVERIFY(harness->registry().databaseHeld());
            QVERIFY(hold.exec(QStringLiteral("COMMIT")));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("other"));

        // Let go since: the stars the app never read are not written over.
        QVERIFY_THROWS_EXCEPTION(
            DbError, harness->registry().appDatabase().rewardRows().upsert({test::ada().id, 1, 0}));
        QVERIFY(openParentsArea());
        QVERIFY(harness->waitForItem(QStringLiteral("dataHeldBanner")));
        QVERIFY(!harness->property(QStringLiteral("damagedDataBanner"), "visible").toBool());
        {
            QSqlDatabase check =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("heldCheck"));
            check.setDatabaseName(file);
            QVERIFY(check.open());
            QSqlQuery stars(check);
            QVERIFY(stars.exec(QStringLiteral("SELECT stars_total FROM reward_rows")) &&
                    stars.next());
            QCOMPARE(stars.value(0).toInt(), 4);
        }
        QSqlDatabase::removeDatabase(QStringLiteral("heldCheck"));
    }

    // A file set aside that SQLite reads whole after all (set aside by an older release while
    // another program held it) is offered by the banner, and comes back with its stars.
    void aReadableFileSetAsideIsOfferedAndComesBack()
    {
        const QString file = QDir(documents()).filePath(QLatin1String(AppDatabase::fileName));
        const QString aside =
            QDir(documents())
                .filePath(QStringLiteral("lunaroo-damaged-2024-03-03_10-00-00.sqlite"));
        QVERIFY(QFile::rename(file, aside));
        harness->overrides().sharedPreferences->setString(QLatin1String(Registry::setAsideKey),
                                                          aside);

        QVERIFY(harness->start());
        QVERIFY(harness->waitForItem(QStringLiteral("homePage")));
        QCOMPARE(harness->registry().rewardService().stars(test::ada().id), 0);
        QVERIFY(openParentsArea());
        QVERIFY(harness->waitForItem(QStringLiteral("damagedDataBanner")));
        QVERIFY(harness->waitForItem(QStringLiteral("restoreSetAsideButton")));
        QVERIFY(harness->click(QStringLiteral("restoreSetAsideButton")));
        QVERIFY(harness->waitForItem(QStringLiteral("confirmAction")));
        QVERIFY(harness->click(QStringLiteral("confirmAction")));
        QVERIFY(harness->waitFor(
            [&] { return harness->registry().rewardService().stars(test::ada().id) == 4; }));
        QVERIFY(
            harness->waitFor([&] { return !harness->find(QStringLiteral("damagedDataBanner")); }));
        QVERIFY(QFile::exists(aside)); // kept whatever the choice
    }
};

QTEST_MAIN(StorageFailureTest)
#include "StorageFailureTest.moc"
