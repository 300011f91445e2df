// The printable report of one child: who, the period, the language, the two pictures, the words
// learned as a grid of pictures with both words, missions done and with whom, stars and
// stickers. An A4 PDF drawn with QPainter and the app's own artwork and font, so it looks the
// same on every machine. The figures are gathered on the interface thread; the drawing may run
// on a worker.
#pragma once

#include "history/PlayHistory.h"

#include <QDate>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

namespace lunaroo {

struct ReportWord {
    QString emoji;
    // The photo's encoded bytes, decoded where the report is drawn; without them the emoji's
    // artwork, else the emoji written with the font.
    QByteArray photo;
    QImage picture; // already decoded, if so
    QString word;   // in the language being learned
    QString italian;
};

struct ReportMission {
    QDate day;
    QString text;
    QString adult; // "" when no grown-up was named
};

struct ProgressReportData {
    QString childName;
    QString avatarEmoji;
    QImage avatar; // null: the emoji's artwork
    QDate from;
    QDate to;
    QString language;
    QString weekLine; // "Current week: a-3", or ""
    QList<history::WeekPoint> weeks;
    QStringList weekLabels;
    QList<history::DayPoint> days;
    QStringList dayLabels;
    int limitMinutes = 0; // 0: no limit
    QString wordsReading;
    QString timeReading;
    QList<ReportWord> words;
    QList<ReportMission> missions;
    int stars = 0;
    int stickers = 0;
    QString fontFamily;
    QString locale = QStringLiteral("en"); // dates are written in it
};

namespace report {

// "Lunaroo-{name}-{yyyy-MM-dd}.pdf", the name kept to letters, digits, '-' and '_'.
QString fileName(const QString& childName, QDate day);
// The path of `name` in `folder`, or, when a file is already there (a second report of the
// day), the same name with "-2", "-3" and so on before its extension: nothing is overwritten.
QString unusedPath(const QString& folder, const QString& name);
// The artwork of an emoji from the shipped set, or a null image.
QImage emojiPicture(const QString& emoji);
// Decodes what was left encoded (photos, artwork), then writes the PDF; the number of pages. Throws
// std::runtime_error when the file cannot be written.
int write(ProgressReportData data, const QString& file);

} // namespace report

} // namespace lunaroo
