// The service registry: owns every long-lived service and state holder, creates each on
// first read, rebuilds per-child values when the active child changes, and runs release
// hooks when a value is discarded and when the registry is destroyed.
//
// Adding an entry: a slot member with its release hook, an accessor that creates the value
// through the slot, and, for a value that watches others, a reset of the slot in the
// handler of the watched entry's change (see onFamilyChanged).
#pragma once

#include "audio/AudioEngine.h"
#include "audio/AudioService.h"
#include "audio/Microphone.h"
#include "audio/SpeechService.h"
#include "audio/TtsEngine.h"
#include "audio/VoiceRecorder.h"
#include "common/RandomSource.h"
#include "content/AssetReader.h"
#include "content/ContentRepository.h"
#include "custom_themes/CustomThemeService.h"
#include "custom_themes/GameContent.h"
#include "custom_themes/PhotoSource.h"
#include "customization/LookNotifier.h"
#include "customization/LookService.h"
#include "db/AppDatabase.h"
#include "family/FamilyCopy.h"
#include "family/FamilyData.h"
#include "family/FamilyNotifier.h"
#include "history/PlayHistory.h"
#include "learning/CurriculumService.h"
#include "learning/LanguageSession.h"
#include "learning/SrsService.h"
#include "navigation/Router.h"
#include "preferences/Preferences.h"
#include "providers/EntrySlot.h"
#include "rewards/GameRewards.h"
#include "rewards/RewardService.h"
#include "session/ParentalGateState.h"
#include "session/SessionTimer.h"
#include "settings/SettingsNotifier.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <functional>
#include <optional>

namespace lunaroo {

struct RegistryOverrides {
    // Start-up's one override: the opened preferences store.
    std::shared_ptr<Preferences> sharedPreferences;
    // The app's screens; the router matches paths against them (default: none).
    RouteTable routes = {};
    // For tests: the folder that holds the database (default: the user's documents folder).
    std::function<QString()> documentsFolder;
    // For tests: where the automatic copies of the family's data go (default: the app's data
    // folder, "copies").
    std::function<QString()> copiesFolder;
    // For tests: the wall clock (default: current local time).
    std::function<QDateTime()> clock;
    // For tests: where content files are read from (default: the compiled-in assets).
    std::optional<AssetReader> assets;
    // For tests and the end-to-end run: the platform engines (default: OpenAL Soft, Qt
    // TextToSpeech, QAudioSource); the fakes keep them silent.
    std::shared_ptr<AudioEngine> audioEngine = {};
    std::shared_ptr<TtsEngine> ttsEngine = {};
    std::function<std::unique_ptr<Microphone>()> microphone = {};
    // The theme editor's photo picker. The desktop one needs the window, so the app root sets
    // it at start-up; tests set a fake.
    std::shared_ptr<PhotoSource> photoSource = {};
    // For tests: the bytes of a recorded voice by media id, looked up at each use (default:
    // the custom theme service's media).
    std::function<std::optional<QByteArray>(const QString& mediaId)> voiceMedia = {};
    // For tests: the random source of sticker draws (default: an unpredictable seed).
    RandomSource random = {};
    // For tests: monotonic milliseconds for press-and-hold timing (default: a steady clock).
    std::function<qint64()> steadyClock = {};
};

class Registry : public QObject {
    Q_OBJECT
public:
    enum class LoadState { idle, loading, data, error };

    explicit Registry(RegistryOverrides overrides = {}, QObject* parent = nullptr);
    ~Registry() override;

    // sharedPreferencesProvider: throws std::logic_error without the start-up override.
    Preferences& sharedPreferences();
    std::shared_ptr<Preferences> sharedPreferencesHandle();

    // appDatabaseProvider
    AppDatabase& appDatabase();

    // contentRepositoryProvider: the instance that gets loaded.
    ContentRepository& contentRepository();
    // contentProvider: reading it starts the load in the background.
    LoadState contentState();
    QString contentError() const { return contentError_; }
    // loadedContentProvider: never waits; the empty repository until content is there.
    const ContentRepository& loadedContent();

    // settingsProvider
    SettingsNotifier& settingsNotifier();
    const AppSettings& settings() { return settingsNotifier().state(); }

    // familyProvider
    FamilyNotifier& familyNotifier();
    const FamilyState& family() { return familyNotifier().state(); }

    // activeChildProvider
    const std::optional<ChildProfile>& activeChild();
    // The active child's id, or "anonimo" when the family has no child.
    QString activeProfileId();

    // routerProvider
    Router& router();

    // audioServiceProvider
    AudioService& audioService();
    // speechServiceProvider, with the voice player
    SpeechService& speechService();
    // A new recorder on the platform microphone; the screen that asks owns and disposes it.
    std::unique_ptr<VoiceRecorder> makeVoiceRecorder();
    // The photo picker; without one set, every pick is logged and comes back cancelled. A
    // caller that awaits a pick keeps the handle.
    std::shared_ptr<PhotoSource> photoSource();
    // ---- Learning, rewards, looks and custom themes ----
    // Services that exist once per run; each watches appDatabaseProvider only:
    // srsServiceProvider, curriculumServiceProvider, rewardServiceProvider, lookServiceProvider,
    // customThemeServiceProvider.
    SrsService& srsService();
    CurriculumService& curriculumService();
    RewardService& rewardService();
    LookService& lookService();
    CustomThemeService& customThemeService();
    // lookProvider: the notifier of the active child's look, rebuilt with the active child.
    LookNotifier& lookNotifier();
    const Customization& look() { return lookNotifier().state(); }
    // customThemeRevisionProvider: the editor adds 1 after every change it saves.
    int customThemeRevision() const { return customThemeRevision_; }
    void setCustomThemeRevision(int revision);
    // gameContentProvider, languageSessionProvider, gameRewardsProvider: rebuilt when the
    // active child changes (the session also on every settings change, the game content also
    // when the content finishes loading). A caller that awaits keeps the handle, so a rebuild
    // meanwhile does not pull the object away.
    std::shared_ptr<GameContent> gameContentHandle();
    std::shared_ptr<LanguageSession> languageSessionHandle();
    std::shared_ptr<GameRewards> gameRewardsHandle();
    GameContent& gameContent() { return *gameContentHandle(); }
    LanguageSession& languageSession() { return *languageSessionHandle(); }
    GameRewards& gameRewards() { return *gameRewardsHandle(); }
    // The voice player handed to the speech service: plays the recording with that media id at
    // its natural speed; throws "registrazione {id} non trovata" when there are no bytes.
    static QCoro::Task<> playVoice(QPointer<Registry> registry, QString mediaId);

    QDateTime now() const;
    // The wall clock as a value: services keep it, and may outlive the registry inside a task
    // that is still finishing.
    std::function<QDateTime()> clock() const;
    // The draws of games and rewards: the test's seeded source, else an unpredictable one.
    RandomSource random() const;

    // ---- Play-time limit and parental gate ----
    // sessionTimerProvider: made on the first read (when the first screen is shown) and kept
    // for the whole run; its release hook cancels the tick.
    SessionTimer& sessionTimer();
    // Monotonic milliseconds for press-and-hold timings.
    qint64 steadyMs() const;
    // The state of one opening of the parental gate, with a fresh unpredictable draw.
    std::unique_ptr<ParentalGateState> makeParentalGateState();

    // ---- Play history ----
    // playHistoryProvider: the children's days, on the database.
    PlayHistory& playHistory();
    // The writer of the active child's day; counts once started (after the first frame), and
    // writes a last time when the registry goes.
    PlayRecorder& playRecorder();
    // What the active child's history row holds right now, for `profileId`.
    DayFigures dayFigures(const QString& profileId);
    // The day's last write, ahead of the close (the recorder writes nothing after it).
    void writeDayBeforeClose();
    // Closes the database connection if one was opened; the next query opens it again.
    void closeDatabase();

    // ---- The family's data ----
    // Removes the profile with everything stored under it, then has the services that keep
    // rows in memory read them again. Throws DbError or PreferencesError (nothing removed when
    // the database refuses).
    QCoro::Task<> removeProfile(QString profileId);
    ProfileFootprint profileFootprint(const QString& profileId);
    // A copy of the whole family in `file`, written off the interface thread. Throws CopyError.
    QCoro::Task<CopyHeader> saveFamilyCopy(QString file);
    // Keeps the data it replaces as an automatic copy, restores `file`, and has every service
    // and screen read the restored data. Throws CopyError with nothing changed. The database
    // file set aside (setAsideDatabase) is restored too, with the preferences of now.
    QCoro::Task<CopyHeader> restoreFamilyCopy(QString file);
    // The header of a copy after its whole check, read off the interface thread (the database
    // file set aside is checked as one). Throws CopyError.
    QCoro::Task<CopyHeader> inspectFamilyCopy(QString file);
    // Without a window (the command line): a copy of the family, and an automatic copy of what
    // a restore is about to replace. Both throw CopyError.
    CopyHeader saveFamilyCopyNow(const QString& file);
    CopyHeader keepAutomaticCopyNow();
    // What a restore is about to replace, kept apart from the daily copies (the newest
    // `copiesKeptBeforeRestore`); `restoring` is never trimmed.
    CopyHeader keepCopyBeforeRestoreNow(const QString& restoring);
    // Why the app must not write a file of its own at `file` (the database, its journal, the
    // preferences, the copies' folder; links followed), or empty when it may.
    QString refusedOutput(const QString& file) const;
    // True when the two paths name one file, links followed (either may not exist yet).
    static bool sameFile(const QString& a, const QString& b);
    // The database file, whether or not it exists yet.
    QString databaseFile() const;
    // Today's automatic copy unless one was taken today; the newest 7 are kept. Logs a failure.
    QCoro::Task<> takeDailyCopy();
    QString automaticCopiesFolder() const;
    // The user's documents folder (the database's), where reports are saved.
    QString documentsFolder() const { return databaseFolder(); }
    // The automatic copies, the daily ones and those kept before a restore, newest first.
    QStringList automaticCopies() const;
    static constexpr int automaticCopiesKept = 7;
    static constexpr int copiesKeptBeforeRestore = 3;
    // True for a copy kept before a restore, false for a daily one.
    static bool keptBeforeRestore(const QString& copy);
    // A database file SQLite cannot read is never deleted: it is renamed beside itself
    // ("lunaroo-damaged-{date}.sqlite") and the next read starts a fresh one. True when it was.
    // Only a file SQLite calls corrupt is; one another program holds (still, after SQLite's own
    // wait) is held instead: neither read nor written in this run (databaseHeld).
    bool setAsideDamagedDatabase();
    bool databaseHeld();
    // The damaged file set aside and not yet dealt with (in this run or an earlier one), or
    // empty. Until a copy is restored or the parent keeps the fresh start, no automatic copy is
    // taken: seven days of the fresh start would push out the family's last good copies.
    QString setAsideDatabase();
    // The damaged file is dealt with (a copy restored, or the parent keeps the fresh start): it
    // stays where it is, the banner goes and the automatic copies resume.
    void forgetSetAsideDatabase();
    static constexpr const char* setAsideKey = "damaged_database_set_aside";
    // Finishes or drops a restore that a crash cut off; run before anything reads the data.
    void finishInterruptedRestore();
    // Keys of the preferences that belong to this computer, never copied over.
    static QStringList machinePreferenceKeys();
    // The preferences a copy holds: the family's own, not this machine's.
    QList<QPair<QString, QString>> familyPreferences();

    // Start-up step 5: the persistent services' loads in their fixed order. Throws on the
    // first failure; the caller logs it and goes on.
    QCoro::Task<> loadPersistentServices();

Q_SIGNALS:
    void contentStateChanged();
    void loadedContentChanged();
    void settingsChanged();
    void familyChanged();
    void activeChildChanged();
    void lookChanged();
    void customThemeRevisionChanged();
    void gameContentChanged();
    void languageSessionChanged();
    void gameRewardsChanged();
    // The active child's stars, seeds, stickers, badges or garden changed.
    void activeRewardsChanged();
    // The database or the preferences store refused a write (told once per refusal, queued).
    void writeRefused();

private:
    std::function<void(const QString&)> writeRefusedHook();
    QString databaseFolder() const;
    QString setAsideDatabase_;
    bool setAsideRead_ = false;
    QCoro::Task<CopyHeader> writeCopyOffThread(QString file);
    QString automaticCopyName(const QString& prefix) const;
    void pruneAutomaticCopies(const QString& spare = {}) const;
    // After a restore: every notifier and service reads its data again.
    QCoro::Task<> reloadFamilyData();
    QCoro::Task<> runContentLoad(std::shared_ptr<ContentRepository> repository);
    void onFamilyChanged();
    void applyVolumes(const AppSettings& settings);
    // Watch rules of the per-child entries.
    void connectPerChildEntries();
    void releasePerChildEntries();
    void onActiveChildChangedForPerChild();
    std::shared_ptr<const ContentRepository> loadedContentHandle();
    // LanguageSession's speech; the speech service fills it in.
    SessionSpeech sessionSpeech();

    RegistryOverrides overrides_;

    EntrySlot<AppDatabase> appDatabase_{[](AppDatabase& db) { db.close(); }};
    EntrySlot<ContentRepository> contentRepository_;
    EntrySlot<SettingsNotifier> settings_;
    EntrySlot<FamilyNotifier> family_;
    EntrySlot<Router> router_;
    EntrySlot<AudioService> audioService_{[](AudioService& audio) { audio.dispose(); }};
    EntrySlot<SpeechService> speechService_{[](SpeechService& speech) { speech.stop(); }};
    EntrySlot<SrsService> srsService_;
    EntrySlot<CurriculumService> curriculumService_;
    EntrySlot<RewardService> rewardService_;
    EntrySlot<LookService> lookService_;
    EntrySlot<CustomThemeService> customThemeService_;
    EntrySlot<LookNotifier> look_;
    EntrySlot<GameContent> gameContent_;
    EntrySlot<LanguageSession> languageSession_;
    EntrySlot<GameRewards> gameRewards_;
    int customThemeRevision_ = 0;
    EntrySlot<SessionTimer> sessionTimer_{[](SessionTimer& timer) { timer.dispose(); }};
    EntrySlot<PlayHistory> playHistory_;
    EntrySlot<PlayRecorder> playRecorder_{[](PlayRecorder& recorder) { recorder.dispose(); }};
    QElapsedTimer steady_;

    LoadState contentState_ = LoadState::idle;
    QString contentError_;
    bool activeChildRead_ = false;
    std::optional<ChildProfile> activeChild_;
};

} // namespace lunaroo
