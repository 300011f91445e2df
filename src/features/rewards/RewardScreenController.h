// The base of the child's reward screens (album, garden): the registry found through the QML
// engine or given by a test, the active child, and a rebuild whenever the child, their rewards
// or the content change. Words are said as the words mode asks; leaving stops them.
#pragma once

#include "content/ContentRecords.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQmlParserStatus>

namespace lunaroo {

class Registry;

class RewardScreenController : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    QML_UNCREATABLE("The base of the reward screens")
    // Written by the page: its screen is the one on top.
    Q_PROPERTY(bool shown READ shown WRITE setShown NOTIFY shownChanged)

public:
    explicit RewardScreenController(QObject* parent = nullptr) : QObject(parent) {}
    ~RewardScreenController() override;

    // Without QML: the registry and the interface language given.
    void attach(Registry& registry, QString language);

    void classBegin() override {}
    void componentComplete() override;

    bool shown() const { return shown_; }
    void setShown(bool shown);

Q_SIGNALS:
    void shownChanged();

protected:
    // Reads everything the screen shows again.
    virtual void rebuild() = 0;

    Registry* registry() const { return registry_.data(); }
    const QString& language() const { return language_; }
    // The active child's id, or "anonimo" without one.
    QString childId() const;
    // Says an item's word in the words mode's languages.
    void sayItem(const Item& item);

private:
    void stopSpeaking();

    QPointer<Registry> registry_;
    QString language_ = QStringLiteral("en");
    bool shown_ = true;
    bool spoke_ = false;
};

} // namespace lunaroo
