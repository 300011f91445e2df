/*
 * Turns parsed JSON into content records and answers the questions whose result needs more than
 * one field. Each fromJson first checks that it has an object, then reads field by field through
 * the strict json readers, so a bad record throws instead of coming back half filled. Songs and
 * weeks build their nested records through readList. Word lookups go from the most specific form
 * to the plain word, and itemsClash uses them to compare two items language by language.
 * withoutClashes then applies that test to build a list whose items can be shown together.
 */
#include "ContentRecords.h"

#include <algorithm>
#include <cmath>

namespace lunaroo {

using namespace json;

namespace {
// Converts the elements in array order through T::fromJson. The first element that throws abandons
// the whole list, so a caller never gets part of one.
template <typename T> QList<T> readList(const Json& array)
{
    QList<T> list;
    list.reserve(static_cast<qsizetype>(array.size()));
    for (const auto& element : array)
        list.append(T::fromJson(element));
    return list;
}
} // namespace

std::optional<QString> Item::addressFor(const QString& code) const
{
    // An address map without a form for this code is no error: the plain word stands in, and the
    // result is empty only when the word has none either.
    if (address) {
        if (auto form = address->lookup(code))
            return form;
    }
    return wordFor(code);
}

// The order of the four steps matters. For "pt-BR" it tries the spoken form of "pt-BR", the word
// of "pt-BR", the spoken form of "pt", and last the general word lookup. Asking the word's exact
// entry before the base's spoken form keeps a regional word from being read out as a different
// word of the base language.
std::optional<QString> Item::spokenFor(const QString& code) const
{
    if (say) {
        if (auto form = say->exact(code))
            return form;
    }
    // For a plain code such as "pt" this already returns the word when no spoken form exists for
    // it.
    if (auto regional = word.exact(code))
        return regional;
    if (say) {
        if (auto form = say->exact(LocalizedText::baseLanguage(code)))
            return form;
    }
    return wordFor(code);
}

bool itemsClash(const Item& a, const Item& b, const LookAlikeGroups& lookAlikes)
{
    // An item clashes with itself, which also keeps a repeated id from being kept twice in
    // withoutClashes.
    if (a.id == b.id)
        return true;
    for (const QStringList& group : lookAlikes) {
        if (group.contains(a.id) && group.contains(b.id))
            return true;
    }
    // Both maps supply codes because either may hold one the other lacks. If a has only "pt" and b
    // also has "pt-BR", the regional code is reached only through b, and a answers it with its
    // base word.
    for (const Item* owner : {&a, &b}) {
        for (const auto& entry : owner->word.entries()) {
            const auto first = a.wordFor(entry.first);
            const auto second = b.wordFor(entry.first);
            // Blank words are left out of the comparison, otherwise two items with an empty entry
            // for one language would count as the same word. " Cat" and "cat" do match.
            if (first && second && !first->trimmed().isEmpty() &&
                first->trimmed().compare(second->trimmed(), Qt::CaseInsensitive) == 0)
                return true;
        }
    }
    return false;
}

// Greedy, so the order of the input decides which of two clashing items stays: the earlier one.
// With A, B, C where only A and B clash, the result is A, C. It can be shorter than count when too
// few items fit together.
QList<Item> withoutClashes(const QList<Item>& ordered, const LookAlikeGroups& lookAlikes,
                           qsizetype count, const QList<Item>& alongside)
{
    QList<Item> kept;
    for (const Item& item : ordered) {
        // Tested before the item is looked at, so a count of 0 gives an empty list while a
        // negative one never stops the loop.
        if (count >= 0 && kept.size() >= count)
            break;
        const auto clashes = [&](const Item& other) { return itemsClash(item, other, lookAlikes); };
        if (std::none_of(kept.cbegin(), kept.cend(), clashes) &&
            std::none_of(alongside.cbegin(), alongside.cend(), clashes))
            kept.append(item);
    }
    return kept;
}

std::optional<QString> Item::audioFor(const QString& code) const
{
    return audio ? audio->lookup(code) : std::nullopt;
}

std::optional<QString> Item::customMediaId() const
{
    static const QString prefix = QStringLiteral("custom:");
    // "custom:42" gives "42". A bare "custom:" gives an empty id rather than no id.
    if (image && image->startsWith(prefix))
        return image->mid(prefix.size());
    return std::nullopt;
}

Item Item::fromJson(const Json& json)
{
    requireObject(json, "item");
    Item item;
    item.id = requireString(json, "id");
    item.emoji = requireString(json, "emoji");
    item.image = optionalString(json, "image");
    item.word = requireText(json, "word");
    item.address = optionalText(json, "address");
    item.say = optionalText(json, "say");
    item.audio = optionalText(json, "audio");
    item.sound = optionalString(json, "sound");
    item.tags = optionalStringList(json, "tags");
    return item;
}

ThemeSet ThemeSet::fromJson(const Json& json)
{
    requireObject(json, "theme");
    return ThemeSet{
        .id = requireString(json, "id"),
        .icon = requireString(json, "icon"),
        .label = requireText(json, "label"),
        .itemIds = requireStringList(json, "itemIds"),
    };
}

SongNote SongNote::fromJson(const Json& json)
{
    requireObject(json, "note");
    return SongNote{.midi = requireInt(json, "midi"), .beats = requireReal(json, "beats")};
}

SongLyric SongLyric::fromJson(const Json& json)
{
    requireObject(json, "lyric");
    return SongLyric{.text = requireString(json, "text"),
                     .noteIndex = requireInt(json, "noteIndex"),
                     .lineStart = optionalBool(json, "line").value_or(false)};
}

// At 90 bpm one beat is 60000 / 90 = 666.67, rounded to 667 ms. fromJson refuses a tempo that
// isn't positive, but a Song filled in by hand must keep bpm above zero itself.
int Song::durationMs(double beats) const
{
    return static_cast<int>(std::lround(beats * 60000.0 / bpm));
}

Song Song::fromJson(const Json& json)
{
    requireObject(json, "song");
    Song song;
    song.id = requireString(json, "id");
    song.title = requireText(json, "title");
    song.icon = requireString(json, "icon");
    song.bpm = requireReal(json, "bpm");
    // Written as a negation so that NaN, for which every comparison is false, is refused as well.
    if (!(song.bpm > 0))
        throw JsonError("\"bpm\": not a positive tempo"); // every note length would divide by it
    song.notes = readList<SongNote>(requireArray(json, "notes"));
    // A missing or null "lyrics" leaves the optional unset, whereas an empty object sets it to an
    // empty list. The languages stay in file order because Json is an ordered_json.
    if (has(json, "lyrics")) {
        const Json& lyrics = json.at("lyrics");
        if (!lyrics.is_object())
            throw JsonError("\"lyrics\": not an object");
        QList<QPair<QString, QList<SongLyric>>> byLanguage;
        for (const auto& [code, lines] : lyrics.items()) {
            if (!lines.is_array())
                throw JsonError("\"lyrics\": a language without an array");
            byLanguage.append({QString::fromStdString(code), readList<SongLyric>(lines)});
        }
        song.lyrics = std::move(byLanguage);
    }
    song.language = optionalString(json, "language").value_or(QString());
    song.license = requireString(json, "license");
    return song;
}

Chunk Chunk::fromJson(const Json& json)
{
    requireObject(json, "chunk");
    return Chunk{.id = requireString(json, "id"), .text = requireText(json, "text")};
}

CurriculumWeek CurriculumWeek::fromJson(const Json& json)
{
    // Only the id, age band, theme and target items must be there. Absent lists become empty ones,
    // and an absent song stays unset.
    requireObject(json, "week");
    CurriculumWeek week;
    week.id = requireString(json, "id");
    week.ageBand = requireString(json, "ageBand");
    week.themeId = requireString(json, "themeId");
    week.targetItemIds = requireStringList(json, "targetItemIds");
    week.chunks = readList<Chunk>(optionalArray(json, "chunks"));
    week.songId = optionalString(json, "songId");
    week.missionIds = optionalStringList(json, "missionIds");
    week.commandIds = optionalStringList(json, "commandIds");
    return week;
}

QString Mission::description() const
{
    if (auto italian = text.exact(QStringLiteral("it")))
        return *italian;
    // The emptiness test guards first(), which must not be called on an empty list.
    return text.isEmpty() ? QString() : text.entries().first().second;
}

QString Mission::textIn(const QString& language) const
{
    if (auto shown = text.lookup(language))
        return *shown;
    return description();
}

Mission Mission::fromJson(const Json& json)
{
    requireObject(json, "mission");
    return Mission{
        .id = requireString(json, "id"),
        .weekId = requireString(json, "weekId"),
        .icon = requireString(json, "icon"),
        .text = requireText(json, "text"),
        .chunkId = optionalString(json, "chunkId"),
    };
}

TprCommand TprCommand::fromJson(const Json& json)
{
    requireObject(json, "command");
    return TprCommand{.id = requireString(json, "id"),
                      .emoji = requireString(json, "emoji"),
                      .text = requireText(json, "text")};
}

ItemTag ItemTag::fromJson(const Json& json)
{
    requireObject(json, "tag");
    return ItemTag{.id = requireString(json, "id"),
                   .icon = requireString(json, "icon"),
                   .label = requireText(json, "label")};
}

AnimalSound AnimalSound::fromJson(const Json& json)
{
    requireObject(json, "animal");
    return AnimalSound{.id = requireString(json, "id"),
                       .verse = requireText(json, "verse"),
                       .cry = requireText(json, "cry")};
}

CosmeticItem CosmeticItem::fromJson(const Json& json)
{
    requireObject(json, "cosmetic");
    return CosmeticItem{.id = requireString(json, "id"),
                        .asset = requireString(json, "asset"),
                        .starsRequired = optionalInt(json, "starsRequired").value_or(0)};
}

const char* cosmeticsFileKey(CosmeticKind kind)
{
    // There is no default case, so a compiler that checks enum switches can point out a kind added
    // without its key.
    switch (kind) {
    case CosmeticKind::avatar:
        return "avatars";
    case CosmeticKind::cardBackColor:
        return "cardBackColors";
    case CosmeticKind::cardBackSymbol:
        return "cardBackSymbols";
    case CosmeticKind::cardBackPattern:
        return "cardBackPatterns";
    case CosmeticKind::background:
        return "backgrounds";
    case CosmeticKind::cursor:
        return "cursors";
    }
    return "";
}

} // namespace lunaroo
