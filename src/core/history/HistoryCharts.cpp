/*
 * Draws a child's history as stacked areas or as bars, on a frame the two share. Each painter
 * first finds the largest value it must show, and drawFrame turns it into an axis top, draws the
 * grid and labels, and returns the plot rectangle. The painter then scales its values with that
 * rectangle and top, so shapes and grid lines agree. The label helpers work on plain numbers and
 * need no painter. Vertical coordinates grow downwards throughout, so a higher value has a smaller
 * y.
 */
#include "HistoryCharts.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <limits>

namespace lunaroo::charts {

double niceTop(double largest)
{
    // Written as a negation so that NaN also ends here, before the logarithm.
    if (!(largest > 4))
        return 4;
    // For 37 the magnitude is 10; the steps 10 and 20 are too small, so the top is 50.
    const double magnitude = std::pow(10.0, std::floor(std::log10(largest)));
    for (const double step : {1.0, 2.0, 5.0, 10.0}) {
        if (step * magnitude >= largest)
            return step * magnitude;
    }
    return 10 * magnitude;
}

int labelStride(double slotWidth, double labelWidth, double gap)
{
    // Guards the division below; a slot without width gives the smallest stride.
    if (slotWidth <= 0)
        return 1;
    // A 30-wide label with a gap of 8 on slots of 20 needs 38 / 20 = 1.9 slots, so every second
    // label is written.
    return std::max(1, int(std::ceil((labelWidth + gap) / slotWidth)));
}

double labelGap(const QFont& font)
{
    return std::max(8.0, 2 * QFontMetricsF(font).averageCharWidth());
}

QList<AxisLabel> placeLabels(const QList<double>& widths, double plotLeft, double plotWidth,
                             double right, bool centred, double gap)
{
    QList<AxisLabel> placed;
    const int n = int(widths.size());
    if (n == 0)
        return placed;
    const double widest = *std::max_element(widths.begin(), widths.end());
    // Centred labels own a slot each, while points sit on both edges of the plot, so n points have
    // n − 1 intervals between them. A single point counts as one interval to avoid dividing by
    // zero.
    const double slot = centred ? plotWidth / n : plotWidth / std::max(1, n - 1);
    const int stride = labelStride(slot, widest, gap);
    // Counting back from the newest; the end ones pushed inside may crowd their neighbours.
    double nextLeft = std::numeric_limits<double>::infinity();
    // Seven labels with a stride of 3 try the indexes 6, 3 and 0, so the result is ordered from
    // newest to oldest. The first one tried is kept whatever its width, because nextLeft starts at
    // infinity.
    for (int i = n - 1; i >= 0; i -= stride) {
        const double centre = centred ? plotLeft + slot * (i + 0.5) : plotLeft + slot * i;
        const double width = widths.at(i);
        // The left edge is applied last, so it wins when a label is too wide for both limits.
        const double left = std::max(plotLeft, std::min(centre - width / 2, right - width));
        // The stride assumes evenly spaced labels, but one pushed in from an edge is closer to its
        // neighbour. Such a label is dropped, and nextLeft stays at the last one kept.
        if (left + width + gap > nextLeft)
            continue;
        placed.append({i, left, width});
        nextLeft = left;
    }
    return placed;
}

namespace {

// What drawFrame hands back to the painters: a value v belongs at plot.bottom() − v / top ×
// plot.height().
struct Frame {
    QRectF plot;
    double top = 4;
};

// Value axis on the left (0, half, top) with grid lines, labels under the plot.
Frame drawFrame(QPainter& painter, const QRectF& area, const QStringList& labels, double largest,
                bool centred, const Look& look)
{
    painter.setFont(look.font);
    const QFontMetricsF metrics(look.font);
    Frame frame;
    frame.top = niceTop(largest);
    const QString topText = QString::number(frame.top);
    const double left = metrics.horizontalAdvance(topText) + 8;
    const double bottom = metrics.height() + 6;
    // The margins hold the value texts on the left and the labels below; the half line above
    // leaves room for the top value, whose text is centred on its grid line.
    frame.plot = QRectF(area.left() + left, area.top() + metrics.height() / 2,
                        area.width() - left - 4, area.height() - bottom - metrics.height() / 2);
    // Too small to draw in. Both painters repeat this test on the returned plot and stop too.
    if (frame.plot.width() <= 4 || frame.plot.height() <= 4)
        return frame;

    for (const double value : {0.0, frame.top / 2, frame.top}) {
        const double y = frame.plot.bottom() - value / frame.top * frame.plot.height();
        painter.setPen(QPen(look.grid, value == 0 ? 1.5 : 1));
        painter.drawLine(QPointF(frame.plot.left(), y), QPointF(frame.plot.right(), y));
        painter.setPen(look.text);
        const QString text = QString::number(value, 'g', 4);
        painter.drawText(QRectF(area.left(), y - metrics.height() / 2, left - 6, metrics.height()),
                         Qt::AlignRight | Qt::AlignVCenter, text);
    }

    QList<double> widths;
    for (const QString& label : labels)
        widths.append(metrics.horizontalAdvance(label));
    painter.setPen(look.text);
    for (const AxisLabel& label : placeLabels(widths, frame.plot.left(), frame.plot.width(),
                                              area.right(), centred, labelGap(look.font)))
        painter.drawText(QRectF(label.left, frame.plot.bottom() + 4, label.width, metrics.height()),
                         Qt::AlignHCenter | Qt::AlignTop, labels.at(label.index));
    return frame;
}

} // namespace

void paintArea(QPainter& painter, const QRectF& area, const QStringList& labels,
               const QList<Series>& stacked, const Look& look)
{
    const int n = int(labels.size());
    // The axis must fit the whole stack, so values are added per label before looking for the
    // largest. A series shorter than the labels counts as zero for the rest.
    QList<double> sums(n, 0.0);
    for (const Series& series : stacked) {
        for (int i = 0; i < n && i < series.values.size(); ++i)
            sums[i] += series.values.at(i);
    }
    const double largest = sums.isEmpty() ? 0 : *std::max_element(sums.cbegin(), sums.cend());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const Frame frame = drawFrame(painter, area, labels, largest, false, look);
    if (n < 1 || frame.plot.width() <= 4 || frame.plot.height() <= 4) {
        painter.restore();
        return;
    }
    // A single point has no interval; it sits on the plot's left edge.
    const double step = n > 1 ? frame.plot.width() / (n - 1) : 0;
    auto point = [&](int i, double value) {
        return QPointF(frame.plot.left() + step * i,
                       frame.plot.bottom() - value / frame.top * frame.plot.height());
    };
    // The running top of the stack. With values 3 and 2 at one label, the first band covers 0 to 3
    // and the second 3 to 5.
    QList<double> below(n, 0.0);
    for (const Series& series : stacked) {
        QList<double> above = below;
        for (int i = 0; i < n && i < series.values.size(); ++i)
            above[i] += series.values.at(i);
        // The outline runs along the upper edge from left to right, then back along the lower one,
        // so that closing it encloses only this series' band.
        QPainterPath shape(point(0, below.at(0)));
        for (int i = 0; i < n; ++i)
            shape.lineTo(point(i, above.at(i)));
        for (int i = n - 1; i >= 0; --i)
            shape.lineTo(point(i, below.at(i)));
        shape.closeSubpath();
        QColor fill = series.colour;
        fill.setAlphaF(0.75);
        painter.fillPath(shape, fill);
        QPainterPath edge(point(0, above.at(0)));
        for (int i = 1; i < n; ++i)
            edge.lineTo(point(i, above.at(i)));
        painter.strokePath(edge, QPen(series.colour.darker(125), 2));
        below = above;
    }
    // The newest week stands out: the figure the reading names.
    const QColor last = stacked.isEmpty() ? look.text : stacked.last().colour.darker(140);
    // After the loop `below` holds the full sums, so the dot sits on top of the whole stack.
    painter.setPen(Qt::NoPen);
    painter.setBrush(last);
    painter.drawEllipse(point(n - 1, below.at(n - 1)), 4, 4);
    painter.restore();
}

double limitLabelLeft(const QList<double>& barTops, double plotLeft, double slot, double labelWidth,
                      double labelBottom)
{
    const auto n = barTops.size();
    const double plotRight = plotLeft + slot * double(n);
    // Tries the right end first, then moves left one slot at a time, so `slot` must be above zero.
    // With four slots of 10, a label 20 wide and only the last bar too high, the span 20 to 40 is
    // blocked and 10 to 30 is taken. The half unit absorbs rounding at the left edge.
    for (double right = plotRight; right - labelWidth >= plotLeft - 0.5; right -= slot) {
        const double left = right - labelWidth;
        bool clear = true;
        for (qsizetype i = 0; i < n && clear; ++i) {
            const double barLeft = plotLeft + slot * double(i);
            // A bar is in the way when its slot overlaps the label's span and its top lies above
            // the label's bottom; merely touching edges don't count.
            clear = !(barLeft + slot > left && barLeft < right && barTops.at(i) < labelBottom);
        }
        if (clear)
            return left;
    }
    return plotRight - labelWidth;
}

void paintBars(QPainter& painter, const QRectF& area, const QStringList& labels, const Series& bars,
               double limit, const QString& limitLabel, const Look& look)
{
    const int n = int(labels.size());
    // The limit takes part in the scale, so its line stays inside the plot even when the bars are
    // all lower.
    double largest = limit > 0 ? limit : 0;
    for (const double value : bars.values)
        largest = std::max(largest, value);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const Frame frame = drawFrame(painter, area, labels, largest, true, look);
    if (n < 1 || frame.plot.width() <= 4 || frame.plot.height() <= 4) {
        painter.restore();
        return;
    }
    const double slot = frame.plot.width() / n;
    const double width = std::max(2.0, slot * 0.62);
    // Labels without a bar keep the plot's bottom as their top, so they never block the limit's
    // label.
    QList<double> barTops(n, frame.plot.bottom());
    for (int i = 0; i < n && i < bars.values.size(); ++i) {
        const double value = bars.values.at(i);
        if (value <= 0)
            continue;
        const double height = value / frame.top * frame.plot.height();
        barTops[i] = frame.plot.bottom() - height;
        const QRectF bar(frame.plot.left() + slot * i + (slot - width) / 2,
                         frame.plot.bottom() - height, width, height);
        QPainterPath shape;
        // The rounded shape is made taller by the radius and clipped to the true bar, which cuts
        // off its lower corners: the top is round and the foot flat. A bar 2 high gets a radius of
        // 2 at most.
        const double radius = std::min({4.0, width / 2, height});
        shape.addRoundedRect(bar.adjusted(0, 0, 0, radius), radius, radius);
        // The inner save and restore confine the clip to this bar; otherwise it would also cut the
        // next bars and the limit line.
        painter.save();
        painter.setClipRect(bar);
        painter.fillPath(shape, i == n - 1 ? bars.colour.darker(120) : bars.colour);
        painter.restore();
    }
    if (limit > 0) {
        const double y = frame.plot.bottom() - limit / frame.top * frame.plot.height();
        QPen pen(look.limit, 2, Qt::DashLine);
        painter.setPen(pen);
        painter.drawLine(QPointF(frame.plot.left(), y), QPointF(frame.plot.right(), y));
        const QFontMetricsF metrics(look.font);
        const double width = metrics.horizontalAdvance(limitLabel) + 10;
        // Beside the bars that reach the line, not over them.
        const double top = y - metrics.height() - 3;
        // The box starts 3 above the text height over the line and is 2 taller than the text, so
        // it ends at y − 1, the same bottom the search is given.
        const QRectF label(limitLabelLeft(barTops, frame.plot.left(), slot, width, y - 1), top,
                           width, metrics.height() + 2);
        QColor veil = look.background;
        veil.setAlphaF(0.85);
        painter.setPen(Qt::NoPen);
        painter.setBrush(veil);
        painter.drawRoundedRect(label, 3, 3);
        painter.setPen(look.limit);
        painter.drawText(label, Qt::AlignCenter, limitLabel);
    }
    painter.restore();
}

} // namespace lunaroo::charts
