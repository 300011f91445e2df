#include "MissionsController.h"

#include "audio/SpeechService.h"
#include "common/Detached.h"
#include "content/ContentRepository.h"
#include "learning/CurriculumService.h"
#include "rewards/GameRewards.h"
#include "rewards/RewardService.h"

#include <QCoreApplication>
#include <QDebug>
#include <algorithm>

namespace lunaroo {

namespace missions {

std::optional<QString> phrase(const ContentRepository& content, const Mission& mission,
                              const QString& localeCode)
{
    if (!mission.chunkId)
        return std::nullopt;
    const std::optional<CurriculumWeek> week = content.week(mission.weekId);
    if (!week)
        return std::nullopt;
    const auto chunk = std::find_if(week->chunks.cbegin(), week->chunks.cend(),
                                    [&](const Chunk& c) { return c.id == *mission.chunkId; });
    if (chunk == week->chunks.cend())
        return std::nullopt;
    return chunk->textFor(localeCode);
}

} // namespace missions

namespace {
// The texts share their translation context with MissionsPage.qml; callers mark them with
// QT_TRANSLATE_NOOP so that the translation tools find them.
QString pageText(const char* text)
{
    return QCoreApplication::translate("MissionsPage", text);
}

QString describe(const ContentRepository& content, const QString& missionId,
                 const QString& language)
{
    const std::optional<Mission> mission = content.mission(missionId);
    return mission ? mission->textIn(language) : missionId;
}
} // namespace

void MissionsController::onAttached()
{
    watch({Change::settings, Change::activeChild, Change::content, Change::family},
          [this] { redraw(); });
    redraw();
}

void MissionsController::onShownChanged()
{
    // The curriculum says nothing when it moves on: read it again whenever the page comes back.
    if (shown())
        redraw();
}

void MissionsController::redraw()
{
    rebuild();
    reload();
}

void MissionsController::rebuild()
{
    if (!attached())
        return;
    const QString profileId = this->profileId();
    const QString code = localeCode(services().settings().targetLanguage);
    const ContentRepository& content = services().repository();
    // Another child's done set says nothing about this one.
    const bool loaded = loadedFor_ == profileId;

    const std::optional<CurriculumWeek> week = services().curriculum().currentWeek(profileId);
    weekLine_ = services().curriculum().allWeeksDone(profileId)
                    ? pageText(QT_TRANSLATE_NOOP("MissionsPage", "All weeks done: now reviewing"))
                : week ? CurriculumService::weekTitle(*week, content, language())
                       : QString();
    weekMissions_ = week ? content.missionsOfWeek(week->id) : QList<Mission>();

    missions_.clear();
    allDone_ = true;
    for (const Mission& mission : std::as_const(weekMissions_)) {
        const bool done = loaded && done_.contains(mission.id);
        allDone_ = allDone_ && done;
        const std::optional<QString> said = missions::phrase(content, mission, code);
        missions_.append(QVariantMap{
            {QStringLiteral("id"), mission.id},
            {QStringLiteral("icon"), mission.icon},
            {QStringLiteral("title"), mission.textIn(language())},
            {QStringLiteral("subtitle"),
             said ? pageText(QT_TRANSLATE_NOOP("MissionsPage", "Phrase to say")) +
                        QStringLiteral(": \"") + *said + QStringLiteral("\"")
                  : pageText(QT_TRANSLATE_NOOP("MissionsPage", "Counts double"))},
            {QStringLiteral("hasPhrase"), said.has_value()},
            {QStringLiteral("done"), done},
        });
    }

    adults_.clear();
    for (const AdultProfile& adult : services().family().adults()) {
        adults_.append(QVariantMap{{QStringLiteral("id"), adult.id},
                                   {QStringLiteral("name"), adult.name},
                                   {QStringLiteral("avatar"), adult.avatarId}});
    }
    rebuildHistory();
    Q_EMIT changed();
}

void MissionsController::rebuildHistory()
{
    history_.clear();
    if (loadedFor_ != profileId())
        return;
    const ContentRepository& content = services().repository();
    const QList<AdultProfile> adults = services().family().adults();
    for (const MissionDoneRow& row : std::as_const(rows_)) {
        QString subtitle = row.doneAt.toLocalTime().toString(QStringLiteral("d/M/yyyy"));
        // A grown-up removed from the family leaves only the date.
        const auto adult = std::find_if(adults.cbegin(), adults.cend(), [&](const auto& a) {
            return row.adultId && a.id == *row.adultId;
        });
        if (adult != adults.cend())
            subtitle += QStringLiteral(" · ") +
                        pageText(QT_TRANSLATE_NOOP("MissionsPage", "Done with")) +
                        QLatin1Char(' ') + adult->name;
        history_.append(
            QVariantMap{{QStringLiteral("title"), describe(content, row.missionId, language())},
                        {QStringLiteral("subtitle"), subtitle}});
    }
}

void MissionsController::reload()
{
    if (!attached())
        return;
    startDetached(loadHistory(profileId(), ++generation_), "Missioni: storico non letto");
}

QCoro::Task<> MissionsController::loadHistory(QString profileId, quint64 generation)
{
    QPointer<MissionsController> self(this);
    QList<MissionDoneRow> rows;
    try {
        rows = co_await services().rewardService().missionHistory(profileId);
    } catch (const std::exception& error) {
        qWarning().noquote() << QStringLiteral("Missioni: storico non letto (%1)")
                                    .arg(QString::fromUtf8(error.what()));
        co_return;
    }
    if (!self || !attached() || generation != generation_)
        co_return;
    rows_ = rows;
    loadedFor_ = profileId;
    done_.clear();
    for (const MissionDoneRow& row : std::as_const(rows_))
        done_.insert(row.missionId);
    rebuild();
}

void MissionsController::listen(const QString& missionId)
{
    if (!attached())
        return;
    const auto mission = std::find_if(weekMissions_.cbegin(), weekMissions_.cend(),
                                      [&](const Mission& m) { return m.id == missionId; });
    if (mission == weekMissions_.cend())
        return;
    const QString code = localeCode(services().settings().targetLanguage);
    if (const auto said = missions::phrase(services().repository(), *mission, code))
        startDetached(speech().say(*said, code), "Missioni: frase non detta");
}

bool MissionsController::confirm(const QString& missionId)
{
    if (!attached())
        return false;
    if (!services().family().adults().isEmpty())
        return true;
    complete(missionId, QString());
    return false;
}

void MissionsController::complete(const QString& missionId, const QString& adultId)
{
    if (!attached())
        return;
    const auto mission = std::find_if(weekMissions_.cbegin(), weekMissions_.cend(),
                                      [&](const Mission& m) { return m.id == missionId; });
    if (mission == weekMissions_.cend())
        return;
    startDetached(record(*mission, adultId), "Missioni: missione non registrata");
}

QCoro::Task<> MissionsController::record(Mission mission, QString adultId)
{
    QPointer<MissionsController> self(this);
    const ScreenServices app = services();
    const QString profileId = app.profileId();
    bool recorded = false;
    try {
        // Done and its two stars in one step: a refused write leaves the mission to do.
        co_await app.rewardService().completeMission(profileId, mission.id, mission.weekId, adultId,
                                                     2, app.repository().allItemIds());
        recorded = true;
    } catch (const std::exception& error) {
        qWarning().noquote() << QStringLiteral("Missioni: missione %1 non registrata (%2)")
                                    .arg(mission.id, QString::fromUtf8(error.what()));
    }
    if (self && recorded)
        reload();
}

} // namespace lunaroo
