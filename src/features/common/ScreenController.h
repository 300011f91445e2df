// The base of every screen controller that is not a game (album, garden, style, adventure,
// missions, parents, progress, home-made themes, theme editor, piano, song list, profile
// editor): its services found once through the QML engine or given by a test, whether its
// screen is shown, and speech that stops when the screen goes. Games have GameController.
#pragma once

#include "features/common/ScreenServices.h"

#include <QObject>
#include <QQmlEngine>
#include <QQmlParserStatus>

namespace lunaroo {

class SpeechService;

class ScreenController : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    QML_UNCREATABLE("The base of the screen controllers")
    // Written by the page: its screen is the one on top. Going away stops what it said.
    Q_PROPERTY(bool shown READ shown WRITE setShown NOTIFY shownChanged)

public:
    using Change = ScreenServices::Change;

    explicit ScreenController(QObject* parent = nullptr) : QObject(parent) {}
    ~ScreenController() override;

    // Without QML: the services and the interface language given.
    void attach(ScreenServices services, QString language = QStringLiteral("en"));
    bool attached() const { return services_.alive(); }

    void classBegin() override {}
    void componentComplete() override;

    bool shown() const { return shown_; }
    void setShown(bool shown);

Q_SIGNALS:
    void shownChanged();

protected:
    // Called once the services are there: watch what the screen shows and read it.
    virtual void onAttached() {}
    // Called after `shown` changed (speech already stopped when it went false).
    virtual void onShownChanged() {}

    // Usable only while attached() (check it first).
    const ScreenServices& services() const { return services_; }
    const QString& language() const { return language_; }
    // The active child's id, or "anonimo" without one or before attach.
    QString profileId() const;
    // `react` on every one of `changes` for as long as this controller lives.
    void watch(std::initializer_list<Change> changes, const std::function<void()>& react);

    // Speech goes through here, so that leaving the screen stops it.
    SpeechService& speech();

private:
    void stopSpeaking();

    ScreenServices services_;
    QString language_ = QStringLiteral("en");
    bool shown_ = true;
    bool spoke_ = false;
};

} // namespace lunaroo
