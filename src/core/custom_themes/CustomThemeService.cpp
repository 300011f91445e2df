/*
 * Keeps custom themes, their photo items and the media bytes in three collections that load()
 * fills from the database; until something is loaded or added, lookups find nothing. Reads work on
 * these collections alone and turn stored rows into the records the games use. An edit finds its
 * row in memory, writes a changed copy to the database and only then stores it in memory, so an
 * exception from the database skips the memory step. Items refer to their photo and voices by
 * media id, with the bytes held separately under that id, so deleting an item or theme first
 * gathers the ids through mediaOf.
 */
#include "CustomThemeService.h"

#include "common/Json.h"
#include "custom_themes/SquarePhoto.h"
#include "db/AppDatabase.h"

#include <QPointer>

#include <algorithm>
#include <chrono>

namespace lunaroo {

namespace {
const QString customTag = QStringLiteral("custom");
const QString photoEmoji = QString::fromUtf16(u"📷");
const QString italian = QStringLiteral("it");
// A custom theme has one name, which asThemeSet files under each of these codes.
const QString labelLanguages[] = {QStringLiteral("it"), QStringLiteral("en"), QStringLiteral("es"),
                                  QStringLiteral("pt")};
} // namespace

CustomThemeService::CustomThemeService(AppDatabase& database, Clock clock, MicrosClock micros)
    : database_(database), clock_(std::move(clock)), micros_(std::move(micros))
{}

qint64 CustomThemeService::systemMicros()
{
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

// The counter is shared by all prefixes and also covers a clock that steps back: after 1000, a
// reading of 990 gives 1001. It starts at 0 with each new service, so ids from earlier runs are
// told apart by the clock's value alone.
QString CustomThemeService::nextId(const QString& prefix)
{
    // The current time in microseconds; two ids asked for within the same microsecond still
    // differ, because the clock never gives the same value twice here.
    lastMicros_ = std::max(micros_(), lastMicros_ + 1);
    return prefix + QString::number(lastMicros_);
}

LocalizedText CustomThemeService::decodeWords(const QString& text)
{
    // Blank text means no words and is answered here, without the parser having to throw for it.
    if (text.trimmed().isEmpty())
        return {};
    try {
        const Json value = json::parse(text.toUtf8());
        if (!value.is_object())
            return {};
        QList<LocalizedText::Entry> entries;
        for (const auto& [code, word] : value.items()) {
            // Entries that are not strings are dropped while the rest is kept: {"it":"cane","n":3}
            // gives just the "it" entry.
            if (word.is_string())
                entries.append({QString::fromStdString(code), json::toQString(word)});
        }
        return LocalizedText(std::move(entries));
    } catch (const JsonError&) {
        return {};
    }
}

QString CustomThemeService::encodeWords(const LocalizedText& words)
{
    return QString::fromStdString(json::fromText(words).dump());
}

// ---- reading ------------------------------------------------------------------------------

qsizetype CustomThemeService::themeIndex(const QString& themeId) const
{
    for (qsizetype i = 0; i < themes_.size(); ++i) {
        if (themes_.at(i).id == themeId)
            return i;
    }
    return -1;
}

QList<CustomThemeRow> CustomThemeService::themesOf(const QString& profileId) const
{
    QList<CustomThemeRow> result;
    for (const auto& theme : themes_) {
        if (theme.profileId == profileId)
            result.append(theme);
    }
    return result;
}

QList<CustomItemRow> CustomThemeService::itemsOf(const QString& themeId) const
{
    return items_.value(themeId);
}

QList<QPair<ThemeSet, QList<Item>>>
CustomThemeService::playableThemes(const QString& profileId) const
{
    QList<QPair<ThemeSet, QList<Item>>> result;
    for (const auto& theme : themes_) {
        if (theme.profileId != profileId)
            continue;
        // The lookup by id applies the minimum item count, so both ways of asking agree on what is
        // playable.
        if (auto playable = playableTheme(profileId, theme.id))
            result.append(std::move(*playable));
    }
    return result;
}

std::optional<QPair<ThemeSet, QList<Item>>>
CustomThemeService::playableTheme(const QString& profileId, const QString& themeId) const
{
    const qsizetype index = themeIndex(themeId);
    // The negative index must be ruled out before at() is reached. A theme of another profile is
    // answered just like one that does not exist.
    if (index < 0 || themes_.at(index).profileId != profileId)
        return std::nullopt;
    const QList<CustomItemRow> rows = items_.value(themeId);
    // With playableItemCount at 4, a theme of three photos yields nothing and one of four yields
    // all its items.
    if (rows.size() < playableItemCount)
        return std::nullopt;
    QList<Item> items;
    items.reserve(rows.size());
    for (const auto& row : rows)
        items.append(asItem(row));
    return QPair<ThemeSet, QList<Item>>(asThemeSet(themes_.at(index)), std::move(items));
}

bool CustomThemeService::useForLanguages(const QString& themeId) const
{
    const qsizetype index = themeIndex(themeId);
    return index >= 0 && themes_.at(index).useForLanguages;
}

// Returns a copy of the row with its theme id and its position in that theme's list. The copy
// stays usable, but the position is good only while that list is unchanged, so callers use it
// without waiting in between.
std::optional<CustomThemeService::Found> CustomThemeService::findItem(const QString& itemId) const
{
    const auto search = [&](const QString& themeId) -> std::optional<Found> {
        const QList<CustomItemRow> rows = items_.value(themeId);
        for (qsizetype i = 0; i < rows.size(); ++i) {
            if (rows.at(i).id == itemId)
                return Found{rows.at(i), themeId, i};
        }
        return std::nullopt;
    };
    for (const auto& theme : themes_) {
        if (auto found = search(theme.id))
            return found;
    }
    // Items whose theme row is missing, in a fixed order.
    QStringList orphans;
    for (auto it = items_.cbegin(); it != items_.cend(); ++it) {
        if (themeIndex(it.key()) < 0)
            orphans.append(it.key());
    }
    // QHash iterates in an unspecified order, so the keys are sorted to make repeated searches
    // visit them alike.
    orphans.sort();
    for (const auto& themeId : orphans) {
        if (auto found = search(themeId))
            return found;
    }
    return std::nullopt;
}

std::optional<Item> CustomThemeService::item(const QString& profileId, const QString& itemId) const
{
    const auto found = findItem(itemId);
    // findItem may also return an item whose theme row is missing. Ownership is known only through
    // the theme, so such an item has index -1 here and is withheld.
    const qsizetype theme = found ? themeIndex(found->themeId) : -1;
    if (theme < 0 || themes_.at(theme).profileId != profileId)
        return std::nullopt;
    return asItem(found->row);
}

LocalizedText CustomThemeService::wordsOf(const QString& itemId) const
{
    const auto found = findItem(itemId);
    return found ? decodeWords(found->row.wordJson) : LocalizedText{};
}

// Asks whether bytes are held under the item's Italian voice id; the voice map in the item's row
// is not consulted.
bool CustomThemeService::hasVoice(const QString& itemId) const
{
    return media_.contains(voiceMediaId(itemId));
}

std::optional<QByteArray> CustomThemeService::media(const QString& mediaId) const
{
    const auto found = media_.constFind(mediaId);
    return found == media_.cend() ? std::nullopt : std::optional<QByteArray>(*found);
}

qint64 CustomThemeService::mediaBytes() const
{
    qint64 total = 0;
    for (const auto& bytes : media_)
        total += bytes.size();
    return total;
}

ThemeSet CustomThemeService::asThemeSet(const CustomThemeRow& theme) const
{
    // The same name goes under every listed code, so a label lookup by any of those languages
    // finds it.
    QList<LocalizedText::Entry> label;
    for (const auto& code : labelLanguages)
        label.append({code, theme.name});
    QStringList itemIds;
    for (const auto& item : items_.value(theme.id))
        itemIds.append(item.id);
    return ThemeSet{theme.id, theme.icon, LocalizedText(std::move(label)), std::move(itemIds)};
}

Item CustomThemeService::asItem(const CustomItemRow& item)
{
    Item result;
    result.id = item.id;
    result.emoji = photoEmoji;
    // The prefix goes in front of a media id, not a file path: item ci_1000 added by addPhoto gets
    // "custom:img_ci_1000".
    result.image = QStringLiteral("custom:") + item.imagePath;
    result.word = decodeWords(item.wordJson);
    // The voice map has the same JSON form as the words, but its values are media ids. Audio stays
    // unset when the map is absent or decodes to nothing, so a set value always has an entry.
    if (item.voiceJson) {
        LocalizedText voices = decodeWords(*item.voiceJson);
        if (!voices.isEmpty())
            result.audio = std::move(voices);
    }
    result.tags = QStringList{customTag};
    return result;
}

// The photo's id comes first, then the voices. Both deletions rely on this list to remove the
// media along with the rows.
QStringList CustomThemeService::mediaOf(const CustomItemRow& item)
{
    QStringList ids{item.imagePath};
    if (item.voiceJson) {
        const LocalizedText voices = decodeWords(*item.voiceJson);
        for (const auto& [code, mediaId] : voices.entries())
            ids.append(mediaId);
    }
    return ids;
}

// ---- changing -----------------------------------------------------------------------------

QCoro::Task<QString> CustomThemeService::createTheme(QString profileId, QString icon, QString name)
{
    // A new theme starts with useForLanguages off and without items, so it is not playable until
    // enough photos are added.
    const CustomThemeRow row{
        nextId(QStringLiteral("custom_")), profileId, name, icon, false, clock_()};
    database_.customThemeRows().upsert(row);
    themes_.append(row);
    co_return row.id;
}

QCoro::Task<> CustomThemeService::renameTheme(QString themeId, QString icon, QString name)
{
    const qsizetype index = themeIndex(themeId);
    if (index < 0)
        co_return;
    // The change is made on a copy, so themes_ still holds the old row if upsert throws.
    CustomThemeRow row = themes_.at(index);
    row.name = name;
    row.icon = icon;
    database_.customThemeRows().upsert(row);
    themes_[index] = row;
}

QCoro::Task<> CustomThemeService::setUseForLanguages(QString themeId, bool flag)
{
    const qsizetype index = themeIndex(themeId);
    if (index < 0)
        co_return;
    CustomThemeRow row = themes_.at(index);
    row.useForLanguages = flag;
    database_.customThemeRows().upsert(row);
    themes_[index] = row;
}

QCoro::Task<> CustomThemeService::deleteTheme(QString themeId)
{
    const qsizetype index = themeIndex(themeId);
    const auto items = items_.constFind(themeId);
    // Either a theme row or leftover items is enough to go on, so items whose theme row is missing
    // can be deleted by theme id too.
    if (index < 0 && items == items_.cend())
        co_return;
    // The rows are copied, and their media ids collected, before anything is removed; afterwards
    // nothing would tell which media belonged to the theme.
    const QList<CustomItemRow> rows = items == items_.cend() ? QList<CustomItemRow>{} : *items;
    QStringList mediaIds;
    for (const auto& item : rows)
        mediaIds += mediaOf(item);
    database_.inTransaction([&] {
        for (const auto& mediaId : mediaIds)
            database_.customMediaRows().remove({mediaId});
        database_.customItemRows().removeWhere(QStringLiteral("theme_id"), themeId);
        database_.customThemeRows().remove({themeId});
    });

    for (const auto& mediaId : mediaIds)
        media_.remove(mediaId);
    items_.remove(themeId);
    if (const qsizetype now = themeIndex(themeId); now >= 0)
        themes_.removeAt(now);
}

QCoro::Task<std::optional<QString>> CustomThemeService::addPhoto(QString themeId,
                                                                 QByteArray imageBytes)
{
    if (themeIndex(themeId) < 0)
        co_return std::nullopt;
    // The coroutine can outlive the service during the wait. QPointer turns null when the QObject
    // is destroyed, and it lives in the coroutine's own frame, so it can be read even then.
    QPointer<CustomThemeService> self(this);
    const std::optional<QByteArray> jpeg = co_await squarePhotoOffThread(imageBytes);
    // The service or the theme may have gone while the photo was being normalised.
    if (!self || !jpeg || themeIndex(themeId) < 0)
        co_return std::nullopt;
    // The id is drawn only after the checks, and the photo's media id is derived from it. The row
    // starts with an empty Italian word and no voice, and its sort value is the current item
    // count: a fourth photo in a theme with values 0 to 2 gets 3.
    const QString itemId = nextId(QStringLiteral("ci_"));
    const QString mediaId = photoMediaId(itemId);
    const CustomItemRow row{
        itemId,
        themeId,
        mediaId,
        encodeWords(LocalizedText(QList<LocalizedText::Entry>{{italian, QString()}})),
        std::nullopt,
        std::nullopt,
        static_cast<int>(items_.value(themeId).size())};
    // Photo bytes and item row are written in one transaction, so a failure cannot leave an item
    // without its picture or a picture without its item.
    database_.inTransaction([&] {
        database_.customMediaRows().upsert(CustomMediaRow{mediaId, *jpeg});
        database_.customItemRows().upsert(row);
    });
    media_.insert(mediaId, *jpeg);
    items_[themeId].append(row);
    co_return itemId;
}

QCoro::Task<> CustomThemeService::deleteItem(QString itemId)
{
    const auto found = findItem(itemId);
    if (!found)
        co_return;
    // Must come before the removal, since the row is what names the media.
    const QStringList mediaIds = mediaOf(found->row);
    database_.inTransaction([&] {
        for (const auto& mediaId : mediaIds)
            database_.customMediaRows().remove({mediaId});
        database_.customItemRows().remove({itemId});
    });

    for (const auto& mediaId : mediaIds)
        media_.remove(mediaId);
    items_[found->themeId].removeAt(found->position);
}

// Changes one language and leaves the others. Blank text removes the entry: with "it" as "cane"
// and "en" as "dog", setting "en" to spaces leaves only "it".
QCoro::Task<> CustomThemeService::setItemWord(QString itemId, QString code, QString text)
{
    const auto found = findItem(itemId);
    if (!found)
        co_return;
    const QString word = text.trimmed();
    QList<LocalizedText::Entry> entries = decodeWords(found->row.wordJson).entries();
    // The predicate matches only when the trimmed word is empty; otherwise the entry stays and
    // set() below deals with it.
    entries.removeIf(
        [&](const LocalizedText::Entry& entry) { return word.isEmpty() && entry.first == code; });
    LocalizedText words(std::move(entries));
    if (!word.isEmpty())
        words.set(code, word);
    co_await setItemWords(itemId, std::move(words));
}

// Replaces the whole word map, so languages missing from the argument are lost; setItemWord passes
// in the existing entries for that reason.
QCoro::Task<> CustomThemeService::setItemWords(QString itemId, LocalizedText words)
{
    const auto found = findItem(itemId);
    if (!found)
        co_return;
    CustomItemRow row = found->row;
    row.wordJson = encodeWords(words);
    database_.customItemRows().upsert(row);
    items_[found->themeId][found->position] = row;
}

QCoro::Task<> CustomThemeService::setItemVoice(QString itemId, QByteArray recording)
{
    const auto found = findItem(itemId);
    if (!found)
        co_return;
    // The id depends only on the item, so a new recording overwrites the previous one instead of
    // adding a second. Voices under other codes stay in the map.
    const QString mediaId = voiceMediaId(itemId);
    LocalizedText voices =
        found->row.voiceJson ? decodeWords(*found->row.voiceJson) : LocalizedText{};
    voices.set(italian, mediaId);
    CustomItemRow row = found->row;
    row.voiceJson = encodeWords(voices);
    database_.inTransaction([&] {
        database_.customMediaRows().upsert(CustomMediaRow{mediaId, recording});
        database_.customItemRows().upsert(row);
    });
    media_.insert(mediaId, recording);
    items_[found->themeId][found->position] = row;
}

// Stores bytes under the given id without touching an item row; linking the id to an item is a
// separate step.
QCoro::Task<> CustomThemeService::putMedia(QString mediaId, QByteArray bytes)
{
    database_.customMediaRows().upsert(CustomMediaRow{mediaId, bytes});
    media_.insert(mediaId, bytes);
    // Without a co_return or co_await the function would not be a coroutine and could not produce
    // its Task.
    co_return;
}

QCoro::Task<> CustomThemeService::deleteMedia(QString mediaId)
{
    database_.customMediaRows().remove({mediaId});
    media_.remove(mediaId);
    co_return;
}

QCoro::Task<> CustomThemeService::load()
{
    // All three tables are read into locals first. If any read throws, the members keep their
    // previous contents instead of a mix of old and new.
    QList<CustomThemeRow> themes = database_.customThemeRows().all();
    QHash<QString, QList<CustomItemRow>> items;
    for (auto& row : database_.customItemRows().all())
        items[row.themeId].append(std::move(row));
    for (auto& rows : items) {
        // Rows are grouped by theme in the order they were read, then sorted; the stable sort
        // keeps that order for equal sort values.
        std::stable_sort(
            rows.begin(), rows.end(),
            [](const CustomItemRow& a, const CustomItemRow& b) { return a.sort < b.sort; });
    }
    QHash<QString, QByteArray> media;
    for (auto& row : database_.customMediaRows().all())
        media.insert(row.id, std::move(row.bytes));
    themes_ = std::move(themes);
    items_ = std::move(items);
    media_ = std::move(media);
    co_return;
}

} // namespace lunaroo
