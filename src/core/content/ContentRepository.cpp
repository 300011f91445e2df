/*
 * Loads the content files once and then answers queries from memory. load() awaits one file after
 * another; each is read and parsed on a worker thread by readFile, and the results are stored in
 * the members after the coroutine resumes. Items live in a list with an index from id to position,
 * and themes refer to them by id, so theme queries resolve ids through that index. Queries return
 * copies and yield an empty list or no value for an unknown id. They don't wait for load(), so
 * before it has run they simply find nothing.
 */
#include "ContentRepository.h"

#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <qcoro/qcorofuture.h>
#include <variant>

namespace lunaroo {

using namespace json;

namespace {

const QString kContent = QStringLiteral("assets/content/");
// The curriculum cycles, each a "curriculum/{cycle}.json" with its "missions/{cycle}.json".
const QStringList kCycles{QStringLiteral("cycleA"), QStringLiteral("cycleB")};

// Keeps the array's order, and an element that throws discards the whole list.
template <typename T> QList<T> listOf(const Json& array)
{
    QList<T> list;
    list.reserve(static_cast<qsizetype>(array.size()));
    for (const auto& element : array)
        list.append(T::fromJson(element));
    return list;
}

// Reads and parses one file on a worker thread; the result comes back to the caller's thread.
template <typename Parse>
auto readFile(AssetReader reader, QString path, Parse parse)
    -> QCoro::Task<std::invoke_result_t<Parse, const Json&>>
{
    using Result = std::invoke_result_t<Parse, const Json&>;
    // The reader, path and parser are copied into the worker, so it depends on nothing owned by
    // the repository. The parser runs there too and must not touch members; its result must own
    // its data, since the parsed JSON is gone once the lambda returns. Result can't be QString
    // itself, because the variant tells success from failure by type.
    auto future = QtConcurrent::run([reader, path, parse]() -> std::variant<Result, QString> {
        try {
            // The name before "::" still means the namespace although the variable being declared
            // shares it, as that lookup ignores variables.
            const Json json = json::parse(reader.read(path));
            requireObject(json, "the file");
            return parse(json);
        } catch (const std::exception& e) {
            // The failure travels back as text and is thrown again after the await, so whoever
            // awaits gets a ContentError with the file's path in front of the message.
            return QString::fromUtf8(e.what());
        }
    });
    auto result = co_await future;
    if (auto* error = std::get_if<QString>(&result))
        throw ContentError(QString(path + QStringLiteral(": ") + *error).toStdString());
    co_return std::get<Result>(std::move(result));
}

} // namespace

ContentRepository::ContentRepository(AssetReader reader) : reader_(std::move(reader)) {}

// One shared instance that is never loaded. It is handed out as const, so load() can't be called
// on it and every query finds nothing.
const ContentRepository& ContentRepository::empty()
{
    static const ContentRepository instance{AssetReader{QString()}};
    return instance;
}

QCoro::Task<> ContentRepository::load()
{
    // Every await below gives control back to the event loop, so a second call can arrive halfway.
    // It returns at once without waiting for the first, so its end doesn't mean that the content
    // is there.
    if (loaded_ || loading_)
        co_return;
    loading_ = true;
    // Clears the flag on every way out, including an exception from any of the files.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{loading_};

    auto [items, lookAlikes] =
        co_await readFile(reader_, kContent + u"items.json", [](const Json& j) {
            LookAlikeGroups groups;
            for (const auto& group : optionalArray(j, "lookAlikes")) {
                if (!group.is_array())
                    throw JsonError("\"lookAlikes\": a group is not an array");
                QStringList ids;
                for (const auto& id : group) {
                    if (!id.is_string())
                        throw JsonError("\"lookAlikes\": an id is not a string");
                    ids.append(QString::fromStdString(id.get<std::string>()));
                }
                groups.append(ids);
            }
            return std::pair(listOf<Item>(requireArray(j, "items")), groups);
        });
    // Goes through putItem rather than a plain append so that the id index is built along with the
    // list.
    for (auto& item : items)
        putItem(std::move(item));
    lookAlikes_ = std::move(lookAlikes);

    const auto themeIds =
        co_await readFile(reader_, kContent + u"themes_index.json",
                          [](const Json& j) { return requireStringList(j, "themes"); });
    for (const auto& id : themeIds) {
        themes_.append(co_await readFile(reader_, kContent + u"themes/" + id + u".json",
                                         [](const Json& j) { return ThemeSet::fromJson(j); }));
    }
    // Must come after the loop, since the mix gathers the ids of all themes read so far. Its place
    // at the end also matters to themeOf, which takes the first theme that has the item.
    themes_.append(mixTheme(themes_));

    const auto songIds =
        co_await readFile(reader_, kContent + u"songs_index.json",
                          [](const Json& j) { return requireStringList(j, "songs"); });
    for (const auto& id : songIds) {
        songs_.append(co_await readFile(reader_, kContent + u"songs/" + id + u".json",
                                        [](const Json& j) { return Song::fromJson(j); }));
    }

    auto cosmetics = co_await readFile(reader_, kContent + u"cosmetics.json", [](const Json& j) {
        QMap<CosmeticKind, QList<CosmeticItem>> byKind;
        // Each kind gets an entry, with an empty list when the file has no such key.
        for (const auto kind : allCosmeticKinds)
            byKind.insert(kind, listOf<CosmeticItem>(optionalArray(j, cosmeticsFileKey(kind))));
        return byKind;
    });
    cosmetics_ = std::move(cosmetics);
    for (const auto& avatar : cosmetics_.value(CosmeticKind::avatar))
        avatars_.append(avatar.asset);

    commands_ = co_await readFile(reader_, kContent + u"commands.json", [](const Json& j) {
        return listOf<TprCommand>(optionalArray(j, "commands"));
    });

    // Tags and prompt share one file, so they are parsed together and returned as a pair. Without
    // a "prompt" the text is an empty LocalizedText.
    auto [tags, prompt] = co_await readFile(reader_, kContent + u"tags.json", [](const Json& j) {
        auto prompt = optionalText(j, "prompt").value_or(LocalizedText());
        return std::pair(listOf<ItemTag>(optionalArray(j, "tags")), prompt);
    });
    tags_ = std::move(tags);
    basketPrompt_ = std::move(prompt);

    animalSounds_ = co_await readFile(reader_, kContent + u"animal_sounds.json", [](const Json& j) {
        return listOf<AnimalSound>(optionalArray(j, "animals"));
    });
    // The cycles in curriculum order: cycle A must exist, later cycles are read when present, so
    // a child who finishes the last week of one cycle goes on to the first week of the next.
    for (const QString& cycle : kCycles) {
        const QString weeksFile = kContent + u"curriculum/" + cycle + u".json";
        const QString missionsFile = kContent + u"missions/" + cycle + u".json";
        // The first cycle skips the existence check, so its absence surfaces as a ContentError. A
        // gap ends the loop, and a cycle whose weeks file exists needs its missions file too.
        if (cycle != kCycles.first() && !reader_.exists(weeksFile))
            break;
        weeks_.append(co_await readFile(reader_, weeksFile, [](const Json& j) {
            return listOf<CurriculumWeek>(optionalArray(j, "weeks"));
        }));
        missions_.append(co_await readFile(reader_, missionsFile, [](const Json& j) {
            return listOf<Mission>(optionalArray(j, "missions"));
        }));
    }
    prompts_ = co_await readFile(reader_, kContent + u"prompts.json", [](const Json& j) {
        QList<QPair<QString, LocalizedText>> prompts;
        if (has(j, "prompts")) {
            const Json& all = j.at("prompts");
            if (!all.is_object())
                throw JsonError("\"prompts\": not an object");
            for (const auto& [name, texts] : all.items())
                prompts.append({QString::fromStdString(name), readText(texts, "prompts")});
        }
        return prompts;
    });

    // Set last, so a load that threw on the way doesn't count as done.
    loaded_ = true;
}

// A repeated id replaces the earlier item in its old position, so the index stays right and the
// list never holds an id twice.
void ContentRepository::putItem(Item item)
{
    const auto existing = itemIndex_.constFind(item.id);
    if (existing != itemIndex_.cend()) {
        items_[*existing] = std::move(item);
        return;
    }
    // The size before the append is the new item's position. The insert must come first, because
    // the append moves the item and its id away.
    itemIndex_.insert(item.id, items_.size());
    items_.append(std::move(item));
}

ThemeSet ContentRepository::mixTheme(const QList<ThemeSet>& themes)
{
    ThemeSet mix{
        .id = QStringLiteral("mix"),
        .icon = QStringLiteral("🎲"),
        .label = LocalizedText({{QStringLiteral("it"), QStringLiteral("Mix")},
                                {QStringLiteral("en"), QStringLiteral("Mix")},
                                {QStringLiteral("es"), QStringLiteral("Mix")},
                                {QStringLiteral("pt"), QStringLiteral("Mix")}}),
        .itemIds = {},
    };
    // Themes can share items; the set keeps the first occurrence only. Themes with (a, b) and (b,
    // c) give a, b, c.
    QSet<QString> seen;
    for (const auto& theme : themes) {
        for (const auto& id : theme.itemIds) {
            if (!seen.contains(id)) {
                seen.insert(id);
                mix.itemIds.append(id);
            }
        }
    }
    return mix;
}

QStringList ContentRepository::allItemIds() const
{
    QStringList ids;
    ids.reserve(items_.size());
    for (const auto& item : items_)
        ids.append(item.id);
    return ids;
}

std::optional<Item> ContentRepository::item(const QString& id) const
{
    const auto index = itemIndex_.constFind(id);
    if (index == itemIndex_.cend())
        return std::nullopt;
    return items_.at(*index);
}

// The pointer leads into themes_ and holds only until that list changes, so callers copy what they
// need straight away.
const ThemeSet* ContentRepository::findTheme(const QString& id) const
{
    const auto it = std::find_if(themes_.cbegin(), themes_.cend(),
                                 [&](const ThemeSet& theme) { return theme.id == id; });
    return it == themes_.cend() ? nullptr : &*it;
}

// The mix contains every id that a theme lists, but it comes last, so an item is credited to its
// own theme first. One listed by several themes gets the earliest.
std::optional<QString> ContentRepository::themeOf(const QString& itemId) const
{
    for (const auto& theme : themes_) {
        if (theme.itemIds.contains(itemId))
            return theme.id;
    }
    return std::nullopt;
}

std::optional<ThemeSet> ContentRepository::theme(const QString& id) const
{
    const ThemeSet* found = findTheme(id);
    return found ? std::optional(*found) : std::nullopt;
}

QList<Item> ContentRepository::itemsOf(const QString& themeId) const
{
    QList<Item> result;
    const ThemeSet* found = findTheme(themeId);
    if (!found)
        return result;
    result.reserve(found->itemIds.size());
    // Ids that no item has are skipped, so the result can be shorter than the theme's own id list.
    for (const auto& id : found->itemIds) {
        const auto index = itemIndex_.constFind(id);
        if (index != itemIndex_.cend())
            result.append(items_.at(*index));
    }
    return result;
}

QList<Item> ContentRepository::itemsForLanguage(const QString& themeId, const QString& code) const
{
    QList<Item> result = itemsOf(themeId);
    result.removeIf([&](const Item& item) { return !item.wordFor(code).has_value(); });
    return result;
}

QList<Item> ContentRepository::pick(const QString& themeId, int count, const QSet<QString>& exclude,
                                    const RandomSource& random) const
{
    QList<Item> pool = itemsOf(themeId);
    // The excluded items are kept aside as well as removed: withoutClashes needs them to refuse a
    // candidate that clashes with one of them, such as another item with the same word. Excluded
    // ids outside this theme have no effect.
    QList<Item> excluded;
    for (const Item& item : pool) {
        if (exclude.contains(item.id))
            excluded.append(item);
    }
    pool.removeIf([&](const Item& item) { return exclude.contains(item.id); });
    shuffleWith(pool, random);
    // A negative count would mean "all" to withoutClashes, so it is raised to 0 and gives nothing.
    // The result may hold fewer than count items when the rest clash.
    return withoutClashes(pool, lookAlikes_, std::max(count, 0), excluded);
}

QList<ItemTag> ContentRepository::basketCriteriaFor(const QString& themeId,
                                                    const QString& code) const
{
    QList<ItemTag> criteria;
    const QList<Item> items = itemsForLanguage(themeId, code);
    // Below four items no tag could pass the test further down, which needs three carriers and at
    // least one item without the tag.
    if (items.size() < 4)
        return criteria;
    for (const auto& tag : tags_) {
        if (!tag.labelFor(code))
            continue;
        const auto carriers = std::count_if(items.cbegin(), items.cend(),
                                            [&](const Item& item) { return item.hasTag(tag.id); });
        // Of 6 items, 3 to 5 may carry the tag. With 2 there are too few to collect, and with 6
        // nothing would be left to sort out.
        if (carriers >= 3 && carriers < items.size())
            criteria.append(tag);
    }
    return criteria;
}

std::optional<QString> ContentRepository::basketPromptFor(const QString& code) const
{
    return basketPrompt_.lookup(code);
}

std::optional<QString> ContentRepository::promptFor(const QString& code) const
{
    for (const auto& [name, texts] : prompts_) {
        // The first entry of this name decides, even when it has no text for the code.
        if (name == u"whereIs")
            return texts.lookup(code);
    }
    return std::nullopt;
}

QList<TprCommand> ContentRepository::commandsFor(const QString& code) const
{
    QList<TprCommand> result = commands_;
    result.removeIf([&](const TprCommand& command) { return !command.textFor(code).has_value(); });
    return result;
}

namespace {
// A linear search that returns a copy, so the result stays valid whatever happens to the list.
// With repeated ids the first one wins.
template <typename T> std::optional<T> firstWithId(const QList<T>& list, const QString& id)
{
    const auto it =
        std::find_if(list.cbegin(), list.cend(), [&](const T& x) { return x.id == id; });
    return it == list.cend() ? std::nullopt : std::optional<T>(*it);
}
} // namespace

std::optional<Song> ContentRepository::song(const QString& id) const
{
    return firstWithId(songs_, id);
}

std::optional<Mission> ContentRepository::mission(const QString& id) const
{
    return firstWithId(missions_, id);
}

std::optional<CurriculumWeek> ContentRepository::week(const QString& id) const
{
    return firstWithId(weeks_, id);
}

QList<Mission> ContentRepository::missionsOfWeek(const QString& weekId) const
{
    QList<Mission> result = missions_;
    result.removeIf([&](const Mission& mission) { return mission.weekId != weekId; });
    return result;
}

} // namespace lunaroo
