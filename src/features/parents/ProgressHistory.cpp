/*
 * Builds the view of a child's history that the progress page and the printed report share, so
 * both show the same points and sentences. historyView() puts today's live figures into the stored
 * rows, derives the weekly and daily points from them, and words the readings and descriptions.
 * reportData() calls it with rows from the registry and adds the child's details, words and
 * missions. Nothing is kept between calls: each result is a value of its own.
 */
#include "ProgressHistory.h"
#include "ParentsController.h"

#include "app/theme/Theme.h"
#include "l10n/Localization.h"
#include "learning/CurriculumService.h"
#include "providers/Registry.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <numeric>

namespace lunaroo::progress {

namespace {

// Expects the weeks oldest first, with the current one last. Totals of 5 then 5 add "as many as
// last week", while 0 then 0 add nothing. With a single week the previous total counts as 0, so 4
// words read as 4 more.
QString wordsReadingOf(const QList<history::WeekPoint>& weeks)
{
    const int now = weeks.isEmpty() ? 0 : weeks.last().total();
    const int before = weeks.size() < 2 ? 0 : weeks.at(weeks.size() - 2).total();
    QString reading = QCoreApplication::translate(
        "ProgressPage", "%n word(s) learned or consolidated this week", nullptr, now);
    // The difference is taken the other way round in each branch, so the number passed for the
    // plural is positive.
    if (now > before)
        reading += QStringLiteral(", ") + QCoreApplication::translate("ProgressPage",
                                                                      "%n more than last week",
                                                                      nullptr, now - before);
    else if (now < before)
        reading += QStringLiteral(", ") + QCoreApplication::translate("ProgressPage",
                                                                      "%n fewer than last week",
                                                                      nullptr, before - now);
    else if (now > 0)
        reading += QStringLiteral(", ") +
                   QCoreApplication::translate("ProgressPage", "as many as last week");
    return reading;
}

QString timeReadingOf(const QList<history::DayPoint>& days, int limit)
{
    const int today = days.isEmpty() ? 0 : days.last().minutes;
    const int total = std::accumulate(days.cbegin(), days.cend(), 0,
                                      [](int sum, const auto& day) { return sum + day.minutes; });
    // Divides by the number of points, so days with 0 minutes lower the average. For 14 points
    // adding up to 203 minutes the mean is 14.5, which rounds to 15. An empty list gives 0 instead
    // of dividing by zero.
    const int average = days.isEmpty() ? 0 : int(std::lround(double(total) / days.size()));
    QString reading =
        QCoreApplication::translate("ProgressPage", "%n minute(s) played today", nullptr, today) +
        QStringLiteral(", ") +
        QCoreApplication::translate("ProgressPage", "%n minute(s) a day on average over two weeks",
                                    nullptr, average);
    if (limit > 0)
        reading +=
            QStringLiteral(" (") +
            QCoreApplication::translate("ProgressPage", "limit: %n minute(s)", nullptr, limit) +
            QStringLiteral(")");
    return reading;
}

} // namespace

// The rows are taken by value because today's figures are written into them; the caller's list
// stays as it was.
HistoryView historyView(QList<DayRecordRow> rows, const DayRecordRow& today,
                        std::optional<int> limitMinutes)
{
    // The one anchor for both series: the weekly and the daily points are worked out relative to
    // this day.
    const QDate day = QDate::fromString(today.day, Qt::ISODate);
    bool replaced = false;
    for (DayRecordRow& row : rows) {
        if (row.day == today.day) {
            // Saved before the row is overwritten. The larger play time wins, so 900 stored
            // seconds survive a live row that carries 0, while the word figures come from the live
            // row.
            const int seconds = row.secondsPlayed;
            row = today;
            row.secondsPlayed = std::max(seconds, today.secondsPlayed);
            replaced = true;
        }
    }
    // On a day with nothing stored yet, the live row is added so that today still has its figures.
    if (!replaced)
        rows.append(today);

    HistoryView view;
    const QLocale locale(Localization::current());
    // The words are counted for the language of today's row, so the caller chooses the language
    // through that row.
    view.weeks = history::weeklyWords(rows, today.lang, day);
    for (const auto& week : view.weeks)
        view.weekLabels.append(locale.toString(week.weekStart, QStringLiteral("d MMM")));
    view.days = history::dailyMinutes(rows, day);
    for (const auto& point : view.days)
        view.dayLabels.append(locale.toString(point.day, QStringLiteral("d")));
    // No limit, 0 and a negative value all become 0, which the readings take as no limit. The
    // optional is dereferenced only when it holds a positive number.
    view.limitMinutes = limitMinutes.value_or(0) > 0 ? *limitMinutes : 0;
    view.wordsReading = wordsReadingOf(view.weeks);
    view.timeReading = timeReadingOf(view.days, view.limitMinutes);

    // The count is filled in by translate() and the date by arg() afterwards, so a translation may
    // put the two in either order.
    QStringList words;
    for (const auto& week : view.weeks)
        words.append(QCoreApplication::translate("ProgressPage", "week of %1: %n word(s)", nullptr,
                                                 week.total())
                         .arg(locale.toString(week.weekStart, QStringLiteral("d MMMM"))));
    view.wordsDescription = words.join(QStringLiteral("; "));
    QStringList minutes;
    for (const auto& point : view.days)
        minutes.append(
            QCoreApplication::translate("ProgressPage", "%1: %n minute(s)", nullptr, point.minutes)
                .arg(locale.toString(point.day, QStringLiteral("d MMMM"))));
    view.timeDescription = minutes.join(QStringLiteral("; "));
    return view;
}

std::optional<QString> findChild(Registry& registry, const QString& nameOrId)
{
    // Ids are tried over the whole family before names, so a child whose name equals another
    // child's id cannot be picked in its place.
    const QList<ChildProfile> children = registry.family().children();
    for (const ChildProfile& child : children) {
        if (child.id == nameOrId)
            return child.id;
    }
    for (const ChildProfile& child : children) {
        // Spaces around the given text are dropped for the name but not for the id. When two
        // children share a name, the first in the list wins.
        if (child.name.compare(nameOrId.trimmed(), Qt::CaseInsensitive) == 0)
            return child.id;
    }
    return std::nullopt;
}

std::optional<ProgressReportData> reportData(Registry& registry, const QString& profileId,
                                             const QString& uiLanguage)
{
    const FamilyState& family = registry.family();
    // A local list, because the iterator found below points into it and is used further down.
    const QList<ChildProfile> children = family.children();
    const auto child = std::find_if(children.cbegin(), children.cend(),
                                    [&](const ChildProfile& c) { return c.id == profileId; });
    if (child == children.cend())
        return std::nullopt;

    const QDateTime now = registry.now();
    const DayFigures figures = registry.dayFigures(profileId);
    // Built from the live figures with no previous row, as the page does it, so the report
    // includes what the child has done today.
    const DayRecordRow today = history::updated(std::nullopt, profileId, now.date(), figures, 0, 0);
    const HistoryView view = historyView(registry.playHistory().rows(profileId), today,
                                         registry.settings().sessionMinutes);

    ProgressReportData data;
    data.childName = child->name;
    data.avatarEmoji = child->avatarId;
    // The period starts with the first week in the chart, or today when there are no weeks.
    data.from = view.weeks.isEmpty() ? now.date() : view.weeks.first().weekStart;
    data.to = now.date();
    data.language = ParentsController::languageLabel(registry.settings().targetLanguage);
    // Finished weeks take precedence over a current week. With neither, the line keeps its initial
    // value.
    if (registry.curriculumService().allWeeksDone(profileId))
        data.weekLine =
            QCoreApplication::translate("ProgressPage", "All weeks done: now reviewing");
    else if (const auto week = registry.curriculumService().currentWeek(profileId))
        data.weekLine = CurriculumService::weekTitle(*week, registry.loadedContent(), uiLanguage);
    data.weeks = view.weeks;
    data.weekLabels = view.weekLabels;
    data.days = view.days;
    data.dayLabels = view.dayLabels;
    data.limitMinutes = view.limitMinutes;
    data.wordsReading = view.wordsReading;
    data.timeReading = view.timeReading;
    data.stars = figures.stars;
    data.stickers = figures.stickers;
    data.fontFamily = Theme::fontFamily();
    data.locale = uiLanguage;

    const ContentRepository& content = registry.loadedContent();
    const CustomThemeService& custom = registry.customThemeService();
    // The lower bound 3 matches the index of "Consolidated" in the page's table of states, and the
    // language is the one the day's figures were counted in.
    for (const WordProgress& word : registry.srsService().wordsFrom(profileId, figures.lang, 3)) {
        // The shared content is searched first, then the child's own themes. A word whose item is
        // in neither is left out of the report.
        std::optional<Item> item = content.item(word.itemId);
        if (!item)
            item = custom.item(profileId, word.itemId);
        if (!item)
            continue;
        ReportWord entry{item->emoji,
                         {},
                         {},
                         item->wordFor(figures.lang).value_or(item->id),
                         item->wordFor(QStringLiteral("it")).value_or(QString())};
        // Read here, decoded where the report is drawn.
        const QString image = item->image.value_or(QString());
        // The prefix is 7 characters long, so "custom:ab12" asks for the media "ab12". Media that
        // cannot be found give an empty photo.
        if (image.startsWith(QStringLiteral("custom:"))) {
            entry.photo = custom.media(image.mid(7)).value_or(QByteArray());
        } else if (!image.isEmpty()) {
            // Other images are paths inside the Qt resources. One that does not open leaves the
            // photo empty, and the word is still listed.
            QFile file(QStringLiteral(":/") + image);
            if (file.open(QIODevice::ReadOnly))
                entry.photo = file.readAll();
        }
        data.words.append(entry);
    }

    for (const MissionDoneRow& done :
         registry.appDatabase().missionDoneRows().where(QStringLiteral("profile_id"), profileId)) {
        // The mission id stands in as the text, so a completed mission that the content does not
        // know still appears. A known one uses its text in the interface language, else its
        // description.
        ReportMission mission{done.doneAt.date(), done.missionId, {}};
        if (const auto known = content.mission(done.missionId))
            mission.text = known->text.lookup(uiLanguage).value_or(known->description());
        // The adult is matched against the present family, so a mission without an adult, or with
        // one no longer in it, gets no name.
        if (done.adultId) {
            for (const AdultProfile& adult : family.adults()) {
                if (adult.id == *done.adultId)
                    mission.adult = adult.name;
            }
        }
        data.missions.append(mission);
    }
    // Oldest day first. Only the day is compared and the sort is not stable, so missions of the
    // same day may come in any order.
    std::sort(data.missions.begin(), data.missions.end(),
              [](const auto& a, const auto& b) { return a.day < b.day; });
    return data;
}

} // namespace lunaroo::progress
