/*
 * Turns stored day records into chart points and keeps today's record up to date while a child
 * plays. PlayRecorder gathers seconds and adventures in memory, and its timer calls flush, which
 * passes them to PlayHistory::write; that merges them into the day's row through history::updated.
 * start must run first, since it sets the child and the time mark that flush measures from.
 * dispose ends the cycle with a last flush.
 */
#include "PlayHistory.h"

#include "db/AppDatabase.h"

#include <QDebug>
#include <algorithm>

namespace lunaroo {

namespace history {

QString dayKey(QDate day)
{
    // Year, month, day with leading zeros: comparing two keys as text compares their dates, which
    // the sorting and the week limits here rely on.
    return day.toString(Qt::ISODate);
}

QList<WeekPoint> weeklyWords(const QList<DayRecordRow>& rows, const QString& lang, QDate today,
                             int weeks)
{
    QList<DayRecordRow> inLanguage;
    for (const DayRecordRow& row : rows) {
        if (row.lang == lang && QDate::fromString(row.day, Qt::ISODate).isValid())
            inLanguage.append(row);
    }
    std::sort(inLanguage.begin(), inLanguage.end(),
              [](const auto& a, const auto& b) { return a.day < b.day; });

    // Qt counts Monday as 1, so a Wednesday (3) goes back two days.
    const QDate thisMonday = today.addDays(1 - today.dayOfWeek());
    QList<WeekPoint> points;
    auto next = inLanguage.cbegin();
    WeekPoint carried;
    for (int week = weeks - 1; week >= 0; --week) {
        const QDate monday = thisMonday.addDays(-7 * week);
        const QString end = dayKey(monday.addDays(6));
        // Each row is consumed once, and the last one up to Sunday decides the week. The first
        // pass also takes all older rows, so the chart starts from the level already reached. A
        // week without rows repeats the previous figures.
        for (; next != inLanguage.cend() && next->day <= end; ++next) {
            carried.consolidated = next->box3;
            carried.learned = next->box4;
        }
        carried.weekStart = monday;
        points.append(carried);
    }
    return points;
}

QList<DayPoint> dailyMinutes(const QList<DayRecordRow>& rows, QDate today, int days)
{
    QMap<QString, int> seconds;
    // Seconds are summed before dividing: two rows of 50 seconds on one day give 1 minute, where
    // dividing each first would give 0.
    for (const DayRecordRow& row : rows)
        seconds[row.day] += row.secondsPlayed;
    QList<DayPoint> points;
    for (int back = days - 1; back >= 0; --back) {
        const QDate day = today.addDays(-back);
        points.append({day, seconds.value(dayKey(day)) / 60});
    }
    return points;
}

DayRecordRow updated(const std::optional<DayRecordRow>& stored, const QString& profileId, QDate day,
                     const DayFigures& figures, int seconds, int adventures)
{
    // Boxes, stars, stickers and missions are current totals and replace the stored ones; seconds
    // and adventures are increments and are added, with negative ones ignored. Passing the same
    // increments twice would count them twice.
    DayRecordRow row = stored.value_or(DayRecordRow{});
    row.profileId = profileId;
    row.day = dayKey(day);
    row.lang = figures.lang;
    row.box0 = figures.boxes.value(0);
    row.box1 = figures.boxes.value(1);
    row.box2 = figures.boxes.value(2);
    row.box3 = figures.boxes.value(3);
    row.box4 = figures.boxes.value(4);
    row.stars = figures.stars;
    row.stickers = figures.stickers;
    row.missions = figures.missions;
    row.secondsPlayed += std::max(seconds, 0);
    row.adventures += std::max(adventures, 0);
    return row;
}

} // namespace history

void PlayHistory::write(const QString& profileId, QDate day, const DayFigures& figures, int seconds,
                        int adventures)
{
    const QString key = history::dayKey(day);
    // Reading and writing share one transaction, because the new totals are built on the stored
    // row.
    database_.inTransaction([&] {
        const std::optional<DayRecordRow> stored = database_.dayRecordRows().find({profileId, key});
        database_.dayRecordRows().upsert(
            history::updated(stored, profileId, day, figures, seconds, adventures));
    });
}

QList<DayRecordRow> PlayHistory::rows(const QString& profileId) const
{
    QList<DayRecordRow> rows =
        database_.dayRecordRows().where(QStringLiteral("profile_id"), profileId);
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.day < b.day; });
    return rows;
}

PlayRecorder::PlayRecorder(PlayHistory& history, Sources sources, QObject* parent)
    : QObject(parent), history_(history), sources_(std::move(sources))
{
    tick_.setInterval(writeInterval);
    connect(&tick_, &QTimer::timeout, this, &PlayRecorder::flush);
}

void PlayRecorder::start()
{
    // Child and mark are set before the timer starts, so the first stretch has an owner and a
    // beginning.
    counting_ = sources_.activeProfile();
    mark_ = sources_.steadyMs();
    tick_.start();
}

void PlayRecorder::noteAdventure(const QString& profileId)
{
    // Only held in memory, per child, until a flush that counts for this child.
    pendingAdventures_[profileId] += 1;
}

void PlayRecorder::flush()
{
    const qint64 now = sources_.steadyMs();
    // A steady clock is unaffected by changes to the date or time; a gap longer than the limit
    // counts only as the limit.
    const qint64 stretch = std::clamp<qint64>(now - mark_, 0, longestStretchMs);
    // Moved even when nobody is playing, so idle time isn't added to the next stretch.
    mark_ = now;
    if (sources_.playing())
        pendingSeconds_ += int(stretch / 1000);
    // The stretch belongs to the child noted at the previous flush or at the start; the one active
    // now is noted for the next stretch.
    const QString profile = counting_;
    counting_ = sources_.activeProfile();
    if (profile.isEmpty() || !sources_.inFamily(profile)) {
        pendingSeconds_ = 0;
        pendingAdventures_.remove(profile);
        return;
    }
    const int adventures = pendingAdventures_.value(profile);
    try {
        history_.write(profile, sources_.clock().date(), sources_.figures(profile), pendingSeconds_,
                       adventures);
        // Cleared only after the write has returned; an exception skips these lines and leaves the
        // counts pending.
        pendingSeconds_ = 0;
        pendingAdventures_.remove(profile);
    } catch (const std::exception& error) {
        qWarning().noquote() << QStringLiteral("Storico: giornata di %1 non salvata (%2)")
                                    .arg(profile, QString::fromUtf8(error.what()));
        // Kept for the next write, unless that is another child's.
        if (counting_ != profile)
            pendingSeconds_ = 0;
    }
}

void PlayRecorder::dispose()
{
    // Makes a second call, or one before start, do nothing.
    if (!tick_.isActive())
        return;
    tick_.stop();
    flush();
}

} // namespace lunaroo
