#include "CurriculumService.h"

#include "content/ContentRepository.h"
#include "learning/SrsService.h"
#include "preferences/Preferences.h"

#include <QCoreApplication>

namespace lunaroo {

CurriculumService::CurriculumService(std::shared_ptr<Preferences> preferences,
                                     std::shared_ptr<const ContentRepository> repository,
                                     std::shared_ptr<SrsService> srs)
    : preferences_(std::move(preferences)), repository_(std::move(repository)), srs_(std::move(srs))
{}

QString CurriculumService::storageKey(const QString& childId)
{
    return QStringLiteral("curriculum_week_") + childId;
}

QString CurriculumService::weekTitle(const CurriculumWeek& week,
                                     const ContentRepository& repository, const QString& language)
{
    const auto theme = repository.theme(week.themeId);
    if (!theme)
        return week.id;
    const QString label = theme->labelFor(language).value_or(
        theme->labelFor(QStringLiteral("it")).value_or(theme->id));
    return QCoreApplication::translate("AdventurePage", "Week %1: %2")
        .arg(week.id.section(u'-', -1), label);
}

QString CurriculumService::lapsKey(const QString& childId)
{
    return QStringLiteral("curriculum_laps_") + childId;
}

bool CurriculumService::allWeeksDone(const QString& childId) const
{
    return preferences_->getInt(lapsKey(childId)).value_or(0) > 0;
}

QStringList CurriculumService::weekWords(const QString& childId) const
{
    const auto week = currentWeek(childId);
    return week ? week->targetItemIds : QStringList();
}

std::optional<CurriculumWeek> CurriculumService::currentWeek(const QString& childId) const
{
    const QList<CurriculumWeek> weeks = repository_->weeks();
    if (weeks.isEmpty())
        return std::nullopt;
    if (const auto stored = preferences_->getString(storageKey(childId))) {
        for (const auto& week : weeks) {
            if (week.id == *stored)
                return week;
        }
    }
    return weeks.first();
}

QCoro::Task<> CurriculumService::setWeek(QString childId, QString weekId)
{
    preferences_->setString(storageKey(childId), weekId);
    co_return;
}

int CurriculumService::recognisedCount(const QString& childId, const CurriculumWeek& week,
                                       const QString& lang) const
{
    int count = 0;
    for (const auto& id : week.targetItemIds) {
        if (srs_->progressOf(childId, id, lang).box >= recognisedBox)
            ++count;
    }
    return count;
}

bool CurriculumService::isWeekComplete(const QString& childId, const CurriculumWeek& week,
                                       const QString& lang) const
{
    if (week.targetItemIds.isEmpty())
        return false;
    // Integer form of recognised / words ≥ 0.7, free of rounding (7 of 10 is complete).
    return recognisedCount(childId, week, lang) * 10 >= week.targetItemIds.size() * 7;
}

QCoro::Task<std::optional<CurriculumWeek>> CurriculumService::advanceIfReady(QString childId,
                                                                             QString lang)
{
    const auto week = currentWeek(childId);
    if (!week || !isWeekComplete(childId, *week, lang))
        co_return std::nullopt;
    const QList<CurriculumWeek> weeks = repository_->weeks();
    qsizetype position = -1;
    for (qsizetype i = 0; i < weeks.size(); ++i) {
        if (weeks.at(i).id == week->id) {
            position = i;
            break;
        }
    }
    if (position < 0)
        co_return std::nullopt;
    if (position + 1 >= weeks.size()) {
        // Every week done: the weeks come round again, with their songs, missions and themes,
        // while the adventure's review brings the old words back.
        const qint64 laps = preferences_->getInt(lapsKey(childId)).value_or(0);
        preferences_->setInt(lapsKey(childId), laps + 1);
        if (weeks.size() == 1)
            co_return std::nullopt;
    }
    const CurriculumWeek next = weeks.at((position + 1) % weeks.size());
    co_await setWeek(childId, next.id);
    co_return next;
}

QList<Mission> CurriculumService::missionsOf(const CurriculumWeek& week) const
{
    return repository_->missionsOfWeek(week.id);
}

QList<Item> CurriculumService::wordsToReview(const QString& childId, const QString& lang,
                                             const ItemLookup& more) const
{
    QList<Item> items;
    for (const auto& id : srs_->dueItemIds(childId, lang)) {
        std::optional<Item> item = repository_->item(id);
        if (!item && more)
            item = more(id);
        if (item) {
            items.append(std::move(*item));
            if (items.size() == reviewLimit)
                break;
        }
    }
    return items;
}

int CurriculumService::learnedTotal(const QString& childId, const QString& lang) const
{
    return srs_->rememberedCount(childId, lang);
}

int CurriculumService::toReviewTotal(const QString& childId, const QString& lang) const
{
    return srs_->toReviewCount(childId, lang);
}

QMap<int, int> CurriculumService::boxCounts(const QString& childId, const QString& lang) const
{
    QMap<int, int> counts = srs_->countsByBox(childId, lang);
    const int remembered = srs_->rememberedCount(childId, lang);
    counts[3] += counts[4] - remembered;
    counts[4] = remembered;
    return counts;
}

} // namespace lunaroo
