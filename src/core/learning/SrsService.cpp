#include "SrsService.h"

#include "db/AppDatabase.h"

#include <QSet>
#include <algorithm>

namespace lunaroo {

SrsService::SrsService(AppDatabase& database, Clock clock)
    : database_(database), clock_(std::move(clock))
{}

QString SrsService::key(const QString& childId, const QString& itemId, const QString& lang)
{
    return childId + u'|' + itemId + u'|' + lang;
}

QCoro::Task<> SrsService::load()
{
    const QList<WordProgressRow> rows = database_.wordProgressRows().all();
    QList<Entry> entries;
    QHash<QString, qsizetype> index;
    entries.reserve(rows.size());
    index.reserve(rows.size());
    for (const auto& row : rows) {
        QString k = key(row.profileId, row.itemId, row.lang);
        // A box off the ladder (a damaged file) would count under a box that does not exist.
        const int box = std::clamp(row.box, 0, WordProgress::maxBox);
        WordProgress progress{row.itemId,
                              row.lang,
                              box,
                              row.lastSeen,
                              row.nextDue,
                              row.correctStreak,
                              row.mastered && box == WordProgress::maxBox};
        if (const auto found = index.constFind(k); found != index.cend()) {
            entries[*found].progress = std::move(progress);
            continue;
        }
        index.insert(k, entries.size());
        entries.append({std::move(k), std::move(progress)});
    }
    entries_ = std::move(entries);
    index_ = std::move(index);
    co_return;
}

WordProgress SrsService::fresh(const QString& itemId, const QString& lang,
                               const QDateTime& now) const
{
    return WordProgress{itemId, lang, 0, now, now, 0};
}

const WordProgress* SrsService::find(const QString& k) const
{
    const auto found = index_.constFind(k);
    return found == index_.cend() ? nullptr : &entries_.at(*found).progress;
}

WordProgress SrsService::progressOf(const QString& childId, const QString& itemId,
                                    const QString& lang) const
{
    if (const WordProgress* stored = find(key(childId, itemId, lang)))
        return *stored;
    return fresh(itemId, lang, clock_());
}

void SrsService::put(const QString& childId, const WordProgress& progress)
{
    QString k = key(childId, progress.itemId, progress.lang);
    if (const auto found = index_.constFind(k); found != index_.cend()) {
        entries_[*found].progress = progress;
        return;
    }
    index_.insert(k, entries_.size());
    entries_.append({std::move(k), progress});
}

void SrsService::write(const QString& childId, const WordProgress& progress)
{
    database_.wordProgressRows().upsert(
        WordProgressRow{childId, progress.itemId, progress.lang, progress.box, progress.lastSeen,
                        progress.nextDue, progress.correctStreak, progress.mastered});
}

QCoro::Task<> SrsService::recordExposure(QString childId, QString itemId, QString lang)
{
    const QDateTime now = clock_();
    const WordProgress* stored = find(key(childId, itemId, lang));
    const WordProgress next = (stored ? *stored : fresh(itemId, lang, now)).copyWith(now);
    put(childId, next);
    write(childId, next);
    co_return;
}

QCoro::Task<WordProgress> SrsService::recordAnswer(QString childId, QString itemId, QString lang,
                                                   bool correct)
{
    const QDateTime now = clock_();
    const WordProgress* stored = find(key(childId, itemId, lang));
    const WordProgress before = stored ? *stored : fresh(itemId, lang, now);
    WordProgress next;
    if (correct && !before.isDue(now)) {
        // Right again before the word was due: minutes after it was last asked the answer shows
        // the word is still fresh, not that it has been kept, so it climbs only when due.
        next = before.copyWith(now, std::nullopt, std::nullopt, before.correctStreak + 1);
    } else {
        const int box = correct           ? std::clamp(before.box + 1, 0, WordProgress::maxBox)
                        : before.box == 0 ? 0
                                          : std::clamp(before.box - 1, 1, WordProgress::maxBox);
        next = before.copyWith(now, box, now.addSecs(WordProgress::intervalOf(box)),
                               correct ? before.correctStreak + 1 : 0);
        // Passed after the longest interval; a word that falls from the top must pass it again.
        next.mastered = box == WordProgress::maxBox &&
                        (before.mastered || (correct && before.box == WordProgress::maxBox));
    }
    put(childId, next);
    write(childId, next);
    co_return next;
}

QList<const WordProgress*> SrsService::of(const QString& childId, const QString& lang) const
{
    const QString prefix = childId + u'|';
    QList<const WordProgress*> result;
    for (const auto& entry : entries_) {
        if (entry.progress.lang == lang && entry.key.startsWith(prefix))
            result.append(&entry.progress);
    }
    return result;
}

QList<WordProgress> SrsService::wordsFrom(const QString& childId, const QString& lang,
                                          int lowest) const
{
    QList<WordProgress> words;
    for (const WordProgress* progress : of(childId, lang)) {
        if (progress->box >= lowest)
            words.append(*progress);
    }
    std::sort(words.begin(), words.end(), [](const WordProgress& a, const WordProgress& b) {
        return a.box != b.box ? a.box > b.box : a.itemId < b.itemId;
    });
    return words;
}

QList<Item> SrsService::orderForPractice(const QList<Item>& items, const QString& childId,
                                         const QString& lang, const QStringList& focus) const
{
    const QDateTime now = clock_();
    struct Ranked {
        const Item* item;
        const WordProgress* progress;
        int rank;
    };
    QList<Ranked> ranked;
    ranked.reserve(items.size());
    QStringList unseen;
    for (const auto& item : items) {
        const WordProgress* progress = find(key(childId, item.id, lang));
        ranked.append({&item, progress, 0});
        if (!progress)
            unseen.append(item.id);
    }
    // The new picks: the four smallest unseen ids by character code.
    std::sort(unseen.begin(), unseen.end());
    unseen.erase(std::unique(unseen.begin(), unseen.end()), unseen.end());
    const QSet<QString> newPicks(unseen.cbegin(),
                                 unseen.cbegin() + std::min<qsizetype>(4, unseen.size()));
    for (auto& r : ranked) {
        if (r.progress)
            r.rank = r.progress->isDue(now) ? 0 : 2;
        else
            r.rank = newPicks.contains(r.item->id) ? 1 : 3;
    }
    // Within one rank either all items have records (0, 2) or none has (1, 3).
    std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
        if (a.rank != b.rank)
            return a.rank < b.rank;
        if (a.progress && b.progress)
            return a.progress->nextDue < b.progress->nextDue;
        return false;
    });
    if (!focus.isEmpty()) {
        // Due words first, as ever, the focus words among them first; then the rest of the
        // focus words before the other words.
        const QSet<QString> focused(focus.cbegin(), focus.cend());
        const auto group = [&](const Ranked& r) {
            const bool inFocus = focused.contains(r.item->id);
            if (r.rank == 0)
                return inFocus ? 0 : 1;
            return inFocus ? 2 : 3;
        };
        std::stable_sort(ranked.begin(), ranked.end(),
                         [&](const Ranked& a, const Ranked& b) { return group(a) < group(b); });
    }
    QList<Item> result;
    result.reserve(ranked.size());
    for (const auto& r : ranked)
        result.append(*r.item);
    return result;
}

int SrsService::learnedCount(const QString& childId, const QString& lang) const
{
    const auto records = of(childId, lang);
    return static_cast<int>(std::count_if(records.cbegin(), records.cend(), [](const auto* p) {
        return p->box >= WordProgress::maxBox;
    }));
}

int SrsService::rememberedCount(const QString& childId, const QString& lang) const
{
    const QDateTime now = clock_();
    const auto records = of(childId, lang);
    return static_cast<int>(std::count_if(records.cbegin(), records.cend(),
                                          [&](const auto* p) { return p->remembered(now); }));
}

int SrsService::toReviewCount(const QString& childId, const QString& lang) const
{
    const QDateTime now = clock_();
    const auto records = of(childId, lang);
    return static_cast<int>(std::count_if(records.cbegin(), records.cend(),
                                          [&](const auto* p) { return p->toReview(now); }));
}

QList<WordProgress> SrsService::rememberedWords(const QString& childId, const QString& lang) const
{
    const QDateTime now = clock_();
    QList<WordProgress> words;
    for (const WordProgress* progress : of(childId, lang)) {
        if (progress->remembered(now))
            words.append(*progress);
    }
    return words;
}

QStringList SrsService::dueItemIds(const QString& childId, const QString& lang) const
{
    const QDateTime now = clock_();
    QList<const WordProgress*> due = of(childId, lang);
    due.removeIf([&](const WordProgress* p) { return !p->isDue(now); });
    std::stable_sort(due.begin(), due.end(), [](const WordProgress* a, const WordProgress* b) {
        return a->nextDue < b->nextDue;
    });
    QStringList ids;
    ids.reserve(due.size());
    for (const auto* p : due)
        ids.append(p->itemId);
    return ids;
}

QMap<int, int> SrsService::countsByBox(const QString& childId, const QString& lang) const
{
    QMap<int, int> counts{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}};
    for (const auto* p : of(childId, lang))
        counts[p->box] += 1;
    return counts;
}

} // namespace lunaroo
