/*
 * Turns the values set from QML into the chart painter's own types on each paint and draws them
 * over the whole item; a change of any property asks for a new paint.
 */
#include "HistoryChart.h"

#include "history/HistoryCharts.h"

#include <QPainter>

namespace lunaroo {

HistoryChart::HistoryChart(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    connect(this, &HistoryChart::contentChanged, this, [this] { update(); });
}

void HistoryChart::paint(QPainter* painter)
{
    QList<charts::Series> series;
    for (const QVariant& entry : std::as_const(series_)) {
        const QVariantMap map = entry.toMap();
        charts::Series one{map.value(QStringLiteral("name")).toString(),
                           map.value(QStringLiteral("colour")).value<QColor>(),
                           {}};
        // A value that can't be read as a number counts as 0.
        for (const QVariant& value : map.value(QStringLiteral("values")).toList())
            one.values.append(value.toDouble());
        series.append(one);
    }
    const charts::Look look{textColor_, gridColor_, limitColor_, font_, backgroundColor_};
    const QRectF area(0, 0, width(), height());
    // Any kind but "bars" is drawn as areas. Bars need the check because first() requires an
    // element.
    if (kind_ == QLatin1String("bars")) {
        if (!series.isEmpty())
            charts::paintBars(*painter, area, labels_, series.first(), limit_, limitLabel_, look);
    } else {
        charts::paintArea(*painter, area, labels_, series, look);
    }
}

} // namespace lunaroo
