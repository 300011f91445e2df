// What the screens that are not games use of the app: the games' bundle and the few services
// only grown-ups' and reward screens need. Controllers get this bundle, not the registry; each
// uses the part it needs. Entries are looked up at each use (per-child ones are rebuilt when the
// child changes), so the bundle is cheap to copy and never holds a stale service.
#pragma once

#include "family/FamilyCopy.h"
#include "family/FamilyData.h"
#include "features/games/common/GameServices.h"
#include "history/PlayHistory.h"

#include <QDateTime>
#include <initializer_list>
#include <qcoro/qcorotask.h>

namespace lunaroo {

class CurriculumService;
class CustomThemeService;
class FamilyNotifier;
class LookNotifier;
class PhotoSource;
struct ProgressReportData;
class Preferences;
class RewardService;
class Router;
class SettingsNotifier;

struct ScreenServices : GameServices {
    // What a screen can watch; each names one change signal of the app's state.
    enum class Change {
        settings,
        family,
        activeChild,
        look,
        content,
        // The active child's stars, seeds, stickers, badges or garden.
        childRewards,
        // The per-child reward helper was rebuilt.
        gameRewards,
        // A home-made theme was added, changed or removed.
        customThemes,
    };
    using ChangeWatch =
        std::function<void(Change change, QObject* context, std::function<void()> react)>;

    // The active child's id, or "anonimo" while the family has none.
    std::function<QString()> profileId;
    std::function<QDateTime()> now;
    std::function<SettingsNotifier&()> settingsNotifier;
    std::function<FamilyNotifier&()> familyNotifier;
    std::function<LookNotifier&()> lookNotifier;
    std::function<RewardService&()> rewardService;
    std::function<CurriculumService&()> curriculum;
    std::function<CustomThemeService&()> customThemes;
    // Tells every screen that shows home-made themes to read them again.
    std::function<void()> customThemesEdited;
    std::function<std::shared_ptr<PhotoSource>()> photos;
    // Plays a recorded voice by its media id; throws when there is none or it cannot play.
    std::function<QCoro::Task<>(QString mediaId)> playVoice;
    std::function<Preferences&()> preferences;
    // Removes a profile with everything stored under it; throws when the store refuses.
    std::function<QCoro::Task<>(QString profileId)> removeProfile;
    std::function<ProfileFootprint(const QString& profileId)> profileFootprint;
    // Copies of the family's data; both throw CopyError.
    std::function<QCoro::Task<CopyHeader>(QString file)> saveFamilyCopy;
    std::function<QCoro::Task<CopyHeader>(QString file)> restoreFamilyCopy;
    std::function<QCoro::Task<CopyHeader>(QString file)> inspectFamilyCopy;
    // The automatic copies, newest first.
    std::function<QStringList()> automaticCopies;
    // The damaged database set aside and not yet dealt with, or empty; and the parent keeping
    // the fresh start instead of a copy.
    std::function<QString()> setAsideDatabase;
    std::function<bool()> databaseHeld;
    std::function<void()> keepFreshStart;
    std::function<Router&()> router;
    // The child's days, oldest first, the active child's written first; throws DbError.
    std::function<QList<DayRecordRow>(const QString& profileId)> playHistory;
    std::function<DayFigures(const QString& profileId)> dayFigures;
    // What the printed report of the child holds; nothing when there is no such child.
    std::function<std::optional<ProgressReportData>(const QString& profileId)> reportData;
    // Where reports are saved.
    std::function<QString()> documentsFolder;
    // An adventure came to its end, for the child's day in the play history.
    std::function<void(const QString& profileId)> adventureDone;
    ChangeWatch watch;

    // Calls `react` with `context` as its receiver on every one of `changes`.
    void watchAll(std::initializer_list<Change> changes, QObject* context,
                  const std::function<void()>& react) const
    {
        for (const Change change : changes)
            watch(change, context, react);
    }

    static ScreenServices of(Registry& registry);
};

} // namespace lunaroo
