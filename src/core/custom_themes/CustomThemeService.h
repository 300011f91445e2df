// The parents' home-made themes of every profile: three tables mirrored in memory, served to
// the games as ThemeSet and Item, and edited by the theme editor.
#pragma once

#include "content/ContentRecords.h"
#include "db/Rows.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <functional>
#include <optional>
#include <qcoro/qcorotask.h>

namespace lunaroo {

class AppDatabase;

// A QObject only so that a coroutine can tell, after a wait, whether the service still exists.
class CustomThemeService : public QObject {
public:
    using Clock = std::function<QDateTime()>;
    // Microseconds since the Unix epoch, for the generated ids.
    using MicrosClock = std::function<qint64()>;

    static constexpr int playableItemCount = 4;

    CustomThemeService(AppDatabase& database, Clock clock, MicrosClock micros = systemMicros);

    static qint64 systemMicros();
    static QString photoMediaId(const QString& itemId) { return QStringLiteral("img_") + itemId; }
    static QString voiceMediaId(const QString& itemId)
    {
        return QStringLiteral("voice_") + itemId + QStringLiteral("_it");
    }

    // Reading, from memory.
    QList<CustomThemeRow> themesOf(const QString& profileId) const;
    QList<CustomItemRow> itemsOf(const QString& themeId) const;
    // Themes of the profile with at least 4 items, each with its items, in list order.
    QList<QPair<ThemeSet, QList<Item>>> playableThemes(const QString& profileId) const;
    // The one playable theme of the profile with that id.
    std::optional<QPair<ThemeSet, QList<Item>>> playableTheme(const QString& profileId,
                                                              const QString& themeId) const;
    bool useForLanguages(const QString& themeId) const;
    // A photo of one of the profile's themes as a content item.
    std::optional<Item> item(const QString& profileId, const QString& itemId) const;
    LocalizedText wordsOf(const QString& itemId) const;
    bool hasVoice(const QString& itemId) const;
    std::optional<QByteArray> media(const QString& mediaId) const;
    // Bytes of all media held in memory.
    qint64 mediaBytes() const;

    // Media named by the item: its photo and every voice of its "voice_json".
    static QStringList mediaOf(const CustomItemRow& item);

    ThemeSet asThemeSet(const CustomThemeRow& theme) const;
    static Item asItem(const CustomItemRow& item);

    // Changing: the database first (one transaction per change), then memory. A database error
    // reaches the caller with disk and memory unchanged. Unknown ids are ignored.
    QCoro::Task<QString> createTheme(QString profileId, QString icon, QString name);
    QCoro::Task<> renameTheme(QString themeId, QString icon, QString name);
    QCoro::Task<> setUseForLanguages(QString themeId, bool flag);
    QCoro::Task<> deleteTheme(QString themeId);
    // Nothing when the bytes are not an image or the theme does not exist.
    QCoro::Task<std::optional<QString>> addPhoto(QString themeId, QByteArray imageBytes);
    QCoro::Task<> deleteItem(QString itemId);
    QCoro::Task<> setItemWord(QString itemId, QString code, QString text);
    QCoro::Task<> setItemWords(QString itemId, LocalizedText words);
    QCoro::Task<> setItemVoice(QString itemId, QByteArray recording);
    QCoro::Task<> putMedia(QString mediaId, QByteArray bytes);
    QCoro::Task<> deleteMedia(QString mediaId);
    // Reads all three tables, replacing memory. Throws DbError.
    QCoro::Task<> load();

    // "word_json" and "voice_json" forms; a text that is not a JSON object gives an empty map.
    static LocalizedText decodeWords(const QString& text);
    static QString encodeWords(const LocalizedText& words);

private:
    struct Found {
        CustomItemRow row;
        QString themeId;
        qsizetype position;
    };

    std::optional<Found> findItem(const QString& itemId) const;
    qsizetype themeIndex(const QString& themeId) const;
    QString nextId(const QString& prefix);

    AppDatabase& database_;
    Clock clock_;
    MicrosClock micros_;
    qint64 lastMicros_ = 0;

    QList<CustomThemeRow> themes_;
    QHash<QString, QList<CustomItemRow>> items_;
    QHash<QString, QByteArray> media_;
};

} // namespace lunaroo
