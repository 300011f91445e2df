// The review checks of the built-in content that a native reader and a music teacher asked for:
// words that two pictures share, colour tags against the declared picture colours, words that
// no week teaches, songs too fast or out of a child's voice, regional words that must differ,
// and spoken forms that stand for no word.
// Each check takes a loaded repository (and, for what the records do not keep, the asset reader
// it was loaded from) and returns one line per problem, so ShippedContentTest runs them on the
// shipped content and ContentReviewTest on broken copies of it.
#pragma once

#include "common/Json.h"
#include "content/AssetReader.h"
#include "content/ContentRepository.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <optional>

namespace lunaroo::review {

inline const QString kMixThemeId = QStringLiteral("mix");

// The language codes whose words a round can show or speak: Italian and the six targets.
inline const QStringList kWordCodes{QStringLiteral("it"),     QStringLiteral("en-GB"),
                                    QStringLiteral("en-US"),  QStringLiteral("es-ES"),
                                    QStringLiteral("es-419"), QStringLiteral("pt-PT"),
                                    QStringLiteral("pt-BR")};

// The tags that name the colour of a picture.
inline const QStringList kColourTags{QStringLiteral("red"), QStringLiteral("yellow"),
                                     QStringLiteral("green"), QStringLiteral("blue"),
                                     QStringLiteral("orange")};

// Colours a picture can show that no tag names.
inline const QStringList kOtherColours{QStringLiteral("pink"),  QStringLiteral("purple"),
                                       QStringLiteral("brown"), QStringLiteral("black"),
                                       QStringLiteral("white"), QStringLiteral("grey")};

// Songs for small children: no faster than this (quarter-note beats per minute) ...
constexpr double kMaxBpm = 100;
// ... and sung between C4 and C5; a tune wider than an octave starts on C4.
constexpr int kLowestMidi = 60;
constexpr int kHighestMidi = 72;

// Items whose everyday word differs in a region: the regional key each must carry.
inline const QList<QPair<QString, QString>> kDivergentWords{
    {QStringLiteral("lorry"), QStringLiteral("en-US")},
    {QStringLiteral("biscuit"), QStringLiteral("en-US")},
    {QStringLiteral("candy"), QStringLiteral("en-US")},
    {QStringLiteral("sofa"), QStringLiteral("en-US")},
    {QStringLiteral("plane"), QStringLiteral("en-US")},
    {QStringLiteral("fire_engine"), QStringLiteral("en-US")},
    {QStringLiteral("trainer"), QStringLiteral("en-US")},
    {QStringLiteral("prawn"), QStringLiteral("en-US")},
    {QStringLiteral("mum"), QStringLiteral("en-US")},
    {QStringLiteral("juice"), QStringLiteral("es-419")},
    {QStringLiteral("potato"), QStringLiteral("es-419")},
    {QStringLiteral("peach"), QStringLiteral("es-419")},
    {QStringLiteral("car"), QStringLiteral("es-419")},
    {QStringLiteral("bucket"), QStringLiteral("es-419")},
    {QStringLiteral("bow"), QStringLiteral("es-419")},
    {QStringLiteral("trainer"), QStringLiteral("es-419")},
    {QStringLiteral("bus"), QStringLiteral("pt-BR")},
    {QStringLiteral("train"), QStringLiteral("pt-BR")},
    {QStringLiteral("lorry"), QStringLiteral("pt-BR")},
    {QStringLiteral("cup"), QStringLiteral("pt-BR")},
    {QStringLiteral("biscuit"), QStringLiteral("pt-BR")},
    {QStringLiteral("ice_cream"), QStringLiteral("pt-BR")},
    {QStringLiteral("juice"), QStringLiteral("pt-BR")},
    {QStringLiteral("dog"), QStringLiteral("pt-BR")},
    {QStringLiteral("pineapple"), QStringLiteral("pt-BR")},
    {QStringLiteral("rocket"), QStringLiteral("pt-BR")},
    {QStringLiteral("pufferfish"), QStringLiteral("pt-BR")},
};

// The first language code (of kWordCodes) in which both items give the same word, with it.
inline std::optional<QPair<QString, QString>> sharedWord(const Item& a, const Item& b)
{
    for (const QString& code : kWordCodes) {
        const auto first = a.wordFor(code);
        const auto second = b.wordFor(code);
        if (first && second && first->compare(*second, Qt::CaseInsensitive) == 0)
            return QPair<QString, QString>(code, *first);
    }
    return std::nullopt;
}

// Every pair of items of the theme that share a word, as "a and b: "word" (code)".
inline QStringList sameWordPairs(const ContentRepository& content, const QString& themeId)
{
    QStringList pairs;
    const QList<Item> items = content.itemsOf(themeId);
    for (qsizetype i = 0; i < items.size(); ++i) {
        for (qsizetype j = i + 1; j < items.size(); ++j) {
            if (const auto shared = sharedWord(items[i], items[j]))
                pairs.append(items[i].id + u" and " + items[j].id + u": \"" + shared->second +
                             u"\" (" + shared->first + u")");
        }
    }
    return pairs;
}

// Check: no built-in theme has two items with one word (the mix is reported by mixWarnings).
inline QStringList checkSameWordInThemes(const ContentRepository& content)
{
    QStringList problems;
    for (const ThemeSet& theme : content.themes()) {
        if (theme.id == kMixThemeId)
            continue;
        for (const QString& pair : sameWordPairs(content, theme.id))
            problems.append(u"theme " + theme.id + u": " + pair);
    }
    return problems;
}

// Warning: the pairs of the mix theme with one word; the games never show both in one round
// (itemsClash), so they are listed, not refused.
inline QStringList mixWarnings(const ContentRepository& content)
{
    QStringList warnings;
    for (const QString& pair : sameWordPairs(content, kMixThemeId))
        warnings.append(u"mix: " + pair);
    return warnings;
}

// Check: every look-alike group names existing items, at least two of them.
inline QStringList checkLookAlikes(const ContentRepository& content)
{
    QStringList problems;
    for (const QStringList& group : content.lookAlikes()) {
        if (group.size() < 2)
            problems.append(u"look-alike group " + group.join(u", ") + u" has fewer than 2 items");
        for (const QString& id : group) {
            if (!content.item(id))
                problems.append(u"look-alike group " + group.join(u", ") + u": no item " + id);
        }
    }
    return problems;
}

// Check: an item that declares the colours of its picture ("pictureColors" in items.json)
// carries no colour tag outside them, and declares only colour tags.
inline QStringList checkPictureColours(const ContentRepository& content, const AssetReader& reader)
{
    QStringList problems;
    const Json file = json::parse(reader.read(QStringLiteral("assets/content/items.json")));
    for (const Json& entry : json::requireArray(file, "items")) {
        const QString id = json::requireString(entry, "id");
        const QStringList declared = json::optionalStringList(entry, "pictureColors");
        if (declared.isEmpty())
            continue;
        for (const QString& colour : declared) {
            if (!kColourTags.contains(colour) && !kOtherColours.contains(colour))
                problems.append(u"item " + id + u": unknown picture colour " + colour);
        }
        const auto item = content.item(id);
        if (!item)
            continue;
        for (const QString& tag : item->tags) {
            if (kColourTags.contains(tag) && !declared.contains(tag))
                problems.append(u"item " + id + u": tagged " + tag + u" but its picture is " +
                                declared.join(u", "));
        }
    }
    return problems;
}

// Check: every item is a target word of some curriculum week.
inline QStringList checkEveryItemTaught(const ContentRepository& content)
{
    QSet<QString> taught;
    for (const CurriculumWeek& week : content.weeks()) {
        for (const QString& id : week.targetItemIds)
            taught.insert(id);
    }
    QStringList problems;
    for (const QString& id : content.allItemIds()) {
        if (!taught.contains(id))
            problems.append(u"item " + id + u" is taught by no week");
    }
    return problems;
}

// Check: no song faster than kMaxBpm, every note from C4, and up to C5 unless the tune is wider
// than an octave (then it starts on C4).
inline QStringList checkSongsForChildren(const ContentRepository& content)
{
    QStringList problems;
    for (const Song& song : content.songs()) {
        const QString where = u"song " + song.id;
        if (song.bpm > kMaxBpm)
            problems.append(where + u": " + QString::number(song.bpm) + u" bpm, faster than " +
                            QString::number(kMaxBpm));
        if (song.notes.isEmpty())
            continue;
        const auto [low, high] = std::minmax_element(
            song.notes.cbegin(), song.notes.cend(),
            [](const SongNote& a, const SongNote& b) { return a.midi < b.midi; });
        const bool wide = high->midi - low->midi > kHighestMidi - kLowestMidi;
        if (low->midi < kLowestMidi)
            problems.append(where + u": note " + QString::number(low->midi) + u" below C4");
        if (high->midi > kHighestMidi && !(wide && low->midi == kLowestMidi))
            problems.append(where + u": note " + QString::number(high->midi) +
                            (wide ? QStringLiteral(" above C5 and the tune does not start from C4")
                                  : QStringLiteral(" above C5")));
    }
    return problems;
}

// Check: the known divergent words carry their regional entry.
inline QStringList checkRegionalWords(const ContentRepository& content)
{
    QStringList problems;
    for (const auto& [id, code] : kDivergentWords) {
        const auto item = content.item(id);
        if (!item)
            problems.append(u"divergent word " + id + u" is not an item");
        else if (!item->word.exact(code))
            problems.append(u"item " + id + u": no " + code + u" word (it differs there)");
    }
    return problems;
}

// The keys a spoken form may have: the base languages and every variant a voice speaks.
inline const QStringList kSpokenFormCodes{QStringLiteral("it"),    QStringLiteral("en"),
                                          QStringLiteral("es"),    QStringLiteral("pt"),
                                          QStringLiteral("en-GB"), QStringLiteral("en-US"),
                                          QStringLiteral("es-ES"), QStringLiteral("es-419"),
                                          QStringLiteral("pt-PT"), QStringLiteral("pt-BR")};

// Check: every spoken form ("say") stands for a word of the item: its key is a known language
// with a word, and it differs from that word and from the base language's spoken form.
inline QStringList checkSpokenForms(const ContentRepository& content)
{
    QStringList problems;
    for (const Item& item : content.allItems()) {
        if (!item.say)
            continue;
        const QString where = u"item " + item.id + u": spoken form";
        if (item.say->isEmpty())
            problems.append(where + u"s empty; drop \"say\"");
        for (const auto& [code, text] : item.say->entries()) {
            const auto word = item.wordFor(code);
            if (!kSpokenFormCodes.contains(code))
                problems.append(where + u" under unknown language " + code);
            else if (!word)
                problems.append(where + u" \"" + text + u"\" (" + code + u") has no word");
            else if (text.trimmed().isEmpty() || text != text.trimmed())
                problems.append(where + u" under " + code + u" is empty or padded");
            else if (text == *word)
                problems.append(where + u" \"" + text + u"\" (" + code + u") repeats the word");
            const QString base = LocalizedText::baseLanguage(code);
            if (base != code && item.say->exact(base) == text)
                problems.append(where + u" under " + code + u" repeats " + base + u"; drop it");
        }
    }
    return problems;
}

} // namespace lunaroo::review
