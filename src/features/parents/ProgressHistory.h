// The progress page's and the report's view of a child's history: the two pictures' points and
// labels, the readings a parent reads under them, and everything the printed report holds.
#pragma once

#include "features/parents/ProgressReport.h"
#include "history/PlayHistory.h"

#include <QStringList>
#include <optional>

namespace lunaroo {

class Registry;

namespace progress {

struct HistoryView {
    QList<history::WeekPoint> weeks;
    QStringList weekLabels;
    QList<history::DayPoint> days;
    QStringList dayLabels;
    int limitMinutes = 0;
    // "12 words learned or consolidated this week, 3 more than last week"
    QString wordsReading;
    // "20 minutes played today, 14 a day on average over two weeks"
    QString timeReading;
    // Every point in words, for screen readers.
    QString wordsDescription;
    QString timeDescription;
};

// `rows` as stored, `today` the figures standing now (they stand in for today's row).
HistoryView historyView(QList<DayRecordRow> rows, const DayRecordRow& today,
                        std::optional<int> limitMinutes);

// Everything the report holds for the child, in the interface language `uiLanguage` ("en",
// "it"); nothing when there is no such child.
std::optional<ProgressReportData> reportData(Registry& registry, const QString& profileId,
                                             const QString& uiLanguage);
// The child whose id is `nameOrId`, else the first whose name matches it (case aside).
std::optional<QString> findChild(Registry& registry, const QString& nameOrId);

} // namespace progress

} // namespace lunaroo
