// The content shipped with the app, read by the real repository from the compiled-in assets:
// every cross-reference and authoring rule a game relies on, and the artwork for every emoji.
// Each check collects the offending ids so one run lists every problem.
#include "ContentReview.h"
#include "content/ContentRepository.h"
#include "content/EmojiArt.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <memory>

using namespace lunaroo;
using namespace Qt::StringLiterals;

namespace {

// Each complete text needs these four keys. expectComplete() accepts a further key only if it
// stands first in a kRegional pair.
const QStringList kBaseLanguages{u"it"_s, u"en"_s, u"es"_s, u"pt"_s};
// A regional key exists only where the everyday word differs from its base language.
const QList<QPair<QString, QString>> kRegional{
    {u"en-US"_s, u"en"_s}, {u"es-419"_s, u"es"_s}, {u"pt-BR"_s, u"pt"_s}};
// The codes that prompts and basket criteria are looked up with. en-GB, es-ES and pt-PT have no
// kRegional pair, so a text with such a key is reported as having an unexpected one, and a lookup
// for them has to be answered from the base language.
const QStringList kTargetCodes{u"en-GB"_s,  u"en-US"_s, u"es-ES"_s,
                               u"es-419"_s, u"pt-PT"_s, u"pt-BR"_s};
const QStringList kRequiredThemes{u"animals"_s, u"sea"_s,    u"nature"_s, u"numbers"_s,
                                  u"colors"_s,  u"home"_s,   u"food"_s,   u"clothes"_s,
                                  u"toys"_s,    u"family"_s, u"body"_s};
// These themes cannot be sorted by colour or kind.
const QStringList kThemesWithoutBasket{u"numbers"_s, u"family"_s};
// The repository generates this theme and puts it last, which builtInThemes() relies on; no theme
// file may use the id.
const QString kMixThemeId = u"mix"_s;
const QString kSongLicense = u"Public domain (traditional)"_s;
constexpr int kArtworkSide = 256;
// 6 MiB, or 6,291,456 bytes, for the artwork files together; the total has to stay below it, not
// reach it.
constexpr qint64 kArtworkBudgetBytes = 6 * 1024 * 1024;

// Item words are stored bare so that "{word}" and "{what}" sentences stay grammatical.
const QHash<QString, QStringList> kArticles{
    {u"it"_s,
     {u"il "_s, u"lo "_s, u"la "_s, u"l'"_s, u"i "_s, u"gli "_s, u"le "_s, u"un "_s, u"uno "_s,
      u"una "_s, u"un'"_s}},
    {u"en"_s, {u"the "_s, u"a "_s, u"an "_s}},
    {u"es"_s, {u"el "_s, u"la "_s, u"los "_s, u"las "_s, u"un "_s, u"una "_s}},
    {u"pt"_s, {u"o "_s, u"a "_s, u"os "_s, u"as "_s, u"um "_s, u"uma "_s}},
};

// Gathers one line per broken rule, so that a test can check everything and fail once at its end,
// where it expects lines to be empty and prints report().
struct Problems {
    QStringList lines;

    // ok says that the rule holds. The text in line is built by the caller even then, so it must
    // be valid in both cases: a message about a missing optional needs value_or(), not a
    // dereference.
    void expect(bool ok, const QString& line)
    {
        if (!ok)
            lines.append(line);
    }
    std::string report() const { return lines.join(u'\n').toStdString(); }

    // Every base language present, no stray or repeated regional key, no empty or padded text.
    void expectComplete(const LocalizedText& text, const QString& where)
    {
        // Looks at the keys that are present; the loop over kBaseLanguages below finds those that
        // are absent. Both are needed, since a text with no entries would pass this one.
        for (const auto& [code, value] : text.entries()) {
            const bool known = kBaseLanguages.contains(code) ||
                               std::any_of(kRegional.begin(), kRegional.end(),
                                           [&](const auto& r) { return r.first == code; });
            expect(known, where + u": unexpected language key " + code);
            expect(!value.isEmpty() && value == value.trimmed(),
                   where + u": text under " + code + u" is empty or padded");
        }
        for (const QString& language : kBaseLanguages)
            expect(text.exact(language).has_value(), where + u": no text under " + language);
        // A regional key is optional, but must differ from its base: en "mum" with en-US "mom"
        // passes, the same word under both is reported. If the base text is missing, a value
        // compared with an empty optional counts as different, so only the missing base is
        // reported.
        for (const auto& [regional, base] : kRegional) {
            if (const auto value = text.exact(regional))
                expect(value != text.exact(base),
                       where + u": " + regional + u" repeats " + base + u"; drop it");
        }
    }

    // Works on any record with an id. An id that occurs three times gives two lines, one for each
    // repetition after the first.
    template <typename Id> void expectUnique(const QList<Id>& records, const QString& what)
    {
        QSet<QString> seen;
        for (const auto& record : records) {
            expect(!seen.contains(record.id), u"duplicate " + what + u" id " + record.id);
            seen.insert(record.id);
        }
    }
};

// The same check for plain ids, used where the ids are a list of their own, such as the items of a
// theme.
void expectUniqueIds(Problems& problems, const QStringList& ids, const QString& what)
{
    QSet<QString> seen;
    for (const QString& id : ids) {
        problems.expect(!seen.contains(id), u"duplicate " + what + u" " + id);
        seen.insert(id);
    }
}

// Keeps the order of the records, so comparing the result with an index file checks the order as
// well as the names.
QStringList idsOf(const auto& records)
{
    QStringList ids;
    for (const auto& record : records)
        ids.append(record.id);
    return ids;
}

// The repository keeps one record per item id, so duplicates are only visible in the file.
QStringList rawStringList(const QString& file, const char* key)
{
    return json::requireStringList(json::parse(AssetReader::resources().read(file)), key);
}

QStringList rawItemIds()
{
    // Goes to the JSON itself instead of content().allItems(), where a second record with the same
    // id would already be gone and the duplicate check could not fail.
    const Json file = json::parse(AssetReader::resources().read(u"assets/content/items.json"_s));
    QStringList ids;
    for (const auto& entry : json::requireArray(file, "items"))
        ids.append(json::requireString(entry, "id"));
    return ids;
}

// where names the record or the line that uses the emoji, so that a missing picture can be traced
// back to its source.
struct UsedEmoji {
    QString emoji;
    QString where;
};

// Every emoji that the content shows: pictures, icons, cosmetics.
QList<UsedEmoji> contentEmoji(const ContentRepository& content)
{
    // Repeated emoji are kept, each with its own origin, so a missing picture is reported for each
    // place that uses it. A new content type with pictures has to be added here: otherwise its
    // missing artwork goes unnoticed and its own files are reported as orphans.
    QList<UsedEmoji> used;
    for (const Item& item : content.allItems())
        used.append({item.emoji, u"item " + item.id});
    for (const ThemeSet& theme : content.themes())
        used.append({theme.icon, u"theme " + theme.id});
    for (const Song& song : content.songs())
        used.append({song.icon, u"song " + song.id});
    // Each cosmetic kind goes in, colours and patterns too, so the asset of a cosmetic must be an
    // emoji with artwork whatever its kind.
    for (const CosmeticKind kind : allCosmeticKinds) {
        for (const CosmeticItem& cosmetic : content.cosmetics(kind))
            used.append(
                {cosmetic.asset, QString::fromLatin1(cosmeticsFileKey(kind)) + u" " + cosmetic.id});
    }
    for (const TprCommand& command : content.commands())
        used.append({command.emoji, u"command " + command.id});
    for (const ItemTag& tag : content.tags())
        used.append({tag.icon, u"tag " + tag.id});
    for (const Mission& mission : content.missions())
        used.append({mission.icon, u"mission " + mission.id});
    return used;
}

// The emoji that the interface draws itself, one per line; "#" starts a comment.
QList<UsedEmoji> interfaceEmoji()
{
    // This list is read from the source tree, not from the compiled-in assets, so the test needs
    // the sources at run time.
    const QString path = test::sourcePath(QStringLiteral("tools/emoji/interface-emoji.txt"));
    QFile file(path);
    // The failure is recorded here and an empty list returned, because a function with a result
    // cannot use ASSERT; the calling test goes on.
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << path.toStdString();
        return {};
    }
    QList<UsedEmoji> used;
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (qsizetype n = 0; n < lines.size(); ++n) {
        // Takes the part before the first "#": a line "🎈 balloon # party" becomes "🎈 balloon", and
        // the split at white space below leaves "🎈". A line that is blank or starts with "#" ends
        // up empty and is skipped. Numbers in the message count from 1, as editors do.
        const QString line = QString::fromUtf8(lines[n]).section(u'#', 0, 0).trimmed();
        if (!line.isEmpty())
            used.append({line.section(QRegularExpression(u"\\s+"_s), 0, 0),
                         u"interface-emoji.txt line " + QString::number(n + 1)});
    }
    return used;
}

// Loads the content once for the whole suite and shares it between the tests, which reach it
// through a const reference and so cannot disturb one another.
class ShippedContent : public ::testing::Test {
protected:
    // An exception from the load is kept as text instead of being let out here, so that SetUp()
    // can fail each test with the reason.
    static void SetUpTestSuite()
    {
        repository_ = std::make_unique<ContentRepository>();
        try {
            test::await(repository_->load());
        } catch (const std::exception& e) {
            loadError_ = e.what();
        }
    }
    static void TearDownTestSuite() { repository_.reset(); }
    // A failed ASSERT in SetUp() keeps the test body from running, so the checks never work on
    // content that is only partly loaded.
    void SetUp() override { ASSERT_TRUE(repository_->isLoaded()) << loadError_; }

    static const ContentRepository& content() { return *repository_; }

    // The themes read from the files, without the generated mix theme.
    static QList<ThemeSet> builtInThemes()
    {
        // Works on a copy of the list. Only a last theme with the mix id is dropped: one from a
        // file elsewhere in the list stays in and is reported by the themes test.
        QList<ThemeSet> themes = content().themes();
        if (!themes.isEmpty() && themes.last().id == kMixThemeId)
            themes.removeLast();
        return themes;
    }

private:
    static inline std::unique_ptr<ContentRepository> repository_;
    static inline std::string loadError_;
};

TEST_F(ShippedContent, ItemsHaveEveryLanguageBareWordsAndTheirOwnPicture)
{
    Problems problems;
    const QList<Item> items = content().allItems();
    problems.expect(items.size() >= 200,
                    u"only " + QString::number(items.size()) + u" items (need 200)");
    // The count above uses the repository's records, but repeated ids have to be looked for in the
    // raw file.
    expectUniqueIds(problems, rawItemIds(), u"item id"_s);

    QHash<QString, QString> itemByPicture;
    for (const Item& item : items) {
        const QString where = u"item " + item.id;
        problems.expectComplete(item.word, where);
        // A regional word is checked against the articles of its base language, so pt-BR uses
        // those of pt. The blank at the end of most articles matters: "la " catches "la mela" but
        // leaves "latte" alone, while "l'" needs none. Lowering the case catches "La mela" too.
        for (const auto& [code, word] : item.word.entries()) {
            for (const QString& article : kArticles.value(LocalizedText::baseLanguage(code)))
                problems.expect(!word.toLower().startsWith(article),
                                where + u": word \"" + word + u"\" (" + code +
                                    u") starts with an article");
        }
        // Two words with one picture cannot be told apart in the mix theme.
        const QString picture = QString(item.emoji).remove(QChar(0xFE0F));
        // The picture is compared without U+FE0F, which asks for the emoji style and does not make
        // another picture. value() gives an empty string for a picture not met before, so empty
        // means that it is free.
        const QString other = itemByPicture.value(picture);
        problems.expect(other.isEmpty(),
                        u"items " + other + u" and " + item.id + u" share one picture");
        // Replaces the earlier owner, so a third item with the same picture is reported against
        // the second, not the first.
        itemByPicture.insert(picture, item.id);
    }
    EXPECT_TRUE(problems.lines.isEmpty()) << problems.report();
}

TEST_F(ShippedContent, ThemesListExistingItemsAndTheRequiredThemesExist)
{
    Problems problems;
    const QList<ThemeSet> all = content().themes();
    // An ASSERT, since last() on an empty list is undefined.
    ASSERT_FALSE(all.isEmpty());
    EXPECT_EQ(all.last().id, kMixThemeId);
    // The remaining checks leave the mix out: it holds every item, so it would break the limit of
    // 20 and make each item count as being in a theme.
    const QList<ThemeSet> themes = builtInThemes();
    // Compares order as well as content: the ids have to come in the order of the index, so a
    // theme that was not loaded or whose id differs from its index entry fails here.
    EXPECT_EQ(idsOf(themes), rawStringList(u"assets/content/themes_index.json"_s, "themes"))
        << "a theme file's id differs from its name in the index";
    problems.expectUnique(themes, u"theme"_s);
    problems.expect(themes.size() >= 12,
                    u"only " + QString::number(themes.size()) + u" themes (need 12)");
    for (const QString& id : kRequiredThemes)
        problems.expect(content().theme(id).has_value(), u"required theme " + id + u" missing");

    // Filled while the themes are checked and read after the loop, when an item that never got in
    // belongs to no theme.
    QSet<QString> inSomeTheme;
    for (const ThemeSet& theme : themes) {
        const QString where = u"theme " + theme.id;
        problems.expect(theme.id != kMixThemeId, where + u": the id is kept for the mix theme");
        problems.expectComplete(theme.label, where);
        // The description becomes part of the message, as in "duplicate item in theme farm cow".
        expectUniqueIds(problems, theme.itemIds, u"item in " + where);
        problems.expect(theme.itemIds.size() >= 14 && theme.itemIds.size() <= 20,
                        where + u": " + QString::number(theme.itemIds.size()) +
                            u" items (need 14 to 20)");
        for (const QString& itemId : theme.itemIds) {
            problems.expect(content().item(itemId).has_value(),
                            where + u": item " + itemId + u" does not exist");
            inSomeTheme.insert(itemId);
        }
    }
    for (const QString& itemId : content().allItemIds())
        problems.expect(inSomeTheme.contains(itemId), u"item " + itemId + u" is in no theme");
    EXPECT_TRUE(problems.lines.isEmpty()) << problems.report();
}

// Tags are checked in both directions: an item may carry only declared tags, and a declared tag
// has to be carried by at least one item.
TEST_F(ShippedContent, TagsHaveLabelsAndTheBasketPromptHasASlot)
{
    Problems problems;
    const QList<ItemTag> tags = content().tags();
    problems.expect(tags.size() >= 10,
                    u"only " + QString::number(tags.size()) + u" tags (need 10)");
    problems.expectUnique(tags, u"tag"_s);
    QSet<QString> known;
    for (const ItemTag& tag : tags) {
        problems.expectComplete(tag.label, u"tag " + tag.id);
        known.insert(tag.id);
    }
    QSet<QString> carried;
    for (const Item& item : content().allItems()) {
        for (const QString& tag : item.tags) {
            problems.expect(known.contains(tag), u"item " + item.id + u": unknown tag " + tag);
            carried.insert(tag);
        }
    }
    for (const ItemTag& tag : tags)
        problems.expect(carried.contains(tag.id), u"tag " + tag.id + u" is carried by no item");

    // A prompt must be found under a bare code such as "en" and under a full one such as "en-US".
    // The && keeps a missing prompt from being dereferenced.
    for (const QStringList& codes : {kBaseLanguages, kTargetCodes}) {
        for (const QString& code : codes) {
            const auto prompt = content().basketPromptFor(code);
            problems.expect(prompt.has_value() && prompt->contains(u"{what}"),
                            u"basket prompt for " + code + u" missing or without {what}");
        }
    }
    EXPECT_TRUE(problems.lines.isEmpty()) << problems.report();
}

TEST_F(ShippedContent, EveryThemeButNumbersAndFamilyHasTwoBasketCriteriaPerLanguage)
{
    Problems problems;
    for (const ThemeSet& theme : builtInThemes()) {
        if (kThemesWithoutBasket.contains(theme.id))
            continue;
        // Asked for each target code, as the answer is given per language: two criteria for en-GB
        // do not show that there are two for pt-BR.
        for (const QString& code : kTargetCodes) {
            const auto criteria = content().basketCriteriaFor(theme.id, code);
            problems.expect(criteria.size() >= 2, u"theme " + theme.id + u": " +
                                                      QString::number(criteria.size()) +
                                                      u" basket criteria for " + code);
        }
    }
    EXPECT_TRUE(problems.lines.isEmpty()) << problems.report();
}

TEST_F(ShippedContent, SongsArePlayableAndInTheVoiceRange)
{
    Problems problems;
    const QList<Song> songs = content().songs();
    // As with the themes, the ids must match the index in the same order.
    EXPECT_EQ(idsOf(songs), rawStringList(u"assets/content/songs_index.json"_s, "songs"))
        << "a song file's id differs from its name in the index";
    problems.expectUnique(songs, u"song"_s);
    problems.expect(songs.size() >= 10,
                    u"only " + QString::number(songs.size()) + u" songs (need 10)");
    for (const Song& song : songs) {
        const QString where = u"song " + song.id;
        problems.expectComplete(song.title, where);
        problems.expect(song.bpm >= 40 && song.bpm <= 200,
                        where + u": bpm " + QString::number(song.bpm) + u" outside 40..200");
        problems.expect(song.license == kSongLicense, where + u": licence is " + song.license);
        problems.expect(!song.notes.isEmpty(), where + u": no notes");
        // The number in the message counts from 0, like the noteIndex of the syllables below, so
        // the two can be compared directly.
        for (qsizetype n = 0; n < song.notes.size(); ++n) {
            const SongNote& note = song.notes[n];
            const QString at = where + u" note " + QString::number(n);
            // 48 to 84 is C3 to C6 and only rules out wrong data. The review check for children is
            // narrower: a note at 55 passes here and is reported there.
            problems.expect(note.midi >= 48 && note.midi <= 84,
                            at + u": midi " + QString::number(note.midi) + u" outside 48..84");
            problems.expect(note.beats > 0, at + u": length not positive");
        }
        // Every song can be sung along: its words in its own language at least, one syllable
        // per note or per held group of notes, in order.
        problems.expect(song.lyrics.has_value(), where + u": no words to sing");
        // A song without lyrics falls back to an empty value, so the loop does not run and
        // ownLanguage stays false; such a song gets two lines, one for the missing words and one
        // for its own language. The fallback is a temporary that lives until the loop ends.
        bool ownLanguage = false;
        for (const auto& [language, lyrics] :
             song.lyrics.value_or(decltype(song.lyrics)::value_type{})) {
            ownLanguage = ownLanguage || language == song.language;
            // isEmpty() is asked first because first() on an empty list is undefined.
            problems.expect(!lyrics.isEmpty() && lyrics.first().lineStart,
                            where + u" (" + language + u"): the words do not begin a line");
            // Starting from -1 lets the first syllable sit on note 0. Indexes must rise strictly
            // but may skip: 0, 1, 3 is right, with note 2 held from the syllable before, while 0,
            // 1, 1 is reported.
            int previous = -1;
            for (const SongLyric& lyric : lyrics) {
                const QString at = where + u" (" + language + u") \"" + lyric.text + u'"';
                problems.expect(lyric.noteIndex >= 0 && lyric.noteIndex < song.notes.size(),
                                at + u": points past the notes");
                problems.expect(lyric.noteIndex > previous,
                                at + u": not after the syllable before");
                problems.expect(!lyric.text.trimmed().isEmpty(), at + u": an empty syllable");
                previous = lyric.noteIndex;
            }
        }
        problems.expect(ownLanguage,
                        where + u": no words in its own language \"" + song.language + u'"');
    }
    EXPECT_TRUE(problems.lines.isEmpty()) << problems.report();
}

TEST_F(ShippedContent, CosmeticsHaveTheNamedChoicesAndFreeDefaults)
{
    // One row per kind. required ids must be there; onlyRequired also forbids others, so the card
    // back patterns may grow while the colours may not. atLeast is used where the ids are left
    // open, and 0 means no minimum.
    const struct {
        CosmeticKind kind;
        const char* defaultChoice; // an id, or for avatars the emoji
        QStringList required;
        bool onlyRequired;
        int atLeast;
    } kinds[] = {
        {CosmeticKind::avatar, "🧒", {}, false, 16},
        {CosmeticKind::cardBackColor,
         "berry",
         {u"berry"_s, u"sky"_s, u"sun"_s, u"leaf"_s, u"lilac"_s, u"tangerine"_s},
         true,
         0},
        {CosmeticKind::cardBackSymbol,
         "flower",
         {u"flower"_s, u"star"_s, u"heart"_s, u"paw"_s, u"moon"_s, u"balloon"_s, u"ladybug"_s,
          u"question"_s},
         true,
         0},
        {CosmeticKind::cardBackPattern,
         "plain",
         {u"plain"_s, u"dots"_s, u"stripes"_s, u"checks"_s, u"hearts"_s},
         false,
         0},
        {CosmeticKind::background,
         "meadow",
         {u"meadow"_s, u"sea"_s, u"space"_s, u"sunset"_s, u"strawberry"_s, u"forest"_s, u"candy"_s,
          u"aurora"_s, u"desert"_s, u"snow"_s},
         true,
         0},
        {CosmeticKind::cursor, "paw", {}, false, 5},
    };
    Problems problems;
    // Runs across the kinds, so a single choice at 150 stars or more in any one of them meets the
    // rule after the loop.
    int highestThreshold = 0;
    for (const auto& k : kinds) {
        const QString name = QString::fromLatin1(cosmeticsFileKey(k.kind));
        const QString defaultChoice = QString::fromUtf8(k.defaultChoice);
        const QList<CosmeticItem> choices = content().cosmetics(k.kind);
        problems.expectUnique(choices, name);
        problems.expect(choices.size() >= k.atLeast,
                        name + u": only " + QString::number(choices.size()));
        bool hasDefault = false;
        for (const CosmeticItem& choice : choices) {
            const QString where = name + u" " + choice.id;
            // The default is matched by id or by asset, because the avatar row names an emoji and
            // the other rows an id. Each choice that matches must be free.
            if (choice.id == defaultChoice || choice.asset == defaultChoice) {
                hasDefault = true;
                problems.expect(choice.starsRequired == 0, where + u": the default needs stars");
            }
            // 0 means free from the start. Otherwise the limits count as allowed: 5 and 250 pass,
            // 3 and 251 are reported.
            problems.expect(choice.starsRequired == 0 ||
                                (choice.starsRequired >= 5 && choice.starsRequired <= 250),
                            where + u": unlocks at " + QString::number(choice.starsRequired) +
                                u" stars (need 0 or 5..250)");
            problems.expect(!k.onlyRequired || k.required.contains(choice.id),
                            where + u": unknown id");
            highestThreshold = std::max(highestThreshold, choice.starsRequired);
        }
        problems.expect(hasDefault, name + u": default " + defaultChoice + u" missing");
        const QStringList ids = idsOf(choices);
        for (const QString& id : k.required)
            problems.expect(ids.contains(id), name + u": " + id + u" missing");
    }
    problems.expect(highestThreshold >= 150, u"the highest unlock is at " +
                                                 QString::number(highestThreshold) +
                                                 u" stars; thresholds should reach about 200");
    EXPECT_TRUE(problems.lines.isEmpty()) << problems.report();
}

TEST_F(ShippedContent, CommandsAndAnimalSoundsSpeakEveryLanguage)
{
    Problems problems;
    const QList<TprCommand> commands = content().commands();
    problems.expect(commands.size() >= 20,
                    u"only " + QString::number(commands.size()) + u" commands (need 20)");
    problems.expectUnique(commands, u"command"_s);
    for (const TprCommand& command : commands)
        problems.expectComplete(command.text, u"command " + command.id);

    const QList<AnimalSound> animals = content().animalSounds();
    // An exact count, unlike the minimums elsewhere: a tenth animal fails too, so adding one means
    // changing this number as well.
    problems.expect(animals.size() == 9,
                    QString::number(animals.size()) + u" animal sounds (need exactly 9)");
    problems.expectUnique(animals, u"animal"_s);
    for (const AnimalSound& animal : animals) {
        const QString where = u"animal " + animal.id;
        // An animal sound shares its id with an item, so renaming the item in items.json means
        // renaming the sound too.
        problems.expect(content().item(animal.id).has_value(), where + u" is not an item");
        problems.expectComplete(animal.verse, where + u" verse");
        problems.expectComplete(animal.cry, where + u" cry");
    }
    EXPECT_TRUE(problems.lines.isEmpty()) << problems.report();
}

TEST_F(ShippedContent, WeeksReferToBuiltInThemesTheirItemsAndSongs)
{
    // The id must end in a hyphen and digits: "farm-12" passes, "farm-12b" and "farm12" do not.
    // Being static, the expression is built once.
    static const QRegularExpression numbered(u"-\\d+$"_s);
    const QStringList ageBands{u"2-3"_s, u"4-5"_s, u"6-7"_s};
    Problems problems;
    const QList<CurriculumWeek> weeks = content().weeks();
    problems.expect(weeks.size() >= 20,
                    u"only " + QString::number(weeks.size()) + u" weeks (need 20)");
    problems.expectUnique(weeks, u"week"_s);
    for (const CurriculumWeek& week : weeks) {
        const QString where = u"week " + week.id;
        problems.expect(numbered.match(week.id).hasMatch(), where + u": id must end in -{number}");
        problems.expect(ageBands.contains(week.ageBand), where + u": age band " + week.ageBand);
        problems.expect(week.themeId != kMixThemeId && content().theme(week.themeId),
                        where + u": theme " + week.themeId + u" is not a built-in theme");
        // The targets are compared with the items of the week's own theme, so an item that exists
        // only in another theme is reported.
        const QStringList themeItems = idsOf(content().itemsOf(week.themeId));
        problems.expect(week.targetItemIds.size() >= 6 && week.targetItemIds.size() <= 10,
                        where + u": " + QString::number(week.targetItemIds.size()) +
                            u" target words (need 6 to 10)");
        expectUniqueIds(problems, week.targetItemIds, u"target in " + where);
        for (const QString& itemId : week.targetItemIds)
            problems.expect(themeItems.contains(itemId),
                            where + u": target " + itemId + u" is not in theme " + week.themeId);
        problems.expect(week.chunks.size() >= 2 && week.chunks.size() <= 3,
                        where + u": " + QString::number(week.chunks.size()) +
                            u" chunks (need 2 or 3)");
        problems.expectUnique(week.chunks, u"chunk in " + where);
        for (const Chunk& chunk : week.chunks)
            problems.expectComplete(chunk.text, where + u" chunk " + chunk.id);
        // songId may be unset. The left side guards the dereference, and the message uses
        // value_or() because it is built even when the song is found.
        problems.expect(week.songId && content().song(*week.songId),
                        where + u": song " + week.songId.value_or(u"(none)"_s) +
                            u" does not exist");
    }
    EXPECT_TRUE(problems.lines.isEmpty()) << problems.report();
}

TEST_F(ShippedContent, MissionsBelongToAWeekAndPractiseItsChunks)
{
    Problems problems;
    const QList<Mission> missions = content().missions();
    problems.expectUnique(missions, u"mission"_s);
    // Counts missions that have both an existing week and a chunk; the two rules on the share of
    // chunks after the loops use it.
    qsizetype withChunk = 0;
    for (const Mission& mission : missions) {
        const QString where = u"mission " + mission.id;
        problems.expectComplete(mission.text, where);
        const auto week = content().week(mission.weekId);
        problems.expect(week.has_value(), where + u": week " + mission.weekId + u" does not exist");
        // Without a week there are no chunks to search, and a mission without a chunk is allowed.
        // Both are left out of withChunk, though the first has already been reported above.
        if (!week || !mission.chunkId)
            continue;
        ++withChunk;
        problems.expect(std::any_of(week->chunks.begin(), week->chunks.end(),
                                    [&](const Chunk& c) { return c.id == *mission.chunkId; }),
                        where + u": chunk " + *mission.chunkId + u" is not a chunk of " + week->id);
    }
    for (const CurriculumWeek& week : content().weeks()) {
        QStringList ofWeek = idsOf(content().missionsOfWeek(week.id));
        problems.expect(ofWeek.size() >= 2 && ofWeek.size() <= 3,
                        u"week " + week.id + u": " + QString::number(ofWeek.size()) +
                            u" missions (need 2 or 3)");
        // Both lists are sorted copies, so a different order is no problem but a missing or extra
        // id is. A week may leave missionIds empty, and then only the number of its missions is
        // checked.
        QStringList listed = week.missionIds;
        listed.sort();
        ofWeek.sort();
        problems.expect(listed.isEmpty() || listed == ofWeek,
                        u"week " + week.id + u": missionIds " + listed.join(u", ") +
                            u" differ from its missions " + ofWeek.join(u", "));
    }
    // More than half is needed: of 50 missions 25 are too few and 26 enough. Together with the
    // next rule this also reports an empty list, since 0 > 0 and 0 < 0 are both false.
    problems.expect(withChunk * 2 > missions.size(), u"most missions should practise a chunk"_s);
    problems.expect(withChunk < missions.size(), u"some missions should have no chunk"_s);
    EXPECT_TRUE(problems.lines.isEmpty()) << problems.report();
}

TEST_F(ShippedContent, WhereIsQuestionExistsWithAWordSlot)
{
    Problems problems;
    // Same lookup as for the basket prompt, with the slot {word} in place of {what}.
    for (const QStringList& codes : {kBaseLanguages, kTargetCodes}) {
        for (const QString& code : codes) {
            const auto prompt = content().promptFor(code);
            problems.expect(prompt.has_value() && prompt->contains(u"{word}"),
                            u"whereIs for " + code + u" missing or without {word}");
        }
    }
    EXPECT_TRUE(problems.lines.isEmpty()) << problems.report();
}

TEST_F(ShippedContent, EveryEmojiOfTheContentAndTheInterfaceHasArtwork)
{
    const QList<UsedEmoji> fromInterface = interfaceEmoji();
    // Needed because an empty list would pass the loop below without checking a single interface
    // emoji.
    EXPECT_FALSE(fromInterface.isEmpty());
    Problems problems;
    for (const QList<UsedEmoji>& used : {contentEmoji(content()), fromInterface}) {
        // The message gives the code of the emoji too, which is the file name that the artwork
        // test below expects, without its ending.
        for (const UsedEmoji& e : used)
            problems.expect(emojiArtPath(e.emoji).has_value(), u"no artwork for " + e.emoji +
                                                                   u" (" + emojiArtCode(e.emoji) +
                                                                   u", " + e.where + u")");
    }
    EXPECT_TRUE(problems.lines.isEmpty()) << problems.report();
}

TEST_F(ShippedContent, ArtworkSetIsExactlyTheShippedFiles)
{
    const QString folder = u":/assets/emoji"_s;
    // The folder is listed from the compiled-in resources, so this compares what was really built
    // in with the list in the code.
    QStringList files = QDir(folder).entryList({u"*.webp"_s}, QDir::Files);
    // Cuts the five characters of ".webp", so that "1f43b.webp" becomes "1f43b" and can be
    // compared with the codes.
    for (QString& file : files)
        file.chop(5);
    files.sort();
    const QStringList codes = emojiArtCodes();

    Problems problems;
    for (const QString& code : codes)
        problems.expect(files.contains(code), u"artwork " + code + u" is listed but not shipped");
    for (const QString& code : files)
        problems.expect(codes.contains(code), u"artwork " + code + u" is shipped but not listed");

    // Holds codes rather than emoji, since files are named by code; an emoji used in several
    // places is kept once.
    QSet<QString> used;
    for (const QList<UsedEmoji>& list : {contentEmoji(content()), interfaceEmoji()}) {
        for (const UsedEmoji& e : list)
            used.insert(emojiArtCode(e.emoji));
    }
    qint64 totalBytes = 0;
    for (const QString& code : files) {
        const QString path = folder + u"/" + code + u".webp";
        problems.expect(used.contains(code), u"orphan artwork " + code + u": nothing shows it");
        // Asks the reader for the size without loading the picture. A file that cannot be read
        // gives an invalid size and is reported as -1x-1.
        const QSize size = QImageReader(path).size();
        problems.expect(size == QSize(kArtworkSide, kArtworkSide),
                        u"artwork " + code + u" is " + QString::number(size.width()) + u"x" +
                            QString::number(size.height()));
        totalBytes += QFileInfo(path).size();
    }
    problems.expect(totalBytes < kArtworkBudgetBytes,
                    u"artwork totals " + QString::number(totalBytes) + u" bytes");

    QFile license(u":/assets/licenses/fluent-emoji-LICENSE.txt"_s);
    // Opening comes first in the &&, as the text can only be read from an open file; a missing
    // file and a text without "MIT" give the same message.
    problems.expect(license.open(QIODevice::ReadOnly) && license.readAll().contains("MIT"),
                    u"the artwork licence text is missing"_s);
    EXPECT_TRUE(problems.lines.isEmpty()) << problems.report();
}

// ---- The review checks (ContentReview.h) on the shipped content ...

TEST_F(ShippedContent, NoThemeHasTwoItemsWithOneWordAndTheMixKeepsSuchPairsApart)
{
    // The review functions return finished lines, empty when all is well, so these tests need no
    // Problems of their own.
    const QStringList problems = review::checkSameWordInThemes(content());
    EXPECT_TRUE(problems.isEmpty()) << problems.join(u'\n').toStdString();
    // The mix holds every item, so it may hold pairs with one word; the games keep them apart.
    for (const QString& warning : review::mixWarnings(content()))
        std::cout << "warning: " << warning.toStdString() << '\n';
    const QList<Item> items = content().itemsOf(kMixThemeId);
    // j starts after i, so each pair is looked at once and no item is paired with itself.
    for (qsizetype i = 0; i < items.size(); ++i) {
        // For a pair that shares a word, apart() must keep just one of the two. A size of 2 would
        // put both in one game, and 0 would lose the word altogether.
        for (qsizetype j = i + 1; j < items.size(); ++j) {
            if (review::sharedWord(items[i], items[j]))
                EXPECT_EQ(content().apart({items[i], items[j]}).size(), 1)
                    << items[i].id.toStdString() << " and " << items[j].id.toStdString();
        }
    }
}

TEST_F(ShippedContent, LookAlikeGroupsNameItems)
{
    const QStringList problems = review::checkLookAlikes(content());
    EXPECT_TRUE(problems.isEmpty()) << problems.join(u'\n').toStdString();
    // With no groups at all the check above would have nothing to complain about and would pass,
    // so the list must not be empty.
    EXPECT_FALSE(content().lookAlikes().isEmpty());
}

TEST_F(ShippedContent, ColourTagsFollowTheDeclaredPictureColours)
{
    // This check takes the asset reader besides the content, so both must come from the same
    // assets; the broken copies below pass their own reader for that reason.
    const QStringList problems = review::checkPictureColours(content(), AssetReader::resources());
    EXPECT_TRUE(problems.isEmpty()) << problems.join(u'\n').toStdString();
}

TEST_F(ShippedContent, EveryItemIsTaughtBySomeWeek)
{
    const QStringList problems = review::checkEveryItemTaught(content());
    EXPECT_TRUE(problems.isEmpty()) << problems.join(u'\n').toStdString();
}

TEST_F(ShippedContent, SongsAreSlowEnoughAndInAChildsVoice)
{
    const QStringList problems = review::checkSongsForChildren(content());
    EXPECT_TRUE(problems.isEmpty()) << problems.join(u'\n').toStdString();
}

TEST_F(ShippedContent, KnownDivergentWordsHaveTheirRegionalEntry)
{
    const QStringList problems = review::checkRegionalWords(content());
    EXPECT_TRUE(problems.isEmpty()) << problems.join(u'\n').toStdString();
}

TEST_F(ShippedContent, EverySpokenFormHasItsWord)
{
    const QStringList problems = review::checkSpokenForms(content());
    EXPECT_TRUE(problems.isEmpty()) << problems.join(u'\n').toStdString();
    // The misread words the voice is given: a shared form, one for a single variant, and a
    // regional word of its own that keeps its spelling.
    const struct {
        const char* id;
        const char* code;
        const char* spoken;
    } cases[] = {{"croissant", "pt-BR", "croassã"},
                 {"blue", "pt-PT", "azúl"},
                 {"blue", "pt-BR", "azul"},
                 {"puzzle", "pt-BR", "quebra-cabeça"},
                 {"croissant", "es-419", "cruasán"}};
    // The ASSERT guards the dereference below and ends the whole test at the first item missing,
    // while a wrong spoken form lets the other rows run.
    for (const auto& c : cases) {
        const auto item = content().item(QString::fromLatin1(c.id));
        ASSERT_TRUE(item.has_value()) << c.id;
        EXPECT_EQ(item->spokenFor(QString::fromLatin1(c.code)), QString::fromUtf8(c.spoken))
            << c.id << " " << c.code;
    }
}

TEST_F(ShippedContent, FamilyWordsAreAddressedWithACapitalInEnglishOnly)
{
    // "mum" shows the capital in both English variants, each with its own word, and none in
    // Italian or Spanish. "cat" shows that English does not give a capital to just any item.
    const auto mum = content().item(u"mum"_s);
    ASSERT_TRUE(mum.has_value());
    EXPECT_EQ(mum->addressFor(u"en-GB"_s), u"Mum"_s);
    EXPECT_EQ(mum->addressFor(u"en-US"_s), u"Mom"_s);
    EXPECT_EQ(mum->addressFor(u"it"_s), u"mamma"_s);
    EXPECT_EQ(mum->addressFor(u"es-ES"_s), u"mamá"_s);
    const auto cat = content().item(u"cat"_s);
    ASSERT_TRUE(cat.has_value());
    EXPECT_EQ(cat->addressFor(u"en-GB"_s), u"cat"_s);
}

// ---- ... and each of them failing on a broken copy of it.

class ContentReviewCatches : public ::testing::Test {
protected:
    // Each test gets a fresh copy, since the framework makes a new fixture and so a new root for
    // each one. A test can therefore break files without touching the sources or another test. The
    // copy keeps the path assets/content, which reader() expects below its root.
    void SetUp() override
    {
        test::copyFolder(test::sourcePath(QStringLiteral("assets/content")),
                         root.file(u"assets/content"_s));
    }

    // Rewrites one content file of the copy.
    void change(const QString& relative, const std::function<void(Json&)>& edit)
    {
        const QString path = root.file(u"assets/content/"_s + relative);
        QFile file(path);
        // A failure here leaves change() but not the test, which goes on with an unchanged file
        // and has already been marked as failed.
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        Json json = json::parse(file.readAll());
        // Closed before the same path is written again below.
        file.close();
        edit(json);
        test::writeFile(path, QByteArray::fromStdString(json.dump(2)));
    }

    // Takes the whole object of items.json and returns a reference into it, so that an edit of the
    // result reaches the file. An unknown id throws: a silent miss would leave the copy unbroken
    // and the test checking nothing.
    static Json& itemById(Json& items, const std::string& id)
    {
        for (Json& item : items.at("items")) {
            if (item.at("id") == id)
                return item;
        }
        throw std::runtime_error("no item " + id);
    }

    AssetReader reader() const { return AssetReader(root.path()); }

    // Reads the files as they are now, so change() has to come first; an edit made afterwards does
    // not show in the repository returned.
    std::unique_ptr<ContentRepository> load() const
    {
        auto repository = std::make_unique<ContentRepository>(reader());
        test::await(repository->load());
        return repository;
    }

    // Looks for a part of a line and ignores the rest, so a broken copy may cause further problems
    // without failing its test.
    static bool mentions(const QStringList& problems, const QString& what)
    {
        return std::any_of(problems.begin(), problems.end(),
                           [&](const QString& line) { return line.contains(what); });
    }

    // Owns the folder of the copy. A repository or reader made from it should not outlive the
    // fixture.
    test::TempFolder root;
};

TEST_F(ContentReviewCatches, TheUnbrokenCopyPassesTheChecksThatDoNotNeedCycleB)
{
    // The starting point for the tests below: these six checks find nothing in an unchanged copy,
    // so what they report later comes from the edit. checkEveryItemTaught is not among them.
    const auto content = load();
    EXPECT_TRUE(review::checkSameWordInThemes(*content).isEmpty());
    EXPECT_TRUE(review::checkPictureColours(*content, reader()).isEmpty());
    EXPECT_TRUE(review::checkSongsForChildren(*content).isEmpty());
    EXPECT_TRUE(review::checkRegionalWords(*content).isEmpty());
    EXPECT_TRUE(review::checkLookAlikes(*content).isEmpty());
    EXPECT_TRUE(review::checkSpokenForms(*content).isEmpty());
}

TEST_F(ContentReviewCatches, TwoItemsWithOneWordInATheme)
{
    // The theme already has the colour orange; adding the fruit puts two items with one word side
    // by side, and the message must name both.
    change(u"themes/colors.json"_s,
           [](Json& theme) { theme["itemIds"].push_back("orange_fruit"); });
    const QStringList problems = review::checkSameWordInThemes(*load());
    EXPECT_TRUE(mentions(problems, u"theme colors: orange and orange_fruit"_s))
        << problems.join(u'\n').toStdString();
}

TEST_F(ContentReviewCatches, ALookAlikeGroupWithAMissingItem)
{
    // Adds a new group at the end and leaves the existing ones alone; "stepdad" is the id that no
    // item has.
    change(u"items.json"_s, [](Json& items) { items["lookAlikes"].push_back({"dad", "stepdad"}); });
    EXPECT_TRUE(mentions(review::checkLookAlikes(*load()), u"no item stepdad"_s));
}

TEST_F(ContentReviewCatches, AColourTagThatThePictureDoesNotShow)
{
    change(u"items.json"_s, [](Json& items) {
        // Replaces the whole list of tags, so that "yellow" is there whatever the item carried
        // before.
        itemById(items, "pineapple")["tags"] = Json::array({"fruit", "yellow"});
    });
    const QStringList problems = review::checkPictureColours(*load(), reader());
    EXPECT_TRUE(mentions(problems, u"item pineapple: tagged yellow"_s))
        << problems.join(u'\n').toStdString();
}

TEST_F(ContentReviewCatches, AnItemThatNoWeekTeaches)
{
    change(u"items.json"_s, [](Json& items) {
        // The new item has its four base words and a picture but is added to no week, which is the
        // one fault looked for here.
        items["items"].push_back(
            {{"id", "yak"},
             {"emoji", "🐃"},
             {"word", {{"it", "yak"}, {"en", "yak"}, {"es", "yak"}, {"pt", "iaque"}}}});
    });
    EXPECT_TRUE(
        mentions(review::checkEveryItemTaught(*load()), u"item yak is taught by no week"_s));
}

TEST_F(ContentReviewCatches, ASongTooFastOrTooLow)
{
    change(u"songs/twinkle.json"_s, [](Json& song) {
        // Both values pass the wide limits of the songs test, 40 to 200 bpm and 48 to 84 for
        // notes, so this shows that the review check is the stricter one. In MIDI numbers C4 is
        // 60, and 55 lies five semitones below it.
        song["bpm"] = 120;
        song["notes"][0]["midi"] = 55;
    });
    const QStringList problems = review::checkSongsForChildren(*load());
    EXPECT_TRUE(mentions(problems, u"song twinkle: 120 bpm"_s))
        << problems.join(u'\n').toStdString();
    EXPECT_TRUE(mentions(problems, u"song twinkle: note 55 below C4"_s));
}

TEST_F(ContentReviewCatches, ASongAboveC5ThatCouldBeLower)
{
    change(u"songs/twinkle.json"_s, [](Json& song) {
        // Raising each note by the same five semitones keeps the tune as it was, so it could still
        // be sung lower; that is what the check must notice.
        for (Json& note : song["notes"])
            note["midi"] = note["midi"].get<int>() + 5;
    });
    EXPECT_TRUE(mentions(review::checkSongsForChildren(*load()), u"above C5"_s));
}

TEST_F(ContentReviewCatches, ADivergentWordWithoutItsRegionalEntry)
{
    // Removes just the regional key. The base word in es stays, so the text is still complete and
    // only the check for regional words can object.
    change(u"items.json"_s, [](Json& items) { itemById(items, "bucket")["word"].erase("es-419"); });
    EXPECT_TRUE(mentions(review::checkRegionalWords(*load()), u"item bucket: no es-419 word"_s));
}

TEST_F(ContentReviewCatches, SpokenFormsThatStandForNoWord)
{
    change(u"items.json"_s, [](Json& items) {
        // Replaces the spoken forms of "cat" with two faults at once: a language that the content
        // does not have, and a form equal to the word it stands for.
        itemById(items, "cat")["say"] = {{"fr", "sha"}, {"it", "gatto"}};
        // Sets one key and keeps the others, because the fault is a variant that says the same as
        // the spoken form under pt.
        itemById(items, "skateboard")["say"]["pt-PT"] = "esqueite";
    });
    const QStringList problems = review::checkSpokenForms(*load());
    const char* expected[] = {"item cat: spoken form under unknown language fr",
                              "item cat: spoken form \"gatto\" (it) repeats the word",
                              "item skateboard: spoken form under pt-PT repeats pt; drop it"};
    for (const char* line : expected)
        EXPECT_TRUE(mentions(problems, QString::fromUtf8(line)))
            << line << "\n"
            << problems.join(u'\n').toStdString();
}

} // namespace
