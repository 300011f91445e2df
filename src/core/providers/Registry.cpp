#include "Registry.h"

#include "audio/OpenAlEngine.h"
#include "audio/QtMicrophone.h"
#include "audio/QtTtsEngine.h"
#include "common/Detached.h"

#include <QDebug>
#include <QPointer>
#include <QStandardPaths>
#include <stdexcept>

namespace lunaroo {

namespace {
// Stands in where no picker was set (a test that never picks a photo).
class NoPhotoSource : public PhotoSource {
public:
    QCoro::Task<PhotoPick> pick(PhotoOrigin) override
    {
        qWarning().noquote() << QStringLiteral("PhotoSource: nessun selettore di foto");
        co_return PhotoPick::cancelled();
    }
};
} // namespace

Registry::Registry(RegistryOverrides overrides, QObject* parent)
    : QObject(parent), overrides_(std::move(overrides))
{
    connectPerChildEntries();
    steady_.start();
    if (overrides_.sharedPreferences)
        overrides_.sharedPreferences->setWriteRefusedHook(writeRefusedHook());
}

std::function<void(const QString&)> Registry::writeRefusedHook()
{
    // Told later, from the event loop: the refusal comes from deep inside a write, and whoever
    // shows it should not run there.
    return [self = QPointer<Registry>(this)](const QString&) {
        if (self)
            QMetaObject::invokeMethod(
                self,
                [self] {
                    if (self)
                        Q_EMIT self->writeRefused();
                },
                Qt::QueuedConnection);
    };
}

Registry::~Registry()
{
    // Dependents first, the database last. The day's last write reads everything below.
    playRecorder_.reset();
    playHistory_.reset();
    sessionTimer_.reset();
    releasePerChildEntries();
    speechService_.reset();
    audioService_.reset();
    router_.reset();
    family_.reset();
    settings_.reset();
    contentRepository_.reset();
    appDatabase_.reset();
}

Preferences& Registry::sharedPreferences()
{
    return *sharedPreferencesHandle();
}

std::shared_ptr<Preferences> Registry::sharedPreferencesHandle()
{
    if (!overrides_.sharedPreferences)
        throw std::logic_error("sharedPreferencesProvider non inizializzato");
    return overrides_.sharedPreferences;
}

QDateTime Registry::now() const
{
    return overrides_.clock ? overrides_.clock() : QDateTime::currentDateTime();
}

std::function<QDateTime()> Registry::clock() const
{
    if (overrides_.clock)
        return overrides_.clock;
    return [] { return QDateTime::currentDateTime(); };
}

AppDatabase& Registry::appDatabase()
{
    return appDatabase_.get([this] {
        auto folder = overrides_.documentsFolder ? overrides_.documentsFolder : [] {
            return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        };
        auto* database = new AppDatabase(std::move(folder));
        database->setWriteRefusedHook(writeRefusedHook());
        return database;
    });
}

ContentRepository& Registry::contentRepository()
{
    return contentRepository_.get([this] {
        return new ContentRepository(overrides_.assets.value_or(AssetReader::resources()));
    });
}

Registry::LoadState Registry::contentState()
{
    if (contentState_ == LoadState::idle) {
        contentState_ = LoadState::loading;
        contentRepository();
        startDetached(runContentLoad(contentRepository_.handle()),
                      "ContentRepository: caricamento interrotto");
    }
    return contentState_;
}

QCoro::Task<> Registry::runContentLoad(std::shared_ptr<ContentRepository> repository)
{
    // The repository stays alive through the load even if the registry goes away.
    QPointer<Registry> self(this);
    QString error;
    try {
        co_await repository->load();
    } catch (const std::exception& e) {
        error = QString::fromUtf8(e.what());
    }
    if (!self)
        co_return;
    if (error.isEmpty()) {
        contentState_ = LoadState::data;
    } else {
        contentState_ = LoadState::error;
        contentError_ = error;
        qWarning().noquote()
            << QStringLiteral("ContentRepository: caricamento fallito (%1)").arg(error);
    }
    Q_EMIT contentStateChanged();
    Q_EMIT loadedContentChanged();
}

const ContentRepository& Registry::loadedContent()
{
    if (contentState() == LoadState::data)
        return contentRepository();
    if (const auto* repository = contentRepository_.peek(); repository && repository->isLoaded())
        return *repository;
    return ContentRepository::empty();
}

SettingsNotifier& Registry::settingsNotifier()
{
    return settings_.get([this] {
        auto* notifier = new SettingsNotifier(sharedPreferencesHandle());
        notifier->setVolumeSink([this](const AppSettings& s) { applyVolumes(s); });
        connect(notifier, &SettingsNotifier::changed, this, [this] { Q_EMIT settingsChanged(); });
        return notifier;
    });
}

void Registry::applyVolumes(const AppSettings& settings)
{
    audioService().setEffectsVolume(SettingsNotifier::clampVolume(settings.effectsVolume));
    speechService().setVolume(SettingsNotifier::clampVolume(settings.voiceVolume));
    // The parents' choice of voice travels with the volume: both are set before any word.
    QHash<QString, QString> voices;
    for (auto it = settings.systemVoices.cbegin(); it != settings.systemVoices.cend(); ++it)
        voices.insert(it.key(), it.value());
    speechService().setPreferredVoices(voices);
}

FamilyNotifier& Registry::familyNotifier()
{
    return family_.get([this] {
        auto* notifier = new FamilyNotifier(sharedPreferencesHandle());
        connect(notifier, &FamilyNotifier::changed, this, &Registry::onFamilyChanged);
        return notifier;
    });
}

void Registry::onFamilyChanged()
{
    // The active child and its per-child entries are current before anyone hears of the new
    // family, so a screen built in answer to it reads the right child.
    if (activeChildRead_) {
        auto next = family().activeChild();
        // Only a change of the active child's profile, by value, reaches the per-child entries.
        if (next != activeChild_) {
            activeChild_ = std::move(next);
            Q_EMIT activeChildChanged();
        }
    }
    Q_EMIT familyChanged();
}

const std::optional<ChildProfile>& Registry::activeChild()
{
    if (!activeChildRead_) {
        activeChild_ = family().activeChild();
        activeChildRead_ = true;
    }
    return activeChild_;
}

QString Registry::activeProfileId()
{
    const auto& child = activeChild();
    return child ? child->id : kAnonymousProfileId;
}

Router& Registry::router()
{
    return router_.get([this] {
        return new Router(overrides_.routes, [this] { return family().needsOnboarding(); });
    });
}

AudioService& Registry::audioService()
{
    return audioService_.get([this] {
        auto engine =
            overrides_.audioEngine ? overrides_.audioEngine : std::make_shared<OpenAlEngine>();
        return new AudioService(std::move(engine));
    });
}

SpeechService& Registry::speechService()
{
    return speechService_.get([this] {
        auto engine = overrides_.ttsEngine ? overrides_.ttsEngine : std::make_shared<QtTtsEngine>();
        VoicePlayer player = [self = QPointer<Registry>(this)](QString mediaId) {
            return playVoice(self, std::move(mediaId));
        };
        return new SpeechService(std::move(engine), std::move(player));
    });
}

// The voice player: looks the recording up at each call and plays it at its natural speed.
QCoro::Task<> Registry::playVoice(QPointer<Registry> registry, QString mediaId)
{
    std::optional<QByteArray> bytes;
    if (registry) {
        bytes = registry->overrides_.voiceMedia ? registry->overrides_.voiceMedia(mediaId)
                                                : registry->customThemeService().media(mediaId);
    }
    if (!registry || !bytes || bytes->isEmpty())
        throw std::runtime_error(
            QStringLiteral("registrazione %1 non trovata").arg(mediaId).toStdString());
    co_await registry->audioService().playRecordingOrFail(*bytes, 1.0);
}

std::unique_ptr<VoiceRecorder> Registry::makeVoiceRecorder()
{
    auto microphone =
        overrides_.microphone ? overrides_.microphone() : std::make_unique<QtMicrophone>();
    return std::make_unique<VoiceRecorder>(std::move(microphone));
}

std::shared_ptr<PhotoSource> Registry::photoSource()
{
    if (!overrides_.photoSource)
        overrides_.photoSource = std::make_shared<NoPhotoSource>();
    return overrides_.photoSource;
}

QCoro::Task<> Registry::loadPersistentServices()
{
    // Word progress, rewards, looks and custom themes, in that order; the first query opens,
    // creates or upgrades the database file, and the first failure skips the rest.
    co_await srsService().load();
    co_await rewardService().load();
    co_await lookService().load();
    co_await customThemeService().load();
}

} // namespace lunaroo
