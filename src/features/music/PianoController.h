// The piano screen's controller: which keys the keyboard shows (five octaves on a wide screen,
// two and a C on a narrow one, moved an octave at a time), the labels of the computer keys,
// and playing a note from a touch or a computer key. QML draws it (PianoPage.qml).
#pragma once

#include "features/common/ScreenController.h"

#include <QVariantMap>

namespace lunaroo {

class AudioService;

class PianoController : public lunaroo::ScreenController {
    Q_OBJECT
    QML_NAMED_ELEMENT(Piano)
    // Written by the page: the screen is at least 1000 points wide.
    Q_PROPERTY(bool wide READ wide WRITE setWide NOTIFY keyboardChanged)
    // The lowest key of the narrow keyboard, and what the computer keys play from.
    Q_PROPERTY(int base READ base NOTIFY keyboardChanged)
    Q_PROPERTY(int low READ low NOTIFY keyboardChanged)
    Q_PROPERTY(int high READ high NOTIFY keyboardChanged)
    Q_PROPERTY(int lowOctave READ lowOctave NOTIFY keyboardChanged)
    Q_PROPERTY(int highOctave READ highOctave NOTIFY keyboardChanged)
    // The computer-key labels by MIDI number (as text keys).
    Q_PROPERTY(QVariantMap labels READ labels NOTIFY keyboardChanged)

public:
    static constexpr int lowest = 36;
    static constexpr int highest = 96;
    static constexpr int startBase = 60;

    explicit PianoController(QObject* parent = nullptr) : ScreenController(parent) {}

    bool wide() const { return wide_; }
    void setWide(bool wide);
    int base() const { return base_; }
    int low() const { return wide_ ? lowest : base_; }
    int high() const { return wide_ ? highest : base_ + 24; }
    int lowOctave() const { return low() / 12 - 1; }
    int highOctave() const { return high() / 12 - 1; }
    QVariantMap labels() const;

    // Once the screen is drawn: the notes of the keyboard are made ready.
    Q_INVOKABLE void start();
    // An octave down (−1) or up (+1), kept between 36 and 72; the new notes made ready.
    Q_INVOKABLE void shiftOctave(int direction);
    Q_INVOKABLE void play(int midi);
    // A computer key (a PhysicalKey) of the music keyboard; the note played, or -1.
    Q_INVOKABLE int playKey(int key);

Q_SIGNALS:
    void keyboardChanged();

private:
    AudioService* audio() const;
    void prewarm();

    bool wide_ = false;
    int base_ = startBase;
};

} // namespace lunaroo
