// One picture of the progress page: stacked areas ("area") or bars ("bars"), drawn by the
// same painter as the printed report.
#pragma once

#include <QColor>
#include <QFont>
#include <QQuickPaintedItem>
#include <QStringList>
#include <QVariantList>

namespace lunaroo {

class HistoryChart : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString kind MEMBER kind_ NOTIFY contentChanged)
    Q_PROPERTY(QStringList labels MEMBER labels_ NOTIFY contentChanged)
    // {name, colour, values}: stacked bottom-up ("area"); the first one only ("bars").
    Q_PROPERTY(QVariantList series MEMBER series_ NOTIFY contentChanged)
    // Above 0: a dashed line at that value ("bars").
    Q_PROPERTY(double limit MEMBER limit_ NOTIFY contentChanged)
    Q_PROPERTY(QString limitLabel MEMBER limitLabel_ NOTIFY contentChanged)
    Q_PROPERTY(QColor textColor MEMBER textColor_ NOTIFY contentChanged)
    Q_PROPERTY(QColor gridColor MEMBER gridColor_ NOTIFY contentChanged)
    Q_PROPERTY(QColor limitColor MEMBER limitColor_ NOTIFY contentChanged)
    Q_PROPERTY(QColor backgroundColor MEMBER backgroundColor_ NOTIFY contentChanged)
    Q_PROPERTY(QFont font MEMBER font_ NOTIFY contentChanged)

public:
    explicit HistoryChart(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void contentChanged();

private:
    QString kind_ = QStringLiteral("area");
    QStringList labels_;
    QVariantList series_;
    double limit_ = 0;
    QString limitLabel_;
    QColor textColor_ = Qt::black;
    QColor gridColor_ = Qt::lightGray;
    QColor limitColor_ = Qt::red;
    QColor backgroundColor_ = Qt::white;
    QFont font_;
};

} // namespace lunaroo
