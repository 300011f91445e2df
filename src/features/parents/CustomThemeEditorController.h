// The editor of one home-made theme: its name and icon (saved once the name is confirmed, an
// icon is chosen or a photo is added), its photos with their words and recorded voices, the
// switch into the language games and the memory game that tries it. Every change it stores
// bumps the custom theme revision so that every picture of the theme is drawn again.
#pragma once

#include "custom_themes/PhotoSource.h"
#include "features/common/KeyedRowsModel.h"
#include "features/common/ScreenController.h"

#include <QStringList>
#include <QVariant>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

namespace lunaroo {

class VoiceRecorder;

class CustomThemeEditorController : public lunaroo::ScreenController {
    Q_OBJECT
    QML_NAMED_ELEMENT(CustomThemeEditor)
    // The route's theme id, set by the page as it is made ("" for a new theme).
    Q_PROPERTY(QString openedThemeId READ openedThemeId WRITE setOpenedThemeId NOTIFY themeChanged)
    // The theme being edited; "" until a new theme is first saved.
    Q_PROPERTY(QString themeId READ themeId NOTIFY themeChanged)
    Q_PROPERTY(bool exists READ exists NOTIFY themeChanged)
    Q_PROPERTY(bool useForLanguages READ useForLanguages NOTIFY themeChanged)
    // The name field's text, saved only by confirmName, chooseIcon and addPhoto.
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    // A photo was asked for before the new theme had a name, and it still has none.
    Q_PROPERTY(bool nameMissing READ nameMissing NOTIFY nameChanged)
    Q_PROPERTY(QString icon READ icon NOTIFY iconChanged)
    Q_PROPERTY(QStringList icons READ icons CONSTANT)
    // [{id, mediaId, hasVoice}] in order, changed row by row: a photo that lands or a voice that
    // is stored leaves the other rows, and the field being typed in, alone.
    Q_PROPERTY(lunaroo::KeyedRowsModel* items READ itemModel CONSTANT)
    Q_PROPERTY(int photoCount READ photoCount NOTIFY itemsChanged)
    Q_PROPERTY(bool showsHint READ showsHint NOTIFY itemsChanged)
    Q_PROPERTY(bool canTry READ canTry NOTIFY itemsChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(bool canAddPhoto READ canAddPhoto NOTIFY canAddPhotoChanged)
    // The photo whose voice is being recorded, or "".
    Q_PROPERTY(QString recordingItemId READ recordingItemId NOTIFY recordingChanged)
    // The code the second word field stores under: the target language's locale ("en-GB").
    Q_PROPERTY(QString targetCode READ targetCode NOTIFY targetCodeChanged)
    // "Try the theme": the memory game and the GameConfig it opens with.
    Q_PROPERTY(QString memoryPage READ memoryPage CONSTANT)
    Q_PROPERTY(QVariant tryConfig READ tryConfig NOTIFY themeChanged)

public:
    enum Origin { Library, Camera };
    Q_ENUM(Origin)

    static constexpr int maxPhotos = 12;
    static const QString defaultIcon;

    explicit CustomThemeEditorController(QObject* parent = nullptr);
    ~CustomThemeEditorController() override;

    QString openedThemeId() const { return openedThemeId_; }
    void setOpenedThemeId(const QString& themeId) { openedThemeId_ = themeId; }
    QString themeId() const { return themeId_; }
    bool exists() const;
    bool useForLanguages() const;
    QString name() const { return name_; }
    void setName(const QString& name);
    bool nameMissing() const { return nameMissing_; }
    QString icon() const { return icon_; }
    static QStringList icons();
    KeyedRowsModel* itemModel() { return &items_; }
    const QVariantList& items() const { return items_.rows(); }
    int photoCount() const { return int(items_.rows().size()); }
    bool showsHint() const;
    bool canTry() const;
    bool busy() const { return busy_; }
    bool canAddPhoto() const { return !busy_ && photoCount() < maxPhotos; }
    QString recordingItemId() const { return recordingItemId_; }
    QString targetCode() const;
    QString memoryPage() const;
    QVariant tryConfig() const;

    // The page's actions; each runs on its own and logs what fails.
    Q_INVOKABLE void confirmName();
    Q_INVOKABLE void chooseIcon(const QString& icon);
    Q_INVOKABLE void addPhoto(lunaroo::CustomThemeEditorController::Origin origin);
    // Press and hold: record starts, stopRecording (release or sliding off) stores.
    Q_INVOKABLE void record(const QString& itemId);
    Q_INVOKABLE void stopRecording(const QString& itemId);
    Q_INVOKABLE void playVoice(const QString& itemId);
    // The stored word, read once by a field as it is made.
    Q_INVOKABLE QString wordOf(const QString& itemId, const QString& code) const;
    Q_INVOKABLE void setItemWord(const QString& itemId, const QString& code, const QString& text);
    Q_INVOKABLE void deleteItem(const QString& itemId);
    Q_INVOKABLE void deleteTheme();
    Q_INVOKABLE void setUseForLanguages(bool on);

    // The same actions, awaited.
    // Creates the theme once its trimmed name is not empty, else stores name and icon; gives
    // the theme id, or nothing while there is no theme.
    QCoro::Task<std::optional<QString>> ensureTheme();
    QCoro::Task<> addPhotoFrom(PhotoOrigin origin);
    QCoro::Task<> startRecording(QString itemId);
    QCoro::Task<> finishRecording(QString itemId);
    QCoro::Task<> removeTheme();

Q_SIGNALS:
    void themeChanged();
    void nameChanged();
    void iconChanged();
    void itemsChanged();
    void busyChanged();
    void canAddPhotoChanged();
    void recordingChanged();
    void targetCodeChanged();
    // A short text for the bottom of the page.
    void message(const QString& text);
    // The theme is deleted: the page closes.
    void closed();

protected:
    // Opens the theme of openedThemeId (set it first).
    void onAttached() override;

private:
    void open(const QString& themeId);
    void refresh();
    void touch();
    void setBusy(bool busy);
    void setRecordingItem(const QString& itemId);
    VoiceRecorder& recorder();
    QCoro::Task<> save();
    // Plays the photo's recorded voice; a failure is said on the page.
    QCoro::Task<> playing(QString itemId);
    // Stores the chosen icon; a refusal shows `before` again.
    QCoro::Task<> saveIcon(QString before);
    // A change of the stored theme, then the revision bumped.
    QCoro::Task<> storeThen(QCoro::Task<> change);
    // Stops the recording of that photo, and stores it when `keep`.
    QCoro::Task<> endRecording(QString itemId, bool keep);

    QString openedThemeId_;
    QString themeId_;
    QString name_;
    bool nameMissing_ = false;
    QString icon_ = defaultIcon;
    KeyedRowsModel items_{this};
    bool busy_ = false;
    std::unique_ptr<VoiceRecorder> recorder_;
    QString recordingItemId_;
    // The record chip held down right now (its recording may still be starting).
    QString heldItemId_;
    bool starting_ = false;
    bool stopping_ = false;
};

} // namespace lunaroo
