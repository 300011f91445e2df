// The child of the crash-safety test: writes answers, stars, stickers, custom photos with their
// voices and the family record through the app's own services and stores, as fast as it can,
// until it is killed. Each write is reported on stdout, one line, once it has returned.
// Usage: crash_writer DOCUMENTS_FOLDER PREFERENCES_FILE ROUND
// Or, restoring two family copies in turn until it is killed:
//        crash_writer DOCUMENTS_FOLDER PREFERENCES_FILE ROUND COPY_A COPY_B
#include "audio/WavFile.h"
#include "custom_themes/CustomThemeService.h"
#include "db/AppDatabase.h"
#include "family/FamilyCopy.h"
#include "family/FamilyNotifier.h"
#include "learning/SrsService.h"
#include "preferences/Preferences.h"
#include "rewards/RewardService.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QImage>
#include <cstdio>
#include <qcoro/qcorotask.h>
#include <unistd.h>

using namespace lunaroo;

namespace {

void report(const QString& line)
{
    const QByteArray bytes = (line + u'\n').toUtf8();
    // One short write: a line reaches the pipe whole or not at all.
    if (::write(STDOUT_FILENO, bytes.constData(), static_cast<size_t>(bytes.size())) !=
        bytes.size())
        ::_exit(3);
}

QByteArray photo(int seed)
{
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(QColor::fromHsv(seed * 37 % 360, 200, 220));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 90);
    return bytes;
}

// A family record of a few kilobytes whose first child is named after the write's number.
FamilyState family(int number)
{
    FamilyState state;
    ChildProfile child;
    child.id = QStringLiteral("1");
    child.name = QString::number(number);
    state.profiles.append(child);
    for (int i = 0; i < 40; ++i) {
        AdultProfile adult;
        adult.id = QString::number(100 + i);
        adult.name = QStringLiteral("Adult %1 of write %2").arg(i).arg(number);
        state.profiles.append(adult);
    }
    return state;
}

QCoro::Task<> writeForever(QString documents, QString preferencesFile, QString round)
{
    const auto now = [] { return QDateTime::currentDateTime(); };
    AppDatabase database([documents] { return documents; });
    SrsService srs(database, now);
    RewardService rewards(database, now, seededRandom(round.toULongLong()));
    CustomThemeService themes(database, now);
    co_await srs.load();
    co_await rewards.load();
    co_await themes.load();
    const FamilyStore store(std::make_shared<Preferences>(preferencesFile));
    int familyNumber = store.read().children().value(0).name.toInt();
    const QString profile = QStringLiteral("1");
    const QString theme =
        co_await themes.createTheme(profile, QStringLiteral("🏠"), QStringLiteral("Casa ") + round);
    report(QStringLiteral("ready"));
    for (int i = 0;; ++i) {
        const QString item = QStringLiteral("r%1_%2").arg(round).arg(i);
        co_await srs.recordAnswer(profile, item, QStringLiteral("en"), i % 3 != 0);
        report(QStringLiteral("answer ") + item);
        co_await rewards.grantStars(profile, 1, {item});
        report(QStringLiteral("stars %1").arg(rewards.stars(profile)));
        co_await rewards.addSticker(profile, QStringLiteral("s_") + item);
        report(QStringLiteral("sticker s_") + item);
        if (i % 3 == 0) {
            if (const auto photoItem = co_await themes.addPhoto(theme, photo(i))) {
                report(QStringLiteral("photo ") + *photoItem);
                co_await themes.setItemVoice(*photoItem, wavFromPcm16(QByteArray(4000, '\x11')));
                report(QStringLiteral("voice ") + *photoItem);
            }
        }
        store.write(family(++familyNumber));
        report(QStringLiteral("family %1").arg(familyNumber));
    }
}

void restoreForever(const QString& documents, const QString& preferencesFile,
                    const QStringList& copies)
{
    AppDatabase database([documents] { return documents; });
    Preferences preferences(preferencesFile);
    report(QStringLiteral("ready"));
    for (int i = 0;; ++i) {
        try {
            FamilyCopy::restore(copies.at(i % 2), database, preferences, {});
        } catch (const std::exception& error) {
            // Said on stderr for the test's failure message, instead of an abort.
            std::fprintf(stderr, "restore %d failed: %s\n", i, error.what());
            ::_exit(4);
        }
        report(QStringLiteral("restored %1").arg(i));
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 6) {
        restoreForever(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]),
                       {QString::fromLocal8Bit(argv[4]), QString::fromLocal8Bit(argv[5])});
        return 0;
    }
    if (argc != 4)
        return 2;
    QCoro::waitFor(writeForever(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]),
                                QString::fromLocal8Bit(argv[3])));
    return 0;
}
