// Writes the seed corpora of the fuzz targets into a folder, one subfolder per target: the
// shipped content, stored values and small valid files of each kind made by the app's own
// writers. Usage: fuzz_seeds OUTPUT_FOLDER
#include "FuzzContent.h"
#include "FuzzPreferences.h"
#include "FuzzSupport.h"
#include "audio/WavFile.h"
#include "custom_themes/CustomThemeService.h"
#include "customization/Customization.h"
#include "customization/LookService.h"
#include "db/AppDatabase.h"
#include "family/FamilyCopy.h"
#include "family/Profile.h"
#include "learning/SrsService.h"
#include "rewards/RewardService.h"
#include "settings/AppSettings.h"

#include <QBuffer>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QTemporaryDir>
#include <cmath>
#include <qcoro/qcorotask.h>

using namespace lunaroo;

namespace {

// Every seed function builds byte arrays in memory and passes them to seed(), which writes them
// under this folder, so main() must set it before calling them. Seeds for targets that read
// several kinds of value first go through withKind(), which puts the selecting byte in front. The
// database and copy seeds share fillDatabase(), a coroutine that they run to its end before they
// read the resulting file back as bytes.
QString out;

// Writes out/target/name. mkpath() creates missing parents and also succeeds when the folder is
// already there, so callers need no set-up. A second seed with the same target and name replaces
// the first, so names must differ within a target.
void seed(const QString& target, const QString& name, const QByteArray& bytes)
{
    QDir().mkpath(out + u'/' + target);
    fuzz::writeFile(out + u'/' + target + u'/' + name, bytes);
}

// The kind must fit in one byte. FuzzPreferences takes that byte modulo the size of storedValues,
// which lists the enumerators in declaration order, so the enum's value is also the index:
// curriculumWeek is 2, and 2 % 5 picks it again.
QByteArray withKind(std::size_t kind, const QByteArray& bytes)
{
    return QByteArray(1, static_cast<char>(kind)) + bytes;
}

void contentSeeds()
{
    const QDir content(QStringLiteral(LUNAROO_SOURCE_DIR "/assets/content"));
    for (std::size_t kind = 0; kind < fuzz::contentFiles.size(); ++kind) {
        const QString pattern = QString::fromLatin1(fuzz::contentFiles[kind].shippedPath);
        const QDir folder(content.filePath(pattern.section(u'/', 0, -2)));
        for (const QString& name : folder.entryList({pattern.section(u'/', -1)}, QDir::Files)) {
            QFile file(folder.filePath(name));
            if (file.open(QIODevice::ReadOnly))
                seed(QStringLiteral("content"), QStringLiteral("%1-%2").arg(kind).arg(name),
                     withKind(kind, file.readAll()));
        }
    }
}

void preferencesSeeds()
{
    ChildProfile ada;
    ada.id = QStringLiteral("1");
    ada.name = QStringLiteral("Ada");
    AdultProfile mum;
    mum.id = QStringLiteral("2");
    mum.name = QStringLiteral("Giulia");
    const FamilyState family{{ada, mum}, ada.id, {mum.id}};
    AppSettings settings;
    settings.sessionMinutes = 20;
    // The list follows the enum's order, so the running number in each file name equals its kind
    // byte. The week is bare text and the words are literal JSON; the other three come from
    // toJson().
    const QList<QPair<fuzz::StoredValue, QByteArray>> values{
        {fuzz::StoredValue::settings, QByteArray::fromStdString(settings.toJson().dump())},
        {fuzz::StoredValue::family, QByteArray::fromStdString(family.toJson().dump())},
        {fuzz::StoredValue::curriculumWeek, "a-3"},
        {fuzz::StoredValue::look, QByteArray::fromStdString(Customization{}.toJson().dump())},
        {fuzz::StoredValue::customThemeWords, R"({"it":"gatto","en":"cat","es-419":"gato"})"},
    };
    int n = 0;
    for (const auto& [kind, text] : values)
        seed(QStringLiteral("preferences"), QString::number(n++),
             withKind(static_cast<std::size_t>(kind), text));
}

void wavSeeds()
{
    QByteArray pcm;
    for (int i = 0; i < 220; ++i) {
        // The peak of 8000 stays well inside the 16-bit range. One wave takes about 63 samples, so
        // 220 samples hold roughly three and a half waves in 440 bytes.
        const auto sample = static_cast<qint16>(8000 * std::sin(i * 0.1));
        pcm.append(reinterpret_cast<const char*>(&sample), sizeof sample);
    }
    seed(QStringLiteral("wav"), QStringLiteral("voice.wav"), wavFromPcm16(pcm));
    // With no samples, this seed starts the reader at the boundary where FuzzWav has no last
    // sample to read.
    seed(QStringLiteral("wav"), QStringLiteral("empty.wav"), wavFromPcm16({}));
}

QByteArray encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The format is passed explicitly because a buffer has no file name to take it from. If Qt has
    // no writer for it, write() returns false and the result is an empty array.
    QImageWriter writer(&buffer, format);
    writer.write(image);
    return bytes;
}

void photoSeeds()
{
    QImage image(24, 16, QImage::Format_ARGB32);
    // A new QImage has uninitialised pixels, so without this fill the seeds would differ between
    // runs.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.fillRect(2, 2, 12, 10, QColor(0xEE, 0x4F, 0x78));
    // Half transparent, and overlapping the first rectangle in x 10 to 13 and y 6 to 11, so the
    // image holds clear, opaque, translucent and blended pixels.
    painter.fillRect(10, 6, 12, 8, QColor(0x4F, 0xC3, 0xE6, 0x80));
    painter.end();
    for (const char* format : {"jpeg", "png", "webp", "bmp"})
        seed(QStringLiteral("photo"), QStringLiteral("photo.") + QLatin1String(format),
             encoded(image, format));
    // Qt writes no GIF: a 1×1 one by hand.
    seed(QStringLiteral("photo"), QStringLiteral("photo.gif"),
         QByteArray::fromHex("47494638396101000100800000ffffff00000021f90401000000002c00000000"
                             "010001000002024401003b"));
}

// The steps depend on each other: the photo needs the theme's id and the voice needs the photo's
// item. The database is held by reference across suspensions, so it must outlive the task.
QCoro::Task<> fillDatabase(AppDatabase& database)
{
    fuzz::StoredServices services(database);
    co_await services.loadAndPlay();
    LookService& looks = services.looks;
    CustomThemeService& themes = services.themes;
    co_await looks.save(QStringLiteral("1"), Customization{});
    const QString theme = co_await themes.createTheme(QStringLiteral("1"), QStringLiteral("🏠"),
                                                      QStringLiteral("Casa"));
    QImage photo(8, 8, QImage::Format_RGB32);
    photo.fill(Qt::red);
    // When addPhoto() gives no item, the voice is skipped. The 64 zero bytes are 32 silent 16-bit
    // samples.
    if (const auto item = co_await themes.addPhoto(theme, encoded(photo, "jpeg")))
        co_await themes.setItemVoice(*item, wavFromPcm16(QByteArray(64, '\0')));
}

void databaseSeeds()
{
    QTemporaryDir folder;
    for (const bool filled : {false, true}) {
        {
            // This inner block closes and destroys the database before its file is read as plain
            // bytes.
            AppDatabase database([path = folder.path()] { return path; });
            database.open();
            if (filled)
                QCoro::waitFor(fillDatabase(database));
            database.close();
        }
        QFile file(QDir(folder.path()).filePath(QLatin1String(AppDatabase::fileName)));
        if (file.open(QIODevice::ReadOnly))
            seed(QStringLiteral("database"),
                 filled ? QStringLiteral("filled.sqlite") : QStringLiteral("empty.sqlite"),
                 file.readAll());
        // Removes the first pass's file so that the filled database starts from a new one. QFile
        // closes the file before removing it.
        file.remove();
    }
}

// A copy of a filled family, and one of an empty family.
void copySeeds()
{
    QTemporaryDir folder;
    // One database stays open for both passes, so the empty copy must be saved before
    // fillDatabase() runs.
    AppDatabase database([path = folder.path()] { return path; });
    database.open();
    const QString copy = QDir(folder.path()).filePath(QStringLiteral("copy.lunaroo"));
    for (const bool filled : {false, true}) {
        if (filled)
            QCoro::waitFor(fillDatabase(database));
        QFile::remove(copy);
        // The fixed date keeps the time handed to the copy the same on every run.
        FamilyCopy::save(database, {{QStringLiteral("family_v1"), QStringLiteral("{}")}}, copy,
                         QDateTime(QDate(2026, 1, 2), QTime(3, 4)));
        QFile file(copy);
        if (file.open(QIODevice::ReadOnly))
            seed(QStringLiteral("copy"),
                 filled ? QStringLiteral("filled.lunaroo") : QStringLiteral("empty.lunaroo"),
                 file.readAll());
    }
    database.close();
}

} // namespace

int main(int argc, char** argv)
{
    // Created before the arguments are counted, because Qt removes the options it knows:
    // "-platform offscreen FOLDER" still leaves argc at 2.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        qCritical("usage: fuzz_seeds OUTPUT_FOLDER");
        return 2;
    }
    out = QString::fromLocal8Bit(argv[1]);
    contentSeeds();
    preferencesSeeds();
    wavSeeds();
    photoSeeds();
    databaseSeeds();
    copySeeds();
    return 0;
}
