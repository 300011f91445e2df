// The repeat-the-word screen's controller: a small deck chosen by spaced repetition; the app
// says a word, the child holds the button and says it, and hears their own voice played back
// followed by praise. A word counts as repeated (an exposure) only after a real recording.
// QML draws it (RepeatGamePage.qml); the deck rules are in RepeatGame.
#pragma once

#include "features/games/common/GameController.h"

#include <QVariantMap>
#include <memory>

namespace lunaroo {

class Registry;
class VoiceRecorder;

class RepeatGameController : public lunaroo::GameController {
    Q_OBJECT
    QML_NAMED_ELEMENT(RepeatGame)
    Q_PROPERTY(Phase phase READ phase NOTIFY phaseChanged)
    // The microphone was refused, missing or would not start at the last attempt.
    Q_PROPERTY(bool permissionRefused READ permissionRefused NOTIFY phaseChanged)
    // Why, for the grown-up: no microphone found, or one that would not start; empty otherwise.
    Q_PROPERTY(QString microphoneHint READ microphoneHint NOTIFY phaseChanged)
    Q_PROPERTY(bool hasRecording READ hasRecording NOTIFY phaseChanged)
    Q_PROPERTY(bool hasCurrent READ hasCurrent NOTIFY currentChanged)
    // The current word as an item face with `targetWord`; empty when the deck is.
    Q_PROPERTY(QVariantMap current READ current NOTIFY currentChanged)
    // Dealt, and nothing to practise.
    Q_PROPERTY(bool noWords READ noWords NOTIFY currentChanged)
    // "Next" went past the last word: the deck is done, until "Again!".
    Q_PROPERTY(bool finished READ finished NOTIFY currentChanged)

public:
    enum Phase { Listen, Recording, Playing };
    Q_ENUM(Phase)

    explicit RepeatGameController(QObject* parent = nullptr);
    // Without QML: the registry and the interface language given.
    RepeatGameController(Registry& registry, QString language, QObject* parent = nullptr);
    ~RepeatGameController() override;

    Phase phase() const { return phase_; }
    bool permissionRefused() const { return permissionRefused_; }
    QString microphoneHint() const { return microphoneHint_; }
    // The reason recording could not start, in the interface language; `found` is whether a
    // microphone was there at all.
    static QString microphoneHintFor(bool found);
    bool hasRecording() const { return lastRecording_.has_value(); }
    bool hasCurrent() const { return !deck_.isEmpty(); }
    QVariantMap current() const;
    bool noWords() const { return dealt_ && deck_.isEmpty(); }
    bool finished() const { return finished_; }

    const QList<Item>& deck() const { return deck_; }
    qsizetype position() const { return position_; }

    // The big button pressed and released (or the press cancelled).
    Q_INVOKABLE void press();
    Q_INVOKABLE void release();
    // The space bar: one press starts, the next stops.
    Q_INVOKABLE void toggle();
    // "Listen again": the word said again.
    Q_INVOKABLE void listenAgain();
    // "Hear your voice": the last recording played again.
    Q_INVOKABLE void hearYourVoice();
    // "Next": the following word; after the last one the deck is finished.
    Q_INVOKABLE void next();
    // "Again!": the deck once more from its first word.
    Q_INVOKABLE void again();

Q_SIGNALS:
    void phaseChanged();
    void currentChanged();

protected:
    void startGame() override;

private:
    void setPhase(Phase phase);
    VoiceRecorder& recorder();
    QCoro::Task<> sayCurrent();
    QCoro::Task<> startRecording();
    QCoro::Task<> stopAndPlay();

    QList<Item> deck_;
    qsizetype position_ = 0;
    bool dealt_ = false;
    bool finished_ = false;
    Phase phase_ = Listen;
    std::optional<QByteArray> lastRecording_;
    bool permissionRefused_ = false;
    QString microphoneHint_;
    // The button (or the space bar's toggle) is down.
    bool held_ = false;
    bool starting_ = false;
    bool stopping_ = false;
    std::unique_ptr<VoiceRecorder> recorder_;
};

} // namespace lunaroo
