#include "CustomThemeEditorController.h"

#include "audio/VoiceRecorder.h"
#include "common/Detached.h"
#include "custom_themes/CustomThemeService.h"
#include "db/connection/DatabaseConnection.h"
#include "features/Catalog.h"
#include "features/games/repeat/RepeatGameController.h"
#include "games/GameConfig.h"
#include "navigation/SetupBand.h"
#include "settings/AppSettings.h"

#include <QCoreApplication>
#include <QDebug>
#include <algorithm>

namespace lunaroo {

const QString CustomThemeEditorController::defaultIcon = QString::fromUtf8("🏠");

namespace {
const QString italian = QStringLiteral("it");

void logFailure(const char* what, const std::exception& e)
{
    qWarning().noquote() << QStringLiteral("CustomThemeEditor: %1 (%2)")
                                .arg(QString::fromUtf8(what), QString::fromUtf8(e.what()));
}
} // namespace

CustomThemeEditorController::CustomThemeEditorController(QObject* parent) : ScreenController(parent)
{}

// The recorder lets the microphone go as it is destroyed.
CustomThemeEditorController::~CustomThemeEditorController() = default;

void CustomThemeEditorController::onAttached()
{
    watch({Change::customThemes}, [this] { refresh(); });
    watch({Change::settings}, [this] { Q_EMIT targetCodeChanged(); });
    open(openedThemeId_);
    refresh();
}

void CustomThemeEditorController::open(const QString& themeId)
{
    if (themeId.isEmpty())
        return;
    for (const CustomThemeRow& theme : services().customThemes().themesOf(profileId())) {
        if (theme.id == themeId) {
            themeId_ = theme.id;
            // The page's bindings were read before the services were found: tell them again.
            setName(theme.name);
            if (theme.icon != icon_) {
                icon_ = theme.icon;
                Q_EMIT iconChanged();
            }
            return;
        }
    }
    // A theme that is gone (or another child's) is not edited in place: what is typed and
    // added here would be dropped without a word. The page starts a new theme instead.
    qWarning().noquote() << QStringLiteral(
                                "CustomThemeEditor: tema %1 non trovato, se ne crea uno nuovo")
                                .arg(themeId);
}

// ---- state --------------------------------------------------------------------------------

bool CustomThemeEditorController::exists() const
{
    if (!attached() || themeId_.isEmpty())
        return false;
    const auto themes = services().customThemes().themesOf(profileId());
    return std::any_of(themes.cbegin(), themes.cend(),
                       [&](const CustomThemeRow& theme) { return theme.id == themeId_; });
}

bool CustomThemeEditorController::useForLanguages() const
{
    return attached() && services().customThemes().useForLanguages(themeId_);
}

bool CustomThemeEditorController::showsHint() const
{
    return photoCount() < CustomThemeService::playableItemCount;
}

bool CustomThemeEditorController::canTry() const
{
    return photoCount() >= CustomThemeService::playableItemCount;
}

QStringList CustomThemeEditorController::icons()
{
    return {defaultIcon,
            QString::fromUtf8("🏖️"),
            QString::fromUtf8("🐶"),
            QString::fromUtf8("🫂"),
            QString::fromUtf8("🎂"),
            QString::fromUtf8("🚗"),
            QString::fromUtf8("🧸"),
            QString::fromUtf8("🌳")};
}

QString CustomThemeEditorController::targetCode() const
{
    return attached() ? localeCode(services().settings().targetLanguage)
                      : localeCode(AppSettings{}.targetLanguage);
}

QString CustomThemeEditorController::memoryPage() const
{
    return QString::fromLatin1(catalog::activity("memory").gamePage);
}

QVariant CustomThemeEditorController::tryConfig() const
{
    GameConfig config;
    config.themeId = themeId_;
    config.size = 6;
    config.ageBand = attached() ? band(services().family().activeChild()) : AgeBand::a45;
    config.playMode = PlayMode::together;
    config.followMode = FollowMode::child;
    config.playerIds = {};
    config.showWords = true;
    return QVariant::fromValue(config);
}

void CustomThemeEditorController::setName(const QString& name)
{
    if (name == name_)
        return;
    name_ = name;
    if (!name_.trimmed().isEmpty())
        nameMissing_ = false;
    Q_EMIT nameChanged();
}

void CustomThemeEditorController::setBusy(bool busy)
{
    if (busy == busy_)
        return;
    busy_ = busy;
    Q_EMIT busyChanged();
    Q_EMIT canAddPhotoChanged();
}

void CustomThemeEditorController::setRecordingItem(const QString& itemId)
{
    if (itemId == recordingItemId_)
        return;
    recordingItemId_ = itemId;
    Q_EMIT recordingChanged();
}

void CustomThemeEditorController::touch()
{
    if (attached())
        services().customThemesEdited();
}

void CustomThemeEditorController::refresh()
{
    if (!attached())
        return;
    const CustomThemeService& service = services().customThemes();
    QVariantList items;
    for (const CustomItemRow& item : service.itemsOf(themeId_)) {
        items.append(QVariantMap{
            {QStringLiteral("id"), item.id},
            {QStringLiteral("mediaId"), item.imagePath},
            {QStringLiteral("hasVoice"), service.hasVoice(item.id)},
        });
    }
    Q_EMIT themeChanged();
    if (!items_.sync(items))
        return;
    Q_EMIT itemsChanged();
    Q_EMIT canAddPhotoChanged();
}

// ---- saving -------------------------------------------------------------------------------

QCoro::Task<std::optional<QString>> CustomThemeEditorController::ensureTheme()
{
    if (!attached())
        co_return std::nullopt;
    QPointer<CustomThemeEditorController> self(this);
    CustomThemeService& service = services().customThemes();
    const QString name = name_.trimmed();
    if (themeId_.isEmpty()) {
        if (name.isEmpty()) {
            // A new theme needs its name first: the page says so.
            nameMissing_ = true;
            Q_EMIT nameChanged();
            co_return std::nullopt;
        }
        const QString id = co_await service.createTheme(profileId(), icon_, name);
        if (!self)
            co_return std::nullopt;
        themeId_ = id;
        Q_EMIT themeChanged();
        touch();
        co_return id;
    }
    const QString id = themeId_;
    co_await service.renameTheme(id, icon_, name);
    if (self)
        touch();
    co_return id;
}

QCoro::Task<> CustomThemeEditorController::save()
{
    co_await ensureTheme();
}

void CustomThemeEditorController::confirmName()
{
    startDetached(save(), "CustomThemeEditor: tema non salvato");
}

void CustomThemeEditorController::chooseIcon(const QString& icon)
{
    const QString before = icon_;
    if (icon != icon_) {
        icon_ = icon;
        Q_EMIT iconChanged();
    }
    startDetached(saveIcon(before), "CustomThemeEditor: icona non salvata");
}

QCoro::Task<> CustomThemeEditorController::saveIcon(QString before)
{
    QPointer<CustomThemeEditorController> self(this);
    const QString chosen = icon_;
    try {
        co_await ensureTheme();
    } catch (...) {
        // The stored icon is the one shown: a refused choice goes back.
        if (self && icon_ == chosen && before != chosen) {
            icon_ = before;
            Q_EMIT iconChanged();
        }
        throw;
    }
}

QCoro::Task<> CustomThemeEditorController::storeThen(QCoro::Task<> change)
{
    QPointer<CustomThemeEditorController> self(this);
    co_await std::move(change);
    if (self)
        touch();
}

void CustomThemeEditorController::setItemWord(const QString& itemId, const QString& code,
                                              const QString& text)
{
    if (attached())
        startDetached(storeThen(services().customThemes().setItemWord(itemId, code, text)),
                      "CustomThemeEditor: parola non salvata");
}

QString CustomThemeEditorController::wordOf(const QString& itemId, const QString& code) const
{
    return attached() ? services().customThemes().wordsOf(itemId).exact(code).value_or(QString())
                      : QString();
}

void CustomThemeEditorController::deleteItem(const QString& itemId)
{
    if (!attached())
        return;
    if (itemId == recordingItemId_ || itemId == heldItemId_) {
        // Its chip goes with it and will never be let go: the recording ends unstored.
        startDetached(endRecording(itemId, false), "CustomThemeEditor: registrazione non fermata");
    }
    startDetached(storeThen(services().customThemes().deleteItem(itemId)),
                  "CustomThemeEditor: foto non tolta");
}

void CustomThemeEditorController::setUseForLanguages(bool on)
{
    if (attached() && exists())
        startDetached(storeThen(services().customThemes().setUseForLanguages(themeId_, on)),
                      "CustomThemeEditor: scelta delle lingue non salvata");
}

QCoro::Task<> CustomThemeEditorController::removeTheme()
{
    if (!attached() || !exists())
        co_return;
    QPointer<CustomThemeEditorController> self(this);
    co_await services().customThemes().deleteTheme(themeId_);
    if (!self)
        co_return;
    touch();
    Q_EMIT closed();
}

void CustomThemeEditorController::deleteTheme()
{
    startDetached(removeTheme(), "CustomThemeEditor: tema non eliminato");
}

// ---- photos -------------------------------------------------------------------------------

void CustomThemeEditorController::addPhoto(Origin origin)
{
    startDetached(addPhotoFrom(origin == Camera ? PhotoOrigin::camera : PhotoOrigin::library),
                  "CustomThemeEditor: foto non aggiunta");
}

QCoro::Task<> CustomThemeEditorController::addPhotoFrom(PhotoOrigin origin)
{
    if (!attached() || !canAddPhoto())
        co_return;
    QPointer<CustomThemeEditorController> self(this);
    QString failure;
    bool started = false;
    try {
        const std::optional<QString> themeId = co_await ensureTheme();
        if (!self || !themeId)
            co_return;
        started = true;
        setBusy(true);
        // The handle keeps the picker alive through the pick.
        const std::shared_ptr<PhotoSource> source = services().photos();
        const PhotoPick pick = co_await source->pick(origin);
        if (!self)
            co_return;
        if (pick.outcome == PhotoPick::Outcome::failed) {
            failure = pick.error;
        } else if (pick.outcome == PhotoPick::Outcome::picked && attached()) {
            const auto itemId = co_await services().customThemes().addPhoto(*themeId, pick.bytes);
            if (!self)
                co_return;
            if (itemId)
                touch();
            else if (exists())
                // Not an image, or one cut short: nothing is added, and the page says why.
                failure = QCoreApplication::translate("CustomThemeEditorPage",
                                                      "This photo could not be opened");
        }
    } catch (const DbError& e) {
        // The window already says that it could not be saved; SQLite's words are not for it.
        logFailure("foto non aggiunta", e);
    } catch (const std::exception& e) {
        logFailure("foto non aggiunta", e);
        failure = QString::fromUtf8(e.what());
    }
    if (!self)
        co_return;
    if (!failure.isEmpty())
        Q_EMIT message(failure);
    if (started)
        setBusy(false);
}

// ---- voices -------------------------------------------------------------------------------

VoiceRecorder& CustomThemeEditorController::recorder()
{
    if (!recorder_)
        recorder_ = services().recorder();
    return *recorder_;
}

void CustomThemeEditorController::record(const QString& itemId)
{
    startDetached(startRecording(itemId), "CustomThemeEditor: registrazione non avviata");
}

void CustomThemeEditorController::stopRecording(const QString& itemId)
{
    startDetached(finishRecording(itemId), "CustomThemeEditor: registrazione non fermata");
}

QCoro::Task<> CustomThemeEditorController::startRecording(QString itemId)
{
    if (!attached() || starting_ || !recordingItemId_.isEmpty())
        co_return;
    QPointer<CustomThemeEditorController> self(this);
    heldItemId_ = itemId;
    starting_ = true;
    VoiceRecorder& voice = recorder();
    const bool permitted = co_await voice.hasPermission();
    if (!self)
        co_return;
    const bool started = permitted && co_await voice.start();
    if (!self)
        co_return;
    starting_ = false;
    if (!started) {
        qWarning().noquote() << QStringLiteral(
            "CustomThemeEditor: microfono negato, assente o non avviato");
        Q_EMIT message(RepeatGameController::microphoneHintFor(permitted));
        co_return;
    }
    if (heldItemId_ != itemId) {
        // Let go while the microphone was opening: nothing was said, nothing is kept, and the
        // microphone does not stay on behind a chip that no longer listens.
        co_await voice.stop();
        co_return;
    }
    setRecordingItem(itemId);
}

QCoro::Task<> CustomThemeEditorController::finishRecording(QString itemId)
{
    co_await endRecording(itemId, true);
}

QCoro::Task<> CustomThemeEditorController::endRecording(QString itemId, bool keep)
{
    if (heldItemId_ == itemId)
        heldItemId_.clear();
    if (itemId.isEmpty() || recordingItemId_ != itemId || stopping_)
        co_return;
    QPointer<CustomThemeEditorController> self(this);
    stopping_ = true;
    const std::optional<QByteArray> recording = co_await recorder().stop();
    if (!self)
        co_return;
    stopping_ = false;
    setRecordingItem({});
    if (!keep || !recording || !attached())
        co_return;
    co_await services().customThemes().setItemVoice(itemId, *recording);
    if (self)
        touch();
}

void CustomThemeEditorController::playVoice(const QString& itemId)
{
    if (attached() && services().customThemes().hasVoice(itemId))
        startDetached(playing(itemId), "CustomThemeEditor: voce non riprodotta");
}

QCoro::Task<> CustomThemeEditorController::playing(QString itemId)
{
    QPointer<CustomThemeEditorController> self(this);
    try {
        co_await services().playVoice(CustomThemeService::voiceMediaId(itemId));
    } catch (const std::exception& e) {
        logFailure("voce non riprodotta", e);
        // The parent pressed play and heard nothing: say so, the recording may be worth redoing.
        if (self)
            Q_EMIT message(QCoreApplication::translate("CustomThemeEditorPage",
                                                       "The recording could not be played"));
    }
}

} // namespace lunaroo
