// Word progress of every child in every target language: the in-memory map is the truth while
// the app runs, and every change is written through to word_progress_rows.
#pragma once

#include "content/ContentRecords.h"
#include "learning/WordProgress.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMap>
#include <functional>
#include <qcoro/qcorotask.h>

namespace lunaroo {

class AppDatabase;

class SrsService {
public:
    using Clock = std::function<QDateTime()>;

    SrsService(AppDatabase& database, Clock clock);
    SrsService(const SrsService&) = delete;
    SrsService& operator=(const SrsService&) = delete;

    // Replaces the map with every stored row (all children, all languages). Throws DbError.
    QCoro::Task<> load();

    // The stored record, or a fresh one that is not stored.
    WordProgress progressOf(const QString& childId, const QString& itemId,
                            const QString& lang) const;
    // The word was shown or spoken: the first time stores a box-0 record, later only lastSeen
    // moves. The map changes before the write; a failed write throws and the map keeps it.
    QCoro::Task<> recordExposure(QString childId, QString itemId, QString lang);
    // Moves the word along the box ladder and yields the new record, after the write. A right
    // answer climbs only when the word is due; before that it only refreshes lastSeen.
    QCoro::Task<WordProgress> recordAnswer(QString childId, QString itemId, QString lang,
                                           bool correct);

    // Due words, then at most four new ones (the smallest unseen ids), then words not yet
    // due, then the other new words; stable within a rank. With `focus` (the week's words),
    // due focus words, other due words, the other focus words, then the rest.
    QList<Item> orderForPractice(const QList<Item>& items, const QString& childId,
                                 const QString& lang, const QStringList& focus = {}) const;
    // Records in box 4: what the garden and the word badges follow.
    int learnedCount(const QString& childId, const QString& lang) const;
    // What parents are told: words that passed their latest review in box 4 and are not due,
    // and those long overdue (WordProgress::remembered, toReview).
    int rememberedCount(const QString& childId, const QString& lang) const;
    int toReviewCount(const QString& childId, const QString& lang) const;
    QList<WordProgress> rememberedWords(const QString& childId, const QString& lang) const;
    // Due words, earliest nextDue first (equal times keep insertion order).
    QStringList dueItemIds(const QString& childId, const QString& lang) const;
    // Always holds the keys 0 to 4.
    QMap<int, int> countsByBox(const QString& childId, const QString& lang) const;
    // The child's words in `lang` at box `lowest` or above, highest box first, then by id.
    QList<WordProgress> wordsFrom(const QString& childId, const QString& lang, int lowest) const;

    // "{childId}|{itemId}|{lang}"
    static QString key(const QString& childId, const QString& itemId, const QString& lang);
    qsizetype size() const { return entries_.size(); }

private:
    struct Entry {
        QString key;
        WordProgress progress;
    };

    WordProgress fresh(const QString& itemId, const QString& lang, const QDateTime& now) const;
    const WordProgress* find(const QString& key) const;
    QList<const WordProgress*> of(const QString& childId, const QString& lang) const;
    void put(const QString& childId, const WordProgress& progress);
    void write(const QString& childId, const WordProgress& progress);

    AppDatabase& database_;
    Clock clock_;
    // The map in insertion order, with an index by key.
    QList<Entry> entries_;
    QHash<QString, qsizetype> index_;
};

} // namespace lunaroo
