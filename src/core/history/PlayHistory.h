// A child's learning and play over time: one row per child and day, written while they play
// and when the session ends, and the figures the progress page and the report draw from it.
#pragma once

#include "db/Rows.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QObject>
#include <QTimer>
#include <chrono>
#include <functional>

namespace lunaroo {

class AppDatabase;

// What stands now for a child, read at each write.
struct DayFigures {
    QString lang;
    QMap<int, int> boxes; // box 0 to 4 → words
    int stars = 0;
    int stickers = 0;
    int missions = 0;
};

namespace history {

// "yyyy-MM-dd"
QString dayKey(QDate day);

struct WeekPoint {
    QDate weekStart;      // a Monday
    int consolidated = 0; // box 3
    int learned = 0;      // box 4
    int total() const { return consolidated + learned; }
    bool operator==(const WeekPoint&) const = default;
};

struct DayPoint {
    QDate day;
    int minutes = 0;
    bool operator==(const DayPoint&) const = default;
};

// The last `weeks` weeks, Monday first, the last one holding `today`: the words in the top two
// boxes of `lang` as the last record on or before each week's end had them. A week without a
// record in that language carries the one before; before the first record it is 0.
QList<WeekPoint> weeklyWords(const QList<DayRecordRow>& rows, const QString& lang, QDate today,
                             int weeks = 12);
// The last `days` days ending with `today`: whole minutes played on each, 0 on a day without play.
QList<DayPoint> dailyMinutes(const QList<DayRecordRow>& rows, QDate today, int days = 14);

// The row as it stands now: `figures` replace the totals of `stored`, the seconds and adventures
// add to the day's.
DayRecordRow updated(const std::optional<DayRecordRow>& stored, const QString& profileId, QDate day,
                     const DayFigures& figures, int seconds, int adventures);

} // namespace history

class PlayHistory {
public:
    explicit PlayHistory(AppDatabase& database) : database_(database) {}

    // Upserts the child's row of `day`. Throws DbError with nothing written.
    void write(const QString& profileId, QDate day, const DayFigures& figures, int seconds,
               int adventures);
    // The child's rows, oldest first.
    QList<DayRecordRow> rows(const QString& profileId) const;

private:
    AppDatabase& database_;
};

// Counts play time and writes the active child's day: every few minutes while they play, when
// another child takes over, when time is up, and when the app closes.
class PlayRecorder : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::minutes writeInterval{3};
    // The most one stretch between two writes counts: a computer that slept did not play.
    static constexpr qint64 longestStretchMs = 4 * 60 * 1000;

    struct Sources {
        // The child playing now, or "" when the family has none.
        std::function<QString()> activeProfile;
        std::function<DayFigures(const QString& profileId)> figures;
        std::function<QDateTime()> clock;
        std::function<qint64()> steadyMs;
        // False while the play time is up: the good-night screen is not play.
        std::function<bool()> playing;
        // False once a child is removed: their day goes with them and is not written again.
        std::function<bool(const QString& profileId)> inFamily;
    };

    PlayRecorder(PlayHistory& history, Sources sources, QObject* parent = nullptr);

    // Starts counting for the active child and the periodic write.
    void start();
    bool started() const { return tick_.isActive(); }
    // An adventure came to its end; counted at the next write.
    void noteAdventure(const QString& profileId);
    // Writes the day of the child counted so far, then counts for the active child. A refused
    // write is logged and its time kept for the next.
    void flush();
    // The last write, then no more.
    void dispose();

private:
    PlayHistory& history_;
    Sources sources_;
    QTimer tick_;
    QString counting_;
    qint64 mark_ = 0;
    int pendingSeconds_ = 0;
    QMap<QString, int> pendingAdventures_;
};

} // namespace lunaroo
