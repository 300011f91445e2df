// One opening of the parental gate: a long press, then the number read out as a word in the
// grown-up's language.
// Made when the dialog opens and dropped when it closes; nothing is stored or counted.
#pragma once

#include "common/RandomSource.h"

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>

namespace lunaroo {

struct GateNumber {
    int number = 0;
    QString word = {};
    QString english = {};
};

// The fixed table of numbers and their Italian and English words.
const QList<GateNumber>& gateNumbers();
// The word of a number of the table in the interface language ("en" English, anything else
// Italian), or an empty text.
QString gateWordFor(int number, const QString& language = QStringLiteral("it"));

class ParentalGateState : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool holding READ holding NOTIFY holdingChanged)
    Q_PROPERTY(bool numberStage READ numberStage NOTIFY stageChanged)
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged)
    // The progress times 3 rounded up: 0 at rest, then 1, 2, 3 as the seconds pass.
    Q_PROPERTY(int secondsShown READ secondsShown NOTIFY progressChanged)
    Q_PROPERTY(QList<int> options READ options CONSTANT)
    Q_PROPERTY(int answer READ answer CONSTANT)
    Q_PROPERTY(QString word READ word CONSTANT)

public:
    static constexpr qint64 holdMs = 3000;
    // Monotonic milliseconds.
    using Clock = std::function<qint64()>;

    // Draws the options and the answer at once; without a clock a steady one is used.
    explicit ParentalGateState(RandomSource random, Clock clock = {}, QObject* parent = nullptr);

    bool holding() const { return holding_; }
    bool numberStage() const { return numberStage_; }
    double progress() const;
    int secondsShown() const;
    QList<int> options() const { return options_; }
    int answer() const { return answer_; }
    QString word() const { return gateWordFor(answer_, language_); }
    // The interface language the question is asked in; Italian until told.
    void setLanguage(const QString& language) { language_ = language; }

    // The press on the hold circle starts, ends, or slides away.
    Q_INVOKABLE void press();
    Q_INVOKABLE void release();
    // A tapped number: true for the answer; any other number goes back to the hold at rest.
    Q_INVOKABLE bool choose(int number);
    // Reads the clock: turns the number stage on once the hold is complete. The frame timer
    // calls it while holding; tests call it after moving their clock.
    void advance();
    // Stops the frame timer; the dialog is closing.
    Q_INVOKABLE void dispose();

Q_SIGNALS:
    // Letting go of the circle (which may vanish under the pointer) only changes holding.
    void holdingChanged();
    void stageChanged();
    void progressChanged();

private:
    qint64 heldMs() const;

    Clock clock_;
    QElapsedTimer steady_;
    QTimer frames_;
    bool holding_ = false;
    bool numberStage_ = false;
    qint64 pressedAt_ = 0;
    QList<int> options_;
    int answer_ = 0;
    QString language_ = QStringLiteral("it");
};

} // namespace lunaroo
