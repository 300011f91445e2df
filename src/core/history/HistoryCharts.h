// The two pictures of a child's history, drawn with QPainter: the words in the top boxes week by
// week as stacked areas, and minutes played day by day as bars with the play-time limit as a
// line. The progress page and the printed report draw them with the same code.
#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QRectF>
#include <QStringList>

class QPainter;

namespace lunaroo::charts {

struct Series {
    QString name;
    QColor colour;
    QList<double> values;
};

struct Look {
    QColor text = Qt::black;
    QColor grid = Qt::lightGray;
    QColor limit = Qt::red;
    QFont font;
    // Behind the limit's label, where it crosses a bar.
    QColor background = Qt::white;
};

// The top of the value axis: the smallest 1, 2 or 5 × 10ⁿ at or above `largest`, at least 4.
double niceTop(double largest);
// Every how many labels one is written, so that written ones do not touch.
int labelStride(double slotWidth, double labelWidth, double gap = 8);

// A label written under the plot: its index and where its text starts and how wide it is.
struct AxisLabel {
    int index = 0;
    double left = 0;
    double width = 0;
};
// The labels written under a plot from `plotLeft` to `right`, one slot per label (`centred`
// under bars, else on the points): the newest always, then every `labelStride` back, each kept
// within the plot's left and `right` and, once kept there, `gap` clear of the one after it.
QList<AxisLabel> placeLabels(const QList<double>& widths, double plotLeft, double plotWidth,
                             double right, bool centred, double gap = 8);
// The room between two labels written in `font`: it grows with the font, so that labels drawn
// at a printer's resolution stay as far apart as on the screen.
double labelGap(const QFont& font);

// Series stacked bottom-up in the given order, one point per label.
void paintArea(QPainter& painter, const QRectF& area, const QStringList& labels,
               const QList<Series>& stacked, const Look& look);
// Where the limit's label starts: as far right as it goes with no bar (each `slot` wide, from
// `plotLeft`, its top at `barTops`) rising into it above `labelBottom`; at the right end when
// no place is clear.
double limitLabelLeft(const QList<double>& barTops, double plotLeft, double slot, double labelWidth,
                      double labelBottom);
// One bar per label; a limit above 0 is a dashed line with its label.
void paintBars(QPainter& painter, const QRectF& area, const QStringList& labels, const Series& bars,
               double limit, const QString& limitLabel, const Look& look);

} // namespace lunaroo::charts
