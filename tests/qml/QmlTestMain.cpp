// Qt Quick Test runner for the shared views, with the app's QML module linked in and an App
// singleton over a registry with temporary storage.
#include "app/AppFacade.h"
#include "common/LicenseRegistry.h"
#include "preferences/Preferences.h"
#include "providers/Registry.h"

#include <QBuffer>
#include <QColor>
#include <QDateTime>
#include <QImage>
#include <QObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>
#include <memory>

Q_IMPORT_QML_PLUGIN(LunarooPlugin)

// The clocks the tests move: the wall clock and the steady one of press-and-hold.
struct TestClocks {
    QDateTime now = QDateTime(QDate(2024, 3, 4), QTime(17, 0), Qt::LocalTime);
    qint64 steadyMs = 0;
};

// What a test may change in the app: `testApp.setReduceMotion(true)`.
class TestApp : public QObject {
    Q_OBJECT
public:
    TestApp(lunaroo::Registry& registry, TestClocks& clocks) : registry_(registry), clocks_(clocks)
    {}
    Q_INVOKABLE void setReduceMotion(bool reduce)
    {
        registry_.settingsNotifier().setReduceMotion(reduce);
    }
    // A limit below 1 removes it.
    Q_INVOKABLE void setSessionMinutes(int minutes)
    {
        registry_.settingsNotifier().setSessionMinutes(minutes > 0 ? std::optional(minutes)
                                                                   : std::nullopt);
    }
    // Moves the wall clock and runs the play-time check, as the 30-second tick does.
    Q_INVOKABLE void playFor(int seconds)
    {
        clocks_.now = clocks_.now.addSecs(seconds);
        registry_.sessionTimer().tick();
    }
    Q_INVOKABLE void advanceSteadyClock(int ms) { clocks_.steadyMs += ms; }

    // The family: profiles in the order added; clearFamily empties it.
    Q_INVOKABLE void addChild(const QString& id, const QString& name)
    {
        lunaroo::ChildProfile child;
        child.id = id;
        child.name = name;
        registry_.familyNotifier().upsert(child);
    }
    Q_INVOKABLE void addAdult(const QString& id, const QString& name, bool inSession)
    {
        lunaroo::AdultProfile adult;
        adult.id = id;
        adult.name = name;
        registry_.familyNotifier().upsert(adult);
        if (inSession)
            registry_.familyNotifier().toggleSessionAdult(id);
    }
    Q_INVOKABLE void clearFamily() { registry_.familyNotifier().persist({}); }

    // Custom photos: a plain square of that colour stored under the id; the revision bump is
    // what the custom theme editor does after each save.
    Q_INVOKABLE void putPhoto(const QString& mediaId, const QColor& colour)
    {
        QImage image(64, 64, QImage::Format_RGB32);
        image.fill(colour);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPEG");
        // Completes at once: the service writes synchronously.
        registry_.customThemeService().putMedia(mediaId, bytes);
    }
    Q_INVOKABLE void deletePhoto(const QString& mediaId)
    {
        registry_.customThemeService().deleteMedia(mediaId);
    }
    Q_INVOKABLE void bumpCustomThemeRevision()
    {
        registry_.setCustomThemeRevision(registry_.customThemeRevision() + 1);
    }

private:
    lunaroo::Registry& registry_;
    TestClocks& clocks_;
};

class Setup : public QObject {
    Q_OBJECT
public Q_SLOTS:
    void applicationAvailable()
    {
        lunaroo::RegistryOverrides overrides;
        overrides.sharedPreferences =
            std::make_shared<lunaroo::Preferences>(folder_.filePath(QStringLiteral("prefs.ini")));
        const QString documents = folder_.path();
        overrides.documentsFolder = [documents] { return documents; };
        overrides.clock = [this] { return clocks_.now; };
        overrides.steadyClock = [this] { return clocks_.steadyMs; };
        registry_ = std::make_unique<lunaroo::Registry>(overrides);
        facade_ = std::make_unique<lunaroo::AppFacade>(*registry_, licenses_, QStringLiteral("en"));
        testApp_ = std::make_unique<TestApp>(*registry_, clocks_);
    }

    void qmlEngineAvailable(QQmlEngine* engine)
    {
        // The module lives in the resources; Qt 6.4 does not search there by default.
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        engine->rootContext()->setContextProperty(QStringLiteral("testApp"), testApp_.get());
    }

    void cleanupTestCase()
    {
        testApp_.reset();
        facade_.reset();
        registry_.reset();
    }

private:
    QTemporaryDir folder_;
    TestClocks clocks_;
    lunaroo::LicenseRegistry licenses_;
    std::unique_ptr<lunaroo::Registry> registry_;
    std::unique_ptr<lunaroo::AppFacade> facade_;
    std::unique_ptr<TestApp> testApp_;
};

QUICK_TEST_MAIN_WITH_SETUP(lunaroo_views, Setup)

#include "QmlTestMain.moc"
