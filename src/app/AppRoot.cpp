#include "AppRoot.h"

#include "AppRoutes.h"
#include "DesktopPhotoSource.h"
#include "WindowPlacement.h"
#include "app/theme/Theme.h"
#include "audio/BoundedWait.h"
#include "common/Detached.h"
#include "common/Log.h"
#include "ui/AccessibleScreen.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLocale>
#include <QLoggingCategory>
#include <QQuickWindow>
#include <QTimer>

Q_LOGGING_CATEGORY(lcStartup, "lunaroo.startup", QtWarningMsg)

namespace lunaroo {

namespace {
// Long enough for a render thread to finish the round a hide woke it for.
constexpr int kRenderSettleMs = 50;

// A notice shipped with the app followed by the full licence text the system keeps, when it
// keeps one (Debian's base system has them all under /usr/share/common-licenses).
LicenseRegistry::TextReader noticeWithSystemText(const QString& asset, const QString& systemFile)
{
    return [notice = LicenseRegistry::assetReader(asset), systemFile] {
        QString text = notice();
        QFile file(systemFile);
        if (file.open(QIODevice::ReadOnly))
            text += QStringLiteral("\n\n") + QString::fromUtf8(file.readAll());
        return text;
    };
}

void registerLicenses(LicenseRegistry& licenses)
{
    const auto asset = [](const char* path) {
        return LicenseRegistry::assetReader(QString::fromLatin1(path));
    };
    licenses.add(QStringLiteral("Fluent Emoji"), asset("assets/licenses/fluent-emoji-LICENSE.txt"));
    licenses.add(QStringLiteral("Baloo 2"), asset("assets/fonts/OFL.txt"));
    licenses.add(QStringLiteral("Qt"),
                 noticeWithSystemText(QStringLiteral("assets/licenses/qt-NOTICE.txt"),
                                      QStringLiteral("/usr/share/common-licenses/LGPL-3")));
    licenses.add(QStringLiteral("OpenAL Soft"),
                 noticeWithSystemText(QStringLiteral("assets/licenses/openal-soft-NOTICE.txt"),
                                      QStringLiteral("/usr/share/common-licenses/LGPL-2")));
    licenses.add(QStringLiteral("QCoro"), asset("assets/licenses/qcoro-LICENSE.txt"));
    licenses.add(QStringLiteral("JSON for Modern C++"),
                 asset("assets/licenses/nlohmann-json-LICENSE.txt"));
}

// Qt's threaded software render loop waits without a bound for a window's render thread to end
// when the window is destroyed, and the thread misses that request when it comes in the one
// round the thread stays awake after a hide (the hide wakes it): it then sleeps for ever and so
// does the exit. Hidden first and given a moment, every render thread is asleep when its window
// goes, and ends.
void quietRenderThreads()
{
    bool hidden = false;
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (qobject_cast<QQuickWindow*>(window) && window->isVisible()) {
            window->hide();
            hidden = true;
        }
    }
    if (!hidden)
        return;
    QEventLoop settle;
    QTimer::singleShot(kRenderSettleMs, &settle, &QEventLoop::quit);
    settle.exec();
}
} // namespace

AppRoot::AppRoot(RegistryOverrides overrides) : overrides_(std::move(overrides))
{
    sinceStart_.start();
    AccessibleScreen::installAccessibility();
    overrides_.routes = appRoutes();
    if (!overrides_.photoSource)
        overrides_.photoSource = std::make_shared<DesktopPhotoSource>([this] { return window(); });
}

AppRoot::~AppRoot()
{
    // The day's play is written first: nothing below may hang before it is.
    if (registry_)
        registry_->writeDayBeforeClose();
    // The window goes before the services it shows.
    quietRenderThreads();
    engine_.reset();
    // With their screens gone, tasks still asleep (a jingle's next note, a pause between song
    // notes) end at their next wake-up: a short wait lets them, instead of leaving their frames
    // behind. The services stay until then, as those tasks may still use them. Waits on the
    // speech server end at once, so that none wakes after the services went.
    {
        const BoundedWaitsClosed closing;
        drainDetached(drainBound_);
    }
    facade_.reset();
    registry_.reset();
}

QString AppRoot::loadFonts()
{
    QString family;
    const QDir fonts(QStringLiteral(":/assets/fonts"));
    for (const auto& file : fonts.entryList({QStringLiteral("*.ttf")}, QDir::Files, QDir::Name)) {
        const int id = QFontDatabase::addApplicationFont(fonts.filePath(file));
        const auto families = QFontDatabase::applicationFontFamilies(id);
        if (id < 0 || families.isEmpty())
            qWarning().noquote() << QStringLiteral("Font: %1 non caricato").arg(file);
        else if (family.isEmpty())
            family = families.first();
    }
    return family;
}

QCoro::Task<> AppRoot::start()
{
    // 1. Toolkit services: fonts and the interface language.
    if (const QString family = loadFonts(); !family.isEmpty()) {
        Theme::setFontFamily(family);
        QFont font(family);
        font.setPixelSize(18);
        QGuiApplication::setFont(font);
    }
    localization_.install(*QCoreApplication::instance(),
                          Localization::choose(QLocale::system().uiLanguages()));

    // 2. The licences of the artwork, the font and the libraries, read only when the licences
    // page asks.
    registerLicenses(licenses_);

    // 3-4. The preferences store and the registry on it.
    if (!overrides_.sharedPreferences)
        overrides_.sharedPreferences = Preferences::openUserStore();
    registry_ = std::make_unique<Registry>(overrides_);
    registry_->finishInterruptedRestore();

    // 5. The persistent services; a damaged file is set aside for a fresh one, and any other
    // failure leaves them empty and the app usable.
    try {
        bool damaged = false;
        try {
            co_await registry_->loadPersistentServices();
        } catch (const DbError&) {
            damaged = registry_->setAsideDamagedDatabase();
            if (!damaged)
                throw;
        }
        if (damaged)
            co_await registry_->loadPersistentServices();
    } catch (const std::exception& e) {
        qWarning().noquote() << QStringLiteral("Database locale non disponibile: %1")
                                    .arg(QString::fromUtf8(e.what()))
                             << '\n'
                             << shortStackTrace();
    }

    // 6. Settings (the stored value or the defaults).
    const AppSettings settings = registry_->settings();

    // 7-9. The stored volumes, then the audio engine. The engine opens its device on a worker
    // and a missing device only leaves the app silent; the speech engine starts on first use.
    registry_->audioService().setEffectsVolume(settings.effectsVolume);
    registry_->speechService().setVolume(settings.voiceVolume);
    co_await registry_->audioService().init();

    // 10. The root of the interface; watching the content starts its load.
    if (beforeWindow_)
        beforeWindow_();
    facade_ = std::make_unique<AppFacade>(*registry_, licenses_, localization_.language());
    engine_ = std::make_unique<QQmlApplicationEngine>();
    engine_->addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine_->load(QUrl(rootUrl()));
    if (auto* shown = window()) {
        placement_ = std::make_unique<WindowPlacement>(shown, overrides_.sharedPreferences);
        placement_->restore();
        QObject::connect(
            shown, &QQuickWindow::frameSwapped, shown,
            [this] {
                qCInfo(lcStartup).noquote() << QStringLiteral("primo frame dopo %1 ms (epoch %2)")
                                                   .arg(sinceStart_.elapsed())
                                                   .arg(QDateTime::currentMSecsSinceEpoch());
                // The speech server starts and lists its voices now, on the engine's thread,
                // rather than at the first word a child waits for.
                if (registry_)
                    startDetached(registry_->speechService().warm(
                                      {localeCode(registry_->settings().targetLanguage),
                                       QStringLiteral("it-IT")}),
                                  "Voce: avvio anticipato non riuscito");
                if (registry_)
                    startDetached(registry_->takeDailyCopy(), "Copia automatica");
                if (registry_)
                    startPlayHistory();
            },
            Qt::SingleShotConnection);
    } else {
        qWarning().noquote() << QStringLiteral("LunarooApp: finestra non creata");
    }
    registry_->contentState();
}

void AppRoot::startPlayHistory()
{
    PlayRecorder& recorder = registry_->playRecorder();
    recorder.start();
    SessionTimer& timer = registry_->sessionTimer();
    // Time's up ends the play: its day is written then, once.
    QObject::connect(&timer, &SessionTimer::changed, &recorder,
                     [&timer, &recorder, wasOver = false]() mutable {
                         const bool over = timer.isOver();
                         if (over && !wasOver)
                             recorder.flush();
                         wasOver = over;
                     });
}

bool AppRoot::raiseWindow()
{
    QQuickWindow* shown = window();
    if (!shown)
        return false;
    if (shown->windowStates() & Qt::WindowMinimized)
        shown->setWindowStates(shown->windowStates() & ~Qt::WindowMinimized);
    shown->show();
    shown->raise();
    shown->requestActivate();
    return true;
}

void AppRoot::saveBeforeAbruptEnd()
{
    if (placement_)
        placement_->saveIfPending();
    if (registry_) {
        registry_->writeDayBeforeClose();
        registry_->closeDatabase();
    }
}

QQuickWindow* AppRoot::window() const
{
    if (!engine_ || engine_->rootObjects().isEmpty())
        return nullptr;
    return qobject_cast<QQuickWindow*>(engine_->rootObjects().first());
}

} // namespace lunaroo
