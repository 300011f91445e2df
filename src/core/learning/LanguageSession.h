// The facade through which language games speak target-language words and record what the
// child did with them, bound to the child and the target language of the moment.
#pragma once

#include "content/ContentRecords.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

namespace lunaroo {

class RewardService;
class SrsService;

// The two speech calls a session makes; the registry fills them from SpeechService.
struct SessionSpeech {
    // Speaks the text with the voice of the locale.
    std::function<QCoro::Task<>(QString text, QString locale)> say;
    // Plays the item's recorded voice for the tag, or speaks its word.
    std::function<QCoro::Task<>(Item item, QString tag)> sayItemIn;
};

class LanguageSession {
public:
    LanguageSession(QString tag, QString childId, std::shared_ptr<SrsService> srs,
                    SessionSpeech speech, std::shared_ptr<RewardService> rewards);

    // The target language's locale tag, such as "en-GB".
    const QString& tag() const { return tag_; }
    const QString& childId() const { return childId_; }

    QCoro::Task<> say(QString text);
    QCoro::Task<> sayInTarget(Item item);
    std::optional<QString> wordOf(const Item& item) const;
    // The practice order; `focus` (the week's words) comes before the other words.
    QList<Item> order(const QList<Item>& items, const QStringList& focus = {}) const;
    QCoro::Task<> recordExposure(Item item);
    // Records the answer; a correct one that lifts the word to box 2 grants a seed, one that
    // lifts it to box 4 plants the word and checks the word badges (a right answer before the
    // word was due moves nothing and grants nothing). Errors reach the caller.
    QCoro::Task<> recordAnswer(Item item, bool correct);

private:
    QString tag_;
    QString childId_;
    std::shared_ptr<SrsService> srs_;
    SessionSpeech speech_;
    std::shared_ptr<RewardService> rewards_;
};

} // namespace lunaroo
