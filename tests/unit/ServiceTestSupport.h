// Shared by the tests of the per-child services: a clock the test moves, a database in a
// temporary folder that can be made to fail, and a content folder the test can rewrite.
#pragma once

#include "content/ContentRepository.h"
#include "custom_themes/CustomThemeService.h"
#include "db/AppDatabase.h"
#include "support/TestSupport.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QImage>
#include <QImageWriter>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

namespace lunaroo::test {

// A wall clock that only moves when the test says so.
struct ManualClock {
    QDateTime now = QDateTime(QDate(2024, 3, 4), QTime(10, 0, 0), Qt::LocalTime);

    std::function<QDateTime()> fn()
    {
        return [this] { return now; };
    }
    void advanceSecs(qint64 secs) { now = now.addSecs(secs); }
    void advanceDays(int days) { advanceSecs(qint64(days) * 86400); }
};

// The database file of a test. breakIt() closes the connection and makes every later query
// fail as an unreadable documents folder does.
struct TestDatabase {
    TempFolder folder;
    bool broken = false;
    std::unique_ptr<AppDatabase> db = std::make_unique<AppDatabase>(resolver());

    DatabaseConnection::FolderResolver resolver()
    {
        return [this] { return broken ? QString() : folder.path(); };
    }
    AppDatabase& operator*() { return *db; }
    AppDatabase* operator->() { return db.get(); }
    void breakIt()
    {
        db->close();
        broken = true;
    }
    void repair() { broken = false; }
    // A new connection on the same file, as after a restart.
    void reopen()
    {
        db->close();
        db = std::make_unique<AppDatabase>(resolver());
    }
};

// The open connection on the database's file, as the app uses it.
inline QSqlDatabase connectionOf(AppDatabase& db)
{
    db.open();
    for (const QString& name : QSqlDatabase::connectionNames()) {
        QSqlDatabase connection = QSqlDatabase::database(name, false);
        if (connection.isOpen() && connection.databaseName() == db.filePath())
            return connection;
    }
    return {};
}

// Every later write to `table` is refused, as a full disk refuses it; the others still land.
// Empty: every write to every table.
inline bool refuseWrites(AppDatabase& db, const QString& table = {})
{
    QSqlQuery query(connectionOf(db));
    if (table.isEmpty())
        return query.exec(QStringLiteral("PRAGMA query_only = ON"));
    for (const char* event : {"INSERT", "UPDATE", "DELETE"}) {
        if (!query.exec(QStringLiteral("CREATE TRIGGER refuse_%1_%2 BEFORE %2 ON %1 "
                                       "BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END")
                            .arg(table, QString::fromLatin1(event))))
            return false;
    }
    return true;
}

// The fixture content copied to a temporary folder; files can be replaced before loading.
struct TestContent {
    TempFolder root;

    TestContent()
    {
        copyFolder(fixture(QStringLiteral("content")), root.file(QStringLiteral("assets/content")));
    }
    void write(const QString& relative, const Json& json)
    {
        writeFile(root.file(QStringLiteral("assets/content/") + relative),
                  QByteArray::fromStdString(json.dump()));
    }
    AssetReader reader() const { return AssetReader(root.path()); }
    std::shared_ptr<ContentRepository> load() const
    {
        auto repository = std::make_shared<ContentRepository>(reader());
        await(repository->load());
        return repository;
    }
};

// An item with words in the given languages ({"it": "gatto", "en": "cat"}).
inline Item item(const QString& id, QList<LocalizedText::Entry> words = {})
{
    Item result;
    result.id = id;
    result.emoji = QStringLiteral("🐱");
    result.word =
        LocalizedText(words.isEmpty() ? QList<LocalizedText::Entry>{{"it", id}} : std::move(words));
    return result;
}

inline QList<Item> items(const QStringList& ids)
{
    QList<Item> result;
    for (const auto& id : ids)
        result.append(item(id));
    return result;
}

inline QStringList idsOf(const QList<Item>& items)
{
    QStringList ids;
    for (const auto& i : items)
        ids.append(i.id);
    return ids;
}

inline QByteArray encode(const QImage& image, const char* format = "jpeg", int quality = 95)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    if (!writer.write(image))
        throw std::runtime_error("cannot encode the test image");
    return bytes;
}

inline QImage decode(const QByteArray& bytes)
{
    QImage image;
    image.loadFromData(bytes);
    return image;
}

inline QByteArray smallPhoto(QColor color = QColor(200, 120, 40))
{
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(color);
    return encode(image, "png");
}

// A custom theme service on a test database, with a microsecond clock the test controls.
class CustomThemeFixture : public ::testing::Test {
protected:
    QString givenTheme(const QString& profile = "1001", int photos = 0)
    {
        const QString id = await(themes->createTheme(profile, QString::fromUtf8("🏠"), "Casa"));
        for (int i = 0; i < photos; ++i)
            givenPhoto(id);
        return id;
    }
    QString givenPhoto(const QString& themeId)
    {
        micros += 17;
        return *await(themes->addPhoto(themeId, smallPhoto()));
    }

    ManualClock clock;
    TestDatabase db;
    qint64 micros = 1'700'000'000'000'000;
    std::shared_ptr<CustomThemeService> themes =
        std::make_shared<CustomThemeService>(*db, clock.fn(), [this] { return micros; });
};

} // namespace lunaroo::test
