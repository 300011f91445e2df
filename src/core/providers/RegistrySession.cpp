// The play-time limit's registry entry and what the parental gate takes from the registry.
#include "Registry.h"

namespace lunaroo {

SessionTimer& Registry::sessionTimer()
{
    return sessionTimer_.get([this] {
        // The limit is read from the settings at each check, never watched: a new limit takes
        // effect at the next check, measured from the same moment.
        auto* timer = new SessionTimer([this] { return now(); },
                                       [this] { return settings().sessionMinutes; });
        timer->build();
        return timer;
    });
}

qint64 Registry::steadyMs() const
{
    return overrides_.steadyClock ? overrides_.steadyClock() : steady_.elapsed();
}

std::unique_ptr<ParentalGateState> Registry::makeParentalGateState()
{
    return std::make_unique<ParentalGateState>(unpredictableRandom(),
                                               [this] { return steadyMs(); });
}

PlayHistory& Registry::playHistory()
{
    return playHistory_.get([this] { return new PlayHistory(appDatabase()); });
}

DayFigures Registry::dayFigures(const QString& profileId)
{
    DayFigures figures;
    figures.lang = localeCode(settings().targetLanguage);
    // As parents see them: only remembered words count as learned.
    figures.boxes = curriculumService().boxCounts(profileId, figures.lang);
    figures.stars = rewardService().stars(profileId);
    const QMap<QString, int> stickers = rewardService().stickers(profileId);
    for (const int count : stickers)
        figures.stickers += count;
    figures.missions =
        int(appDatabase().missionDoneRows().where(QStringLiteral("profile_id"), profileId).size());
    return figures;
}

PlayRecorder& Registry::playRecorder()
{
    return playRecorder_.get([this] {
        auto* recorder = new PlayRecorder(
            playHistory(),
            {
                .activeProfile = [this] { return activeChild() ? activeChild()->id : QString(); },
                .figures = [this](const QString& profileId) { return dayFigures(profileId); },
                .clock = [this] { return now(); },
                .steadyMs = [this] { return steadyMs(); },
                .playing = [this] { return !sessionTimer_ || !sessionTimer_.peek()->isOver(); },
                .inFamily =
                    [this](const QString& profileId) {
                        const QList<ChildProfile> children = family().children();
                        return std::any_of(children.cbegin(), children.cend(),
                                           [&](const auto& c) { return c.id == profileId; });
                    },
            });
        // Another child takes over: the one before gets their day written.
        connect(this, &Registry::activeChildChanged, recorder, [recorder] {
            if (recorder->started())
                recorder->flush();
        });
        return recorder;
    });
}

void Registry::writeDayBeforeClose()
{
    if (PlayRecorder* recorder = playRecorder_.peek())
        recorder->dispose();
}

void Registry::closeDatabase()
{
    if (AppDatabase* database = appDatabase_.peek())
        database->close();
}

} // namespace lunaroo
