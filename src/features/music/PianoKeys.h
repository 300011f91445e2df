// The keys of an on-screen piano as QML draws them: for a MIDI range and a size, each key's
// place, colour, names and whether it is black; and the key under a point.
#pragma once

#include "music/PianoLayout.h"

#include <QObject>
#include <QQmlEngine>
#include <QSizeF>
#include <QVariantList>
#include <optional>

namespace lunaroo {

class PianoKeys : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int low READ low WRITE setLow NOTIFY layoutChanged)
    Q_PROPERTY(int high READ high WRITE setHigh NOTIFY layoutChanged)
    Q_PROPERTY(QSizeF size READ size WRITE setSize NOTIFY layoutChanged)
    // [{midi, black, x, y, width, height, name, fullName, colour}], white keys first.
    Q_PROPERTY(QVariantList keys READ keys NOTIFY layoutChanged)
    Q_PROPERTY(double whiteWidth READ whiteWidth NOTIFY layoutChanged)

public:
    using QObject::QObject;

    int low() const { return low_; }
    void setLow(int low);
    int high() const { return high_; }
    void setHigh(int high);
    QSizeF size() const { return size_; }
    void setSize(QSizeF size);
    QVariantList keys() const { return keys_; }
    double whiteWidth() const { return whiteWidth_; }

    // The MIDI number of the key under (x, y), or −1 when there is none.
    Q_INVOKABLE int midiAt(double x, double y) const;

Q_SIGNALS:
    void layoutChanged();

private:
    void relayout();

    int low_ = 60;
    int high_ = 84;
    QSizeF size_;
    // Hit testing runs on every move of a drag: the layout is made once per change.
    std::optional<PianoLayout> layout_;
    QVariantList keys_;
    double whiteWidth_ = 0;
};

} // namespace lunaroo
