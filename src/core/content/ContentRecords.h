// The immutable records of the built-in content and their strict JSON readers.
#pragma once

#include "common/Json.h"
#include "content/LocalizedText.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace lunaroo {

struct Item {
    QString id;
    QString emoji;
    std::optional<QString> image;
    LocalizedText word;
    // The form that addresses the item, where it differs from the word ("Mum" for "mum").
    std::optional<LocalizedText> address;
    // How the voice should read the word where it misreads the spelling ("croassã" for pt
    // "croissant"); spoken only, never shown.
    std::optional<LocalizedText> say;
    std::optional<LocalizedText> audio;
    std::optional<QString> sound;
    QStringList tags;

    std::optional<QString> wordFor(const QString& code) const { return word.lookup(code); }
    // The word as a vocative: the address form for the code when there is one, else the word.
    std::optional<QString> addressFor(const QString& code) const;
    // The text the voice reads for the word of `code`: the spoken form for the code, else the
    // word; a regional word of its own ("pt-BR") never takes the base's spoken form.
    std::optional<QString> spokenFor(const QString& code) const;
    std::optional<QString> audioFor(const QString& code) const;
    // The stored photo's media id when the picture is "custom:{mediaId}".
    std::optional<QString> customMediaId() const;
    bool hasTag(const QString& tagId) const { return tags.contains(tagId); }

    static Item fromJson(const Json& json);
    bool operator==(const Item&) const = default;
};

// Groups of item ids whose pictures look alike at a glance ("lookAlikes" in items.json).
using LookAlikeGroups = QList<QStringList>;

// Two items that no round or scene shows together: for some language code that either word map
// has (regional codes served by their base), both give the same word ignoring case, or both ids
// are in one look-alike group.
bool itemsClash(const Item& a, const Item& b, const LookAlikeGroups& lookAlikes = {});

// The items in their order without every one that clashes with an item kept before it or with
// one of `alongside`; at most `count` of them (all when count is negative).
QList<Item> withoutClashes(const QList<Item>& ordered, const LookAlikeGroups& lookAlikes,
                           qsizetype count = -1, const QList<Item>& alongside = {});

struct ThemeSet {
    QString id;
    QString icon;
    LocalizedText label;
    QStringList itemIds;

    std::optional<QString> labelFor(const QString& code) const { return label.lookup(code); }

    static ThemeSet fromJson(const Json& json);
    bool operator==(const ThemeSet&) const = default;
};

struct SongNote {
    int midi = 60;
    double beats = 1.0;

    static SongNote fromJson(const Json& json);
    bool operator==(const SongNote&) const = default;
};

// One syllable sung on the note at `noteIndex` (held over the notes up to the next syllable's).
// A syllable that ends a word carries its space or punctuation; `lineStart` begins a line.
struct SongLyric {
    QString text;
    int noteIndex = 0;
    bool lineStart = false;

    static SongLyric fromJson(const Json& json);
    bool operator==(const SongLyric&) const = default;
};

struct Song {
    QString id;
    LocalizedText title;
    QString icon;
    double bpm = 100.0;
    QList<SongNote> notes;
    std::optional<QList<QPair<QString, QList<SongLyric>>>> lyrics;
    // The language the song comes from ("fr"), whose words are shown when the learner's
    // language has none.
    QString language;
    QString license;

    std::optional<QString> titleFor(const QString& code) const { return title.lookup(code); }
    // A note of `beats` beats lasts beats × 60000 / bpm, rounded to a whole millisecond.
    int durationMs(double beats) const;

    static Song fromJson(const Json& json);
    bool operator==(const Song&) const = default;
};

struct Chunk {
    QString id;
    LocalizedText text;

    std::optional<QString> textFor(const QString& code) const { return text.lookup(code); }
    static Chunk fromJson(const Json& json);
    bool operator==(const Chunk&) const = default;
};

struct CurriculumWeek {
    QString id;
    QString ageBand;
    QString themeId;
    QStringList targetItemIds;
    QList<Chunk> chunks;
    std::optional<QString> songId;
    QStringList missionIds;
    QStringList commandIds;

    static CurriculumWeek fromJson(const Json& json);
    bool operator==(const CurriculumWeek&) const = default;
};

struct Mission {
    QString id;
    QString weekId;
    QString icon;
    LocalizedText text;
    std::optional<QString> chunkId;

    // The Italian text when there is one, else the first text in file order.
    QString description() const;
    // The text a grown-up reads in this interface language, else the description.
    QString textIn(const QString& language) const;
    static Mission fromJson(const Json& json);
    bool operator==(const Mission&) const = default;
};

struct TprCommand {
    QString id;
    QString emoji;
    LocalizedText text;

    std::optional<QString> textFor(const QString& code) const { return text.lookup(code); }
    static TprCommand fromJson(const Json& json);
    bool operator==(const TprCommand&) const = default;
};

struct ItemTag {
    QString id;
    QString icon;
    LocalizedText label;

    std::optional<QString> labelFor(const QString& code) const { return label.lookup(code); }
    static ItemTag fromJson(const Json& json);
    bool operator==(const ItemTag&) const = default;
};

struct AnimalSound {
    QString id;
    LocalizedText verse;
    LocalizedText cry;

    static AnimalSound fromJson(const Json& json);
    bool operator==(const AnimalSound&) const = default;
};

struct CosmeticItem {
    QString id;
    QString asset;
    int starsRequired = 0;

    static CosmeticItem fromJson(const Json& json);
    bool operator==(const CosmeticItem&) const = default;
};

enum class CosmeticKind {
    avatar,
    cardBackColor,
    cardBackSymbol,
    cardBackPattern,
    background,
    cursor
};

inline constexpr CosmeticKind allCosmeticKinds[] = {
    CosmeticKind::avatar,          CosmeticKind::cardBackColor, CosmeticKind::cardBackSymbol,
    CosmeticKind::cardBackPattern, CosmeticKind::background,    CosmeticKind::cursor,
};

// The key of "cosmetics.json" that lists this kind ("avatars", "cardBackColors", ...).
const char* cosmeticsFileKey(CosmeticKind kind);

} // namespace lunaroo
