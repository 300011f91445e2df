// Tells assistive technology that a banner's text changed, so that a screen reader reads the
// new text without the focus moving there (Qt Quick 6.4 sends nothing when a name changes).
#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>

namespace lunaroo {

class LiveRegion : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The item whose accessible name is the text.
    Q_PROPERTY(QQuickItem* target READ target WRITE setTarget NOTIFY targetChanged)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)

public:
    explicit LiveRegion(QObject* parent = nullptr) : QObject(parent) {}

    QQuickItem* target() const { return target_; }
    void setTarget(QQuickItem* target);
    QString text() const { return text_; }
    void setText(const QString& text);

Q_SIGNALS:
    void targetChanged();
    void textChanged();

private:
    QPointer<QQuickItem> target_;
    QString text_;
};

} // namespace lunaroo
