#include "AppFlow.h"

#include "db/AppDatabase.h"
#include "features/Catalog.h"
#include "support/Profiles.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QRegularExpression>
#include <QTest>

namespace lunaroo::e2e {

namespace {

QMutex errorsLock;
QStringList errors;
QtMessageHandler previous = nullptr;

bool isQmlError(const QString& message)
{
    static const QRegularExpression pattern(
        QStringLiteral("(TypeError|ReferenceError|SyntaxError|RangeError|Binding loop detected|"
                       "Unable to assign|Cannot assign|is not a function|Cannot read property)"));
    return pattern.match(message).hasMatch();
}

void collect(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtDebugMsg && type != QtInfoMsg && isQmlError(message)) {
        QMutexLocker lock(&errorsLock);
        errors.append(message);
    }
    if (previous)
        previous(type, context, message);
}

} // namespace

QStringList takeQmlErrors()
{
    QMutexLocker lock(&errorsLock);
    return std::exchange(errors, {});
}

void AppFlow::init()
{
    // In front of Qt Test's own handler, which is installed when the tests start.
    takeQmlErrors();
    previous = qInstallMessageHandler(collect);
    harness = std::make_unique<Harness>(engines_);
}

void AppFlow::cleanup()
{
    const QString test = QString::fromLatin1(metaObject()->className()) + u'-' +
                         QString::fromLatin1(QTest::currentTestFunction());
    if (QTest::currentTestFailed() && harness)
        qWarning() << "screenshot:" << harness->screenshot(test);
    harness.reset();
    qInstallMessageHandler(previous);
    const QStringList qml = takeQmlErrors();
    if (!qml.isEmpty())
        QFAIL(qPrintable(QStringLiteral("QML reported errors:\n") + qml.join(u'\n')));
}

void AppFlow::givenAdaWithStars(int stars)
{
    FamilyStore(harness->overrides().sharedPreferences).write(FamilyState{{test::ada()}, {}, {}});
    AppDatabase db([path = documents()] { return path; });
    db.rewardRows().upsert(RewardRow{test::ada().id, stars, 0});
    db.close();
}

bool AppFlow::openParentsArea()
{
    return harness->waitForItem(QStringLiteral("parentsButton")) && harness->settle() &&
           harness->click(QStringLiteral("parentsButton")) && harness->holdGate() &&
           harness->click(e2e::Harness::gateOption(harness->gateAnswer())) &&
           harness->waitForItem(QStringLiteral("parentsPage")) && harness->settle();
}

bool AppFlow::playFromHome(const QString& tile, int size, const QString& gamePage,
                           const QString& option)
{
    const QString sizeChip = QStringLiteral("sizeChip_%1").arg(size);
    return harness->start() &&
           harness->waitFor(
               [&] { return harness->registry().contentState() == Registry::LoadState::data; },
               30000) &&
           harness->waitForItem(QStringLiteral("homePage")) &&
           harness->click(QStringLiteral("tile_games")) &&
           harness->waitForItem(QStringLiteral("gamesMenuPage")) &&
           harness->click(QStringLiteral("tile_") + tile) && harness->waitForItem(sizeChip) &&
           harness->click(sizeChip) &&
           (option.isEmpty() || harness->click(QStringLiteral("optionChip_") + option)) &&
           harness->scrollToEnd(QStringLiteral("setupList")) &&
           harness->click(QStringLiteral("startButton")) && harness->waitForItem(gamePage);
}

namespace {
// "features/games/memory/MemoryGamePage.qml" is shown by the item "memoryGamePage".
QString pageObjectName(const char* page)
{
    QString name = QString::fromLatin1(page).section(u'/', -1).section(u'.', 0, 0);
    name[0] = name[0].toLower();
    return name;
}
} // namespace

QString AppFlow::visitEveryScreen(const QString& themeId, const QString& songId, int pauseMs,
                                  const std::function<bool()>& check)
{
    Router& router = harness->registry().router();
    for (const Route& route : router.routes().routes()) {
        QString location = route.path;
        location.replace(QStringLiteral(":themeId"), themeId)
            .replace(QStringLiteral(":songId"), songId);
        router.go(QStringLiteral("/"));
        if (!route.parent.isEmpty())
            router.push(route.parent);
        router.push(location);
        if (!harness->waitForLocation(router.redirect(location)) || !harness->settle())
            return location;
        QTest::qWait(pauseMs);
        if (!check())
            return location;
    }
    for (const catalog::Activity& activity : catalog::activities) {
        if (!activity.gamePage)
            continue;
        const QString location = QString::fromLatin1(activity.route);
        router.go(QStringLiteral("/"));
        router.push(location);
        if (!harness->waitForLocation(location) || !harness->settle() ||
            !harness->scrollToEnd(QStringLiteral("setupList")) ||
            !harness->click(QStringLiteral("startButton")) ||
            !harness->waitForItem(pageObjectName(activity.gamePage)))
            return location;
        QTest::qWait(pauseMs);
        if (!check())
            return QString::fromLatin1(activity.gamePage);
    }
    router.go(QStringLiteral("/"));
    return {};
}

FakeTtsEngine& AppFlow::tts() const
{
    return *std::static_pointer_cast<FakeTtsEngine>(harness->overrides().ttsEngine);
}

FakeAudioEngine& AppFlow::audio() const
{
    return *std::static_pointer_cast<FakeAudioEngine>(harness->overrides().audioEngine);
}

QString AppFlow::documents() const
{
    return QDir(harness->dataPath()).filePath(QStringLiteral("Documents"));
}

bool useOpenAlDriver(const QString& folder, const QByteArray& driver, const QByteArray& section)
{
    const QString conf = QDir(folder).filePath(QStringLiteral("alsoft.conf"));
    QFile file(conf);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write("[general]\ndrivers = " + driver + "\n" + section) < 0 || !file.flush())
        return false;
    qputenv("ALSOFT_CONF", QFile::encodeName(conf));
    qputenv("ALSOFT_DRIVERS", driver);
    return true;
}

} // namespace lunaroo::e2e
